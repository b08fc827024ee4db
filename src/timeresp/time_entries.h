#pragma once

// The entries of the time-response menu besides the plot (time_plot.h).

// Entry 2: the partial fractions of X(s), or of X(z)/z for a discrete system.
void partial_fractions_show();
// Entry 3: the closed-form x(t).
void time_formula_show();
// Entry 4: a table of x over a range typed by the user, and single values on request.
void time_table();
// Entry 7: the title and key line of the discretization, then the discretization
// itself. False when it ended without anything to look at (cancelled, or the zeros of
// the sampled transform could not be found), so that no key is waited for.
bool time_discretize_entry();
// Entry 1: another input signal, typed by the user.
void input_signal_entry();
// work_system := current_system with the unit step applied, or without an input when
// the system has five poles already.
void input_step_apply();
// Row 22 under the menu: which input is applied.
void input_status_write();
