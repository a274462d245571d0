/*
 * Converts phrase texts between compiled tables, strings XML and plain text files. Each generator
 * reads its whole input, builds the whole output in memory while collecting errors, and hands both
 * to Finish(), which writes nothing if there was an error. XML input passes through
 * ReadXmlStrings(), which checks the encoding before parsing and then decodes and checks each
 * string. Output reaches the disk through WriteWhole(), so an existing target is replaced only by
 * a completely written file.
 */
#include "text/PhraseConverters.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace PhraseFiles {
namespace {
// A NUL would end the text early in a generated table; other control characters only hide.
std::string ControlCharacterIn(const std::string& text) {
  // Taken as unsigned, the bytes of multi-byte UTF-8 characters are 0x80 or more and pass. Only
  // the first hit is reported: a byte of value 7 gives "0x07".
  for (unsigned char c : text)
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) {
      char code[8];
      std::snprintf(code, sizeof code, "0x%02x", c);
      return std::string("text holds the control character ") + code;
    }
  return "";
}
}  // namespace

// The text goes between the quotes unescaped, so characters that would end or alter the literal
// are refused. Nothing is appended to out on failure, which lets callers carry on and collect
// further errors.
bool EntryLine(int id, const std::string& text, std::string& out, std::string& error) {
  if (text.find_first_of("\"\\\n\r") != std::string::npos) {
    error = "phrase " + std::to_string(id) + ": text holds a double quote, backslash or line break";
    return false;
  }
  if (const std::string control = ControlCharacterIn(text); !control.empty()) {
    error = "phrase " + std::to_string(id) + ": " + control;
    return false;
  }
  out += "{ " + std::to_string(id) + ", \"" + text + "\" },\n";
  return true;
}

std::string XmlEscape(const std::string& t) {
  std::string o;
  o.reserve(t.size());
  // Each source byte is looked at once, so the ampersand of an added reference is not escaped
  // again.
  for (char c : t) {
    switch (c) {
      case '&': o += "&amp;"; break;
      case '<': o += "&lt;"; break;
      case '>': o += "&gt;"; break;
      case '"': o += "&quot;"; break;
      default: o += c;
    }
  }
  return o;
}

bool ReadWhole(const std::string& path, std::string& content, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": " + std::strerror(errno);
    return false;
  }
  std::ostringstream ss;
  ss << in.rdbuf();
  content = ss.str();
  return true;
}

bool WriteWhole(const std::string& path, const std::string& content, std::string& error) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    error = path + ": folder " + dir.string() + " does not exist";
    return false;
  }
  // The temporary file lies in the target's own folder, so the rename stays within one file
  // system. For "strings.xml" it is ".strings.xml.tmp".
  const fs::path tmp = dir / std::string(".").append(target.filename().string()).append(".tmp");
  {
    // The enclosing block closes the stream before the file is renamed.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = tmp.string() + ": " + std::strerror(errno);
      return false;
    }
    out << content;
    // Pushes buffered bytes out now, so that a full disk shows in the stream's state; a failure
    // during the destructor would go unnoticed.
    out.flush();
    if (!out) {
      error = tmp.string() + ": write failed";
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    // The message must be built first, because the removal below overwrites ec.
    error = path + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace PhraseFiles

namespace {
// Accepts LF, CR and CRLF as one break each. Blank lines are kept, since a line's position decides
// its id, but a break at the very end starts no further line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> SplitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::string cur;
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\n' || c == '\r') {
      lines.push_back(cur);
      cur.clear();
      if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') ++i;
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) lines.push_back(cur);
  return lines;
}

ConvertResult Fail(std::string e) {
  ConvertResult r;
  r.ok = false;
  r.errors.push_back(std::move(e));
  return r;
}

// Refuses on any error (nothing written), else writes `out` whole to `path`.
ConvertResult Finish(ConvertResult r, const std::string& path, const std::string& out, size_t count) {
  // Errors gathered by the caller stop the write here, so a file with one bad phrase leaves the
  // old target untouched.
  if (!r.errors.empty()) {
    r.ok = false;
    return r;
  }
  std::string err;
  if (!PhraseFiles::WriteWhole(path, out, err)) return Fail(err);
  r.written = static_cast<int>(count);
  return r;
}

// Line numbers of byte offsets, from one pass over the text.
class Lines {
 public:
  explicit Lines(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
      if (text[i] == '\n') breaks_.push_back(i);
  }
  int Of(ptrdiff_t offset) const {
    const auto at = static_cast<size_t>(std::max<ptrdiff_t>(offset, 0));
    return 1 + static_cast<int>(std::lower_bound(breaks_.begin(), breaks_.end(), at) - breaks_.begin());
  }

 private:
  std::vector<size_t> breaks_;
};

// Where the text stops being UTF-8, or npos.
size_t BadUtf8(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the sequence length: 0xC3 shifted right by 5 is 6, so
    // two bytes. A stray continuation byte fits no pattern and yields 0.
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return i;
    // The mask keeps the payload bits of the first byte, five of them for a two-byte sequence.
    // 0xC3 0xA9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    uint32_t cp = n == 1 ? c : c & (0x7f >> n);
    for (size_t k = 1; k < n; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 2) return i;
      cp = (cp << 6) | (d & 0x3f);
    }
    // Overlong forms, surrogates and values past Unicode are not UTF-8 either.
    const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // least is indexed by length: 0xC0 0x80 decodes to 0, below the 0x80 that a two-byte sequence
    // must reach.
    if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return i;
    i += n;
  }
  return std::string::npos;
}

// Expects a value the caller has already checked, as surrogates and values above 0x10FFFF are not
// caught here. 0x20AC takes the three-byte branch and becomes 0xE2 0x82 0xAC.
void AppendUtf8(uint32_t cp, std::string& out) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xc0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xe0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (cp & 0x3f));
  }
}

// Character data with its references decoded: the five XML entities and numeric ones. False with
// the reason for anything else (an undeclared entity, a reference to no character).
bool DecodeText(const char* raw, std::string& out, std::string& error) {
  static const std::pair<const char*, char> named[] = {
      {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
  for (const char* p = raw; *p; ++p) {
    if (*p != '&') {
      out += *p;
      continue;
    }
    const char* end = std::strchr(p, ';');
    const std::string name = end ? std::string(p + 1, end) : std::string(p + 1);
    // The limit of 10 also bounds the number parsed below: after "#x" at most eight hex digits
    // remain, so std::stoul cannot overflow. It catches a bare ampersand whose next semicolon is
    // far away, too.
    if (!end || name.empty() || name.size() > 10) {
      error = "a '&' that starts no reference (write &amp;)";
      return false;
    }
    if (name[0] == '#') {
      const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
      const std::string digits = name.substr(hex ? 2 : 1);
      // An empty digit string must be refused explicitly, because std::all_of is true for it;
      // "&#;" and "&#x;" end up here.
      const bool ok = !digits.empty() && std::all_of(digits.begin(), digits.end(), [hex](char c) {
        return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0 : (c >= '0' && c <= '9');
      });
      const unsigned long cp = ok ? std::stoul(digits, nullptr, hex ? 16 : 10) : 0;
      if (!ok || cp == 0 || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
        error = "&" + name + "; is no character";
        return false;
      }
      AppendUtf8(static_cast<uint32_t>(cp), out);
    } else {
      auto it = std::find_if(std::begin(named), std::end(named), [&](auto& e) { return name == e.first; });
      if (it == std::end(named)) {
        error = "the entity &" + name + "; is not declared";
        return false;
      }
      out += it->second;
    }
    // Leaves p on the semicolon for the loop to step over. Decoded characters are not scanned
    // again, so "&amp;lt;" becomes the text "&lt;" and not "<".
    p = end;
  }
  return true;
}

bool ReadStrings(const std::string& xmlPath, std::vector<PhraseFiles::XmlString>& out, ConvertResult& r) {
  std::string content, err;
  if (!PhraseFiles::ReadWhole(xmlPath, content, err)) {
    r = Fail(err);
    return false;
  }
  return PhraseFiles::ReadXmlStrings(content, xmlPath, out, r);
}
}  // namespace

namespace Utils {

ConvertResult DictonaryFromTxt::Generate(const std::string& filePath, const std::string& dictonaryPath, int numPh) {
  std::string content, err;
  if (!PhraseFiles::ReadWhole(filePath, content, err)) return Fail(err);
  const std::vector<std::string> lines = SplitLines(content);
  const Localistaion::PhraseTable& en = Localistaion::En();
  std::vector<int> ids;
  for (size_t i = 0; i < en.count; ++i)
    if (en.entries[i].id >= numPh) ids.push_back(en.entries[i].id);
  ConvertResult r;
  // A different line count is only a warning: missing lines leave ids out, and surplus lines get
  // new ids.
  if (lines.size() != ids.size())
    r.warnings.push_back(filePath + ": " + std::to_string(lines.size()) + " lines, but the English table has " +
                         std::to_string(ids.size()) + " ids from " + std::to_string(numPh) + " on");
  std::string out;
  // Surplus lines are numbered on from the last collected id: with ids 5, 6 and 9, a fourth line
  // becomes 10. This stays free of duplicates only while the English table is in ascending order.
  int next = ids.empty() ? numPh : ids.back() + 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int id = i < ids.size() ? ids[i] : next++;
    // The loop goes on after a bad line so that one run reports them all.
    if (!PhraseFiles::EntryLine(id, lines[i], out, err))
      r.errors.push_back(filePath + ":" + std::to_string(i + 1) + ": " + err);
  }
  return Finish(std::move(r), dictonaryPath, out, lines.size());
}

}  // namespace Utils

ConvertResult XMLGeneratorFromPhrase::Generate(const std::string& outFolder, const Localistaion::PhraseTable& table) {
  std::string out = "<resources>\n";
  // The name is "ph" plus the id, the form ReadXmlStrings() requires when the file comes back.
  for (size_t i = 0; i < table.count; ++i)
    out += "\t<string name=\"ph" + std::to_string(table.entries[i].id) + "\">" +
           PhraseFiles::XmlEscape(table.entries[i].text) + "</string>\n";
  out += "</resources>";
  return Finish(ConvertResult{}, (std::filesystem::path(outFolder) / "strings.xml").string(), out, table.count);
}

ConvertResult XMLGeneratorFromPhrase::GenerateTxt(const std::string& outFolder) {
  const Localistaion::PhraseTable& en = Localistaion::En();
  std::string out;
  ConvertResult r;
  for (size_t i = 0; i < en.count; ++i) {
    const std::string t = en.entries[i].text;
    // A break inside a text would turn one phrase into two lines and shift every later line to the
    // wrong id when DictonaryFromTxt reads the file.
    if (t.find_first_of("\n\r") != std::string::npos) {
      r.errors.push_back("phrase " + std::to_string(en.entries[i].id) + ": text holds a line break");
      continue;
    }
    out += t + "\n";
  }
  return Finish(std::move(r), (std::filesystem::path(outFolder) / "strings.txt").string(), out, en.count);
}

ConvertResult XMLPhraseGeneratorFromXML::Generate(const std::string& xmlPath, const std::string& dictonaryPath) {
  ConvertResult r;
  std::vector<PhraseFiles::XmlString> strings;
  // On failure r already carries the reasons, so it is returned as it is.
  if (!ReadStrings(xmlPath, strings, r)) return r;
  std::string out, err;
  for (const PhraseFiles::XmlString& s : strings)
    if (!PhraseFiles::EntryLine(s.id, s.text, out, err))
      r.errors.push_back(xmlPath + ":" + std::to_string(s.line) + ": " + err);
  return Finish(std::move(r), dictonaryPath, out, strings.size());
}

ConvertResult XMLPhraseGeneratorFromXML::GenerateOnlyString(const std::string& xmlPath,
                                                            const std::string& dictonaryPath) {
  ConvertResult r;
  std::vector<PhraseFiles::XmlString> strings;
  if (!ReadStrings(xmlPath, strings, r)) return r;
  std::string out, err;
  for (const PhraseFiles::XmlString& s : strings) {
    // Only line breaks matter for this output; quotes and backslashes pass, as no literal is built
    // around the text.
    if (s.text.find_first_of("\n\r") != std::string::npos) {
      r.errors.push_back(xmlPath + ":" + std::to_string(s.line) + ": phrase " + std::to_string(s.id) +
                         ": text holds a line break");
      continue;
    }
    out += s.text + "\n";
  }
  return Finish(std::move(r), dictonaryPath, out, strings.size());
}

namespace PhraseFiles {

// Problems with the file as a whole return at once, while a problem with one string is recorded
// and the loop moves on. The result is taken from r.ok, so r must come in fresh, and out may
// already hold good strings when false is returned.
bool ReadXmlStrings(const std::string& content, const std::string& fileName, std::vector<XmlString>& out,
                    ConvertResult& r) {
  auto refuse = [&](const std::string& e) {
    r.errors.push_back(e);
    r.ok = false;
    return false;
  };
  const Lines lines(content);
  // Tested before the UTF-8 check, which would also reject a byte order mark but with a less
  // helpful message. A zero among the first two bytes reveals UTF-16 without a mark.
  if (content.size() >= 2 && ((content[0] == '\xff' && content[1] == '\xfe') ||
                              (content[0] == '\xfe' && content[1] == '\xff') || content[0] == '\0' ||
                              content[1] == '\0'))
    return refuse(fileName + ": the file is UTF-16; save it as UTF-8");
  if (const size_t bad = BadUtf8(content); bad != std::string::npos)
    return refuse(fileName + ":" + std::to_string(lines.Of(static_cast<ptrdiff_t>(bad))) + ": not UTF-8");

  pugi::xml_document doc;
  // References are decoded here, not by the parser, so that nothing unknown or invisible slips
  // through; CDATA is kept as it stands. A DOCTYPE is parsed only so that it can be refused.
  const unsigned flags = (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_escapes;
  const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size(), flags, pugi::encoding_utf8);
  if (!parsed) return refuse(fileName + ":" + std::to_string(lines.Of(parsed.offset)) + ": " + parsed.description());
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling())
    if (n.type() == pugi::node_doctype) return refuse(fileName + ": a DOCTYPE is not allowed in a strings file");
  const pugi::xml_node root = doc.document_element();
  if (std::string(root.name()) != "resources")
    return refuse(fileName + ":" + std::to_string(lines.Of(root.offset_debug())) +
                  ": the root element must be <resources>, not <" + root.name() + ">");

  std::map<int, int> seen;  // id -> line
  for (pugi::xml_node e = root.first_child(); e; e = e.next_sibling()) {
    if (e.type() != pugi::node_element) continue;
    const int line = lines.Of(e.offset_debug());
    const std::string where = fileName + ":" + std::to_string(line);
    if (std::string(e.name()) != "string") {
      r.warnings.push_back(where + ": <" + std::string(e.name()) + "> is not read (only <string>)");
      continue;
    }
    // At most 11 characters means "ph" and up to nine digits, so the id is at most 999999999 and
    // std::stoi cannot overflow.
    const std::string name = e.attribute("name").value();
    const bool valid = name.size() > 2 && name.compare(0, 2, "ph") == 0 && name.size() <= 11 &&
                       std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!valid) {
      refuse(where + ": a string element needs name=\"ph\" + digits, not \"" + name + "\"");
      continue;
    }
    const int id = std::stoi(name.substr(2));
    const std::string phrase = "phrase " + std::to_string(id);
    // Compared as numbers, "ph7" and "ph007" are the same id. emplace() keeps the existing entry,
    // so the message names the line of the first one.
    if (auto [it, added] = seen.emplace(id, line); !added) {
      refuse(where + ": " + phrase + " is given twice (first on line " + std::to_string(it->second) + ")");
      continue;
    }
    std::string text, problem;
    // Text can come in several pieces, for example around a CDATA section, and they are joined in
    // order. The first problem ends the loop, so a phrase reports one error.
    for (pugi::xml_node c = e.first_child(); c && problem.empty(); c = c.next_sibling()) {
      if (c.type() == pugi::node_pcdata)
        DecodeText(c.value(), text, problem);
      else if (c.type() == pugi::node_cdata)
        text += c.value();
      else if (c.type() == pugi::node_element)
        problem = "holds an element <" + std::string(c.name()) + ">; only text is read";
    }
    // Line breaks are for each output to judge; any other control character is refused here.
    if (problem.empty()) problem = ControlCharacterIn(text);
    if (!problem.empty()) {
      refuse(where + ": " + phrase + ": " + problem);
      continue;
    }
    // A text of literal blanks alone lands here as well, since the parser by default drops
    // character data that is only whitespace.
    if (text.empty()) r.warnings.push_back(where + ": " + phrase + " has an empty text");
    out.push_back({id, std::move(text), line});
  }
  return r.ok;
}

}  // namespace PhraseFiles
