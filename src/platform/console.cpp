/*
 * Emulates a text console on top of the BIOS cursor, the screen cells and the keyboard. Text given
 * to write goes byte by byte to the current sink, by default crt_put, which stores cells in the
 * active page and wraps and scrolls inside g_win. The cursor position is not kept here but read
 * back from the BIOS each time, so the two cannot disagree. Keys come through readkey, which hands
 * out an extended key in two calls by way of g_pending_scan.
 */
#include "platform/console.h"

#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/timer.h"

namespace pc {

uint8_t textattr = 0x07;

namespace {

WindowRect g_win{1, 1, kScreenColumns, kScreenRows};
OutputSink* g_sink = nullptr;
// -1 means nothing is owed, which leaves 0 usable as a scan code.
int g_pending_scan = -1;  // scan code readkey owes after returning 0
uint8_t g_last_scan = 0;

int page() { return bios_active_page(); }

// The console cursor is the BIOS cursor of the active page, in absolute cells.
void get_abs(int& col, int& row) {
  int r0, c0;
  bios_get_cursor_position(page(), r0, c0);
  col = c0 + 1;
  row = r0 + 1;
}

void set_abs(int col, int row) { bios_set_cursor_position(page(), row - 1, col - 1); }

// Rows are copied from top to bottom, so each is read before it is overwritten. A window of one
// row skips the copy and is only blanked.
void scroll_window_up() {
  for (int r = g_win.y1; r < g_win.y2; ++r)
    for (int c = g_win.x1; c <= g_win.x2; ++c) cell_put(c, r, cell_at(c, r + 1, page()), page());
  for (int c = g_win.x1; c <= g_win.x2; ++c) cell_put(c, g_win.y2, Cell{' ', textattr}, page());
}

void line_feed(int col, int& row) {
  if (row < g_win.y2) {
    ++row;
  } else {
    scroll_window_up();
  }
  set_abs(col, row);
}

class CrtSink final : public OutputSink {
 public:
  void put(uint8_t ch) override { crt_put(ch); }
};
CrtSink g_crt;

}  // namespace

void highvideo() { textattr |= 0x08; }
void lowvideo() { textattr &= static_cast<uint8_t>(~0x08); }

void window(int x1, int y1, int x2, int y2) {
  if (x1 < 1 || y1 < 1 || x2 > kScreenColumns || y2 > kScreenRows || x1 > x2 || y1 > y2) return;
  g_win = {x1, y1, x2, y2};
  set_abs(x1, y1);
}

WindowRect current_window() { return g_win; }

void gotoxy(int x, int y) {
  // In a window whose left edge is column 10, x = 5 gives screen column 10 + 5 - 1 = 14.
  int col = g_win.x1 + x - 1, row = g_win.y1 + y - 1;
  if (x < 1 || y < 1 || col > g_win.x2 || row > g_win.y2) return;
  set_abs(col, row);
}

int wherex() {
  int c, r;
  get_abs(c, r);
  return c - g_win.x1 + 1;
}

int wherey() {
  int c, r;
  get_abs(c, r);
  return r - g_win.y1 + 1;
}

void clrscr() {
  for (int r = g_win.y1; r <= g_win.y2; ++r)
    for (int c = g_win.x1; c <= g_win.x2; ++c) cell_put(c, r, Cell{' ', textattr}, page());
  set_abs(g_win.x1, g_win.y1);
}

void clreol() {
  int col, row;
  get_abs(col, row);
  for (int c = col; c <= g_win.x2; ++c) cell_put(c, row, Cell{' ', textattr}, page());
}

void crt_put(uint8_t ch) {
  int col, row;
  get_abs(col, row);
  // A cursor left outside the window (after window() moved it) is brought inside.
  if (col < g_win.x1 || col > g_win.x2 || row < g_win.y1 || row > g_win.y2) {
    col = g_win.x1;
    row = g_win.y1;
  }
  switch (ch) {
    case 7:  // BEL sounds and prints nothing
      return;
    case 8:
      if (col > g_win.x1) --col;
      set_abs(col, row);
      return;
    case 10:
      // The column is kept, which is why writeln sends CR before LF.
      line_feed(col, row);
      return;
    case 13:
      set_abs(g_win.x1, row);
      return;
    default:
      break;
  }
  cell_put(col, row, Cell{ch, textattr}, page());
  // The wrap happens at once, so a character put in the bottom right cell scrolls the window
  // straight away.
  if (col < g_win.x2) {
    set_abs(col + 1, row);
  } else {
    line_feed(g_win.x1, row);
  }
}

void write(std::string_view bytes) {
  // The sink is fetched once per call, so one installed during the loop takes effect from the next
  // write.
  OutputSink* s = output_sink();
  for (char c : bytes) s->put(static_cast<uint8_t>(c));
}

void write(char ch) { output_sink()->put(static_cast<uint8_t>(ch)); }

void writeln(std::string_view bytes) {
  write(bytes);
  write('\r');
  write('\n');
}

void set_output_sink(OutputSink* sink) { g_sink = sink; }
OutputSink* output_sink() { return g_sink ? g_sink : &g_crt; }
void output_goto(int col, int row) { output_sink()->cursor_goto(col, row); }
int output_col() { return output_sink()->cursor_col(); }
int output_row() { return output_sink()->cursor_row(); }

bool keypressed() { return g_pending_scan >= 0 || bios_key_waiting(); }

char readkey() {
  if (g_pending_scan >= 0) {
    char s = static_cast<char>(g_pending_scan);
    g_pending_scan = -1;
    return s;
  }
  KeyStroke k = bios_read_key();
  if (k.ascii == 0) {
    g_pending_scan = k.scan;
    g_last_scan = k.scan;
    return 0;
  }
  g_last_scan = 0;
  return static_cast<char>(k.ascii);
}

uint8_t last_readkey_scan() { return g_last_scan; }

std::string readln(int max_len) {
  std::string line;
  for (;;) {
    char c = readkey();
    if (c == 0) {
      // This call takes the owed scan code; left pending, it would come back as an ordinary
      // character, as Up (scan code 72) would give 'H'.
      readkey();  // extended keys do nothing in a line
      continue;
    }
    if (c == 13) break;
    if (c == 8) {
      if (!line.empty()) {
        line.pop_back();
        // Backspace only moves the cursor, so a blank covers the character and a second backspace
        // returns to its place.
        write("\b \b");
      }
      continue;
    }
    if (static_cast<unsigned char>(c) < 32) continue;
    if (static_cast<int>(line.size()) >= max_len) continue;
    line += c;
    write(c);
  }
  writeln();
  return line;
}

void delay(int ms) {
  if (ms <= 0) {
    pump_once();
    return;
  }
  const uint64_t until = now_ms() + static_cast<uint64_t>(ms);
  for (;;) {
    uint64_t now = now_ms();
    if (now >= until) break;
    // The remaining time is worked out anew in each round, so a wait that ends early does not
    // shorten the delay.
    pump_wait(static_cast<int64_t>(until - now));
  }
}

void console_init() {
  g_win = {1, 1, kScreenColumns, kScreenRows};
  textattr = 0x07;
  g_sink = nullptr;
  g_pending_scan = -1;
  g_last_scan = 0;
  set_abs(1, 1);
}

}  // namespace pc
