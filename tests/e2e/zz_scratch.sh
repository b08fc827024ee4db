#!/bin/bash
# usage: run.sh SYSTEM SCRIPT
export KOVAL_DIST_DIR=/work/wt/freqscreen/build/dist KOVAL_BIN_DIR=/work/wt/freqscreen/build/bin KOVAL_E2E_WORK=/tmp/fq/work
. /work/wt/freqscreen/tests/e2e/time_lib.sh
export KOVAL_TEST_ENTRY=4
run_time "$1" "$2"
echo status $RUN_STATUS
