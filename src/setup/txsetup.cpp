#include "setup/txsetup.h"

#include <string>
#include <string_view>

#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text_mode_file.h"

namespace {

void write_at(int col, int row, std::string_view text) {
  pc::gotoxy(col, row);
  pc::write(text);
}

// Offers to delete the open file; only an answer starting with Y (or y) does.
void offer_delete(pc::TextFile& f) {
  write_at(5, 10, "Do you want to delete fixed mono textmode ? Yes or No");
  pc::writeln();
  std::string answer = pc::readln();
  f.close();
  f.check_io();
  if (!answer.empty() && pc::ascii_upper(answer[0]) == 'Y') {
    f.erase();
    f.check_io();
    write_at(5, 12, "TEXTMODE.SEL deleted");
  }
}

void create(pc::TextFile& f) {
  f.rewrite();
  if (f.io_result() != 0) {
    write_at(5, 10, "File TEXTMODE.SEL cannot be opened.");
    return;
  }
  f.write(kMonoModeWord);  // no line end: the file is exactly the word
  f.check_io();
  f.close();
  f.check_io();
  write_at(5, 10, "Fixed mono textmode selected.");
}

}  // namespace

void txsetup_run() {
  pc::clrscr();
  pc::TextFile f;
  f.assign(kTextModeFileName);
  f.reset();
  if (f.io_result() == 0) {
    offer_delete(f);
  } else {
    create(f);
  }
  write_at(5, 14, "Installation program completed. <Enter>");
  pc::readln();
}
