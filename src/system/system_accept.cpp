/*
 * Saves the outgoing system to the history before the copy from work_system overwrites it.
 */
#include "system/system_accept.h"

#include "system/history.h"
#include "system/system_record.h"

void system_accept_as_is() {
  if (current_system.pole_count > 0) history_push();
  system_copy(work_system, current_system);
}

void system_accept() {
  system_normalise();
  system_accept_as_is();
}
