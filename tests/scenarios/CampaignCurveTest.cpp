// The campaign as a player who cleared every earlier level once meets it: each level from 10 on,
// in that measuring state, played by the autopilot or by its stored route
// (tests/scenarios/routes/<Set>/LevelNNN.txt), clears with fuel to spare; so does every level of
// the sets a fresh install opens (Christmas), on the first tank; the levels' demands
// climb a curve that eases where the tank grows; the coins can be gathered; every level brings at
// most one new idea; no two lawns have one outline. The curve is printed and written to
// test-output/campaign-curve.txt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "foundation/CoinsRewardDataLevels.h"
#include "foundation/FuelData.h"
#include "foundation/SuperPackData.h"
#include "level/layout/LevelFile.h"
#include "level/sim/HeadlessRun.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFirst = 10, kLast = 108;
constexpr float kLeastFuel = 0.20f;                     // room for one 0.2 mistake: two stars at least
constexpr float kLeastDemand = 0.30f, kMostDemand = 0.80f;
constexpr float kMostStep = 0.15f;                      // above the highest of the three before
constexpr float kThreeStars = 0.35f;
constexpr double kShareThreeStars = 0.6;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Number3(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%03d", n);
  return buf;
}

// The parts of the curve, each played as a test of its own so that no one test plays more than
// fits its time: the set, the levels checked, the seeds the coins are gathered with. A part that
// starts within its set also plays the three levels with files before it, unchecked, so that its
// first levels still climb from them; the first part of a set plays everything before it.
struct SetRule {
  const char* name;
  const char* set;
  int first, last, coinSeeds;
};
constexpr SetRule kSets[] = {{"Normal10to36", "Normal", kFirst, 36, 3}, {"Normal37to63", "Normal", 37, 63, 3},
                             {"Normal64to85", "Normal", 64, 85, 3},     {"Normal86to108", "Normal", 86, kLast, 3},
                             {"Christmas", "Christmas", 1, 8, 2},       {"Terminator", "Terminator", 1, 12, 2},
                             {"Paradise", "Paradise", 1, 12, 2},        {"Sweet", "Sweet", 1, 12, 2}};
constexpr int kLevelsBeforeAPart = 3;

bool FirstPartOfItsSet(const SetRule& rule) {
  for (const SetRule& r : kSets)
    if (std::string(r.set) == rule.set && r.first < rule.first) return false;
  return true;
}

struct Level {
  std::string set = "Normal";
  int n = 0;
  LevelFile layout;
  std::optional<std::vector<HeadlessRun::TimedInput>> route;
};

// Every level of the set that has a file, with its stored route where there is one.
std::vector<Level> Levels(const std::string& set = "Normal", int last = kLast) {
  std::vector<Level> out;
  for (int n = 1; n <= last; ++n) {
    const fs::path file = fs::path(BM_SOURCE_DIR) / "resources/Levels" / set / ("Level" + Number3(n) + ".json");
    if (!fs::exists(file)) continue;
    Level l;
    l.set = set;
    l.n = n;
    std::vector<LevelProblem> problems;
    EXPECT_TRUE(LevelFile::Read(Read(file), file.string(), l.layout, problems)) << file;
    const fs::path route = fs::path(BM_SOURCE_DIR) / "tests/scenarios/routes" / set / ("Level" + Number3(n) + ".txt");
    if (fs::exists(route)) {
      std::vector<HeadlessRun::TimedInput> lines;
      std::string error;
      EXPECT_TRUE(HeadlessRun::ParseInput(Read(route), lines, error)) << route << ":" << error;
      l.route = lines;
    }
    out.push_back(std::move(l));
  }
  return out;
}

// The tank in the measuring state: the fuel skill that clearing every earlier level once gives;
// the other sets are played as a fresh install plays them.
int TankSeconds(const std::string& set, int n) {
  if (set != "Normal") return static_cast<int>(Data::FuelData::TIME_TO_END_FUEL[0]);
  if (n < 3) return 30;
  if (n <= 8) return 45;
  int skill = 0;
  for (size_t i = 1; i < Data::FuelData::NUM_LEVEL_TO_UPGRADE.size(); ++i)
    skill += Data::FuelData::NUM_LEVEL_TO_UPGRADE[i] < n;
  return static_cast<int>(Data::FuelData::TIME_TO_END_FUEL[static_cast<size_t>(skill)]);
}

int GrassCells(const LevelFile& l) {
  int grass = 0;
  for (const auto& p : l.Cells()) grass += l.GroundAt(p) == "Grass" || l.GroundAt(p) == "GrassBlockBoxMoving";
  return grass;
}

// One run in a fresh folder in the measuring state; every log line is kept for the checks.
struct Played {
  HeadlessRun::Result r;
  std::vector<std::string> log;
};

// A fresh data folder, holding `stored` where a run is to start from progress made before.
fs::path FreshDir(const std::string& name, const std::map<std::string, int>& stored = {}) {
  const fs::path dir = fs::path(BM_TEST_OUTPUT_DIR) / "campaign" / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  if (!stored.empty()) {
    engine::Storage before;
    EXPECT_TRUE(before.OpenDataDir(dir.string()));
    for (const auto& [key, value] : stored) before.SetInt(key, value);
    before.Close();
  }
  return dir;
}

Played Play(const Level& l, uint64_t seed, bool collectCoins, const std::string& tag,
            const std::vector<HeadlessRun::TimedInput>& extra = {}, const std::map<std::string, int>& stored = {}) {
  const fs::path dir = FreshDir(l.set + std::to_string(l.n) + "-" + tag, stored);
  HeadlessRun::Options o;
  o.dataDir = dir.string();
  o.seed = seed;
  o.set = l.set;
  o.level = l.n;
  o.seconds = 400;
  o.measuring = true;
  if (l.route) {
    o.input = *l.route;
  } else {
    o.autopilot = true;
    o.collectCoins = collectCoins;
  }
  o.input.insert(o.input.end(), extra.begin(), extra.end());
  std::stable_sort(o.input.begin(), o.input.end(),
                   [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
  Played p;
  engine::LogCapture log;
  p.r = HeadlessRun::Run(o);
  for (const auto& line : log.Lines()) p.log.push_back(line.text);
  return p;
}

void ExpectNothingUnsupported(const Played& p, int n) {
  for (const std::string& line : p.log)
    EXPECT_EQ(line.find("not supported yet"), std::string::npos) << "level " << n << ": " << line;
}

// Kinds that make one idea together; a kind not listed is an idea of its own. Scenery and the
// world around the lawn, and the marks a creature brings along, are no idea.
const std::map<std::string, std::string>& Families() {
  static const std::map<std::string, std::string> f = {
      {"Grass", "lawn"},          {"Free", "lawn"},           {"Border", "lawn"},
      {"Tree", "lawn"},           {"Resource", "lawn"},       {"Stone", "obstacles"},
      {"Driftwood", "obstacles"}, {"Water", "crates and water"}, {"Box", "crates and water"},
      {"Hedge", "hedges"},        {"HedgeButton", "hedges"},  {"Ivy", "ivy"},
      {"IvyManager", "ivy"},      {"Dog", "farm animals"},    {"Chicken", "farm animals"},
      {"Pig", "farm animals"},    {"FarmAnimal", "farm animals"}, {"Fish", "farm animals"},
      {"Cat", "cat and birds"},   {"Birds", "cat and birds"}, {"LaserGun", "lasers"},
      {"LaserSwitch", "lasers"},  {"GrassBlockBoxMoving", "box-proof grass and breakable crates"},
      {"DestructibleBox", "box-proof grass and breakable crates"},
      {"Thorns", "thorns"},
  };
  return f;
}
bool NoIdea(const std::string& kind) {
  static const std::set<std::string> none = {
      "Road",           "IronRoad",      "Fireworkbox",     "Fireworks",        "Scenery",
      "Garland",        "Rain",          "Windmil",         "FlashLights",      "SunAmbientColor",
      "TvSlider",       "DAX_Rotator",   "DAX_Rotator_XYZ", "ModelRotator",     "DoorsInParadise",
      "GhostHouse",     "GraffitiGenerator", "ExceptionThorns"};
  return none.count(kind) > 0;
}

std::set<std::string> Ideas(const LevelFile& l) {
  std::set<std::string> kinds;
  for (const auto& p : l.Cells())
    for (const std::string& k : {l.GroundAt(p), l.BlockAt(p)})
      if (!k.empty()) kinds.insert(k);
  for (const LevelObject& o : l.objects) kinds.insert(o.kind);
  std::set<std::string> ideas;
  for (const std::string& k : kinds) {
    if (NoIdea(k)) continue;
    const auto it = Families().find(k);
    ideas.insert(it == Families().end() ? k : it->second);
  }
  return ideas;
}

// The lawn's outline: its cells with ground, moved to start at (0, 0).
std::set<std::pair<int, int>> Outline(const LevelFile& l) {
  std::set<std::pair<int, int>> cells;
  int minX = 1 << 30, minZ = 1 << 30;
  for (const auto& p : l.Cells())
    if (!l.GroundAt(p).empty()) {
      minX = std::min(minX, p.x);
      minZ = std::min(minZ, p.z);
    }
  for (const auto& p : l.Cells())
    if (!l.GroundAt(p).empty()) cells.insert({p.x - minX, p.z - minZ});
  return cells;
}

struct Row {
  std::string set;
  int n, tank, grass;
  double seconds;
  float fuel;
  int stars, coins, table;
  bool route;
  float demand() const { return 1 - fuel; }
};

std::string CurveText(const std::vector<Row>& rows) {
  std::string out = "set        level  tank s  grass  seconds  fuel left  demand  stars  coins  play\n";
  char buf[160];
  for (const Row& r : rows) {
    std::snprintf(buf, sizeof buf, "%-9s  %5d  %6d  %5d  %7.1f  %9.3f  %6.3f  %5d  %2d / %d  %s\n", r.set.c_str(),
                  r.n, r.tank, r.grass, r.seconds, static_cast<double>(r.fuel), static_cast<double>(r.demand()), r.stars, r.coins, r.table,
                  r.route ? "route" : "autopilot");
    out += buf;
  }
  return out;
}

// The levels a part plays: its own, after the ones it climbs from.
std::vector<Level> PartLevels(const SetRule& rule) {
  std::vector<Level> levels = Levels(rule.set, rule.last);
  if (FirstPartOfItsSet(rule)) return levels;
  const auto own = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.n >= rule.first; });
  if (own == levels.end()) return {};
  const auto before = own - std::min<std::ptrdiff_t>(kLevelsBeforeAPart, own - levels.begin());
  levels.erase(levels.begin(), before);
  return levels;
}

// Plays one part's levels and checks each run; adds the rows of its curve.
void PlaySet(const SetRule& rule, std::vector<Row>& rows) {
  for (const Level& l : PartLevels(rule)) {
    SCOPED_TRACE(l.set + " level " + std::to_string(l.n));
    const Played p = Play(l, 1, false, "curve");
    ASSERT_TRUE(p.r.error.empty()) << p.r.error;
    ExpectNothingUnsupported(p, l.n);
    const int table = Data::CoinsRewardDataLevels::GetNumCoins(l.n, l.set);
    Row row{l.set,          l.n,   TankSeconds(l.set, l.n), GrassCells(l.layout), p.r.seconds, p.r.fuel, p.r.stars,
            p.r.coinsTaken, table, l.route.has_value()};
    if (l.n >= rule.first) {
      EXPECT_EQ(p.r.result, "levelClear") << HeadlessRun::Json(p.r);
      EXPECT_GE(p.r.fuel, kLeastFuel) << HeadlessRun::Json(p.r);
      if (l.route) {
        // A route is the player's own play: it repeats to the same end and gathers every coin.
        const Played again = Play(l, 1, false, "again");
        EXPECT_EQ(HeadlessRun::Json(again.r), HeadlessRun::Json(p.r));
        EXPECT_EQ(p.r.coinsTaken, table) << HeadlessRun::Json(p.r);
      } else {
        int fewest = table;
        for (uint64_t seed = 1; seed <= static_cast<uint64_t>(rule.coinSeeds); ++seed) {
          const Played c = Play(l, seed, true, "coins" + std::to_string(seed));
          ExpectNothingUnsupported(c, l.n);
          EXPECT_EQ(c.r.result, "levelClear") << "seed " << seed << " " << HeadlessRun::Json(c.r);
          EXPECT_EQ(c.r.coinsTaken, table) << "seed " << seed << " " << HeadlessRun::Json(c.r);
          fewest = std::min(fewest, c.r.coinsTaken);
        }
        row.coins = fewest;
      }
    }
    rows.push_back(row);
  }
}

// The demands of one set's rows against the curve.
void ExpectRisingCurve(const SetRule& rule, const std::vector<Row>& rows) {
  int checked = 0, threeStars = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    if (r.n < rule.first) continue;
    ++checked;
    threeStars += r.fuel > kThreeStars;
    EXPECT_GE(r.demand(), kLeastDemand) << "level " << r.n << " asks too little";
    EXPECT_LE(r.demand(), kMostDemand) << "level " << r.n << " asks too much";
    float before = -1;
    int seen = 0;
    for (size_t j = i; j-- > 0 && seen < 3;)
      if (rows[j].tank == r.tank) {
        before = std::max(before, rows[j].demand());
        ++seen;
      }
    if (seen > 0) {
      EXPECT_LE(r.demand(), before + kMostStep)
          << "level " << r.n << " jumps from " << before << " among the three before it on a " << r.tank << " s tank";
    }
  }
  if (checked > 0) {
    EXPECT_GE(threeStars, kShareThreeStars * checked)
        << threeStars << " of " << checked << " " << rule.set << " levels leave three stars";
  }
}

void PrintTo(const SetRule& rule, std::ostream* os) { *os << rule.name; }

class CampaignSetCurve : public ::testing::TestWithParam<SetRule> {};

TEST_P(CampaignSetCurve, EveryLevelClearsWithFuelToSpareOnARisingCurve) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const SetRule& rule = GetParam();
  std::vector<Row> rows;
  PlaySet(rule, rows);
  ExpectRisingCurve(rule, rows);
  std::printf("%s", CurveText(rows).c_str());
  // The part's own rows: the levels it climbs from are another part's.
  if (!FirstPartOfItsSet(rule))
    rows.erase(std::remove_if(rows.begin(), rows.end(), [&](const Row& r) { return r.n < rule.first; }), rows.end());
  const fs::path out(BM_TEST_OUTPUT_DIR);
  std::ofstream(out / ("campaign-curve-" + std::string(rule.name) + ".txt")) << CurveText(rows);
  // The whole curve, from every part written so far: the part that finishes last writes it all.
  // Written beside it and moved into place, as the parts may finish together.
  std::string all;
  for (const SetRule& r : kSets) all += Read(out / ("campaign-curve-" + std::string(r.name) + ".txt"));
  const fs::path part = out / ("campaign-curve.txt." + std::string(rule.name));
  std::ofstream(part) << all;
  fs::rename(part, out / "campaign-curve.txt");
}

INSTANTIATE_TEST_SUITE_P(Sets, CampaignSetCurve, ::testing::ValuesIn(kSets),
                         [](const ::testing::TestParamInfo<SetRule>& info) { return std::string(info.param.name); });

// What a player who starts with another set already knows: the ground of the first seven levels.
std::set<std::string> GroundOfTheFirstLevels() {
  std::set<std::string> known;
  for (const Level& l : Levels("Normal", 7)) {
    LevelFile ground = l.layout;
    ground.objects.clear();
    for (const std::string& idea : Ideas(ground)) known.insert(idea);
  }
  return known;
}

TEST(CampaignCurve, EachLevelBringsAtMostOneNewIdeaAndNoTwoLawnsAreAlike) {
  std::map<std::set<std::pair<int, int>>, std::string> outlines;
  for (const SetRule& rule : kSets) {
    if (!FirstPartOfItsSet(rule)) continue;
    int last = rule.last;
    for (const SetRule& r : kSets)
      if (std::string(r.set) == rule.set) last = std::max(last, r.last);
    std::set<std::string> known;
    if (std::string(rule.set) != "Normal") known = GroundOfTheFirstLevels();
    for (const Level& l : Levels(rule.set, last)) {
      const std::string name = l.set + " " + std::to_string(l.n);
      std::vector<std::string> fresh;
      for (const std::string& idea : Ideas(l.layout))
        if (!known.count(idea)) fresh.push_back(idea);
      if (l.n >= rule.first) {
        std::string list;
        for (const std::string& f : fresh) list += " \"" + f + "\"";
        EXPECT_LE(fresh.size(), 1u) << name << " brings" << list;
      }
      known.insert(fresh.begin(), fresh.end());
      const auto [it, added] = outlines.insert({Outline(l.layout), name});
      EXPECT_TRUE(added) << name << " has the outline of " << it->second;
    }
  }
}

// The clear screen's windows (rank, skill, ...) closed one by one as they come after a clear at
// `clearedAt`, then the next-level key.
std::vector<HeadlessRun::TimedInput> NextAfterTheClear(double clearedAt) {
  std::vector<HeadlessRun::TimedInput> screens;
  auto line = [&](double after, HeadlessRun::TimedInput::Kind kind, const char* name) {
    HeadlessRun::TimedInput in;
    in.seconds = clearedAt + after;
    in.kind = kind;
    in.name = name;
    screens.push_back(in);
  };
  for (int s = 6; s <= 13; ++s) line(s, HeadlessRun::TimedInput::Kind::Command, "close");
  line(15, HeadlessRun::TimedInput::Kind::Press, "Next");
  line(22, HeadlessRun::TimedInput::Kind::Command, "useBombWithDetonate");  // keeps the run going while the next scene opens
  return screens;
}

// After the clears of 17, 25, 48, 64 and 82 the next-level key opens the comic before the next level.
TEST(CampaignCurve, TheNextLevelKeyOpensTheComicBeforeTheLevelsThatHaveOne) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::vector<Level> levels = Levels();
  auto has = [&](int n) { return std::any_of(levels.begin(), levels.end(), [n](const Level& l) { return l.n == n; }); };
  int checked = 0;
  for (const auto& [cleared, scene] : {std::pair{17, 7}, std::pair{25, 8}, std::pair{48, 9}, std::pair{64, 10},
                                            std::pair{82, 11}}) {
    if (!has(cleared) || !has(cleared + 1)) continue;
    const Level& l = *std::find_if(levels.begin(), levels.end(), [&](const Level& x) { return x.n == cleared; });
    const Played first = Play(l, 1, false, "comic");
    ASSERT_EQ(first.r.result, "levelClear") << HeadlessRun::Json(first.r);
    const Played next = Play(l, 1, false, "comic", NextAfterTheClear(first.r.seconds));
    EXPECT_EQ(next.r.scene, scene) << "after level " << cleared << ": " << HeadlessRun::Json(next.r);
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no comic level and the level after it have files yet";
}

// The last level of a set has no next level: its next-level key opens the set's selection, the
// level selection after Christmas 8, the bonus sets' screen after a bonus set's level 12, and
// after the campaign's 108 the closing comic.
TEST(CampaignCurve, TheNextLevelKeyAfterTheLastLevelOfASetOpensItsSelection) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  struct Case {
    const char* set;
    int last, scene;
  };
  for (const Case& c : {Case{"Christmas", 8, 2}, Case{"Terminator", 12, 15}, Case{"Normal", 108, 12}}) {
    SCOPED_TRACE(c.set);
    const std::vector<Level> levels = Levels(c.set, c.last);
    if (levels.empty() || levels.back().n != c.last) continue;
    const Played first = Play(levels.back(), 1, false, "next");
    ASSERT_EQ(first.r.result, "levelClear") << HeadlessRun::Json(first.r);
    const Played next = Play(levels.back(), 1, false, "next", NextAfterTheClear(first.r.seconds));
    EXPECT_EQ(next.r.scene, c.scene) << HeadlessRun::Json(next.r);
  }
}

const Level* Find(const std::vector<Level>& levels, int n) {
  const auto it = std::find_if(levels.begin(), levels.end(), [n](const Level& l) { return l.n == n; });
  return it == levels.end() ? nullptr : &*it;
}

// Each boss's first defeat is stored for its achievement.
TEST(CampaignCurve, ClearingABossLevelStoresItsBossFlag) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::vector<Level> levels = Levels();
  int checked = 0;
  for (const auto& [n, flag] : {std::pair{25, "BOSS_1"}, std::pair{48, "BOSS_2"}, std::pair{64, "BOSS_3"},
                                std::pair{82, "BOSS_4"}, std::pair{100, "BOSS_5"}}) {
    const Level* l = Find(levels, n);
    if (!l) continue;
    SCOPED_TRACE(flag);
    const Played p = Play(*l, 1, false, "boss");
    ASSERT_EQ(p.r.result, "levelClear") << HeadlessRun::Json(p.r);
    engine::Storage stored;
    ASSERT_TRUE(stored.OpenDataDir((fs::path(BM_TEST_OUTPUT_DIR) / "campaign" / ("Normal" + std::to_string(n) + "-boss")).string()));
    EXPECT_GE(stored.GetInt(flag, 0), 1);
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no boss level has a file yet";
}

// The home screen's gold medal waits for the whole campaign: with 1 to 107 cleared it is not
// there; clearing 108 and going home shows it, which registers its achievement.
TEST(CampaignCurve, ClearingTheLastLevelOfTheCampaignShowsTheGoldMedalAtHome) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::vector<Level> levels = Levels();
  const Level* last = Find(levels, 108);
  if (!last) GTEST_SKIP() << "no file for Normal 108 yet";
  std::map<std::string, int> before;
  for (int n = 1; n <= 107; ++n) {
    before["time" + std::to_string(n)] = 90;
    before["status" + std::to_string(n + 1)] = 1;
  }
  auto medal = [](const fs::path& dir) {
    engine::Storage stored;
    EXPECT_TRUE(stored.OpenDataDir(dir.string()));
    return stored.GetInt("HEROS_MEDAL", 0);
  };
  HeadlessRun::Options home;
  home.dataDir = FreshDir("home-107", before).string();
  home.scene = 1;
  home.seconds = 3;
  const HeadlessRun::Result r = HeadlessRun::Run(home);
  ASSERT_TRUE(r.error.empty()) << r.error;
  EXPECT_EQ(medal(home.dataDir), 0);

  const Played first = Play(*last, 1, false, "medal", {}, before);
  ASSERT_EQ(first.r.result, "levelClear") << HeadlessRun::Json(first.r);
  std::vector<HeadlessRun::TimedInput> goHome = NextAfterTheClear(first.r.seconds);
  for (HeadlessRun::TimedInput& in : goHome)
    if (in.name == "Next") in.name = "Home";
  const Played p = Play(*last, 1, false, "medal", goHome, before);
  EXPECT_EQ(p.r.scene, 1) << HeadlessRun::Json(p.r);
  EXPECT_GE(medal(fs::path(BM_TEST_OUTPUT_DIR) / "campaign" / "Normal108-medal"), 1);
}

// Christmas opens level by level: the first clear of level 1 (which the measuring state leaves
// as a fresh install has it) opens level 2 and no further.
TEST(CampaignCurve, TheFirstClearOfChristmasOneOpensChristmasTwo) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  const std::vector<Level> levels = Levels("Christmas", 1);
  if (levels.empty()) GTEST_SKIP() << "no Christmas level file yet";
  const Played p = Play(levels.front(), 1, false, "opens");
  ASSERT_EQ(p.r.result, "levelClear") << HeadlessRun::Json(p.r);
  engine::Storage stored;
  ASSERT_TRUE(stored.OpenDataDir((fs::path(BM_TEST_OUTPUT_DIR) / "campaign" / "Christmas1-opens").string()));
  EXPECT_EQ(stored.GetInt("Christmas_status2", 0), 1);
  EXPECT_EQ(stored.GetInt("Christmas_status3", 0), 0);
}

// A bonus set's first clear opens its level 2 by the set's own flag, and no further.
TEST(CampaignCurve, TheFirstClearOfABonusSetOpensItsLevelTwo) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  int checked = 0;
  for (const char* set : {"Terminator", "Paradise", "Sweet"}) {
    const std::vector<Level> levels = Levels(set, 1);
    if (levels.empty()) continue;
    SCOPED_TRACE(set);
    const Played p = Play(levels.front(), 1, false, "opens");
    ASSERT_EQ(p.r.result, "levelClear") << HeadlessRun::Json(p.r);
    engine::Storage stored;
    ASSERT_TRUE(stored.OpenDataDir((fs::path(BM_TEST_OUTPUT_DIR) / "campaign" / (std::string(set) + "1-opens")).string()));
    EXPECT_EQ(stored.GetInt(std::string("SUPER_PACK_LEVEL_OPEN_") + set + "_2", 0), 1);
    EXPECT_EQ(stored.GetInt(std::string("SUPER_PACK_LEVEL_OPEN_") + set + "_3", 0), 0);
    ++checked;
  }
  if (checked == 0) GTEST_SKIP() << "no bonus-set level file yet";
}

// After each bonus-set clear the level flow asks the set's level count whether a next level
// exists: the set's files are its levels 1 to that count, with no gap and none beyond it.
TEST(CampaignCurve, EachBonusSetsFilesAreItsLevelsOneToItsLevelCount) {
  for (const char* set : {"Terminator", "Paradise", "Sweet"}) {
    SCOPED_TRACE(set);
    std::set<int> numbers;
    const fs::path dir = fs::path(BM_SOURCE_DIR) / "resources/Levels" / set;
    if (fs::exists(dir))
      for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        int n = 0;
        if (std::sscanf(name.c_str(), "Level%d.json", &n) == 1 && name == "Level" + Number3(n) + ".json") numbers.insert(n);
      }
    const int count = Data::SuperPackData::GetNumLevels(set);
    EXPECT_EQ(count, 12);
    std::set<int> expected;
    for (int n = 1; n <= count; ++n) expected.insert(n);
    EXPECT_EQ(numbers, expected);
  }
}

}  // namespace
