#include "system/history.h"

#include <array>
#include <memory>

namespace {

// Slot 1 is the most recent; unused slots are empty.
std::array<std::unique_ptr<SystemRecord>, kHistorySlots + 1> g_slots;

bool valid(int k) { return k >= 1 && k <= history_count; }

// Removes slot k and closes the gap; the caller has taken what it needed.
void remove_slot(int k) {
  for (int j = k; j < history_count; ++j) g_slots[j] = std::move(g_slots[j + 1]);
  g_slots[history_count].reset();
  --history_count;
}

}  // namespace

uint8_t history_count = 0;

void history_init() {
  for (auto& s : g_slots) s.reset();
  history_count = 0;
}

void history_push() {
  // The oldest of five falls out; the rest move one place down.
  for (int j = kHistorySlots; j > 1; --j) g_slots[j] = std::move(g_slots[j - 1]);
  g_slots[1] = std::make_unique<SystemRecord>(current_system);
  if (history_count < kHistorySlots) ++history_count;
}

void history_get(int k, SystemRecord& target) {
  if (valid(k)) system_copy(*g_slots[k], target);
}

const SystemRecord& history_slot(int k) {
  static const SystemRecord empty;
  return valid(k) ? *g_slots[k] : empty;
}

void history_restore(int k) {
  if (!valid(k)) return;
  system_copy(*g_slots[k], work_system);
  remove_slot(k);
  history_push();
  system_copy(work_system, current_system);
}

void history_delete(int k) {
  if (!valid(k)) return;
  system_copy(*g_slots[k], work_system);
  remove_slot(k);
}
