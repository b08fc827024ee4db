#include "platform/data_files.h"

#include <gtest/gtest.h>

#include <string>

#include "test_env.h"

namespace {

// The program directory own/ and an installed folder inst/, each with or without the
// file: the program directory wins wherever it has anything in the file's place.
TEST(DataFiles, TheProgramDirectoryFirstThenTheInstalledFolder) {
  test_env::ScratchDir dir;
  test_env::ScopedCwd cwd{dir.path()};
  const std::string inst = dir.path() + "/inst/";
  dir.write("own/BOTH.ENG", "own");
  dir.write("inst/BOTH.ENG", "installed");
  dir.write("inst/SHIPPED.ENG", "installed");
  dir.mkdir("own/DIR.ENG");  // damaged: still the user's, its error is reported
  dir.write("inst/DIR.ENG", "installed");
  dir.write("own/OWN.ENG", "own");
  struct Case {
    const char* name;
    std::string installed, expected;
  };
  const Case cases[] = {
      {"BOTH.ENG", inst, "own\\BOTH.ENG"},
      {"SHIPPED.ENG", inst, inst + "SHIPPED.ENG"},
      {"DIR.ENG", inst, "own\\DIR.ENG"},
      {"OWN.ENG", inst, "own\\OWN.ENG"},
      {"NOWHERE.ENG", inst, "own\\NOWHERE.ENG"},  // the message names where it looked first
      {"SHIPPED.ENG", "", "own\\SHIPPED.ENG"},    // not installed: the program directory only
  };
  for (const Case& c : cases) EXPECT_EQ(data_file_path("own\\", c.name, c.installed), c.expected) << c.name;
  // The empty program directory is the current directory, looked up without regard to case.
  dir.write("shipped.eng", "here");
  EXPECT_EQ(data_file_path("", "SHIPPED.ENG", inst), "SHIPPED.ENG");
}

TEST(DataFiles, ABuildFolderIsNoInstall) {
  // The tests run from build/bin, which has no ../share/koval beside it.
  EXPECT_EQ(installed_data_dir(), "");
}

}  // namespace
