// printout: shows what a printer would make of a captured hard copy. Reads an ESC/P or
// PCL stream (a KOVAL_PRINTER file) and writes each printed page as a PNG, or all of
// them as one PDF.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "paper.h"
#include "picture_files.h"
#include "print_language.h"

namespace {

constexpr int kExitDone = 0, kExitStreamProblems = 1, kExitFailed = 2;

const char* const kUsage =
    "usage: printout [--escp | --pcl] [--dots] [--pdf] [-o OUTPUT] STREAM\n"
    "Draws what the printer would print from STREAM (a file, or - for standard input):\n"
    "a PNG for each page (OUTPUT, or STREAM with .png in place of its extension; pages\n"
    "after the first get -2, -3, ... before the extension), or with --pdf one PDF.\n"
    "  --escp, --pcl  the printer language (found from the stream otherwise)\n"
    "  --dots         one pixel a printer dot (otherwise square pixels at the finer of\n"
    "                 the two dot densities, so the picture keeps its shape)\n"
    "Exit status: 0 done, 1 drawn but the stream had faults (told on the error output),\n"
    "2 nothing written.\n";

// An unset language means it is found from the stream, and an empty output means the name is made
// from the input's.
struct Options {
  std::optional<PrintLanguage> language;
  bool dots = false, pdf = false;
  std::string input, output;
};

// Success is judged by error still being empty at the end, so it must come in empty. When options
// of one kind repeat, the last wins: --escp --pcl gives PCL.
bool parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--escp")
      o.language = PrintLanguage::EscP;
    else if (a == "--pcl")
      o.language = PrintLanguage::Pcl;
    else if (a == "--dots")
      o.dots = true;
    else if (a == "--pdf")
      o.pdf = true;
    else if (a == "-o" && i + 1 < argc)
      o.output = argv[++i];
    else if ((a.size() > 1 && a[0] == '-') || !o.input.empty()) {
      // Reached by an unknown option, a second stream name, or -o as the last argument with no
      // name after it. A lone - is let through as the name of standard input.
      error = "unexpected argument '" + a + "'";
      return false;
    } else {
      o.input = a;
    }
  }
  if (o.input.empty())
    error = "no stream named";
  else if (o.input == "-" && o.output.empty())
    error = "a stream from standard input needs -o OUTPUT";
  return error.empty();
}

bool read_stream(const std::string& path, std::vector<uint8_t>& bytes) {
  if (path == "-") {
    bytes.assign(std::istreambuf_iterator<char>(std::cin), {});
    return !std::cin.bad();
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), {});
  return !in.bad();
}

// Where a file name's extension starts ("plot.prn": at ".prn"), or npos without one.
size_t extension_start(const std::string& path) {
  // The dot must lie past the first character of the last path component. In "out.d/plot" the dot
  // at 3 comes before the name at 6, and in ".prn" it is the name's first character, so neither
  // has an extension.
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  const size_t name = slash == std::string::npos ? 0 : slash + 1;
  return dot != std::string::npos && dot > name ? dot : std::string::npos;
}
// "plot.prn" becomes "plot.png".
std::string with_extension(const std::string& path, const std::string& ext) {
  // Without an extension the npos passed to substr keeps the whole path, so "plot" becomes
  // "plot.png".
  return path.substr(0, extension_start(path)) + ext;
}
// Page 2 of "out.png" is "out-2.png".
std::string page_name(const std::string& path, size_t page) {
  if (page == 0) return path;
  const size_t ext = extension_start(path);
  // The index counts from 0, so index 1 gives "-2"; a name without an extension gets the suffix at
  // its end, "out" becoming "out-2".
  const std::string suffix = "-" + std::to_string(page + 1);
  return ext == std::string::npos ? path + suffix : path.substr(0, ext) + suffix + path.substr(ext);
}

int fail(const std::string& what) {
  std::cerr << "printout: " << what << "\n";
  return kExitFailed;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  std::string error;
  // Help is given only when it is the sole argument; next to others, parse turns --help away like
  // an unknown option.
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::cout << kUsage;
    return kExitDone;
  }
  if (!parse(argc, argv, o, error)) {
    std::cerr << "printout: " << error << "\n" << kUsage;
    return kExitFailed;
  }
  std::vector<uint8_t> stream;
  if (!read_stream(o.input, stream)) return fail(o.input + ": cannot be read");
  const PrintLanguage language = o.language.value_or(print_language_of(stream));
  const PaperOutput paper = print_decode(stream, language);
  // Problems don't stop the run: they are told here, the pages are still drawn, and the exit
  // status reports them at the end.
  for (const std::string& p : paper.problems) {
    std::cerr << "printout: " << o.input << ": " << print_language_name(language) << " " << p
              << "\n";
  }
  if (paper.text_characters > 0) {
    std::cerr << "printout: " << paper.text_characters << " characters of text are not drawn\n";
  }
  // Checked after the messages above, so that the user first sees which problems or undrawn text
  // may explain the lack of pages.
  if (paper.pages.empty()) return fail(o.input + ": nothing is printed");

  // Every page is rendered before the first file is written, so a page that can't be drawn ends
  // the run with no output begun.
  std::vector<PaperRaster> pages(paper.pages.size());
  for (size_t i = 0; i < pages.size(); ++i) {
    if (!paper_render(paper.pages[i], o.dots, pages[i], error)) return fail(error);
  }
  // A name is never made from "-" here, since parse demands -o for standard input.
  const std::string output =
      o.output.empty() ? with_extension(o.input, o.pdf ? ".pdf" : ".png") : o.output;
  if (o.pdf) {
    if (!pdf_write(output, pages, error)) return fail(error);
    std::cout << output << "\n";
  } else {
    for (size_t i = 0; i < pages.size(); ++i) {
      const std::string name = page_name(output, i);
      if (!png_write(name, pages[i], error)) return fail(error);
      // Told only once the write has succeeded, so standard output lists just the files that were
      // written, one a line.
      std::cout << name << "\n";
    }
  }
  return paper.problems.empty() ? kExitDone : kExitStreamProblems;
}
