#include "combat/abilities/ArsenalHost.h"

#include "combat/abilities/ButtonAdditionalOpportunity.h"
#include "combat/abilities/TurferAddiotionalSettings.h"

void ArsenalHost::Start() {
  if (!TurferAddiotionalSettings::Attach()) return;
  ButtonAdditionalOpportunity::Build(canvas);
}
