// The vocabulary of level files: legends and the parameterised object kinds with the fields the
// game's components take from the layout, and their defaults. Names here are a stable interface.
#include <algorithm>
#include <array>

#include "level/layout/LevelFile.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/SceneryModels.h"

namespace {
using T = LevelFieldType;

// Fields every walker carries: its look, where it stands, its waypoints and its hop speed.
std::vector<LevelFieldSpec> Walker(std::vector<LevelFieldSpec> more, const char* model = "\"\"") {
  // Defaults are JSON text, so a string default carries its own quotes: "\"\"" is the empty string
  // and "1" is a number. The null pointer makes "at" a field the file must give.
  std::vector<LevelFieldSpec> f = {{"model", T::String, model},
                                   {"at", T::LawnPoint, nullptr},
                                   {"waypoints", T::LawnPoints, "[]"},
                                   {"velocityWalk", T::Float, "1"}};
  // The kind's own fields follow the shared ones, with no check for a name that is already in the
  // list. A repeated name would leave two specs for one field.
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

// Builds on Walker, so the list comes out in three layers: the four walker fields, the seven given
// here, then the kind's own. Rival, which adds only "leavesThorns", ends with 4 + 7 + 1 = 12
// fields. A field added here reaches every kind built with Monster.
std::vector<LevelFieldSpec> Monster(std::vector<LevelFieldSpec> more) {
  std::vector<LevelFieldSpec> f = Walker({{"numHealth", T::Int, "1"},
                                          {"timeToRespawn", T::Int, "5"},
                                          {"numSecToResp", T::Int, "5"},
                                          {"pointReincarnation", T::LawnPoints, "[]"},
                                          {"notRespawned", T::Bool, "false"},
                                          {"walker", T::String, "\"waypoints\""},
                                          {"walkWithRigibody", T::Bool, "false"}},
                                         "\"GrassMonster\"");
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

// An animal that lives beside the lawn as well as on it: its cells may lie anywhere.
std::vector<LevelFieldSpec> Animal(const char* model, std::vector<LevelFieldSpec> more) {
  // Parallel to Walker, but "at" and "waypoints" have the types Point and Points, which are not
  // held to the lawn. The model has no fallback here: the caller passes it as JSON text with inner
  // quotes, as in "\"Pig\"".
  std::vector<LevelFieldSpec> f = {{"model", T::String, model},
                                   {"at", T::Point, nullptr},
                                   {"waypoints", T::Points, "[]"},
                                   {"velocityWalk", T::Float, "1"}};
  f.insert(f.end(), more.begin(), more.end());
  return f;
}

// Puts a name in quotes for a message. Nothing inside it is escaped, so this is not a way to make
// JSON text.
std::string Quoted(const char* s) { return std::string("\"") + s + "\""; }

void Positive(const LevelObjectRef& o, const char* field) {
  // The test is negated rather than written as <= 0, so that a NaN, for which every ordered
  // comparison is false, is reported too. Passing the field name on puts the problem at that
  // field's line.
  if (!(o.object.Float(field) > 0)) o.problem(field, Quoted(field) + " must be above 0");
}
// Zero passes, which suits delays and distances whose default is 0. Use Positive where zero has to
// be refused.
void NotNegative(const LevelObjectRef& o, const char* field) {
  if (o.object.Float(field) < 0) o.problem(field, Quoted(field) + " must not be below 0");
}
// N is deduced from the array, so lists of any length can be passed. The names for the message are
// gathered during the search and dropped on a match. For "walker" given as "run" the result reads:
// "walker" "run" is not one of waypoints, random, chase.
template <size_t N>
void OneOfThese(const LevelObjectRef& o, const char* field, const std::array<const char*, N>& allowed) {
  const std::string v = o.object.String(field);
  std::string list;
  for (const char* a : allowed) {
    // A std::string compared with a C string compares the characters, not the pointers. The match
    // is exact, so upper and lower case count.
    if (v == a) return;
    list.append(list.empty() ? "" : ", ").append(a);
  }
  o.problem(field, Quoted(field) + " \"" + v + "\" is not one of " + list);
}

// The size must equal the number of names. A larger size would compile but fill the end with null
// pointers, which OneOfThese would then compare and append. Level files are matched against these
// spellings letter by letter, so changing one makes files that use it bad.
constexpr std::array<const char*, 11> kMonsterModels = {
    "GrassMonster",     "CookiesMan",          "MarshmallowMan",    "Devil",
    "Robot",            "Terminator",          "GrassMonsterBig",   "GrassMosterBoxerBig",
    "GrassMosterSpittleBoss", "GrassMosterFastBossGold", "GrassCrazyMonsterBoss"};

// The checks do not depend on each other and none ends the function early, so one entry can report
// several problems in a single reading.
void MonsterValues(const LevelObjectRef& o) {
  OneOfThese(o, "model", kMonsterModels);
  OneOfThese(o, "walker", std::array<const char*, 3>{"waypoints", "random", "chase"});
  Positive(o, "velocityWalk");
  const int health = o.object.Int("numHealth");
  if (health < 1 || health > 127) o.problem("numHealth", "\"numHealth\" must be from 1 to 127");
  // Zero is a valid time here, unlike for "numHealth", which starts at 1.
  const int respawn = o.object.Int("timeToRespawn");
  if (respawn < 0 || respawn > 255) o.problem("timeToRespawn", "\"timeToRespawn\" must be from 0 to 255 seconds");
}

// The table holds plain function pointers that take only the object, so this wraps Positive, which
// also needs a field name.
void WalkerValues(const LevelObjectRef& o) { Positive(o, "velocityWalk"); }

// The two delays default to 0 and so need NotNegative: with Positive, a bush entry that leaves
// them out would be bad.
void BushValues(const LevelObjectRef& o) {
  Positive(o, "velocityWalk");
  NotNegative(o, "timeSleep");
  NotNegative(o, "firstMovingDelay");
}

void CatValues(const LevelObjectRef& o) {
  // The empty model is accepted because it is the default Walker supplies, so a cat entry without
  // "model" passes.
  if (const std::string m = o.object.String("model"); !m.empty() && m != "Robot")
    o.problem("model", "\"model\" \"" + m + "\" is not a cat (\"\" or \"Robot\")");
  Positive(o, "velocityWalk");
  Positive(o, "velocityGoWay");
}

void FarmValues(const LevelObjectRef& o) {
  // Animal is given "Cow" as the default for this kind, so that name has to stay in the list for
  // an entry without "model" to pass.
  OneOfThese(o, "model", std::array<const char*, 2>{"Cow", "Sheep"});
  Positive(o, "velocityWalk");
}

void BirdValues(const LevelObjectRef& o) {
  const int n = o.object.Int("count");
  if (n < 1 || n > 12) o.problem("count", "\"count\" must be from 1 to 12 birds");
}

void FishValues(const LevelObjectRef& o) {
  NotNegative(o, "minDelay");
  // Equal delays pass. Defaults take part as well: an entry that gives only a "maxDelay" of 3 is
  // reported, since "minDelay" is then 5. A negative maximum needs no test of its own, because it
  // is below any minimum that passes.
  if (o.object.Float("maxDelay") < o.object.Float("minDelay"))
    o.problem("maxDelay", "\"maxDelay\" must not be below \"minDelay\"");
  NotNegative(o, "heightFlying");
  Positive(o, "velocity");
  // A fish needs two different cells. The problem goes to the line of "pointIn", although either
  // point could be the one to change.
  if (o.object.Point("pointOut") == o.object.Point("pointIn")) o.problem("pointIn", "\"pointIn\" is \"pointOut\"");
}
// Checks for the cells a kind's fields name.
template <const char* Field, const char* Ground, const char* What>
void GroundIs(const LevelCellRef& c) {
  // Field is tested by its first character: when that is the terminating zero, as in kAnyField,
  // the cells of all fields are checked. Otherwise cells of other fields are skipped. GroundAt
  // gives "" for a point off the rows, which matches no named ground and is reported.
  if ((!*Field || c.field == Field) && c.level.GroundAt(c.point) != Ground) c.problem(What);
}
// Unlike GroundIs this has no form for all fields, so Field must name one. HedgeButton relies on
// that: the cells in "hedges" must hold a hedge, while the button's own "at" cell is passed over.
template <const char* Field, const char* Block, const char* What>
void BlockIs(const LevelCellRef& c) {
  if (c.field == Field && c.level.BlockAt(c.point) != Block) c.problem(What);
}

// String literals cannot be template arguments, so the texts for GroundIs and BlockIs are named
// arrays with static storage, whose addresses can be.
constexpr char kAnyField[] = "", kAt[] = "at", kHedges[] = "hedges";
// These repeat cell kinds from the standard legends: Ivy, Water and Mud from the ground, Spray,
// Box and Hedge from the blocks. A kind renamed in a legend must be renamed here too, or its cells
// fail the check.
constexpr char kIvy[] = "Ivy", kWater[] = "Water", kMud[] = "Mud", kSpray[] = "Spray", kBox[] = "Box",
               kHedge[] = "Hedge";
// Each text ends a sentence begun by the problem callback, which puts the kind, field and cell
// first, as in: Mud "at" (3, 2) is not Mud in the rows.
constexpr char kNotIvy[] = "is not ivy", kNotWater[] = "is not Water in the rows", kNotMud[] = "is not Mud in the rows",
               kNotSpray[] = "is not a spray in the rows", kNotBox[] = "is not a box in the rows",
               kNotHedge[] = "is not a hedge";

// An exit on a portal would send the mower back and forth for ever.
void ExitOffPortals(const LevelCellRef& c) {
  // The field test matters because the "at" cell is a portal by definition and would otherwise be
  // reported for each Portal entry. ObjectAt matches on "at", so an exit that leads back to its
  // own portal is caught as well.
  if (c.field == "exit" && c.level.ObjectAt("Portal", c.point)) c.problem("is on a portal");
}

// The names in the message are written out by hand, so a model added to kModels has to be added to
// the message too.
void KnownModel(const LevelObjectRef& o) {
  static const char* const kModels[] = {"Crate", "Fence"};
  const std::string model = o.object.String("model");
  for (const char* m : kModels)
    if (model == m) return;
  o.problem("model", "\"model\" \"" + model + "\" is not a known model (Crate, Fence)");
}

void ListsIvy(const LevelObjectRef& o) {
  // A warning and not a problem, so the file stays good. The field has no default, so an entry
  // that simply leaves it out is a different case from an empty list.
  if (o.object.Points("ivy").empty()) o.warning("ivy", "\"ivy\" lists no ivy: the manager does nothing");
}

void LasersAreGuns(const LevelCellRef& c) {
  // The "at" cell of the switch itself is skipped. A laser is named by its emitter cell, the "at"
  // of a LaserGun, and not by the end of its beam.
  if (c.field == "lasers" && !c.level.ObjectAt("LaserGun", c.point)) c.problem("is not a laser gun");
}

// A rail runs along one axis (or is a single cell); its gun fires along the ground.
void RailFits(const LevelObjectRef& o) {
  const Modules::Point a = o.object.Point("start"), b = o.object.Point("finish");
  // Only a rail that changes both coordinates is refused. From (0, 0), a finish of (3, 0) or (0,
  // 0) passes and (3, 2) does not.
  if (a.x != b.x && a.z != b.z)
    o.problem("finish", "\"finish\" is not on one axis with \"start\": the rail must run along x or along z");
  const glm::vec3 v = o.object.Vec3("vector");
  // The y part is ignored: [0, 1, 0] is reported, while [1, 5, 0] passes.
  if (v.x == 0 && v.z == 0) o.problem("vector", "\"vector\" must point along the ground (x or z not 0)");
  if (o.object.Float("speedMove") <= 0) o.problem("speedMove", "\"speedMove\" must be above 0");
  // The two ranges differ at the low end: a gun may have 0 bullets, but the bullet speed must be
  // at least 1 even then.
  const int n = o.object.Int("numBullets"), speed = o.object.Int("speedBullets");
  if (n < 0 || n > 255) o.problem("numBullets", "\"numBullets\" must be from 0 to 255");
  if (speed < 1 || speed > 255) o.problem("speedBullets", "\"speedBullets\" must be from 1 to 255");
  for (const char* f : {"delayToStart", "delayForMoving", "delayBetweenShots"})
    if (o.object.Float(f) < 0) o.problem(f, std::string("\"") + f + "\" must not be below 0");
}

// The beam runs toward -x (vectorX) or +z from its emitter, to an end on its line.
void BeamFits(const LevelObjectRef& o) {
  const Modules::Point at = o.object.Point("at"), end = o.object.Point("end");
  // With the emitter at (2, 3) and "vectorX" true, the end (-4, 3) passes, while (5, 3) lies on
  // the wrong side and (-4, 4) on another row. With "vectorX" false, (2, 6) passes. The
  // comparisons include equality, so an end on the emitter's own cell is refused in both
  // directions.
  if (o.object.Bool("vectorX") ? (end.z != at.z || end.x >= at.x) : (end.x != at.x || end.z <= at.z))
    o.problem("end", o.object.Bool("vectorX") ? "\"end\" is not toward -x of the emitter on its row"
                                              : "\"end\" is not toward +z of the emitter on its column");
  if (o.object.Float("energyDamage") < 0) o.problem("energyDamage", "\"energyDamage\" must not be below 0");
}

void SwitchValues(const LevelObjectRef& o) {
  const int t = o.object.Int("timeToEnable");
  if (t < 0 || t > 255) o.problem("timeToEnable", "\"timeToEnable\" must be from 0 to 255 seconds");
}

void DroneValues(const LevelObjectRef& o) {
  // Both fields share one range, and each is reported at its own line. Their defaults of 1 are the
  // lowest values that pass.
  for (const char* f : {"damage", "numHitPoint"}) {
    const int v = o.object.Int(f);
    if (v < 1 || v > 127) o.problem(f, std::string("\"") + f + "\" must be from 1 to 127");
  }
}

// Walls are obstacles the mower stops at without cost: a stone would be driven through at a
// cost, and a destructible obstacle would stay a wall to the chasers' path search.
void GeneratorFits(const LevelObjectRef& o) {
  const LevelObject& g = o.object;
  const int width = g.Int("width"), height = g.Int("height");
  if (width < 2) o.problem("width", "\"width\" must be at least 2");
  if (height < 1) o.problem("height", "\"height\" must be at least 1");
  const int i = g.Int("freeCellsI"), j = g.Int("freeCellsJ");
  // The start cell is a zero-based index, so width and height themselves are already outside.
  // Defaults count here: an entry that sets only "width" to 10 fails, because "freeCellsI" is
  // still 14. The problem is placed at "freeCellsI" even when j is the one out of range.
  if (i < 0 || j < 0 || i >= width || j >= height)
    o.problem("freeCellsI", "start cell [" + std::to_string(i) + ", " + std::to_string(j) + "] is off its grid");
  const std::vector<std::string> obstacles = g.Strings("obstacles");
  // The default for "obstacles" is an empty list, so leaving the field out is reported here. In
  // effect the file must give it, though the table does not mark it as required.
  if (obstacles.empty())
    o.problem("obstacles", "needs at least one obstacle in \"obstacles\" (\"Tree\" or \"Border\")");
  // Each unsuitable name gets its own problem, and a name listed twice is reported twice.
  for (const std::string& kind : obstacles)
    if (kind != "Tree" && kind != "Border")
      o.problem("obstacles", "obstacle \"" + kind + "\" is not a wall without cost (\"Tree\" or \"Border\")");
}

// Cars and trains face along their road only when its ends lie on one axis.
void OnOneAxis(const LevelObjectRef& r) {
  const Modules::Point a = r.object.Point("start"), b = r.object.Point("finish");
  // This comes first because a road from a cell to itself has both coordinates equal and would
  // slip through the axis test. RailFits, by contrast, lets a single cell pass.
  if (a.x == b.x && a.z == b.z)
    r.problem("finish", "\"finish\" is the start cell");
  else if (a.x != b.x && a.z != b.z)
    r.problem("finish", "\"finish\" is not on one axis with \"start\": the road must run along x or along z");
}

// Joins names with ", " for the messages. It takes anything a range-for can walk whose items
// convert to std::string_view, including a plain array such as kHeard, which is bound by reference
// and so keeps its length.
template <class Names>
std::string List(const Names& names) {
  std::string s;
  for (std::string_view n : names) s.append(s.empty() ? "" : ", ").append(n);
  return s;
}

// The electric field comes with its ability; nothing would set off one laid on the lawn.
void NeverPlaced(const LevelObjectRef& o) {
  // There is no condition: each entry of this kind makes the file bad. The empty field name places
  // the problem at the entry's own line.
  o.problem("", "is the electric-field ability's own equipment and is never placed");
}

// Only the field box and the gun boxes have a listener.
void HeardPowerup(const LevelObjectRef& o) {
  // The search and the message both use this array, so a box added here is accepted and listed
  // with no other change.
  static const char* const kHeard[] = {"ForceField",         "GunNormal",    "GunThreeShort",
                                       "GunThreeDifVectors", "GunPowerball", "GunForceField"};
  const std::string type = o.object.String("typePowerup");
  for (const char* k : kHeard)
    if (type == k) return;
  o.problem("typePowerup", "\"typePowerup\" \"" + type + "\" is not a box anything hears (" + List(kHeard) + ")");
}

void KnownProp(const LevelObjectRef& r) {
  const std::string m = r.object.String("model");
  // Both the test and the names in the message come from SceneryModels, so new props belong there.
  if (!SceneryModels::IsProp(m))
    r.problem("model", "\"model\" \"" + m + "\" is not a model (" + List(SceneryModels::PROPS) + ")");
}

void KnownGraffiti(const LevelObjectRef& r) {
  const std::string m = r.object.String("model");
  if (!SceneryModels::IsGraffiti(m))
    r.problem("model", "\"model\" \"" + m + "\" is not a graffiti (" + List(SceneryModels::GRAFFITI) + ")");
}

void TvPictures(const LevelObjectRef& r) {
  const std::vector<std::string> pictures = r.object.Strings("textures");
  // An empty list never enters the loop below, so it needs its own report. In a filled list each
  // unknown picture is reported separately, all at the line of "textures".
  if (pictures.empty()) r.problem("textures", "\"textures\" is empty: the screen needs at least one picture");
  for (const std::string& p : pictures)
    if (!ScenePictures::IsTvPicture(p))
      r.problem("textures", "\"textures\" \"" + p + "\" is not a picture (" + List(ScenePictures::TV) + ")");
}

void SomeLamps(const LevelObjectRef& r) {
  if (r.object.Int("lamps") < 1) r.problem("lamps", "\"lamps\" must be at least 1");
}

void Colours(const LevelObjectRef& r) {
  for (const char* f : {"skyColor", "equatorColor", "groundColor"}) {
    const std::vector<float> c = r.object.Floats(f);
    // The bounds are inclusive, as the default "groundColor" with its 0 and 1 needs. Channels are
    // fractions: [0, 0.5, 1] fails for having three numbers and [128, 0, 0, 1] for its first. A
    // colour gives one problem however many of its numbers are wrong.
    if (c.size() != 4 || std::any_of(c.begin(), c.end(), [](float v) { return v < 0 || v > 1; }))
      r.problem(f, std::string("\"").append(f).append("\" must be four numbers from 0 to 1 (red, green, blue, alpha)"));
  }
}

}  // namespace

const std::map<char, std::string>& LevelFile::GroundLegend() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Ground and block rows have separate legends, and a character can differ between them:
  // '.' is Grass here but nothing among the blocks.
  static const std::map<char, std::string> legend = {
      {' ', ""},     {'.', "Grass"}, {',', "GrassBlockBoxMoving"},
      {'_', "Free"}, {'w', "Water"}, {'o', "Fall"},
      {'m', "Mud"},  {'s', "Sand"},  {'i', "Ivy"},
  };
  return legend;
}

const std::map<char, std::string>& LevelFile::BlockLegend() {
  // Both ' ' and '.' mean an empty cell, so either can fill a block row. With the ground row ".w"
  // and the block row "#.", the first cell is grass with a border on it and the second is bare
  // water.
  static const std::map<char, std::string> legend = {
      {' ', ""},          {'.', ""},    {'#', "Border"}, {'T', "Tree"},     {'S', "Stone"},
      {'D', "Driftwood"}, {'X', "Box"}, {'P', "Spray"},  {'R', "Resource"}, {'H', "Hedge"},
  };
  return legend;
}

const std::vector<LevelKindSpec>& LevelFile::Kinds() {
  // An entry is the kind, its fields, then checkCell and checkObject. Checks left out are null,
  // and a written nullptr only fills the checkCell place so that checkObject can follow. Field
  // types matter to the checks: checkCell is for cells on the lawn, so an end that may lie beyond
  // it, such as a LaserGun's "end", has to be judged in checkObject. Kind names must be unique,
  // since Kind() stops at the first match.
  static const std::vector<LevelKindSpec> kinds = {
      // Water, portals, hedges and ivy.
      {"Portal", {{"at", T::LawnPoint, nullptr}, {"exit", T::LawnPoint, nullptr}}, ExitOffPortals},
      {"HedgeButton",
       {{"at", T::LawnPoint, nullptr},
        {"hedges", T::LawnPoints, nullptr},
        {"withTimer", T::Bool, "false"},
        {"timeToEnable", T::Int, "5"}},
       BlockIs<kHedges, kHedge, kNotHedge>},
      {"IvyManager",
       {{"ivy", T::LawnPoints, nullptr},
        {"delayToHide", T::Float, "0.5"},
        {"delayToShow", T::Float, "0.5"},
        {"delayBetweenIvy", T::Float, "0.25"}},
       GroundIs<kAnyField, kIvy, kNotIvy>,
       ListsIvy},
      {"Water",
       {{"at", T::LawnPoint, nullptr},
        {"initAsCell", T::Bool, "true"},
        {"skipCorrectCollider", T::Bool, "false"},
        {"failBox", T::Bool, "true"}},
       GroundIs<kAt, kWater, kNotWater>},
      {"Mud",
       {{"at", T::LawnPoint, nullptr}, {"skipCorrectCollider", T::Bool, "false"}, {"noRegister", T::Bool, "false"}},
       GroundIs<kAt, kMud, kNotMud>},
      {"Spray", {{"at", T::LawnPoint, nullptr}, {"angularVelocity", T::Float, "10"}}, BlockIs<kAt, kSpray, kNotSpray>},
      // Boxes and destructible obstacles.
      {"DestructibleStaticObj",
       {{"model", T::String, nullptr},
        {"at", T::LawnPoint, nullptr},
        {"numHitPoint", T::Int, "1"},
        {"isStaticObj", T::Bool, "true"},
        {"SkipFreeCellWhenDestroy", T::Bool, "false"}},
       nullptr,
       KnownModel},
      {"DestructibleBox", {{"at", T::LawnPoint, nullptr}, {"numHitPoint", T::Int, "1"}}, BlockIs<kAt, kBox, kNotBox>},
      // Wind.
      {"Wind",
       {{"at", T::LawnPoint, nullptr},
        {"size", T::Vec3, "[1, 1, 1]"},
        {"delayOnAnimation", T::Float, "1.4"},
        {"delayBetweenBlowing", T::Float, "1"},
        {"delayToStartAnimation", T::Float, "0"},
        {"force", T::Vec3, "[0, 0, -2]"}}},
      // Traffic: the ends of a road or a railway lie on one axis, usually beyond the lawn.
      {"Road",
       {{"start", T::Point, nullptr},
        {"finish", T::Point, nullptr},
        {"minDelay", T::Float, "3"},
        {"maxDelay", T::Float, "10"},
        {"velocity", T::Float, "6"}},
       nullptr,
       OnOneAxis},
      {"IronRoad",
       {{"start", T::Point, nullptr},
        {"finish", T::Point, nullptr},
        {"velocity", T::Float, "42"},
        {"minDelay", T::Float, "15"},
        {"maxDelay", T::Float, "30"}},
       nullptr,
       OnOneAxis},
      // Fireworks: a box of rockets (anywhere) fired from its plate on the lawn; the sky show hangs
      // in front of the camera, `position` from its default place.
      {"Fireworkbox",
       {{"at", T::Point, nullptr},
        {"activator", T::LawnPoint, nullptr},
        {"rockets", T::Int, "3"},
        {"delay", T::Float, "0.25"},
        {"speedMissile", T::Float, "12"},
        {"maxTimeLife", T::Float, "0.25"},
        {"maxDeviation", T::Float, "1"}}},
      {"Fireworks",
       {{"position", T::Vec3, "[0, 0, 0]"},
        {"maxY", T::Float, "4"},
        {"minY", T::Float, "0"},
        {"maxX", T::Float, "3.8"},
        {"minX", T::Float, "-3.8"},
        {"minInterval", T::Float, "0.1"},
        {"maxInterval", T::Float, "1"}}},
      // Scenery: a model placed anywhere; with showOnChristmasLevel it shows on "Christmas" levels
      // only and is removed (destroy) or hidden elsewhere.
      {"Scenery",
       {{"model", T::String, nullptr},
        {"position", T::Vec3, nullptr},
        {"rotation", T::Vec3, "[0, 0, 0]"},
        {"scale", T::Vec3, "[1, 1, 1]"},
        {"showOnChristmasLevel", T::Bool, "false"},
        {"destroy", T::Bool, "true"}},
       nullptr,
       KnownProp},
      {"Garland", {{"from", T::Vec3, nullptr}, {"to", T::Vec3, nullptr}, {"lamps", T::Int, "12"}}, nullptr, SomeLamps},
      {"Rain", {}},
      {"Windmil", {{"position", T::Vec3, nullptr}, {"angVelocity", T::Float, "90"}}},
      {"FlashLights",
       {{"position", T::Vec3, nullptr}, {"minTimeDelay", T::Float, "0.5"}, {"maxTimeDelay", T::Float, "2"}}},
      {"SunAmbientColor",
       {{"skyColor", T::Floats, "[0.294117, 0.3098039, 0.37647, 1]"},
        {"equatorColor", T::Floats, "[0.5647059, 0.5647059, 0.5647059, 1]"},
        {"groundColor", T::Floats, "[0, 0.5372549, 1, 1]"}},
       nullptr,
       Colours},
      {"TvSlider",
       {{"position", T::Vec3, nullptr},
        {"textures", T::Strings, nullptr},
        {"autoChange", T::Bool, "false"},
        {"delayChange", T::Float, "1"}},
       nullptr,
       TvPictures},
      {"DAX_Rotator", {{"position", T::Vec3, nullptr}, {"AngularSpeed", T::Float, "360"}}},
      {"DAX_Rotator_XYZ",
       {{"position", T::Vec3, nullptr},
        {"XAngularSpeed", T::Float, "360"},
        {"YAngularSpeed", T::Float, "360"},
        {"ZAngularSpeed", T::Float, "360"},
        {"XRotation", T::Bool, "false"},
        {"YRotation", T::Bool, "false"},
        {"ZRotation", T::Bool, "true"}}},
      {"ModelRotator", {{"position", T::Vec3, nullptr}, {"speedRotate", T::Float, "2"}}},
      {"DoorsInParadise", {{"position", T::Vec3, nullptr}}},
      {"GhostHouse", {{"position", T::Vec3, nullptr}}},
      {"GraffitiGenerator", {{"model", T::String, nullptr}, {"position", T::Vec3, nullptr}}, nullptr, KnownGraffiti},
      // Monsters and animals, each with its waypoints.
      // With leavesThorns a thorn layer rides on the monster: short-lived thorns on the cells it walks.
      {"Rival", Monster({{"leavesThorns", T::Bool, "false"}}), nullptr, MonsterValues},
      {"RivalShooter", Monster({{"energyDamage", T::Float, "0.2"}})},
      {"RivalExplosion", Monster({{"numDamage", T::Int, "3"}, {"energyDamage", T::Float, "0.2"}})},
      // With blastReach above 0 each landing sends out a blast wave of that radius.
      {"RivalBoxer",
       Monster({{"timeToJump", T::Float, "2"},
                {"shakeCamera", T::Bool, "false"},
                {"blastReach", T::Float, "0"},
                {"energyDamage", T::Float, "0.2"}})},
      {"SpittleBoss", Monster({{"timeToShot", T::Int, "4"}, {"speedBullets", T::Float, "18"}})},
      {"CrazyBoss", Monster({{"speedBullets", T::Float, "12"}})},
      {"BigBoss", Monster({{"numThorns", T::Int, "50"}})},
      // The bush and the cat walk the lawn; the farm animals, the dog and the fish may live beside
      // it. The dog's kennel watches the 2 x 2 cells from its own cell to the right and forward.
      {"BushDefector",
       Walker({{"timeSleep", T::Float, "0"}, {"firstMovingDelay", T::Float, "0"}}),
       nullptr,
       BushValues},
      {"Pig", Animal("\"Pig\"", {}), nullptr, WalkerValues},
      {"Chicken", Animal("\"Chicken\"", {}), nullptr, WalkerValues},
      {"Cat", Walker({{"escape", T::Points, "[]"}, {"velocityGoWay", T::Float, "4"}}), nullptr, CatValues},
      {"FarmAnimal", Animal("\"Cow\"", {}), nullptr, FarmValues},
      {"Birds", {{"at", T::LawnPoint, nullptr}, {"count", T::Int, "1"}}, nullptr, BirdValues},
      {"Dog", {{"at", T::Point, nullptr}}},
      {"Fish",
       {{"pointOut", T::Point, nullptr},
        {"pointIn", T::Point, nullptr},
        {"minDelay", T::Float, "5"},
        {"maxDelay", T::Float, "20"},
        {"heightFlying", T::Float, "1"},
        {"velocity", T::Float, "1"}},
       nullptr,
       FishValues},
      // Turns on its endless lawn as many of the layout's monsters as the lawns cleared call for.
      {"DynamicRivalsController", {}},
      {"ButtonActivateBomb", {}},
      // Turrets, drones, strikes, pickups, thorns and switches.
      {"MonorailGun",
       {{"start", T::LawnPoint, nullptr},
        {"finish", T::LawnPoint, nullptr},
        {"speedMove", T::Float, "4"},
        {"numBullets", T::Int, "3"},
        {"delayToStart", T::Float, "0"},
        {"delayForMoving", T::Float, "2"},
        {"delayBetweenShots", T::Float, "0.1"},
        {"speedBullets", T::Int, "12"},
        {"vector", T::Vec3, "[1, 0, 0]"}},
       nullptr,
       RailFits},
      {"RobotAlert", {{"at", T::LawnPoint, nullptr}}},
      {"Quadrocopter",
       {{"at", T::LawnPoint, nullptr},
        {"waypoints", T::LawnPoints, "[]"},
        {"damage", T::Int, "1"},
        {"numHitPoint", T::Int, "1"}},
       nullptr,
       DroneValues},
      {"ElectricityField", {{"at", T::LawnPoint, nullptr}, {"size", T::Vec3, "[1, 1, 1]"}}, nullptr, NeverPlaced},
      {"PowerupContainer",
       {{"at", T::LawnPoint, nullptr}, {"typePowerup", T::String, nullptr}},
       nullptr,
       HeardPowerup},
      {"Thorns", {{"at", T::LawnPoint, nullptr}}},
      {"ExceptionThorns", {{"points", T::LawnPoints, nullptr}}},
      {"LaserGun",
       {{"at", T::LawnPoint, nullptr},
        {"vectorX", T::Bool, "true"},
        {"end", T::Point, nullptr},
        {"energyDamage", T::Float, "0.25"}},
       nullptr,
       BeamFits},
      {"LaserSwitch",
       {{"at", T::LawnPoint, nullptr}, {"lasers", T::LawnPoints, nullptr}, {"timeToEnable", T::Int, "10"}},
       LasersAreGuns,
       SwitchValues},
      // The endless layout.
      {"LevelDynamic", {}},
      {"LevelGenerator",
       {{"at", T::Point, "[0, 0]"},
        {"width", T::Int, "30"},
        {"height", T::Int, "11"},
        {"numFreeLines", T::Int, "3"},
        {"freeCellsI", T::Int, "14"},
        {"freeCellsJ", T::Int, "5"},
        {"grassCellsI", T::Ints, "[13, 14, 15, 16]"},
        {"grassCellsJ", T::Ints, "[4, 5, 6]"},
        {"complexity", T::Float, "0.35"},
        {"obstacles", T::Strings, "[]"}},
       nullptr,
       GeneratorFits},
  };
  return kinds;
}

const LevelKindSpec* LevelFile::Kind(const std::string& name) {
  // A linear search that compares the characters exactly. The pointer leads into the static table,
  // so it stays valid and is not the caller's to free. An unknown name gives null, which the
  // caller must test for.
  for (const auto& k : Kinds())
    if (name == k.kind) return &k;
  return nullptr;
}
