/*
 * Parks an ending signal in one atomic for later: the handler only stores its number, and
 * end_if_signalled takes it out and acts on it in ordinary code. Installing saves each earlier
 * disposition and releasing puts it back, with one index shared by the signal table and both
 * arrays.
 */
#include "platform/frontend/common/held_signals.h"

#include <signal.h>

#include <atomic>

#include "platform/process.h"

namespace pc {
namespace {

constexpr int kHeldSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

std::atomic<int> g_held{0};
struct sigaction g_previous[sizeof kHeldSignals / sizeof kHeldSignals[0]];
bool g_installed[sizeof kHeldSignals / sizeof kHeldSignals[0]] = {};

extern "C" void on_held_signal(int sig) {
  int none = 0;
  // Stores only into 0, so the first signal wins: with SIGTERM held, a later SIGINT changes
  // nothing.
  g_held.compare_exchange_strong(none, sig);
}

}  // namespace

void hold_ending_signals() {
  for (size_t i = 0; i < sizeof kHeldSignals / sizeof kHeldSignals[0]; ++i) {
    // A repeated call must not save our own handler as the previous one.
    if (g_installed[i]) continue;
    struct sigaction previous {};
    if (sigaction(kHeldSignals[i], nullptr, &previous) != 0) continue;
    // A signal ignored by whoever started us (nohup) stays ignored.
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_handler = on_held_signal;
    sigemptyset(&act.sa_mask);
    // The next one finds the default action: a program that does not pump still ends.
    act.sa_flags = SA_RESETHAND;
    if (sigaction(kHeldSignals[i], &act, &g_previous[i]) == 0) g_installed[i] = true;
  }
}

void release_ending_signals() {
  for (size_t i = 0; i < sizeof kHeldSignals / sizeof kHeldSignals[0]; ++i) {
    if (!g_installed[i]) continue;
    sigaction(kHeldSignals[i], &g_previous[i], nullptr);
    g_installed[i] = false;
  }
}

int held_ending_signal() { return g_held.load(); }

void end_if_signalled() {
  if (const int sig = g_held.exchange(0)) end_by_signal(sig);
}

}  // namespace pc
