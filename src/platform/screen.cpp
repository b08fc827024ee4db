/*
 * Keeps the text display as one byte array, a character and an attribute per cell, page after
 * page. The BIOS-style calls, the cell functions and the raw peek and poke all work on that array.
 * Changes to what is shown raise g_generation, and visible_page compares it with the generation of
 * its last copy to decide whether to rebuild. screen_init brings everything to its start state
 * through bios_set_video_mode.
 */
#include "platform/screen.h"

#include <array>
#include <cstring>

#include "platform/settings.h"

namespace pc {
namespace {

constexpr uint32_t kPageBytes = 4096;
constexpr uint32_t kRowBytes = kScreenColumns * 2;

std::array<uint8_t, kPageBytes * kTextPages> g_memory{};
int g_mode = 3;
int g_active_page = 0;
struct Pos {
  int row0 = 0, col0 = 0;
};
std::array<Pos, kTextPages> g_cursor{};
int g_cursor_start = 6, g_cursor_end = 7;
// Starts one ahead of g_visible_generation, so the first call of visible_page builds the copy.
uint64_t g_generation = 1;
// The visible page as cells, rebuilt lazily for front ends.
std::array<Cell, kScreenCells> g_visible{};
uint64_t g_visible_generation = 0;

// A page out of range becomes page 0 rather than an error.
int clamp_page(int page) { return (page < 0 || page >= kTextPages) ? 0 : page; }

// Page 1, row0 2, col0 3 gives 4096 + 320 + 6 = 4422. Row and column are not checked here; cell_at
// and cell_put do that before calling.
uint32_t cell_offset(int page, int row0, int col0) {
  return static_cast<uint32_t>(clamp_page(page)) * kPageBytes +
         static_cast<uint32_t>(row0) * kRowBytes + static_cast<uint32_t>(col0) * 2;
}

// Blank means a space in attribute 0x07, light grey on black, on every page.
void blank_all() {
  for (uint32_t i = 0; i < g_memory.size(); i += 2) {
    g_memory[i] = ' ';
    g_memory[i + 1] = 0x07;
  }
}

}  // namespace

int bios_video_mode() { return g_mode; }
int bios_active_page() { return g_active_page; }

void bios_set_video_mode(int mode) {
  g_mode = mode;
  g_active_page = 0;
  blank_all();
  g_cursor = {};
  // Colour adapters draw the underline cursor on lines 6-7 of 8; the monochrome one
  // on 11-12 of 14.
  if (mode == 7) {
    g_cursor_start = 11;
    g_cursor_end = 12;
  } else {
    g_cursor_start = 6;
    g_cursor_end = 7;
  }
  ++g_generation;
}

void bios_set_cursor_position(int page, int row0, int col0) {
  page = clamp_page(page);
  g_cursor[page] = {row0, col0};
  // A move on a hidden page changes nothing on show, so it causes no redraw.
  if (page == g_active_page) ++g_generation;
}

void bios_get_cursor_position(int page, int& row0, int& col0) {
  page = clamp_page(page);
  row0 = g_cursor[page].row0;
  col0 = g_cursor[page].col0;
}

void bios_set_cursor_shape(int start_line, int end_line) {
  g_cursor_start = start_line;
  g_cursor_end = end_line;
  ++g_generation;
}

void bios_get_cursor_shape(int& start_line, int& end_line) {
  start_line = g_cursor_start;
  end_line = g_cursor_end;
}

Cell bios_read_cell(int page) {
  const Pos& p = g_cursor[clamp_page(page)];
  return cell_at(p.col0 + 1, p.row0 + 1, page);
}

// From row0 0, col0 78 a count of 4 fills columns 79 and 80 of row 1, then 1 and 2 of row 2.
// Writing stops at the last cell of the page, without scrolling.
void bios_write_cell(int page, uint8_t ch, uint8_t attr, int count) {
  const Pos p = g_cursor[clamp_page(page)];
  // Function 09h writes along the row and on into the next ones, like the hardware.
  int linear = p.row0 * kScreenColumns + p.col0;
  for (int i = 0; i < count && linear + i < kScreenCells; ++i) {
    int r = (linear + i) / kScreenColumns, c = (linear + i) % kScreenColumns;
    cell_put(c + 1, r + 1, Cell{ch, attr}, page);
  }
}

uint16_t screen_segment() { return g_mode == 7 ? 0xB000 : 0xB800; }

uint8_t screen_peek(uint32_t offset) {
  return offset < g_memory.size() ? g_memory[offset] : 0;
}

void screen_poke(uint32_t offset, uint8_t value) {
  if (offset >= g_memory.size()) return;
  // Writing the value already there leaves the generation alone, so repainting the same content
  // costs no redraw.
  if (g_memory[offset] != value) {
    g_memory[offset] = value;
    ++g_generation;
  }
}

Cell cell_at(int col, int row, int page) {
  if (col < 1 || col > kScreenColumns || row < 1 || row > kScreenRows) return Cell{};
  uint32_t o = cell_offset(page, row - 1, col - 1);
  return Cell{g_memory[o], g_memory[o + 1]};
}

void cell_put(int col, int row, Cell c, int page) {
  if (col < 1 || col > kScreenColumns || row < 1 || row > kScreenRows) return;
  uint32_t o = cell_offset(page, row - 1, col - 1);
  if (g_memory[o] != c.ch || g_memory[o + 1] != c.attr) {
    g_memory[o] = c.ch;
    g_memory[o + 1] = c.attr;
    ++g_generation;
  }
}

// The pointer stays the same between calls, but a later call may overwrite the cells behind it.
const Cell* visible_page() {
  if (g_visible_generation != g_generation) {
    uint32_t base = static_cast<uint32_t>(g_active_page) * kPageBytes;
    for (int i = 0; i < kScreenCells; ++i)
      g_visible[i] = Cell{g_memory[base + 2 * i], g_memory[base + 2 * i + 1]};
    g_visible_generation = g_generation;
  }
  return g_visible.data();
}

uint64_t screen_generation() { return g_generation; }
void screen_touch() { ++g_generation; }

CursorState cursor_state() {
  CursorState s;
  s.col = g_cursor[g_active_page].col0 + 1;
  s.row = g_cursor[g_active_page].row0 + 1;
  s.start_line = g_cursor_start;
  s.end_line = g_cursor_end;
  return s;
}

void screen_init() {
  std::string video = setting_or("KOVAL_VIDEO", "color");
  int mode = 3;
  // Any other word, "color" included, leaves mode 3.
  if (video == "mono") mode = 7;
  else if (video == "bw") mode = 2;
  bios_set_video_mode(mode);
}

}  // namespace pc
