// The language file: any file of any length in its place loads and fills menus and
// option boxes, or stops with the run-time error.
#include <cstdint>

#include "fuzz_support.h"
#include "lang/language.h"
#include "lang/language_layout.h"
#include "tui/menus.h"

namespace L = language_layout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::text_screen_start();
  fuzz::write_file("DefLang.Txt", data, size);
  fuzz::run_guarded([] {
    language_load("");
    // Every reader of the resident block, then a menu drawn with its hot keys.
    for (int m = 1; m <= L::kMenuCount; ++m) {
      menu_texts_load(m, L::kMenuEntries);
      menu_box_draw(L::kMenuEntries);
      for (int i = 1; i <= L::kMenuEntries; ++i) menu_entry_draw(i, current_menu[i].hot, i == 1);
      pc::window(1, 1, 80, 25);
    }
    for (int g = 1; g <= L::kOptionGroups; ++g) {
      option_slots[1].slot_has_box = true;
      option_labels_load(g, 1, L::kOptionEntries);
    }
    for (int d = 1; d <= 31; d += 10) (void)date_text_build(pc::DosDate{1999, 12, d, 0});
  });
  return 0;
}
