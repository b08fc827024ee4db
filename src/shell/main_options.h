#pragma once

// The main menu's options box shows five flags as on/off values of option slot 8.
// Two are stored the other way round: value 1 on means the Bode gain form is off, and
// value 3 on means captions replace the key line.
constexpr int kMainOptionSlot = 8;
constexpr int kMainOptionCount = 5;

void options_from_flags();  // flags into the values, before the menu
void flags_from_options();  // values back into the flags, after it
