#pragma once
#include <string>

// The error stop of the plotting layer. Once graphics mode has been entered a bad
// argument ends the program after a message and a key; before that the message is a
// short mark on row 24, the text below records it and the failing call returns.

// Procedure numbers that the message names.
enum PlotProcedure {
  kProcWorldDefine = 1,
  kProcWorldSelect = 2,
  kProcWindowDefine = 3,  // also the header text
  kProcWindowSelect = 4,
  kProcWorldFit = 7,
  kProcRegionSize = 13,
  kProcRegionFree = 14,
  kProcRegionStore = 15,
  kProcRegionRestore = 16,
  kProcCurveDraw = 18,
  kProcWindowHeaderClear = 22,
};

// Error codes.
constexpr int kPlotBadIndex = 2, kPlotBadValue = 3, kPlotTooFewPoints = 4,
              kPlotNoMemory = 6;

extern bool stop_on_error;          // set on every entry into graphics
extern std::string last_error_text; // "No errors" after each entry

void plot_error(int procedure, int code);
