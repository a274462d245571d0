/*
 * Shows how the stars gained in a level move the player toward the next rank, and celebrates a
 * rank change. Open passes a callback to the kept instance, whose open compares the values from
 * before the level with the current ones, then either closes at once or shows the window. From
 * there the animation drives the code: the CurRank clip's event runs AnimateProgress, which after
 * a delay triggers NewRank if the rank changed, and that clip's event runs PlayAudioBoom. close
 * runs the callback first and hides the window afterwards.
 */
#include "ui/ranks/WindowNewRank.h"

#include <algorithm>
#include <string>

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
#include "foundation/LevelManager.h"
#include "foundation/MusicController.h"
#include "foundation/RankData.h"
#include "foundation/StartsData.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "services/achievements/AchievementsManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PhraseFormat.h"
#include "ui/framework/ProgressbarStrip.h"
#include "ui/ranks/RankBadges.h"

using Data::RankData;

namespace {
// The total-star count at which a rank's bar starts. The difference between two of these is the
// length of a bar.
int Stars(int index) { return RankData::GetNumStarsAtIndex(index); }
std::shared_ptr<const engine::Sprite> Badge(int index) { return RankData::GetSpriteRank<engine::Sprite>(index, false); }
}  // namespace

void WindowNewRank::Awake() {
  // When this returns false, neither the hook nor the animator handlers are set, so such a window
  // does not take over from the kept one.
  if (!KeepFirstWindow(this, instance)) return;
  // The lambda captures nothing and looks the window up through `instance` on each call, so it
  // holds no pointer to this object.
  NeighbourState::windowNewRankOpened = [] { return WindowNewRank::Opened(); };
  if (animator) {
    animator->SetEventHandler("AnimateProgress", std::function<void()>([this] { AnimateProgress(); }));
    animator->SetEventHandler("PlayAudioBoom", std::function<void()>([this] { PlayAudioBoom(); }));
  }
}

void WindowNewRank::OnDestroy() {
  closeCommand_.Listen(false);
  // The hook is cleared only if `instance` still gives this window. Destroying a duplicate must
  // leave the kept window's hook in place.
  if (instance.get() == this) NeighbourState::windowNewRankOpened = nullptr;
}

void WindowNewRank::Open(Utils::Delegates::Callback closingDispatcher) {
  if (WindowNewRank* w = instance.get()) {
    w->open(std::move(closingDispatcher));
    return;
  }
  // No window: the chain must not stop here (a later link unlocks the battery).
  if (closingDispatcher) closingDispatcher();
}

// The window object outlives its closing, so its existence is not enough: it counts as opened only
// while it and its parents are active.
bool WindowNewRank::Opened() {
  WindowNewRank* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowNewRank::open(Utils::Delegates::Callback closingDispatcher) {
  RankBadges::Register();
  // The sounds are made the first time the window opens.
  if (audioIcon && !audioIcon->clip()) audioIcon->setClip(engine::SoundBank::Get("rankBoom"));
  if (auto* s = soundProgress ? soundProgress->GetComponent<engine::AudioSource>() : nullptr; s && !s->clip())
    s->setClip(engine::SoundBank::Get("progress"));
  // The window is reused, so whatever the last showing left on is switched off here. The music
  // starts on being enabled, so it has to be off before StartAnimateNewRank can start it.
  if (musicController) musicController->setEnabled(false);
  if (soundProgress) soundProgress->SetActive(false);
  if (newRankCaption) newRankCaption->SetActive(false);
  // Stored before the early exits below, because they go through close(), which runs it.
  closingDispatcher_ = std::move(closingDispatcher);
  const int old = Game::OldIndexRank();
  if (label) label->setText(RankData::GetNameRankAtIndex(old));
  // At the top rank, or for a level that gained nothing, there is nothing to show: the chain goes
  // on, and nothing shows after it.
  if (old == RankData::MAX_RANK) {
    close();
    return;
  }
  const int cur = RankData::GetCurrentIndexRank();
  // A jump over several ranks also counts as one new rank: only the old and the current index are
  // compared.
  isNewRank_ = old != cur;
  // The gain is the level's stars now minus its stars before this run: 3 now and 1 before gives 2.
  // Replaying without a better result gives 0 and the window is skipped.
  newStars_ = Data::StartsData::GetNumStarsToLevel(LevelManager::CurrentType(), LevelManager::CurrentLevel()) -
              Game::OldNumStars();
  if (newStars_ <= 0) {
    close();
    return;
  }
  if (labelNumNewStars) labelNumNewStars->setText(PhraseFormat::Plus(newStars_));
  // On a new rank the bar spans from the old rank's threshold to the current one's. Otherwise cur
  // equals old, which is not MAX_RANK here, so the threshold at cur + 1 can be asked for.
  totalStarsToNextLevel_ = isNewRank_ ? Stars(cur) - Stars(old) : Stars(cur + 1) - Stars(cur);
  // Progress is counted from the old rank's threshold: with a threshold of 10 and 17 stars before
  // the level, the bar starts at 7.
  oldNumStarsToNextLevel_ = Game::OldTotalStars() - Stars(old);
  if (progressbar) {
    progressbar->gameObject()->SetActive(true);
    progressbar->progress(oldNumStarsToNextLevel_, totalStarsToNextLevel_);
  }
  if (IconOldRank) IconOldRank->sprite = Badge(old);
  // The right-hand badge also starts as the old rank. AnimateProgress swaps in the current one
  // once the panel has swung in.
  if (IconNewRank) IconNewRank->sprite = Badge(old);
  // An old rank of MAX_RANK has already returned above, so this line is reached on the opening
  // where the top rank is gained, not on later ones.
  if (cur == RankData::MAX_RANK) AchievementsGame::AchievementsManager::RegisterAction("LEVEL_GOD");
  gameObject()->SetActive(true);
  if (animator) animator->SetTrigger("CurRank");
  closeCommand_.Listen(true);
}

// Called by the CurRank clip's event. The target is capped at the bar's length, since a new rank
// can overshoot it: 7 old plus 5 new stars on a bar of 10 fills it to 10, and PlayAudioBoom later
// shows the 2 left over.
void WindowNewRank::AnimateProgress() {
  if (IconNewRank) IconNewRank->sprite = RankData::GetSpriteCurrentRank<engine::Sprite>(false);
  if (progressbar)
    progressbar->progress(std::min(totalStarsToNextLevel_, oldNumStarsToNextLevel_ + newStars_), totalStarsToNextLevel_,
                          true, kGlideSeconds);
  if (soundProgress) soundProgress->SetActive(true);
  StartRoutine(NewRankLater());
}

engine::Routine WindowNewRank::NewRankLater() {
  // The delay (0.5 s) is longer than the bar's glide (0.25 s), so the bar has come to rest before
  // the badge pops.
  co_await engine::WaitForSeconds(kNewRankDelay);
  StartAnimateNewRank();
}

void WindowNewRank::StartAnimateNewRank() {
  // Without a new rank the sequence ends here: no pop, no music and no boom, and the label keeps
  // the old rank's name, which is still the current one.
  if (!isNewRank_) return;
  if (animator) animator->SetTrigger("NewRank");
  if (musicController) musicController->setEnabled(true);
}

// Called by the NewRank clip's event, so the new name and the caption appear together with the
// boom rather than when the window opens.
void WindowNewRank::PlayAudioBoom() {
  if (audioIcon) {
    VolumeManager::InitLevelVolume(audioIcon, VolumeManager::TypeVolume::SOUND);
    audioIcon->Play();
  }
  const int cur = RankData::GetCurrentIndexRank();
  if (label) label->setText(RankData::GetCurrentNameRank());
  if (newRankCaption) newRankCaption->SetActive(true);
  if (!progressbar) return;
  // The top rank has no next threshold, so the bar is hidden and the method returns before asking
  // for the one at cur + 1.
  if (cur == RankData::MAX_RANK) {
    progressbar->gameObject()->SetActive(false);
    return;
  }
  // The bar now measures the new rank. With 22 stars in total and thresholds of 20 and 35 it shows
  // 2 of 15.
  progressbar->progress(Data::StartsData::TotalStars() - Stars(cur), Stars(cur + 1) - Stars(cur), true, kGlideSeconds);
}

void WindowNewRank::close() {
  // The callback runs while the window is still shown. It may also destroy the window, so alive()
  // is checked before any member is touched again.
  if (closingDispatcher_) closingDispatcher_();
  if (!alive()) return;
  if (soundProgress) soundProgress->SetActive(false);
  gameObject()->SetActive(false);
  if (musicController) musicController->setEnabled(false);
  closeCommand_.Listen(false);
}

namespace {

using glm::vec2;
using glm::vec3;

// The window's timeline: it swings in and fills its bar (CurRank), and on a new rank the new
// badge pops (NewRank).
void Animations(engine::Animator* a) {
  engine::AnimationClip idle;
  idle.name = "Idle";
  idle.loop = true;
  a->AddClip(idle);
  a->AddState({"Idle", "Idle", "", 1, ""});

  engine::AnimationClip cur;
  cur.name = "CurRank";
  cur.length = 0.45f;
  engine::TransformTrack panel;
  panel.path = "Panel";
  // The panel grows slightly past full size, then settles at 0.28 s.
  panel.scale = {{0, vec3(0.6f, 0.6f, 1)}, {0.18f, vec3(1.05f, 1.05f, 1)}, {0.28f, vec3(1)}};
  cur.tracks.push_back(panel);
  // Fires after the panel has settled, so the bar starts to move on a still panel. The name must
  // match the handler set in Awake.
  cur.events.push_back({0.35f, "AnimateProgress", "", 0, 0});
  a->AddClip(cur);
  a->AddState({"CurRank", "CurRank", "", 1, ""});
  a->AddTransition("", "CurRank", "CurRank");

  engine::AnimationClip pop;
  pop.name = "NewRank";
  pop.length = 0.6f;
  engine::TransformTrack icon;
  // The path is made of node names from Build. Renaming "Panel" or "IconNewRank" there means
  // changing it here too.
  icon.path = "Panel/IconNewRank";
  icon.scale = {{0, vec3(1)}, {0.15f, vec3(1.45f, 1.45f, 1)}, {0.35f, vec3(0.92f, 0.92f, 1)}, {0.5f, vec3(1)}};
  icon.rotation = {{0, vec3(0)}, {0.15f, vec3(0, 0, -8)}, {0.35f, vec3(0, 0, 4)}, {0.5f, vec3(0)}};
  pop.tracks.push_back(icon);
  // Placed at the moment the badge is largest (1.45 at 0.15 s), so the boom lands on the peak of
  // the pop.
  pop.events.push_back({0.15f, "PlayAudioBoom", "", 0, 0});
  a->AddClip(pop);
  a->AddState({"NewRank", "NewRank", "", 1, ""});
  a->AddTransition("", "NewRank", "NewRank");
}

}  // namespace

WindowNewRank* WindowNewRank::Build(engine::GameObject* parent) {
  RankBadges::Register();
  GameSounds::Register();
  engine::GameObject* root = engine::ui::Node("WindowNewRank", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", MenuLook::kEndPanelSize, MenuLook::kEndPanelPos,
                                              MenuLook::kEndPanelColour);
  engine::Text* caption = MenuLook::Caption(panel, "NewRankCaption", vec2(800, 60), vec2(0, 226), 38, 20);
  caption->color = MenuLook::kGold;
  engine::Text* name = MenuLook::Caption(panel, "RankName", vec2(800, 56), vec2(0, 172), 36);
  // Both badges are made without a picture, and open() sets their sprites.
  engine::GameObject* oldIcon = engine::ui::Image("IconOldRank", panel, vec2(170, 170), vec2(-230, 30), glm::vec4(1));
  engine::GameObject* newIcon = engine::ui::Image("IconNewRank", panel, vec2(200, 200), vec2(230, 30), glm::vec4(1));
  MenuLook::Picture(panel, "Arrow", MenuIcons::Icon::Next, vec2(80, 80), vec2(0, 66), MenuLook::kGold);
  MenuLook::Picture(panel, "Star", MenuIcons::Icon::StarGold, vec2(52, 52), vec2(-38, -6));
  engine::Text* plus = MenuLook::Caption(panel, "NumNewStars", vec2(120, 56), vec2(32, -6), 38);
  plus->color = MenuLook::kGold;

  ProgressbarStrip* strip = MenuLook::Bar(panel, vec2(600, 34), vec2(0, -100), MenuLook::kGold);

  // The progress sound plays while its object is shown.
  engine::GameObject* sound = engine::GameObject::Create("SoundProgress", &panel->transform());
  // Hidden before its AudioSource is added, so the sound does not start while the window is being
  // built. AnimateProgress shows the object to play it.
  sound->SetActive(false);
  sound->AddComponent<engine::AudioSource>();
  engine::GameObject* boomObject = engine::GameObject::Create("AudioIcon", &panel->transform());
  auto* boom = boomObject->AddComponent<engine::AudioSource>();
  boom->setPlayOnAwake(false);
  engine::GameObject* music = engine::GameObject::Create("NewRankMusic", &root->transform());
  auto* musicController = music->AddComponent<MusicController>();
  // Starting on enable is what lets StartAnimateNewRank begin the music with setEnabled(true)
  // alone.
  musicController->typeStart = MusicController::TypeStartMusic::onEnable;
  musicController->audioClips = GameSounds::NewRankTracks();

  MyGUI::Controllers::ItemGUI* ok =
      MenuLook::IconButton(panel, "Ok", MenuIcons::Icon::Ok, vec2(0, -196), MenuLook::kGreen, 110);

  auto* animator = root->AddComponent<engine::Animator>();
  Animations(animator);
  auto* window = root->AddComponent<WindowNewRank>();
  window->label = name;
  window->IconOldRank = oldIcon->GetComponent<engine::UIImage>();
  window->IconNewRank = newIcon->GetComponent<engine::UIImage>();
  window->audioIcon = boom;
  window->labelNumNewStars = plus;
  window->progressbar = strip;
  window->soundProgress = sound;
  window->animator = animator;
  window->musicController = musicController;
  window->newRankCaption = caption->gameObject();
  // The button and the close command both lead to the same close(), so the callback runs whichever
  // way the player leaves.
  ok->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowNewRank::close});
  MenuLook::Menu(root, {ok});
  return window;
}
