#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "lang/language.h"
#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/main_dir.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "tui/help_pager.h"
#include "tui/main_state.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace {

void screen_setup() {
  pc::bios_set_video_mode(3);
  pc::console_init();
  display_detect();
  pc::mouse::init(true);
  ms_init();
  menus_init();
}

// One pass of the main menu: box and entries drawn, a key moves the bar, Enter chooses.
void BM_MenuCycle(benchmark::State& state) {
  screen_setup();
  for (int i = 1; i <= 9; ++i) current_menu[i] = MenuEntry{"Frequency response", 1};
  menu_col = 19;
  menu_row = 2;
  const pc::KeyStroke down = *pc::key_by_name("Down"), enter = *pc::key_by_name("Enter");
  for (auto _ : state) {
    uint8_t choice = 1;
    pc::key_push(down);
    pc::key_push(enter);
    menu_run(choice, 9);
    benchmark::DoNotOptimize(choice);
  }
}
BENCHMARK(BM_MenuCycle);

// The help pager opened over the screen and closed again, with the text already
// loaded (range 0) or read from its file each time (range 1).
void BM_HelpOpenClose(benchmark::State& state) {
  screen_setup();
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "koval-menu-bench";
  std::filesystem::create_directories(dir);
  {
    std::ofstream f(dir / "BENCHHLP.ENG", std::ios::binary);
    for (int i = 1; i <= 150; ++i) f << "A help line of ordinary length, number " << i << "\r\n";
  }
  program_dir = dir.string() + "/";
  language_code = 2;
  help_topic = "BENCHHLP";
  help_section = 0;
  const bool reload = state.range(0) != 0;
  const pc::KeyStroke esc = *pc::key_by_name("Esc");
  for (auto _ : state) {
    pc::key_push(esc);
    help_show();
    if (reload) help_forget();
  }
  help_forget();
  program_dir.clear();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HelpOpenClose)->Arg(0)->Arg(1);

}  // namespace
