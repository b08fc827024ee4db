#pragma once
#include <cstdint>

#include "platform/fixed_text.h"

// Vertical menus, on/off option boxes and the key state every screen shares.

struct MenuEntry {
  FixedText<34> text;
  uint16_t hot = 0;  // 1-based position of the hot-key character
};
extern MenuEntry current_menu[11];  // entries 1..10

struct OptionSlot {
  FixedText<18> label[6];  // 1..5
  uint8_t hot[6] = {};
  bool slot_has_box = false;
  FixedText<4> caption[6][2];  // value captions: [i][0] shown for 0, [i][1] for 1
  uint8_t option_value[6] = {};
};
extern OptionSlot option_slots[12];  // slots 1..11
void option_slots_clear();
// Copies menu texts M<menu>.1..count / option labels K<group>.1..count from the language
// block into the current menu / an option slot.
void menu_texts_load(int menu, int count);
void option_labels_load(int group, int slot, int count);

extern uint8_t last_key;   // scan code of the last extended key, 0 after an ordinary one
extern uint8_t last_char;  // last ordinary key; 255 when none
extern bool menu_done, menu_escaped, options_help_allowed, f3_allowed, gconsole_backspace;
extern FixedText<80> typed_text;

// Start-up: empty menu and option slots, no key seen yet, every flag clear.
void menus_init();

void cursor_off();
void cursor_on();

void menu_box_draw(int count);
void menu_entry_draw(int i, int hot, bool selected);
void menu_run(uint8_t& choice, int count);
void option_menu_run(uint8_t& choice, int count, int slot);
void option_text_box(int slot, FixedText<80>& text);

// Reads one key or click and turns F8, F9, Shift+F9, F10, Alt+X and Esc into the main
// loop's flags; text mode reads typed_text up to max_length.
void screen_key_wait(bool single_key, int max_length);

FixedText<80> caption_entry();
void text_entry_from(uint8_t first_key, FixedText<80>& text);
void text_entry(FixedText<80>& text);
void text_or_key_entry(FixedText<80>& text, uint8_t& key);
