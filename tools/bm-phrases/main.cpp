// bm-phrases: the phrase converters' command line.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/PhraseConverters.h"

namespace {
const char* kUsage =
    "usage: bm-phrases COMMAND ...\n"
    "  dump TABLE                    print TABLE as ID<TAB>TEXT lines, ids ascending\n"
    "  export-xml OUTDIR [TABLE]     write TABLE (default Ru) as OUTDIR/strings.xml\n"
    "  export-txt OUTDIR             write every English text as OUTDIR/strings.txt\n"
    "  import-txt FILE OUT FIRST_ID  text file to table entry lines, numbered by the English ids from FIRST_ID\n"
    "  import-xml FILE OUT           strings XML file to table entry lines\n"
    "  import-xml-text FILE OUT      strings XML file to its texts, one a line\n"
    "TABLE is one of En, Ru, Arabic, Chines, Deutsch, French, Italian, Korean, Spanish, Turkish.\n";

// Prints the reason and then the whole usage, and returns 2, so main can return its result
// directly.
int Bad(const std::string& why) {
  std::fprintf(stderr, "bm-phrases: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// Turns a converter's result into an exit status. Warnings and errors are printed either way, but
// only r.ok decides between 0 and 1. Everything goes to stderr, keeping stdout for what dump and
// --help print.
int Report(const ConvertResult& r) {
  for (const auto& w : r.warnings) std::fprintf(stderr, "warning: %s\n", w.c_str());
  for (const auto& e : r.errors) std::fprintf(stderr, "error: %s\n", e.c_str());
  if (!r.ok) return 1;
  std::fprintf(stderr, "%d written\n", r.written);
  return 0;
}

const Localistaion::PhraseTable* Table(const std::string& name) { return Localistaion::TableByName(name); }
}  // namespace

int main(int argc, char** argv) {
  // Sizes checked below include the command itself, so a command with three arguments needs
  // a.size() == 4.
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return Bad("a command is needed");
  const std::string& cmd = a[0];
  if (cmd == "--help" || cmd == "-h") {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (cmd == "dump") {
    if (a.size() != 2) return Bad("dump needs one TABLE");
    const auto* t = Table(a[1]);
    if (!t) return Bad("unknown table \"" + a[1] + "\"");
    // A table without entries has a count of 0, so its null array is never read and nothing is
    // printed.
    for (size_t i = 0; i < t->count; ++i) std::printf("%d\t%s\n", t->entries[i].id, t->entries[i].text);
    return 0;
  }
  if (cmd == "export-xml") {
    if (a.size() != 2 && a.size() != 3) return Bad("export-xml needs OUTDIR [TABLE]");
    const auto* t = Table(a.size() == 3 ? a[2] : "Ru");
    // Reading a[2] is valid here: the default "Ru" is always found, so an unknown name can only
    // have come from a third element.
    if (!t) return Bad("unknown table \"" + a[2] + "\"");
    return Report(XMLGeneratorFromPhrase::Generate(a[1], *t));
  }
  if (cmd == "export-txt") {
    if (a.size() != 2) return Bad("export-txt needs OUTDIR");
    return Report(XMLGeneratorFromPhrase::GenerateTxt(a[1]));
  }
  if (cmd == "import-txt") {
    if (a.size() != 4) return Bad("import-txt needs FILE OUT FIRST_ID");
    char* end = nullptr;
    const long first = std::strtol(a[3].c_str(), &end, 10);
    // Text after the digits, as in "12a", leaves *end non-zero and is refused. The range is
    // checked while the value is still a long, so the cast to int below cannot lose anything, and
    // an overflowing number comes back from strtol as a limit outside the range.
    if (a[3].empty() || *end || first < 0 || first > 100000) return Bad("FIRST_ID must be a whole number");
    return Report(Utils::DictonaryFromTxt::Generate(a[1], a[2], static_cast<int>(first)));
  }
  if (cmd == "import-xml" || cmd == "import-xml-text") {
    if (a.size() != 3) return Bad(cmd + " needs FILE OUT");
    // Both commands take the same FILE and OUT; they differ only in whether table entry lines or
    // bare texts are written.
    return Report(cmd == "import-xml" ? XMLPhraseGeneratorFromXML::Generate(a[1], a[2])
                                      : XMLPhraseGeneratorFromXML::GenerateOnlyString(a[1], a[2]));
  }
  return Bad("unknown command \"" + cmd + "\"");
}
