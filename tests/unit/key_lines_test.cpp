#include "tui/key_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "lang/language.h"
#include "tui/key_input.h"
#include "tui/main_state.h"
#include "tui_fixture.h"

namespace {

using namespace tui_test;

class KeyLinesTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    label_esc = "-Menu";
    label_esc_short = "-Back";
    label_f1 = "-Help";
    label_f6 = "-Edit";
    label_f8 = "-Again";
    label_f9 = "-Next";
    label_f10 = "-Main menu";
    label_print = "-Print";
    label_cursor_enter = "-Take";
    label_f4 = "-Off";
    label_esc_plusminus = "-Free";
    key_line_mode = true;
    edit_allowed = false;
    f3_allowed = false;
  }
  // The key of the zone a left click on (col, 25) hits, as "ascii/scan", or "-".
  static std::string zone_at(int col) {
    click(col, 25);
    ZoneKey key;
    const bool hit = click_zone_hit(key);
    ms_event = false;
    return hit ? std::to_string(key.ascii) + "/" + std::to_string(key.scan) : "-";
  }
};

struct Item {
  int column;
  const char* text;
  uint8_t caption_attr;  // of the first character
};

TEST_F(KeyLinesTest, TheStandardLineWithItsZones) {
  edit_allowed = true;
  key_line_standard();
  const Item items[] = {
      {1, "Esc-Menu ", 0x74}, {10, "F1-Help", 0x74},  {22, "F6-Edit", 0x74},
      {35, "F8-Again", 0x74}, {44, "F9-Next", 0x74},  {56, "F10-Main menu", 0x74},
      {70, "Alt+X-Exit", 0x74},
  };
  for (const Item& it : items) {
    SCOPED_TRACE(it.text);
    EXPECT_EQ(text_at(it.column, 25, static_cast<int>(std::string(it.text).size())), it.text);
    EXPECT_EQ(attr_at(it.column, 25), it.caption_attr);
  }
  EXPECT_EQ(attr_at(4, 25), 0x70);  // labels in the label colour
  EXPECT_EQ(attr_at(80, 25), 0x74);  // the rest of the row cleared in the caption colour
  // Zones: Esc 1..8, F1 10..17, F6 22..30, F8 from 41 - 6 = 35 over 7, F9 44..50,
  // F10 56..65, Alt+X 70..79.
  const std::pair<int, const char*> zones[] = {
      {1, "27/1"},   {8, "27/1"},   {9, "-"},      {10, "0/59"},  {17, "0/59"}, {22, "0/64"},
      {30, "0/64"},  {35, "0/66"},  {41, "0/66"},  {42, "-"},     {44, "0/67"}, {50, "0/67"},
      {56, "0/68"},  {65, "0/68"},  {70, "0/45"},  {79, "0/45"},  {80, "-"},
  };
  for (const auto& [col, key] : zones) EXPECT_EQ(zone_at(col), key) << "column " << col;
}

TEST_F(KeyLinesTest, F6ShowsOnlyWhileEditingIsAllowed) {
  key_line_standard();
  EXPECT_EQ(text_at(22, 25, 2), "  ");
  EXPECT_EQ(zone_at(22), "-");
}

TEST_F(KeyLinesTest, TheOtherTextLines) {
  key_line_short();
  EXPECT_EQ(text_at(1, 25, 7), "F1-Help");
  EXPECT_EQ(text_at(10, 25, 13), "F10-Main menu");
  EXPECT_EQ(text_at(68, 25, 10), "Alt+X-Exit");
  EXPECT_EQ(zone_at(77), "0/45");

  key_line_esc("-Close");
  EXPECT_EQ(text_at(1, 25, 4), "    ");
  EXPECT_EQ(attr_at(1, 25), 0x70);
  EXPECT_EQ(text_at(5, 25, 9), "Esc-Close");
  EXPECT_EQ(text_at(45, 25, 7), "F1-Help");
  EXPECT_EQ(text_at(56, 25, 13), "F10-Main menu");
  EXPECT_EQ(zone_at(14), "27/1");
  EXPECT_EQ(zone_at(15), "-");

  click_zones_clear();
  key_line_edit();
  EXPECT_EQ(text_at(20, 25, 8), "Esc-Back");
  EXPECT_EQ(text_at(35, 25, 7), "F1-Help");
  EXPECT_EQ(text_at(60, 25, 10), "          ");
  EXPECT_EQ(text_at(70, 25, 10), "Alt+X-Exit");
  EXPECT_EQ(zone_at(27), "27/1");

  click_zones_clear();
  enter_item_draw(5, "-Accept");
  EXPECT_EQ(text_at(5, 25, 9), "\x11\xD9-Accept");
  EXPECT_EQ(attr_at(5, 25), 0x74);
  EXPECT_EQ(attr_at(7, 25), 0x70);
  EXPECT_EQ(zone_at(12), "13/28");
  EXPECT_EQ(zone_at(13), "-");
}

TEST_F(KeyLinesTest, TheCaptionLineReplacesTheKeyLine) {
  key_line_mode = false;
  caption_prompt = "Caption: ";
  date_text = "Mar  7 1996";
  then([] {
    EXPECT_EQ(text_at(1, 25, 9), "Caption: ");
    EXPECT_EQ(attr_at(1, 25), 0x1F);
    type("Step test");
    key("Enter");
  });
  key_line_standard();
  // "Step test" is 9 long: (80 - 9) div 2 = 35.
  EXPECT_EQ(text_at(35, 25, 9), "Step test");
  EXPECT_EQ(text_at(1, 25, 11), "Mar  7 1996");
  EXPECT_EQ(text_at(12, 25, 23), std::string(23, ' '));
  EXPECT_EQ(zone_at(70), "-");
}

TEST_F(KeyLinesTest, TheGraphicsLinesPlaceTheirZonesByTheLabels) {
  // On the text screen the graphics lines write where the console cursor is.
  gkey_line_f6_f10(21);
  // F6 at 22, then each zone 3 + the previous label further: 22 + 5 + 3 = 30,
  // 30 + 6 + 3 = 39, 39 + 5 + 3 = 47.
  EXPECT_EQ(text_at(21, 25, 39), " F6-Edit F8-Again F9-Next F10-Main menu");
  EXPECT_EQ(zone_at(22), "0/64");
  EXPECT_EQ(zone_at(30), "0/66");
  EXPECT_EQ(zone_at(39), "0/67");
  EXPECT_EQ(zone_at(47), "0/68");

  int column = 60;
  gkey_line_print_exit(column);
  EXPECT_EQ(text_at(60, 25, 19), " P-Print Alt+X-Exit");
  EXPECT_EQ(zone_at(60), "80/0");
  EXPECT_EQ(zone_at(69), "0/45");

  click_zones_clear();
  gkey_line_cursor();
  EXPECT_EQ(text_at(1, 25, 22), "\x1B\x18\x19\x1A" "Cur \x11\xD9-Take F4-Off");
  // Enter's zone is 10 wide whatever its label; F4's starts at 5 + 11 = 16, so where
  // they overlap the lower slot, Enter, wins.
  EXPECT_EQ(zone_at(9), "13/28");
  EXPECT_EQ(zone_at(18), "13/28");
  EXPECT_EQ(zone_at(19), "0/62");
  EXPECT_EQ(zone_at(26), "0/62");
  EXPECT_EQ(zone_at(27), "-");

  click_zones_clear();
  gkey_line_plusminus();
  EXPECT_EQ(text_at(1, 25, 16), "+/-Curs Esc-Free");
  EXPECT_EQ(zone_at(1), "43/0");
  EXPECT_EQ(zone_at(2), "-");
  EXPECT_EQ(zone_at(3), "45/0");
  EXPECT_EQ(zone_at(8), "27/1");
}

TEST_F(KeyLinesTest, TheEnterButtonStandsBesideTheMenu) {
  pc::window(1, 1, 80, 25);
  color_bright();
  pc::clrscr();
  int col = 19, row = 2, width = 0;
  enter_button_draw(col, row, width);
  EXPECT_EQ(col, 61);
  EXPECT_EQ(row, 4);
  EXPECT_EQ(width, 9);
  EXPECT_EQ(text_at(61, 4, 9), " \x11\xD9" "Enter ");
  EXPECT_EQ(attr_at(61, 4), 0x2E);
  EXPECT_EQ(attr_at(63, 4), 0x2E);
  EXPECT_EQ(attr_at(64, 4), 0x20);
  EXPECT_EQ(attr_at(69, 4), 0x20);
  // Its shadow: half blocks under it and one beside it, black on the screen's blue.
  EXPECT_EQ(text_at(62, 5, 9), std::string(9, '\xDF'));
  EXPECT_EQ(text_at(70, 4, 1), "\xDC");
  EXPECT_EQ(attr_at(62, 5), 0x10);

  mono_display = true;
  width = button_draw(10, 10, "Esc", "-Cancel");
  EXPECT_EQ(width, 12);
  EXPECT_EQ(attr_at(11, 10), 0x0F);
  EXPECT_EQ(attr_at(14, 10), 0x07);
  EXPECT_EQ(text_at(11, 11, 3), "   ");  // no shadow on a monochrome display
}

}  // namespace
