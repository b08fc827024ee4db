/*
 * Turns the text of a key script into a list of commands, one line at a time, and stops at the
 * first line it can't accept. Each line is trimmed, its first word picks the command, and small
 * helpers consume the remaining words from the front of the same view, so the order of those calls
 * is the order of the arguments. Every branch validates its arguments before the command is
 * appended. Nothing is executed here, and the line number is stored with each command.
 */
#include "platform/frontend/headless/script.h"

#include <cctype>
#include <charconv>
#include <optional>

#include "platform/cp437.h"

namespace pc::headless {
namespace {

constexpr int kMaxPointerCoordinate = 32767;

// Returns a narrower view of the same storage, so the text must outlive it. The casts matter
// because isspace is undefined for negative values, which UTF-8 bytes can be where char is signed.
// The '\r' of a CRLF line ending is dropped here too.
std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Splits off the next blank-separated word.
std::string_view next_word(std::string_view& s) {
  s = trim(s);
  // An empty result means the line is used up; callers rely on that to end loops and to notice
  // missing arguments.
  size_t n = 0;
  while (n < s.size() && !std::isspace(static_cast<unsigned char>(s[n]))) ++n;
  std::string_view w = s.substr(0, n);
  s.remove_prefix(n);
  return w;
}

// The whole word must be a number in int range: "12px" stops early, an empty word has no digits,
// and both give nullopt. A minus sign is accepted, so callers check for negatives themselves.
std::optional<int> to_int(std::string_view w) {
  int v = 0;
  auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
  return v;
}

// A quoted text with \" and \\ escapes; the rest of the line must be empty.
std::optional<std::string> quoted(std::string_view s) {
  s = trim(s);
  if (s.size() < 2 || s.front() != '"') return std::nullopt;
  std::string out;
  size_t i = 1;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) {
      out += s[++i];
    } else if (c == '"') {
      break;
    } else {
      out += c;
    }
  }
  // Reaching the end without a break means the closing quote is missing.
  if (i >= s.size() || !trim(s.substr(i + 1)).empty()) return std::nullopt;
  return out;
}

}  // namespace

ScriptParse parse_script(std::string_view text) {
  ScriptParse result;
  int line_no = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++line_no;
    std::string_view rest = trim(line);
    if (rest.empty() || rest.front() == '#') continue;
    // Returns a copy of the result, which still holds the commands parsed before the bad line.
    auto fail = [&](std::string why) {
      result.error_line = line_no;
      result.error = std::move(why);
      return result;
    };
    ScriptCommand cmd;
    cmd.line = line_no;
    std::string_view word = next_word(rest);
    if (word == "key") {
      cmd.kind = ScriptCommand::Kind::Keys;
      for (std::string_view k = next_word(rest); !k.empty(); k = next_word(rest)) {
        auto key = key_by_name(k);
        if (!key) return fail("unknown key '" + std::string(k) + "'");
        cmd.keys.push_back(*key);
      }
      if (cmd.keys.empty()) return fail("key needs at least one key name");
    } else if (word == "type") {
      auto t = quoted(rest);
      if (!t) return fail("type needs a quoted text");
      auto bytes = utf8_to_cp437(*t);
      if (!bytes) return fail("type text has a character code page 437 lacks");
      cmd.kind = ScriptCommand::Kind::Keys;
      for (unsigned char c : *bytes) cmd.keys.push_back(key_for_char(c));
      // An empty text is valid but presses nothing, so no command is added for it.
      if (cmd.keys.empty()) continue;
    } else if (word == "click" || word == "clickpx" || word == "move" || word == "movepx") {
      auto a = to_int(next_word(rest));
      auto b = to_int(next_word(rest));
      if (!a || !b) return fail(std::string(word) + " needs two numbers");
      cmd.a = *a;
      cmd.b = *b;
      std::string_view extra = next_word(rest);
      bool is_click = word == "click" || word == "clickpx";
      // The only extra word allowed is a final "right", and only after a click.
      if (!extra.empty()) {
        if (!is_click || extra != "right" || !trim(rest).empty())
          return fail("unexpected '" + std::string(extra) + "'");
        cmd.right = true;
      }
      if (word == "click") cmd.kind = ScriptCommand::Kind::Click;
      else if (word == "clickpx") cmd.kind = ScriptCommand::Kind::ClickPx;
      else if (word == "move") cmd.kind = ScriptCommand::Kind::Move;
      else cmd.kind = ScriptCommand::Kind::MovePx;
      // Cells start at 1 and pixels at 0: "click 0 5" fails here while "clickpx 0 5" passes.
      if ((cmd.kind == ScriptCommand::Kind::Click || cmd.kind == ScriptCommand::Kind::Move) &&
          (cmd.a < 1 || cmd.b < 1))
        return fail("cells count from 1");
      if (cmd.a < 0 || cmd.b < 0) return fail("pixels cannot be negative");
      // The mouse driver speaks 16-bit coordinates; a cell is turned into pixels (up to
      // 16 a cell), so both kinds stay within what that conversion can hold.
      if (cmd.a > kMaxPointerCoordinate || cmd.b > kMaxPointerCoordinate)
        return fail(std::string(word) + " coordinates go up to " +
                    std::to_string(kMaxPointerCoordinate));
    } else if (word == "wait") {
      auto ms = to_int(next_word(rest));
      if (!ms || *ms < 0 || !trim(rest).empty()) return fail("wait needs milliseconds");
      cmd.kind = ScriptCommand::Kind::Wait;
      cmd.a = *ms;
    } else if (word == "dump") {
      std::string_view name = next_word(rest);
      if (name.empty() || !trim(rest).empty()) return fail("dump needs one name");
      // With no slash allowed, a name can't reach into another directory; the next check also
      // rules out "." and "..".
      for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.'))
          return fail("dump names use letters, digits, '-', '_' and '.'");
      if (name.front() == '.') return fail("dump names do not start with '.'");
      cmd.kind = ScriptCommand::Kind::Dump;
      cmd.text = std::string(name);
    } else if (word == "expect") {
      auto col = to_int(next_word(rest));
      auto row = to_int(next_word(rest));
      // Takes everything after the two numbers, so the text may contain spaces.
      auto t = quoted(rest);
      if (!col || !row || !t) return fail("expect needs COL ROW \"TEXT\"");
      if (*col < 1 || *col > 80 || *row < 1 || *row > 25) return fail("expect outside the screen");
      cmd.kind = ScriptCommand::Kind::Expect;
      cmd.a = *col;
      cmd.b = *row;
      cmd.text = *t;
    } else {
      return fail("unknown command '" + std::string(word) + "'");
    }
    result.commands.push_back(std::move(cmd));
  }
  return result;
}

}  // namespace pc::headless
