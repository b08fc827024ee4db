/*
 * Reports a plotting error in one of two ways, chosen by stop_on_error. While that is false the
 * function returns, so callers must abandon their own work.
 */
#include "graphics/plot_error.h"

#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "platform/console.h"
#include "platform/pascal_format.h"
#include "platform/process.h"

bool stop_on_error = false;
std::string last_error_text;

void plot_error(int procedure, int code) {
  if (!stop_on_error) {
    gtext_goto(1, 24);
    pc::write(" error ");
    last_error_text = "error #" + pc::format_integer(code, 2) + " in procedure #" +
                      pc::format_integer(procedure, 2);
    return;
  }
  gtext_goto(1, 24);
  gtext_clear_eol();
  pc::writeln("Plotwerk4 error #" + pc::format_integer(code) + " in procedure #" +
              pc::format_integer(procedure));
  gtext_clear_eol();
  pc::write("        Press any key to continue");
  // Waiting here keeps the message readable before graphics mode ends.
  pc::readkey();
  graphics_off();
  pc::exit_program(0);
}
