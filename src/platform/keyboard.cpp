/*
 * Turns characters and key names into KeyStroke pairs and holds the queue from which the program
 * reads them. Front ends append with key_push; the two BIOS calls pump the front end only while
 * the queue is empty, and bios_read_key takes from the front, so keys come out in the order
 * pushed. One letter table serves ordinary characters, Alt combinations and the reverse lookup.
 */
#include "platform/keyboard.h"

#include <array>
#include <cctype>
#include <deque>
#include <string>

#include "platform/frontend.h"

namespace pc {
namespace {

std::deque<KeyStroke> g_queue;

// Scan codes of the letter keys, as Alt+letter reports them (QWERTY rows).
constexpr std::array<uint8_t, 26> kLetterScan = {
    30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,  // A..M
    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44,  // N..Z
};

// Scan codes of the other printable keys, for the pair an ordinary key gives.
uint8_t scan_of_char(uint8_t ch) {
  // Returning here also keeps the letter index below within 0..25, whatever the locale says about
  // high bytes.
  if (ch >= 128) return 0;  // code page 437 letters have no key of their own
  if (std::isalpha(ch)) return kLetterScan[std::toupper(ch) - 'A'];
  static const std::string row1 = "1234567890-=";
  static const std::string row1s = "!@#$%^&*()_+";
  // The digit row starts at scan code 2, so '1' gives 2 and '=' at index 11 gives 13. The shifted
  // row has the same order, so '!' gives 2 as well.
  if (auto p = row1.find(static_cast<char>(ch)); p != std::string::npos) return 2 + p;
  if (auto p = row1s.find(static_cast<char>(ch)); p != std::string::npos) return 2 + p;
  switch (ch) {
    case ' ': return scan::Space;
    case 13: return scan::Enter;
    case 27: return scan::Esc;
    case 8: return scan::Backspace;
    case 9: return scan::Tab;
    case '[': case '{': return 26;
    case ']': case '}': return 27;
    case ';': case ':': return 39;
    case '\'': case '"': return 40;
    case '`': case '~': return 41;
    case '\\': case '|': return 43;
    case ',': case '<': return 51;
    case '.': case '>': return 52;
    case '/': case '?': return 53;
    default: return 0;
  }
}

struct NamedKey {
  const char* name;
  KeyStroke key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", {13, scan::Enter}}, {"Esc", {27, scan::Esc}},
    {"Bksp", {8, scan::Backspace}}, {"Tab", {9, scan::Tab}},
    {"Space", {' ', scan::Space}}, {"Up", {0, scan::Up}},
    {"Down", {0, scan::Down}}, {"Left", {0, scan::Left}},
    {"Right", {0, scan::Right}}, {"PgUp", {0, scan::PgUp}},
    {"PgDn", {0, scan::PgDn}}, {"Home", {0, scan::Home}},
    {"End", {0, scan::End}}, {"Ins", {0, scan::Ins}},
    {"Del", {0, scan::Del}},
};

}  // namespace

uint8_t alt_letter_scan(char letter) {
  if (!std::isalpha(static_cast<unsigned char>(letter))) return 0;
  return kLetterScan[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
}

char letter_of_alt_scan(uint8_t s) {
  // No table entry is 0, so the 0 that alt_letter_scan returns for a non-letter finds no match.
  for (int i = 0; i < 26; ++i)
    if (kLetterScan[i] == s) return static_cast<char>('A' + i);
  return 0;
}

KeyStroke key_for_char(uint8_t ch) { return {ch, scan_of_char(ch)}; }

std::optional<KeyStroke> key_by_name(std::string_view name) {
  for (const auto& k : kNamedKeys)
    if (name == k.name) return k.key;
  // F1..F10 and S-F1..S-F10 (Shift+F1..F10 are 84..93).
  bool shifted = name.size() > 2 && name.substr(0, 2) == "S-";
  std::string_view f = shifted ? name.substr(2) : name;
  // Without a digit after it, a plain "F" goes on to the single-character case below.
  if (f.size() >= 2 && f[0] == 'F' && std::isdigit(static_cast<unsigned char>(f[1]))) {
    // F1..F12 have at most two digits; a longer number is no key (and would overflow).
    if (f.size() > 3) return std::nullopt;
    int n = 0;
    for (char c : f.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // n counts from 1, hence the - 1: S-F3 gives 84 + 3 - 1 = 86.
    if (n >= 1 && n <= 10)
      return KeyStroke{0, static_cast<uint8_t>((shifted ? scan::ShiftF1 : scan::F1) + n - 1)};
    // These two codes do not continue from F10's 68, and their shifted names are rejected.
    if (!shifted && (n == 11 || n == 12))
      return KeyStroke{0, static_cast<uint8_t>(n == 11 ? scan::F11 : scan::F12)};
    return std::nullopt;
  }
  if (shifted) return std::nullopt;
  if (name.size() == 3 && name.substr(0, 2) == "A-" &&
      std::isalpha(static_cast<unsigned char>(name[2])))
    return KeyStroke{0, alt_letter_scan(name[2])};
  // The cast lets bytes from 128 up pass where char is signed; they get scan code 0.
  if (name.size() == 1 && static_cast<unsigned char>(name[0]) >= 32)
    return key_for_char(static_cast<uint8_t>(name[0]));
  return std::nullopt;
}

// Leaves the keystroke queued, so a following bios_read_key returns it without waiting.
bool bios_key_waiting() {
  if (g_queue.empty()) pump_once();
  return !g_queue.empty();
}

// Checks the queue again after each wait, because front() on an empty deque is undefined.
KeyStroke bios_read_key() {
  while (g_queue.empty()) pump_wait(-1);
  KeyStroke k = g_queue.front();
  g_queue.pop_front();
  return k;
}

void key_push(KeyStroke k) { g_queue.push_back(k); }
bool key_queue_empty() { return g_queue.empty(); }
void key_queue_clear() { g_queue.clear(); }

}  // namespace pc
