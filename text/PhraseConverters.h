#pragma once
// Editor-time tools that move phrase texts between the compiled tables and the files
// translators work with. Never used while the game runs.

#include <string>
#include <vector>

#include "text/PhraseTables.h"

// What a conversion did: errors mean nothing was written.
struct ConvertResult {
  bool ok = true;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  int written = 0;  // entries or lines written
};

namespace Utils {

class DictonaryFromTxt {
 public:
  // One entry line per line of the text file, numbered by the English table's ids from numPh
  // on, so that an exported text file comes back with the ids it left with.
  static ConvertResult Generate(const std::string& filePath, const std::string& dictonaryPath, int numPh);
};

}  // namespace Utils

class XMLGeneratorFromPhrase {
 public:
  // A table as a strings XML file "strings.xml" in outFolder (the Russian table by default).
  static ConvertResult Generate(const std::string& outFolder,
                                const Localistaion::PhraseTable& table = Localistaion::Ru());
  // Every English text, one a line, as "strings.txt" in outFolder.
  static ConvertResult GenerateTxt(const std::string& outFolder);
};

class XMLPhraseGeneratorFromXML {
 public:
  // One entry line per string element.
  static ConvertResult Generate(const std::string& xmlPath, const std::string& dictonaryPath);
  // The texts only, one a line.
  static ConvertResult GenerateOnlyString(const std::string& xmlPath, const std::string& dictonaryPath);
};

namespace PhraseFiles {
// One string element of a strings XML file.
struct XmlString {
  int id;
  std::string text;
  int line;
};
// The strings of a strings XML file's text (its root <resources>, each <string name="phN">): every
// problem goes to the result's errors (with the file name and line), and false when any was found.
bool ReadXmlStrings(const std::string& content, const std::string& fileName, std::vector<XmlString>& out,
                    ConvertResult& r);
// "{ 12, \"TEXT\" },\n"; nullopt-like: empty string and error when the text would break the line.
bool EntryLine(int id, const std::string& text, std::string& out, std::string& error);
std::string XmlEscape(const std::string& text);
// Writes through a temporary file beside the target, then renames it over the target.
bool WriteWhole(const std::string& path, const std::string& content, std::string& error);
bool ReadWhole(const std::string& path, std::string& content, std::string& error);
}  // namespace PhraseFiles
