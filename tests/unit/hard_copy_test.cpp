// P on a plot: the not-ready path, the printer destinations and the choice of printer
// language, on a real graphics screen.
#include "graphics/hard_copy.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "graphics/plot_draw.h"
#include "plot_fixture.h"
#include "test_env.h"
#include "tui_fixture.h"

namespace {

// VGA 640x480 upright on the dot-matrix path: ESC 3 24, 60 bands of ESC * 4 n1 n2 and
// 640 bytes, ESC 2. On the DeskJet: ESC &l0O, ESC &a576H, ESC *t100R, ESC *r1A, 480 rows
// of ESC *b80W and 80 bytes, ESC *rbC, LF.
constexpr size_t kVgaDotMatrixBytes = 3 + 60 * (5 + 640) + 2;
constexpr size_t kVgaDeskJetBytes = 5 + 7 + 7 + 5 + 480 * (6 + 80) + 5 + 1;

class HardCopyTest : public plot_test::GraphicsFixture {
 protected:
  tui_test::StepFrontEnd* fe = nullptr;
  test_env::ScopedEnv env;
  std::string shown;  // row 25 while the program waited for the key

  void SetUp() override {
    auto owned = std::make_unique<tui_test::StepFrontEnd>();
    fe = owned.get();
    pc::set_front_end(std::move(owned));
    GraphicsFixture::SetUp();
    start("9 2 VGA 640 x 480");
    pc::gfx::line(0, 0, 639, 479);
  }
  void TearDown() override {
    pc::printer_close();
    GraphicsFixture::TearDown();
    pc::set_front_end(nullptr);
  }
  void print_to(const std::string& where) { env.set("KOVAL_PRINTER", where.c_str()); }
  std::string out_path() const { return (dir_ / "out.prn").string(); }
  std::string printed() const {
    std::ifstream in(out_path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The next wait for a key looks at row 25 and answers with the key.
  void answer_with(const char* key) {
    fe->steps.push_back([this, key] {
      shown = layer_row(25);
      tui_test::key(key);
    });
  }
};

const std::string kNotReadyRow =
    std::string(kPrinterNotReadyText) + std::string(80 - kPrinterNotReadyText.size(), ' ');

TEST_F(HardCopyTest, WithoutAPrinterTheTextWaitsForOneKeyAndLeaves) {
  env.set("KOVAL_PRINTER", nullptr);
  answer_with("F10");  // an extended key goes whole: nothing of it stays queued
  hard_copy(false, false, 4);
  EXPECT_EQ(shown, kNotReadyRow);
  EXPECT_TRUE(fe->steps.empty());
  EXPECT_TRUE(pc::key_queue_empty());
  EXPECT_EQ(layer_row(25), std::string(80, ' '));
  EXPECT_EQ(gtext_col(), 1);
  EXPECT_EQ(pixel(320, 240), 15);  // the plot stays
}

TEST_F(HardCopyTest, AReadyPrinterGetsTheStreamWithoutAKeyWait) {
  print_to(out_path());
  hard_copy(false, false, 4);
  const std::string first = printed();
  ASSERT_EQ(first.size(), kVgaDotMatrixBytes);
  EXPECT_EQ(first.substr(0, 8), std::string("\x1B" "3\x18\x1B*\x04\x80\x02", 8));
  // The diagonal: row 0 of band 0 at column 0 is the top bit.
  EXPECT_EQ(static_cast<uint8_t>(first[8]), 0x80);
  hard_copy(false, false, 4);  // the file is appended to
  EXPECT_EQ(printed(), first + first);
  EXPECT_EQ(shown, "");
}

TEST_F(HardCopyTest, AnEmptyDeskJetInstChoosesTheDeskJet) {
  print_to(out_path());
  std::ofstream(dir_ / "DeskJet.Inst").close();
  hard_copy(false, false, 4);
  const std::string s = printed();
  ASSERT_EQ(s.size(), kVgaDeskJetBytes);
  EXPECT_EQ(s.substr(0, 24), "\x1B&l0O\x1B&a576H\x1B*t100R\x1B*r1A");
}

TEST_F(HardCopyTest, TheLanguageFollowsDeskJetInstAndTheMode) {
  struct Case {
    const char* file;  // in the current directory, or none
    uint8_t mode;
    bool deskjet;
  };
  const Case cases[] = {
      {nullptr, 4, false}, {nullptr, 7, false}, {nullptr, 8, true},
      {"DeskJet.Inst", 4, true}, {"DESKJET.INST", 1, true}, {"DeskJet.In", 4, false},
  };
  const PrintImage image = print_image_capture();
  for (const Case& c : cases) {
    if (c.file) std::ofstream(dir_ / c.file).close();
    const auto s = hard_copy_stream(image, PrintJob{false, false, c.mode});
    const std::string head(s.begin(), s.begin() + 5);
    EXPECT_EQ(head, c.deskjet ? "\x1B&l0O" : std::string("\x1B" "3\x18\x1B*", 5))
        << (c.file ? c.file : "none") << " mode " << int(c.mode);
    if (c.file) plot_test::fs::remove(dir_ / c.file);
  }
}

TEST_F(HardCopyTest, AFailingDestinationEndsThePrintWithTheNotReadyText) {
  const std::string destinations[] = {
      "|exit 3",                          // a print command that fails
      "|cat > /dev/full",                 // a full disk behind the command
      (dir_ / "no/such/dir/out.prn").string(),  // a file that cannot be made
      "/dev/full",                               // a file on a full disk
  };
  for (const std::string& where : destinations) {
    print_to(where);
    shown.clear();
    answer_with("x");
    hard_copy(true, false, 5);
    EXPECT_EQ(shown, kNotReadyRow) << where;
    EXPECT_TRUE(fe->steps.empty()) << where;
    EXPECT_EQ(layer_row(25), std::string(80, ' ')) << where;
  }
  // The next job starts afresh.
  print_to(out_path());
  hard_copy(false, false, 4);
  EXPECT_EQ(printed().size(), kVgaDotMatrixBytes);
}

TEST_F(HardCopyTest, APrintCommandGetsTheWholeStream) {
  print_to("|cat > '" + out_path() + "'");
  hard_copy(true, false, 5);
  // Rotated VGA in mode 5: 80 bands of ESC * 5 n1 n2, 480 bytes, LF CR; FF; ESC 2.
  EXPECT_EQ(printed().size(), 3 + 80 * (5 + 480 + 2) + 1 + 2u);
  EXPECT_EQ(shown, "");
}

}  // namespace
