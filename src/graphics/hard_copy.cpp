#include "graphics/hard_copy.h"

#include <cstdio>

#include "graphics/gtext.h"
#include "graphics/print_escp.h"
#include "graphics/print_pcl.h"
#include "platform/console.h"
#include "platform/file_open.h"

namespace {

constexpr uint8_t kHighestDotMatrixMode = 7;
constexpr uint8_t kPrinterFailed = pc::kPrinterTimeout | pc::kPrinterIoError;

// One key, taken whole (an extended key's scan code too, so it cannot come back as a
// character), then the row is blank again.
void printer_not_ready() {
  gtext_goto(1, 25);
  pc::write(kPrinterNotReadyText);
  if (pc::readkey() == 0) pc::readkey();
  gtext_goto(1, 25);
  gtext_clear_eol();
}

// Every byte, then the job closed so that a print command sees its end. False when the
// destination failed on the way (a full disk, a command that ended or failed).
bool stream_send(const std::vector<uint8_t>& bytes) {
  bool delivered = true;
  for (uint8_t b : bytes) {
    if (pc::printer_write(b) & kPrinterFailed) {
      delivered = false;
      break;
    }
  }
  return pc::printer_close() && delivered;
}

}  // namespace

bool deskjet_installed() {
  int dos_error = 0;
  std::FILE* f = pc::open_host_file("DeskJet.Inst", "rb", dos_error);
  if (f == nullptr) return false;
  std::fclose(f);
  return true;
}

std::vector<uint8_t> hard_copy_stream(const PrintImage& image, const PrintJob& job) {
  if (job.mode > kHighestDotMatrixMode || deskjet_installed()) return pcl_stream(image, job);
  return escp_stream(image, job);
}

void hard_copy(bool rotated, bool inverted, uint8_t mode) {
  if (!printer_ready()) return printer_not_ready();
  const PrintJob job{rotated, inverted, mode};
  if (!stream_send(hard_copy_stream(print_image_capture(), job))) printer_not_ready();
}
