// Stand-ins for what the colour presets and the directory file define; their own
// definitions take precedence wherever they are linked in.
#include "graphics/neighbours.h"

__attribute__((weak)) uint8_t gtext_color = 15;
__attribute__((weak)) std::string program_dir;
