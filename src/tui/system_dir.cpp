/*
 * Defines the directory texts that the screens share as globals.
 */
#include "tui/system_dir.h"

FixedText<kDirTextCapacity> start_dir;
FixedText<kDirTextCapacity> system_dir;
