#pragma once

// Entering and leaving graphics mode for the plots.

extern bool graphics_active;
extern bool graphics_first_entry_done;  // driver and small font loaded
extern bool text_font_loaded;

// Reads the adapter selection file of the current directory (once, at start-up).
void graphics_selection_load();
// Enters graphics mode; the first call also loads the driver and the fonts. The mouse
// is the caller's to set for graphics (ms_graphics_settings).
void graphics_on();
// Back to the text screen.
void graphics_off();

// The state of a run that has not been in graphics mode yet.
void graphics_init();
