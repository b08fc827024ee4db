#pragma once

// The one way a system becomes the current system: work_system, as an editor, a screen
// or the history left it, replaces current_system, and the replaced system is kept in
// the history when it holds poles (an empty system is not worth a slot).

// With the type number and error constant worked out first.
void system_accept();
// As it stands: for a system whose roots could not be found, which normalising would
// only make worse.
void system_accept_as_is();
