#pragma once

// The language-file slots of the feedback screen, by what they say.
namespace feedback_slot {
// A texts
constexpr int kPolesHeading = 8, kZerosHeading = 9, kPanelHeading = 22, kSampleTime = 37;
constexpr int kContinuous = 62, kDiscrete = 63;
// B texts
constexpr int kPolePrompt = 17, kZeroPrompt = 18, kBlockGainPrompt = 154, kAdoptQuestion = 19;
constexpr int kRootsFailed = 20, kSystemKept = 21, kPressAnyKey = 10;
constexpr int kTooManyZeros = 94, kBlockGainZero = 95;
// V texts: the root-locus gain, the controller gain, the feedback gain
constexpr int kRootLocusGain = 1, kControllerGain = 2, kFeedbackGain = 3;
}  // namespace feedback_slot
