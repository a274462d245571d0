/*
 * Takes the text component from its own object on waking, then rebuilds the translated record line
 * on each enabling, so a new record or language is picked up.
 */
#include "level/hud/LabelDynamicRecord.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Text.h"
#include "level/layout/LevelDynamic.h"
#include "text/Phrase.h"

void LabelDynamicRecord::Awake() { label = GetComponent<engine::Text>(); }

void LabelDynamicRecord::OnEnable() {
  if (label) label->setText(Phrase::GetPhrase(RECORD_PHRASE) + ": " + std::to_string(LevelDynamic::NumRecordGrass()));
}
