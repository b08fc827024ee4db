#include "platform/printer.h"

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/process.h"
#include "platform/settings.h"

namespace pc {
namespace {

// What the port reports: a printer on line, or none at all (the BIOS times out and
// the printer is not selected).
constexpr uint8_t kStatusReady = kPrinterSelected | kPrinterNotBusy;
constexpr uint8_t kStatusAbsent = kPrinterTimeout;
constexpr uint8_t kStatusFailed = kPrinterTimeout | kPrinterIoError;

struct Destination {
  std::FILE* fp = nullptr;
  bool is_pipe = false;
  bool failed = false;  // could not be opened or a byte could not be written
  bool hooked = false;  // closed at program exit
};
Destination g_printer;

void close_at_exit() { printer_close(); }

// The destination the user set: a file, or '|' and a command; "|" alone names nothing.
std::optional<std::string> destination_setting() {
  auto where = setting("KOVAL_PRINTER");
  if (where && *where == "|") return std::nullopt;
  return where;
}

bool open_destination(const std::string& where) {
  if (where[0] == '|') {
    // The user's own print command; a command that ends early must turn into a
    // printer error, not end this program by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    // What the command reports on its output ("request id is ...") must not land on the
    // program's screen, which may be this very terminal.
    const std::string command = "exec >/dev/null; " + where.substr(1);
    g_printer.fp = popen(command.c_str(), "w");
    g_printer.is_pipe = true;
  } else {
    g_printer.fp = std::fopen(where.c_str(), "ab");
    g_printer.is_pipe = false;
  }
  if (g_printer.fp == nullptr) return false;
  if (!g_printer.hooked) {
    add_exit_hook(close_at_exit);
    g_printer.hooked = true;
  }
  return true;
}

}  // namespace

uint8_t printer_status() {
  if (g_printer.failed) return kStatusFailed;
  if (g_printer.fp == nullptr && !destination_setting()) return kStatusAbsent;
  return kStatusReady;
}

uint8_t printer_write(uint8_t byte) {
  if (g_printer.failed) return kStatusFailed;
  if (g_printer.fp == nullptr) {
    auto where = destination_setting();
    if (!where) return kStatusAbsent;
    if (!open_destination(*where)) {
      g_printer.failed = true;
      return kStatusFailed;
    }
  }
  if (std::fputc(byte, g_printer.fp) == EOF) {
    g_printer.failed = true;
    return kStatusFailed;
  }
  return kStatusReady;
}

bool printer_ready() {
  // Selected, no time-out, no I/O error, paper present.
  constexpr uint8_t kReadyMask = kPrinterTimeout | kPrinterIoError | kPrinterSelected |
                                 kPrinterOutOfPaper;
  return (printer_status() & kReadyMask) == kPrinterSelected;
}

bool printer_close() {
  bool delivered = !g_printer.failed;
  if (g_printer.fp != nullptr) {
    if (g_printer.is_pipe) {
      // pclose reports only the command's status; a flush into a closed pipe must count.
      delivered = std::fflush(g_printer.fp) == 0 && delivered;
      const int status = pclose(g_printer.fp);
      delivered = delivered && status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    } else {
      delivered = std::fclose(g_printer.fp) == 0 && delivered;
    }
  }
  // The next print job starts afresh, also after an error.
  g_printer.fp = nullptr;
  g_printer.failed = false;
  return delivered;
}

}  // namespace pc
