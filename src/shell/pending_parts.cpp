/*
 * Sends the time-response calls to the real screen or to the notice, as KOVAL_HAVE_TIME_SCREEN
 * selects at build time.
 */
#include "shell/pending_parts.h"

#include "shell/unavailable_screen.h"

#ifdef KOVAL_HAVE_TIME_SCREEN
#include "timeresp/time_screen.h"
#endif

void time_responses_start() {
#ifdef KOVAL_HAVE_TIME_SCREEN
  time_screen_init();
#endif
}

void time_screen_enter() {
#ifdef KOVAL_HAVE_TIME_SCREEN
  time_screen();
#else
  unavailable_screen();
#endif
}
