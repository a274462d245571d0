// translated by another developer; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Italian", nullptr, 0};
}  // namespace

const PhraseTable& Italian() { return kTable; }

}  // namespace Localistaion
