#pragma once

// TEXTMODE.SEL in the current directory switches koval to its monochrome colours. As
// txsetup writes it, it holds the 8 characters "MonoMode" and no line end; any other
// content still makes the file present but selects nothing.
constexpr const char* kTextModeFileName = "TEXTMODE.SEL";
constexpr const char* kMonoModeWord = "MonoMode";

// True when TEXTMODE.SEL exists and the first 8 characters of its first line are
// exactly "MonoMode". A read or close that fails on the opened file stops the program
// with the run-time error.
bool text_mode_file_selects_mono();
