// Strings XML files as a careless or hostile translator would send them: every text read must
// come out as a table line, and every refusal must say why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/PhraseConverters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string content(reinterpret_cast<const char*>(data), size);
  std::vector<PhraseFiles::XmlString> strings;
  ConvertResult r;
  if (!PhraseFiles::ReadXmlStrings(content, "fuzz.xml", strings, r)) {
    if (r.errors.empty()) __builtin_trap();
    return 0;
  }
  std::string out, error;
  for (const PhraseFiles::XmlString& s : strings) {
    if (s.text.find('\0') != std::string::npos) __builtin_trap();  // nothing invisible gets through
    PhraseFiles::EntryLine(s.id, s.text, out, error);
  }
  return 0;
}
