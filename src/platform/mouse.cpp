/*
 * Keeps the state of one emulated mouse driver between a front end that reports events and a
 * program that polls or installs a handler. post_event compares each report with the stored
 * position and buttons, records releases, stores the new state and then calls the handler. init
 * decides whether the driver counts as installed; until then the program's calls change no pointer
 * state.
 */
#include "platform/mouse.h"

#include <algorithm>
#include <array>

#include "platform/settings.h"

namespace pc::mouse {
namespace {

struct Driver {
  bool installed = false;
  int show_counter = -1;  // visible when 0
  int x = 0, y = 0, buttons = 0;
  int width = 640, height = 200;
  Handler handler = nullptr;
  int event_mask = 0;
  std::array<uint16_t, 32> masks{};
  int hot_x = 0, hot_y = 0;
  int double_speed = 64;
  int sens_h = 50, sens_v = 50, sens_threshold = 50;
  // Indexed by button number, which is also the bit position in the button mask.
  std::array<int, 3> release_count{};
  std::array<int, 3> release_x{}, release_y{};
  uint64_t generation = 1;
};

Driver g;
bool g_front_end_mouse = false;
uint64_t g_button_looks = 0;

void reset_state() {
  const bool inst = g.installed;
  const int w = g.width, h = g.height;
  // Drops the handler, its mask, the cursor shape and the release counts too; only installation
  // and the coordinate size survive.
  g = Driver{};
  g.installed = inst;
  g.width = w;
  g.height = h;
  // A reset centres the pointer and hides it.
  g.x = w / 2;
  g.y = h / 2;
}

// width is kept at 1 or more, so the upper bound never falls below 0, as std::clamp requires.
int clamp_x(int x) { return std::clamp(x, 0, g.width - 1); }
int clamp_y(int y) { return std::clamp(y, 0, g.height - 1); }

}  // namespace

bool driver_installed() { return g.installed; }

int reset(int& buttons) {
  if (!g.installed) {
    buttons = 0;
    return 0;
  }
  reset_state();
  ++g.generation;
  // The number of buttons, not a mask of those held down.
  buttons = 2;
  return -1;
}

int soft_reset(int& buttons) { return reset(buttons); }

void show() {
  if (!g.installed) return;
  // Stops at 0, so extra shows do not pile up, while hides do: two hides from 0 give -2 and need
  // two shows.
  if (g.show_counter < 0) ++g.show_counter;
  ++g.generation;
}

void hide() {
  if (!g.installed) return;
  --g.show_counter;
  ++g.generation;
}

void state(int& buttons, int& x, int& y) {
  ++g_button_looks;
  buttons = g.installed ? g.buttons : 0;
  x = g.x;
  y = g.y;
}

// Calls no handler; the next post_event is compared with this new position.
void move_to(int x, int y) {
  if (!g.installed) return;
  g.x = clamp_x(x);
  g.y = clamp_y(y);
  ++g.generation;
}

void release_info(int button, int& buttons, int& count, int& x, int& y) {
  ++g_button_looks;
  buttons = g.buttons;
  if (button < 0 || button > 2) {
    count = x = y = 0;
    return;
  }
  count = g.release_count[button];
  x = g.release_x[button];
  y = g.release_y[button];
  // Reading clears the count for this button only; the release position stays.
  g.release_count[button] = 0;
}

void set_graphics_cursor(int hot_x, int hot_y, const uint16_t masks[32]) {
  if (!g.installed) return;
  std::copy(masks, masks + 32, g.masks.begin());
  g.hot_x = hot_x;
  g.hot_y = hot_y;
  ++g.generation;
}

void install_handler(int event_mask, Handler handler) {
  if (!g.installed) return;
  g.event_mask = event_mask;
  g.handler = handler;
}

void set_double_speed(int threshold) {
  if (g.installed) g.double_speed = threshold;
}

void set_sensitivity(int horizontal, int vertical, int threshold) {
  if (!g.installed) return;
  g.sens_h = horizontal;
  g.sens_v = vertical;
  g.sens_threshold = threshold;
}

void version(uint8_t& major_bcd, uint8_t& minor_bcd) {
  // Reported as 8.20, a version number every program of the time accepted.
  major_bcd = g.installed ? 0x08 : 0;
  minor_bcd = g.installed ? 0x20 : 0;
}

void set_coordinate_space(int width, int height) {
  g.width = std::max(1, width);
  g.height = std::max(1, height);
  // A smaller space pulls the pointer inside: x 639 becomes 319 when the width drops to 320.
  g.x = clamp_x(g.x);
  g.y = clamp_y(g.y);
  ++g.generation;
}

void post_event(int x, int y, int buttons) {
  if (!g.installed) return;
  // Clamping before the comparison means a report beyond the edge is no movement when the pointer
  // is already there.
  x = clamp_x(x);
  y = clamp_y(y);
  int condition = 0;
  if (x != g.x || y != g.y) condition |= kMoved;
  // With left held (1) and right now reported (2), pressed is 2 and released is 1, so the
  // condition is 8 | 4 = 12.
  const int pressed = buttons & ~g.buttons, released = g.buttons & ~buttons;
  if (pressed & kLeftButton) condition |= kLeftPressed;
  if (released & kLeftButton) condition |= kLeftReleased;
  if (pressed & kRightButton) condition |= kRightPressed;
  if (released & kRightButton) condition |= kRightReleased;
  for (int b = 0; b < 3; ++b) {
    if (released & (1 << b)) {
      ++g.release_count[b];
      g.release_x[b] = x;
      g.release_y[b] = y;
    }
  }
  g.x = x;
  g.y = y;
  g.buttons = buttons;
  if (condition != 0) ++g.generation;
  // Runs last, so a handler that calls state sees this event already stored. It gets the whole
  // condition, not just the bits it asked for.
  if (g.handler && (condition & g.event_mask)) g.handler(condition, buttons, x, y);
}

bool pointer_visible() { return g.installed && g.show_counter >= 0; }

void pointer_position(int& x, int& y) {
  x = g.x;
  y = g.y;
}

int coordinate_width() { return g.width; }
int coordinate_height() { return g.height; }
const uint16_t* graphics_cursor_masks() { return g.masks.data(); }

void graphics_cursor_hot_spot(int& x, int& y) {
  x = g.hot_x;
  y = g.hot_y;
}

uint64_t pointer_generation() { return g.generation; }

uint64_t button_looks() { return g_button_looks; }

bool enabled_by_setting() { return setting_or("KOVAL_MOUSE", "on") != "off"; }

void init(bool front_end_has_mouse) {
  g_front_end_mouse = front_end_has_mouse;
  // Unlike reset, this also returns the space to 640x200, so a size set earlier is lost.
  g = Driver{};
  g.installed = front_end_has_mouse && enabled_by_setting();
  g.x = g.width / 2;
  g.y = g.height / 2;
}

}  // namespace pc::mouse
