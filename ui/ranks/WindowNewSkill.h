#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Delegates.h"
#include "foundation/SkillsData.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Text;
class UIImage;
}  // namespace engine

// The new-skill window of the level-clear chain, kept for the whole run: the skill's label and
// sticker at the level just reached. Its closing runs the chain's next link.
class WindowNewSkill : public engine::Component {
 public:
  static inline engine::Weak<WindowNewSkill> instance;

  engine::Text* label = nullptr;
  engine::UIImage* Icon = nullptr;
  engine::AudioSource* audioIcon = nullptr;
  engine::Animator* animator = nullptr;

  // Without a window the chain goes on at once.
  static void Open(Data::SkillsData::TypeSkill typeSkill, int level, Utils::Delegates::Callback closingDispatcher);
  static bool Opened();

  void open(Data::SkillsData::TypeSkill typeSkill, int level, Utils::Delegates::Callback closingDispatcher);
  void PlayAudioBoom();
  void close();
  Data::SkillsData::TypeSkill typeSkill() const { return typeSkill_; }
  int level() const { return level_; }

  // The window on `parent`; its OK button is named "Ok".
  static WindowNewSkill* Build(engine::GameObject* parent);

  void Awake() override;
  void OnDestroy() override;

 private:
  CloseCommandListener closeCommand_{{this, &WindowNewSkill::close}};
  Utils::Delegates::Callback closingDispatcher_;
  Data::SkillsData::TypeSkill typeSkill_ = Data::SkillsData::TypeSkill::energy;
  int level_ = 0;
  int opens_ = 0;  // counts opens, so a close can tell that its callback opened it again
};
