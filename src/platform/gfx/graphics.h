#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <string>

#include "platform/cell.h"

// The graphics library: loadable drivers, graphics modes on pc::framebuffer(), and the
// drawing operations the plotting layer uses. How it behaves:
//   - register a driver image read from a driver file, then init_graph(driver, mode);
//   - every drawing coordinate is relative to the viewport's top-left corner;
//   - with clipping on nothing is drawn outside the viewport, with it off nothing
//     outside the screen;
//   - colour 0 is the background: clearing fills with 0, and set_bk_color changes what
//     colour 0 looks like (the palette), not the pixels already drawn;
//   - failures set a result code that graph_result() returns (and resets).
namespace pc::gfx {

// --- driver and mode numbers --------------------------------------------------------
constexpr int kDetect = 0, kCga = 1, kMcga = 2, kEga = 3, kEga64 = 4, kEgaMono = 5,
              kIbm8514 = 6, kHercMono = 7, kAtt400 = 8, kVga = 9, kPc3270 = 10;
constexpr int kFirstDriver = kCga, kLastDriver = kPc3270;

// Modes of each driver. CGA, MCGA and AT&T modes 0-3 are 320x200 in four colours, one
// of four fixed palettes each.
constexpr int kCgaC0 = 0, kCgaC1 = 1, kCgaC2 = 2, kCgaC3 = 3, kCgaHi = 4;      // 640x200
constexpr int kMcgaMed = 4, kMcgaHi = 5;                                       // 640x200, 640x480
constexpr int kEgaLo = 0, kEgaHi = 1;                                          // 640x200, 640x350
constexpr int kEga64Lo = 0, kEga64Hi = 1;                                      // 640x200, 640x350
constexpr int kEgaMonoHi = 3;                                                  // 640x350
constexpr int kIbm8514Lo = 0, kIbm8514Hi = 1;                                  // 640x480, 1024x768
constexpr int kHercMonoHi = 0;                                                 // 720x348
constexpr int kAtt400Med = 4, kAtt400Hi = 5;                                   // 640x200, 640x400
constexpr int kVgaLo = 0, kVgaMed = 1, kVgaHi = 2;                             // 640x200/350/480
constexpr int kPc3270Hi = 0;                                                   // 720x350

// --- result codes ---------------------------------------------------------------------
constexpr int kOk = 0;
constexpr int kNoInitGraph = -1;     // graphics not initialised
constexpr int kNotDetected = -2;     // no known adapter (detection)
constexpr int kFileNotFound = -3;    // no registered driver serves the driver number
constexpr int kInvalidDriver = -4;   // damaged or foreign driver image
constexpr int kNoLoadMem = -5;       // out of memory for the screen pages
constexpr int kInvalidMode = -10;    // the driver has no such mode
constexpr int kError = -11;          // bad argument to an operation
constexpr int kInvalidVersion = -18; // driver image of another format version

// The message for a result code (any number; unknown ones get a generic text).
std::string error_message(int code);
// The result of the last operation that set one, then kOk.
int graph_result();

// --- set-up and teardown --------------------------------------------------------------
// The adapter the KOVAL_ADAPTER setting names (CGA, MCGA, EGA, EGA64, EGAMONO, IBM8514,
// HERC, ATT400, VGA, PC3270; any case; VGA when unset) and that adapter's best mode.
// An unknown name gives driver kNotDetected and mode 0.
void detect_graph(int& driver, int& mode);

// Registers a driver image held in memory (the whole contents of a driver file). The
// image is checked and its mode table copied, so the memory may be released after.
// Returns a non-negative driver slot, or kInvalidDriver / kInvalidVersion.
int register_driver(const uint8_t* image, size_t size);
// Forgets every registered driver (a new run of the program starts that way).
void unregister_drivers();

// Enters the graphics mode of a registered driver: clears all pages, resets the
// viewport, colours, line and fill style, makes page 0 active and visual, switches
// the framebuffer on and the mouse to screen pixels. Returns kOk or the failure code
// (also given by graph_result()).
int init_graph(int driver, int mode);
// Leaves graphics mode: the framebuffer goes off, the mouse back to the text-mode
// space and the text screen back to the video mode it had before (which, as on the
// PC, blanks it).
void close_graph();
bool graphics_active();
int current_driver();
int current_mode();

// --- screen state ---------------------------------------------------------------------
int max_x();      // screen width - 1
int max_y();      // screen height - 1
int max_color();  // 1, 3 or 15
int page_count();

void set_color(int colour);  // masked to 0..max_color()
int get_color();
// 0..15, a colour of the standard palette that colour 0 then shows.
void set_bk_color(int colour);
int get_bk_color();

// Line styles; a line starts its pattern anew, bit 15 for its first pixel.
constexpr int kSolidLine = 0, kDottedLine = 1, kCenterLine = 2, kDashedLine = 3,
              kUserBitLine = 4;
constexpr uint16_t kSolidPattern = 0xFFFF, kDottedPattern = 0xCCCC,
                   kCenterPattern = 0xFC78, kDashedPattern = 0xF8F8;
constexpr int kNormWidth = 1;
// pattern is used with kUserBitLine only. Bad style or a thickness other than 1:
// kError, style unchanged.
void set_line_style(int style, uint16_t pattern, int thickness = kNormWidth);
struct LineSettings {
  int style = kSolidLine;
  uint16_t pattern = kSolidPattern;  // the pattern in effect
  int thickness = kNormWidth;
};
LineSettings get_line_settings();

// Fill of bar(): solid in a colour, or empty (the background).
constexpr int kEmptyFill = 0, kSolidFill = 1;
void set_fill_style(int pattern, int colour);  // other patterns: kError, unchanged

// The viewport, in screen pixels, inclusive. Invalid (off the screen or inverted):
// kError, unchanged.
void set_viewport(int x1, int y1, int x2, int y2, bool clip);
struct ViewPort {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool clip = true;
};
ViewPort get_viewport();

void set_active_page(int page);  // out of range: kError, unchanged
void set_visual_page(int page);
int active_page();
int visual_page();

// Clears the active page (pixels and text cells) to the background; the viewport
// stays.
void clear_device();
// Clears the viewport to the background, pixels and the text cells wholly inside it.
void clear_viewport();

// --- drawing, in viewport coordinates -------------------------------------------------
void put_pixel(int x, int y, int colour);
// The colour at a point (relative to the viewport, not clipped); 0 off the screen.
int get_pixel(int x, int y);
void line(int x1, int y1, int x2, int y2);
void rectangle(int x1, int y1, int x2, int y2);
// Filled rectangle without outline, in the fill style; corners in any order. Text
// cells it covers wholly lose their characters, as their pixels are painted over.
void bar(int x1, int y1, int x2, int y2);
// Circle of radius r; on screens whose pixels are not square its height is scaled so
// that it looks round on a 4:3 display.
void circle(int x, int y, int r);
// Open polyline through n points (x then y for each); closed when the last point
// repeats the first. n below 2: kError.
struct Point {
  int x, y;
};
void draw_poly(int n, const Point* points);

// --- images ---------------------------------------------------------------------------
// Bytes needed to save the rectangle (corners inclusive, any order): a 6-byte header,
// the pixels at the mode's depth (1, 2 or 4 bits, each row padded to a byte), and the
// text cells of the rectangle (6 bytes + 2 a cell for the largest grid of cells whose
// centres a rectangle of that size can hold). Depends only on the size. 0 (and
// kError) when that exceeds 65535 bytes or graphics is off.
uint16_t image_size(int x1, int y1, int x2, int y2);
// Saves the rectangle (viewport coordinates; pixels off the screen read 0) and the
// text cells whose centres lie in it. Refuses (false, kError, nothing written) when
// buffer_size is below image_size() of the rectangle.
bool get_image(int x1, int y1, int x2, int y2, uint8_t* buffer, size_t buffer_size);
// Puts a saved image back with its top-left corner at (x, y), pixels copied as they
// are and clipped like any drawing. The text cells whose centres the image covers take
// the saved cells (moved by the whole cells nearest the shift). A damaged image or one
// saved in a mode of another depth: false, kError, nothing drawn.
bool put_image(int x, int y, const uint8_t* buffer, size_t buffer_size);

// --- the text layer -------------------------------------------------------------------
// What the graphics text console wrote, kept as characters for front ends that cannot
// show pixels. Cells are 1-based columns 1..80 and rows 1..25; the cell grid in pixels
// is framebuffer().cell_width x cell_height, which init_graph sets from the resolution
// (9 wide on 720-pixel screens; 8, 14, 16 or 19 high for 200, 348/350, 400 and 480
// lines) and the console may change.
void set_text_cell_size(int width, int height);
// Puts a character of colour (0..15) on the background colour into a cell of the
// active page; out-of-range cells are ignored. ch 0 empties the cell.
void text_layer_put(int col, int row, uint8_t ch, int colour);
Cell text_layer_get(int col, int row);  // active page; {0, 0} when empty or outside

// --- text drawn in pixels -------------------------------------------------------------
// A caller that draws text in pixels with a font of its own says so once it is drawn:
// the box (viewport coordinates, corners inclusive) and the characters (code page
// 437) in their colour, so that front ends that show the screen as characters show
// it as text (framebuffer.h, PixelText). Earlier texts of the page the box overlaps
// are forgotten; text in colour 0 rubs out and is not kept.
void note_pixel_text(int x1, int y1, int x2, int y2, std::string_view text, int colour);
// Forgets the texts of a page (every page when page < 0).
void forget_pixel_texts(int page);

}  // namespace pc::gfx
