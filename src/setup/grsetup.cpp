/*
 * Lets the user pick one entry from a fixed table and stores the choice in BGI.SEL. grsetup_run
 * draws the list, preselects the entry matching the existing file, and loops on the keyboard until
 * Enter. Then it deletes the file for an entry with driver 0 or writes it for any other. The entry
 * number ties everything together: it indexes the table and fixes the list row.
 */
#include "setup/grsetup.h"

#include <string_view>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/screen.h"

namespace {

constexpr const char* kSelectionFile = "BGI.SEL";
constexpr int kFirstListRow = 4, kListColumn = 15, kMarkerColumn = 11;
constexpr int kMessageRow = 23, kKeyLineRow = 25, kKeyLineColumn = 10;
constexpr uint8_t kScanUp = 72, kScanDown = 80;
constexpr char kEnter = 13;
// Code page 437: arrows up and down, the Enter symbol (triangle and corner).
constexpr std::string_view kArrows = "\x18\x19", kEnterSymbol = "\x11\xD9";

// Names by driver number (index 0 unused: automatic detection has no name).
constexpr std::array<const char*, 11> kDriverNames = {
    "", "CGA", "MCGA", "EGA", "EGA64", "EGAMono", "IBM8514", "HERCMono", "ATT400", "VGA", "PC3270"};
constexpr std::array<const char*, 7> kResolutions = {
    "", " 640 x 200", " 640 x 350", " 640 x 400", " 640 x 480", " 720 x 348", " 720 x 350"};

void write_at(int col, int row, std::string_view text) {
  pc::gotoxy(col, row);
  pc::write(text);
}

// A key line piece: the key in high intensity, its caption in normal.
void key_caption(std::string_view key, std::string_view caption) {
  pc::highvideo();
  pc::write(key);
  pc::lowvideo();
  pc::write(caption);
}

// A file that cannot be opened simply preselects AutoSelect. Otherwise the first two integers are
// read and looked up; the description behind them is ignored.
int preselect() {
  pc::TextFile f;
  f.assign(kSelectionFile);
  f.reset();
  if (f.io_result() != 0) return kAutoSelectEntry;
  const long driver = f.read_integer();
  const long mode = f.read_integer();
  f.check_io();
  f.close();
  f.check_io();
  return grsetup_entry_for(driver, mode);
}

int select_entry(int entry) {
  for (;;) {
    // Clears columns 10 to 14, which removes the old marker without touching the list that starts
    // at column 15.
    for (int row = kFirstListRow; row <= 22; ++row) write_at(10, row, "     ");
    write_at(kMarkerColumn, kFirstListRow - 1 + entry, "->");
    const char c = pc::readkey();
    if (c == kEnter) return entry;
    // An extended key arrives as a zero followed by its scan code. The second read must take that
    // code, or the next pass would see it as an ordinary character.
    if (c != 0) continue;
    const uint8_t scan = static_cast<uint8_t>(pc::readkey());
    // The selection wraps at both ends: up from entry 1 goes to 17, down from 17 goes to 1.
    if (scan == kScanUp) entry = entry == 1 ? kGraphicsChoices : entry - 1;
    else if (scan == kScanDown) entry = entry == kGraphicsChoices ? 1 : entry + 1;
  }
}

void remove_selection() {
  pc::TextFile f;
  f.assign(kSelectionFile);
  f.reset();
  if (f.io_result() != 0) return;  // nothing to delete, nothing to say
  f.close();
  f.check_io();
  f.erase();
  f.check_io();
  pc::write("file BGI.SEL deleted");
}

void write_selection(int entry) {
  pc::TextFile f;
  f.assign(kSelectionFile);
  f.rewrite();
  if (f.io_result() != 0) {
    pc::write("Driver selection unsuccesful");
    return;
  }
  f.write(bgi_sel_content(entry));
  f.check_io();
  pc::write("Driver for " + grsetup_description(entry) + " installed in BGI.SEL");
  f.close();
  f.check_io();
}

}  // namespace

// The order is the order on screen, entry k standing on row 3 + k. driver and resolution index the
// two name tables, so {9, 2, 4} reads "VGA 640 x 480".
const std::array<GraphicsChoice, kGraphicsChoices + 1> graphics_choices = {{
    {0, 0, 0},
    {0, 0, 0},   // AutoSelect
    {1, 4, 1},   {2, 4, 1}, {2, 5, 4}, {3, 0, 1}, {3, 1, 2}, {4, 0, 1}, {4, 1, 2},
    {5, 3, 2},   {6, 0, 4}, {7, 0, 5}, {8, 4, 1}, {8, 5, 3}, {9, 0, 1}, {9, 1, 2},
    {9, 2, 4},   {10, 0, 6},
}};

std::string grsetup_list_line(int entry) {
  if (entry == kAutoSelectEntry) return "AutoSelect";
  const GraphicsChoice& c = graphics_choices[entry];
  return std::string(kDriverNames[c.driver]) + kResolutions[c.resolution];
}

std::string grsetup_description(int entry) {
  // The longest line, "HERCMono 720 x 348", has exactly 18 characters, so no present entry is cut.
  return grsetup_list_line(entry).substr(0, kDescriptionCapacity);
}

std::string bgi_sel_content(int entry) {
  const GraphicsChoice& c = graphics_choices[entry];
  // Entry 16 gives "9 2 VGA 640 x 480"; preselect reads the two leading numbers back.
  return std::to_string(c.driver) + " " + std::to_string(c.mode) + " " + grsetup_description(entry);
}

int grsetup_entry_for(long driver, long mode) {
  // The search starts at 2, so AutoSelect is reached only as the fallback. The masks make driver
  // 265 count as 9.
  for (int k = 2; k <= kGraphicsChoices; ++k)
    if (graphics_choices[k].driver == (driver & 0xFF) && graphics_choices[k].mode == (mode & 0xFF))
      return k;
  return kAutoSelectEntry;
}

void grsetup_run() {
  // The screen's own colours, without blinking; the key line adds intensity.
  pc::textattr = pc::bios_read_cell(pc::bios_active_page()).attr & 0x7F;
  pc::clrscr();
  write_at(1, 1, "          SELECTION OF GRAPHICS DRIVER");
  pc::gotoxy(kKeyLineColumn, kKeyLineRow);
  key_caption(kArrows, "selection   ");
  key_caption(kEnterSymbol, "enter selection");
  for (int k = 1; k <= kGraphicsChoices; ++k)
    write_at(kListColumn, kFirstListRow - 1 + k, grsetup_list_line(k));

  const int entry = select_entry(preselect());

  // Both branches write at the cursor, so it is placed first.
  pc::gotoxy(kKeyLineColumn, kMessageRow);
  if (graphics_choices[entry].driver == 0) remove_selection();
  else write_selection(entry);

  pc::gotoxy(kKeyLineColumn, kKeyLineRow);
  key_caption(kEnterSymbol, "leave installation program");
  // The new key line has 28 characters and the old one 31, so the last three must be cleared.
  pc::clreol();
  pc::readln();
}
