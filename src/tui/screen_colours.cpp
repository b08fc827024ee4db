/*
 * Detects the display once and turns each colour preset into the attribute that suits it.
 * display_detect sets mono_display, which pick consults on every call, so a preset applied before
 * detection keeps its colour value until it is applied again.
 */
#include "platform/graphics_console.h"
#include "platform/screen.h"
#include "platform/text_mode_file.h"
#include "tui/screen_boxes.h"

bool mono_display = false;
uint16_t screen_segment = 0xB800;
uint32_t screen_page_offset = 0;

namespace {

// Each preset: its attribute on a colour display and on a monochrome one.
struct Preset {
  uint8_t colour, mono;
};
// High four bits are the background, low four the foreground: 30 is 0x1E, yellow on blue.
constexpr Preset kNormal{30, 7}, kBright{31, 7}, kTitle{31, 15}, kKeyLabel{112, 7},
    kKeyCaption{116, 15}, kBox{127, 7}, kBoxAlt{114, 7}, kSelected{32, 112}, kHotkey{46, 15},
    kHelpFrame{63, 112}, kHelpText{48, 112}, kOptionEntry{47, 7};

uint8_t pick(Preset p) { return mono_display ? p.mono : p.colour; }

constexpr int kMonoAdapterMode = 7, kGreyMode = 2;
// An 80x25 page needs 4000 bytes, so page 1 starts at 4096.
constexpr uint32_t kPageShift = 12;  // 4096 bytes a page

}  // namespace

void colors_init() { pc::graphics_text_color = 15; }

void display_detect() {
  int mode = pc::bios_video_mode();
  screen_segment = mode == kMonoAdapterMode ? 0xB000 : 0xB800;
  mono_display = mode == kMonoAdapterMode || mode == kGreyMode;
  screen_page_offset = static_cast<uint32_t>(pc::bios_active_page()) << kPageShift;
  // The file can only force monochrome; it never turns a monochrome mode back to colour.
  if (text_mode_file_selects_mono()) mono_display = true;
}

void color_normal() { text_attr = pick(kNormal); }
void color_bright() { text_attr = pick(kBright); }
void color_title() { text_attr = pick(kTitle); }
void color_key_label() {
  text_attr = pick(kKeyLabel);
  // Undoes the 12 left by color_key_caption, since the other presets leave the graphics colour
  // alone.
  pc::graphics_text_color = 15;
}
void color_key_caption() {
  text_attr = pick(kKeyCaption);
  pc::graphics_text_color = 12;
}
void color_box() { text_attr = pick(kBox); }
void color_box_alt() { text_attr = pick(kBoxAlt); }
void color_selected() { text_attr = pick(kSelected); }
void color_hotkey() { text_attr = pick(kHotkey); }
void color_help_frame() { text_attr = pick(kHelpFrame); }
void color_help_text() { text_attr = pick(kHelpText); }
void color_option_entry() { text_attr = pick(kOptionEntry); }

uint8_t attr_normal() { return pick(kNormal); }
uint8_t attr_help_frame() { return pick(kHelpFrame); }
uint8_t attr_help_text() { return pick(kHelpText); }
