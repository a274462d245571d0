/*
 * Joins the name and version from GameData and sets them once, on Awake; an object without a Text
 * component is left as it is.
 */
#include "foundation/VersionLabel.h"

#include "engine/widgets/Text.h"
#include "foundation/GameData.h"

std::string VersionLabel::Text() { return std::string(GameData::NAME) + " v." + GameData::VERSION; }

void VersionLabel::Awake() {
  if (auto* label = GetComponent<engine::Text>()) label->setText(Text());
}
