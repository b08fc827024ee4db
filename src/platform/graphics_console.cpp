/*
 * Defines the shared graphics console state with its starting values.
 */
#include "platform/graphics_console.h"

namespace pc {

uint8_t graphics_text_color = 15;
uint16_t key_area_pixel_row = 0;
uint8_t key_area_text_row = 0;

}  // namespace pc
