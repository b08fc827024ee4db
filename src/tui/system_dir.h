#pragma once
#include "platform/fixed_text.h"

// The two directories of the system files: start_dir is the working directory when
// the program started (language and help files are found from there); system_dir is
// where the file dialogs look for and write system files. Both are set to the working
// directory at start-up; the dialogs change system_dir.
constexpr int kDirTextCapacity = 80;
extern FixedText<kDirTextCapacity> start_dir;
extern FixedText<kDirTextCapacity> system_dir;
