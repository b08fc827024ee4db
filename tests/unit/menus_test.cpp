/*
 * Runs the menu box, the option box, the screen key wait, the text entries and the OK button on
 * scripted keys and clicks, and reads the results from screen cells and shared variables. Much of
 * the outcome comes back through globals such as last_key, last_char, menu_done and menu_escaped,
 * so several tests reset them first to keep an old value from passing for a result. Steps given to
 * then run when the call waits for input; they see the screen as drawn and supply the next key or
 * click.
 */
#include "tui/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics_console.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/main_state.h"
#include "tui_fixture.h"

namespace {

using namespace tui_test;

// Nine entries whose hot letters are spread over the texts.
const char* const kEntries[10] = {nullptr, "Alpha", "bEta", "Gamma", "Delta", "Epsilon",
                                  "Zeta",  "Eta",  "Theta", "Iota"};
// Positions count from 1, and index 0 is unused because entries do too. Entry 7 points at the a of
// "Eta", the same letter as entry 1, which the case about the first entry winning needs.
const int kHot[10] = {0, 1, 2, 1, 1, 2, 1, 3, 1, 1};  // A E G D P Z A(!) T I

class MenuRunTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    for (int i = 1; i <= 9; ++i) current_menu[i] = MenuEntry{kEntries[i], static_cast<uint16_t>(kHot[i])};
    // The upper left corner of the box. Entry i stands on row 2 + 2 * i - 1, so the entries run
    // from row 3 to row 19 and the bottom frame is on row 21.
    menu_col = 19;
    menu_row = 2;
  }
};

struct MenuCase {
  const char* name;
  uint8_t start;
  std::vector<const char*> keys;
  // 11 lies outside the nine entries and means that none was chosen.
  uint8_t choice;
  // Only Esc sets this; F10 and Alt+X also give 11 but leave it false.
  bool escaped;
  uint8_t last_key;
};

TEST_F(MenuRunTest, KeysMoveTheFocusAndEndTheMenu) {
  const MenuCase cases[] = {
      {"Down from the last entry wraps to the first", 9, {"Down", "Enter"}, 1, false, 0},
      {"Up from the first entry wraps to the last", 1, {"Up", "Enter"}, 9, false, 0},
      {"Up and Down cancel out", 4, {"Up", "Down", "Down", "Up", "Enter"}, 4, false, 0},
      {"a hot letter chooses its entry at once", 1, {"d"}, 4, false, 0},
      {"hot letters match in either case", 1, {"e"}, 2, false, 0},
      {"the first entry with the letter wins", 9, {"a"}, 1, false, 0},
      {"F1 keeps the choice and reports F1", 3, {"F1"}, 3, false, 59},
      {"Esc closes the menu without a choice", 5, {"Esc"}, 11, true, 0},
      {"F10 closes the menu without a choice", 5, {"F10"}, 11, false, 0},
      {"Alt+X closes it and reports Alt+X", 5, {"A-X"}, 11, false, 45},
      {"other keys only redraw", 2, {"PgUp", "Home", "q", "F5", "Enter"}, 2, false, 0},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.name);
    // F1 and Alt+X leave their codes here, which must not carry over into the next case.
    last_key = 0;
    for (const char* k : c.keys) key(k);
    // Passed by reference: it goes in as the entry in focus and comes back as the choice.
    uint8_t choice = c.start;
    menu_run(choice, 9);
    EXPECT_EQ(choice, c.choice);
    EXPECT_TRUE(menu_done);
    EXPECT_EQ(menu_escaped, c.escaped);
    EXPECT_EQ(last_key, c.last_key);
    EXPECT_TRUE(pc::key_queue_empty());
  }
}

TEST_F(MenuRunTest, AClickOnAnEntryOnlyMovesTheFocus) {
  uint8_t choice = 1;
  // Entry 6 stands on row 2 + 2 * 6 - 1 = 13; the inside runs from column 21 to 54.
  then([] { click(25, 13); });
  then([] {
    // The text starts at column 21 with the hot letter, so column 22 shows the plain colour of the
    // selected entry.
    EXPECT_EQ(attr_at(22, 13), 0x20);  // selected, not chosen yet
    click(54, 4);                      // between entries 1 and 2: nothing
  });
  then([] { key("Enter"); });
  menu_run(choice, 9);
  EXPECT_EQ(choice, 6);
  EXPECT_FALSE(menu_escaped);
}

TEST_F(MenuRunTest, ClicksOutsideTheEntriesChooseNothing) {
  uint8_t choice = 2;
  then([] { click(20, 13); });  // the column of the frame's inside edge
  then([] { click(30, 21); });  // the bottom frame: there is no tenth entry
  then([] { key("Enter"); });
  menu_run(choice, 9);
  EXPECT_EQ(choice, 2);
}

TEST_F(MenuRunTest, AnEnterZoneChoosesAndTheRightButtonIsEsc) {
  // This zone covers columns 61 to 69 of row 4, right of the box, so the click can only work
  // through the zone and not through an entry.
  click_zone_set(1, 61, 4, 9, ZoneKey{kKeyEnter, 28});
  uint8_t choice = 7;
  then([] { click(65, 4); });
  menu_run(choice, 9);
  EXPECT_EQ(choice, 7);
  EXPECT_FALSE(menu_escaped);

  // Row 3 is entry 1, yet the right button counts as Esc there too and does not move the focus.
  then([] { click(30, 3, pc::mouse::kRightButton); });
  menu_run(choice, 9);
  EXPECT_EQ(choice, 11);
  EXPECT_TRUE(menu_escaped);
}

TEST_F(MenuRunTest, TheBoxAndTheSelectedEntryInColour) {
  uint8_t choice = 1;
  key("Enter");
  menu_run(choice, 9);
  EXPECT_EQ(text_at(19, 2, 1), "\xC9");
  // The corners stand in columns 19 and 56, which leaves 56 - 19 - 1 = 36 columns for the line.
  EXPECT_EQ(text_at(20, 2, 36), std::string(36, '\xCD'));
  EXPECT_EQ(text_at(56, 2, 1), "\xBB");
  EXPECT_EQ(text_at(19, 21, 1), "\xC8");
  EXPECT_EQ(text_at(56, 21, 1), "\xBC");
  EXPECT_EQ(attr_at(19, 2), 0x7F);
  EXPECT_EQ(attr_at(40, 4), 0x7F);  // the inside between entries
  // Shadow: the column right of the box and the row below it.
  EXPECT_EQ(attr_at(57, 3), 0x08);
  EXPECT_EQ(attr_at(57, 22), 0x08);
  EXPECT_EQ(attr_at(20, 22), 0x08);
  EXPECT_EQ(text_at(21, 3, 5), "Alpha");
  EXPECT_EQ(attr_at(21, 3), 0x24);  // hot letter red on green
  EXPECT_EQ(attr_at(22, 3), 0x20);
  EXPECT_EQ(text_at(21, 5, 4), "bEta");
  EXPECT_EQ(attr_at(21, 5), 0x70);
  // The hot letter of "bEta" is its second character, hence column 22 between two plain
  // neighbours.
  EXPECT_EQ(attr_at(22, 5), 0x74);  // hot letter in the key-caption colour
  EXPECT_EQ(attr_at(23, 5), 0x70);
  EXPECT_EQ(pc::current_window().x1, 1);  // the whole screen again
  EXPECT_EQ(pc::current_window().y2, 25);
}

TEST_F(MenuRunTest, OnAMonochromeDisplayTheSelectedEntryIsOneColour) {
  mono_display = true;
  uint8_t choice = 1;
  key("Enter");
  menu_run(choice, 9);
  // Both cells are alike, so the selected entry does not mark its hot letter; in the unselected
  // entry below it is the brighter 0x0F against 0x07.
  EXPECT_EQ(attr_at(21, 3), 0x70);
  EXPECT_EQ(attr_at(22, 3), 0x70);
  EXPECT_EQ(attr_at(21, 5), 0x07);
  EXPECT_EQ(attr_at(22, 5), 0x0F);
}

class OptionBoxTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    const char* labels[6] = {nullptr, "Type of gain", "Kind", "Caption", "Grid", "rotated"};
    const uint8_t hot[6] = {0, 1, 1, 1, 1, 1};
    OptionSlot& s = option_slots[8];
    for (int i = 1; i <= 5; ++i) {
      s.label[i] = labels[i];
      s.hot[i] = hot[i];
      // Value 0 shows caption 0 and value 1 shows caption 1, so a toggle swaps "Bode" and "Krl".
      s.caption[i][0] = "Bode";
      s.caption[i][1] = "Krl";
      s.option_value[i] = 0;
    }
    menu_col = 47;
    menu_row = 16;
    options_help_allowed = false;
  }
  static const OptionSlot& slot() { return option_slots[8]; }
};

struct OptionCase {
  const char* name;
  uint8_t start;
  std::vector<const char*> keys;
  std::vector<int> values;  // values 1..5 afterwards
};

TEST_F(OptionBoxTest, EnterAndHotLettersToggleTheEntryInFocus) {
  // A toggle leaves the box open, so each key list has to finish with Esc.
  const OptionCase cases[] = {
      {"Enter toggles the entry in focus", 2, {"Enter", "Esc"}, {0, 1, 0, 0, 0}},
      {"twice is back", 2, {"Enter", "Enter", "Esc"}, {0, 0, 0, 0, 0}},
      {"Down from the last wraps to the first", 5, {"Down", "Enter", "Esc"}, {1, 0, 0, 0, 0}},
      {"Up from the first wraps to the last", 1, {"Up", "Enter", "Esc"}, {0, 0, 0, 0, 1}},
      {"a hot letter toggles its entry", 1, {"g", "Esc"}, {0, 0, 0, 1, 0}},
      // Labels are compared as stored: a lower-case hot letter never matches.
      {"a stored lower-case letter does not match", 1, {"r", "Enter", "Esc"}, {1, 0, 0, 0, 0}},
      // H and P share their codes with Up and Down but are letters here.
      {"an unmatched H or P does not move", 3, {"H", "P", "Enter", "Esc"}, {0, 0, 1, 0, 0}},
      {"F1 is ignored when help is not allowed", 1, {"F1", "Enter", "Esc"}, {1, 0, 0, 0, 0}},
  };
  for (const OptionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The slot keeps its values between runs, and each case counts its toggles from all zeros.
    for (int i = 1; i <= 5; ++i) option_slots[8].option_value[i] = 0;
    for (const char* k : c.keys) key(k);
    uint8_t choice = c.start;
    option_menu_run(choice, 5, 8);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(slot().option_value[i], c.values[i - 1]) << "value " << i;
    // Leaving with Esc keeps menu_done false here, whereas menu_run sets it even after Esc.
    EXPECT_FALSE(menu_done);
    EXPECT_TRUE(pc::key_queue_empty());
  }
}

TEST_F(OptionBoxTest, TheBoxShowsTheCaptionOfEachValue) {
  // Entry 3 starts at 1, so the first drawing already has to show both captions.
  option_slots[8].option_value[3] = 1;
  uint8_t choice = 1;
  then([] {
    // Box from column 47 to 77, rows 16 to 22; entry i on row 16 + i from column 49,
    // its caption at column 48 + 22 = 70.
    EXPECT_EQ(text_at(47, 16, 1), "\xDA");
    EXPECT_EQ(text_at(77, 22, 1), "\xD9");
    EXPECT_EQ(text_at(49, 17, 12), "Type of gain");
    EXPECT_EQ(text_at(70, 17, 4), "Bode");
    EXPECT_EQ(text_at(70, 19, 4), "Krl ");
    EXPECT_EQ(attr_at(49, 17), 0x24);  // selected, hot letter red
    EXPECT_EQ(attr_at(49, 18), 0x74);
    EXPECT_EQ(text_at(5, 25, 3), "Esc");
    key("Enter");  // entry 1: "Bode" becomes "Krl" with nothing of "Bode" left
  });
  then([] {
    EXPECT_EQ(text_at(70, 17, 4), "Krl ");
    click(60, 20);  // row 16 + 4: entry 4, counts as Enter
  });
  then([] {
    EXPECT_EQ(text_at(70, 20, 4), "Krl ");
    click(6, 25);  // the Esc zone
  });
  option_menu_run(choice, 5, 8);
  EXPECT_EQ(slot().option_value[1], 1);
  EXPECT_EQ(slot().option_value[4], 1);
  // The click on entry 4 moved the focus as well as toggling the value.
  EXPECT_EQ(choice, 4);
}

// The screen key wait and the main loop's navigation flags.
class KeyWaitTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    // The bound for wrapping: F9 goes from 9 to 1, and Shift+F9 from 1 to 9.
    menu_count = 9;
    // With 0 no click lies above the key area; the test that needs such a click sets 23.
    pc::key_area_text_row = 0;
  }
};

struct NavCase {
  const char* name;
  const char* key;
  uint8_t start;
  bool direct_before;
  uint8_t choice;
  bool direct;
  // One of the two carries the key: a special key puts its code in last_key with last_char 255, a
  // character leaves last_key 0.
  uint8_t last_key, last_char;
};

TEST_F(KeyWaitTest, NavigationKeysMoveTheMainChoice) {
  const NavCase cases[] = {
      {"F9 after the last entry comes the first", "F9", 9, false, 1, true, 67, 255},
      {"F9 goes on to the next entry", "F9", 3, false, 4, true, 67, 255},
      {"Shift+F9 before the first comes the last", "S-F9", 1, false, 9, true, 92, 255},
      {"Shift+F9 goes back one entry", "S-F9", 6, false, 5, true, 92, 255},
      {"F10 goes back to the menu", "F10", 4, true, 11, false, 68, 255},
      {"F8 keeps the entry", "F8", 4, true, 4, true, 66, 255},
      {"Alt+X closes the menu choice", "A-X", 4, false, 11, false, 45, 255},
      {"Esc clears the direct entry", "Esc", 4, true, 4, false, 0, 27},
      {"a letter comes in upper case", "a", 4, true, 4, true, 0, 'A'},
  };
  for (const NavCase& c : cases) {
    SCOPED_TRACE(c.name);
    main_choice = c.start;
    direct_entry = c.direct_before;
    key(c.key);
    // With true the wait takes a single key; with false it reads a text of at most the given
    // length.
    screen_key_wait(true, 0);
    EXPECT_EQ(main_choice, c.choice);
    EXPECT_EQ(direct_entry, c.direct);
    EXPECT_EQ(last_key, c.last_key);
    EXPECT_EQ(last_char, c.last_char);
  }
}

TEST_F(KeyWaitTest, TextModeReadsATextUpToItsLength) {
  struct Case {
    const char* name;
    std::vector<const char*> keys;
    int max_length;
    const char* text;
  };
  const Case cases[] = {
      {"Backspace takes back the last character", {"1", "2", "Bksp", "3", "Enter"}, 8, "13"},
      {"Enter alone stands for zero", {"Enter"}, 8, "0.0"},
      {"keys past the length are dropped", {"1", "2", "3", "4", "Enter"}, 3, "123"},
      {"a first Backspace takes nothing", {"Bksp", "7", "Enter"}, 8, "7"},
      {"the first key is kept as typed", {"a", "b", "Enter"}, 8, "ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // What was typed stays on the screen, so each case returns to the same place and clears the
    // line.
    pc::window(1, 1, 80, 25);
    pc::gotoxy(10, 5);
    pc::clreol();
    for (const char* k : c.keys) key(k);
    screen_key_wait(false, c.max_length);
    EXPECT_EQ(typed_text.str(), c.text);
  }
  // What was typed stands on the screen, the taken-back character erased.
  pc::gotoxy(10, 5);
  keys({"1", "2", "Bksp", "3", "Enter"});
  screen_key_wait(false, 8);
  EXPECT_EQ(text_at(10, 5, 3), "13 ");
}

TEST_F(KeyWaitTest, ClicksGiveTheKeysOfTheirZones) {
  click_zone_set(9, 30, 25, 8, ZoneKey{'P', 0});
  // Code 67 is F9, so a click on this zone has to move main_choice from 2 to 3 just as the key
  // does.
  click_zone_set(7, 44, 25, 7, ZoneKey{0, 67});
  main_choice = 2;
  then([] { click(33, 25); });
  screen_key_wait(true, 0);
  EXPECT_EQ(last_char, 'P');
  EXPECT_FALSE(ms_event);

  then([] { click(45, 25); });
  screen_key_wait(true, 0);
  EXPECT_EQ(last_key, 67);
  EXPECT_EQ(main_choice, 3);

  then([] { click(10, 10, pc::mouse::kRightButton); });
  screen_key_wait(true, 0);
  EXPECT_EQ(last_char, 27);
}

TEST_F(KeyWaitTest, AClickOnNothingInTheKeyLineWaitsAgain) {
  then([] { click(5, 25); });
  then([] { key("x"); });
  screen_key_wait(true, 0);
  EXPECT_EQ(last_char, 'X');
}

TEST_F(KeyWaitTest, AClickAbovetheKeyLineIsLeftToTheCaller) {
  pc::key_area_text_row = 23;
  then([] { click(30, 10); });
  screen_key_wait(true, 0);
  // Neither a character nor a key is reported; the caller learns of the click from ms_in_key_area,
  // ms_col and ms_row.
  EXPECT_EQ(last_char, 255);
  EXPECT_EQ(last_key, 0);
  EXPECT_FALSE(ms_in_key_area);
  EXPECT_EQ(ms_col, 30);
  EXPECT_EQ(ms_row, 10);
  // A key that follows is no click above the key line.
  key("F10");
  screen_key_wait(true, 0);
  EXPECT_TRUE(ms_in_key_area);
}

TEST_F(KeyWaitTest, AGridClickNamesTheCell) {
  grid_enabled = true;
  grid_row_count = 2;
  grid_rows[0] = 8;
  grid_rows[1] = 9;
  grid_column_count = 2;
  grid_columns[0] = 10;
  grid_columns[1] = 30;
  grid_cell_width = 8;
  // The cells in use are 8 columns wide, so column 33 falls in the one covering 30 to 37. The hit
  // names the first column of the cell, 30, and not the column clicked.
  then([] { click(33, 9); });
  screen_key_wait(false, 8);
  EXPECT_TRUE(grid_hit);
  EXPECT_EQ(grid_hit_column, 30);
  EXPECT_EQ(grid_hit_row, 9);
  EXPECT_EQ(last_char, 255);
  key("5");
  key("Enter");
  screen_key_wait(false, 8);
  // The earlier hit must be cleared by the next wait, or typed text would be taken for another
  // grid click.
  EXPECT_FALSE(grid_hit);
  EXPECT_EQ(typed_text.str(), "5");
  // The grid is shared state, and left on it would catch clicks in later tests.
  grid_enabled = false;
}

TEST_F(TuiTest, TextEntriesEndWithEnterOrEsc) {
  FixedText<80> text = "old";
  // The first typed key replaces the old text instead of adding to it.
  keys({"a", "b", "Bksp", "c", "Enter"});
  text_entry(text);
  EXPECT_EQ(text.str(), "ac");

  menu_escaped = false;
  keys({"a", "Esc"});
  text_entry(text);
  EXPECT_EQ(text.str(), "");
  EXPECT_TRUE(menu_escaped);

  menu_escaped = false;
  // The first key has already been read by the caller and is handed in: Esc escapes at once, and
  // Enter gives an empty text.
  text_entry_from(kKeyEsc, text);
  EXPECT_TRUE(menu_escaped);
  text = "x";
  text_entry_from(kKeyEnter, text);
  EXPECT_EQ(text.str(), "");

  uint8_t k = 0;
  text = "kept";
  key("F1");
  text_or_key_entry(text, k);
  // F1 returns its code and leaves the text alone. A finished text returns 255, and Esc returns 27
  // with the text emptied.
  EXPECT_EQ(k, 59);
  EXPECT_EQ(text.str(), "kept");
  menu_escaped = true;  // an Esc of some earlier menu does not count
  keys({"4", "2", "Enter"});
  text_or_key_entry(text, k);
  EXPECT_EQ(k, 255);
  EXPECT_EQ(text.str(), "42");
  keys({"4", "Esc"});
  text_or_key_entry(text, k);
  EXPECT_EQ(k, 27);
  EXPECT_EQ(text.str(), "");

  // F3 is passed over, so the Backspace takes back the i and not the function key.
  keys({"H", "i", "F3", "Bksp", "o", "Enter"});
  EXPECT_EQ(caption_entry().str(), "Ho");
}

}  // namespace

namespace {

using namespace tui_test;

TEST_F(TuiTest, AnOkButtonWaitsForEnterOrItsOwnClick) {
  click_zone_set(3, 1, 25, 8, ZoneKey{0, 59});
  then([] {
    EXPECT_EQ(text_at(30, 6, 4), " OK ");
    EXPECT_EQ(pc::wherex(), 33);
    key("Esc");  // neither other keys
  });
  then([] { click(3, 25); });   // nor other zones end the wait
  then([] { click(31, 7); });   // nor a click beside the button
  // The button covers columns 30 to 33 of row 6, so this click tests its last column.
  then([] { click(33, 6); });   // the button itself
  ok_button(30, 6);
  EXPECT_TRUE(pc::key_queue_empty());

  then([] { key("Enter"); });
  ok_button(30, 6);
  EXPECT_FALSE(pc::mouse::pointer_visible());
}

TEST_F(OptionBoxTest, ATextBoxReadsANewText) {
  menu_col = 20;
  menu_row = 10;
  // The label carries its dash, as the switch boxes show it; the key line that stood
  // on row 25 before goes, also left of the Esc item.
  label_f8 = "-Back";
  pc::gotoxy(1, 25);
  pc::write("Esc-Menu F1-Help");
  option_slots[8].label[1] = "Lower bound";
  // Starts at 0 so that the 1 expected afterwards can only come from the entry.
  option_slots[8].option_value[1] = 0;
  FixedText<80> text = "0.01";
  then([] {
    // The blanks in columns 1 to 4 show that the old key line is gone; "Esc" starts at column 5 in
    // the key colour, and its dash at column 8 is plain.
    EXPECT_EQ(text_at(1, 25, 20), "    Esc-Back \xB3      ");
    EXPECT_EQ(attr_at(5, 25), 0x74);
    EXPECT_EQ(attr_at(8, 25), 0x70);
    // The box from (20, 10) to (50, 12), the label in its top line from column 25.
    EXPECT_EQ(text_at(20, 10, 1), "\xDA");
    EXPECT_EQ(text_at(25, 10, 11), "Lower bound");
    EXPECT_EQ(text_at(50, 12, 1), "\xD9");
    EXPECT_EQ(text_at(22, 11, 4), "0.01");
    EXPECT_EQ(attr_at(40, 11), 0x2F);
    // The 2 replaces "0.01", the 5 is taken back and typed again, and "25" remains.
    type("25");
    key("Bksp");
    type("5");
    key("Enter");
  });
  option_text_box(8, text);
  EXPECT_EQ(text.str(), "25");
  // Twenty columns are read so that nothing of the longer old text can be left behind the new one.
  EXPECT_EQ(text_at(22, 11, 20), "25" + std::string(18, ' '));
  EXPECT_EQ(option_slots[8].option_value[1], 1);
  EXPECT_TRUE(menu_done);
  EXPECT_EQ(pc::current_window().x2, 80);
}

}  // namespace
