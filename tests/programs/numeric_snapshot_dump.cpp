// Writes the numerical core's record for the snapshot test (see
// tests/unit/numeric_snapshot.h). Run once from a build of the code whose results the
// test is to hold:
//   build/bin/numeric_snapshot_dump > tests/unit/data/numeric_snapshot.txt
#include <cstdio>

#include "../unit/numeric_snapshot.h"

int main() {
  for (const std::string& line : numeric_snapshot::compute()) std::printf("%s\n", line.c_str());
  return 0;
}
