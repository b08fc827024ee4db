#pragma once
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/gfx/driver_table.h"
#include "platform/gfx/graphics.h"

// Every shipped driver registered, graphics on in the given mode (VGA 640x480 unless a
// test enters another), graphics off and drivers forgotten afterwards.
class GfxTest : public ::testing::Test {
 protected:
  using Pixels = std::set<std::pair<int, int>>;

  void SetUp() override {
    for (const auto& f : pc::gfx::driver_files()) {
      const auto bytes = pc::gfx::encode_driver_image(f.image);
      ASSERT_GE(pc::gfx::register_driver(bytes.data(), bytes.size()), 0) << f.file_name;
    }
    enter(pc::gfx::kVga, pc::gfx::kVgaHi);
  }
  void TearDown() override {
    pc::gfx::close_graph();
    pc::gfx::unregister_drivers();
    pc::gfx::graph_result();
  }
  static void enter(int driver, int mode) {
    ASSERT_EQ(pc::gfx::init_graph(driver, mode), pc::gfx::kOk) << driver << "/" << mode;
  }
  // Non-zero pixels of a screen box (screen coordinates, whatever the viewport).
  static Pixels lit(int x1, int y1, int x2, int y2) {
    const pc::gfx::ViewPort vp = pc::gfx::get_viewport();
    Pixels out;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (pc::gfx::get_pixel(x - vp.x1, y - vp.y1) != 0) out.insert({x, y});
    return out;
  }
  static Pixels row_of(int y, std::initializer_list<int> xs) {
    Pixels out;
    for (int x : xs) out.insert({x, y});
    return out;
  }
};
