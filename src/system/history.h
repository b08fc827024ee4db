#pragma once
#include <cstdint>

#include "system/system_record.h"

// The last five replaced systems, newest first.
constexpr int kHistorySlots = 5;

void history_init();  // emptied at start-up
extern uint8_t history_count;  // used slots 1..history_count, contiguous
void history_push();  // keeps a copy of current_system as the newest entry
void history_get(int k, SystemRecord& target);
void history_restore(int k);  // slot k becomes current; the current one the newest entry
void history_delete(int k);
// Main-menu entry 7; history_index is the shown system (0 the current one, k slot k).
extern int history_index;
void history_browser();
// Read access for the browser and tests: slot k (1..history_count).
const SystemRecord& history_slot(int k);
