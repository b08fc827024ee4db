#pragma once

// The language-file slots of the root-locus screen, by what they say.
namespace rootlocus_slot {
constexpr int kMenu = 12, kMenuEntries = 4, kOptionGroup = 8;
// B texts
constexpr int kPlotHeader = 138, kTableTitle = 139, kPoles = 140, kZeros = 141;
constexpr int kAsymptotes = 142, kBreaks = 143, kAxisCrossings = 144, kCircleCrossings = 145;
constexpr int kAngles = 146, kStableFor = 147, kGainPrompt = 148, kClosedLoopTitle = 149;
constexpr int kAdoptQuestion = 150, kNeverStable = 151;
// A texts
constexpr int kBreakaway = 126, kBreakIn = 127, kDeparture = 128, kArrival = 129;
constexpr int kNone = 130, kCursorGain = 131;
// The verdicts are the stability screen's words.
constexpr int kStable = 99, kNotStable = 100;
}  // namespace rootlocus_slot
