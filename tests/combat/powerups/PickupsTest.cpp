// Pickup boxes and consumables in a real level scene: the drop schedule and its kinds, the box's
// countdown, label places and pickup, the consumable buttons.
#include <memory>

#include "combat/powerups/ButtonAdditionalPowerup.h"
#include "combat/powerups/PowerupContainer.h"
#include "combat/powerups/PowerupEvents.h"
#include "combat/powerups/PowerupManager.h"
#include "combat/powerups/PowerupManagerData.h"
#include "combat/powerups/PowerupsController.h"
#include "engine/physics/Collider.h"
#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/GameElementsList.h"
#include "foundation/PowerupsData.h"
#include "level/grid/LevelDataController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Powerups::Powerup;
using Powerups::PowerupManagerData;
using T = Powerup::TypePowerup;

// The mower stands still against a tree, with grass all about so the level goes on.
const std::string kYard = Lawn({"__.____", ".......", "......."}, {".T.....", ".......", "......."}, 0, 0);

// Drops pickup boxes into a level scene and checks when they come, how long they stay, what taking
// one does, and how the consumable buttons act. A test opens a yard first, since the helpers look
// for the manager and the cells in the open scene. The saved store outlives a second Open within a
// test, which is how kinds unlocked or powers learned in one level show up in the next. Boxes come
// either from the manager's own schedule, from a direct call, or from the layout.
class Pickups : public LevelPlayFixture {
 protected:
  // The manager is looked up at each call, as a test may open another level in between. A scene
  // must be open: the result of the search is used without a null check.
  Powerups::PowerupManager* Manager() {
    return engine::GameObject::Find("PowerupManager")->GetComponent<Powerups::PowerupManager>();
  }
  int OpenKeys() {
    int n = 0;
    // Each opened kind is stored as 1 and a missing key reads as 0, so the sum is the number of
    // kinds opened.
    for (T t : PowerupManagerData::GUNS_POWERUPS)
      n += store_.GetInt(std::string("OpenPowerupType_") + Powerup::Name(t), 0);
    return n;
  }
  Powerups::PowerupContainer* Drop(T kind) { return Manager()->CreatePowerupContainer(kind); }
  // A box away from the mower's cell, which the mower would take at once.
  Powerups::PowerupContainer* DropAside(T kind) {
    // Each seed may give another cell, so it tries up to 49 of them. A null box comes back at
    // once, as a refused drop is not a matter of luck. The generator keeps the last seed tried,
    // which affects later draws.
    for (uint64_t seed = 1; seed < 50; ++seed) {
      engine::Random::Seed(seed);
      Powerups::PowerupContainer* box = Drop(kind);
      if (!box || !(box->point == Modules::Point::GetPoint(Position()))) return box;
      // The rejected box is removed before the next try, so it does not take up a cell.
      box->destroy();
      engine::GameObject::Destroy(box->gameObject());
    }
    return nullptr;
  }
  static std::string Kind(const Modules::Point& p) {
    // A cell with nothing on it gives an empty string, so callers can compare kinds without a null
    // check.
    const std::string* k = LevelDataController::root()->CellKind(p);
    return k ? *k : "";
  }
};

TEST_F(Pickups, LimitsAndDelaysFollowTheSetAndLevel) {
  struct Row {
    const char* set;
    int level;
    int most;
  } rows[] = {{"Normal", 1, 1}, {"Normal", 6, 1}, {"Normal", 7, 2}, {"Normal", 9, 2}, {"Normal", 10, 5},
              {"Terminator", 1, 1}, {"Terminator", 2, 5}, {"Christmas", 3, 5}};
  // The rows stand on both sides of each change: in the Normal set 6 and 7 go from one box to two,
  // 9 and 10 from two to five.
  for (const Row& r : rows) EXPECT_EQ(PowerupManagerData::MaximumCount(r.set, r.level), r.most) << r.set << r.level;
  Open(kYard, 8);
  for (uint64_t seed = 1; seed < 20; ++seed) {
    engine::Random::Seed(seed);
    // Level 8 lies between the rows for 7 and 9, so it allows two boxes: the first delay is drawn
    // from a range, the second is fixed, and a third gets 0.
    const float first = PowerupManagerData::GetTimeToNextPowerup(1);
    EXPECT_GE(first, 30);
    EXPECT_LE(first, 120);
  }
  EXPECT_EQ(PowerupManagerData::GetTimeToNextPowerup(2), 180);
  EXPECT_EQ(PowerupManagerData::GetTimeToNextPowerup(3), 0);
}

TEST_F(Pickups, NoBoxBeforeNormalSixteenThenItOpensAllFiveGunKinds) {
  Open(kYard, 15);
  Command(Cmd::right);
  // Longer than the longest first delay of 120 s, so a box that was going to fall would have
  // fallen by now.
  Run(125);
  EXPECT_EQ(OpenKeys(), 0);
  EXPECT_EQ(Manager()->dropped(), 0);
  Open(kYard, 16);
  Command(Cmd::right);
  EXPECT_EQ(OpenKeys(), 5);
  // The first box is a three-shot gun, 30 to 120 s in.
  Powerups::PowerupContainer* box = nullptr;
  // The lambda stores the box it finds and its pointer serves as the condition, so `box` is set
  // once this passes. One second is added to the longest delay.
  ASSERT_TRUE(RunUntil([&] { return (box = engine::GameObject::FindObjectOfType<Powerups::PowerupContainer>()); },
                       121));
  EXPECT_EQ(box->typePowerup, T::GunThreeShort);
  EXPECT_EQ(Manager()->dropped(), 1);
  // Opened, boxes fall on every level of every set, kinds drawn from the five.
  Open(kYard, 3, "Christmas");
  // The kinds opened on level 16 are still in the store, so even level 3 of another set has
  // something to draw.
  EXPECT_EQ(PowerupManagerData::GetTypePowerup(false) == T::None, false);
}

TEST_F(Pickups, ABoxCountsThirtyThirtyTwentyNineDownToTwoAndGoes) {
  Open(kYard, 10);
  Command(Cmd::right);
  Powerups::PowerupContainer* box = DropAside(T::GunPowerball);
  ASSERT_NE(box, nullptr);
  // The cell is copied now because it is checked again after the box has gone.
  const Modules::Point cell = box->point;
  EXPECT_EQ(Kind(cell), GameElementsList::ENERGY);
  // The tag may be off only in the top row.
  EXPECT_TRUE(box->labelNew->activeSelf() || cell.z == LevelDataController::TopPointBorder());
  std::vector<std::string> shown{box->labelTime->text()};
  // The weak reference turns false when the box is destroyed, so the loop tests it before it reads
  // the label through the plain pointer.
  const engine::Weak<Powerups::PowerupContainer> life = box;
  for (int s = 1; s < 30; ++s) {
    Run(1);
    ASSERT_TRUE(life) << s << " at " << cell.x << "," << cell.z << " mower " << Position().x << "," << Position().z;
    shown.push_back(box->labelTime->text());
  }
  // 30 is read twice, at once and after the first second, then 29 down to 2 gives 28 more: 30
  // labels, as many as the loop collects.
  std::vector<std::string> expected{"30", "30"};
  for (int n = 29; n >= 2; --n) {
    std::string two = std::to_string(n);
    // Numbers below ten get a leading zero: 9 becomes "09".
    expected.push_back(two.size() < 2 ? "0" + two : two);
  }
  EXPECT_EQ(shown, expected);
  Run(1.6);
  EXPECT_FALSE(life);
  EXPECT_NE(Kind(cell), GameElementsList::ENERGY);
}

TEST_F(Pickups, TheMowerTakesABoxOnceAndItsNewTagGoesForGood) {
  Open(kYard, 10);
  Powerups::PowerupContainer* box = Drop(T::GunForceField);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->IsPowerupOpened());
  const Modules::Point cell = box->point;
  // Two contacts in one step.
  engine::Collider* mower = Mower().GetComponent<engine::Collider>();
  ASSERT_NE(mower, nullptr);
  // The contact is made by hand and no frame runs between the two calls, so the second one meets a
  // box already taken and must not send the event again.
  box->OnTriggerEnter(*mower);
  box->OnTriggerEnter(*mower);
  EXPECT_EQ(Count(Powerups::PowerupEvents::GUN_FORCE_FIELD), 1);
  EXPECT_EQ(store_.GetInt("ContainerPowerup_GunForceField"), 1);
  // A frame passes before the search, so that an object whose removal waits for the end of the
  // frame is gone.
  Frame();
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Powerups::PowerupContainer>(), nullptr);
  EXPECT_NE(Kind(cell), GameElementsList::ENERGY);
  // The same kind again: the store now knows it, so the new box comes without the tag.
  Powerups::PowerupContainer* next = DropAside(T::GunForceField);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->labelNew->activeSelf());
}

TEST_F(Pickups, AFullLawnSkipsTheDrop) {
  Open(Lawn({"_."}, {".."}, 0, 0), 10);
  // Asked for while the cell is still free, so the refusal can only be due to the kind.
  EXPECT_EQ(Drop(T::AdditionalHP), nullptr);  // no box of that kind
  // Level 10 allows five boxes, so it is the lack of room and not the limit that stops the next
  // one.
  ASSERT_NE(Drop(T::GunNormal), nullptr);
  // The one free cell is taken: nothing goes over it.
  EXPECT_EQ(Drop(T::GunNormal), nullptr);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Powerups::PowerupContainer>().size(), 1u);
}

TEST_F(Pickups, ConsumableButtonsShowWhenLearnedAndWorkOncePerLevel) {
  Open(kYard, 10);
  auto button = [](const char* name) {
    // The search includes inactive objects, since a button not yet learned or already used is
    // hidden.
    for (auto* b : engine::GameObject::FindObjectsOfType<Powerups::ButtonAdditionalPowerup>(true))
      if (b->gameObject()->name() == std::string("ButtonPowerup") + name) return b;
    return static_cast<Powerups::ButtonAdditionalPowerup*>(nullptr);
  };
  ASSERT_NE(button("ShockWave"), nullptr);
  EXPECT_FALSE(button("Battery")->gameObject()->activeSelf());
  // The level is opened again after the change, so the buttons are set up from the new value.
  store_.SetInt(Powerups::PowerupsData::LEVEL_POWERUPS, 2);
  Open(kYard, 10);
  Command(Cmd::right);
  for (const char* n : {"Battery", "BlueForceField", "ShockWave"}) EXPECT_TRUE(button(n)->gameObject()->activeSelf()) << n;
  // Refreshed twice, pressed once: one use.
  EventManager::DispatchEvent(Powerups::PowerupsController::ACTIVATE);
  // Were the button to add its listener again at each refresh, the one press below would send the
  // event more than once.
  EventManager::DispatchEvent(Powerups::PowerupsController::ACTIVATE);
  button("ShockWave")->GetComponent<engine::Button>()->Press();
  EXPECT_EQ(Count(Powerups::PowerupEvents::ACTIVATE_EXPLOSION_WITH_WAVE), 1);
  EXPECT_FALSE(button("ShockWave")->gameObject()->activeSelf());
  // The key does nothing once the button is spent, so the count stays at one.
  Command(Cmd::useExplosionWave);
  EXPECT_EQ(Count(Powerups::PowerupEvents::ACTIVATE_EXPLOSION_WITH_WAVE), 1);
  // The shield's key presses its button.
  Command(Cmd::useForceFieldBlue);
  Command(Cmd::useForceFieldBlue);
  EXPECT_EQ(Count(Powerups::PowerupEvents::ACTIVATE_FORCE_FIELD_BLUE), 1);
  EXPECT_FALSE(button("BlueForceField")->gameObject()->activeSelf());
}

TEST_F(Pickups, LayoutsPlaceOnlyBoxesSomethingHearsAndNeverTheField) {
  struct Row {
    const char* object;
    const char* problem;
  } rows[] = {
      {R"({"kind": "PowerupContainer", "at": [-3, 5], "typePowerup": "GunPowerball"})", nullptr},
      {R"({"kind": "PowerupContainer", "at": [-3, 5], "typePowerup": "ForceField"})", nullptr},
      {R"({"kind": "PowerupContainer", "at": [-3, 5], "typePowerup": "AdditionalHP"})", "is not a box anything hears"},
      {R"({"kind": "PowerupContainer", "at": [-3, 5], "typePowerup": "BombDetonate"})", "is not a box anything hears"},
      {R"({"kind": "ElectricityField", "at": [-3, 5]})", "is never placed"},
  };
  for (const Row& r : rows) {
    LevelFile file;
    std::vector<LevelProblem> problems;
    const std::string json = "{\"version\": 1, \"settings\": {}, \"start\": [-6, 5], \"origin\": [-6, 5],\n"
                             "\"ground\": [\"_.._\"], \"blocks\": [\"....\"],\n\"objects\": [\n" +
                             std::string(r.object) + "]}";
    const bool ok = LevelFile::Read(json, "box.json", file, problems);
    // A row without a problem text is a layout that must load; the others must fail with that text
    // in the message.
    if (!r.problem) {
      EXPECT_TRUE(ok) << r.object << (problems.empty() ? "" : problems[0].ToString());
      continue;
    }
    ASSERT_FALSE(problems.empty()) << r.object;
    // The object stands on the fourth line of the text built above, after the settings, the ground
    // and the opening of the list, so the problem must point there.
    EXPECT_NE(problems[0].ToString().find("box.json:4:"), std::string::npos) << problems[0].ToString();
    EXPECT_NE(problems[0].message.find(r.problem), std::string::npos) << problems[0].ToString();
  }
  // A placed box holds its cell and waits, with no countdown.
  Open(Lawn({"__.____", "......."}, {".T.....", "......."}, 0, 0, "",
            R"({"kind": "PowerupContainer", "at": [-3, 5], "typePowerup": "GunNormal"})"),
       10);
  auto* box = engine::GameObject::FindObjectOfType<Powerups::PowerupContainer>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Kind({-3, 5}), GameElementsList::ENERGY);
  // Well past the 30 s or so after which a dropped box goes.
  Run(40);
  // It is searched for again and not read through `box`, which would dangle if the box had gone.
  EXPECT_NE(engine::GameObject::FindObjectOfType<Powerups::PowerupContainer>(), nullptr);
}

}  // namespace
