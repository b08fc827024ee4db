#pragma once
#include <cstdint>
#include <functional>

#include "platform/fixed_text.h"

// The waits of an analysis screen while a result is shown. The quick editor (F6) works
// on work_system, which the screen holds its own analysis in (the system with an input
// merged, for instance), so a wait keeps work_system as it was unless the edit replaced
// the current system; then the screen's hook builds work_system again from the new one.

using SystemChangedHook = std::function<void()>;

// The keys a result wait hands back besides the navigation keys and Esc (see
// command_key_wait): up to four characters and three extended keys (0: none), and the
// key line: the standard one when text is empty, otherwise text at the column of row 25.
struct CommandKeys {
  char chars[4] = {0, 0, 0, 0};
  uint8_t keys[3] = {0, 0, 0};
  uint8_t column = 1;
  FixedText<80> text;
};

// One command-key wait; true when a quick edit replaced the current system.
bool result_key_wait(const CommandKeys& keys, const SystemChangedHook& on_changed);
// The quick edit for a screen that read F6 itself; true when it replaced the system.
bool result_quick_edit(const SystemChangedHook& on_changed);

// The wait after a text display: F1 shows the help over the display and waits again,
// F6 edits the system (the quick editor opens where place_editor puts it) unless the
// display forbids editing. Ends on any other key the wait hands back, or after an edit
// that replaced the system.
struct ResultWait {
  std::function<void()> place_editor;
  SystemChangedHook on_changed;
  bool edit = true;  // false: no F6 on the key line, and F6 does nothing
};
void result_wait(const ResultWait& wait);
