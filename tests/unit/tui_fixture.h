#pragma once
// Input loops under test: a front end that runs the next step each time the program
// waits for input (a step looks at the screen, then gives keys or clicks), moves a
// virtual clock on delays, and lets go of a held button at a set time.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/console.h"
#include "platform/frontend.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "tui/menus.h"
#include "tui/mouse_zones.h"
#include "tui/screen_boxes.h"

namespace tui_test {

class StepFrontEnd final : public pc::FrontEnd {
 public:
  std::deque<std::function<void()>> steps;
  uint64_t clock = 0;
  bool holding = false;
  uint64_t release_at = 0;
  int hold_x = 0, hold_y = 0;

  void pump(int64_t wait_ms) override {
    if (wait_ms > 0) clock += static_cast<uint64_t>(wait_ms);
    if (holding && clock >= release_at) {
      holding = false;
      pc::mouse::post_event(hold_x, hold_y, 0);
    }
    if (wait_ms >= 0) return;
    if (steps.empty()) throw std::runtime_error("the program waits for input after the last step");
    auto step = std::move(steps.front());
    steps.pop_front();
    step();
  }
  uint64_t now_ms() override { return clock; }
  bool has_mouse() const override { return true; }
};

inline void key(const char* name) { pc::key_push(*pc::key_by_name(name)); }
inline void keys(std::initializer_list<const char*> names) {
  for (const char* n : names) key(n);
}
inline void type(const std::string& text) {
  for (char c : text) pc::key_push(pc::key_for_char(static_cast<uint8_t>(c)));
}
// A press and release of a button on a text cell.
inline void click(int col, int row, int button = pc::mouse::kLeftButton) {
  const int x = (col - 1) * 8, y = (row - 1) * 8;
  pc::mouse::post_event(x, y, 0);
  pc::mouse::post_event(x, y, button);
  pc::mouse::post_event(x, y, 0);
}

inline std::string text_at(int col, int row, int len) {
  std::string s;
  for (int c = col; c < col + len; ++c) s += static_cast<char>(pc::cell_at(c, row).ch);
  return s;
}
inline uint8_t attr_at(int col, int row) { return pc::cell_at(col, row).attr; }

// A colour text screen with a mouse, the menu state cleared, and the step front end.
class TuiTest : public ::testing::Test {
 protected:
  StepFrontEnd* fe = nullptr;

  void SetUp() override {
    auto owned = std::make_unique<StepFrontEnd>();
    fe = owned.get();
    pc::set_front_end(std::move(owned));
    pc::bios_set_video_mode(3);
    pc::console_init();
    display_detect();
    pc::mouse::init(true);
    pc::mouse::set_coordinate_space(640, 200);
    ms_init();
    menus_init();
    pc::key_queue_clear();
  }
  void TearDown() override {
    pc::key_queue_clear();
    click_zones_clear();
    mono_display = false;
    pc::set_front_end(nullptr);
  }
  // The next time the program waits for input, `step` runs.
  void then(std::function<void()> step) { fe->steps.push_back(std::move(step)); }
};

}  // namespace tui_test
