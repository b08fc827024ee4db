/*
 * Interprets a PCL stream as cursor moves and raster rows on pages measured in 1/10800 inch.
 * escape() splits a sequence into parameters and passes each to command(), which moves the cursor,
 * changes a setting or consumes the data bytes that follow. Raster rows advance their own
 * position, raster_y_, and the cursor y_ catches up only when the raster is ended. Resolution and
 * compression persist from row to row until changed or reset.
 */
#include "pcl_decode.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "stream_printer.h"

namespace {

constexpr int64_t kDecipoint = kUnitsPerInch / 720;
constexpr int64_t kPclUnit = kUnitsPerInch / 300;  // ESC *p X and Y
constexpr int64_t kLineAdvance = kUnitsPerInch / 6, kColumnAdvance = kUnitsPerInch / 10;
// Value fields are limited to what a printer takes.
constexpr double kValueLimit = 32767;

// Each of these divides kUnitsPerInch exactly, from 144 units a dot at 75 dpi to 18 at 600, so the
// pitches computed from dpi_ lose nothing.
bool raster_resolution(int dpi) {
  return dpi == 75 || dpi == 100 || dpi == 150 || dpi == 200 || dpi == 300 || dpi == 600;
}

// One parameter of an escape sequence: a signed value (none reads 0) and its letter.
struct Parameter {
  double value = 0;
  bool sign = false;  // given with + or -: relative to the cursor
  char letter = 0;    // upper case
  bool last = false;  // an upper-case letter ended the sequence
};

class PclPrinter final : public StreamPrinter {
 public:
  explicit PclPrinter(const std::vector<uint8_t>& s) : StreamPrinter(s, kColumnAdvance) {}

 private:
  int dpi_ = 75;
  int compression_ = 0;
  bool raster_ = false;
  // Set by raster_start() and meaningful only while raster_ is true.
  int64_t raster_left_ = 0, raster_y_ = 0;

  void line_feed() override { y_ += kLineAdvance; }
  void page_eject() override {
    StreamPrinter::page_eject();
    // The raster is dropped without copying raster_y_ to the cursor, so a later row starts a new
    // raster from y_.
    raster_ = false;
  }

  void escape(size_t start) override {
    if (!take(1, start, "a command")) return;
    const uint8_t c = s_[at_++];
    // Outside this range the sequence is just ESC and one character, with no parameters to read.
    if (c < 0x21 || c > 0x2F) {
      if (c == 'E') {  // reset: the page goes out, the settings start again
        page_eject();
        dpi_ = 75;
        compression_ = 0;
      }
      return;
    }
    uint8_t group = 0;
    // The group is optional: ESC %-12345X has none, so its name becomes %X and it is passed over.
    if (at_ < s_.size() && s_[at_] >= 0x60 && s_[at_] <= 0x7E) group = s_[at_++];
    // A lower-case letter lets another parameter follow under the same prefix: ESC &a720h360V runs
    // &aH with 720, then &aV with 360, and the upper-case V ends it.
    for (;;) {
      Parameter p;
      if (!parameter(start, p)) return;
      command(start, static_cast<char>(c), static_cast<char>(group), p);
      if (p.last || stopped_) return;
    }
  }

  bool parameter(size_t start, Parameter& p) {
    // Scans with a copy, so at_ moves only once the parameter is complete.
    size_t i = at_;
    std::string digits;
    bool any_digit = false;
    if (i < s_.size() && (s_[i] == '+' || s_[i] == '-')) {
      p.sign = true;
      digits += static_cast<char>(s_[i++]);
    }
    while (i < s_.size() && (std::isdigit(s_[i]) || s_[i] == '.')) {
      any_digit = any_digit || s_[i] != '.';
      digits += static_cast<char>(s_[i++]);
    }
    if (i >= s_.size()) {
      stop(start, "the stream ends inside a command");
      return false;
    }
    const uint8_t letter = s_[i++];
    if (letter < 0x40 || letter > 0x7E) {
      stop(start, "a command with no letter to end it");
      return false;
    }
    at_ = i;
    p.last = letter <= 0x5E;
    // Folding to upper case lets command() compare one spelling, whether or not the letter ended
    // the sequence.
    p.letter = static_cast<char>(p.last ? letter : letter - 0x20);
    // A lone sign or point has no digit and keeps the value 0.
    if (any_digit) {
      // The clamp also keeps the later conversions to int and to paper units in range.
      p.value = std::clamp(std::strtod(digits.c_str(), nullptr), -kValueLimit, kValueLimit);
    }
    return true;
  }

  static int64_t moved(int64_t from, const Parameter& p, int64_t unit) {
    // Multiplies before rounding, so fractions count: 2.5 rows are 4500 units.
    const auto by = static_cast<int64_t>(std::llround(p.value * static_cast<double>(unit)));
    return p.sign ? from + by : by;
  }

  // Cursor moves: absolute, or relative with a sign, in the unit of the command.
  struct CursorMove {
    const char* name;
    bool across;
    int64_t unit;
  };
  static constexpr CursorMove kMoves[] = {
      {"&aH", true, kDecipoint},    {"&aV", false, kDecipoint}, {"&aC", true, kColumnAdvance},
      {"&aR", false, kLineAdvance}, {"*pX", true, kPclUnit},    {"*pY", false, kPclUnit},
  };

  void command(size_t start, char kind, char group, const Parameter& p) {
    // Drops any fraction; only the cursor moves, which use p itself, keep it.
    const auto v = static_cast<int>(p.value);
    std::string name(1, kind);
    if (group) name += group;
    name += p.letter;
    for (const CursorMove& m : kMoves) {
      if (name != m.name) continue;
      int64_t& axis = m.across ? x_ : y_;
      axis = moved(axis, p, m.unit);
      return;
    }
    if (name == "&lH") return page_eject();
    if (name == "&lO" && v != 0) {
      return out_.problem(start, "orientation " + std::to_string(v) + " drawn as portrait");
    }
    if (name == "*tR") return resolution(start, v);
    if (name == "*rA") return raster_start(v == 1 ? x_ : 0);
    if (name == "*rB" || name == "*rC") return raster_end();
    if (name == "*bM") {
      if (v < 0 || v > 2)
        return stop(start, "raster compression " + std::to_string(v) + " is not supported");
      compression_ = v;
      return;
    }
    if (name == "*bY") {
      // Skipping rows needs a raster position, so it starts a raster at the left edge if none is
      // active.
      if (!raster_) raster_start(0);
      // At 300 dpi a dot is 36 units, so skipping 10 rows moves down 360. Negative counts move
      // nothing.
      raster_y_ += std::max(v, 0) * (kUnitsPerInch / dpi_);
      return;
    }
    // Taken from the value before any data is read; a negative count means no data bytes.
    const auto count = static_cast<size_t>(std::max(v, 0));
    if (name == "*bW") return raster_row(start, count);
    // Everything else that carries data: fonts, patterns, transparent print data.
    if (p.letter == 'W' || name == "&pX") skip_data(start, count);
  }

  void resolution(size_t start, int dpi) {
    // An unlisted value is reported and the previous resolution stays in force.
    if (raster_resolution(dpi)) {
      dpi_ = dpi;
    } else {
      out_.problem(start,
                   "raster resolution " + std::to_string(dpi) + " dpi is not one a DeskJet takes");
    }
  }

  void raster_start(int64_t left) {
    raster_ = true;
    raster_left_ = left;
    raster_y_ = y_;
  }
  void raster_end() {
    // Without an active raster, raster_y_ is left over from an earlier one and would throw the
    // cursor back.
    if (raster_) y_ = raster_y_;
    raster_ = false;
  }

  void skip_data(size_t start, size_t n) {
    // The data may hold any byte, an escape included, so it is skipped by count and not scanned.
    // Subtracting avoids an overflow in at_ + n, and at_ is within the stream once parameter() has
    // succeeded.
    if (s_.size() - at_ < n) return stop(start, "the stream ends inside the data of a command");
    at_ += n;
  }

  void raster_row(size_t start, size_t n) {
    if (s_.size() - at_ < n) return stop(start, "the stream ends inside a raster row");
    std::vector<uint8_t> row;
    const uint8_t* data = s_.data() + at_;
    // Moves past the packed bytes by their own count, whatever length they unpack to.
    at_ += n;
    if (!unpack(data, n, row)) return stop(start, "a packed raster row that does not unpack");
    if (!raster_) raster_start(0);
    const int64_t pitch = kUnitsPerInch / dpi_;
    PaperPage& page = out_.page();
    // Spans the whole unpacked row, blank bits too. An empty row adds an area of width 0 and still
    // moves down one dot.
    page.area({raster_left_, raster_y_, pitch * 8 * static_cast<int64_t>(row.size()), pitch}, dpi_,
              dpi_);
    for (size_t k = 0; k < row.size(); ++k) {
      for (int i = 0; i < 8; ++i) {
        if (row[k] & (0x80 >> i)) {
          // At 300 dpi, bit 3 of byte 2 is dot 19 of the row, 19 x 36 = 684 units from
          // raster_left_.
          page.dot(
              {raster_left_ + (static_cast<int64_t>(k) * 8 + i) * pitch, raster_y_, pitch, pitch});
        }
      }
    }
    raster_y_ += pitch;
  }

  // Mode 0 as it is; mode 1 pairs of a count less one and a byte; mode 2 TIFF packed
  // runs: a control byte 0..127 copies that many plus one, -1..-127 repeats the next byte
  // that many plus one, -128 is nothing.
  bool unpack(const uint8_t* d, size_t n, std::vector<uint8_t>& row) const {
    if (compression_ == 0) {
      row.assign(d, d + n);
      return true;
    }
    size_t i = 0;
    while (i < n) {
      if (compression_ == 1) {
        // A count without its byte makes the row invalid.
        if (i + 1 >= n) return false;
        // The bytes 2 and 0xFF give three bytes of 0xFF.
        row.insert(row.end(), static_cast<size_t>(d[i]) + 1, d[i + 1]);
        i += 2;
        continue;
      }
      const auto control = static_cast<int8_t>(d[i++]);
      if (control >= 0) {
        const auto count = static_cast<size_t>(control) + 1;
        if (n - i < count) return false;
        row.insert(row.end(), d + i, d + i + count);
        i += count;
      } else if (control != -128) {
        if (i >= n) return false;
        // Control byte 0xFE is -2, so the next byte is repeated 1 + 2 = 3 times.
        row.insert(row.end(), static_cast<size_t>(1 - control), d[i++]);
      }
    }
    return true;
  }
};

}  // namespace

PaperOutput pcl_decode(const std::vector<uint8_t>& stream) { return PclPrinter(stream).run(); }
