/*
 * Switches its own object off on enabling unless Turfer::IsGraffiti() holds.
 */
#include "level/scenery/CarGraffiti.h"

#include "engine/core/GameObject.h"
#include "level/mower/Turfer.h"

void CarGraffiti::OnEnable() {
  if (!Turfer::IsGraffiti()) gameObject()->SetActive(false);
}
