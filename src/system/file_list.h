#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos.h"

// The system files of the working directory, and the paged list the load dialog
// chooses from.

struct FileEntry {
  std::string name;  // as the host stores it
  pc::DosDate date;
};

// Every entry of the working directory whose name ends in extension, compared without
// regard to case (the host tells TEST.DFL from test.dfl, the user does not), sorted by
// name in byte order.
std::vector<FileEntry> file_entries(std::string_view extension);

// The date as the list shows it: day-month-year, two digits each ("07-03-96").
std::string file_date_text(const pc::DosDate& date);

// The list in the frame of the box at (box_col, box_row). name: the chosen entry's full
// name, empty when the list was empty or it was left otherwise; cancelled: Esc;
// hot_pressed: the hot letter, which asks for a change of directory.
void file_list_choose(int box_col, int box_row, std::string_view extension, char hot_letter,
                      std::string& name, bool& cancelled, bool& hot_pressed);

// The help pager from inside a dialog: the help files lie where the program started,
// not in the directory the dialog works in.
void dialog_help_show();
