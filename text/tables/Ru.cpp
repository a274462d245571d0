// being translated; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"Ru", nullptr, 0};
}  // namespace

const PhraseTable& Ru() { return kTable; }

}  // namespace Localistaion
