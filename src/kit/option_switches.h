#pragma once
#include <initializer_list>

// A screen's options as one option box of on/off switches: the labels of language
// option group `group`, one per switch, the box at (col, row); each switch starts as
// its variable and is written back when the box closes.
void option_switches_run(int group, int col, int row, std::initializer_list<bool*> switches);
