// The selection files of the working directory (MAINDIR.SEL, TEXTMODE.SEL, BGI.SEL):
// any content is read or stops with the run-time error, and what is taken from it
// keeps the limits the program relies on.
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "graphics/display.h"
#include "graphics/graphics_start.h"
#include "platform/main_dir.h"
#include "platform/text_mode_file.h"
#include "setup/grsetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::answering_front_end();
  // The same bytes in each file: every reader sees every input.
  for (const char* name : {"MAINDIR.SEL", "TEXTMODE.SEL", "BGI.SEL"}) fuzz::write_file(name, data, size);
  fuzz::run_guarded([] {
    const std::string dir = main_dir_read();
    if (dir.size() > kProgramDirCapacity) std::abort();
  });
  fuzz::run_guarded([] { (void)text_mode_file_selects_mono(); });
  fuzz::run_guarded([] {
    graphics_selection_load();
    if (graphics_selection.description.size() > kSelectionDescriptionCapacity) std::abort();
    const int entry = grsetup_entry_for(graphics_selection.driver, graphics_selection.mode);
    if (entry < 1 || entry > kGraphicsChoices) std::abort();
  });
  return 0;
}
