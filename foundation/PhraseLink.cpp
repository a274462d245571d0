#include "foundation/PhraseLink.h"

#include "text/PhraseTables.h"

namespace Data {

// English until the language choice is in place.
std::string PhraseText(int id) {
  const auto& phrases = Localistaion::GetPhrases(Localistaion::En());
  auto it = phrases.find(id);
  return it == phrases.end() ? std::string() : it->second;
}

}  // namespace Data
