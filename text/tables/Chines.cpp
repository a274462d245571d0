// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Chines", nullptr, 0};
}  // namespace

const PhraseTable& Chines() { return kTable; }

}  // namespace Localistaion
