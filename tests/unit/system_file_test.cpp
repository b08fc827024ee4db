/*
 * Checks that a system survives the trip from the global work_system to a text file and back, and
 * that a failed save leaves the old file as it was. Both directions report through a failed flag,
 * which the fixture's save and load turn into a plain success result. A load keeps the values as
 * the file gives them; system_normalise then derives the type number and error constant from the
 * polynomials, so tests of derived values call it after loading.
 */
#include "system/system_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include "system/system_record.h"
#include "test_env.h"
#include "test_systems.h"

namespace {

class SystemFileTest : public ::testing::Test {
 protected:
  void SetUp() override { system_record_init(); }
  test_env::ScratchDir dir;

  bool save(const std::string& rel) {
    // Starts as failed, so a save counts as made only when system_file_save clears the flag.
    bool failed = true;
    system_file_save(dir / rel, failed);
    return !failed;
  }
  bool load(const std::string& rel) {
    bool failed = false;
    system_file_read(dir / rel, failed);
    return !failed;
  }
  // The order of directory_iterator is unspecified, so a caller that expects more than one entry
  // has to sort the result.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      out.push_back(e.path().filename().string());
    return out;
  }
};

// G(s) = 2/(s + 1): den = 1 + s, num = 2; Bode gain 2/1, K = 2, Kp = 2.
SystemRecord test_system() {
  SystemRecord s = system_from_roots({real_root(-1)}, {}, 2);
  s.name = "TEST";
  return s;
}

constexpr const char* kTestFile =
    "TEST\r\n"
    "FALSE\r\n"
    "1 0\r\n"
    "-1.00000000000000E+0000  0.00000000000000E+0000\r\n"
    " 1.00000000000000E+0000\r\n"
    " 1.00000000000000E+0000\r\n"
    " 2.00000000000000E+0000\r\n"
    " 2.00000000000000E+0000  2.00000000000000E+0000  2.00000000000000E+0000  "
    "0.00000000000000E+0000\r\n";

TEST_F(SystemFileTest, TheExampleSystemIsWrittenByteForByte) {
  work_system = test_system();
  system_normalise();
  ASSERT_TRUE(save("TEST.DFL"));
  EXPECT_EQ(dir.read("TEST.DFL"), kTestFile);
  // Nothing else is left in the directory, no half-written companion.
  EXPECT_EQ(names(), std::vector<std::string>{"TEST.DFL"});
}

TEST_F(SystemFileTest, TheExampleFileReadsBackAsTheSystem) {
  dir.write("TEST.DFL", kTestFile);
  work_system.poles[3] = Complex{9, 9};  // stale entries must not survive a load
  ASSERT_TRUE(load("TEST.DFL"));
  system_normalise();
  SystemRecord expected = test_system();
  expected.error_constant = 2;
  expected.name_column = 38;  // 40 - 4/2
  EXPECT_EQ(work_system, expected);
}

struct RoundTrip {
  const char* label;
  std::vector<Complex> poles, zeros;
  double K;
  bool discrete;
  double T;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RoundTrip; without it a failing case is shown as raw bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.label; }

class SystemFileRoundTrip : public SystemFileTest,
                            public testing::WithParamInterface<RoundTrip> {};

// The 23-character form keeps 15 significant digits: a value comes back within half a
// unit of the 15th digit, a relative error of at most 5e-15.
void expect_15_digits(double got, double want, const char* what) {
  // A wanted value of 0 gives a tolerance of 0, so zeros must come back exactly.
  const double tolerance = 5e-15 * std::fabs(want);
  EXPECT_NEAR(got, want, tolerance) << what;
}

TEST_P(SystemFileRoundTrip, EveryFieldComesBackTo15Digits) {
  const RoundTrip& c = GetParam();
  work_system = system_from_roots(c.poles, c.zeros, c.K, c.discrete, c.T);
  work_system.name = "Plant with 20 chars!";
  system_normalise();
  const SystemRecord saved = work_system;
  ASSERT_TRUE(save("RT.DFL"));
  // Clears the record, so that nothing left over from the saved system can pass for loaded data.
  system_record_init();
  ASSERT_TRUE(load("RT.DFL"));
  // A reference to the global: the checks after the second system_normalise see the newly derived
  // values.
  const SystemRecord& got = work_system;
  EXPECT_EQ(got.name, saved.name);
  EXPECT_EQ(got.name_column, 30);  // 40 - 20/2
  EXPECT_EQ(got.discrete, saved.discrete);
  ASSERT_EQ(got.pole_count, saved.pole_count);
  ASSERT_EQ(got.zero_count, saved.zero_count);
  for (int i = 1; i <= saved.pole_count; ++i) {
    expect_15_digits(got.poles[i].re, saved.poles[i].re, "pole re");
    expect_15_digits(got.poles[i].im, saved.poles[i].im, "pole im");
  }
  for (int i = 1; i <= saved.zero_count; ++i) {
    expect_15_digits(got.zeros[i].re, saved.zeros[i].re, "zero re");
    expect_15_digits(got.zeros[i].im, saved.zeros[i].im, "zero im");
  }
  // Roots are numbered from 1, coefficients from 0 by power. All six are compared, so entries
  // above the degree must match too.
  for (int k = 0; k <= 5; ++k) {
    expect_15_digits(got.den[k], saved.den[k], "den");
    expect_15_digits(got.num[k], saved.num[k], "num");
  }
  expect_15_digits(got.bode_gain, saved.bode_gain, "bode gain");
  expect_15_digits(got.root_locus_gain, saved.root_locus_gain, "root locus gain");
  expect_15_digits(got.error_constant, saved.error_constant, "error constant");
  expect_15_digits(got.sample_time, saved.sample_time, "sample time");

  // Derived again from the rounded polynomials: the discrete error constant divides out
  // (z - 1) factors, which magnifies the last-digit rounding, so only 12 digits hold.
  system_normalise();
  // For DiscreteStep, z/(z - 1) with T = 0.1, one factor (z - 1) is divided out, which leaves type
  // 1 and 1/1; dividing by T gives an error constant of 10.
  EXPECT_EQ(got.type_number, saved.type_number);
  EXPECT_NEAR(got.error_constant, saved.error_constant, 1e-12 * std::fabs(saved.error_constant));
}

constexpr double kThird = 1.0 / 3.0, kPi = std::numbers::pi;

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemFileRoundTrip,
    testing::Values(
        RoundTrip{"Gain", {}, {}, 7.25, false, 0},
        RoundTrip{"Integrator", {real_root(0)}, {}, kThird, false, 0},
        RoundTrip{"ComplexPairAndZero", {{-kThird, kPi}, {-kThird, -kPi}}, {real_root(-2e-7)},
                  -4.5e6, false, 0},
        RoundTrip{"ThreePolesTwoZeros",
                  {real_root(-1), real_root(-10), real_root(-123.456789012345)},
                  {{-0.5, 2}, {-0.5, -2}}, 1e-3, false, 0},
        RoundTrip{"FourPolesFourZeros",
                  {{-1, 1}, {-1, -1}, real_root(0), real_root(-kPi)},
                  {real_root(-2), real_root(-3), {-kThird, 0.75}, {-kThird, -0.75}}, 2, false,
                  0},
        RoundTrip{"DiscreteStep", {real_root(1)}, {real_root(0)}, 1, true, 0.1},
        RoundTrip{"DiscreteFour",
                  {{0.5, 0.25}, {0.5, -0.25}, real_root(0.9), real_root(-kThird)},
                  {real_root(0.2), real_root(-0.7)}, 0.0123, true, kThird}));

TEST_F(SystemFileTest, OnlyTheUpperCaseWordMakesASystemDiscrete) {
  struct Case {
    const char* word;
    bool discrete;
  };
  for (const Case c : {Case{"TRUE", true}, Case{"true", false}, Case{"True", false},
                       Case{"FALSE", false}}) {
    std::string text = kTestFile;
    text.replace(text.find("FALSE"), 5, c.word);
    dir.write("D.DFL", text);
    ASSERT_TRUE(load("D.DFL")) << c.word;
    EXPECT_EQ(work_system.discrete, c.discrete) << c.word;
  }
}

// The type number after the gains is optional: kTestFile loads without one. A stored 3 is kept by
// the load and lasts only until system_normalise counts the poles at s = 0.
TEST_F(SystemFileTest, AFinalTypeNumberIsReadAndThenDerivedAfresh) {
  dir.write("T.DFL", std::string(kTestFile) + "3\r\n");
  ASSERT_TRUE(load("T.DFL"));
  EXPECT_EQ(work_system.type_number, 3);
  system_normalise();
  EXPECT_EQ(work_system.type_number, 0);  // 2/(s+1) has no pole at s = 0
}

TEST_F(SystemFileTest, AnyFreeFormLayoutOfTheNumbersIsRead) {
  // Unix line ends, plain decimals, extra blanks: 1/(s^2 + 3s + 2) = 1/((s+1)(s+2)).
  dir.write("F.DFL",
            "free\n"
            "FALSE\n"
            "2 0\n"
            "  -2 0\n"
            "-1   0.0\n"
            "2\n3\n1.0\n"
            "1\n"
            "0.5 1 0.5 0\n");
  // Roots keep the order of the file, so poles[1] is -2, and the coefficients 2, 3, 1 run from the
  // constant term up, so den[1] is 3.
  ASSERT_TRUE(load("F.DFL"));
  system_normalise();
  EXPECT_EQ(work_system.pole_count, 2);
  EXPECT_EQ(work_system.poles[1].re, -2);
  EXPECT_EQ(work_system.den[1], 3);
  EXPECT_EQ(work_system.num[0], 1);
  EXPECT_DOUBLE_EQ(work_system.error_constant, 0.5);  // num[0]/den[0] = 1/2
}

TEST_F(SystemFileTest, PolynomialsThatDisagreeWithTheRootsAreKeptAsStored) {
  // Poles say s + 1, den says s + 4: the file is taken as it stands and the error
  // constant comes from the polynomials, 2/4.
  std::string text = kTestFile;
  // The leading blank makes the search pass over the pole line, which starts with a minus sign,
  // and stop at den[0]. Only the 23 characters of the number are replaced; the line end stays.
  text.replace(text.find(" 1.00000000000000E+0000\r\n"), 23, " 4.00000000000000E+0000");
  dir.write("X.DFL", text);
  ASSERT_TRUE(load("X.DFL"));
  system_normalise();
  EXPECT_EQ(work_system.poles[1].re, -1);
  EXPECT_EQ(work_system.den[0], 4);
  EXPECT_DOUBLE_EQ(work_system.error_constant, 0.5);
}

TEST_F(SystemFileTest, BadFilesAreRefused) {
  const std::string good = kTestFile;
  // Changes the first match only, so "1 0" hits the counts line. The searched text must occur in
  // the good file, or replace throws std::out_of_range.
  auto with = [&good](const std::string& from, const std::string& to) {
    std::string t = good;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  struct Case {
    const char* label;
    std::string bytes;
  };
  // The record holds at most five poles and five zeros, hence the cases with six. The binary case
  // gives its length, 16, because a plain C string would end at the first zero byte, and its
  // literal is split after \x7F because the E would be read as another hex digit.
  const Case cases[] = {
      {"empty", ""},
      {"name only", "TEST\r\n"},
      {"no gains line", good.substr(0, good.rfind(" 2.00000000000000E+0000  2."))},
      {"three of four gains", with("  0.00000000000000E+0000\r\n", "\r\n")},
      {"cut inside the poles", good.substr(0, good.find(" 0.00000000000000E+0000"))},
      {"garbled number", with("-1.00000000000000E+0000", "-1.0000000x000000E+0000")},
      {"letters for the counts", with("1 0", "one none")},
      {"NaN", with("-1.00000000000000E+0000", "NaN")},
      {"Inf", with("-1.00000000000000E+0000", "-Inf")},
      {"beyond a double", with("-1.00000000000000E+0000", "-1.0E+9999")},
      {"six poles", with("1 0", "6 0")},
      {"six zeros", with("1 0", "1 6")},
      {"negative count", with("1 0", "-1 0")},
      {"a real for the final integer", good + "2.5\r\n"},
      {"binary", std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0", 16) + good},
  };
  for (const Case& c : cases) {
    system_record_init();
    dir.write("BAD.DFL", c.bytes);
    EXPECT_FALSE(load("BAD.DFL")) << c.label;
    // A refused file may leave the record partly filled, but the counts must stay within the root
    // arrays, since loops run up to them.
    EXPECT_LE(work_system.pole_count, 5) << c.label;
    EXPECT_LE(work_system.zero_count, 5) << c.label;
  }
  EXPECT_FALSE(load("MISSING.DFL"));
  EXPECT_FALSE(load(""));
}

TEST_F(SystemFileTest, ASaveThatCannotBeMadeKeepsTheOldFile) {
  dir.write("OLD.DFL", "old contents");
  dir.mkdir("TEST.DFL");
  work_system = test_system();
  EXPECT_FALSE(save("TEST.DFL"));              // a directory of that name
  EXPECT_FALSE(save("NOWHERE/TEST.DFL"));      // a directory that does not exist
  std::filesystem::permissions(dir / "OLD.DFL", std::filesystem::perms::owner_read);
  // Root is not held back by permission bits, so this check makes sense only for an ordinary user.
  if (geteuid() != 0) {
    EXPECT_FALSE(save("OLD.DFL"));  // a read-only file
  }
  EXPECT_EQ(dir.read("OLD.DFL"), "old contents");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "TEST.DFL"));
  std::vector<std::string> left = names();
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"OLD.DFL", "TEST.DFL"}));
}

TEST_F(SystemFileTest, ASaveIntoAReadOnlyDirectoryFailsAndKeepsTheOldFile) {
  // Root writes anywhere, so the save runs as an unprivileged user in a child.
  dir.write("RO/TEST.DFL", "old contents");
  namespace fs = std::filesystem;
  // The unprivileged child must be able to pass through the scratch directory; otherwise the save
  // would fail before it ever reached RO.
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_read |
                                  fs::perms::others_exec);
  fs::permissions(dir / "RO", fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
  work_system = test_system();
  // A process that gives up root this way cannot take it back, so only a child does it. It
  // inherits its own copy of work_system.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    // The group has to change first, because after setuid the process no longer has the right to
    // change it. Exit code 3 keeps a failed switch apart from the save's own results, 0 and 1.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
    bool failed = false;
    system_file_save(dir / "RO/TEST.DFL", failed);
    // _exit skips the exit handlers and does not flush output buffers copied from the parent,
    // which would print their text twice.
    _exit(failed ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);  // the save reports its failure
  EXPECT_EQ(dir.read("RO/TEST.DFL"), "old contents");
  // Without write permission on RO an ordinary user could not remove the file in it afterwards.
  fs::permissions(dir / "RO", fs::perms::owner_all);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "RO"), fs::directory_iterator()), 1);
}

TEST_F(SystemFileTest, ASecondSaveReplacesTheFileWhole) {
  // The new text has 239 bytes, so writing over the start without truncating would leave a tail of
  // x characters.
  dir.write("TEST.DFL", std::string(4000, 'x'));  // longer than what replaces it
  work_system = test_system();
  system_normalise();
  ASSERT_TRUE(save("TEST.DFL"));
  EXPECT_EQ(dir.read("TEST.DFL"), kTestFile);
  ASSERT_TRUE(save("test.dfl"));  // the same file, whatever the case typed
  // The existing spelling is kept; on a case-sensitive file system a separate test.dfl would show
  // up here as a second entry.
  EXPECT_EQ(names(), std::vector<std::string>{"TEST.DFL"});
}

}  // namespace
