#pragma once

// Where the bar of the file list stands: pages of eight rows over the sorted entries.
// Only the movement rules; file_list_choose draws what this says.
struct FilePager {
  static constexpr int kRows = 8;

  int count = 0;  // entries in the list
  int page = 0;   // 0-based
  int row = 1;    // 1..rows_on_page()

  int pages() const { return (count + kRows - 1) / kRows; }
  int first() const { return page * kRows; }  // index of the page's first entry
  int rows_on_page() const {
    const int left = count - first();
    return left < kRows ? left : kRows;
  }
  int chosen() const { return first() + row - 1; }  // index under the bar

  // Down on the last row turns to the next page, and from the last page to the first
  // row of the same page.
  void down() {
    if (row < rows_on_page()) {
      ++row;
    } else {
      if (page + 1 < pages()) ++page;
      row = 1;
    }
  }
  // Up on the first row turns to the previous page's last row, and on the first page
  // goes to its own last row.
  void up() {
    if (row > 1) {
      --row;
    } else if (page > 0) {
      --page;
      row = rows_on_page();
    } else {
      row = rows_on_page();
    }
  }
  // Paging keeps the row, held on the last entry of a shorter page.
  void page_down() {
    if (page + 1 >= pages()) return;
    ++page;
    if (row > rows_on_page()) row = rows_on_page();
  }
  void page_up() {
    if (page > 0) --page;
  }
  void row_clicked(int r) {
    if (r >= 1 && r <= rows_on_page()) row = r;
  }
};
