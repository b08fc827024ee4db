#pragma once

// The language-file slots of the stability screen, by what they say.
namespace stability_slot {
// B texts
constexpr int kRouthTitle = 157, kJuryTitle = 158, kClosedLoopTitle = 159;
constexpr int kGainPrompt = 160, kSignChanges = 161, kEpsilonNote = 162;
constexpr int kZeroRow = 163, kFinderRoots = 164, kCountsDiffer = 165;
constexpr int kJurySingular = 166, kStableFor = 167, kNeverStable = 168;
constexpr int kConditionsOnK = 152;
// A texts: the root counts (three for s, three for z, from these), the sign-change
// mark, the marginal gains and the verdict.
constexpr int kCountsS = 86, kCountsZ = 89, kSignChangeMark = 92, kMarginalGain = 93;
constexpr int kOscillation = 94, kRootAtZeroS = 95, kRootAtOneZ = 96, kRootAtMinusOneZ = 97;
constexpr int kDegreeDrops = 98, kStable = 99, kNotStable = 100;
}  // namespace stability_slot
