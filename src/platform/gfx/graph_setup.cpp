// Detection, driver registration, entering and leaving graphics mode, result codes.
#include <cctype>
#include <new>

#include "platform/framebuffer.h"
#include "platform/gfx/driver_table.h"
#include "platform/gfx/state.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/settings.h"

namespace pc::gfx {
namespace {

// Counts images, not adapters; one image may serve several.
constexpr int kMaxRegistered = 10;
constexpr int kTextModeMouseWidth = 640, kTextModeMouseHeight = 200;

std::vector<DriverImage>& registry() {
  static std::vector<DriverImage> r;
  return r;
}

// One shared adapter is enough, even if the two images differ in all others.
bool serves_any_of(const DriverImage& a, const DriverImage& b) {
  for (const DriverEntry& e : b.drivers)
    if (a.find_driver(e.driver) != nullptr) return true;
  return false;
}

// The first image that serves the driver decides: if it lacks the mode, later images are not
// searched. code is written only on failure. The result points into the registry and is valid only
// until that changes.
const ModeInfo* registered_mode(int driver, int mode, int& code) {
  for (const DriverImage& img : registry()) {
    if (const DriverEntry* e = img.find_driver(driver)) {
      if (const ModeInfo* m = e->find_mode(mode)) return m;
      code = kInvalidMode;
      return nullptr;
    }
  }
  code = kFileNotFound;
  return nullptr;
}

// Text cells of the graphics text console by resolution: 9 pixels wide where 80 of
// them fill 720 pixels; as high as the character boxes of the screens of that height.
void default_cell_size(const ModeInfo& m, int& w, int& h) {
  // 720 / 9 and 640 / 8 both give 80 columns.
  w = m.width == 720 ? 9 : 8;
  switch (m.height) {
    case 200: h = 8; break;
    case 348:
    case 350: h = 14; break;
    case 400: h = 16; break;
    case 480: h = 19; break;
    // Of the heights in the built-in driver table, only 768 gets here.
    default: h = m.height / kScreenRows;
  }
}

// The cast to unsigned char is needed because std::toupper is undefined for negative values other
// than EOF.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

namespace detail {

State& state() {
  static State s;
  return s;
}

void set_result(int code) { state().result = code; }

// Raises the framebuffer's generation count, which marks its content as different from before.
void changed() { ++framebuffer().generation; }

}  // namespace detail

using detail::state;

std::string error_message(int code) {
  switch (code) {
    case kOk: return "No error";
    case kNoInitGraph: return "Graphics mode not entered";
    case kNotDetected: return "No known graphics adapter (see KOVAL_ADAPTER)";
    case kFileNotFound: return "No driver registered for this adapter";
    case kInvalidDriver: return "Damaged or foreign driver file";
    case kNoLoadMem: return "Not enough memory for the graphics pages";
    case kInvalidMode: return "Mode not offered by the driver";
    case kError: return "Invalid graphics operation";
    case kInvalidVersion: return "Driver file of another version";
    default: return "Graphics error " + std::to_string(code);
  }
}

// Reading clears the code, so a caller that needs it twice must keep it.
int graph_result() {
  const int r = state().result;
  state().result = kOk;
  return r;
}

void detect_graph(int& driver, int& mode) {
  const std::string name = upper(setting_or("KOVAL_ADAPTER", "VGA"));
  for (const AdapterInfo& a : adapters()) {
    if (name == a.setting_name) {
      driver = a.driver;
      mode = a.best_mode;
      return;
    }
  }
  driver = kNotDetected;
  mode = 0;
  detail::set_result(kNotDetected);
}

// Decoding goes into a local image, so a rejected file leaves the registry as it was.
int register_driver(const uint8_t* image, size_t size) {
  DriverImage img;
  const int code = decode_driver_image(image, size, img);
  if (code != kOk) {
    detail::set_result(code);
    return code;
  }
  auto& reg = registry();
  for (size_t i = 0; i < reg.size(); ++i) {
    // The old image goes as a whole, including adapters the new one doesn't serve, and the slot
    // number stays the same.
    if (serves_any_of(reg[i], img)) {  // a newer image of the same adapters replaces it
      reg[i] = std::move(img);
      return static_cast<int>(i);
    }
  }
  // Tested only after the search for a replacement, so a full registry still accepts an update of
  // an image it holds.
  if (static_cast<int>(reg.size()) >= kMaxRegistered) {
    detail::set_result(kError);
    return kError;
  }
  reg.push_back(std::move(img));
  return static_cast<int>(reg.size()) - 1;
}

void unregister_drivers() { registry().clear(); }

int init_graph(int driver, int mode) {
  if (driver == kDetect) {
    detect_graph(driver, mode);
    // detect_graph has already set the result code.
    if (driver < 0) return kNotDetected;
  }
  int code = kOk;
  const ModeInfo* m = registered_mode(driver, mode, code);
  if (m == nullptr) {
    detail::set_result(code);
    return code;
  }
  Framebuffer& fb = framebuffer();
  // One byte per pixel whatever the colour depth: 640x480 takes 307200 bytes a page.
  const size_t page_bytes = static_cast<size_t>(m->width) * m->height;
  try {
    fb.pages.assign(m->pages, std::vector<uint8_t>(page_bytes, 0));
    detail::text_pages_reset(m->pages);
  } catch (const std::bad_alloc&) {
    fb.pages.clear();
    detail::set_result(kNoLoadMem);
    return kNoLoadMem;
  }
  detail::State& s = state();
  // Entering another mode while graphics is on must not overwrite the text mode saved at first
  // entry, which close_graph restores.
  if (!s.active) s.text_video_mode = bios_video_mode();
  s.active = true;
  s.driver = driver;
  s.mode = mode;
  // A copy, so the current mode's geometry outlives changes to the registry, where m points.
  s.info = *m;
  s.bk = 0;
  // The highest colour of the mode: 15, 3 or 1.
  s.colour = m->colours() - 1;
  s.fill_pattern = kSolidFill;
  s.fill_colour = s.colour;
  s.line = LineSettings{};
  // Viewport corners are inclusive, hence the - 1: 640x480 ends at 639, 479.
  s.vp = ViewPort{0, 0, m->width - 1, m->height - 1, true};

  fb.active = true;
  fb.width = m->width;
  fb.height = m->height;
  fb.colours = m->colours();
  fb.active_page = fb.visual_page = 0;
  default_cell_size(*m, fb.cell_width, fb.cell_height);
  detail::apply_palette();
  detail::changed();
  mouse::set_coordinate_space(m->width, m->height);
  screen_touch();
  detail::set_result(kOk);
  return kOk;
}

// Does nothing when graphics is off, so a repeated call is harmless. The result code is left
// alone.
void close_graph() {
  detail::State& s = state();
  if (!s.active) return;
  s.active = false;
  Framebuffer& fb = framebuffer();
  fb.active = false;
  fb.pages.clear();
  // clear() frees the pixel data of each page but keeps the outer vector's capacity; this asks for
  // that back as well.
  fb.pages.shrink_to_fit();
  detail::text_pages_release();
  detail::changed();
  mouse::set_coordinate_space(kTextModeMouseWidth, kTextModeMouseHeight);
  bios_set_video_mode(s.text_video_mode);
  screen_touch();
}

bool graphics_active() { return state().active; }
// While graphics is off this gives 0, which no driver has. For current_mode 0 is also a real mode,
// so graphics_active() has to tell the two apart.
int current_driver() { return state().active ? state().driver : 0; }
int current_mode() { return state().active ? state().mode : 0; }

}  // namespace pc::gfx
