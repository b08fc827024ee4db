#pragma once

// A fixed array indexed from 1, as the root lists and their flags are everywhere in the
// program: entry i of a list of n roots is list[i], i = 1..n. A plain member array keeps
// the records that hold it copyable as a whole.
template <typename T, int N>
struct OneBasedArray {
  T item[N];

  T& operator[](int i) { return item[i - 1]; }
  const T& operator[](int i) const { return item[i - 1]; }
  static constexpr int size() { return N; }
  bool operator==(const OneBasedArray&) const = default;
};
