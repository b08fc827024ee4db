#pragma once
#include <cstdint>

namespace pc {

// What the text screens and the graphics screen share about the graphics screen's text
// console. The two sit side by side above the platform and neither calls the other, so
// the state they both use lives here; the cursor goes through the output sink
// (console.h).

// The colour of following text on the graphics screen, the counterpart of textattr:
// the text colour presets set it, the graphics text console draws in it.
extern uint8_t graphics_text_color;

// Where the key-line area begins on the graphics screen, 0 on the text screen: clicks
// and moves from there down act on the key line, above it on the plot. Entering and
// leaving graphics set them; the mouse code reads them.
extern uint16_t key_area_pixel_row;  // first pixel row of the area
extern uint8_t key_area_text_row;    // text row from which a click is a key-line click

}  // namespace pc
