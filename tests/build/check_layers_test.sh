#!/usr/bin/env bash
# The include check (tools/check_layers) on small source trees made for each case: it
# must stop on every include that does not point down the table and on a table that
# cannot hold, and pass a tree whose includes all point down.
#   CMAKE             the cmake program
#   KOVAL_SOURCE_DIR  the project, for the check and the real tree
set -u
: "${CMAKE:?}" "${KOVAL_SOURCE_DIR:?}"
check=$KOVAL_SOURCE_DIR/tools/check_layers/check_layers.cmake
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fails=0

# tree NAME TABLE FILE=LINE...: a fresh tree under $work/NAME with the table and one
# file per argument, each holding the one line given (a '|' starts a second line).
tree() {
  local dir=$work/$1 entry path
  rm -rf "$dir"
  mkdir -p "$dir"
  printf '%s\n' "$2" > "$dir/layers.txt"
  shift 2
  for entry in "$@"; do
    path=$dir/${entry%%=*}
    mkdir -p "$(dirname "$path")"
    printf '%s\n' "${entry#*=}" | tr '|' '\n' > "$path"
  done
}

# expect NAME STATUS PATTERN: runs the check on tree NAME; the exit status must be 0
# (STATUS pass) or not (STATUS stop), and the output must match PATTERN (grep -E).
expect() {
  local out status
  out=$("$CMAKE" -DSOURCE_DIR="$work/$1" -P "$check" 2>&1)
  status=$?
  if { [ "$2" = pass ] && [ $status -ne 0 ]; } || { [ "$2" = stop ] && [ $status -eq 0 ]; }; then
    echo "FAIL: $1: expected the check to $2, it exited with $status:"
    echo "$out"
    fails=$((fails + 1))
  elif ! grep -Eq -- "$3" <<< "$out"; then
    echo "FAIL: $1: the output does not match '$3':"
    echo "$out"
    fails=$((fails + 1))
  fi
}

three='low
mid  low
top  mid'

# Down one folder, and down two through the middle one: allowed.
tree down "$three" \
  'low/a.h=#pragma once' \
  'mid/b.cpp=#include "low/a.h"' \
  'top/c.cpp=#include "mid/b.h"|#include "low/a.h"'
expect down pass '^$'

# An upward include, on the second line of its file: named with its line.
tree upward "$three" \
  'low/a.h=#pragma once' \
  'low/a.cpp=#include "low/a.h"|#include "top/c.h"' \
  'top/c.h=#pragma once'
expect upward stop 'upward/low/a\.cpp:2: includes top/c\.h, but low may use no other folder'

# Two folders side by side on one layer may not include each other.
tree sideways 'low
left   low
right  low' \
  'left/a.cpp=#include "right/b.h"' \
  'right/b.h=#include "low/c.h"'
expect sideways stop 'sideways/left/a\.cpp:1: includes right/b\.h, but left may use only low$'

# Every offending include is listed, not only the first.
tree several "$three" \
  'low/a.cpp=#include "mid/b.h"|#include "top/c.h"'
expect several stop 'low/a\.cpp:2: includes top/c\.h'
expect several stop '2 problem'

# A cycle in the table stops the check whatever the sources.
tree cycle 'low  top
mid  low
top  mid' 'low/a.h=#pragma once'
expect cycle stop 'builds on itself'

# A folder the table builds on must have a line of its own.
tree unknown 'low
mid  lwo' 'low/a.h=#pragma once'
expect unknown stop 'mid builds on lwo, which has no'

# A folder with sources and no line in the table cannot slip past the check.
tree stray "$three" 'extra/x.cpp=#include "top/c.h"'
expect stray stop 'stray/extra: a folder with sources but no line'

# A folder the table names but nobody has written yet is no problem, and what stands
# above it may still use what it would have built on.
tree unwritten 'low
kit  low
top  kit' 'top/c.cpp=#include "low/a.h"'
expect unwritten pass '^$'

# The front-end factory belongs to a program's main file only.
tree factory 'platform
app  platform' \
  'platform/frontend/select/frontend_select.h=#pragma once' \
  'app/app_main.cpp=#include "platform/frontend/select/frontend_select.h"' \
  'app/start.cpp=#include "platform/frontend/select/frontend_select.h"'
expect factory stop 'factory/app/start\.cpp:1: includes platform/frontend/select/frontend_select\.h, but only a program'"'"'s main file'
expect factory stop '1 problem'

# Angle brackets reach the same headers through the include path.
tree angle "$three" 'low/a.cpp=#include <vector>|#include <top/c.h>'
expect angle stop 'angle/low/a\.cpp:2: includes top/c\.h, but low may use no other folder'

# System headers and the folder's own headers are never an issue.
tree own "$three" 'low/a.cpp=#include <vector>|#include <sys/types.h>|#include "low/a.h"|#include "a_local.h"'
expect own pass '^$'

# The project's own sources hold to their table.
out=$("$CMAKE" -DSOURCE_DIR="$KOVAL_SOURCE_DIR/src" -P "$check" 2>&1) ||
  { echo "FAIL: the project's sources: $out"; fails=$((fails + 1)); }

[ $fails -eq 0 ] || { echo "$fails case(s) failed"; exit 1; }
