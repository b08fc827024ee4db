// Where the program shows each language text and how much room it leaves there.
#include "lang/language_rules.h"

namespace {

// Both ends belong to the range: {26, 28} is three slots and {43, 43} is one.
struct Range {
  int first, last;
};

// make is a plain function such as slot_a or slot_month, so one loop serves the kinds of slot that
// are numbered by a single index. Menu and option slots need two numbers and have helpers of their
// own below.
void add_range(std::vector<SlotRef>& out, SlotRef (*make)(int), Range r) {
  for (int k = r.first; k <= r.last; ++k) out.push_back(make(k));
}

// Both ends are included and the start is free, so that part of a menu can be named:
// menu_entries(1, 8, 9) gives the last two entries of menu 1.
std::vector<SlotRef> menu_entries(int menu, int first, int last) {
  std::vector<SlotRef> out;
  for (int i = first; i <= last; ++i) out.push_back(slot_m(menu, i));
  return out;
}

// Counts from entry 1, unlike menu_entries: the second argument is how many entries there are, not
// a first one.
std::vector<SlotRef> option_entries(int group, int count) {
  std::vector<SlotRef> out;
  for (int i = 1; i <= count; ++i) out.push_back(slot_k(group, i));
  return out;
}

// Collects the slots the program shows. The ranges touch but do not overlap, so a slot is listed
// once; one that falls in a gap, such as A25 or B28, is not listed. A screen that starts to use a
// new text needs its slot added here.
std::vector<SlotRef> used_slots() {
  std::vector<SlotRef> used;
  // Only the first element names its type; the bare pairs after it take Range from there, so a
  // range put in front must carry the name.
  for (Range r : {Range{1, 24}, {26, 28}, {30, 41}, {43, 43}, {49, 49}, {53, 55}, {57, 58},
                  {60, 60}, {62, 64}, {73, 78}, {81, 81}, {84, 85}, {86, 100}, {101, 117},
                  {120, 122}, {126, 131}, {132, 132}}) {
    add_range(used, slot_a, r);
  }
  for (Range r : {Range{1, 27}, {29, 34}, {36, 37}, {40, 73}, {75, 84}, {86, 93}, {94, 95},
                  {118, 118}, {120, 120}, {123, 133}, {138, 151}, {152, 156}, {157, 168},
                  {169, 170}}) {
    add_range(used, slot_b, r);
  }
  // The frequency screen's messages for a pole on the frequency axis and a refused
  // range.
  add_range(used, slot_a, {123, 125});
  add_range(used, slot_b, {110, 110});
  // Pairs of a menu and its number of slots, which can be more than the menu shows at once: menu 3
  // has eight because entry 8 stands in for entry 2 with a discrete system, and menu 11 has a
  // fifth entry that stands in for its first.
  for (auto [menu, count] : {std::pair{1, 9}, {2, 5}, {3, 8}, {4, 7}, {5, 4}, {6, 7}, {10, 4}, {11, 5}, {12, 4}}) {
    for (SlotRef s : menu_entries(menu, 1, count)) used.push_back(s);
  }
  // The same for option groups, as group and number of entries. The counts of groups 1, 6, 7 and 8
  // are repeated in slots_with_captions() and option_groups(), so a change has to be made in all
  // three.
  for (auto [group, count] : {std::pair{1, 5}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 3}, {7, 3}, {8, 2},
                              {14, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}}) {
    for (SlotRef s : option_entries(group, count)) used.push_back(s);
  }
  add_range(used, slot_v, {1, 3});
  add_range(used, slot_month, {1, 12});
  return used;
}

// The option slots that have a pair of value captions besides their label, 5 + 3 + 3 + 2 + 5 = 18
// in all. Groups 2 to 5 are used as well but are left out here: their label heads a value box.
std::vector<SlotRef> slots_with_captions() {
  std::vector<SlotRef> out = option_entries(1, 5);
  for (SlotRef s : option_entries(6, 3)) out.push_back(s);
  for (SlotRef s : option_entries(7, 3)) out.push_back(s);
  for (SlotRef s : option_entries(8, 2)) out.push_back(s);
  for (int group : {14, 16, 17, 18, 19}) out.push_back(slot_k(group, 1));
  return out;
}

// The most characters a single text may have at the place named beside it. Where a row gives its
// starting column, the limit is what remains of an 80-column row: from column 22 that is 80 - 22 +
// 1 = 59, as for B31. Moving such a text on its screen means changing its limit here.
std::vector<FitRule> fits() {
  // A limit can be wider than the slot: A6 has room for 39 characters on the screen, but an A slot
  // holds 25, and the smaller number counts. The rows are not in strict slot order (B94 and B95
  // follow B21), so search for the slot before adding one.
  std::vector<FitRule> f = {
      {slot_a(1), 20, "the message right of a number field"},
      {slot_a(2), 10, "the label after \"Esc\" on the edit key line"},
      {slot_a(6), 39, "the left half of the coefficient form"},
      {slot_a(7), 41, "the numerator half of the coefficient form"},
      {slot_a(8), 13, "the pole column of the system summary"},
      {slot_a(9), 17, "the zero column of the system summary"},
      {slot_a(10), 21, "the left heading of the quick-edit grids"},
      {slot_a(11), 16, "the right heading of the quick-edit factor grid"},
      {slot_a(12), 35, "the quick-edit window"},
      {slot_a(20), 11, "the Enter button of the load dialog"},
      {slot_a(21), 12, "the F6 label inside the quick-edit window"},
      {slot_a(22), 23, "the right panel of the feedback screen"},
      {slot_a(23), 15, "the denominator column of the system summary"},
      {slot_a(24), 15, "the numerator column of the system summary"},
      {slot_a(26), 10, "the F10 label, before \"Alt+X\" on the key line"},
      {slot_a(27), 5, "the label after \"Esc\", before \"F1\" on the key line"},
      {slot_a(28), 9, "the F9 label, before \"F10\" on the key line"},
      {slot_a(30), 42, "the load and save dialog boxes"},
      {slot_a(31), 27, "the label above the file list"},
      {slot_a(34), 21, "the prompt left of the time field"},
      {slot_a(36), 10, "the P label of the plot key line"},
      {slot_a(37), 22, "the right panel of the feedback screen"},
      {slot_a(38), 42, "the save dialog box"},
      {slot_a(53), 13, "the label after \"Esc\" in an option box, before \"F1\""},
      {slot_a(54), 10, "the Enter label of the cross-hair key line"},
      {slot_a(55), 10, "the Esc label of the read-out key line"},
      {slot_a(58), 10, "the Enter label of the confirmation key line"},
      {slot_a(60), 10, "the F4 label of the cross-hair key line"},
      {slot_a(62), 23, "the right panel of the feedback screen"},
      {slot_a(63), 23, "the right panel of the feedback screen"},
      {slot_a(64), 10, "the label after the OK caption"},
      {slot_a(73), 20, "the caption prompt on the key line"},
      {slot_a(74), 9, "the PgDn label of the history browser"},
      {slot_a(75), 11, "the Enter label of the history browser"},
      {slot_a(81), 7, "the label after \"Esc\" in the plot options menu"},
      {slot_a(102), 45, "the bottom frame of the help window"},
      {slot_a(103), 7, "the F1 label, before the next key item"},
      {slot_a(107), 8, "the value column of the time table"},
      {slot_a(108), 22, "the heading of the quick-edit factor grid"},
      {slot_a(109), 14, "the name label left of the quick-edit name cell"},
      {slot_a(112), 5, "a key caption"},
      {slot_a(113), 7, "the Esc label of the loaded-system view"},
      {slot_a(114), 9, "the F2 label, before \"F6\" on the key line"},
      {slot_a(120), 39, "the left half of the coefficient form"},
      {slot_b(1), 72, "the pole-count prompt with \"4): \" and its field"},
      {slot_b(3), 24, "the gain label left of the quick-edit gain cell"},
      {slot_b(4), 24, "the gain label left of the quick-edit gain cell"},
      {slot_b(5), 33, "the left half of the coefficient form"},
      {slot_b(6), 35, "the numerator half of the coefficient form"},
      {slot_b(7), 63, "the note below the coefficient list"},
      {slot_b(8), 75, "the message box"},
      {slot_b(9), 70, "the message box, with the limit after it"},
      {slot_b(10), 75, "the message box"},
      {slot_b(11), 75, "the message box"},
      {slot_b(12), 70, "the pole-count prompt with \"4) : \" and its field"},
      {slot_b(13), 64, "the factor window"},
      {slot_b(14), 58, "the factor window, with its field"},
      {slot_b(15), 70, "the zero-count prompt with \"4) : \" and its field"},
      {slot_b(17), 32, "the prompt left of the pole selection field"},
      {slot_b(18), 32, "the prompt left of the zero selection field"},
      {slot_b(19), 79, "one screen row"},
      {slot_b(20), 75, "the message box"},
      {slot_b(21), 75, "the message box"},
      {slot_b(94), 75, "the message box of the feedback screen"},
      {slot_b(95), 79, "one screen row"},
      {slot_b(22), 51, "the bottom row of the system summary"},
      {slot_b(23), 32, "the title screen from column 49"},
      {slot_b(24), 42, "the title screen from column 39"},
      {slot_b(25), 64, "the main menu title from column 17"},
      {slot_b(26), 62, "the title screen from column 19"},
      {slot_b(27), 79, "one screen row"},
      {slot_b(31), 59, "the title row from column 22"},
      {slot_b(32), 70, "the prompt with its field"},
      {slot_b(33), 70, "the prompt with its field"},
      {slot_b(34), 74, "the title row from column 7"},
      {slot_b(36), 45, "the message box"},
      {slot_b(37), 41, "the message box"},
      {slot_b(40), 45, "the message box"},
      {slot_b(41), 45, "the message box"},
      {slot_b(42), 33, "the load dialog box"},
      {slot_b(43), 66, "the quick-edit key line"},
      {slot_b(44), 20, "a key-line label"},
      {slot_b(45), 55, "the key line from column 26"},
      {slot_b(46), 30, "the message box, with the file name after it"},
      {slot_b(49), 55, "the title of the input form"},
      {slot_b(50), 55, "the prompt of the input form"},
      {slot_b(51), 55, "the prompt of the input form"},
      {slot_b(54), 77, "one screen row after \"  5\""},
      {slot_b(55), 63, "the title row from column 18"},
      {slot_b(56), 79, "the key line"},
      {slot_b(57), 63, "the title row from column 18"},
      {slot_b(58), 61, "the title row from column 20"},
      {slot_b(59), 70, "the prompt with its field"},
      {slot_b(60), 41, "row 24 from column 40"},
      {slot_b(61), 63, "the title row from column 18"},
      {slot_b(62), 61, "row 12 from column 20"},
      {slot_b(64), 58, "the title row from column 23"},
      {slot_b(65), 70, "the prompt with its field"},
      {slot_b(66), 79, "one screen row"},
      {slot_b(67), 68, "the title row from column 13"},
      {slot_b(68), 79, "one screen row"},
      {slot_b(69), 24, "the bottom rows of the summary and the frequency screen"},
      {slot_b(71), 71, "the title row from column 10"},
      {slot_b(72), 71, "the title row from column 10"},
      {slot_b(73), 22, "the prompt left of the frequency field"},
      {slot_b(75), 71, "the title row from column 10"},
      {slot_b(76), 70, "the prompt with its field"},
      {slot_b(78), 71, "the title row from column 10"},
      {slot_b(79), 71, "the title row from column 10"},
      {slot_b(80), 70, "the prompt with its field"},
      {slot_b(81), 60, "the result row, with a number and the unit after it"},
      {slot_b(82), 60, "the result row, with a number after it"},
      {slot_b(83), 60, "the result row, with two numbers after it"},
      {slot_b(84), 51, "the title row from column 30"},
      {slot_b(86), 71, "the heading from column 10"},
      {slot_b(91), 21, "the plot key line, before the F4 item"},
      {slot_b(92), 64, "the title row from column 17"},
      {slot_b(93), 45, "the message box"},
      {slot_b(110), 66, "a table row, after its frequency"},
      {slot_b(118), 32, "the message box, after the file name"},
      {slot_b(120), 51, "the key line of the save dialog"},
      {slot_b(123), 63, "the title row from column 18"},
      {slot_b(124), 80, "one screen row"},
      {slot_b(125), 45, "the zero-denominator message box"},
      {slot_b(126), 80, "one notice row of the title screen"},
      {slot_b(127), 80, "one notice row of the title screen"},
      {slot_b(128), 80, "one notice row of the title screen"},
      {slot_b(129), 80, "one notice row of the title screen"},
      {slot_b(130), 80, "the input row under the time-response menu"},
      {slot_b(131), 79, "the failure row of the time-response menu"},
      {slot_b(132), 79, "one screen row of the time plot's prompt"},
      {slot_b(133), 79, "the failure row of the time-response menu"},
      {slot_b(155), 79, "one screen row"},
      {slot_b(156), 79, "one screen row"},
      {slot_b(169), 76, "one screen row from column 5"},
      {slot_b(170), 36, "the title screen, with the mouse driver version after it"},
  };
  // Entries beside which an option or value box opens.
  for (SlotRef s : menu_entries(1, 8, 9)) f.push_back({s, 26, "beside the options box"});
  // All seven entries of menu 6 and all four of menu 10 stay within 26 characters, eight fewer
  // than a menu slot can hold; in menu 1 this goes for entries 8 and 9 alone.
  for (SlotRef s : menu_entries(6, 1, 7)) f.push_back({s, 26, "beside the value boxes"});
  for (SlotRef s : menu_entries(10, 1, 4)) f.push_back({s, 26, "beside the option boxes"});
  // Six texts, A86 to A91, share one limit; A92 has a narrower place and gets its own rule after
  // the loop.
  for (int k = 86; k <= 91; ++k) f.push_back({slot_a(k), 23, "a root count of the stability screen"});
  f.push_back({slot_a(92), 18, "right of the stability array"});
  // The four value boxes have one label each. The frame has room for 24 characters, but an option
  // slot holds 18, so the slot is the tighter bound.
  for (int group = 2; group <= 5; ++group) {
    f.push_back({slot_k(group, 1), 24, "the top frame of the value box"});
  }
  return f;
}

// Texts whose length must be met exactly, because something on the screen lines up with their end.
// A shorter text spoils the picture as much as a longer one, so spaces that pad a text count. A3
// and A84 share the length 13, and A4 and A85 share 19, which keeps the typed and filled-in rows
// in line.
std::vector<ExactRule> exact() {
  return {
      {slot_a(3), 13, "the filled-in conjugate row lines up with the typed rows"},
      {slot_a(4), 19, "the filled-in conjugate row lines up with the typed rows"},
      {slot_a(84), 13, "the filled-in conjugate row lines up with the typed rows"},
      {slot_a(85), 19, "the filled-in conjugate row lines up with the typed rows"},
      {slot_a(122), 5, "its '=' stands under the '=' of the rows above"},
      {slot_b(16), 45, "it is the top edge of the 45-column quick-edit frame"},
      {slot_b(154), 40, "the value written after it is edited at column 43"},
      {slot_v(1), 3, "\"V1 = \" takes the place of \"K   = \""},
      {slot_v(2), 2, "the frame of the controller block follows it"},
      {slot_v(3), 3, "the frame of the feedback block follows it"},
  };
}

// Texts that share one row, with the most characters they may have in total. Fixed parts such as a
// field or a file name are already taken off the limit. If A27 uses the 5 characters fits() allows
// it, A57 has 16 - 5 = 11 left; the same 16 holds with A41 in the place of A27.
std::vector<TogetherRule> together() {
  // These limits come on top of those for single texts, and the tighter one decides. B5 may have
  // 33 characters by itself but only 30 together with A121, and A85, which is exactly 19 long,
  // leaves 23 - 19 = 4 for A106.
  return {
      {{slot_a(5), slot_b(29)}, 74, "the zero-count prompt with \": \" and its field"},
      {{slot_a(13), slot_a(14)}, 40, "the quick-edit window"},
      {{slot_a(15), slot_a(16), slot_a(17)}, 40, "the quick-edit window"},
      {{slot_a(106), slot_a(18), slot_a(19)}, 40, "the quick-edit window"},
      {{slot_a(31), slot_a(101)}, 34, "the help-file message, with the file name between"},
      {{slot_a(57), slot_a(27)}, 16, "the key line between F6 and F8"},
      {{slot_a(57), slot_a(41)}, 16, "the key line between F6 and F8"},
      {{slot_a(57), slot_a(27), slot_a(28), slot_a(49), slot_a(36)}, 34,
       "the key line of the time plot"},
      {{slot_a(63), slot_b(69)}, 45, "the bottom row of the frequency screen"},
      {{slot_a(76), slot_a(78)}, 26, "the history browser's top row, with a count"},
      {{slot_a(77), slot_a(78)}, 25, "the history browser's top row, with two numbers"},
      {{slot_a(85), slot_a(106)}, 23, "the angle prompt of a real root, before its field"},
      {{slot_a(112), slot_a(110)}, 13, "the Del item of the history browser"},
      {{slot_b(5), slot_a(121)}, 30, "the pole-count prompt with \"4) : \" and its field"},
      {{slot_b(153), slot_a(104), slot_a(105)}, 68, "the main menu's bottom row"},
  };
}

// Characters that must stand at a given position of a text. A positive position counts from the
// start, with 1 the first character, and a negative one from the end, with -1 the last; the string
// lists the characters accepted there. In a B27 of 79 characters, -6 is character 74 and -4 is
// character 76.
std::vector<LetterRule> letters() {
  // The screens expect these characters at fixed places, so a position changed here without its
  // screen would let a click or a drawn key letter miss the word. The three items of B91 start at
  // 1, 8 and 15, seven apart, which fills the 21 characters fits() gives that text.
  return {
      {slot_a(40), 1, " ", "it follows a number directly"},
      {slot_b(54), 1, " ", "it follows the digit 5 directly"},
      {slot_b(69), -1, " ", "the constant's name follows it directly"},
      {slot_b(27), -6, "YJyj", "the click zone for yes lies there"},
      {slot_b(27), -4, "Nn", "the click zone for no starts there"},
      {slot_b(19), -6, "YJyj", "the click zone for yes lies there"},
      {slot_b(19), -4, "Nn", "the click zone for no lies there"},
      {slot_b(66), -4, "YJyj", "the click zone for yes lies there"},
      {slot_b(66), -2, "Nn", "the click zone for no lies there"},
      {slot_a(116), 1, "YJyj", "the click zone for yes lies there"},
      {slot_a(116), 5, "Nn", "the click zone for no lies there"},
      {slot_b(42), 1, "DV", "it is the hot letter; the save dialog knows Alt+D and Alt+V"},
      {slot_b(91), 1, "A", "the key letter A is drawn over it"},
      {slot_b(91), 8, "R", "the key letter R is drawn over it"},
      {slot_b(91), 15, "C", "the key letter C is drawn over it"},
  };
}

// Entries that stand on the screen together, so that their hot keys compete. An entry may belong
// to several groups: entries 2 to 4 of menu 11 are in the stability menu of both kinds of system,
// and their hot keys have to suit both.
std::vector<HotKeyGroupRule> menu_groups() {
  // The discrete menu has six entries: 1, 8, 3, 4, 5 and 6. Entry 8 takes the place of entry 2,
  // and entry 7 is left out.
  std::vector<SlotRef> discrete_time_menu = {slot_m(3, 1), slot_m(3, 8)};
  for (SlotRef s : menu_entries(3, 3, 6)) discrete_time_menu.push_back(s);
  return {
      {menu_entries(1, 1, 9), "the main menu"},
      {menu_entries(2, 1, 5), "the input menu"},
      {menu_entries(3, 1, 7), "the time-response menu"},
      {discrete_time_menu, "the time-response menu of a discrete system"},
      {menu_entries(4, 1, 7), "the frequency-response menu"},
      {menu_entries(5, 1, 4), "the plot-type menu"},
      {menu_entries(6, 1, 7), "the frequency-plot options menu"},
      {menu_entries(10, 1, 4), "the time-plot options menu"},
      {menu_entries(11, 1, 4), "the stability menu"},
      {menu_entries(12, 1, 4), "the root-locus menu"},
      {{slot_m(11, 5), slot_m(11, 2), slot_m(11, 3), slot_m(11, 4)},
       "the stability menu of a discrete system"},
  };
}

// The same for option boxes, where a group of slots is one box. Only groups 1, 6, 7 and 8 have
// more than one entry and are written out.
std::vector<HotKeyGroupRule> option_groups() {
  std::vector<HotKeyGroupRule> groups = {
      {option_entries(1, 5), "the options box of the main menu"},
      {option_entries(6, 3), "the display options box"},
      {option_entries(7, 3), "the stability options box"},
      {option_entries(8, 2), "the root-locus options box"},
  };
  // Boxes with a single entry. With the four above they make up the thirteen option groups of
  // used_slots(), so a new group has to be entered in both places.
  for (int group : {2, 3, 4, 5, 14, 16, 17, 18, 19}) {
    groups.push_back({{slot_k(group, 1)}, "its option box"});
  }
  return groups;
}

}  // namespace

// The tables are built at the first call and kept for the rest of the run, so the reference stays
// valid and later calls cost nothing. The rules are constant: a change belongs in the functions
// above.
const LanguageRules& language_rules() {
  static const LanguageRules rules = [] {
    LanguageRules r;
    r.used = used_slots();
    r.with_captions = slots_with_captions();
    r.fits = fits();
    r.exact = exact();
    r.together = together();
    r.letters = letters();
    // Two choices, not two words: either letter of "ES" stands for the single factor, and "D" for
    // the double one.
    r.key_names = {{slot_b(13), {"ES", "D"}, "the factor editor takes E or S for a single "
                                             "factor and D for a double one"}};
    r.menu_groups = menu_groups();
    r.option_groups = option_groups();
    // One text from each of the three quick-edit rows that together() limits to 40 characters.
    r.choice_keys = {slot_a(13), slot_a(16), slot_a(18)};
    r.choice_where = "the quick-edit choice";
    // Entry 8 of menu 3 replaces entry 2 when the system is discrete, so the two are paired here
    // to answer to the same hot key in both forms of the menu.
    r.same_hot_key_as_original = slot_m(3, 2);
    r.same_hot_key_replacement = slot_m(3, 8);
    return r;
  }();
  return rules;
}
