// Runs one of the system screens on a system given on the command line, after the same
// start-up as the program, and prints the records afterwards for the test to check.
//   system_probe summary|quick|add|step --system "DESCRIPTION" [options]
//     --system                        the system (tests/programs/test_records.h)
//     --polar --bode                  root_form_flag, gain_form_flag
//     --no-edit                       edit_allowed false
//     --graphics                      the quick edit over a graphics screen
//     --at COL ROW                    quick-edit window corner (default 36, 17 - poles)
//     --chars LETTERS --ext "SCANS"   further keys the command-key wait takes
//     --narrow                        the screen writes in a window (5, 3)..(30, 12) with
//                                     its cursor at (2, 2), and marks it after the wait
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "graphics/gtext.h"
#include "lang/language.h"
#include "numeric/roots.h"
#include "platform/console.h"
#include "platform/frontend/select/frontend_select.h"
#include "platform/graphics_console.h"
#include "platform/screen.h"
#include "shell/startup.h"
#include "system/history.h"
#include "system/pz_add.h"
#include "system/quick_edit.h"
#include "system/summary.h"
#include "system/system_record.h"
#include "tui/key_lines.h"
#include "tui/line_editors.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "test_records.h"
#include "tui/screen_boxes.h"

namespace {

struct Options {
  std::string mode;
  std::string system = "s";
  bool polar = false, bode = false, no_edit = false, graphics = false, narrow = false;
  int col = 0, row = 0;
  std::string chars;
  std::vector<int> ext;
};

Options options_parse(int argc, char** argv) {
  Options o;
  if (argc > 1) o.mode = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
    if (a == "--system") o.system = next();
    else if (a == "--polar") o.polar = true;
    else if (a == "--bode") o.bode = true;
    else if (a == "--no-edit") o.no_edit = true;
    else if (a == "--graphics") o.graphics = true;
    else if (a == "--narrow") o.narrow = true;
    else if (a == "--at") o.col = std::stoi(next()), o.row = std::stoi(next());
    else if (a == "--chars") o.chars = next();
    else if (a == "--ext") {
      std::istringstream in(next());
      for (int k; in >> k;) o.ext.push_back(k);
    }
  }
  return o;
}

// A screen to edit over: a known pattern that must come back untouched.
void backdrop_draw() {
  color_normal();
  pc::window(1, 1, 80, 25);
  pc::clrscr();
  for (int r = 1; r <= 24; ++r) {
    gtext_goto(1, r);
    pc::write(std::string(79, static_cast<char>('a' + (r - 1) % 26)));
  }
}

void quick_mode(const Options& o) {
  current_system = test_records::system_described(o.system);
  edit_allowed = !o.no_edit;
  gain_form_flag = o.bode;
  root_form_flag = o.polar;
  quick_edit_col = static_cast<uint8_t>(o.col ? o.col : 36);
  quick_edit_row = static_cast<uint8_t>(o.row ? o.row : 17 - current_system.pole_count);
  if (o.graphics) {
    graphics_on();
    ms_graphics_settings();
    // As a plot screen has it: clicks above the key line are clicks in the plot.
    pc::key_area_text_row = 25;
    pc::key_area_pixel_row = static_cast<uint16_t>(24 * row_pitch_px() - 1);
  }
  backdrop_draw();
  auto ch = [&](size_t i) { return i < o.chars.size() ? o.chars[i] : '\0'; };
  auto ext = [&](size_t i) { return static_cast<uint8_t>(i < o.ext.size() ? o.ext[i] : 0); };
  if (o.narrow) {
    pc::window(5, 3, 30, 12);
    pc::gotoxy(2, 2);
  }
  bool changed = false;
  int waits = 0;
  // Until Esc: each F6 that returns (nothing adopted there, or edit not allowed) and
  // each adoption is reported.
  for (;;) {
    command_key_wait(ch(0), ch(1), ch(2), ch(3), ext(0), ext(1), ext(2), 1, FixedText<80>(" "),
                     changed);
    ++waits;
    std::printf("wait%d.key %d char %d changed %d\n", waits, last_key, last_char, changed);
    if (last_char == 27 || last_key == 68) break;
  }
  if (o.narrow) {
    pc::write("*");
    pc::gotoxy(1, 1);
    pc::write("+");
    pc::screen_touch();
    pc::delay(1);  // a look for the front end, which dumps the screen now
  }
  if (o.graphics) graphics_off();
  test_records::record_print(stdout, "current.", current_system);
  test_records::session_print(stdout);
  std::printf("quick_edit_right %d bottom %d\n", quick_edit_right, quick_edit_bottom);
}

}  // namespace

int main(int argc, char** argv) {
  pc::platform_start(argc, argv);
  screen_program_start();
  const Options o = options_parse(argc, argv);
  if (o.mode == "summary") {
    test_records::system_described(o.system);
    system_summary_show(o.polar);
    pc::readkey();
  } else if (o.mode == "quick") {
    quick_mode(o);
  } else if (o.mode == "add") {
    current_system = test_records::system_described(o.system);
    gain_form_flag = o.bode;
    root_form_flag = o.polar;
    pz_add_entry();
    std::printf("edit_cancelled %d analysis_failed %d\n", edit_cancelled, analysis_failed);
    test_records::record_print(stdout, "work.", work_system);
  } else if (o.mode == "step") {
    current_system = test_records::system_described(o.system);
    RootList poles{}, zeros{};
    uint8_t n = 0, m = 0;
    double rl = 1, bode = 1;
    bool failed = false;
    pc::window(1, 1, 80, 25);
    pc::clrscr();
    gain_form_flag = o.bode;
    step_factors(poles, zeros, current_system.pole_count, n, m, rl, bode, failed,
                 current_system.discrete);
    std::printf("failed %d n_add %d m_add %d\n", failed, n, m);
    if (!failed) {
      work_system = current_system;
      pz_merge(poles, zeros, n, m, rl, bode, gain_form_flag);
      test_records::record_print(stdout, "work.", work_system);
    }
  } else {
    std::fprintf(stderr, "system_probe: unknown mode\n");
    return 2;
  }
  return 0;
}
