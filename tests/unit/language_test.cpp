// The loaded language: where a file's texts end up, the shortened copies, the date, and
// the shipped files as the menus and questions of the program will see them.
#include "lang/language.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "lang/language_rules.h"
#include "tui/key_lines.h"

namespace {

namespace L = language_layout;

// A file image with a few fields written by hand.
class Image {
 public:
  Image() : bytes_(L::kFileSize, '\0') {}
  Image& text(size_t offset, const std::string& t) {
    bytes_[offset] = static_cast<char>(t.size());
    bytes_.replace(offset + 1, t.size(), t);
    return *this;
  }
  Image& byte(size_t offset, int value) {
    bytes_[offset] = static_cast<char>(value);
    return *this;
  }
  std::string_view view() const { return bytes_; }

 private:
  std::string bytes_;
};

TEST(LanguageDistribute, PutsEveryTextInItsPlace) {
  Image image;
  image.byte(0, 2)
      .text(1 + 350 * 2 + 35 * 1, "Partial fractions")  // M3.2
      .byte(7801 + 20 + 1, 1)
      .text(4901 + 95 * 5 + 19 * 2, "Rotated print")  // K6.3
      .byte(7941 + 25 + 2, 2)
      .text(6801 + 50 * 5 + 10 * 2, "off")
      .text(6801 + 50 * 5 + 10 * 2 + 5, "on")
      .text(8041 + 26 * 131, " Help ")    // A132
      .text(11473 + 81 * 153, "Kh gain")  // B154
      .text(25243 + 4, "Kc")              // V2
      .text(25255 + 4 * 2, "Mar")         // month 3
      .byte(25303, 1);
  language_distribute(image.view());

  EXPECT_EQ(language_code, 2);
  EXPECT_EQ(date_order, 1);
  EXPECT_EQ(language_menu_text(3, 2), "Partial fractions");
  EXPECT_EQ(language_menu_hot_key(3, 2), 1);
  EXPECT_EQ(language_option_label(6, 3), "Rotated print");
  EXPECT_EQ(language_option_hot_key(6, 3), 2);
  EXPECT_EQ(language_value_caption(6, 3, 0), "off");
  EXPECT_EQ(language_value_caption(6, 3, 1), "on");
  EXPECT_EQ(language_menu_text(3, 1), "");
  EXPECT_EQ(lang_a[132], " Help ");
  EXPECT_EQ(lang_b[154], "Kh gain");
  EXPECT_EQ(lang_v[2], "Kc");
  EXPECT_EQ(lang_month[3], "Mar");
  EXPECT_EQ(lang_a[131], "");
}

TEST(LanguageDistribute, ADamagedLengthNeverReachesIntoTheNextText) {
  Image image;
  image.text(8041, "first").byte(8041, 200).text(8041 + 26, "second");  // A1 claims 200
  image.text(1, "Menu").byte(1, 90);                                    // M1.1 claims 90
  language_distribute(image.view());
  EXPECT_EQ(lang_a[1].length(), 25);
  EXPECT_EQ(lang_a[1].view().substr(0, 5), "first");
  EXPECT_EQ(lang_a[2], "second");
  EXPECT_EQ(language_menu_text(1, 1).size(), 34u);
}

TEST(LanguageDistribute, MakesTheShortenedCopiesCutToTheirCapacity) {
  const std::string long_text = "abcdefghijklmnopqrstuvwxy";  // 25, the most an A text holds
  Image image;
  char tag = 'A';  // tells the sources apart
  for (int a : {1, 2, 27, 28, 36, 54, 55, 57, 60, 64, 103}) {
    std::string t = long_text;
    t[0] = tag++;
    image.text(8041 + 26 * (a - 1), t);
  }
  language_distribute(image.view());
  struct Expected {
    int a;
    std::string_view copy;
    int capacity;
  };
  const Expected copies[] = {
      {1, unreadable_message.view(), 25},
      {2, label_esc_short.view(), 10},
      {27, label_esc.view(), 20},
      {28, label_f9.view(), 20},
      {36, label_print.view(), 10},
      {54, label_cursor_enter.view(), 10},
      {55, label_esc_plusminus.view(), 10},
      {57, label_f6.view(), 20},
      {60, label_f4.view(), 10},
      {64, label_f3.view(), 10},
      {103, label_f1.view(), 10},
  };
  for (const Expected& e : copies) {
    EXPECT_EQ(e.copy, lang_a[e.a].view().substr(0, e.capacity)) << "A" << e.a;
  }
}

// 7 March 1996, as the two date orders write it.
TEST(DateText, FollowsTheDateOrder) {
  for (int m = 1; m <= 12; ++m) lang_month[m] = "???";
  lang_month[3] = "Mar";
  lang_month[12] = "Dec";
  struct Case {
    int order, year, month, day;
    const char* expected;
  };
  const Case cases[] = {
      {1, 1996, 3, 7, " 7 Mar 1996"},   {0, 1996, 3, 7, "Mar  7 1996"},
      {5, 1996, 3, 7, " 7 Mar 1996"},  // any order but 0 puts the day first
      {1, 2003, 12, 25, "25 Dec 2003"}, {0, 2003, 12, 25, "Dec 25 2003"},
      {0, 999, 12, 1, "Dec  1  999"},  // the year right-aligned in four columns
  };
  for (const Case& c : cases) {
    date_order = static_cast<uint8_t>(c.order);
    EXPECT_EQ(date_text_build({c.year, c.month, c.day, 0}), c.expected)
        << c.order << " " << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DateText, IsCutToElevenCharacters) {
  lang_month[3] = "Mar";
  date_order = 1;
  EXPECT_EQ(date_text_build({19960, 3, 7, 0}), " 7 Mar 1996");
}

// ---- The shipped files, loaded as the program loads them ------------------------------

std::string shipped(const std::string& name) {
  std::ifstream in(std::string(KOVAL_DIST_DIR) + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Menu {
  std::vector<int> entries;
  int menu;
};

class ShippedTexts : public ::testing::TestWithParam<std::pair<const char*, int>> {
 protected:
  void SetUp() override {
    std::string image = shipped(GetParam().first);
    ASSERT_EQ(image.size(), L::kFileSize);
    language_distribute(image);
  }
  static std::string text_of(SlotRef s) {
    switch (s.kind) {
      case SlotKind::menu:
        return std::string(language_menu_text(s.group, s.index));
      case SlotKind::option:
        return std::string(language_option_label(s.group, s.index));
      case SlotKind::a_text:
        return lang_a[s.index].str();
      case SlotKind::b_text:
        return lang_b[s.index].str();
      case SlotKind::v_text:
        return lang_v[s.index].str();
      case SlotKind::month:
        return lang_month[s.index].str();
    }
    return {};
  }
  static char from_end(const FixedText<80>& t, int k) { return t.view()[t.length() - k]; }
};

TEST_P(ShippedTexts, NamesItsLanguageForTheHelpFiles) {
  EXPECT_EQ(language_code, GetParam().second);
}

TEST_P(ShippedTexts, NoTextTheProgramShowsIsEmpty) {
  for (SlotRef s : language_rules().used) EXPECT_FALSE(text_of(s).empty()) << slot_name(s);
}

// As menu_run compares them: the typed key upper-cased against the upper-cased hot key.
TEST_P(ShippedTexts, MenuHotKeysAreLettersAndDifferWithinEachMenu) {
  const Menu menus[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 1},
      {{1, 2, 3, 4, 5}, 2},
      {{1, 2, 3, 4, 5, 6, 7}, 3},
      {{1, 8, 3, 4, 5, 6}, 3},  // the discrete system's time menu: entry 8's text for 2
      {{1, 2, 3, 4, 5, 6, 7}, 4},
      {{1, 2, 3, 4}, 5},
      {{1, 2, 3, 4, 5, 6, 7}, 6},
      {{1, 2, 3, 4}, 10},
  };
  for (const Menu& m : menus) {
    std::set<char> keys;
    for (int i : m.entries) {
      std::string_view text = language_menu_text(m.menu, i);
      int hot = language_menu_hot_key(m.menu, i);
      ASSERT_GE(hot, 1) << "M" << m.menu << "." << i;
      ASSERT_LE(hot, static_cast<int>(text.size())) << "M" << m.menu << "." << i;
      char key = static_cast<char>(std::toupper(static_cast<unsigned char>(text[hot - 1])));
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(key))) << "M" << m.menu << "." << i;
      EXPECT_TRUE(keys.insert(key).second) << "M" << m.menu << "." << i << " repeats " << key;
    }
  }
  // The discrete text replaces entry 2's and so takes its hot-key position.
  EXPECT_EQ(language_menu_hot_key(3, 8), language_menu_hot_key(3, 2));
}

// As option_menu_run compares them: the typed key upper-cased against the label's
// character as stored.
TEST_P(ShippedTexts, OptionHotKeysAreStoredInUpperCaseAndDiffer) {
  const std::pair<int, int> boxes[] = {{1, 5}, {6, 3}, {14, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}};
  for (auto [group, count] : boxes) {
    std::set<char> keys;
    for (int i = 1; i <= count; ++i) {
      std::string_view label = language_option_label(group, i);
      int hot = language_option_hot_key(group, i);
      ASSERT_TRUE(hot >= 1 && hot <= static_cast<int>(label.size())) << "K" << group << "." << i;
      char key = label[hot - 1];
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>(key)) ||
                  std::isdigit(static_cast<unsigned char>(key)))
          << "K" << group << "." << i;
      EXPECT_TRUE(keys.insert(key).second) << "K" << group << "." << i;
      EXPECT_FALSE(language_value_caption(group, i, 0).empty()) << "K" << group << "." << i;
      EXPECT_FALSE(language_value_caption(group, i, 1).empty()) << "K" << group << "." << i;
    }
  }
}

bool is_yes(char c) { return c == 'Y' || c == 'J' || c == 'y' || c == 'j'; }
bool is_no(char c) { return c == 'N' || c == 'n'; }

// Letters the program reads or clicks at fixed places of a text.
TEST_P(ShippedTexts, ChoiceLettersMatchTheKeysTheProgramTakes) {
  // Yes/no questions with click zones over their letters.
  EXPECT_TRUE(is_yes(from_end(lang_b[27], 6)) && is_no(from_end(lang_b[27], 4)))
      << lang_b[27].str();
  EXPECT_TRUE(is_yes(from_end(lang_b[19], 6)) && is_no(from_end(lang_b[19], 4)))
      << lang_b[19].str();
  EXPECT_TRUE(is_yes(from_end(lang_b[66], 4)) && is_no(from_end(lang_b[66], 2)))
      << lang_b[66].str();
  EXPECT_TRUE(is_yes(lang_a[116].view()[0]) && is_no(lang_a[116].view()[4])) << lang_a[116].str();

  // The quick editor's choices are keyed by their first letters, upper case.
  std::set<char> choices;
  for (int a : {13, 16, 18}) {
    char first = lang_a[a].view()[0];
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(first))) << "A" << a;
    EXPECT_TRUE(choices.insert(first).second) << "A" << a;
  }

  // The save dialog changes directory with Alt+D or Alt+V, the first letter of B42.
  char directory_key = lang_b[42].view()[0];
  EXPECT_TRUE(directory_key == 'D' || directory_key == 'V') << lang_b[42].str();

  // The Bode plot keys A, R and C are drawn over characters 1, 8 and 15 of B91.
  std::string_view plot_keys = lang_b[91].view();
  ASSERT_GE(plot_keys.size(), 15u);
  EXPECT_EQ(std::string() + plot_keys[0] + plot_keys[7] + plot_keys[14], "ARC");

  // The factor question is answered with E or S (single) and D (double).
  std::string_view factor = lang_b[13].view();
  auto names = [&](char key) {
    for (size_t i = 0; i < factor.size(); ++i) {
      bool alone =
          (i == 0 || !std::isalpha(static_cast<unsigned char>(factor[i - 1]))) &&
          (i + 1 == factor.size() || !std::isalpha(static_cast<unsigned char>(factor[i + 1])));
      if (alone && factor[i] == key) return true;
    }
    return false;
  };
  EXPECT_TRUE((names('E') || names('S')) && names('D')) << factor;
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedTexts,
                         ::testing::Values(std::pair{"English.Txt", 2},
                                           std::pair{"Nederlan.Txt", 1},
                                           std::pair{"Deutsch.Txt", 3}));

}  // namespace
