// The gauntlet: five minutes of a busy lawn played as Normal 30 by a timed-bomb mower with
// seeded random moves and every weapon command, checked every game second: the grid's thorn,
// box and switch cells agree with what stands on them, the thorn spots stay sound, pools stay
// small, the physics step follows the time scale, nothing leaks and nothing is logged as an
// error; and one seed gives one event trace.
#include <algorithm>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "combat/hazards/LaserSwitch.h"
#include "combat/hazards/Thorns.h"
#include "combat/powerups/PowerupContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/CharactersData.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "foundation/ObjectsPool.h"
#include "foundation/PowerupsData.h"
#include "level/flow/PauseGame.h"
#include "level/grid/LevelDataController.h"
#include "level/pickups/Energy.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

std::string ReadLayout() {
  std::ifstream in(std::string(BM_SOURCE_DIR) + "/tests/scenarios/layouts/gauntlet.json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class Gauntlet : public LevelPlayFixture {
 protected:
  using Point = Modules::Point;

  static std::string Key(const Point& p) { return std::to_string(p.x) + "," + std::to_string(p.z); }

  template <class T>
  std::set<std::string> CellsOf(bool (*live)(T&)) {
    std::set<std::string> at;
    for (T* c : engine::GameObject::FindObjectsOfType<T>())
      if (live(*c)) at.insert(Key(Point::GetPoint(c->transform().position())));
    return at;
  }
  std::set<std::string> GridCells(const char* kind) {
    std::set<std::string> at;
    for (const auto& c : LevelDataController::root()->Cells())
      if (c.kind == kind) at.insert(Key(c.point));
    return at;
  }

  // Every invariant of one game second; the first broken one is reported with its time.
  void Check(double t) {
    SCOPED_TRACE("at " + std::to_string(t) + " s");
    std::set<std::string> raised;
    for (Thorns* th : engine::GameObject::FindObjectsOfType<Thorns>())
      if (th->activeState()) raised.insert(Key(th->point()));
    EXPECT_EQ(GridCells(GameElementsList::THORNS), raised);
    std::set<std::string> energy;
    for (auto* b : engine::GameObject::FindObjectsOfType<Powerups::PowerupContainer>())
      if (!b->picked()) energy.insert(Key(b->point));
    for (auto* can : engine::GameObject::FindObjectsOfType<Energy>()) energy.insert(Key(can->point));
    for (const std::string& cell : GridCells(GameElementsList::ENERGY)) EXPECT_TRUE(energy.count(cell)) << cell;
    std::set<std::string> switches;
    for (auto* s : engine::GameObject::FindObjectsOfType<LaserSwitch>(true)) switches.insert(Key(s->point));
    for (const std::string& cell : GridCells("Switch")) EXPECT_TRUE(switches.count(cell)) << cell;
    std::set<std::string> spots;
    for (const Point& p : LevelDataController::PointsForThorns) {
      EXPECT_TRUE(spots.insert(Key(p)).second) << "listed twice: " << Key(p);
      EXPECT_FALSE(raised.count(Key(p))) << "under a raised trap: " << Key(p);
      for (const Point& e : LevelDataController::root()->exceptionThorns) EXPECT_FALSE(e == p) << Key(p);
    }
    EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.02f * engine::Time::timeScale(), 1e-6);
  }

  // Spent blasts stay where they burst; the rest of the scene must come back to its size. Top-level
  // objects only: a pooled shot is one thing, however many parts it is drawn with.
  size_t Objects() {
    size_t n = 0;
    for (const auto& g : world_.Objects()) n += g->alive() && !g->transform().parent() && g->name() != "Shockwave";
    return n;
  }

  // One seeded run in a world of its own, so that two runs start from the same clock.
  std::vector<std::string> Fresh(uint64_t seed, double minutes) {
    struct Run : Gauntlet {
      void TestBody() override {}
    };
    Run run;
    run.SetUp();
    std::vector<std::string> trace = run.Play(seed, minutes);
    run.TearDown();
    return trace;
  }

  // One seeded run: moves and weapons drawn from the seed, the tank refilled every game second so
  // it lasts; what empties it at once (the beam) costs a continue.
  std::vector<std::string> Play(uint64_t seed, double minutes) {
    engine::LogCapture log;
    store_.DeleteAll();
    store_.SetString(Data::CharactersData::STATUS_SELECTED, "LawnMowerWatermelonWhite");
    store_.SetInt(Powerups::PowerupsData::LEVEL_POWERUPS, 2);
    engine::Random::Seed(seed);
    Open(ReadLayout(), 30);
    std::mt19937_64 moves(seed);
    const Cmd turns[] = {Cmd::up, Cmd::bottom, Cmd::left, Cmd::right};
    Cmd round[] = {Cmd::useDroneGun,        Cmd::useFreezeTime,    Cmd::useAdditionalOpportunityTurfer,
                   Cmd::useForceFieldBlue,  Cmd::useExplosionWave, Cmd::useBomb,
                   Cmd::useBombWithDetonate};
    Command(Cmd::right);
    size_t objectsAt60 = 0, routinesAt60 = 0;
    int continues = 0, checked = 0;
    // Game time at a fixed frame; slow motion only takes more frames to get there.
    constexpr double kFrame = 1.0 / 60.0;
    // A weapon every 5 s of frames: a power ball's children live in game time, so under slow
    // motion a faster hand keeps more than a pool's worth of them in the air by design.
    constexpr long kWeaponEvery = 300;
    size_t next = std::size(round);
    const long kMostFrames = static_cast<long>(minutes * 60 / kFrame) * 10;
    const double start = engine::Time::time();
    for (long frame = 1; frame <= kMostFrames && engine::Time::time() - start < minutes * 60; ++frame) {
      // A turn now and then.
      if (frame % 15 == 0 && moves() % 3 == 0) Command(turns[moves() % 4]);
      // Every weapon once a round, in an order drawn for each round.
      if (frame % kWeaponEvery == 0) {
        if (next == std::size(round)) {
          std::shuffle(std::begin(round), std::end(round), moves);
          next = 0;
        }
        Command(round[next++]);
      }
      Frame(kFrame);
      if (engine::Time::time() - start >= checked + 1) {
        ++checked;
        Check(checked);
        Fuel().setNumFuel(1);
        if (HasFailure()) return events_;
        if (checked == 60) {
          objectsAt60 = Objects();
          routinesAt60 = world_.RoutineCount();
        }
      }
      // The beam empties the tank at once: the player takes the continue and goes on.
      if (!Game::PlayState() && !Game::Instance()->levelCompleted()) {
        ++continues;
        EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
        PauseGame::Play();  // the continue pauses; the player resumes at once
        Frame(kFrame);
      }
      if (!Game::PlayState()) break;
    }
    EXPECT_GE(engine::Time::time() - start, minutes * 60) << "game time fell behind the frames";
    EXPECT_TRUE(Game::PlayState()) << "the run ended early, at " << engine::Time::time() << " s: "
                                   << (events_.size() > 3 ? events_[events_.size() - 3] + " " +
                                                                events_[events_.size() - 2] + " " + events_.back()
                                                          : "");
    EXPECT_NEAR(static_cast<double>(Objects()), static_cast<double>(objectsAt60), 10);
    EXPECT_NEAR(static_cast<double>(world_.RoutineCount()), static_cast<double>(routinesAt60), 10);
    RecordProperty("continues", continues);
    for (const auto& l : log.Lines()) EXPECT_NE(l.level, engine::LogLevel::Error) << l.text;
    return events_;
  }
};

TEST_F(Gauntlet, FiveMinutesOfEveryWeaponKeepTheLawnSound) {
  const std::vector<std::string> trace = Fresh(19, 5);
  EXPECT_GT(trace.size(), 100u);
}

TEST_F(Gauntlet, OneSeedGivesOneEventTrace) {
  // Two minutes each: long enough for boxes, bosses and every weapon; the five are above.
  const std::vector<std::string> a = Fresh(7, 2);
  const std::vector<std::string> b = Fresh(7, 2);
  size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  EXPECT_EQ(a.size(), b.size());
  EXPECT_EQ(i, a.size()) << "first difference at " << i << ": " << (i < a.size() ? a[i] : "-") << " / "
                         << (i < b.size() ? b[i] : "-");
}

}  // namespace
