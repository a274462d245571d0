// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Korean", nullptr, 0};
}  // namespace

const PhraseTable& Korean() { return kTable; }

}  // namespace Localistaion
