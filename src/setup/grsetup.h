#pragma once
#include <array>
#include <cstdint>
#include <string>

// grsetup: the user picks the graphics adapter and resolution for koval's plots from a
// fixed list; the choice goes into BGI.SEL, or BGI.SEL is deleted for automatic
// detection.

struct GraphicsChoice {
  int16_t driver;      // the graphics library's driver number; 0 detects the adapter
  int16_t mode;        // the library's mode number for that driver
  int16_t resolution;  // index into the resolution texts, 0 for none
};

constexpr int kGraphicsChoices = 17;
constexpr int kAutoSelectEntry = 1;
constexpr size_t kDescriptionCapacity = 18;
// Entries 1..17 (index 0 unused).
extern const std::array<GraphicsChoice, kGraphicsChoices + 1> graphics_choices;

// The line shown for an entry: "AutoSelect", or the driver's name followed by the
// resolution text (which begins with its own blank).
std::string grsetup_list_line(int entry);
// The same text cut to the description's 18 characters.
std::string grsetup_description(int entry);
// The whole content of BGI.SEL for an entry: driver, blank, mode, blank, description;
// no line end.
std::string bgi_sel_content(int entry);
// The entry whose driver and mode (low 8 bits of each) are these; entry 1 when none
// of entries 2..17 has them.
int grsetup_entry_for(long driver, long mode);

// The whole program: screen, preselection from BGI.SEL, selection loop, writing or
// deleting the file, and the final wait for Enter.
void grsetup_run();
