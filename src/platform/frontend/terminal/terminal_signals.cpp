#include "platform/frontend/terminal/terminal_signals.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace pc::term {
namespace {

constexpr std::array<int, 11> kSignals = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGSEGV, SIGBUS,
                                          SIGFPE,  SIGILL,  SIGABRT, SIGSYS,  SIGXCPU};

std::atomic<void (*)()> g_restore{nullptr};
struct Saved {
  bool installed = false;
  struct sigaction previous {};
};
std::array<Saved, kSignals.size()> g_saved;

bool is_fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL; }

extern "C" void on_ending_signal(int sig, siginfo_t* info, void*) {
  if (auto restore = g_restore.exchange(nullptr)) restore();
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] != sig || !g_saved[i].installed) continue;
    sigaction(sig, &g_saved[i].previous, nullptr);
  }
  // A fault the processor raised happens again when the instruction is retried, now
  // with the earlier action and the true fault address. Anything sent is sent again;
  // it arrives once this handler returns.
  if (is_fault(sig) && info != nullptr && info->si_code > 0) return;
  raise(sig);
}

}  // namespace

void install_restoring_signal_handlers(void (*restore)()) {
  g_restore = restore;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (g_saved[i].installed) continue;
    struct sigaction previous {};
    if (sigaction(kSignals[i], nullptr, &previous) != 0) continue;
    if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) continue;
    struct sigaction act {};
    act.sa_sigaction = on_ending_signal;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_SIGINFO;
    if (sigaction(kSignals[i], &act, nullptr) == 0) g_saved[i] = Saved{true, previous};
  }
}

void remove_restoring_signal_handlers() {
  g_restore = nullptr;
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (!g_saved[i].installed) continue;
    sigaction(kSignals[i], &g_saved[i].previous, nullptr);
    g_saved[i].installed = false;
  }
}

}  // namespace pc::term
