// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Turkish", nullptr, 0};
}  // namespace

const PhraseTable& Turkish() { return kTable; }

}  // namespace Localistaion
