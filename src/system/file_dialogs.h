#pragma once

// The dialogs between the system record and the system files. Both work in system_dir
// and leave start_dir the working directory again.

// Lists the system files, reads the chosen one into work_system and shows it; Enter
// there clears edit_cancelled, and the caller accepts work_system as it accepts an
// editor's result. Del deletes the file after asking.
void system_load_dialog();
// Writes work_system to a file whose name the user types.
void system_save_dialog();
