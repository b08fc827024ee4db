#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/language_layout.h"
#include "platform/dos.h"
#include "platform/fixed_text.h"

// The texts of the language file chosen at start-up. Screens name a text by its slot:
// lang_a[27], lang_b[154], lang_v[1]; menus and option boxes copy theirs from
// language_block.

extern uint8_t language_code;  // 1 Dutch, 2 English, 3 German (help-file names)
extern uint8_t date_order;     // 0: month before day; anything else: day before month
extern FixedText<11> date_text;

// Bytes 0..8040 of the file as they stand there: the language code, the menu texts,
// option labels, value captions and hot-key positions (offsets in language_layout.h).
extern std::array<uint8_t, language_layout::kResidentBlockSize> language_block;

// Indexed from 1, as the slots are numbered; element 0 is unused.
extern FixedText<25> lang_a[language_layout::kATexts + 1];
extern FixedText<80> lang_b[language_layout::kBTexts + 1];
extern FixedText<3> lang_v[language_layout::kVTexts + 1];
extern FixedText<3> lang_month[language_layout::kMonths + 1];

// Shortened copies made at loading: the number editors' message (A1) and the key-line
// labels.
extern FixedText<25> unreadable_message;
// The labels after the key captions; the language file gives them their first values and
// screens may change them before drawing a key line.
extern FixedText<10> label_f1, label_esc_short, label_f3, label_f4, label_print,
    label_cursor_enter, label_esc_plusminus;
extern FixedText<20> label_esc, label_f6, label_f8, label_f9;
extern FixedText<30> label_f10;

// Chooses, reads and distributes the language file, then builds date_text. Without a
// file that opens it writes three fixed lines to standard output and ends the program
// with exit code 0; a file shorter than a language file stops with the run-time error.
void language_load(std::string_view program_dir);

// The file language_load reads: one command-line argument names it (its first 8
// characters and ".Txt"); otherwise "DefLang.Txt" when it opens; otherwise the file of
// the country's language. Each in program_dir, else in the installed data folder
// (platform/data_files.h).
std::string language_file_choose(std::string_view program_dir);
int country_code_get();  // the DOS country code
std::string_view language_file_for_country(int country_code);  // "Nederlan.Txt", ...

// Places a whole file image (kFileSize bytes) into the globals above, with the shortened
// copies.
void language_distribute(std::string_view file_image);

void date_text_make();  // from today's date
// The date as date_text shows it: " 7 Mar 1996" with a date order of 1, "Mar  7 1996"
// with 0.
std::string date_text_build(const pc::DosDate& date);

// Readers of language_block, for loading menus and option boxes.
std::string_view language_menu_text(int menu, int entry);
uint8_t language_menu_hot_key(int menu, int entry);
std::string_view language_option_label(int group, int entry);
uint8_t language_option_hot_key(int group, int entry);
std::string_view language_value_caption(int group, int entry, int which);  // which 0, 1
