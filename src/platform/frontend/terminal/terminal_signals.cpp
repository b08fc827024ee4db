#include "platform/frontend/terminal/terminal_signals.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <cerrno>

namespace pc::term {
namespace {

// The signals that end a process unless handled, in the order of signal(7); the
// real-time ones (SIGRTMIN..SIGRTMAX, only known at run time) are added below.
constexpr int kFixedEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP,   SIGABRT, SIGBUS,
    SIGFPE,  SIGUSR1, SIGSEGV,   SIGUSR2, SIGPIPE,   SIGALRM, SIGTERM,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
    SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
    SIGSYS,
};
constexpr size_t kMaxSignals = 65;  // signal numbers on Linux end at 64

std::atomic<void (*)()> g_restore{nullptr};
std::atomic<void (*)()> g_suspend{nullptr};
std::atomic<void (*)()> g_resume{nullptr};
struct Saved {
  bool installed = false;
  struct sigaction previous {};
};
std::array<Saved, kMaxSignals> g_saved;

bool is_fault(int sig) { return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE || sig == SIGILL; }

extern "C" void on_ending_signal(int sig, siginfo_t* info, void*) {
  const int saved_errno = errno;
  if (auto restore = g_restore.exchange(nullptr)) restore();
  if (sig > 0 && static_cast<size_t>(sig) < kMaxSignals && g_saved[sig].installed)
    sigaction(sig, &g_saved[sig].previous, nullptr);
  errno = saved_errno;
  // A fault the processor raised happens again when the instruction is retried, now
  // with the earlier action and the true fault address. Anything sent is sent again;
  // it arrives once this handler returns.
  if (is_fault(sig) && info != nullptr && info->si_code > 0) return;
  raise(sig);
}

// The stop itself is the default action of SIGTSTP, taken with our handler out of
// the way; raise returns once the shell continues the process.
extern "C" void on_stop_signal(int sig) {
  const int saved_errno = errno;
  if (auto suspend = g_suspend.load()) suspend();
  struct sigaction dfl {}, ours {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, &ours);
  sigset_t unblock;
  sigemptyset(&unblock);
  sigaddset(&unblock, sig);
  sigprocmask(SIG_UNBLOCK, &unblock, nullptr);
  raise(sig);
  sigaction(sig, &ours, nullptr);
  if (auto resume = g_resume.load()) resume();
  errno = saved_errno;
}

template <typename Fn>
void for_each_ending_signal(Fn fn) {
  for (int sig : kFixedEndingSignals) fn(sig);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX && static_cast<size_t>(sig) < kMaxSignals; ++sig)
    fn(sig);
}

void install(int sig, struct sigaction& act) {
  if (sig <= 0 || static_cast<size_t>(sig) >= kMaxSignals || g_saved[sig].installed) return;
  struct sigaction previous {};
  if (sigaction(sig, nullptr, &previous) != 0) return;
  if (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN) return;
  if (sigaction(sig, &act, nullptr) == 0) g_saved[sig] = Saved{true, previous};
}

}  // namespace

void install_restoring_signal_handlers(void (*restore)(), void (*suspend)(), void (*resume)()) {
  g_restore = restore;
  g_suspend = suspend;
  g_resume = resume;
  struct sigaction ending {};
  ending.sa_sigaction = on_ending_signal;
  sigemptyset(&ending.sa_mask);
  ending.sa_flags = SA_SIGINFO;
  for_each_ending_signal([&](int sig) { install(sig, ending); });
  if (suspend != nullptr) {
    struct sigaction stop {};
    stop.sa_handler = on_stop_signal;
    sigemptyset(&stop.sa_mask);
    stop.sa_flags = SA_RESTART;
    install(SIGTSTP, stop);
  }
}

void remove_restoring_signal_handlers() {
  g_restore = nullptr;
  g_suspend = nullptr;
  g_resume = nullptr;
  for (size_t sig = 0; sig < kMaxSignals; ++sig) {
    if (!g_saved[sig].installed) continue;
    sigaction(static_cast<int>(sig), &g_saved[sig].previous, nullptr);
    g_saved[sig].installed = false;
  }
}

}  // namespace pc::term
