/*
 * Lets the user name the system in work_system between two drawings of the summary, and accepts it
 * last, so that the name goes with it.
 */
#include "kit/system_adopt.h"

#include "lang/language.h"
#include "lang/text_slots.h"
#include "platform/console.h"
#include "system/summary.h"
#include "system/system_accept.h"
#include "system/system_record.h"
#include "tui/main_state.h"
#include "tui/screen_boxes.h"

namespace {

constexpr int kNameLength = 20;  // what the summary's title row holds

}  // namespace

void system_adopt_named() {
  system_normalise();
  work_system.name.clear();
  system_summary_show(root_form_flag);
  pc::gotoxy(1, 2);
  color_bright();
  pc::write(text(TextA::name_prompt));
  color_normal();
  work_system.name = pc::readln(kNameLength);
  // Worked out before the second summary, which shows the name.
  work_system.name_column = static_cast<uint8_t>(centre_column(work_system.name.str()));
  system_summary_show(root_form_flag);
  system_accept();
}
