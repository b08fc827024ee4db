#include "numeric_snapshot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::vector<std::string> stored_record() {
  std::ifstream in(std::string(KOVAL_SOURCE_DIR) + "/tests/unit/data/numeric_snapshot.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<double> numbers_after_name(const std::string& line) {
  std::vector<double> v;
  std::istringstream in(line);
  for (std::string word; in >> word;)
    if (word.rfind("0x", 0) == 0 || word.rfind("-0x", 0) == 0) v.push_back(std::strtod(word.c_str(), nullptr));
  return v;
}

// A root line may move by what the old search left unpolished (it stopped at a fixed step
// size; the refinement now takes each root to full precision): each value within 1e-9
// of the largest value on the line.
bool roots_agree(const std::string& now, const std::string& before) {
  const std::vector<double> a = numbers_after_name(now), b = numbers_after_name(before);
  if (a.size() != b.size()) return false;
  double scale = 0;
  for (double x : b) scale = std::max(scale, std::fabs(x));
  for (size_t i = 0; i < a.size(); ++i)
    if (std::fabs(a[i] - b[i]) > 1e-9 * scale) return false;
  return true;
}

TEST(NumericSnapshot, ResultsAgreeWithTheStoredRecord) {
  const std::vector<std::string> before = stored_record();
  const std::vector<std::string> now = numeric_snapshot::compute();
  ASSERT_FALSE(before.empty()) << "no stored record";
  ASSERT_EQ(now.size(), before.size());
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i].rfind("roots", 0) == 0) {
      EXPECT_TRUE(roots_agree(now[i], before[i])) << "now:    " << now[i] << "\nbefore: " << before[i];
    } else {
      EXPECT_EQ(now[i], before[i]);
    }
  }
}

}  // namespace
