#pragma once
#include <string>

namespace Data {
// The text of a phrase in the current language ("" when there is none). Stored-progress
// tables name their texts by phrase id and look them up here.
std::string PhraseText(int id);
}  // namespace Data
