/*
 * Takes the program into graphics mode and back. The first graphics_on loads the small font, picks
 * and registers the driver, derives the text cell classes, loads the matching text font and starts
 * the library; first_entry_metrics then records the screen size. Two flags let later entries skip
 * the loading, while the worlds, window 1, the colours and the key area are set again each time.
 * graphics_selection_load has to run before the first entry for its choice to count.
 */
#include "graphics/graphics_start.h"

#include <cstring>
#include <string>
#include <vector>

#include "graphics/axes.h"
#include "graphics/display.h"
#include "graphics/gtext.h"
#include "graphics/plot_draw.h"
#include "graphics/plot_error.h"
#include "graphics/plot_style.h"
#include "graphics/plot_windows.h"
#include "graphics/regions.h"
#include "platform/console.h"
#include "platform/data_files.h"
#include "platform/files.h"
#include "platform/gfx/graphics.h"
#include "platform/gfx/ports.h"
#include "platform/graphics_console.h"
#include "platform/main_dir.h"
#include "platform/process.h"

bool graphics_active = false;
bool graphics_first_entry_done = false;
bool text_font_loaded = false;

namespace {

constexpr const char* kSelectionFile = "BGI.SEL";
constexpr const char* kExitPrompt = "Press any key to exit program";

struct TextFontFile {
  const char* name;
  int rows;  // glyph rows stored per character
};

// Chosen by cell class, so display_class_set must have run. Classes 2 and 3 share a file because
// both have glyphs of 14 rows; only the spacing around them differs.
TextFontFile text_font_file() {
  switch (text_cell_class) {
    case 1:
      return {"8X8X.FON", 8};
    case 2:
    case 3:
      return {"14X9X.FON", 14};
    default:
      return {"16X8.FON", 16};
  }
}

const char* driver_file_name(int driver) {
  switch (driver) {
    case kDriverCga:
    case kDriverMcga:
      return "CGA.BGI";
    case kDriverEga:
    case kDriverEga64:
    case kDriverEgaMono:
    case kDriverVga:
      return "EGAVGA.BGI";
    case kDriverIbm8514:
      return "IBM8514.BGI";
    case kDriverHercules:
      return "HERC.BGI";
    case kDriverAtt400:
      return "ATT.BGI";
    case kDriverPc3270:
      return "PC3270.BGI";
    default:
      return nullptr;
  }
}

// A start-up failure: the message lines on the text screen, a key, the end.
[[noreturn]] void start_up_stop(const std::string& message) {
  pc::writeln(message);
  pc::writeln(kExitPrompt);
  pc::readkey();
  pc::exit_program(0);
}

// Reads exactly count bytes of a file of the program directory into buffer. False when
// the file cannot be opened; a file that opened but cannot be read stops the program.
bool program_file_read(const std::string& name, void* buffer, size_t count) {
  pc::BinaryFile f;
  f.assign(data_file_path(program_dir, name));
  f.reset();
  if (f.io_result() != 0) return false;
  const size_t got = f.block_read(buffer, count);
  // A short read counts as a failure even when no I/O error is reported, so the caller never gets
  // a partly filled buffer back.
  if (got != count || f.io_result() != 0) pc::run_time_error(pc::kIoReadPastEnd, f.name());
  f.close();
  return true;
}

// The driver file read whole, as the library registers it.
std::vector<uint8_t> g_driver_image;

// Settles driver and mode, from the selection file or by detection, then hands the library the
// matching driver image. A driver number without a file name ends the program with the library's
// message.
void driver_load() {
  if (graphics_selection.missing) {
    int driver = 0, mode = 0;
    pc::gfx::detect_graph(driver, mode);
    graphics_driver = driver;
    graphics_mode = mode;
  } else {
    graphics_driver = graphics_selection.driver;
    graphics_mode = graphics_selection.mode;
  }
  const char* file = driver_file_name(graphics_driver);
  if (file == nullptr) {
    // Detection that found nothing gives its code as the driver, as the library does.
    const int code = graphics_driver < 0 ? graphics_driver : pc::gfx::kFileNotFound;
    start_up_stop("Error registering driver: " + pc::gfx::error_message(code));
  }
  pc::BinaryFile f;
  f.assign(data_file_path(program_dir, file));
  f.reset();
  if (const int e = f.io_result(); e != 0) pc::run_time_error(e, f.name());
  const int64_t size = f.file_size();
  // A size of zero or less gives an empty buffer, so a negative one is never converted to a huge
  // count.
  g_driver_image.assign(size > 0 ? static_cast<size_t>(size) : 0, 0);
  if (f.block_read(g_driver_image.data(), g_driver_image.size()) != g_driver_image.size() ||
      f.io_result() != 0) {
    pc::run_time_error(pc::kIoReadPastEnd, f.name());
  }
  f.close();
  const int result = pc::gfx::register_driver(g_driver_image.data(), g_driver_image.size());
  g_driver_image.clear();  // the library keeps what it needs
  if (result < 0) start_up_stop("Error registering driver: " + pc::gfx::error_message(result));
}

// A resolution that is too low or too high is replaced before the library starts: CGA mode 0 is
// looked up as TooLow, becomes mode 4, and the second lookup gives cell class 1 and width class 1.
void display_class_set() {
  text_cell_class = 0;
  cell_width_class = 0;
  DisplayClassLookup c = display_class_lookup(graphics_driver, graphics_mode);
  if (c.fit == ResolutionFit::TooLow || c.fit == ResolutionFit::TooHigh) {
    pc::writeln(c.fit == ResolutionFit::TooLow ? "Graphics Resolution too Low."
                                               : "Graphics Resolution too High.");
    // Plots need text cells of a known size: the adapter's mode that has them.
    graphics_mode = supported_mode_for(graphics_driver);
    c = display_class_lookup(graphics_driver, graphics_mode);
  }
  text_cell_class = c.cell_class;
  cell_width_class = c.width_class;
}

void text_font_load() {
  const TextFontFile file = text_font_file();
  std::vector<uint8_t> bytes(256u * file.rows);
  if (!program_file_read(file.name, bytes.data(), bytes.size())) {
    start_up_stop(std::string("Graphics error : No ") + file.name + " file");
  }
  // A glyph slot has 16 rows but the font may fill only 8 or 14; clearing first keeps rows of an
  // earlier font from remaining below.
  std::memset(text_font, 0, sizeof text_font);
  for (int ch = 0; ch < 256; ++ch) {
    // The characters lie one after another in the file: with 14 rows each, row 2 of character 65
    // is byte 65 * 14 + 2 = 912.
    for (int r = 0; r < file.rows; ++r) text_font[ch][r] = bytes[ch * file.rows + r];
  }
  text_font_loaded = true;
}

// Runs after init_graph, because the library reports size and colours for the mode in force. Later
// entries skip it, so only window 1 and region 1 are reset then.
void first_entry_metrics() {
  graphics_max_x = pc::gfx::max_x();
  // Whole 8-pixel columns: a last pixel of 639 gives 79 as the last column.
  graphics_max_column = graphics_max_x / 8;
  graphics_max_y = pc::gfx::max_y();
  graphics_max_color = pc::gfx::max_color();
  plot_drawing_color = graphics_max_color;
  plot_background_color = 0;
  if (!driver_has_fixed_background(graphics_driver)) pc::gfx::set_bk_color(0);
  plot_line_style_set(kStyleSolid);
  for (int k = 1; k <= kWindowCount; ++k) {
    window_reset(k, 0, 0, graphics_max_column, graphics_max_y);
  }
  for (RegionSlot& slot : region_slots) slot = {};
  graphics_first_entry_done = true;
}

// The Hercules card needs its graphics page programmed by hand.
void hercules_graphics_mode() {
  static constexpr uint8_t kCrtc[12] = {0x35, 0x2D, 0x2E, 0x07, 0x5C, 0x02,
                                        0x58, 0x58, 0x02, 0x03, 0x00, 0x00};
  // The value 2 leaves the video-enable bit clear, so the screen stays dark until 0x0A sets it,
  // after the registers are loaded.
  pc::port_out(0x3B8, 2);
  for (int i = 0; i < 12; ++i) {
    // Port 0x3B4 selects the controller register that the next write to 0x3B5 fills, so the two
    // writes must stay paired and in this order.
    pc::port_out(0x3B4, static_cast<uint8_t>(i));
    pc::port_out(0x3B5, kCrtc[i]);
  }
  pc::port_out(0x3BF, 1);
  pc::port_out(0x3B8, 0x0A);
  pc::bios_data_write(0x49, 6);
}

}  // namespace

// Clears the load flags, so the next graphics_on goes through the whole first entry again,
// including registering the driver that is dropped here.
void graphics_init() {
  pc::gfx::unregister_drivers();
  graphics_active = false;
  graphics_first_entry_done = false;
  text_font_loaded = false;
  stop_on_error = false;
  last_error_text.clear();
  text_cell_class = 0;
  cell_width_class = 0;
  header_height = kInitialHeaderHeight;
  gtext_cursor_col = 1;
  gtext_cursor_row = 1;
}

// Without the file, missing stays set and driver_load detects the adapter. A file that opens but
// does not yield two numbers and a description stops the program instead of falling back to
// detection.
void graphics_selection_load() {
  graphics_selection.missing = true;
  pc::TextFile f;
  f.assign(kSelectionFile);
  f.reset();
  if (f.io_result() != 0) return;
  const long driver = f.read_integer();
  const long mode = f.read_integer();
  if (const int e = f.io_result(); e != 0) pc::run_time_error(e, f.name());
  const std::string description = f.read_line(kSelectionDescriptionCapacity);
  if (const int e = f.io_result(); e != 0) pc::run_time_error(e, f.name());
  f.close();
  // Stored only after every read has succeeded, so the selection is never half filled.
  graphics_selection.driver = static_cast<int16_t>(driver);
  graphics_selection.mode = static_cast<int16_t>(mode);
  graphics_selection.description = description;
  graphics_selection.missing = false;
}

// Where the key-line area starts on this screen: clicks and moves from there on act
// on the key line, above it on the plot.
namespace {
void key_area_set() {
  static const uint16_t first_pixel_row[5] = {0, 183, 321, 383, 455};
  const int kind = text_cell_class >= 1 && text_cell_class <= 4 ? text_cell_class : 1;
  pc::key_area_pixel_row = first_pixel_row[kind];
  // Text rows count from 1: with 8-pixel rows, pixel row 183 gives 183 / 8 + 1 = 23; with 19-pixel
  // rows, 455 gives 24.
  pc::key_area_text_row = static_cast<uint8_t>(pc::key_area_pixel_row / row_pitch_px() + 1);
}
}  // namespace

// The order matters: the driver must be registered before init_graph, and the cell classes must be
// known before the font is chosen and the cell size set. A failed load or mode change ends the
// program, so callers get no error result.
void graphics_on() {
  if (!graphics_first_entry_done) {
    if (!program_file_read("4X6.FON", small_font, kSmallFontBytes)) {
      start_up_stop("Graphics error  : No 4X6.FON file");
    }
    driver_load();
    display_class_set();
  }
  if (!text_font_loaded) text_font_load();
  if (const int result = pc::gfx::init_graph(graphics_driver, graphics_mode); result != 0) {
    start_up_stop("Graphics error: " + pc::gfx::error_message(result));
  }
  pc::gfx::set_text_cell_size(cell_width_px(), row_pitch_px());
  if (!graphics_first_entry_done) first_entry_metrics();

  // Must be true before text is positioned, because gtext_goto and gtext_clear_eol act on the text
  // screen while it is false.
  graphics_active = true;
  gtext_take_output();
  last_error_text = "No errors";
  stop_on_error = true;

  for (int k = 1; k <= kWorldCount; ++k) {
    world_define(k, 0, 0, graphics_max_x, graphics_max_y);
  }
  worlds_in_use = 1;
  // first_entry_metrics resets every window but runs only once; window 1 has to cover the whole
  // screen on each entry.
  window_reset(1, 0, 0, graphics_max_column, graphics_max_y);
  region_free(1);
  windows_in_use = 1;

  pc::gfx::clear_device();
  pc::gfx::set_active_page(0);
  pc::gfx::set_visual_page(0);
  plot_colors_restore();
  world_select(1);
  window_select(1);
  axes_area_mark = false;
  clip_on = true;
  plot_line_style_set(kStyleSolid);
  if (graphics_driver == kDriverHercules) hercules_graphics_mode();
  key_area_set();
}

// Output is released before the library closes, so that no character is drawn on a closed graphics
// screen. The load flags are kept, so the next graphics_on skips the loading. When graphics is not
// active the library is left alone.
void graphics_off() {
  pc::key_area_pixel_row = 0;
  pc::key_area_text_row = 0;
  gtext_release_output();
  if (graphics_active) pc::gfx::close_graph();
  graphics_active = false;
}
