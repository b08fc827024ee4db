#pragma once
// What the fuzz targets share: a front end that answers every wait for a key, the
// program's own stops turned into a return to the fuzzer, and a scratch directory the
// file readers read from.
#include <unistd.h>

#include <cstddef>
#include <deque>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/console.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/process.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace fuzz {

// Thrown from the exit hook: the program ended the way it ends for a user (its own
// message, the run-time error stop), which is an accepted outcome for any input.
struct ProgramStopped {};

inline void stop_hook() { throw ProgramStopped{}; }

// A reader must come back from any input; one that still waits after this many keys
// is stuck in its loop.
constexpr int kMaxAnswers = 256;

// Answers each wait for input with the keys an input asked for, then with Esc and
// Enter in turn (the ways out of a pager and of a message box), and counts the answers.
class AnsweringFrontEnd final : public pc::FrontEnd {
 public:
  void pump(int64_t wait_ms) override {
    clock_ += wait_ms > 0 ? static_cast<uint64_t>(wait_ms) : 1;
    if (wait_ms >= 0 || !pc::key_queue_empty()) return;
    if (!planned_.empty()) {
      pc::key_push(planned_.front());
      planned_.pop_front();
      return;
    }
    if (++answers_ > kMaxAnswers) {
      std::fprintf(stderr, "still waiting for input after %d keys\n", kMaxAnswers);
      std::abort();
    }
    pc::key_push(*pc::key_by_name(answers_ % 2 ? "Esc" : "Enter"));
  }
  uint64_t now_ms() override { return clock_; }
  void reset() {
    answers_ = 0;
    planned_.clear();
  }
  void plan(pc::KeyStroke k) { planned_.push_back(k); }

 private:
  std::deque<pc::KeyStroke> planned_;
  uint64_t clock_ = 0;
  int answers_ = 0;
};

// Installs the answering front end once; call at the start of every input.
inline AnsweringFrontEnd& answering_front_end() {
  static AnsweringFrontEnd* fe = [] {
    auto owned = std::make_unique<AnsweringFrontEnd>();
    AnsweringFrontEnd* p = owned.get();
    pc::set_front_end(std::move(owned));
    return p;
  }();
  fe->reset();
  return *fe;
}

// A colour text screen without a mouse, menus and zones cleared, no key waiting.
inline void text_screen_start() {
  answering_front_end();
  pc::bios_set_video_mode(3);
  pc::console_init();
  display_detect();
  pc::mouse::init(false);
  ms_init();
  menus_init();
  click_zones_clear();
  pc::key_queue_clear();
}

// Runs one input through a reader: a stop of the program counts as its answer.
template <class F>
void run_guarded(F&& reader) {
  pc::add_exit_hook(stop_hook);
  try {
    reader();
  } catch (const ProgramStopped&) {
  }
}

// A private working directory, entered once; file readers take their files from it.
// libFuzzer reads its corpus as it goes, so it must be given absolute paths.
inline const std::filesystem::path& scratch_dir() {
  static const std::filesystem::path dir = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "koval-fuzz-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    std::filesystem::current_path(tmpl);
    return std::filesystem::path(tmpl);
  }();
  // libFuzzer ends a bounded run with exit(): the directory goes with it.
  static const bool cleaned_at_exit = std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(scratch_dir(), ec);
  }) == 0;
  (void)cleaned_at_exit;
  return dir;
}

inline void write_file(const std::string& name, const uint8_t* data, size_t size) {
  std::ofstream out(scratch_dir() / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::string_view as_text(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
