#include "tui/line_editors.h"

#include <cctype>
#include <string>

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/pascal_format.h"
#include "lang/language.h"
#include "tui/main_state.h"
#include "tui/help_pager.h"
#include "tui/key_input.h"
#include "tui/menus.h"
#include "tui/number_output.h"
#include "tui/number_text.h"

bool edit_cancelled = false, esc_cancels = false, help_enabled = false,
     editor_help_pressed = false;

namespace {

// A number field holds this many characters; one more key ends the entry.
constexpr std::size_t kRealFieldChars = 9;
// A count field holds four digits; its message stands right of those.
constexpr std::size_t kCountFieldChars = 4;
constexpr int kCountFieldWidth = 4;
// The message right of a field shows at most this much and never passes column 79.
constexpr int kMessageChars = 20;
constexpr int kMessageLastColumn = 79;
constexpr char kPiChar = '\xE3';
constexpr long double kPi = 3.14159265358979323846L;

enum class EntryEnd { Enter, Full, Cancelled, Help };

// Reads one entry into the field at (x0, y0): keys are echoed, Backspace corrects, the
// first key clears whatever stood right of the field. The key that ends the entry is
// never part of the text.
EntryEnd field_entry(int x0, int y0, std::size_t max_chars, std::string& text) {
  text.clear();
  pc::gotoxy(x0, y0);
  bool first = true;
  for (;;) {
    const char c = pc::readkey();
    const uint8_t scan = c == 0 ? static_cast<uint8_t>(pc::readkey()) : 0;
    if (first) {
      pc::gotoxy(x0 + 1, y0);
      pc::clreol();
      pc::gotoxy(x0, y0);
      first = false;
    }
    if (c == 0) {
      if (scan == kScanAltX) {
        exit_requested = true;
        edit_cancelled = true;
        return EntryEnd::Cancelled;
      }
      if (scan == pc::scan::F1 && help_enabled) {
        editor_help_pressed = true;
        return EntryEnd::Help;
      }
      continue;
    }
    if (c == kKeyEsc) {
      if (!esc_cancels) continue;
      edit_cancelled = true;
      return EntryEnd::Cancelled;
    }
    if (c == 13) return EntryEnd::Enter;
    if (c == 8) {
      if (text.empty()) continue;
      text.pop_back();
      pc::gotoxy(x0 + static_cast<int>(text.size()), y0);
      pc::write(' ');
      pc::gotoxy(x0 + static_cast<int>(text.size()), y0);
      continue;
    }
    if (static_cast<uint8_t>(c) < 32) continue;
    if (text.size() >= max_chars) return EntryEnd::Full;
    text += c;
    pc::write(c);
  }
}

void field_clear(int x0, int y0) {
  pc::gotoxy(x0, y0);
  pc::clreol();
}

// The default as the field would show it. A default too long for the field loses
// decimals only; one whose integer digits do not fit is taken as it is.
std::string default_text(double v, int width, int decimals, bool& exact) {
  std::string text = pc::format_fixed(v, width, decimals);
  text.erase(0, text.find_first_not_of(' '));
  exact = false;
  if (text.size() > kRealFieldChars) {
    const std::size_t point = text.find('.');
    if (point == std::string::npos || point > kRealFieldChars) exact = true;
    text.resize(kRealFieldChars);
  }
  return text;
}

bool is_pi(const std::string& text) {
  return text.size() == 2 && std::toupper(static_cast<uint8_t>(text[0])) == 'P' &&
         std::toupper(static_cast<uint8_t>(text[1])) == 'I';
}

template <typename Read>
auto read_with_help(Read read) {
  const int x0 = pc::wherex(), y0 = pc::wherey();
  for (;;) {
    auto value = read();
    if (!editor_help_pressed) return value;
    help_at_field(x0, y0);
  }
}

}  // namespace

void unreadable_message_show(int column, int row) {
  const pc::WindowRect w = pc::current_window();
  // The window's last column stays free: writing there would wrap or scroll.
  const int last = w.x2 - 1 < kMessageLastColumn ? w.x2 - 1 : kMessageLastColumn;
  int room = last - (w.x1 + column - 1) + 1;
  if (room > kMessageChars) room = kMessageChars;
  if (room <= 0) return;
  pc::gotoxy(column, row);
  pc::write(unreadable_message.view().substr(0, static_cast<std::size_t>(room)));
}

void line_editors_init() {
  edit_cancelled = false;
  esc_cancels = false;
  help_enabled = false;
  editor_help_pressed = false;
}

void help_at_field(int col, int row) {
  cursor_off();
  help_show();
  pc::gotoxy(col, row);
  cursor_on();
}

long double real_read(int width, int decimals, double default_value) {
  edit_cancelled = false;
  editor_help_pressed = false;
  const int x0 = pc::wherex(), y0 = pc::wherey();
  for (;;) {
    std::string text;
    const EntryEnd end = field_entry(x0, y0, kRealFieldChars, text);
    if (end == EntryEnd::Cancelled) return 0;
    const bool help = end == EntryEnd::Help;
    long double value = 0;
    bool readable = false;
    if (text.empty() && default_value != 0) {
      bool exact = false;
      text = default_text(default_value, width, decimals, exact);
      if (exact) {
        value = default_value;
        readable = true;
      }
    }
    if (!text.empty() && text[0] == '.') text = ("0" + text).substr(0, kRealFieldChars);
    if (is_pi(text)) {
      field_clear(x0, y0);
      pc::write(' ');
      pc::write(kPiChar);
      return kPi;
    }
    if (!readable) readable = decimal_text_value(text, value);
    if (readable) {
      field_clear(x0, y0);
      real_write(static_cast<double>(value), width, decimals, true);
      return value;
    }
    if (help) {
      field_clear(x0, y0);
      return 0;
    }
    // The refused text goes, so that the message does not read as part of it.
    field_clear(x0, y0);
    unreadable_message_show(x0 + width, y0);
  }
}

long integer_read() {
  edit_cancelled = false;
  editor_help_pressed = false;
  const int x0 = pc::wherex(), y0 = pc::wherey();
  for (;;) {
    std::string text;
    const EntryEnd end = field_entry(x0, y0, kCountFieldChars, text);
    if (end == EntryEnd::Cancelled) return 0;
    long value = 0;
    if (whole_number_value(text, value)) {
      field_clear(x0, y0);
      pc::write(std::to_string(value));
      return value;
    }
    field_clear(x0, y0);
    if (end == EntryEnd::Help) return 0;
    unreadable_message_show(x0 + kCountFieldWidth, y0);
  }
}

bool yes_no_read(bool enter_means_no) {
  edit_cancelled = false;
  editor_help_pressed = false;
  char key = 0;
  for (;;) {
    const char c = pc::readkey();
    if (c == 0) {
      const uint8_t scan = static_cast<uint8_t>(pc::readkey());
      if (scan == kScanAltX) {
        exit_requested = true;
        edit_cancelled = true;
        break;
      }
      if (scan == pc::scan::F1 && help_enabled) {
        editor_help_pressed = true;
        break;
      }
      continue;
    }
    if (c == kKeyEsc) {
      if (!esc_cancels) continue;
      edit_cancelled = true;
      break;
    }
    const char up = static_cast<char>(std::toupper(static_cast<uint8_t>(c)));
    if (up == 13 || up == 'J' || up == 'N' || up == 'Y') {
      key = up;
      break;
    }
  }
  if (enter_means_no) return !(key == 13 || key == 'N');
  return key == 13 || key == 'J' || key == 'Y';
}

long double real_read_help(int width, int decimals, double default_value) {
  return read_with_help([&] { return real_read(width, decimals, default_value); });
}

long integer_read_help() {
  return read_with_help([] { return integer_read(); });
}

bool yes_no_read_help(bool enter_means_no) {
  return read_with_help([&] { return yes_no_read(enter_means_no); });
}

bool choice_enter_means_no(const char* text) {
  return std::string_view(text).substr(0, 5) == "NoYes";
}

bool choice_read(const char* text) { return yes_no_read_help(choice_enter_means_no(text)); }
