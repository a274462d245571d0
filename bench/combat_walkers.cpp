// Monsters on the hardest endless maze (30 x 11): 40 patrolling and 8 chasing a mower that paces
// the last column. One headless frame of them all (the target is under 2 ms here), and one
// chaser's path search to the mower (reported in microseconds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/monsters/Kinds.h"
#include "combat/monsters/Rival.h"
#include "combat/walkers/WaveAlgorithm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "foundation/GameSounds.h"
#include "foundation/SceneSetup.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/StartPoint.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelGenerator.h"
#include "level/layout/LevelLoader.h"
#include "level/mower/Turfer.h"
#include "tests/level/LevelTestAccess.h"

using Modules::Point;

namespace {

// These are both the limits of the placement loops and the exact total, 48, that the frame
// benchmark insists on.
constexpr int kPatrols = 40, kChasers = 8;

// The maze and its monsters, the level's play flag on and "startGame" sent.
class Maze {
 public:
  // Sets the scene up in dependency order: storage, kinds and event manager, then the maze and its
  // grid, then the mower, and the monsters last. The fixed seed comes before generation, so each
  // Maze gets the same random sequence and runs can be compared.
  Maze() : previous_(engine::Storage::SetCurrent(&store_)) {
    engine::Log::SetStderrLevel(engine::LogLevel::Error);
    engine::Random::Seed(11);
    GameSounds::Register();
    RegisterMonsterKinds();
    CreateSceneEventManager();
    engine::GameObject::Create("LevelDataController")->AddComponent<LevelDataController>();
    generator = engine::GameObject::Create("LevelGenerator")->AddComponent<LevelGenerator>();
    generator->transform().setPosition({-14, 0, -5});
    generator->generate(0.75f);
    // Read after generation. Grid indices from 0 become world cells by adding this origin, and
    // world cells become indices by subtracting it; the code below switches between the two.
    origin = LevelGenerator::GetPoint();
    std::vector<Point> open;
    for (int i = 0; i < generator->width; ++i)
      for (int j = 0; j < generator->height; ++j) {
        const Point p = origin + Point(i, j);
        const bool wall = generator->cells[i][j].isWall();
        LevelDataController::RegisterCell(p, wall ? GameElementsList::TREE : GameElementsList::GRASS);
        // Leaves the mower's column out of the patrols' starting cells. A patrol's second waypoint
        // may still lie in it, as the neighbour test below checks only bounds and walls.
        if (!wall && i < generator->width - 1) open.push_back(p);
      }
    mowerX = origin.x + generator->width - 1;
    engine::GameObject::Create("StartPoint")->AddComponent<StartPoint>()->transform().setPosition(
        glm::vec3(mowerX, 0, origin.z));
    mower = engine::GameObject::Create("LawnMowerWhite");
    mower->transform().setPosition(glm::vec3(mowerX, 0, origin.z));
    mower->AddComponent<Turfer>();
    // Patrols to and fro between their cell and an open neighbour; chasers from the first column.
    std::string objects;
    int patrols = 0, chasers = 0;
    // Taking each third open cell spreads the patrols out. The list runs column by column from the
    // first, so they fill the maze from that side; 40 patrols need at least 118 open cells. A
    // chosen cell with no open neighbour yields no patrol.
    for (size_t k = 0; k < open.size() && patrols < kPatrols; k += 3) {
      const Point p = open[k];
      // Tries +x, +z, -x and -z in that order and takes the first that fits, so a patrol walks
      // between two adjacent cells.
      for (Point n : {Point(p.x + 1, p.z), Point(p.x, p.z + 1), Point(p.x - 1, p.z), Point(p.x, p.z - 1)}) {
        const Point c = n - origin;
        // The bounds tests must stay ahead of the wall test: they stop the evaluation before cells
        // is indexed outside the maze.
        if (c.x < 0 || c.z < 0 || c.x >= generator->width || c.z >= generator->height ||
            generator->cells[c.x][c.z].isWall())
          continue;
        objects += Entry(p, ", \"waypoints\": [" + Cell(p) + ", " + Cell(n) + "]");
        ++patrols;
        break;
      }
    }
    // Takes the first eight open cells of column 0, counting up from row 0. That column is also in
    // the patrols' list, so a chaser and a patrol can begin on the same cell.
    for (int j = 0; j < generator->height && chasers < kChasers; ++j)
      if (!generator->cells[0][j].isWall()) {
        objects += Entry(origin + Point(0, j), ", \"walker\": \"chase\", \"velocityWalk\": 2");
        ++chasers;
      }
    Build(objects);
    LevelTestAccess::SetPlaying(true);
    // Sent last, once the monsters exist and the play flag is on.
    EventManager::DispatchEvent(GameEvents::START_GAME);
  }
  // The previous storage is put back in the body, before the members are destroyed, so store_ is
  // no longer the current one when it goes.
  ~Maze() {
    LevelTestAccess::SetPlaying(false);
    engine::Storage::SetCurrent(previous_);
  }

  // A frame of 1/60 s; the mower steps a cell along its column every 1.5 s.
  void Frame() {
    // Turns round before a step would leave the column: with 11 rows z_ climbs to 10, where 11
    // fails the test, so the next step goes to 9. A trip there and back takes 20 steps, 30
    // simulated seconds. The column needs at least two rows for this to stay in range.
    if (++frames_ % 90 == 0) {
      if (z_ + dz_ >= generator->height || z_ + dz_ < 0) dz_ = -dz_;
      z_ += dz_;
      mower->transform().setPosition(glm::vec3(mowerX, 0, origin.z + z_));
    }
    world.Frame(1.0 / 60.0);
  }

  engine::World world;
  LevelGenerator* generator = nullptr;
  engine::GameObject* mower = nullptr;
  Point origin;
  int mowerX = 0;
  std::vector<Rival*> monsters;

 private:
  static std::string Cell(Point p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.z) + "]"; }
  // The counter is shared by patrols and chasers, so only the very first entry goes without a
  // leading comma and the two groups join into one list.
  std::string Entry(Point p, const std::string& more) {
    return std::string(entries_++ ? ", " : "") + "{\"kind\": \"Rival\", \"at\": " + Cell(p) + more + "}";
  }
  // Uses the text only to get parsed LevelObject entries, then runs the "Rival" builder on each;
  // the ground rows are not built, since the constructor has already registered the cells. If
  // reading fails, monsters stays empty and the benchmarks report that through their own checks.
  void Build(const std::string& objects) {
    // The objects on a lawn as wide as the maze; the builder takes each entry as a level file does.
    std::string rows;
    for (int r = 0; r < generator->height; ++r)
      rows += std::string(r ? ", " : "") + "\"" + std::string(static_cast<size_t>(generator->width), '.') + "\"";
    // The layout's origin is its first row, the one with the highest z, hence height - 1 is added;
    // the last row then falls on origin.z.
    const std::string file = "{\"version\": 1, \"settings\": {}, \"start\": " + Cell(origin) + ", \"origin\": " +
                             Cell(Point(origin.x, origin.z + generator->height - 1)) + ", \"ground\": [" + rows +
                             "], \"objects\": [" + objects + "]}";
    LevelFile level;
    std::vector<LevelProblem> problems;
    if (!LevelFile::Read(file, "walkers.json", level, problems)) return;
    world.BeginBuild();
    for (const LevelObject& o : level.objects) {
      engine::GameObject* g = engine::GameObject::Create("Rival");
      (*LevelLoader::ObjectKind("Rival"))(*g, o);
      monsters.push_back(g->GetComponent<Rival>());
    }
    world.EndBuild();
  }
  // Must stay declared above previous_: members are initialised in declaration order, and the
  // initialiser of previous_ makes this store current.
  engine::Storage store_;
  engine::Storage* previous_;
  int frames_ = 0, z_ = 0, dz_ = 1, entries_ = 0;
};

void BM_WalkersFrame(benchmark::State& state) {
  Maze maze;
  // A smaller crowd would give a flattering time, so any other count ends the run with an error.
  if (maze.monsters.size() != kPatrols + kChasers) {
    state.SkipWithError("the monsters were not all built");
    return;
  }
  // Two simulated seconds, untimed; the mower has made its first step, at frame 90, by the time
  // measuring starts.
  for (int i = 0; i < 120; ++i) maze.Frame();  // every walker under way
  for (auto _ : state) maze.Frame();
  // Counted after the loop, so the counter shows whether the load lasted to the end of the run.
  int alive = 0;
  for (Rival* r : maze.monsters) alive += !r->dead();
  state.counters["monsters_up"] = alive;
}
BENCHMARK(BM_WalkersFrame)->Unit(benchmark::kMicrosecond);

void BM_ChaserSearch(benchmark::State& state) {
  Maze maze;
  maze.Frame();  // the chasers take their search at their start
  std::vector<WaveAlgorithm*> waves;
  // Patrols without this component are passed over, which leaves the chasers.
  for (Rival* r : maze.monsters)
    if (auto* w = r->GetComponent<WaveAlgorithm>()) waves.push_back(w);
  if (waves.empty()) {
    state.SkipWithError("no chaser searches");
    return;
  }
  // In grid indices, not world cells: the middle of the last column, (29, 5) in a 30 x 11 maze.
  // The mower's own position is not used, so the goal stays fixed.
  const Point to(maze.generator->width - 1, maze.generator->height / 2);
  size_t k = 0;
  for (auto _ : state) {
    // Goes round the chasers in turn, so the time averages over their different starting rows. No
    // frame runs in this loop, so they stay where they are.
    WaveAlgorithm* w = waves[k++ % waves.size()];
    benchmark::DoNotOptimize(w->search(Point::GetPoint(w->transform().position()) - maze.origin, to));
  }
}
BENCHMARK(BM_ChaserSearch)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
