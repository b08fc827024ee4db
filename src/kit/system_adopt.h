#pragma once

// A system a screen has built in work_system (a discrete equivalent, a closed loop)
// made the current system as the user sees it happen: normalised, shown in the summary,
// named on row 2, shown again with its name, then accepted (the replaced system goes to
// the history).
void system_adopt_named();
