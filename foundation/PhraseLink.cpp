/*
 * Forwards the lookup, so callers need not include the phrase header.
 */
#include "foundation/PhraseLink.h"

#include "text/Phrase.h"

namespace Data {

std::string PhraseText(int id) { return Phrase::GetPhrase(id); }

}  // namespace Data
