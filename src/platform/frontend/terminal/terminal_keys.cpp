#include "platform/frontend/terminal/terminal_keys.h"

#include <curses.h>

#include <array>

#include "platform/cp437.h"

namespace pc::term {
namespace {

enum class Mod { None, Shift, Ctrl, Alt };

constexpr KeyStroke extended(uint8_t s) { return KeyStroke{0, s}; }

// Function key n (1..12) with a modifier, as the BIOS reports it.
KeyStroke function_key(int n, Mod mod) {
  if (n <= 10) {
    constexpr std::array<uint8_t, 4> first = {scan::F1, scan::ShiftF1, 94, 104};
    return extended(static_cast<uint8_t>(first[static_cast<int>(mod)] + n - 1));
  }
  constexpr std::array<uint8_t, 4> f11 = {scan::F11, 135, 137, 139};
  return extended(static_cast<uint8_t>(f11[static_cast<int>(mod)] + n - 11));
}

// The cursor block with Ctrl and with Alt (Shift leaves these keys as they are).
struct CursorKey {
  uint8_t plain, ctrl, alt;
};
constexpr CursorKey kCursorKeys[] = {
    {scan::Home, 119, 151}, {scan::Up, 141, 152},   {scan::PgUp, 132, 153},
    {scan::Left, 115, 155}, {scan::Right, 116, 157}, {scan::End, 117, 159},
    {scan::Down, 145, 160}, {scan::PgDn, 118, 161}, {scan::Ins, 146, 162},
    {scan::Del, 147, 163},
};

KeyStroke cursor_key(uint8_t plain, Mod mod) {
  for (const CursorKey& k : kCursorKeys) {
    if (k.plain != plain) continue;
    if (mod == Mod::Ctrl) return extended(k.ctrl);
    if (mod == Mod::Alt) return extended(k.alt);
    return extended(plain);
  }
  return extended(plain);
}

// xterm's modifier parameter: 1 + (Shift 1, Alt 2, Ctrl 4). Alt wins over Ctrl over
// Shift, as a PC keyboard has no code for the combinations.
Mod mod_of_parameter(int p) {
  int bits = p - 1;
  if (bits & 2) return Mod::Alt;
  if (bits & 4) return Mod::Ctrl;
  if (bits & 1) return Mod::Shift;
  return Mod::None;
}

struct CodeKey {
  int code;
  KeyStroke key;
};
const CodeKey kCodeKeys[] = {
    {KEY_UP, extended(scan::Up)},        {KEY_DOWN, extended(scan::Down)},
    {KEY_LEFT, extended(scan::Left)},    {KEY_RIGHT, extended(scan::Right)},
    {KEY_HOME, extended(scan::Home)},    {KEY_END, extended(scan::End)},
    {KEY_LL, extended(scan::End)},       {KEY_PPAGE, extended(scan::PgUp)},
    {KEY_NPAGE, extended(scan::PgDn)},   {KEY_IC, extended(scan::Ins)},
    {KEY_DC, extended(scan::Del)},       {KEY_A1, extended(scan::Home)},
    {KEY_A3, extended(scan::PgUp)},      {KEY_B2, extended(76)},
    {KEY_C1, extended(scan::End)},       {KEY_C3, extended(scan::PgDn)},
    {KEY_SR, extended(scan::Up)},        {KEY_SF, extended(scan::Down)},
    {KEY_SLEFT, extended(scan::Left)},   {KEY_SRIGHT, extended(scan::Right)},
    {KEY_SHOME, extended(scan::Home)},   {KEY_SEND, extended(scan::End)},
    {KEY_SPREVIOUS, extended(scan::PgUp)}, {KEY_SNEXT, extended(scan::PgDn)},
    {KEY_SIC, extended(scan::Ins)},      {KEY_SDC, extended(scan::Del)},
    {KEY_BTAB, extended(scan::Tab)},     {KEY_ENTER, {13, scan::Enter}},
    {KEY_BACKSPACE, {8, scan::Backspace}},
};

// Scan codes of the control characters 28..31 (Ctrl+\ ] 6 -).
constexpr std::array<uint8_t, 4> kCtrlSymbolScan = {43, 27, 7, 12};

// An escape sequence from its pieces: ESC, the introducer ('[' or 'O'), an optional
// number, an optional modifier parameter (";m") and the final character.
std::string sequence(char introducer, int number, int modifier, char final) {
  std::string s = "\033";
  s += introducer;
  if (number > 0) s += std::to_string(number);
  if (modifier > 0) {
    s += ';';
    s += std::to_string(modifier);
  }
  s += final;
  return s;
}

std::vector<KeySequence> build_sequences() {
  std::vector<KeySequence> out;
  auto add = [&](std::string bytes, KeyStroke k) { out.push_back({std::move(bytes), k}); };
  // Cursor keys with a final letter: CSI A (or CSI 1;m A), and SS3 A for the plain ones.
  const struct { char final; uint8_t scan; } letter_keys[] = {
      {'A', scan::Up},   {'B', scan::Down}, {'C', scan::Right},
      {'D', scan::Left}, {'H', scan::Home}, {'F', scan::End},
  };
  // Keys sent as CSI n ~ (or CSI n;m ~); 1/4 and 7/8 are the two Home/End forms.
  const struct { int n; uint8_t scan; } tilde_keys[] = {
      {1, scan::Home}, {2, scan::Ins},  {3, scan::Del},  {4, scan::End},
      {5, scan::PgUp}, {6, scan::PgDn}, {7, scan::Home}, {8, scan::End},
  };
  const int f_tilde[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};  // F1..F12
  // The plain form (0) and xterm's modifier parameters 2..8.
  for (int m : {0, 2, 3, 4, 5, 6, 7, 8}) {
    const Mod mod = m == 0 ? Mod::None : mod_of_parameter(m);
    for (const auto& k : letter_keys) {
      add(sequence('[', m == 0 ? 0 : 1, m, k.final), cursor_key(k.scan, mod));
      if (m == 0) add(sequence('O', 0, 0, k.final), cursor_key(k.scan, mod));
    }
    for (const auto& k : tilde_keys) add(sequence('[', k.n, m, '~'), cursor_key(k.scan, mod));
    for (int n = 1; n <= 12; ++n) add(sequence('[', f_tilde[n - 1], m, '~'), function_key(n, mod));
    for (int n = 1; n <= 4; ++n) {
      const char final = static_cast<char>('P' + n - 1);
      add(m == 0 ? sequence('O', 0, 0, final) : sequence('[', 1, m, final), function_key(n, mod));
    }
  }
  // The Linux console's F1..F5 (CSI [ A..E), keypad Enter and Shift+Tab.
  for (int n = 1; n <= 5; ++n) {
    std::string s = "\033[[";
    s += static_cast<char>('A' + n - 1);
    add(s, function_key(n, Mod::None));
  }
  add("\033OM", KeyStroke{13, scan::Enter});
  add(sequence('[', 0, 0, 'Z'), extended(scan::Tab));
  return out;
}

// Skips an escape sequence the terminal library did not recognise (ESC already taken):
// CSI parameters and intermediates up to the final byte, or the one byte after SS3.
void skip_unknown_sequence(std::span<const TerminalInput> burst, size_t& at) {
  const bool is_csi = burst[at].value == '[';
  ++at;
  if (!is_csi) {
    if (at < burst.size()) ++at;
    return;
  }
  while (at < burst.size()) {
    const TerminalInput& in = burst[at++];
    if (in.kind != TerminalInput::Kind::Char) return;
    if (in.value >= 0x40 && in.value <= 0x7E) return;
  }
}

bool is_char(const TerminalInput& in, char32_t c) {
  return in.kind == TerminalInput::Kind::Char && in.value == c;
}

}  // namespace

std::optional<KeyStroke> keystroke_for_key_code(int code) {
  for (const CodeKey& k : kCodeKeys)
    if (k.code == code) return k.key;
  // xterm numbers the function keys 1..12 plain, 13..24 Shift, 25..36 Ctrl, 37..48
  // Ctrl+Shift, 49..60 Alt, 61..63 Alt+Shift.
  const int n = code - KEY_F0;
  if (n >= 1 && n <= 63) {
    constexpr std::array<Mod, 6> mods = {Mod::None, Mod::Shift, Mod::Ctrl, Mod::Ctrl, Mod::Alt, Mod::Alt};
    return function_key((n - 1) % 12 + 1, mods[(n - 1) / 12]);
  }
  return std::nullopt;
}

std::optional<KeyStroke> keystroke_for_char(char32_t c) {
  switch (c) {
    case 0: return extended(3);  // Ctrl+2 / Ctrl+Space: the NUL character
    case 8: case 127: return KeyStroke{8, scan::Backspace};
    case 9: return KeyStroke{9, scan::Tab};
    case 10: return KeyStroke{10, 36};  // Ctrl+J
    case 13: return KeyStroke{13, scan::Enter};
    case 27: return KeyStroke{27, scan::Esc};
    default: break;
  }
  if (c >= 1 && c <= 26)
    return KeyStroke{static_cast<uint8_t>(c), alt_letter_scan(static_cast<char>('A' + c - 1))};
  if (c >= 28 && c <= 31) return KeyStroke{static_cast<uint8_t>(c), kCtrlSymbolScan[c - 28]};
  if (c < 0x80) return key_for_char(static_cast<uint8_t>(c));
  if (auto b = unicode_to_cp437(c)) return KeyStroke{*b, 0};
  return std::nullopt;
}

std::optional<KeyStroke> alt_keystroke(const KeyStroke& base) {
  const uint8_t a = base.ascii;
  if ((a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z')) return extended(alt_letter_scan(static_cast<char>(a)));
  if (a >= '1' && a <= '9') return extended(static_cast<uint8_t>(120 + a - '1'));
  if (a == '0') return extended(129);
  if (a == '-') return extended(130);
  if (a == '=') return extended(131);
  if (base == KeyStroke{13, scan::Enter}) return extended(scan::Enter);
  if (base == KeyStroke{8, scan::Backspace}) return extended(scan::Backspace);
  if (base == KeyStroke{9, scan::Tab}) return extended(165);
  if (a != 0) return std::nullopt;
  if (base.scan >= scan::F1 && base.scan <= scan::F10) return function_key(base.scan - scan::F1 + 1, Mod::Alt);
  if (base.scan == scan::F11 || base.scan == scan::F12) return function_key(base.scan - scan::F11 + 11, Mod::Alt);
  for (const CursorKey& k : kCursorKeys)
    if (k.plain == base.scan) return extended(k.alt);
  return std::nullopt;
}

std::optional<KeyStroke> meta_bit_keystroke(char32_t c) {
  const char32_t low = c - 0x80;
  const bool letter = (low >= 'A' && low <= 'Z') || (low >= 'a' && low <= 'z');
  if (c < 0x80 || !letter || unicode_to_cp437(c)) return std::nullopt;
  return extended(alt_letter_scan(static_cast<char>(low)));
}

const std::vector<KeySequence>& extra_key_sequences() {
  static const std::vector<KeySequence> table = build_sequences();
  return table;
}

std::optional<KeyStroke> KeyDecoder::key_code(int code) const {
  if (auto it = defined_.find(code); it != defined_.end()) return it->second;
  return keystroke_for_key_code(code);
}

std::optional<KeyStroke> KeyDecoder::single(const TerminalInput& in) const {
  if (in.kind == TerminalInput::Kind::KeyCode) return key_code(static_cast<int>(in.value));
  if (auto meta = meta_bit_keystroke(in.value)) return meta;
  return keystroke_for_char(in.value);
}

std::optional<KeyStroke> KeyDecoder::next(std::span<const TerminalInput> burst, size_t& at) const {
  const TerminalInput& in = burst[at++];
  if (!is_char(in, 27) || at >= burst.size()) return single(in);
  const TerminalInput& after = burst[at];
  // ESC [ or ESC O with more behind it is a sequence the library did not know (focus
  // reports, keys of an exotic terminal): drop it rather than type its bytes.
  if ((is_char(after, '[') || is_char(after, 'O')) && at + 1 < burst.size()) {
    skip_unknown_sequence(burst, at);
    return std::nullopt;
  }
  if (auto base = single(after)) {
    if (auto alt = alt_keystroke(*base)) {
      ++at;
      return alt;
    }
  }
  return single(in);
}

std::vector<KeyStroke> KeyDecoder::decode(std::span<const TerminalInput> burst) const {
  std::vector<KeyStroke> out;
  size_t at = 0;
  while (at < burst.size())
    if (auto k = next(burst, at)) out.push_back(*k);
  return out;
}

}  // namespace pc::term
