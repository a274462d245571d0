#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/SkillsData.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class GameObject;
}
class ImageGoldState;

// The skills overview, kept for the whole run: eleven cells (fuel, bonus reward, power-ups) locked
// or open by the stored skill levels, and the fuel icons. `close` or its button closes it.
class WindowSkills : public engine::Component {
 public:
  static inline engine::Weak<WindowSkills> instance;

  engine::GameObject* normalSkin = nullptr;
  engine::GameObject* goldSkin = nullptr;
  std::vector<ImageGoldState*> goldImages;

  static void Open();
  static bool Opened();
  void open();
  void close();
  void setGoldState();

  // The window on `parent`; its close button is named "Close", its cells "Energy1" .. "Powerups2".
  static WindowSkills* Build(engine::GameObject* parent);
  // One skill level's cell at `x` in `row`: its sticker, dimmed under a lock until the stored
  // skill reaches the level.
  static void Cell(engine::GameObject* row, Data::SkillsData::TypeSkill type, int level, const std::string& name,
                   float x);

  void Awake() override;
  void OnDestroy() override;

 private:
  CloseCommandListener closeCommand_{{this, &WindowSkills::close}};
};
