// being translated; in progress
#include "text/PhraseTables.h"

namespace Localistaion {
namespace {
constexpr PhraseTable kTable{"French", nullptr, 0};
}  // namespace

const PhraseTable& French() { return kTable; }

}  // namespace Localistaion
