// Christmas decorations: what stays on which level set, the seasonal pictures, the garlands'
// running lamp and the wire's stripes.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/UIImage.h"
#include "level/scenery/ChristmasObject.h"
#include "level/scenery/Garland.h"
#include "level/scenery/GarlandAroundWorld.h"
#include "level/scenery/LampForGarland.h"
#include "level/scenery/LampsPackForGarland.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/SeasonBackdrop.h"
#include "level/scenery/SpriteChristmasReplacer.h"
#include "tests/level/scenery/SceneryFixture.h"

namespace {

// Checks the seasonal scenery on a bare world: objects that stay only on certain level sets,
// pictures that swap per set, and garlands whose lamps take turns. The level-set tests configure
// components on inactive objects and then activate them, because the decision falls on activation.
// The set is shared state in LevelManager, so it is chosen before the object wakes. The garland
// tests advance real time with RunTo and check which lamps are lit.
class Decorations : public SceneryWorld {
 protected:
  // The lamps lit now, as one text: "..x." has the third of four lit.
  static std::string Lit(const Garland* g) {
    std::string s;
    for (const engine::GameObject* l : g->lamps) s += l->activeSelf() ? 'x' : '.';
    return s;
  }
};

TEST_F(Decorations, ChristmasObjectsStayOnlyOnChristmasLevelsWhenMarked) {
  struct Row {
    const char* set;
    bool show, destroy;
    const char* fate;
  };
  // Staying needs both the Christmas set and the mark; when either is missing, destroy chooses
  // between removal and hiding.
  const Row rows[] = {
      {"Christmas", true, true, "kept"},       {"Christmas", true, false, "kept"},
      {"Christmas", false, true, "destroyed"}, {"Christmas", false, false, "hidden"},
      {"Normal", true, true, "destroyed"},     {"Normal", true, false, "hidden"},
      {"Terminator", true, false, "hidden"},   {"Dynamical", true, true, "destroyed"},
  };
  for (const Row& r : rows) {
    LevelManager::SetLevelType(r.set);
    engine::GameObject* g = engine::GameObject::Create("FirTree");
    g->SetActive(false);
    auto* c = g->AddComponent<ChristmasObject>();
    c->showOnChristmasLevel = r.show;
    c->destroy = r.destroy;
    engine::Weak<engine::GameObject> weak(g);
    g->SetActive(true);
    // The weak pointer is asked first, since g may point to a destroyed object by now.
    const std::string fate = !weak ? "destroyed" : g->activeSelf() ? "kept" : "hidden";
    EXPECT_EQ(fate, r.fate) << r.set << " " << r.show << " " << r.destroy;
  }
  EXPECT_FALSE(ChristmasObject::Enable);

  // A scenery entry carries one only when marked for Christmas.
  LevelManager::SetLevelType("Normal");
  engine::Weak<engine::GameObject> marked(
      Build("Scenery", R"("model": "Snowman", "position": [0, 0, 9], "showOnChristmasLevel": true)"));
  engine::GameObject* plain = Build("Scenery", R"("model": "Snowman", "position": [0, 0, 9])");
  EXPECT_FALSE(marked);
  EXPECT_TRUE(plain->activeSelf());
  EXPECT_EQ(plain->GetComponent<ChristmasObject>(), nullptr);
}

TEST_F(Decorations, ThePictureSwapsPerSetWhenItHasOneForIt) {
  const auto own = std::make_shared<engine::Sprite>(), snow = std::make_shared<engine::Sprite>(),
             circuit = std::make_shared<engine::Sprite>();
  struct Row {
    const char* set;
    bool withSnow, withCircuit, replace;
    std::shared_ptr<engine::Sprite> shows;
  };
  // A set without a picture of its own keeps the original: Terminator with no circuit does not
  // fall back to snow. A false replaceOnLevel keeps it even when a picture is there.
  const Row rows[] = {
      {"Christmas", true, true, true, snow},  {"Terminator", true, true, true, circuit},
      {"Normal", true, true, true, own},      {"Paradise", true, true, true, own},
      {"Terminator", true, false, true, own}, {"Christmas", false, true, true, own},
      {"Christmas", true, true, false, own},
  };
  for (const Row& r : rows) {
    LevelManager::SetLevelType(r.set);
    engine::GameObject* g = engine::GameObject::Create("Backdrop");
    g->SetActive(false);
    auto* image = g->AddComponent<engine::UIImage>();
    image->sprite = own;
    auto* swap = g->AddComponent<SpriteChristmasReplacer>();
    if (r.withSnow) swap->sprite = snow;
    if (r.withCircuit) swap->backgroundTerminator = circuit;
    swap->replaceOnLevel = r.replace;
    g->SetActive(true);
    EXPECT_EQ(image->sprite, r.shows) << r.set << " " << r.withSnow << r.withCircuit << r.replace;
  }
  // A screen's seasonal backdrop: clear on most sets, over the screen's veil and under the rest.
  for (const auto& [set, shows] :
       {std::pair{"Normal", "Clear"}, std::pair{"Christmas", "Snowflakes"}, std::pair{"Terminator", "Circuit"}}) {
    LevelManager::SetLevelType(set);
    engine::GameObject* screen = engine::GameObject::Create("PauseScreen");
    screen->SetActive(false);
    engine::GameObject::Create("Veil", &screen->transform());
    engine::GameObject::Create("Panel", &screen->transform());
    engine::UIImage* backdrop = AddSeasonBackdrop(screen);
    screen->SetActive(true);
    EXPECT_EQ(backdrop->sprite->name, shows) << set;
    // Veil and Panel exist before the call, so the backdrop has to be inserted between them;
    // appending it would give index 2.
    EXPECT_EQ(backdrop->transform().GetSiblingIndex(), 1) << set;
    EXPECT_FALSE(backdrop->raycastTarget);
  }
  EXPECT_NE(ScenePictures::Snowflakes()->texture, ScenePictures::Circuit()->texture);
}

TEST_F(Decorations, AGarlandLightsOneLampAtATimeHalfASecondEach) {
  engine::GameObject* g = Build("Garland", R"("from": [0, 1, 6], "to": [4, 1, 6], "lamps": 4)");
  auto* garland = g->GetComponent<Garland>();
  ASSERT_EQ(garland->lamps.size(), 4u);
  const std::string first = Lit(garland);
  ASSERT_EQ(std::count(first.begin(), first.end(), 'x'), 1) << first;
  // The first lamp is not fixed, so later positions are counted from wherever it turned out to be.
  const int start = static_cast<int>(first.find('x'));
  for (int step = 1; step <= 6; ++step) {
    // Each change is bracketed 0.03 s before and after its half second, more than one 0.02 s
    // frame. With start 2, step 1 sees lamp 2 and then 3, and step 2 ends on lamp 0; six steps
    // over four lamps force the wrap.
    RunTo(0.5 * step - 0.03);
    EXPECT_EQ(Lit(garland).find('x'), static_cast<size_t>((start + step - 1) % 4)) << step;
    RunTo(0.5 * step + 0.03);
    EXPECT_EQ(Lit(garland).find('x'), static_cast<size_t>((start + step) % 4)) << step;
  }
  // Hidden, it stops; shown again, it starts at a lamp of its own choosing.
  g->SetActive(false);
  RunTo(5);
  g->SetActive(true);
  const std::string again = Lit(garland);
  // Counting matters here: a lamp left on from before the garland was hidden would show up as a
  // second x.
  EXPECT_EQ(std::count(again.begin(), again.end(), 'x'), 1) << again;
}

TEST_F(Decorations, AOneLampGarlandStaysLitAndOneWithoutLampsDoesNothing) {
  auto* one = Build("Garland", R"("from": [0, 1, 6], "to": [1, 1, 6], "lamps": 1)")->GetComponent<Garland>();
  engine::GameObject* bare = engine::GameObject::Create("Garland");
  auto* none = bare->AddComponent<Garland>();
  for (double t = 0.2; t < 3; t += 0.2) {
    RunTo(t);
    // With a single lamp the next lamp is the current one, so a step that switched the old lamp
    // off last would leave it dark.
    EXPECT_EQ(Lit(one), "x") << t;
  }
  EXPECT_TRUE(none->lamps.empty());
  // Activating again must cope with the empty list too; running on to 4 s gives a running garland
  // time to reach for a lamp.
  bare->SetActive(false);
  bare->SetActive(true);
  RunTo(4);
}

TEST_F(Decorations, TheWireRepeatsItsStripesFiveTimesAUnit) {
  engine::GameObject* g = Build("Garland", R"("from": [0, 1, 6], "to": [3, 1, 10], "lamps": 6)");
  auto* wire = g->transform().Find("Wire/Look")->gameObject()->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(wire, nullptr);
  // From (0, 1, 6) to (3, 1, 10) is sqrt(9 + 16) = 5 units, and five repeats a unit give 25. The
  // zero y scale checked next pins the other texture coordinate, so the pattern varies only along
  // the wire.
  EXPECT_NEAR(wire->material().GetTextureScale("_MainTex").x, 25.0f, 1e-3);  // five units long
  EXPECT_EQ(wire->material().GetTextureScale("_MainTex").y, 0.0f);
  EXPECT_NE(wire->material().mainTexture, 0u);
}

TEST_F(Decorations, TheGarlandAroundTheWorldStaysHiddenAndItsPacksTakeTheirOwnLamps) {
  engine::GameObject* world_ = engine::GameObject::Create("GarlandAroundWorld");
  std::vector<LampsPackForGarland*> packs;
  std::vector<LampForGarland*> deep;
  for (int p = 0; p < 3; ++p) {
    engine::GameObject* pack = engine::GameObject::Create("Pack", &world_->transform());
    for (int l = 0; l < 2; ++l) {
      engine::GameObject* lamp = engine::GameObject::Create("Lamp", &pack->transform());
      auto* lit = engine::GameObject::Create("On", &lamp->transform());
      auto* dark = engine::GameObject::Create("Off", &lamp->transform());
      auto* c = lamp->AddComponent<LampForGarland>();
      c->enableLamp = lit;
      c->disableLamp = dark;
    }
    // A lamp one level further down is not the pack's.
    engine::GameObject* holder = engine::GameObject::Create("Holder", &pack->transform());
    auto* nested = engine::GameObject::Create("Lamp", &holder->transform())->AddComponent<LampForGarland>();
    nested->enableLamp = engine::GameObject::Create("On", &nested->transform());
    // Put out by hand, so that finding it unlit at the end shows that no pack switched it on.
    nested->Disable();
    deep.push_back(nested);
    // Added only after the lamps are in place: the pack's list is checked below without a frame in
    // between, so it must be filled by then.
    packs.push_back(pack->AddComponent<LampsPackForGarland>());
  }
  for (LampsPackForGarland* p : packs) EXPECT_EQ(p->lamps.size(), 2u);
  auto* around = world_->AddComponent<GarlandAroundWorld>();
  around->lamps = packs;
  // Adding the component has already switched its own object off, so the packs can be handed over
  // before the explicit activation that starts the lighting.
  EXPECT_FALSE(world_->activeSelf());
  // Were the switch on, it would light pack after pack from the first.
  world_->SetActive(true);
  auto lit = [&](int p) {
    return packs[p]->lamps[0]->enableLamp->activeSelf() && packs[p]->lamps[1]->enableLamp->activeSelf();
  };
  EXPECT_TRUE(lit(0));
  EXPECT_FALSE(lit(1));
  // Just past the first half second, when pack 0 hands over to pack 1 and goes back to showing its
  // dark lamps.
  RunTo(0.52);
  EXPECT_FALSE(lit(0));
  EXPECT_TRUE(lit(1));
  EXPECT_TRUE(packs[0]->lamps[0]->disableLamp->activeSelf());
  for (LampForGarland* d : deep) EXPECT_FALSE(d->enableLamp->activeSelf());
}

}  // namespace
