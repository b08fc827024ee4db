/*
 * Asks for a pass phrase and shows either two deciphered texts or the reason there are none.
 * phrase_read collects the phrase behind stars, and texts_open first tests it against the verifier
 * and then derives a separate key to open the texts. Both outcomes come back in the same two
 * lines, which hidden_credits_run prints before waiting for a key. Esc at the prompt leaves
 * without any check.
 */
#include "shell/hidden_credits.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "shell/credits_cipher.h"
#include "shell/sha256.h"
#include "tui/key_input.h"
#include "tui/menus.h"
#include "tui/screen_boxes.h"

namespace {

// The pass phrase is kept only as this check; KOVAL_CREDITS_HASH may replace it.
constexpr const char* kVerifierSetting = "KOVAL_CREDITS_HASH";
constexpr std::string_view kBuiltInVerifier =
    "pbkdf2-sha256:50000:5caf235979829f249449f10998276432:"
    "a297d67c4e7232b85ec664e3bc8ad76cad03674c8f1174607b46709807574253";

// The two texts, enciphered under a key derived from the pass phrase.
constexpr std::string_view kTextSalt = "8d11a4806ecca46234133411dd49956f";
constexpr uint32_t kTextIterations = 50000;
struct StoredText {
  std::string_view cipher, tag;
};
// The order matters: the entry at position i is opened with index i + 1, so swapped entries would
// fail their tags.
constexpr StoredText kTexts[2] = {
    {"6f3e7bb3f5079e0f1c444bad101c53eadffe4d9bf171a858d9e7af80aed5a549e5f06b0ac71a37192af309cff42d5"
     "f1ce9086310260dde3422648b7e52323a58c8e7c44b4740d311e0a9",
     "e5439c0097624e2d270504dc45205fda"},
    {"591c8528892e2d7eb3906740b8e447929edb5037cd7042c1efa049823f1ba9f44bbf666f70054a3cb8e0cae381ad"
     "8510b86fad66673674e29e3be232fc01f76178fa227354016bbc9c80",
     "cac824285ec2e87060975ce7e6c92af3"},
};

constexpr int kPhraseCapacity = 40;

bool word_is(std::string_view word, char letter) {
  return word.size() == 1 && upcase(static_cast<uint8_t>(word[0])) == upcase(static_cast<uint8_t>(letter));
}

// Reads the phrase with a star for every character; nullopt when Esc ends it.
std::optional<std::string> phrase_read() {
  std::string phrase;
  for (;;) {
    const KeyPress k = key_read();
    if (k.extended()) continue;
    if (k.is_char(kKeyEnter)) return phrase;
    if (k.is_char(kKeyEsc)) return std::nullopt;
    if (k.is_char(kKeyBackspace)) {
      // Backspace on an empty phrase must do nothing, or it would erase the prompt. Otherwise the
      // cursor steps back, blanks the star and steps back again.
      if (!phrase.empty()) {
        phrase.pop_back();
        pc::write("\b \b");
      }
    } else if (k.ch >= 32 && static_cast<int>(phrase.size()) < kPhraseCapacity) {
      // Control characters and anything past 40 characters are dropped without a star, so the
      // stars match the phrase's length.
      phrase += static_cast<char>(k.ch);
      pc::write('*');
    }
  }
}

// The texts for a phrase, or a line that says why there are none.
bool texts_open(const std::string& phrase, std::string lines[2]) {
  // The setting takes precedence over the built-in check. A malformed setting is reported and does
  // not fall back to the built-in one.
  const std::string verifier_text = pc::setting_or(kVerifierSetting, std::string(kBuiltInVerifier));
  const std::optional<PassVerifier> verifier = verifier_parse(verifier_text);
  if (!verifier) {
    lines[0] = "The pass-phrase check in KOVAL_CREDITS_HASH is not one this program reads.";
    return false;
  }
  if (!verifier_matches(*verifier, phrase)) {
    lines[0] = "That pass phrase is not the right one.";
    return false;
  }
  std::string salt;
  hex_decode(kTextSalt, salt);
  // The key has its own salt and iteration count, independent of the verifier. A replaced check
  // can thus accept a phrase that does not open the texts, which the tag test below detects.
  const std::string key = text_key(phrase, salt, kTextIterations);
  for (uint32_t i = 0; i < 2; ++i) {
    SealedText sealed;
    hex_decode(kTexts[i].cipher, sealed.cipher);
    hex_decode(kTexts[i].tag, sealed.tag);
    std::optional<std::string> text = text_open(key, i + 1, sealed);
    // If the second text fails, the message overwrites the first one already opened, so a partial
    // result is not shown.
    if (!text) {
      lines[0] = "The pass phrase was accepted, but the texts were sealed with another one.";
      lines[1].clear();
      return false;
    }
    lines[i] = *text;
  }
  return true;
}

}  // namespace

bool credits_requested() {
  // Both words must be single letters in either case, and a third parameter turns the request off.
  return pc::param_count() == 2 && word_is(pc::param_str(1), 'c') && word_is(pc::param_str(2), 'r');
}

void hidden_credits_run() {
  pc::window(1, 1, 80, 25);
  text_attr = 7;
  pc::clrscr();
  cursor_on();
  pc::gotoxy(1, 10);
  pc::write("Pass phrase: ");
  const std::optional<std::string> phrase = phrase_read();
  // Comes before the Esc test so that the cursor is switched off on either way out.
  cursor_off();
  if (!phrase) return;
  std::string lines[2];
  const bool opened = texts_open(*phrase, lines);
  pc::clrscr();
  // Opened texts appear in attribute 15, a failure message in 7.
  text_attr = opened ? 15 : 7;
  for (int i = 0; i < 2; ++i) {
    pc::gotoxy(1, 11 + i);
    pc::write(std::string_view(lines[i]).substr(0, 79));
  }
  text_attr = 7;
  pc::gotoxy(1, 14);
  pc::write("Press a key.");
  key_read();
  pc::clrscr();
}
