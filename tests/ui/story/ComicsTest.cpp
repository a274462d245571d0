// The comic scenes: typed captions, taps that finish a caption or turn the page, and where each
// comic leads when its last panel is read.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/ScenesList.h"
#include "foundation/StoredProgress.h"
#include "text/Phrase.h"
#include "ui/MenuSceneFixture.h"
#include "ui/story/Commics.h"
#include "ui/story/CommicsToLevel.h"
#include "ui/story/TextCommics.h"

namespace {

class ComicsTest : public MenuSceneFixture {
 protected:
  static Commics* Comic() {
    auto all = engine::GameObject::FindObjectsOfType<Commics>(true);
    return all.empty() ? nullptr : all.front();
  }
  static TextCommics* Caption() { return Comic()->labelCommics.get(); }
  static std::string Typed() { return Caption()->label.get()->text(); }
  // Normal level n cleared once.
  static void Cleared(int n) {
    LevelData::SetTimeLevelComplete(n, 40, LevelManager::NORMAL_TYPE);
    LevelData::SetStatus(n + 1, LevelManager::NORMAL_TYPE, LevelData::Status::unblock);
  }
  // Taps through every panel, each after its caption is typed; the request it leads to.
  int ReadToTheEnd() {
    Run(1.2);  // a call rings first
    if (Shown("Accept")) Press("Accept");
    if (!Comic()) return -3;
    for (int guard = 0; guard < 12 && !Comic()->completed(); ++guard) {
      Run(4);
      if (!Press("Tap")) return -2;
    }
    return Requested();
  }
};

TEST_F(ComicsTest, ATapFinishesTheCaptionThenTurnsThePage) {
  Cleared(48);
  LayOut(LevelManager::NORMAL_TYPE, 49);
  Load(ScenesList::COMMICS_BEFORE_LEVEL_049);
  EXPECT_EQ(Comic()->current, -1);
  Run(1.45);
  EXPECT_EQ(Comic()->current, -1) << "the first panel waits 1.5 s";
  Run(0.2);
  ASSERT_EQ(Comic()->current, 0);
  const std::string full = Phrase::GetPhrase(Comic()->idPhrases[0]);
  EXPECT_FALSE(Caption()->completeShowLabel());
  EXPECT_LT(Typed().size(), full.size());
  ASSERT_TRUE(Press("Tap"));
  EXPECT_EQ(Comic()->current, 0) << "the tap only finishes the caption";
  EXPECT_EQ(Typed(), full);
  EXPECT_TRUE(Caption()->completeShowLabel());
  const auto* firstPicture = Comic()->image.get()->sprite.get();
  Press("Tap");
  EXPECT_EQ(Comic()->current, 1);
  EXPECT_NE(Comic()->image.get()->sprite.get(), firstPicture);
  EXPECT_EQ(ReadToTheEnd(), ScenesList::GAME_SCENE);
  EXPECT_EQ(LevelManager::CurrentLevel(), 49);
  EXPECT_EQ(LevelData::GetCountGamingLevel(49, LevelManager::NORMAL_TYPE), 1);
  EXPECT_FALSE(Shown("Comic")) << "a completed comic hides";
}

TEST_F(ComicsTest, FiftyCharactersAreTypedInOneRealSecondEvenInSlowMotion) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_026);
  engine::Time::setTimeScale(0.1f);
  TextCommics* c = Caption();
  const std::string text(50, 'A');
  c->showLabel(text);
  Run(0.97);
  EXPECT_FALSE(c->completeShowLabel());
  EXPECT_LT(Typed().size(), 50u);
  Run(0.06);
  EXPECT_TRUE(c->completeShowLabel());
  EXPECT_EQ(Typed(), text);
  engine::Time::setTimeScale(1);
  // An Arabic caption grows by whole letters, never by half a character.
  c->showLabel("مرحبا");
  Run(0.05);
  EXPECT_FALSE(c->completeShowLabel());
  EXPECT_EQ(Typed().size() % 2, 0u) << Typed();
  // Nothing to type: incomplete until a tap shows it.
  c->showLabel("");
  Run(0.5);
  EXPECT_FALSE(c->completeShowLabel());
  c->CompleteNow();
  EXPECT_TRUE(c->completeShowLabel());
}

// Where each comic leads, from the progress a player reaching it has.
struct Route {
  int scene;
  int clearedUpTo;  // Normal levels 1..n cleared
  int request;
  int currentLevel;  // after the request
};

class ComicRouteTest : public ComicsTest, public ::testing::WithParamInterface<Route> {};

TEST_P(ComicRouteTest, TheLastPanelLeadsOn) {
  const Route& c = GetParam();
  for (int n = 1; n <= c.clearedUpTo; ++n) Cleared(n);
  for (int n = 1; n <= 108; ++n) LayOut(LevelManager::NORMAL_TYPE, n);
  Load(c.scene);
  EXPECT_EQ(ReadToTheEnd(), c.request);
  EXPECT_EQ(LevelManager::CurrentLevel(), c.currentLevel);
}

INSTANTIATE_TEST_SUITE_P(
    Comics, ComicRouteTest,
    ::testing::Values(
        // The level the comic stands before opens, without showing the comic again.
        Route{ScenesList::COMMICS_BEFORE_LEVEL_018, 17, ScenesList::GAME_SCENE, 18},
        Route{ScenesList::COMMICS_BEFORE_LEVEL_083, 82, ScenesList::GAME_SCENE, 83},
        // Reached from the level selection before its level is open: back there, not an empty page.
        Route{ScenesList::COMMICS_BEFORE_LEVEL_065, 10, ScenesList::SELECTED_LEVEL, 1},
        Route{ScenesList::COMMICS_BEFORE_LEVEL_108, 108, ScenesList::COMMICS_BEFORE_LEVEL_108_2, 1}));

TEST_F(ComicsTest, EachComicOpensOnItsOwnCaption) {
  std::map<int, int> opener;  // first phrase -> the comic scene that opens on it
  for (int scene : {ScenesList::COMMICS_BEFORE_LEVEL_018, ScenesList::COMMICS_BEFORE_LEVEL_026,
                    ScenesList::COMMICS_BEFORE_LEVEL_049, ScenesList::COMMICS_BEFORE_LEVEL_065,
                    ScenesList::COMMICS_BEFORE_LEVEL_083, ScenesList::COMMICS_BEFORE_LEVEL_108}) {
    Load(scene);
    ASSERT_TRUE(Comic()) << scene;
    ASSERT_FALSE(Comic()->idPhrases.empty()) << scene;
    const int first = Comic()->idPhrases.front();
    EXPECT_FALSE(Phrase::GetPhrase(first).empty()) << scene;
    const auto [at, fresh] = opener.emplace(first, scene);
    EXPECT_TRUE(fresh) << "scenes " << at->second << " and " << scene << " both open on phrase " << first;
  }
}

TEST_F(ComicsTest, ACaptionListWithoutPicturesKeepsTheLastAndNoListenerKeepsTheLastPanel) {
  Load(ScenesList::COMMICS_BEFORE_LEVEL_065);
  Commics* c = Comic();
  c->sprites.resize(2);
  for (auto* t : engine::GameObject::FindObjectsOfType<CommicsToLevel>()) engine::GameObject::Destroy(t);
  Frames(2);
  // A fresh comic with no listeners: completion leaves it shown.
  Commics* bare = engine::GameObject::Create("Bare")->AddComponent<Commics>();
  bare->initMusicStopper = false;
  bare->idPhrases = {1};
  bare->start();
  bare->next();
  EXPECT_TRUE(bare->completed());
  EXPECT_TRUE(bare->gameObject()->activeSelf());
  // Four panels, two pictures: the third and fourth keep the second.
  c->start();
  for (int i = 0; i < 3; ++i) {
    c->labelCommics.get()->CompleteNow();
    c->next();
  }
  EXPECT_EQ(c->current, 3);
  EXPECT_EQ(c->image.get()->sprite, c->sprites[1]);
}

}  // namespace
