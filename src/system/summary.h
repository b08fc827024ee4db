#pragma once

// The system summary of work_system on the text screen: name, poles and zeros
// (rectangular or polar), both polynomials, both gains and, for a discrete system, the
// sampling time and the static error constant. It only draws; the key line and the
// waiting are the caller's.
void system_summary_show(bool polar);
