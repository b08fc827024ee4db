// System files: any file is read into a record or refused with failed set. A record
// that is read keeps counts its root lists hold, and once saved it reads back as it was
// saved (the first save may round reals to the 15 digits the file keeps).
#include <cstdint>
#include <cstdlib>

#include "fuzz_support.h"
#include "system/system_file.h"
#include "system/system_record.h"

namespace {
constexpr int kRootCapacity = 5;  // the root lists hold a system with the step applied
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::answering_front_end();
  fuzz::write_file("FUZZ.SYS", data, size);
  system_record_init();
  fuzz::run_guarded([] {
    bool failed = true;
    system_file_read("FUZZ.SYS", failed);
    if (failed) return;
    if (work_system.pole_count > kRootCapacity || work_system.zero_count > kRootCapacity) std::abort();
    SystemRecord saved;
    for (int round = 1; round <= 2; ++round) {
      saved = work_system;
      system_file_save("AGAIN.SYS", failed);
      if (failed) std::abort();
      system_record_init();
      system_file_read("AGAIN.SYS", failed);
      if (failed) std::abort();
    }
    if (!(work_system == saved)) std::abort();
    system_normalise();
  });
  return 0;
}
