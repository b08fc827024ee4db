/*
 * Exercises the Pascal-style text and binary files against real files in a scratch directory. A
 * failing operation leaves an error pending; reads and opens then do nothing until io_result hands
 * the code over and clears it. The tests therefore ask io_result after the step they check and
 * before they go on with the same file object. What was written is compared as raw bytes, so that
 * line ends and the Ctrl-Z mark count too.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "test_env.h"

namespace {

// GoogleTest builds a new fixture for each test, so neither an open file nor a pending error
// carries over from one test to the next.
class FilesTest : public ::testing::Test {
 protected:
  test_env::ScratchDir dir;
  pc::TextFile f;

  // Opens a text file holding bytes for reading.
  void open_with(const std::string& bytes) {
    dir.write("in.txt", bytes);
    f.assign(dir / "in.txt");
    // A failed reset shows only in io_result. The ASSERT after it leaves just this helper, not the
    // calling test, whose body would run on with the file not open.
    f.reset();
    ASSERT_EQ(f.io_result(), 0);
  }
};

TEST_F(FilesTest, NumbersAreReadAcrossBlanksTabsAndBothLineEnds) {
  open_with("  12\t-3\r\n\r\n 4.5e2\n-.25 +7 1E-3 $1F 5. 2.5E+3\r\n");
  EXPECT_EQ(f.read_integer(), 12);
  EXPECT_EQ(f.read_integer(), -3);
  // The number before this one is followed by an empty line, which the read has to pass over like
  // any other blank.
  EXPECT_DOUBLE_EQ(f.read_real(), 450.0);
  EXPECT_DOUBLE_EQ(f.read_real(), -0.25);
  EXPECT_EQ(f.read_integer(), 7);
  EXPECT_DOUBLE_EQ(f.read_real(), 0.001);
  EXPECT_EQ(f.read_integer(), 31);  // Pascal's hexadecimal integers
  EXPECT_DOUBLE_EQ(f.read_real(), 5.0);
  EXPECT_DOUBLE_EQ(f.read_real(), 2500.0);
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, RealsAreCorrectlyRoundedWhateverTheHostLocale) {
  // Fifteen significant digits, as the system files hold them.
  open_with("-1.00000000000000E+0000 3.14159265358979E+0000 1.0E-400\n");
  // EXPECT_EQ asks for the exact double here; EXPECT_DOUBLE_EQ would let an error of a few units
  // in the last place through.
  EXPECT_EQ(f.read_real(), -1.0);
  EXPECT_EQ(f.read_real(), 3.14159265358979);
  EXPECT_EQ(f.read_real(), 0.0);  // below the smallest double: zero, not an error
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, MalformedNumbersYieldZeroAndInvalidNumericFormat) {
  struct Case {
    const char* text;
    bool as_integer;
  };
  const Case cases[] = {
      {"1.5E", false},  // the exponent is cut off
      {"1.5E+", false}, {"12abc", true}, {"12abc", false}, {"1,5", false}, {"-", false},
      {".", false},     {"e5", false},   {"--1", true},    {"1.5", true},  {"1e5", true},
      {"$", true},      {"$G", true},    {"99999999999999999999", true},
      {"1e400", false},  // larger than any double
  };
  for (const auto& c : cases) {
    open_with(std::string(c.text) + "\r\n");
    // Both branches become a double, so one variable serves the integer and the real cases.
    double got = c.as_integer ? f.read_integer() : f.read_real();
    EXPECT_EQ(got, 0) << c.text;
    // This also clears the error. Left pending, it would keep the reset in the next round's
    // open_with from opening the file.
    EXPECT_EQ(f.io_result(), pc::kIoInvalidNumber) << c.text;
    f.close();
  }
}

TEST_F(FilesTest, AfterAnErrorReadsDoNothingUntilTheResultIsAsked) {
  open_with("abc 5\r\nnext line\r\n7\r\n");
  EXPECT_EQ(f.read_integer(), 0);
  EXPECT_EQ(f.read_integer(), 0);     // not 5: the error is still pending
  EXPECT_EQ(f.read_line(), "");       // and the line is not taken either
  EXPECT_TRUE(f.eof());               // a loop on eof ends
  EXPECT_EQ(f.io_result(), pc::kIoInvalidNumber);
  EXPECT_EQ(f.io_result(), 0);        // asking clears it
  EXPECT_EQ(f.read_integer(), 5);     // reading goes on after the bad number
  EXPECT_EQ(f.read_line(), "");       // the rest of that line
  EXPECT_EQ(f.read_line(), "next line");
  EXPECT_EQ(f.read_integer(), 7);
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, TheEndOfTheFileGivesZeroWithoutAnError) {
  // A number the writer did not write reads as 0; a number without a line end is whole.
  open_with("3\r\n12");
  EXPECT_EQ(f.read_integer(), 3);
  EXPECT_DOUBLE_EQ(f.read_real(), 12.0);
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.read_integer(), 0);
  EXPECT_EQ(f.read_line(), "");
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, CtrlZEndsATextFile) {
  // The literal is split because a hex escape takes every hex digit that follows: "\x1A6" would be
  // a single, too large character.
  open_with("5\r\n\x1A" "6\r\n");
  EXPECT_EQ(f.read_integer(), 5);
  EXPECT_EQ(f.read_integer(), 0);  // the 6 behind the mark is not read
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, ReadLineCutsToCapacityAndTakesTheWholeLine) {
  open_with("first line that is long\r\nsecond\n\nthird\rfourth");
  // The capacity limits only what is returned. The rest of the line is dropped, so the next read
  // starts at "second".
  EXPECT_EQ(f.read_line(5), "first");
  EXPECT_EQ(f.read_line(), "second");  // LF alone ends a line too
  EXPECT_EQ(f.read_line(), "");
  EXPECT_EQ(f.read_line(), "third");   // and so does a lone CR
  EXPECT_FALSE(f.eof());
  EXPECT_EQ(f.read_line(), "fourth");
  EXPECT_TRUE(f.eof());
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, WrittenTextHasDosLineEndsAndReadsBack) {
  f.assign(dir / "out.txt");
  f.rewrite();
  f.writeln("name");
  f.write("1 -2.5");
  f.writeln();
  f.close();
  ASSERT_EQ(f.io_result(), 0);
  EXPECT_EQ(dir.read("out.txt"), "name\r\n1 -2.5\r\n");

  // append needs no new assign, since the name stays with f after close. It keeps the old
  // contents, where rewrite would start an empty file.
  f.append();
  f.write("tail");
  f.close();
  EXPECT_EQ(dir.read("out.txt"), "name\r\n1 -2.5\r\ntail");

  f.reset();
  EXPECT_EQ(f.read_line(), "name");
  EXPECT_EQ(f.read_integer(), 1);
  EXPECT_DOUBLE_EQ(f.read_real(), -2.5);
  // read_real stops right behind -2.5, before the line end. Without this step the next read_line
  // would return the empty rest of that line.
  f.skip_line();
  EXPECT_EQ(f.read_line(), "tail");
  EXPECT_EQ(f.io_result(), 0);
}

TEST_F(FilesTest, AppendWritesOverAFinalCtrlZ) {
  // Text written behind the mark would be lost to a reader, which stops there, so append has to
  // start on the mark itself.
  dir.write("old.txt", "a\r\n\x1A");
  f.assign(dir / "old.txt");
  f.append();
  f.writeln("b");
  f.close();
  EXPECT_EQ(f.io_result(), 0);
  EXPECT_EQ(dir.read("old.txt"), "a\r\nb\r\n");
}

TEST_F(FilesTest, FailedOperationsReportPascalErrorCodes) {
  dir.write("there.txt", "x");
  dir.mkdir("sub");
  struct Case {
    const char* what;
    // Holds the code that f reported; the wanted codes are in the array further down.
    int expected;
  };
  std::vector<Case> results;
  // Asking for the code also clears it, so the next operation in the list really runs and reports
  // its own error.
  auto note = [&](const char* what) { results.push_back({what, f.io_result()}); };

  f.assign(dir / "missing.txt");
  f.reset();
  note("reset of a missing file");
  f.append();
  note("append to a missing file");
  f.assign(dir / "nodir/x.txt");
  f.rewrite();
  note("rewrite in a missing directory");
  f.assign(dir / "sub");
  f.reset();
  note("reset of a directory");
  f.assign(dir / "there.txt");
  f.close();
  note("close of a file not open");
  f.read_line();
  note("read of a file not open");
  f.reset();
  // f is open for reading at this point; the rewrite below reopens it for writing without a close,
  // which sets up the opposite mistake.
  f.write("y");
  note("write to a file opened for reading");
  f.rewrite();
  f.read_integer();
  note("read from a file opened for writing");
  f.assign(dir / "missing.txt");
  f.erase();
  note("erase of a missing file");
  f.assign(dir / "sub");
  f.erase();
  note("erase of a directory");

  // Same order as the calls of note above; a new step needs its code at the same place here.
  const int expected[] = {pc::kIoFileNotFound, pc::kIoFileNotFound, pc::kIoPathNotFound,
                          pc::kIoAccessDenied, pc::kIoFileNotOpen,   pc::kIoFileNotOpen,
                          pc::kIoNotOpenForOutput, pc::kIoNotOpenForInput,
                          pc::kIoFileNotFound, pc::kIoAccessDenied};
  // Stops the test on a difference in length, before the loop could index past the end of
  // expected.
  ASSERT_EQ(results.size(), std::size(expected));
  for (size_t i = 0; i < results.size(); ++i)
    EXPECT_EQ(results[i].expected, expected[i]) << results[i].what;
}

TEST_F(FilesTest, EraseClosesAndDeletesTheFile) {
  f.assign(dir / "gone.txt");
  f.rewrite();
  f.write("x");
  f.erase();
  EXPECT_EQ(f.io_result(), 0);
  EXPECT_FALSE(f.is_open());
  EXPECT_FALSE(dir.exists("gone.txt"));
}

TEST_F(FilesTest, OpeningWhileAnErrorIsPendingDoesNothing) {
  dir.write("there.txt", "x");
  f.assign(dir / "missing.txt");
  f.reset();
  f.assign(dir / "there.txt");
  f.reset();  // the earlier failure was not asked for yet
  EXPECT_FALSE(f.is_open());
  EXPECT_EQ(f.io_result(), pc::kIoFileNotFound);
  // The same call as before now works, because io_result has cleared the old error.
  f.reset();
  EXPECT_TRUE(f.is_open());
}

TEST_F(FilesTest, NamesAreFoundWithoutRegardToCase) {
  dir.write("Systems/MyPlant.DFL", "Plant\r\n");
  // Tests two things at once: letters in the other case and backslashes as separators.
  f.assign(dir.path() + "\\SYSTEMS\\MYPLANT.DFL");
  f.reset();
  ASSERT_EQ(f.io_result(), 0);
  EXPECT_EQ(f.read_line(), "Plant");
}

TEST_F(FilesTest, CheckIoStopsWithTheRunTimeErrorReport) {
  f.assign(dir / "missing.txt");
  f.reset();
  // The call runs in a child process, since it ends the program. Any exit code passes, but death
  // by a signal does not, and the pattern is matched against standard error.
  EXPECT_EXIT(f.check_io(), [](int status) { return WIFEXITED(status); },
              "Runtime error 2.*missing\\.txt");
}

TEST_F(FilesTest, BinaryBlocksRoundTripAndAShortReadIsNoError) {
  // The length 5 must be given: the data starts with a zero byte, where a plain C string would
  // end. The total is 5 + 1000 = 1005 bytes.
  const std::string data = std::string("\x00\x01\xFF\r\n", 5) + std::string(1000, 'z');
  pc::BinaryFile b;
  b.assign(dir / "data.bin");
  b.rewrite();
  EXPECT_EQ(b.block_write(data.data(), data.size()), data.size());
  EXPECT_EQ(b.file_size(), static_cast<int64_t>(data.size()));
  b.close();
  ASSERT_EQ(b.io_result(), 0);
  EXPECT_EQ(dir.read("data.bin"), data);  // no line-end translation

  b.reset();
  std::string back(2000, '\0');
  // 2000 bytes are asked for and 1005 are there; only the returned count tells that the read was
  // short.
  EXPECT_EQ(b.block_read(back.data(), back.size()), data.size());
  EXPECT_EQ(b.io_result(), 0);
  back.resize(data.size());
  EXPECT_EQ(back, data);
  EXPECT_EQ(b.block_write("x", 1), 0u);
  EXPECT_EQ(b.io_result(), pc::kIoNotOpenForOutput);
  b.close();
  // With the file closed there is no size to give: the result is -1 and the error code says why.
  EXPECT_EQ(b.file_size(), -1);
  EXPECT_EQ(b.io_result(), pc::kIoFileNotOpen);
}

}  // namespace
