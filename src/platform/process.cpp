/*
 * Takes the program through its end and holds its arguments. An exit, a fatal stop and an ending
 * by signal share restore_host, which runs the hooks, shuts the front end down and flushes
 * standard output. Only then is a message printed or the process ended. run_time_error words its
 * message and goes through fatal_stop, while close_requested first tries the registered action.
 */
#include "platform/process.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/frontend.h"

namespace pc {
namespace {

std::vector<std::string> g_args;
std::vector<void (*)()> g_exit_hooks;
void (*g_close_action)() = nullptr;

const char* io_error_text(int code) {
  switch (code) {
    case 2: return "file not found";
    case 3: return "path not found";
    case 4: return "too many open files";
    case 5: return "file access denied";
    case 100: return "disk read error";
    case 101: return "disk write error";
    case 102: return "file not assigned";
    case 103: return "file not open";
    case 104: return "file not open for input";
    case 105: return "file not open for output";
    case 106: return "invalid numeric format";
    default: return "input/output error";
  }
}

void restore_host() {
  // Hooks first (they may still write), the front end last so messages land on a
  // restored terminal.
  auto hooks = std::move(g_exit_hooks);
  // A moved-from vector has no promised content. Emptied here, it gives a hook that itself ends
  // the program no hooks to run a second time.
  g_exit_hooks.clear();
  for (auto it = hooks.rbegin(); it != hooks.rend(); ++it) (*it)();
  front_end().shutdown();
  std::fflush(stdout);
}

}  // namespace

void exit_program(int code) {
  restore_host();
  std::exit(code);
}

void fatal_stop(std::string_view message, int code) {
  restore_host();
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
  std::exit(code);
}

void run_time_error(int code, std::string_view file_name) {
  std::string msg = "Runtime error " + std::to_string(code) + ": " + io_error_text(code);
  if (!file_name.empty()) msg += " (" + std::string(file_name) + ")";
  // A parent sees just the low 8 bits of an exit code, so 256 would look like success; it becomes
  // 1.
  fatal_stop(msg, code > 0 && code < 256 ? code : 1);
}

void add_exit_hook(void (*hook)()) { g_exit_hooks.push_back(hook); }

void set_close_action(void (*action)()) { g_close_action = action; }

void close_requested() {
  // Taken first: a second close while the way out runs must not start it again.
  if (auto action = std::exchange(g_close_action, nullptr)) action();
  exit_program(0);
}

void end_by_signal(int sig) {
  restore_host();
  std::fflush(stderr);
  // The default action must be back and the signal unblocked before raise, or it would be handled
  // elsewhere or stay pending.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(sig, &dfl, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
  // A signal whose default action does not end the process: end all the same.
  std::_Exit(128 + sig);
}

void set_arguments(int argc, char** argv) {
  g_args.clear();
  for (int i = 1; i < argc; ++i) g_args.emplace_back(argv[i]);
}

int param_count() { return static_cast<int>(g_args.size()); }

// The view points into g_args, so it lasts until set_arguments runs again. Index 0 gives an empty
// view.
std::string_view param_str(int i) {
  if (i < 1 || i > param_count()) return {};
  return g_args[i - 1];
}

}  // namespace pc
