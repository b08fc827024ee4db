/*
 * Walks an ESC/P byte stream and places its bit-image dots on pages measured in 1/10800 inch.
 * EscpPrinter supplies the line feed and the escape commands to StreamPrinter, whose run() returns
 * the result. Spacing commands set spacing_, which line feeds and wrapped bit images both use,
 * while position commands move x_ and y_ directly. bit_image() hands its data bytes one at a time
 * to column(), which records the frame and the inked pins at the cursor.
 */
#include "escp_decode.h"

#include <string>

#include "stream_printer.h"

namespace {

constexpr int64_t kLineWidth = 8 * int64_t{kUnitsPerInch};
constexpr int64_t kPinPitch = kUnitsPerInch / 72;      // 8 pins, 1/72 inch apart
// 50 units, a whole number: ESC 3 with 36 gives 1800, the same spacing as the 1/6 inch default.
constexpr int64_t kSpacingUnit = kUnitsPerInch / 216;  // ESC 3 n, ESC J n
constexpr int64_t kSixthInch = kUnitsPerInch / 6, kEighthInch = kUnitsPerInch / 8;
constexpr int64_t kSevenSeventySeconds = 7 * kUnitsPerInch / 72;
constexpr int64_t kPicaAdvance = kUnitsPerInch / 10;   // a text character
constexpr int64_t kAbsoluteUnit = kUnitsPerInch / 60;  // ESC $

// Commands that change only how text looks, by the count of parameter bytes they take.
bool text_command(uint8_t c, int& parameters) {
  static const std::string none = "EFGHMPgO4567#=>89<T";
  static const std::string one = "x-WwS!UlQRtkqpNIisar/ ";
  if (none.find(static_cast<char>(c)) != std::string::npos) {
    parameters = 0;
    return true;
  }
  if (one.find(static_cast<char>(c)) != std::string::npos) {
    parameters = 1;
    return true;
  }
  return false;
}

class EscpPrinter final : public StreamPrinter {
 public:
  explicit EscpPrinter(const std::vector<uint8_t>& s) : StreamPrinter(s, kPicaAdvance) {}

 private:
  int64_t spacing_ = kSixthInch;

  void line_feed() override { y_ += spacing_; }

  void escape(size_t start) override {
    if (!take(1, start, "a command")) return;
    const uint8_t c = s_[at_++];
    int parameters = 0;
    switch (c) {
      case '@':
        x_ = 0;
        spacing_ = kSixthInch;
        return;
      case '2': spacing_ = kSixthInch; return;
      case '0': spacing_ = kEighthInch; return;
      case '1': spacing_ = kSevenSeventySeconds; return;
      case '3':
        if (take(1, start, "ESC 3")) spacing_ = s_[at_++] * kSpacingUnit;
        return;
      case 'A':
        if (take(1, start, "ESC A")) spacing_ = s_[at_++] * kPinPitch;
        return;
      case 'J':
        // Feeds once and leaves spacing_ alone. A value of 24 moves 1200 units, exactly the height
        // of 8 pins, so the next strip joins this one.
        if (take(1, start, "ESC J")) y_ += s_[at_++] * kSpacingUnit;
        return;
      case 'j':
        if (take(1, start, "ESC j")) y_ -= s_[at_++] * kSpacingUnit;
        return;
      case '$':
        // Low byte first: bytes 44 and 1 give 300, and 300 x 180 units is 54000, or 5 inches from
        // the left edge.
        if (take(2, start, "ESC $")) x_ = (s_[at_] + 256 * s_[at_ + 1]) * kAbsoluteUnit;
        at_ += 2;
        return;
      case 'C':  // page length in lines, or with a 0 first in inches
        if (take(1, start, "ESC C")) at_ += s_[at_] == 0 ? 2 : 1;
        return;
      case 'B':  // tab stops, up to a 0
      case 'D':
        while (at_ < s_.size() && s_[at_] != 0) ++at_;
        if (take(1, start, "a list of tab stops")) ++at_;
        return;
      case 'K': return bit_image(start, 0);
      case 'L': return bit_image(start, 1);
      case 'Y': return bit_image(start, 2);
      case 'Z': return bit_image(start, 3);
      case '*':
        if (take(1, start, "ESC *")) bit_image(start, s_[at_++]);
        return;
      default: break;
    }
    if (text_command(c, parameters)) {
      if (take(static_cast<size_t>(parameters), start, "a command")) at_ += parameters;
      return;
    }
    // Without knowing how many parameter bytes a command takes, the start of the next one cannot
    // be found.
    stop(start, "unknown command ESC " + std::to_string(c));
  }

  void bit_image(size_t start, int mode) {
    const int density = escp_density(mode);
    // Has to come before the division below, since an unknown mode has density 0.
    if (density == 0) {
      return stop(start, "unknown bit-image mode " + std::to_string(mode));
    }
    if (!take(2, start, "a bit-image command")) return;
    const size_t columns = s_[at_] + 256u * s_[at_ + 1];
    at_ += 2;
    const int64_t pitch = kUnitsPerInch / density;
    for (size_t k = 0; k < columns; ++k) {
      if (!take(1, start, "bit-image data")) return;
      // A column ending exactly on the margin still fits: at 60 dpi each is 180 units wide, so 480
      // fill the line and the 481st wraps.
      if (x_ + pitch > kLineWidth) {
        x_ = 0;
        y_ += spacing_;
      }
      column(s_[at_++], pitch, density);
      x_ += pitch;
    }
  }

  // The most significant bit is the top pin.
  void column(uint8_t bits, int64_t pitch, int density) {
    PaperPage& page = out_.page();
    // Covers all 8 pins even when bits is 0, so blank columns count towards the frame.
    page.area({x_, y_, pitch, 8 * kPinPitch}, density, 72);
    for (int pin = 0; pin < 8; ++pin) {
      if (bits & (0x80 >> pin)) page.dot({x_, y_ + pin * kPinPitch, pitch, kPinPitch});
    }
  }
};

}  // namespace

int escp_density(int mode) {
  switch (mode) {
    case 0: return 60;
    case 1:
    case 2: return 120;
    case 3: return 240;
    case 4: return 80;
    case 5: return 72;
    case 6: return 90;
    case 7: return 144;
    default: return 0;
  }
}

PaperOutput escp_decode(const std::vector<uint8_t>& stream) { return EscpPrinter(stream).run(); }
