#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The CRT console of a PC text program: a window on the screen, a cursor relative to
// it, the current text attribute and the keyboard as characters.

// The attribute of all following output (low nibble foreground, high nibble background).
extern uint8_t textattr;
void highvideo();  // set the intensity bit of the foreground
void lowvideo();   // clear it

// window(x1, y1, x2, y2) in absolute 1-based coordinates; invalid ones are ignored. The
// cursor goes to the window's top-left.
void window(int x1, int y1, int x2, int y2);
struct WindowRect {
  int x1, y1, x2, y2;
};
WindowRect current_window();

void gotoxy(int x, int y);  // relative to the window; ignored outside it
int wherex();
int wherey();
void clrscr();  // the window in blanks of textattr, cursor home
void clreol();  // cursor to the window's right edge, cursor unmoved

// Output through the current sink (the CRT console unless another was installed):
// writes with wrap at the window's right edge and scroll at its bottom; CR, LF, BS and
// BEL act as on the PC console.
void write(std::string_view bytes);
void write(char ch);
void writeln(std::string_view bytes = {});

// Output goes through one replaceable sink, so that the graphics text console can take
// over standard output while graphics mode is on.
class OutputSink {
 public:
  virtual ~OutputSink() = default;
  virtual void put(uint8_t ch) = 0;
  // A sink with a cursor of its own (the graphics text console, by column and row of
  // the whole screen) keeps it; by default the cursor is the CRT window's.
  virtual void cursor_goto(int col, int row) { gotoxy(col, row); }
  virtual int cursor_col() const { return wherex(); }
  virtual int cursor_row() const { return wherey(); }
};
void set_output_sink(OutputSink* sink);  // nullptr: back to the CRT console
OutputSink* output_sink();
// The cursor of the console output goes to now, for code that writes on either screen.
void output_goto(int col, int row);
int output_col();
int output_row();
// The CRT console's own writer, for a sink that wants to pass text through.
void crt_put(uint8_t ch);

// Keyboard as the console has it: readkey gives 0 and then the scan code for an
// extended key.
bool keypressed();
char readkey();
// The scan code of the last extended key readkey returned, 0 after an ordinary one.
// (Helps callers that want the pair without two calls.)
uint8_t last_readkey_scan();

// Echoed line input of up to max_len characters: Backspace erases, Enter ends (not
// stored) and moves to the next line.
std::string readln(int max_len = 255);

// Wait ms milliseconds of the platform clock (instant under the headless front end).
void delay(int ms);

// Start-up state: whole-screen window, attribute 7, cursor home, CRT sink.
void console_init();

}  // namespace pc
