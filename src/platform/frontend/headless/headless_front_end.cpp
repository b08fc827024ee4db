/*
 * Runs the program from a script instead of a person, on a virtual clock that moves only inside
 * pump. The factory reads and parses the script; each pump then lets time pass or runs commands
 * until one delivers input. Dumps and expectations look at the screen as it stands at that moment.
 * Failures end in fatal_stop, whose number tells them apart: 2 for files and script errors, 3 for
 * a failed expectation, 4 for a script that ran out, 5 for the wall-clock bound.
 */
#include "platform/frontend/headless/headless_front_end.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/framebuffer.h"
#include "platform/frontend/common/png_write.h"
#include "platform/frontend/common/screen_text.h"
#include "platform/frontend/headless/script.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/settings.h"

namespace pc {
namespace {

using headless::ScriptCommand;

// After the script has run out, the program may still spin in a polling loop that
// never asks for a key outright; this much virtual time ends such a run too.
constexpr uint64_t kIdleAfterScriptMs = 60000;

class HeadlessFrontEnd final : public FrontEnd {
 public:
  HeadlessFrontEnd(std::vector<ScriptCommand> commands, std::string dump_dir)
      : commands_(std::move(commands)), dump_dir_(std::move(dump_dir)) {
    // Text that is not a number gives 0, which leaves the run without a wall-clock limit.
    if (auto t = setting("KOVAL_TIMEOUT")) wall_limit_s_ = std::atof(t->c_str());
    wall_start_ = std::chrono::steady_clock::now();
  }

  bool has_mouse() const override { return true; }
  uint64_t now_ms() override { return clock_; }

  void pump(int64_t wait_ms) override {
    check_wall_clock();
    // Comes before the script, so no command can run between a press and its release.
    if (release_pending_) {
      // The release of a click comes one look after its press.
      release_pending_ = false;
      mouse::post_event(mouse_x_, mouse_y_, 0);
      return;
    }
    for (;;) {
      // After a wait of 500 at clock 0, pumps of 200 ms move the clock to 200 and 400; the third
      // stops at 500 instead of 600, and the fourth runs the next command.
      if (held_until_ > clock_) {
        // A `wait` holds the script. Waiting for input or polling jumps the clock to
        // its end; a delay shorter than the wait just passes.
        if (wait_ms > 0 && clock_ + static_cast<uint64_t>(wait_ms) < held_until_) {
          clock_ += static_cast<uint64_t>(wait_ms);
          return;
        }
        clock_ = held_until_;
        if (wait_ms > 0) return;  // the delay ends with the wait; the next look resumes
        continue;
      }
      if (next_ >= commands_.size()) {
        script_ended(wait_ms);
        return;
      }
      // Dumps, expectations and waits return false, so the loop goes straight on; keys and pointer
      // events end the pump to let the program react.
      if (run(commands_[next_++])) return;
    }
  }

 private:
  // Measures real time, unlike clock_, so it also stops a run whose virtual time hardly advances.
  void check_wall_clock() {
    if (wall_limit_s_ <= 0) return;
    auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start_);
    if (elapsed.count() > wall_limit_s_) fatal_stop("headless: wall-clock bound exceeded", 5);
  }

  void script_ended(int64_t wait_ms) {
    // A negative wait means until input, and with the script used up none can come.
    if (wait_ms < 0) fatal_stop("headless: the script ended while the program waits for input", 4);
    // The added 1 keeps the value nonzero even at clock 0, because 0 means the end has not been
    // seen yet. The clock moves by at least 1 below, so the subtraction cannot go under zero.
    if (ended_at_ == 0) ended_at_ = clock_ + 1;
    // A look without a wait costs 1 ms here; otherwise a polling loop would never reach the idle
    // bound.
    clock_ += wait_ms > 0 ? static_cast<uint64_t>(wait_ms) : 1;
    if (clock_ - ended_at_ > kIdleAfterScriptMs)
      fatal_stop("headless: the script ended and the program kept waiting", 4);
  }

  // Runs one command; true when it delivered input.
  bool run(const ScriptCommand& c) {
    switch (c.kind) {
      case ScriptCommand::Kind::Keys:
        for (const KeyStroke& k : c.keys) key_push(k);
        return true;
      case ScriptCommand::Kind::Wait:
        // Counts from the current virtual time; pump does the actual holding.
        held_until_ = clock_ + static_cast<uint64_t>(c.a);
        return false;
      case ScriptCommand::Kind::Dump:
        dump(c.text);
        return false;
      case ScriptCommand::Kind::Expect:
        expect(c);
        return false;
      case ScriptCommand::Kind::Click:
      case ScriptCommand::Kind::Move: {
        int x, y;
        cell_to_pixels(c.a, c.b, x, y);
        return pointer(c, x, y);
      }
      case ScriptCommand::Kind::ClickPx:
      case ScriptCommand::Kind::MovePx:
        return pointer(c, c.a, c.b);
    }
    return false;
  }

  // Script cells count from 1. Without an active framebuffer a cell is 8 x 8 mouse units whatever
  // the font size, so column 10, row 5 becomes 72, 32.
  static void cell_to_pixels(int col, int row, int& x, int& y) {
    const Framebuffer& fb = framebuffer();
    if (fb.active) {
      x = (col - 1) * fb.cell_width;
      y = (row - 1) * fb.cell_height;
    } else {
      x = (col - 1) * 8;
      y = (row - 1) * 8;
    }
  }

  bool pointer(const ScriptCommand& c, int x, int y) {
    // Remembered so that the release in the next pump lands where the press did.
    mouse_x_ = x;
    mouse_y_ = y;
    bool click = c.kind == ScriptCommand::Kind::Click || c.kind == ScriptCommand::Kind::ClickPx;
    if (!click) {
      mouse::post_event(x, y, 0);
      return true;
    }
    mouse::post_event(x, y, 0);  // arrive first, as a hand would
    mouse::post_event(x, y, c.right ? mouse::kRightButton : mouse::kLeftButton);
    release_pending_ = true;
    return true;
  }

  std::string path_of(const std::string& name, const char* ext) const {
    return dump_dir_ + "/" + name + ext;
  }

  // Writes the characters as UTF-8 and the attributes as two hex digits a cell, row for row, and
  // adds a PNG only when a graphics page is there.
  void dump(const std::string& name) {
    std::vector<Cell> cells = shown_cells();
    std::ofstream txt(path_of(name, ".txt"), std::ios::binary);
    std::ofstream attr(path_of(name, ".attr"), std::ios::binary);
    char hex[4];
    for (int r = 1; r <= kScreenRows; ++r) {
      txt << shown_row_utf8(cells, r) << '\n';
      for (int c = 0; c < kScreenColumns; ++c) {
        std::snprintf(hex, sizeof hex, "%02X", cells[(r - 1) * kScreenColumns + c].attr);
        attr << hex;
      }
      attr << '\n';
    }
    // Tests the streams after all rows are written, which catches a failed open as well as a
    // failed write.
    if (!txt || !attr) fatal_stop("headless: cannot write dump " + name + " in " + dump_dir_, 2);
    const Framebuffer& fb = framebuffer();
    if (fb.active && fb.visual_pixels() != nullptr &&
        !write_indexed_png(path_of(name, ".png"), fb.width, fb.height, fb.visual_pixels(),
                           fb.palette))
      fatal_stop("headless: cannot write " + path_of(name, ".png"), 2);
  }

  void expect(const ScriptCommand& c) {
    std::vector<Cell> cells = shown_cells();
    std::string row = shown_row_utf8(cells, c.b);
    // Compare by characters: skip to the column in the UTF-8 row.
    size_t pos = 0;
    // Each step passes one lead byte and its continuation bytes: for column 3 after two characters
    // of three bytes, pos becomes 6.
    for (int col = 1; col < c.a && pos < row.size(); ++col) {
      ++pos;
      while (pos < row.size() && (static_cast<unsigned char>(row[pos]) & 0xC0) == 0x80) ++pos;
    }
    // pos never exceeds the row's size, so compare cannot throw; text running past the row's end
    // simply does not match.
    if (row.compare(pos, c.text.size(), c.text) != 0) {
      std::ostringstream msg;
      msg << "headless: expect failed at script line " << c.line << ": column " << c.a
          << " row " << c.b << " should show \"" << c.text << "\"\n  row " << c.b << ": |"
          << row << "|";
      fatal_stop(msg.str(), 3);
    }
  }

  std::vector<ScriptCommand> commands_;
  std::string dump_dir_;
  size_t next_ = 0;
  uint64_t clock_ = 0;
  uint64_t held_until_ = 0;
  uint64_t ended_at_ = 0;
  bool release_pending_ = false;
  int mouse_x_ = 0, mouse_y_ = 0;
  double wall_limit_s_ = 0;
  std::chrono::steady_clock::time_point wall_start_;
};

}  // namespace

std::unique_ptr<FrontEnd> make_headless_front_end(const std::string& script_path,
                                                  const std::string& dump_dir) {
  std::ifstream in(script_path, std::ios::binary);
  if (!in) fatal_stop("headless: cannot read the script " + script_path, 2);
  std::stringstream ss;
  ss << in.rdbuf();
  headless::ScriptParse parsed = headless::parse_script(ss.str());
  if (parsed.error_line != 0)
    fatal_stop("headless: " + script_path + ":" + std::to_string(parsed.error_line) + ": " +
                   parsed.error,
               2);
  return std::make_unique<HeadlessFrontEnd>(std::move(parsed.commands), dump_dir);
}

}  // namespace pc
