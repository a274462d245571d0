/*
 * Adds a centred label to the home scene that names the first open level, and opens that level on
 * a press. BuildHomeWithLevelStarter makes the objects and hands the text to the component; Start
 * fills it once, and Update then looks for a press.
 */
#include "app/HomeLevelStarter.h"

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "foundation/GameScenes.h"
#include "level/flow/LevelScene.h"
#include "text/Phrase.h"
#include "ui/KeptWindows.h"

namespace {
// Changes the first match only; text without a match comes back as it was.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
  if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
  return text;
}

bool AnyPress() {
  for (const engine::InputEvent& e : engine::Input::FrameEvents()) {
    switch (e.type) {
      case engine::InputEventType::KeyDown:
      case engine::InputEventType::PadButtonDown:
      case engine::InputEventType::TouchDown: return true;
      default: break;
    }
  }
  // The mouse is asked separately, as the loop above passes over any other event type.
  return engine::Input::GetMouseButtonDown(1);
}
}  // namespace

void HomeLevelStarter::Start() {
  if (label)
    label->setText(Replace(Phrase::GetPhrase(183), "{0}", std::to_string(FirstOpenLevel())) + "\n" +
                   Phrase::GetPhrase(184));
}

void HomeLevelStarter::Update() {
  if (opening_ || !AnyPress()) return;
  // Stays false when the level could not be opened, so a later press tries again; once true,
  // further presses are ignored.
  opening_ = OpenFirstOpenLevel();
}

void BuildHomeWithLevelStarter(engine::Scene& scene) {
  BuildHomeScene(scene);
  engine::GameObject* canvas = engine::GameObject::Create("StartCanvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::RectTransform>();
  engine::GameObject* g = engine::GameObject::Create("NextLevelLabel", &canvas->transform());
  auto* rect = g->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
  rect->sizeDelta = {900, 200};
  auto* text = g->AddComponent<engine::Text>();
  text->fontSize = 48;
  text->alignment = engine::TextAnchor::MiddleCenter;
  g->AddComponent<HomeLevelStarter>()->label = text;
  KeptWindows::Ensure();  // the message, rank and skill windows, for the whole run
}
