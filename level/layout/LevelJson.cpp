/*
 * Turns the text of a level into a tree of LevelJson values by recursive descent, in one pass from
 * left to right. Parse hands the text to a Reader, whose Value method reads one value and calls
 * itself for array items and field values. The helpers share the Reader's cursor, line count and
 * first error. A helper that returns false has already stored its message, so callers just pass
 * the false up and reading ends there.
 */
#include "level/layout/LevelJson.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <set>

namespace {

// Holds the text by reference, so the string must outlive the Reader.
struct Reader {
  explicit Reader(const std::string& text) : s(text) {}
  const std::string& s;
  size_t i = 0;
  int line = 1;
  int errLine = 0;
  std::string err;
  int depth = 0;

  // Keeps the first message and its line, so a later failure cannot hide the real cause. The
  // result is false in every case, which lets callers write "return Fail(...)".
  bool Fail(const std::string& m) {
    if (err.empty()) {
      err = m;
      errLine = line;
    }
    return false;
  }
  // The only place where lines are counted: a raw newline inside a text is an error, so newlines
  // are passed over only here. Skipping '\r' makes a Windows line ending count as one line.
  void Skip() {
    while (i < s.size()) {
      const char c = s[i];
      if (c == '\n') {
        ++line;
        ++i;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++i;
      } else {
        break;
      }
    }
  }
  // Near the end of the text, compare looks only at what is left, so a cut-off "tr" is a plain
  // mismatch. What follows the word is not checked here: the "x" of "truex" fails in the caller,
  // which expects a comma, a closing bracket or the end.
  bool Literal(const char* word) {
    size_t n = std::char_traits<char>::length(word);
    if (s.compare(i, n, word) != 0) return Fail("unexpected text");
    i += n;
    return true;
  }
  // Expects the cursor on the opening quote and appends to out without clearing it. On success the
  // cursor stands just past the closing quote.
  bool String(std::string& out) {
    ++i;  // opening quote
    while (i < s.size()) {
      const char c = s[i++];
      if (c == '"') return true;
      if (c == '\n') return Fail("a text runs past the end of its line");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i >= s.size()) break;
      const char e = s[i++];
      switch (e) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'r': out += '\r'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'u': {
          // Checked before the loop, which reads four characters without testing the end again.
          if (i + 4 > s.size()) return Fail("a broken \\u escape");
          unsigned cp = 0;
          for (int k = 0; k < 4; ++k) {
            const char h = s[i++];
            if (!std::isxdigit(static_cast<unsigned char>(h))) return Fail("a broken \\u escape");
            // Shifts in one hex digit at a time: 00e9 gives 233, which the branches below write as
            // the two bytes C3 A9.
            cp = cp * 16 + static_cast<unsigned>(
                               std::isdigit(static_cast<unsigned char>(h)) ? h - '0' : (std::tolower(h) - 'a' + 10));
          }
          // Plain UTF-8 of the code unit (level files are ASCII in practice).
          if (cp < 0x80) {
            out += static_cast<char>(cp);
          } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
          } else {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
          }
          break;
        }
        default: return Fail("an unknown escape in a text");
      }
    }
    return Fail("a text is not closed");
  }
  // Reads one value of any type into v, which must be fresh: null sets no type and relies on the
  // default.
  bool Value(LevelJson& v) {
    Skip();
    if (i >= s.size()) return Fail("the file ends where a value was expected");
    // Bounds the recursion, so a deeply nested text gives an error instead of exhausting the
    // stack. The outermost value counts as 1, so 64 levels pass and the 65th fails.
    if (++depth > 64) return Fail("values nest too deeply");
    // Taken after Skip, so it is the line of the value's first character; for an object or array,
    // that of its opening bracket.
    v.line = line;
    const char c = s[i];
    bool ok = true;
    if (c == '{') {
      v.type = LevelJson::Type::Object;
      std::set<std::string> keys;
      ++i;
      Skip();
      if (i < s.size() && s[i] == '}') {
        ++i;
      } else {
        while (ok) {
          Skip();
          if (i >= s.size() || s[i] != '"') {
            ok = Fail("expected a field name in quotes");
            break;
          }
          std::string key;
          if (!String(key)) return false;
          Skip();
          if (i >= s.size() || s[i] != ':') {
            ok = Fail("expected ':' after a field name");
            break;
          }
          ++i;
          LevelJson item;
          if (!Value(item)) return false;
          // The repeat shows only after its value was read, possibly over several lines, so the
          // line is set back to where that value began before failing.
          if (!keys.insert(key).second) {
            line = item.line;
            return Fail("field \"" + key + "\" is given twice");
          }
          v.fields.push_back({std::move(key), std::move(item)});
          Skip();
          // After a comma the loop demands another field, so {"a":1,} is an error, as [1,] is in
          // the array branch.
          if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
          }
          if (i < s.size() && s[i] == '}') {
            ++i;
            break;
          }
          ok = Fail("expected ',' or '}'");
        }
      }
    } else if (c == '[') {
      v.type = LevelJson::Type::Array;
      ++i;
      Skip();
      if (i < s.size() && s[i] == ']') {
        ++i;
      } else {
        while (ok) {
          LevelJson item;
          if (!Value(item)) return false;
          v.items.push_back(std::move(item));
          Skip();
          if (i < s.size() && s[i] == ',') {
            ++i;
            continue;
          }
          if (i < s.size() && s[i] == ']') {
            ++i;
            break;
          }
          ok = Fail("expected ',' or ']'");
        }
      }
    } else if (c == '"') {
      v.type = LevelJson::Type::String;
      ok = String(v.text);
    } else if (c == 't') {
      v.type = LevelJson::Type::Bool;
      v.boolean = true;
      ok = Literal("true");
    } else if (c == 'f') {
      v.type = LevelJson::Type::Bool;
      ok = Literal("false");
    } else if (c == 'n') {
      ok = Literal("null");
    } else if (c == '-' || std::isdigit(static_cast<unsigned char>(c))) {
      const size_t start = i;
      if (s[i] == '-') ++i;
      // Gathers every character a number may contain without checking their order; strtod then has
      // to use the whole run. "1-2" fails because strtod stops after the 1, and "1e999" fails
      // because it is not finite.
      while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                              s[i] == 'E' || s[i] == '+' || s[i] == '-'))
        ++i;
      const std::string num = s.substr(start, i - start);
      char* end = nullptr;
      v.type = LevelJson::Type::Number;
      v.number = std::strtod(num.c_str(), &end);
      if (end != num.c_str() + num.size() || !std::isfinite(v.number)) ok = Fail("a broken number \"" + num + "\"");
    } else {
      ok = Fail(std::string("unexpected character '") + c + "'");
    }
    --depth;
    return ok;
  }
};

}  // namespace

// Gives null for a missing key and for a value that is not an object, whose fields are empty. The
// pointer leads into this value's own fields, so it is valid only while they are unchanged.
const LevelJson* LevelJson::Get(const std::string& key) const {
  for (auto& f : fields)
    if (f.first == key) return &f.second;
  return nullptr;
}

// Judges the value, not the spelling: 3.0 and 3e2 count as integers. The limit of 1e9 keeps the
// number within a 32-bit int.
bool LevelJson::IsInt() const {
  return type == Type::Number && std::floor(number) == number && std::fabs(number) < 1e9;
}

// Clears out first; after a failure it may hold the part read so far. The error arguments are
// written only on failure.
bool LevelJson::Parse(const std::string& text, LevelJson& out, int& errorLine, std::string& error) {
  Reader r(text);
  out = LevelJson();
  if (!r.Value(out)) {
    errorLine = r.errLine;
    error = r.err;
    return false;
  }
  // Blank space may follow the outermost value, but nothing else; the line reported is where the
  // extra text starts.
  r.Skip();
  if (r.i != text.size()) {
    errorLine = r.line;
    error = "text after the end of the level";
    return false;
  }
  return true;
}
