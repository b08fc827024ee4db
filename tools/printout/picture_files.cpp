/*
 * Saves rendered pages as one PNG or as a PDF with a page for each raster. Both writers work on a
 * temporary file held by FileInPlace, which takes the target's name only when finish() succeeds.
 * They share packed_row() for one-bit rows and store the densities, or the size derived from them,
 * so that pictures keep their size on paper. The PDF is written front to back, noting object
 * offsets on the way for the table at its end.
 */
#include "picture_files.h"

#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr double kMetresPerInch = 0.0254;

// Ink is black: 0 in a grey scale where 1 is white paper.
std::vector<uint8_t> packed_row(const PaperRaster& page, int y) {
  // Starts all white, which also leaves the unused bits of the last byte white. A width of 10
  // takes 2 bytes, and ink at x = 9 clears 0x40 in the second.
  std::vector<uint8_t> row(static_cast<size_t>(page.width + 7) / 8, 0xFF);
  for (int x = 0; x < page.width; ++x) {
    if (page.at(x, y)) row[static_cast<size_t>(x) / 8] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
  }
  return row;
}

// Writes through a file beside the target, then renames it into place.
class FileInPlace {
 public:
  explicit FileInPlace(const std::string& path) : path_(path), temp_(path + ".part") {
    fp_ = std::fopen(temp_.c_str(), "wb");
  }
  ~FileInPlace() {
    if (fp_) std::fclose(fp_);
    if (!done_) std::remove(temp_.c_str());
  }
  std::FILE* fp() const { return fp_; }
  bool finish(std::string& error) {
    // Closing flushes buffered bytes, so a full disk may show up only here; the rename waits for
    // its result.
    const bool closed = std::fclose(fp_) == 0;
    // Keeps the destructor from closing the file a second time.
    fp_ = nullptr;
    if (!closed || std::rename(temp_.c_str(), path_.c_str()) != 0) {
      error = path_ + ": " + std::strerror(errno);
      return false;
    }
    done_ = true;
    return true;
  }
  bool opened(std::string& error) const {
    if (fp_) return true;
    error = temp_ + ": " + std::strerror(errno);
    return false;
  }

 private:
  std::string path_, temp_;
  std::FILE* fp_ = nullptr;
  bool done_ = false;
};

bool png_rows(std::FILE* fp, const PaperRaster& page) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp with a non-zero value, so a failure in
  // a later call arrives in this branch and returns false.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, fp);
  png_set_IHDR(png, info, static_cast<png_uint_32>(page.width),
               static_cast<png_uint_32>(page.height), 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // PNG stores density in pixels per metre: 300 dpi is 11811. The two directions are given
  // separately, so a picture with one pixel a dot keeps its proportions.
  png_set_pHYs(png, info, static_cast<png_uint_32>(page.dpi_x / kMetresPerInch + 0.5),
               static_cast<png_uint_32>(page.dpi_y / kMetresPerInch + 0.5), PNG_RESOLUTION_METER);
  png_write_info(png, info);
  for (int y = 0; y < page.height; ++y) {
    std::vector<uint8_t> row = packed_row(page, y);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// A PDF of image pages: catalogue, page tree, then a page, its picture and its drawing
// a page; every object's offset goes into the cross-reference table at the end.
class PdfFile {
 public:
  // The header goes out on construction, before write() takes any offset.
  explicit PdfFile(std::FILE* fp) : fp_(fp) { put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"); }

  bool write(const std::vector<PaperRaster>& pages) {
    const int n = static_cast<int>(pages.size());
    object_start(1);
    put("<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    object_start(2);
    std::string kids;
    // Each page uses three object numbers from 3 on: the first has 3, its picture 4 and its
    // drawing 5, and the second page starts at 6. page() must number its objects the same way.
    for (int i = 0; i < n; ++i) kids += std::to_string(3 + 3 * i) + " 0 R ";
    put("<< /Type /Pages /Count " + std::to_string(n) + " /Kids [ " + kids + "] >>\nendobj\n");
    for (int i = 0; i < n; ++i) {
      if (!page(3 + 3 * i, pages[static_cast<size_t>(i)])) return false;
    }
    const long xref = std::ftell(fp_);
    // The count includes entry 0, the head of the free list: two pages make 8 objects and 9
    // entries.
    put("xref\n0 " + std::to_string(offsets_.size() + 1) + "\n0000000000 65535 f \n");
    for (long offset : offsets_) {
      char line[24];
      // Table entries must be exactly 20 bytes, as readers find them by position; the blank before
      // the newline makes up the length.
      std::snprintf(line, sizeof line, "%010ld 00000 n \n", offset);
      put(line);
    }
    put("trailer\n<< /Size " + std::to_string(offsets_.size() + 1) +
        " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n");
    return ok_;
  }

 private:
  std::FILE* fp_;
  std::vector<long> offsets_;
  // Once a write fails this stays false and further writes are skipped, so write() can check it
  // once at the end.
  bool ok_ = true;

  void put(const std::string& s) {
    ok_ = ok_ && std::fwrite(s.data(), 1, s.size(), fp_) == s.size();
  }
  void object_start(int number) {
    // Objects are written in ascending number, so growing the list to this number keeps the
    // earlier offsets.
    offsets_.resize(static_cast<size_t>(number));
    offsets_[static_cast<size_t>(number - 1)] = std::ftell(fp_);
    put(std::to_string(number) + " 0 obj\n");
  }
  void stream(const std::string& dictionary, const std::vector<uint8_t>& data) {
    // The length is that of the stored bytes, after compression if any; the newline before
    // endstream is not counted.
    put("<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n");
    ok_ = ok_ && std::fwrite(data.data(), 1, data.size(), fp_) == data.size();
    put("\nendstream\nendobj\n");
  }

  bool page(int number, const PaperRaster& r) {
    // The picture's size on paper in points of 1/72 inch.
    const double w = r.width * 72.0 / r.dpi_x, h = r.height * 72.0 / r.dpi_y;
    char size[64], draw[96];
    // Each direction uses its own density: 2550 pixels at 300 dpi are 612 points, or 8.5 inches.
    std::snprintf(size, sizeof size, "%.3f %.3f", w, h);
    // A PDF image fills a square of 1 x 1, so the matrix stretches it to the page size.
    std::snprintf(draw, sizeof draw, "q %.3f 0 0 %.3f 0 0 cm /P Do Q", w, h);
    object_start(number);
    put("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + std::string(size) +
        "] /Resources << /XObject << /P " + std::to_string(number + 1) + " 0 R >> >> /Contents " +
        std::to_string(number + 2) + " 0 R >>\nendobj\n");
    std::vector<uint8_t> bits;
    for (int y = 0; y < r.height; ++y) {
      const std::vector<uint8_t> row = packed_row(r, y);
      bits.insert(bits.end(), row.begin(), row.end());
    }
    // The worst-case size for the buffer; compress() replaces it with the real size, to which the
    // buffer is then cut.
    uLongf packed_size = compressBound(static_cast<uLong>(bits.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress(packed.data(), &packed_size, bits.data(), static_cast<uLong>(bits.size())) != Z_OK)
      return false;
    packed.resize(packed_size);
    object_start(number + 1);
    stream("/Type /XObject /Subtype /Image /Width " + std::to_string(r.width) + " /Height " +
               std::to_string(r.height) +
               " /ColorSpace /DeviceGray /BitsPerComponent 1 /Filter /FlateDecode",
           packed);
    object_start(number + 2);
    stream("", std::vector<uint8_t>(draw, draw + std::strlen(draw)));
    return true;
  }
};

}  // namespace

bool png_write(const std::string& path, const PaperRaster& page, std::string& error) {
  FileInPlace file(path);
  if (!file.opened(error)) return false;
  // On failure the return destroys file, which removes the partial picture and leaves the target
  // as it was.
  if (!png_rows(file.fp(), page)) {
    error = path + ": the picture could not be written";
    return false;
  }
  return file.finish(error);
}

bool pdf_write(const std::string& path, const std::vector<PaperRaster>& pages, std::string& error) {
  FileInPlace file(path);
  if (!file.opened(error)) return false;
  // finish() comes after the cross-reference table is written, so the target name appears only on
  // a complete document.
  if (!PdfFile(file.fp()).write(pages)) {
    error = path + ": the document could not be written";
    return false;
  }
  return file.finish(error);
}
