/*
 * Shows one skill's label and sticker at a given level, then passes control on through a callback.
 * Open forwards to the kept instance, or runs the callback itself when there is none. The same
 * window can serve several skills in a row: the callback run by close may open it again with new
 * contents, and the opens_ counter lets close notice this. Build lays out the widgets and the Show
 * animation, whose event triggers the boom through PlayAudioBoom.
 */
#include "ui/ranks/WindowNewSkill.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "foundation/VolumeManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/ranks/SkillStickers.h"

void WindowNewSkill::Awake() {
  // A window for which this returns false gets no handler, so it does not play the boom.
  if (!KeepFirstWindow(this, instance)) return;
  if (animator) animator->SetEventHandler("PlayAudioBoom", std::function<void()>([this] { PlayAudioBoom(); }));
}

void WindowNewSkill::OnDestroy() { closeCommand_.Listen(false); }

void WindowNewSkill::Open(Data::SkillsData::TypeSkill typeSkill, int level,
                          Utils::Delegates::Callback closingDispatcher) {
  if (WindowNewSkill* w = instance.get()) {
    w->open(typeSkill, level, std::move(closingDispatcher));
    return;
  }
  if (closingDispatcher) closingDispatcher();
}

// A closed window still exists but is inactive, so both the pointer and the active state are
// checked.
bool WindowNewSkill::Opened() {
  WindowNewSkill* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowNewSkill::open(Data::SkillsData::TypeSkill typeSkill, int level,
                          Utils::Delegates::Callback closingDispatcher) {
  SkillStickers::Register();
  if (audioIcon && !audioIcon->clip()) audioIcon->setClip(engine::SoundBank::Get("rankBoom"));
  // Must change on each opening, because close() compares it before and after running the
  // callback.
  ++opens_;
  typeSkill_ = typeSkill;
  level_ = level;
  closingDispatcher_ = std::move(closingDispatcher);
  if (label) label->setText(Data::SkillsData::GetLabel(typeSkill, level));
  if (Icon) Icon->sprite = Data::SkillsData::GetSprite<engine::Sprite>(typeSkill, level);
  gameObject()->SetActive(true);
  closeCommand_.Listen(true);
}

void WindowNewSkill::PlayAudioBoom() {
  if (!audioIcon) return;
  // The volume is set again before each play rather than once when the source is made.
  VolumeManager::InitLevelVolume(audioIcon, VolumeManager::TypeVolume::SOUND);
  audioIcon->Play();
}

void WindowNewSkill::close() {
  // Suppose the first skill opened the window with opens_ at 1. If its callback opens the second
  // skill, opens_ becomes 2, the values differ, and close() returns without hiding what was just
  // shown. If nothing reopened it, both are 1 and the window is hidden.
  const int opens = opens_;
  if (closingDispatcher_) closingDispatcher_();
  // The next link may be the next skill in this same window: it stays open then.
  if (!alive() || opens_ != opens) return;
  gameObject()->SetActive(false);
  closeCommand_.Listen(false);
}

WindowNewSkill* WindowNewSkill::Build(engine::GameObject* parent) {
  using glm::vec2;
  using glm::vec3;
  SkillStickers::Register();
  GameSounds::Register();
  engine::GameObject* root = engine::ui::Node("WindowNewSkill", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", MenuLook::kEndPanelSize, MenuLook::kEndPanelPos,
                                              MenuLook::kEndPanelColour, 0xffd166ff);
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(800, 60), vec2(0, 220), 38, 9);
  title->color = MenuLook::kGold;
  engine::GameObject* icon = engine::ui::Image("Icon", panel, vec2(240, 240), vec2(0, 62), glm::vec4(1));
  engine::Text* value = MenuLook::Caption(panel, "Label", vec2(400, 60), vec2(0, -98), 44);
  engine::GameObject* sound = engine::GameObject::Create("AudioIcon", &panel->transform());
  auto* boom = sound->AddComponent<engine::AudioSource>();
  // Playing on awake is turned off because the boom belongs to the clip's event. Otherwise it
  // could sound before the sticker lands.
  boom->setPlayOnAwake(false);
  MyGUI::Controllers::ItemGUI* ok =
      MenuLook::IconButton(panel, "Ok", MenuIcons::Icon::Ok, vec2(0, -204), MenuLook::kGreen, 110);

  // The sticker slaps on: it lands big, settles, and the boom plays as it lands.
  auto* animator = root->AddComponent<engine::Animator>();
  engine::AnimationClip show;
  show.name = "Show";
  show.length = 0.5f;
  engine::TransformTrack track;
  // Must match the names of the panel and icon nodes created above.
  track.path = "Panel/Icon";
  // The sticker shrinks from 2.2 to 0.9, a little below its final size, then bounces to 1.05 and
  // rests at 1 from 0.4 s on.
  track.scale = {
      {0, vec3(2.2f, 2.2f, 1)}, {0.18f, vec3(0.9f, 0.9f, 1)}, {0.3f, vec3(1.05f, 1.05f, 1)}, {0.4f, vec3(1)}};
  track.rotation = {{0, vec3(0, 0, 25)}, {0.18f, vec3(0, 0, -6)}, {0.4f, vec3(0)}};
  show.tracks.push_back(track);
  // Set at 0.18 s, the same key where scale and rotation reach their first low point, so sound and
  // impact coincide.
  show.events.push_back({0.18f, "PlayAudioBoom", "", 0, 0});
  animator->AddClip(show);
  animator->AddState({"Show", "Show", "", 1, ""});

  auto* window = root->AddComponent<WindowNewSkill>();
  window->label = value;
  window->Icon = icon->GetComponent<engine::UIImage>();
  window->audioIcon = boom;
  window->animator = animator;
  ok->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowNewSkill::close});
  MenuLook::Menu(root, {ok});
  return window;
}
