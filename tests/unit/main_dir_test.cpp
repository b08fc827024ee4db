#include "platform/main_dir.h"

#include <gtest/gtest.h>

#include <string>

#include "test_env.h"

namespace {

class MainDirTest : public ::testing::Test {
 protected:
  test_env::ScratchDir dir;
  test_env::ScopedCwd cwd{dir.path()};
};

TEST_F(MainDirTest, WithoutTheFileTheNamesResolveInTheCurrentDirectory) {
  EXPECT_EQ(main_dir_read(), "");
}

TEST_F(MainDirTest, TheFirstLineAndOneBackslashCutToEightyCharacters) {
  const std::string line79(79, 'd'), line80(80, 'd');
  struct Case {
    std::string content, dir;
  };
  const Case cases[] = {
      {"C:\\TOOLS\r\nignored\r\n", "C:\\TOOLS\\"},
      {"C:\\TOOLS", "C:\\TOOLS\\"},                // no line end
      {"/opt/koval\n", "/opt/koval\\"},            // a host line end
      {"C:\\TOOLS\\\r\n", "C:\\TOOLS\\\\"},        // its own backslash: two in a row
      {"\r\nC:\\TOOLS\r\n", "\\"},                 // an empty first line: the root
      {"", "\\"},
      {line79 + "\r\n", line79 + "\\"},
      {line80 + "\r\n", line80},                   // no room left for the backslash
      {line80 + "more on the line\r\n", line80},
  };
  for (const auto& c : cases) {
    dir.write("MAINDIR.SEL", c.content);
    EXPECT_EQ(main_dir_read(), c.dir) << c.content;
  }
}

TEST_F(MainDirTest, TheFileIsFoundWithoutRegardToCase) {
  dir.write("maindir.sel", "D:\\KOVAL\r\n");
  EXPECT_EQ(main_dir_read(), "D:\\KOVAL\\");
}

}  // namespace
