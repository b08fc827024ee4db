#pragma once

// The screen of a main-menu entry whose analysis this version does not have yet: it
// says so and waits for a navigation key, so F9 and Shift+F9 pass on through it.
void unavailable_screen();
