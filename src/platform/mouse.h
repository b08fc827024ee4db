#pragma once
#include <cstdint>

namespace pc {

// The mouse driver (interrupt 33h), emulated. Coordinates are the driver's: in text
// mode a 640x200 space with 8x8 pixels a cell (x = (col-1)*8, y = (row-1)*8); in
// graphics mode the screen's pixels (the graphics library sets that space).
namespace mouse {

// Condition mask bits of an event, as the driver passes them to a handler.
constexpr int kMoved = 1, kLeftPressed = 2, kLeftReleased = 4, kRightPressed = 8,
              kRightReleased = 16;
// Button state bits.
constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;

// Whether a driver is installed (interrupt vector set and not pointing at IRET).
bool driver_installed();

int reset(int& buttons);       // function 0: -1 when present (0 otherwise)
int soft_reset(int& buttons);  // function 21h: same results
void show();                   // function 1: show counter up (visible at 0)
void hide();                   // function 2: show counter down
void state(int& buttons, int& x, int& y);  // function 3
void move_to(int x, int y);                // function 4
// Function 6: button release data for a button (0 left, 1 right, 2 middle): the
// current button state, the releases counted since the last call and the last
// release position.
void release_info(int button, int& buttons, int& count, int& x, int& y);
// Function 9: graphics cursor with hot spot and 16 screen-mask + 16 cursor-mask words.
void set_graphics_cursor(int hot_x, int hot_y, const uint16_t masks[32]);
using Handler = void (*)(int condition, int buttons, int x, int y);
void install_handler(int event_mask, Handler handler);  // function 0Ch
void set_double_speed(int threshold);                    // function 13h
void set_sensitivity(int horizontal, int vertical, int threshold);  // function 1Ah
void version(uint8_t& major_bcd, uint8_t& minor_bcd);    // function 24h

// --- for the platform and front ends ---------------------------------------------------
// The coordinate space: text mode 640x200, graphics mode the framebuffer's size.
void set_coordinate_space(int width, int height);
// The front end reports an absolute position in driver coordinates and the buttons now
// down; the driver works out the condition, updates its state and calls the handler
// when the handler's mask asks for that event.
void post_event(int x, int y, int buttons);
// What the front end draws as the pointer (never into screen memory or framebuffer).
bool pointer_visible();
void pointer_position(int& x, int& y);
int coordinate_width();
int coordinate_height();
const uint16_t* graphics_cursor_masks();  // 32 words
void graphics_cursor_hot_spot(int& x, int& y);
uint64_t pointer_generation();  // changes when anything the pointer shows changed
// How often the program asked for the buttons (functions 3 and 6) so far.
uint64_t button_looks();

// Presence from the KOVAL_MOUSE setting and the front end; state reset.
void init(bool front_end_has_mouse);
// Whether the KOVAL_MOUSE setting lets a mouse be used at all (a front end that asks
// its host for mouse reports asks only then).
bool enabled_by_setting();

}  // namespace mouse
}  // namespace pc
