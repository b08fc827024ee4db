/*
 * Drives the editors for reals, integers and yes/no answers with scripted keys and clicks, then
 * checks the value, the end flags and the characters left on the screen. Keys queued before a call
 * are read first; a step given to then runs once the editor waits for more input, so steps have to
 * be registered before the call that uses them up. The second half repeats the work through the
 * mouse versions, where click zones and the field itself stand in for keys.
 */
#include "tui/line_editors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "tui/main_state.h"
#include "tui/mouse_zones.h"
#include "tui_fixture.h"

namespace {

using namespace tui_test;

// Keys as the headless scripts name them: named keys ("Enter", "Esc", "A-X", "F1",
// "Bksp") or runs of typed characters.
void keys(const std::vector<const char*>& names) {
  for (const char* n : names) {
    // The name lookup comes first, so a text that is also a key's name is pressed as that key;
    // anything else, such as "1x", is typed character by character.
    if (auto k = pc::key_by_name(n)) pc::key_push(*k);
    else type(n);
  }
}

std::string text(int col, int row, int len) { return text_at(col, row, len); }

// Each entry starts here unless a test moves the cursor, and field and message columns are counted
// from kCol.
constexpr int kCol = 10, kRow = 5;
// Twenty characters long: reading 20 columns covers it exactly, and reading 21 also shows the
// blank behind it.
const char* const kMessage = "Enter a valid number";

class LineEditorTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    line_editors_init();
    // The Alt+X tests set this shared flag, so it is cleared before each test.
    exit_requested = false;
    unreadable_message = kMessage;
    pc::gotoxy(kCol, kRow);
  }
  void TearDown() override {
    // An editor that ends too early leaves keys or steps over, so these two checks catch a wrong
    // ending even when the test's own expectations hold.
    EXPECT_TRUE(pc::key_queue_empty()) << "keys left unread";
    EXPECT_TRUE(fe->steps.empty()) << "steps left";
    TuiTest::TearDown();
  }
};

struct RealCase {
  const char* name;
  std::vector<const char*> typed;
  int width, decimals;
  // 0 stands for no default: Enter on an empty entry is then refused, while with 2.5 it returns
  // 2.5.
  double default_value;
  long double value;
  const char* field;  // the field after the entry, from its first column
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// RealCase; without it a failing case is printed as raw bytes.
void PrintTo(const RealCase& c, std::ostream* os) { *os << c.name; }

// LineEditorTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RealReadTest : public LineEditorTest, public testing::WithParamInterface<RealCase> {};

TEST_P(RealReadTest, ValueAndField) {
  const RealCase& c = GetParam();
  keys(c.typed);
  const long double v = real_read(c.width, c.decimals, c.default_value);
  EXPECT_FALSE(edit_cancelled);
  // The tolerance is absolute. Near pi it allows about two units in the last place of a double;
  // for 123456789 it demands equality.
  EXPECT_NEAR(static_cast<double>(v), static_cast<double>(c.value), 1e-15);
  // Two columns past the field are read to find remains of the typed text: nine digits cover 7 + 2
  // columns, and the last two must be blank again.
  EXPECT_EQ(text(kCol, kRow, static_cast<int>(std::string(c.field).size()) + 2),
            std::string(c.field) + "  ");
}

// In the plain rows the width decides how many decimals appear: a field of 7 gives one column to
// the sign, one to the digit and one to the point, which leaves 7 - 3 = 4, although decimals is 3.
// With two digits in a field of 8, 13 also gets 8 - 4 = 4.
INSTANTIATE_TEST_SUITE_P(
    Entries, RealReadTest,
    testing::Values(
        // the value is written back with the field's width, decimals as the sign allows
        RealCase{"Plain", {"-1", "Enter"}, 7, 3, 0, -1.0L, "-1.0000"},
        RealCase{"LeadingPoint", {".5", "Enter"}, 7, 3, 0, 0.5L, " 0.5000"},
        RealCase{"Pi", {"pi", "Enter"}, 7, 3, 0, 3.14159265358979323846L, " \xE3"},
        RealCase{"Default", {"Enter"}, 8, 3, 2.5, 2.5L, " 2.50000"},
        RealCase{"TypedOverDefault", {"4", "Enter"}, 8, 3, 2.5, 4.0L, " 4.00000"},
        RealCase{"Backspace", {"12", "Bksp", "3", "Enter"}, 8, 4, 0, 13.0L, " 13.0000"},
        RealCase{"BackspacePastStart", {"Bksp", "Bksp", "7", "Enter"}, 7, 3, 0, 7.0L, " 7.0000"},
        // the tenth key ends the entry like Enter and is not kept; nine digits do not fit
        // the field of 7, so it shows 1.23456789·10^8 with one decimal
        RealCase{"TenthKeyEnds", {"123456789", "5"}, 7, 3, 0, 123456789.0L, " 1.2E+8"},
        // e = 3 + 2 + 1 with the sign room leaves 8 - 6 decimals
        RealCase{"Exponent", {"2.5e3", "Enter"}, 8, 4, 0, 2500.0L, " 2500.00"}));

// real_read returns only after the fourth step, so the steps see the screen between the attempts:
// three refused entries, then the 2 that is accepted.
TEST_F(LineEditorTest, UnreadableEntryShowsTheMessageRightOfTheFieldAndReadsAgain) {
  keys({"1x", "Enter"});
  then([] {
    EXPECT_EQ(text(kCol, kRow, 2), "  ");  // the refused text is gone
    EXPECT_EQ(text(kCol + 7, kRow, 21), std::string(kMessage) + " ");
    keys({"Enter"});  // empty without a default is unreadable too
  });
  then([] {
    EXPECT_EQ(text(kCol + 7, kRow, 20), kMessage);
    keys({"1e999", "Enter"});  // beyond a stored real
  });
  then([] {
    EXPECT_EQ(text(kCol + 7, kRow, 20), kMessage);
    // No Enter yet, so that the next step sees the screen after one typed key and before the entry
    // ends.
    keys({"2"});
  });
  // The first key of the new entry clears the message.
  then([] {
    EXPECT_EQ(text(kCol, kRow, 30), "2" + std::string(29, ' '));
    keys({"Enter"});
  });
  EXPECT_EQ(real_read(7, 3, 0), 2.0L);
  EXPECT_FALSE(edit_cancelled);
  EXPECT_EQ(text(kCol, kRow, 30), " 2.0000" + std::string(23, ' '));
}

TEST_F(LineEditorTest, MessageIsCutToTheColumnsLeftBeforeColumn80) {
  // The field of 7 starts at column 70, so the message starts at 77 and only three of its twenty
  // characters fit.
  pc::gotoxy(70, kRow);
  keys({"?", "Enter"});
  then([] {
    EXPECT_EQ(text(77, kRow, 4), "Ent ");  // columns 77..79; 80 stays free
    keys({"1", "Enter"});
  });
  real_read(7, 3, 0);
}

struct EndCase {
  const char* name;
  std::vector<const char*> typed;
  // Set before the call: whether Esc ends the entry and whether F1 is taken.
  bool esc_cancels, help_enabled;
  // Expected after the call, in the order edit_cancelled, editor_help_pressed, exit_requested.
  bool cancelled, help, exit;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EntryEndTest : public LineEditorTest, public testing::WithParamInterface<EndCase> {};

// Every editor ends the same way on Esc, F1 and Alt+X.
TEST_P(EntryEndTest, Flags) {
  const EndCase& c = GetParam();
  for (int editor = 0; editor < 3; ++editor) {
    SCOPED_TRACE(editor);
    // Keys that one editor wrongly left unread would otherwise feed the next one and blur which
    // editor failed.
    pc::key_queue_clear();
    keys(c.typed);
    esc_cancels = c.esc_cancels;
    help_enabled = c.help_enabled;
    exit_requested = false;
    pc::gotoxy(kCol, kRow);
    if (editor == 0) real_read(7, 3, 0);
    if (editor == 1) integer_read();
    if (editor == 2) yes_no_read(false);
    EXPECT_EQ(edit_cancelled, c.cancelled);
    EXPECT_EQ(editor_help_pressed, c.help);
    EXPECT_EQ(exit_requested, c.exit);
  }
}

// Alt+X cancels even with esc_cancels false, and it alone asks to leave. F1 ends the entry without
// cancelling it.
INSTANTIATE_TEST_SUITE_P(
    Keys, EntryEndTest,
    testing::Values(EndCase{"Esc", {"Esc"}, true, false, true, false, false},
                    // an Esc that does not cancel is passed over; the Enter then ends
                    EndCase{"EscIgnored", {"Esc", "1", "Enter"}, false, false, false, false, false},
                    EndCase{"AltX", {"A-X"}, false, false, true, false, true},
                    EndCase{"F1", {"F1"}, false, true, false, true, false},
                    EndCase{"F1Ignored", {"F1", "1", "Enter"}, false, false, false, false, false}));

struct CountCase {
  const char* name;
  std::vector<const char*> typed;
  long value;
  bool message;  // an unreadable entry came first
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class IntegerReadTest : public LineEditorTest, public testing::WithParamInterface<CountCase> {};

TEST_P(IntegerReadTest, Value) {
  const CountCase& c = GetParam();
  keys(c.typed);
  EXPECT_EQ(integer_read(), c.value);
  EXPECT_FALSE(edit_cancelled);
  const std::string shown = std::to_string(c.value);
  // The number stands at the left without padding or leading zeros, so "002" has to become "2"
  // followed by a blank.
  EXPECT_EQ(text(kCol, kRow, static_cast<int>(shown.size()) + 1), shown + " ");
}

// Four characters are the most an entry holds: the fifth key ends it like Enter and is dropped, so
// 12345 gives 1234. In the last three rows the first entry is refused and the second one is
// returned.
INSTANTIATE_TEST_SUITE_P(
    Entries, IntegerReadTest,
    testing::Values(CountCase{"Plain", {"7", "Enter"}, 7, false},
                    CountCase{"LeadingZeros", {"002", "Enter"}, 2, false},
                    CountCase{"FifthKeyEnds", {"12345"}, 1234, false},
                    CountCase{"Empty", {"Enter", "3", "Enter"}, 3, true},
                    CountCase{"Negative", {"-1", "Enter", "1", "Enter"}, 1, true},
                    CountCase{"Fraction", {"2.5", "Enter", "2", "Enter"}, 2, true}));

TEST_F(LineEditorTest, IntegerMessageStandsFourColumnsRightOfTheField) {
  keys({"x", "Enter"});
  then([] {
    EXPECT_EQ(text(kCol + 4, kRow, 20), kMessage);
    keys({"3", "Enter"});
  });
  EXPECT_EQ(integer_read(), 3);
}

struct AnswerCase {
  bool enter_means_no;
  const char* key;
  bool yes;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.key << (c.enter_means_no ? " (Enter = no)" : " (Enter = yes)");
}

class YesNoReadTest : public LineEditorTest, public testing::WithParamInterface<AnswerCase> {};

TEST_P(YesNoReadTest, Answer) {
  const AnswerCase& c = GetParam();
  // Had x or Q ended the read, the third key would stay in the queue and TearDown would report it,
  // even where the answer happened to match.
  keys({"x", "Q", c.key});  // other keys are passed over
  EXPECT_EQ(yes_no_read(c.enter_means_no), c.yes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoReadTest,
    testing::Values(AnswerCase{false, "Enter", true}, AnswerCase{false, "J", true},
                    AnswerCase{false, "y", true}, AnswerCase{false, "N", false},
                    AnswerCase{true, "Enter", false}, AnswerCase{true, "n", false},
                    AnswerCase{true, "j", true}, AnswerCase{true, "Y", true}));

TEST_F(LineEditorTest, ChoiceTextSaysWhatEnterMeans) {
  // The beginning of the text decides, so "NoYesAndMore" counts as "NoYes"; choice_read gives
  // Enter the same meaning.
  EXPECT_FALSE(choice_enter_means_no("YesNo"));
  EXPECT_TRUE(choice_enter_means_no("NoYes"));
  EXPECT_TRUE(choice_enter_means_no("NoYesAndMore"));
  keys({"Enter"});
  EXPECT_TRUE(choice_read("YesNo"));
  keys({"Enter"});
  EXPECT_FALSE(choice_read("NoYes"));
}

}  // namespace

namespace {

class MouseEditorTest : public LineEditorTest {
 protected:
  void SetUp() override {
    LineEditorTest::SetUp();
    // The cancel tests need Esc to count. It is set after the base SetUp so that nothing there can
    // overwrite it.
    esc_cancels = true;
  }
  void TearDown() override {
    EXPECT_FALSE(ms_event) << "a click was not consumed";
    LineEditorTest::TearDown();
  }
};

TEST_F(MouseEditorTest, ClickOnTheFieldTakesTheDefault) {
  then([] { click(kCol, kRow); });
  EXPECT_EQ(real_read_mouse(8, 3, 2.5), 2.5L);
  EXPECT_FALSE(edit_cancelled);
  EXPECT_EQ(text(kCol, kRow, 8), " 2.50000");
}

TEST_F(MouseEditorTest, ClickOnTheFieldWithoutDefaultWaitsForTyping) {
  // There is no default to take, so this click must not end the entry; the next step has to find
  // the editor still waiting.
  then([] { click(kCol, kRow); });
  then([] { keys({"5", "Enter"}); });
  EXPECT_EQ(real_read_mouse(7, 3, 0), 5.0L);
  EXPECT_EQ(text(kCol, kRow, 7), " 5.0000");
}

TEST_F(MouseEditorTest, EnterZoneActsAsAClickOnTheField) {
  // The arguments are zone number, first column, row, width and key: this zone covers columns 1 to
  // 8 of row 25, and the click on column 3 falls inside.
  click_zone_set(1, 1, 25, 8, ZoneKey{13, pc::scan::Enter});
  then([] { click(3, 25); });
  EXPECT_EQ(real_read_mouse(7, 3, 1.5), 1.5L);
}

TEST_F(MouseEditorTest, RightButtonAndEscZoneCancel) {
  then([] { click(40, 12, pc::mouse::kRightButton); });
  real_read_mouse(7, 3, 0);
  EXPECT_TRUE(edit_cancelled);

  // A character of 0 means that the key is known by its scan code alone.
  click_zone_set(2, 20, 25, 8, ZoneKey{0, pc::scan::Esc});
  then([] { click(21, 25); });
  integer_read_mouse();
  EXPECT_TRUE(edit_cancelled);
}

TEST_F(MouseEditorTest, AltXZoneCancelsAndAsksToLeave) {
  click_zone_set(10, 70, 25, 10, ZoneKey{0, 45});
  then([] { click(72, 25); });
  real_read_mouse(7, 3, 4);
  EXPECT_TRUE(edit_cancelled);
  EXPECT_TRUE(exit_requested);
}

TEST_F(MouseEditorTest, ClickOnNothingIsPassedOverAndAKeyStartsTheEditor) {
  then([] { click(60, 3); });  // no zone, not the field
  then([] { keys({"8", "Enter"}); });
  EXPECT_EQ(integer_read_mouse(), 8);
  EXPECT_FALSE(edit_cancelled);
}

TEST_F(MouseEditorTest, YesNoZonesAnswer) {
  click_zone_set(8, 36, 1, 1, ZoneKey{'Y', 0});
  click_zone_set(9, 38, 1, 4, ZoneKey{'N', 0});
  // Column 39 lies in the N zone, which covers 38 to 41. The letter zones answer the same whatever
  // Enter would mean.
  then([] { click(39, 1); });
  EXPECT_FALSE(yes_no_read_mouse(true));
  then([] { click(36, 1); });
  EXPECT_TRUE(yes_no_read_mouse(true));
  then([] { keys({"n"}); });
  EXPECT_FALSE(yes_no_read_mouse(false));
}

}  // namespace
