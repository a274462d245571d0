// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Arabic", nullptr, 0};
}  // namespace

const PhraseTable& Arabic() { return kTable; }

}  // namespace Localistaion
