#include "text/PhraseConverters.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace PhraseFiles {

bool EntryLine(int id, const std::string& text, std::string& out, std::string& error) {
  if (text.find_first_of("\"\\\n\r") != std::string::npos) {
    error = "phrase " + std::to_string(id) + ": text holds a double quote, backslash or line break";
    return false;
  }
  out += "{ " + std::to_string(id) + ", \"" + text + "\" },\n";
  return true;
}

std::string XmlEscape(const std::string& t) {
  std::string o;
  o.reserve(t.size());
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
  const fs::path tmp = dir / std::string(".").append(target.filename().string()).append(".tmp");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = tmp.string() + ": " + std::strerror(errno);
      return false;
    }
    out << content;
    out.flush();
    if (!out) {
      error = tmp.string() + ": write failed";
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) {
    error = path + ": " + ec.message();
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace PhraseFiles

namespace {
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
  if (!r.errors.empty()) {
    r.ok = false;
    return r;
  }
  std::string err;
  if (!PhraseFiles::WriteWhole(path, out, err)) return Fail(err);
  r.written = static_cast<int>(count);
  return r;
}

// The string elements of a strings file, with their ids, texts and positions.
struct XmlString {
  int id;
  std::string text;
};

bool ReadStrings(const std::string& xmlPath, std::vector<XmlString>& out, ConvertResult& r) {
  std::string content, err;
  if (!PhraseFiles::ReadWhole(xmlPath, content, err)) {
    r = Fail(err);
    return false;
  }
  pugi::xml_document doc;
  // Entities are decoded, CDATA kept; a DOCTYPE is parsed only so that it can be refused.
  const unsigned flags = pugi::parse_default | pugi::parse_doctype;
  const pugi::xml_parse_result parsed = doc.load_buffer(content.data(), content.size(), flags, pugi::encoding_utf8);
  auto lineOf = [&](ptrdiff_t offset) {
    return 1 + std::count(content.begin(),
                          content.begin() + std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(content.size())),
                          '\n');
  };
  if (!parsed) {
    r = Fail(xmlPath + ":" + std::to_string(lineOf(parsed.offset)) + ": " + parsed.description());
    return false;
  }
  for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_doctype) {
      r = Fail(xmlPath + ": a DOCTYPE is not allowed in a strings file");
      return false;
    }
  }
  bool ok = true;
  for (pugi::xpath_node xn : doc.select_nodes("//string")) {
    const pugi::xml_node e = xn.node();
    const std::string where = xmlPath + ":" + std::to_string(lineOf(e.offset_debug()));
    const std::string name = e.attribute("name").value();
    bool valid = name.size() > 2 && name.compare(0, 2, "ph") == 0 && name.size() <= 11 &&
                 std::all_of(name.begin() + 2, name.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!valid) {
      r.errors.push_back(where + ": a string element needs name=\"ph\" + digits, not \"" + name + "\"");
      ok = false;
      continue;
    }
    std::string text;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
      if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
    const int id = std::stoi(name.substr(2));
    if (text.empty()) r.warnings.push_back(where + ": phrase " + std::to_string(id) + " has an empty text");
    out.push_back({id, std::move(text)});
  }
  if (!ok) r.ok = false;
  return ok;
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
  if (lines.size() != ids.size())
    r.warnings.push_back(filePath + ": " + std::to_string(lines.size()) + " lines, but the English table has " +
                         std::to_string(ids.size()) + " ids from " + std::to_string(numPh) + " on");
  std::string out;
  int next = ids.empty() ? numPh : ids.back() + 1;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int id = i < ids.size() ? ids[i] : next++;
    if (!PhraseFiles::EntryLine(id, lines[i], out, err))
      r.errors.push_back(filePath + ":" + std::to_string(i + 1) + ": " + err);
  }
  return Finish(std::move(r), dictonaryPath, out, lines.size());
}

}  // namespace Utils

ConvertResult XMLGeneratorFromPhrase::Generate(const std::string& outFolder, const Localistaion::PhraseTable& table) {
  std::string out = "<resources>\n";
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
  std::vector<XmlString> strings;
  if (!ReadStrings(xmlPath, strings, r)) return r;
  std::string out, err;
  for (const XmlString& s : strings)
    if (!PhraseFiles::EntryLine(s.id, s.text, out, err)) r.errors.push_back(xmlPath + ": " + err);
  return Finish(std::move(r), dictonaryPath, out, strings.size());
}

ConvertResult XMLPhraseGeneratorFromXML::GenerateOnlyString(const std::string& xmlPath,
                                                            const std::string& dictonaryPath) {
  ConvertResult r;
  std::vector<XmlString> strings;
  if (!ReadStrings(xmlPath, strings, r)) return r;
  std::string out, err;
  for (const XmlString& s : strings) {
    if (s.text.find_first_of("\n\r") != std::string::npos) {
      r.errors.push_back(xmlPath + ": phrase " + std::to_string(s.id) + ": text holds a line break");
      continue;
    }
    out += s.text + "\n";
  }
  return Finish(std::move(r), dictonaryPath, out, strings.size());
}
