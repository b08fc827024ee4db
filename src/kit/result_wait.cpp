/*
 * Guards work_system around the key waits and the quick editor: a copy is taken first, then put
 * back or superseded by the screen's hook. result_wait runs on result_key_wait, so both waits
 * share this rule.
 */
#include "kit/result_wait.h"

#include "platform/keyboard.h"
#include "tui/main_state.h"
#include "system/quick_edit.h"
#include "system/system_record.h"
#include "tui/help_pager.h"
#include "tui/menus.h"

namespace {

// work_system back as it was when the edit adopted nothing, else the screen's own
// working copy built again.
void after_edit(bool changed, const SystemRecord& work_before, const SystemChangedHook& hook) {
  if (!changed) {
    work_system = work_before;
    return;
  }
  if (hook) hook();
}

}  // namespace

bool result_key_wait(const CommandKeys& keys, const SystemChangedHook& on_changed) {
  const SystemRecord work_before = work_system;
  bool changed = false;
  command_key_wait(keys.chars[0], keys.chars[1], keys.chars[2], keys.chars[3], keys.keys[0],
                   keys.keys[1], keys.keys[2], keys.column, keys.text, changed);
  after_edit(changed, work_before, on_changed);
  return changed;
}

bool result_quick_edit(const SystemChangedHook& on_changed) {
  // The copy must come before quick_edit(), which works on work_system itself.
  const SystemRecord work_before = work_system;
  quick_edit();
  after_edit(adopt_saved_system, work_before, on_changed);
  return adopt_saved_system;
}

void result_wait(const ResultWait& wait) {
  edit_allowed = wait.edit;
  if (wait.place_editor) wait.place_editor();
  CommandKeys keys;
  keys.keys[0] = pc::scan::F1;
  for (;;) {
    const bool changed = result_key_wait(keys, wait.on_changed);
    // A replaced system ends the wait even if F1 was the last key, as the display still shows the
    // old one.
    if (changed || last_key != pc::scan::F1) return;
    help_show();
  }
}
