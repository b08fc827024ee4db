/*
 * Shows a plot in graphics mode and handles its keys until the user leaves. Each round enters
 * graphics mode, calls the plot's draw, runs the key loop and returns to text mode; help and
 * redraw requests start another round, so the picture is built anew. The loop is driven by
 * last_key and last_char: a key read at the end of one pass is carried out at the start of the
 * next. The plot's own hooks can replace the key line and the printing, or take a key before the
 * loop acts on it.
 */
#include "kit/plot_session.h"

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "graphics/regions.h"
#include "kit/plot_cursors.h"
#include "platform/console.h"
#include "platform/graphics_console.h"
#include "platform/keyboard.h"
#include "tui/main_state.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/key_lines.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/navigation.h"
#include "tui/screen_boxes.h"

namespace {

// The curve cursor's request to start the cross-hair again, with last_key F4.
constexpr uint8_t kBackToCrosshair = 1;

// The caption of caption mode, typed on the plot and kept while it is shown.
FixedText<80> g_caption;
int g_caption_col = 1;

void mouse_for_the_plot() {
  static constexpr uint16_t kKeyAreaRow[5] = {0, 183, 321, 383, 455};
  if (key_line_mode) {
    ms_reset();
    ms_speed_threshold(10000);
    ms_handler_mode(false);
    ms_graphics_settings();
    ms_graphics_cursor();
    pc::key_area_pixel_row = kKeyAreaRow[text_cell_class <= 4 ? text_cell_class : 0];
    pc::key_area_text_row = 23;
  } else {
    ms_hide();
  }
}

// Graphics mode for the plot, with the mouse and the printer set for it.
void plot_mode_enter() {
  help_requested = false;
  color_normal();
  pc::clrscr();
  graphics_on();
  ms_graphics_settings();
  // The first pass of the key loop acts on these two before it waits, so the key that opened the
  // plot must not remain in them.
  last_key = 0;
  last_char = kNoChar;
  gconsole_backspace = true;
  mouse_for_the_plot();
  print_mode = plot_print_mode();
}

void standard_key_line() {
  key_row_clear();
  gtext_goto(1, 25);
  key_item_draw(true, 3, 1, 8, " F1", pc::scan::F1, label_f1.view());
  gtext_goto(11, 25);
  key_item_draw(true, 4, 11, 8, " F4", pc::scan::F4, "-Cursor ");
  gkey_line_f6_f10(21);
  // The print and exit items start where the previous ones ended, so their position follows the
  // length of those labels.
  int column = gtext_col();
  gkey_line_print_exit(column);
}

void plot_key_line(const PlotSession& s) {
  if (key_line_mode) {
    if (s.key_line) {
      s.key_line();
    } else {
      standard_key_line();
    }
    return;
  }
  // Caption mode: a new caption for each pass, but not after a print of the plot or on
  // the way back to the cross-hair.
  if (last_char != 'P' && last_char != kBackToCrosshair) {
    gtext_goto(1, 25);
    gtext_color_set(15);
    pc::write(caption_prompt.view());
    gtext_color_set(14);
    g_caption = caption_entry();
    gtext_goto(1, 25);
    gtext_clear_eol();
    g_caption_col = (80 - g_caption.length()) / 2;
  }
  gtext_goto(g_caption_col, 25);
  gtext_color_set(14);
  pc::write(g_caption.view());
}

bool leaves_plot(uint8_t key, uint8_t ch) {
  return key == pc::scan::F8 || key == pc::scan::F9 || key == pc::scan::ShiftF9 ||
         ch == kKeyEsc || main_choice == kChoiceMenuClosed;
}

enum class LoopEnd { leave, help, redraw };

// The key loop on the drawn plot.
LoopEnd plot_key_loop(const PlotSession& s) {
  for (;;) {
    if (last_char == 'P') {
      if (s.print) {
        s.print();
      } else {
        plot_hard_copy();
      }
    } else if (last_key == pc::scan::F4) {
      if (s.cursor) s.cursor();
      // The cursor may return with a different key from the F4 that started it, so last_key is
      // looked at again here and in the test that follows.
      if (last_key == kScanAltX) exit_requested = true;
    }
    if (leaves_plot(last_key, last_char)) return LoopEnd::leave;
    plot_key_line(s);
    // Taken before the wait, which may set navigation flags for the key it reads.
    const NavigationFlags before_wait = navigation_save();
    // Coming back from the curve cursor, last_key is still F4. Without a wait, the next pass calls
    // s.cursor() again at once, unless key_action takes the key first.
    if (last_char != kBackToCrosshair) result_key_wait(s.keys, s.on_changed);
    if (s.key_action) {
      const PlotKeyAction action = s.key_action();
      if (action == PlotKeyAction::leave) return LoopEnd::leave;
      if (action == PlotKeyAction::taken || action == PlotKeyAction::redraw) {
        // The plot has used the key itself, so what the wait noted for navigation is undone;
        // otherwise the same key could also move the user to another screen.
        navigation_restore(before_wait);
        if (action == PlotKeyAction::redraw) return LoopEnd::redraw;
        // Nothing of the key is left for the loop to act on.
        last_key = 0;
        last_char = kNoChar;
        continue;
      }
    }
    if (last_key == pc::scan::F1) return LoopEnd::help;
    if (leaves_plot(last_key, last_char) || adopt_saved_system) return LoopEnd::leave;
  }
}

void plot_leave() {
  graphics_off();
  gconsole_backspace = false;
  ms_text_settings();
  // The stored images show the graphics screen that has just been closed, so none may survive into
  // the next round.
  regions_free_all();
  pc::key_area_pixel_row = 0;
  pc::key_area_text_row = 0;
  click_zones_clear();
  if (!key_line_mode) ms_show();
  cursor_off();
}

}  // namespace

CommandKeys PlotSession::default_keys() {
  CommandKeys k;
  k.chars[0] = 'P';
  k.keys[0] = pc::scan::F1;
  k.keys[1] = pc::scan::F5;
  k.keys[2] = pc::scan::F4;
  k.text = " ";
  return k;
}

uint8_t plot_print_mode() {
  static constexpr uint8_t kRotated[5] = {4, 1, 6, 1, 5};
  if (plot_option_5) return kRotated[text_cell_class <= 4 ? text_cell_class : 0];
  return cell_width_class == 2 ? 6 : 4;
}

void plot_session_run(const PlotSession& s) {
  for (;;) {
    plot_mode_enter();
    // Called without a test, so a session must supply it. It runs again after help or a redraw
    // request and cannot count on anything from the earlier picture.
    s.draw();
    const LoopEnd end = plot_key_loop(s);
    plot_leave();
    if (end == LoopEnd::leave) break;
    if (end == LoopEnd::redraw) continue;
    // Help is shown only after plot_leave() has ended graphics mode; the loop then draws the plot
    // again.
    help_show();
    help_requested = true;
    last_key = 0;
  }
}
