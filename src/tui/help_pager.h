#pragma once
#include <cstdint>

#include "platform/fixed_text.h"

// F1 help: one text file per topic and language beside the program.
extern FixedText<8> help_topic;
extern uint8_t help_section;
extern bool help_loaded;

void help_show();
void help_forget();
void help_init();
