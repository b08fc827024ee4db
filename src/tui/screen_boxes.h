#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/fixed_text.h"

// Screen colours with their monochrome alternatives, direct screen cells, and pop-up
// boxes drawn over saved screen areas.

extern bool mono_display;
extern uint16_t screen_segment;
extern uint32_t screen_page_offset;
// The attribute of all following console output is the console's own; text_attr names
// it for the screens, so the two can never disagree.
inline uint8_t& text_attr = pc::textattr;

void colors_init();     // start-up state: pc::graphics_text_color 15
void display_detect();  // video mode, page and TEXTMODE.SEL decide mono_display

// Colour presets: each sets the text attribute (and pc::graphics_text_color where
// noted).
void color_normal();       // 30 / 7
void color_bright();       // 31 / 7
void color_title();        // 31 / 15
void color_key_label();    // 112 / 7, graphics text colour 15
void color_key_caption();  // 116 / 15, graphics text colour 12
void color_box();          // 127 / 7
void color_box_alt();      // 114 / 7
void color_selected();     // 32 / 112
void color_hotkey();       // 46 / 15
void color_help_frame();   // 63 / 112
void color_help_text();    // 48 / 112
void color_option_entry(); // 47 / 7
// The attribute a preset gives, for code that writes cells directly.
uint8_t attr_normal();
uint8_t attr_help_frame();
uint8_t attr_help_text();

// A saved screen area: a 16-bit header (high byte width, low byte height), then one
// 16-bit word a cell (character in the high byte, attribute in the low byte), row by
// row, left to right. Words are stored as the PC holds them: low byte first.
using SavedArea = std::vector<uint8_t>;
int area_size(int c1, int r1, int c2, int r2);
void area_save(int c1, int r1, int c2, int r2, SavedArea& block);
void area_restore(const SavedArea& block, int c, int r);

void shadow_draw(int c1, int r1, int c2, int r2);
void button_shadow_draw(int c1, int r1, int c2, int r2);
// The box spans columns c..c+w and rows r..r+h; the area saved includes the shadow.
void popup_open(int c, int r, int w, int h, uint8_t attr, SavedArea& block, int& size);
void popup_open_grey(int c, int r, int w, int h, SavedArea& block, int& size);
void popup_close(int c, int r, SavedArea& block);
void message_box(const std::string& text, SavedArea& block, int& size);
void message_box_close(SavedArea& block);
void frame_mono(int c, int r, int w, int h);

void bar_paint(int n, int c, int r, bool selected);
std::string bar_read(int n, int c, int r);
void bar_move(int& row, int new_row, int c1, int c2, std::string& text);
std::string word_read(int c, int r);
int centre_column(const std::string& text);
void current_dir_write();
std::string current_dir_get();
