#pragma once
#include <functional>

#include "kit/result_wait.h"

// A plot in graphics mode and its key loop: graphics on with the mouse and the printer
// set for the plot, the key line (or the typed caption line), the command keys, and
// text mode again at the end. F1 shows the help and draws the plot anew, P prints it,
// F4 starts the screen's read-out cursor, F6 edits the system; F8, F9, Shift+F9, Esc and
// a closed menu leave the plot, as does an edit that replaced the system.

// What a screen made of the key of a wait: not its own (the kit goes on as for any
// plot), taken with the plot left standing, taken with the plot to be drawn again, or
// the end of the plot. A taken key does not navigate: the flags the wait moved for it
// (F9 moves main_choice, say) are put back.
enum class PlotKeyAction { none, taken, redraw, leave };

struct PlotSession {
  // The picture on the cleared graphics screen.
  std::function<void()> draw;
  // F4: the read-out cursor over the drawn plot (kit/plot_cursors.h).
  std::function<void()> cursor;
  // P: the hard copy; the kit's plot_hard_copy unless the screen prints otherwise.
  std::function<void()> print;
  // Optional: the screen's own key line in place of F1, F4 cursor, F6..F10, print
  // and exit.
  std::function<void()> key_line;
  // The keys the wait hands back: P, F1, F4 and F5 unless the screen needs others.
  CommandKeys keys = default_keys();
  // Optional: a key of the screen's own (it sees last_key and last_char), asked
  // before the kit looks at the key itself.
  std::function<PlotKeyAction()> key_action;
  // After an edit that replaced the current system.
  SystemChangedHook on_changed;

  static CommandKeys default_keys();
};

void plot_session_run(const PlotSession& session);

// The dot-matrix mode P prints a plot with on this display.
uint8_t plot_print_mode();
