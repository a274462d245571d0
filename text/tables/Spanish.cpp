// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Spanish", nullptr, 0};
}  // namespace

const PhraseTable& Spanish() { return kTable; }

}  // namespace Localistaion
