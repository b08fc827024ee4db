/*
 * Checks the logic behind the file dialogs without drawing them: moving the selection bar through
 * pages of eight entries, turning a typed name into a .DFL file name, and listing directory
 * entries with their dates. The bar moves are table driven: a case sets the state of a fresh
 * FilePager, calls one move and compares page and row. The listing test needs real files, so it
 * fills a scratch directory and makes it the current one before asking for entries.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "system/file_list.h"
#include "system/file_pager.h"
#include "system/save_name.h"
#include "test_env.h"

namespace {

struct PagerCase {
  const char* label;
  // page counts from 0 but row from 1, so the ninth of eleven entries is page 1, row 1.
  int count, page, row;   // where the bar starts
  void (FilePager::*move)();
  int want_page, want_row;
};

// GoogleTest finds this overload through the argument's type and prints the label; without it a
// failing case would show as raw bytes.
void PrintTo(const PagerCase& c, std::ostream* os) { *os << c.label; }

class FilePagerMoves : public testing::TestWithParam<PagerCase> {};

TEST_P(FilePagerMoves, BarEndsWhereTheListRulesSay) {
  const PagerCase& c = GetParam();
  FilePager p;
  p.count = c.count;
  p.page = c.page;
  p.row = c.row;
  (p.*c.move)();
  EXPECT_EQ(p.page, c.want_page);
  EXPECT_EQ(p.row, c.want_row);
}

// Eleven entries: page 0 holds 1..8, page 1 holds 9..11 (rows 1..3).
INSTANTIATE_TEST_SUITE_P(
    Eleven, FilePagerMoves,
    testing::Values(
        PagerCase{"DownInsideAPage", 11, 0, 3, &FilePager::down, 0, 4},
        PagerCase{"DownOnRow8TurnsThePage", 11, 0, 8, &FilePager::down, 1, 1},
        PagerCase{"DownOnTheLastEntryWraps", 11, 1, 3, &FilePager::down, 1, 1},
        PagerCase{"UpOnRow1OfPage2", 11, 1, 1, &FilePager::up, 0, 8},
        PagerCase{"UpOnTheFirstRowOfAll", 11, 0, 1, &FilePager::up, 0, 8},
        PagerCase{"UpOnAShortOnlyPage", 3, 0, 1, &FilePager::up, 0, 3},
        PagerCase{"PgDnHeldOnTheLastEntry", 11, 0, 7, &FilePager::page_down, 1, 3},
        PagerCase{"PgDnKeepsTheRow", 11, 0, 2, &FilePager::page_down, 1, 2},
        PagerCase{"PgDnOnTheLastPage", 11, 1, 2, &FilePager::page_down, 1, 2},
        PagerCase{"PgUpKeepsTheRow", 11, 1, 3, &FilePager::page_up, 0, 3},
        PagerCase{"PgUpOnTheFirstPage", 11, 0, 5, &FilePager::page_up, 0, 5},
        PagerCase{"DownOnAOneEntryList", 1, 0, 1, &FilePager::down, 0, 1}));

TEST(FilePager, ChosenEntryCountsAcrossPages) {
  FilePager p;
  p.count = 11;
  p.page = 1;
  p.row = 3;
  // Eight entries lie on the page before and rows start at 1, so the index from 0 is 1 * 8 + 3 - 1
  // = 10.
  EXPECT_EQ(p.chosen(), 10);  // the eleventh entry
  p.row_clicked(4);           // below the last entry of the page: no move
  EXPECT_EQ(p.row, 3);
  p.row_clicked(1);
  EXPECT_EQ(p.chosen(), 8);
}

TEST(SaveName, TypedNamesBecomeUpperCaseDflNames) {
  struct Case {
    const char* typed;
    const char* name;  // "" for refused
  };
  const Case cases[] = {
      {"test", "TEST.DFL"},
      {"Plant-2_b", "PLANT-2_B.DFL"},
      {"a.b", "A.B.DFL"},
      {"\x84rger", "\x84RGER.DFL"},  // letters above 127 stay as typed
      {"", ""},
      {"../evil", ""},
      {"..", ""},
      {"sub/name", ""},
      {"sub\\name", ""},
      {".hidden", ""},
      {"c:name", ""},
      {"a*b", ""},
      {"what?", ""},
      {"tab\there", ""},
      {"pipe|", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(save_name_from(c.typed), c.name) << c.typed;
  // 36 letters and ".DFL" are the 40 characters a system file's name may have; one more
  // would be cut to a name without the extension.
  EXPECT_EQ(save_name_from(std::string(36, 'A')), std::string(36, 'A') + ".DFL");
  // 37 + 4 = 41 characters is one over the limit, and the name is refused instead of shortened.
  EXPECT_EQ(save_name_from(std::string(37, 'A')), "");
}

TEST(FileEntries, DflNamesInAnyCaseSortedByName) {
  test_env::ScratchDir dir;
  for (const char* n : {"b.dfl", "A.DFL", "C.Dfl", "notes.txt", "X.DFLX", "DFL", "B.DFL"})
    dir.write(n, "x");
  dir.mkdir("SUB.DFL");  // any attribute: a directory of that name is listed too
  // file_entries is given only an extension and looks in the current directory, so this object has
  // to live until the listing is done.
  test_env::ScopedCwd here(dir.path());
  std::vector<std::string> names;
  for (const FileEntry& e : file_entries(".DFL")) names.push_back(e.name);
  // The order goes by byte value, capitals before small letters, which puts b.dfl behind SUB.DFL.
  // B.DFL and b.dfl are two separate files here, so the test needs a file system that tells case
  // apart.
  EXPECT_EQ(names, (std::vector<std::string>{"A.DFL", "B.DFL", "C.Dfl", "SUB.DFL", "b.dfl"}));
}

TEST(FileEntries, DatesShowTwoDigitsEach) {
  // The record starts with year, month, day; the text puts the day first and keeps the last two
  // digits of the year.
  EXPECT_EQ(file_date_text(pc::DosDate{1996, 3, 7, 4}), "07-03-96");
  EXPECT_EQ(file_date_text(pc::DosDate{2026, 12, 24, 4}), "24-12-26");
  EXPECT_EQ(file_date_text(pc::DosDate{2000, 1, 1, 6}), "01-01-00");
}

}  // namespace
