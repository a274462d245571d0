// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Deutsch", nullptr, 0};
}  // namespace

const PhraseTable& Deutsch() { return kTable; }

}  // namespace Localistaion
