/*
 * Turns the JSON text of a level into a LevelFile and lists what is wrong with it, with line
 * numbers. Read parses the text and runs the steps of Reader, which fill the level and append to
 * one shared problem list instead of stopping at the first fault. If that added no errors and the
 * lawn is not generated, CheckLawn runs LawnCheck over the finished level. Its Rows step decides
 * whether the others run, and its Objects step fills the sets that they read. The typed getters of
 * LevelObject rely on ReadObject having checked the types first.
 */
#include "level/layout/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace {

std::string PointText(const Modules::Point& p) {
  return std::string("(").append(std::to_string(p.x)).append(", ").append(std::to_string(p.z)).append(")");
}

// Leaves p untouched when it fails, so a badly written origin or start keeps the value it had.
bool ReadPoint(const LevelJson& j, Modules::Point& p) {
  if (!j.IsArray() || j.items.size() != 2 || !j.items[0].IsInt() || !j.items[1].IsInt()) return false;
  p = Modules::Point(static_cast<int>(j.items[0].number), static_cast<int>(j.items[1].number));
  return true;
}

// A count of 0 means a list of any length, the empty one included; the Ints and Floats fields use
// that, while Vec3 asks for exactly 3.
bool NumberList(const LevelJson& j, size_t count, bool ints) {
  if (!j.IsArray() || (count && j.items.size() != count)) return false;
  for (auto& i : j.items)
    if (ints ? !i.IsInt() : !i.IsNumber()) return false;
  return true;
}

const char* TypeWords(LevelFieldType t) {
  switch (t) {
    case LevelFieldType::Int: return "a whole number";
    case LevelFieldType::Float: return "a number";
    case LevelFieldType::Bool: return "true or false";
    case LevelFieldType::String: return "a text";
    case LevelFieldType::Vec3: return "three numbers [x, y, z]";
    case LevelFieldType::Point:
    case LevelFieldType::LawnPoint: return "a cell [x, z]";
    case LevelFieldType::LawnPoints:
    case LevelFieldType::Points: return "a list of cells [[x, z], ...]";
    case LevelFieldType::Ints: return "a list of whole numbers";
    case LevelFieldType::Floats: return "a list of numbers";
    case LevelFieldType::Strings: return "a list of texts";
  }
  return "?";
}

// Numbers a float field may hold: far past any lawn, still exact and finite as a float.
constexpr double kFloatLimit = 1e6;
// Message text for kFloatLimit; the two have to change together.
const char* kFloatRange = "from -1000000 to 1000000";

// Goes down into lists, so [3, [5, 2000000]] fails on its last number. A value that is no number
// and has no items passes, which is why callers check the type as well.
bool InFloatRange(const LevelJson& j) {
  if (j.IsNumber()) return std::fabs(j.number) <= kFloatLimit;
  return std::all_of(j.items.begin(), j.items.end(), InFloatRange);
}

// Checks the shape alone. A Point and a LawnPoint look the same here; LawnCheck::Objects later
// requires the LawnPoint to lie on the lawn.
bool TypeOk(const LevelJson& j, LevelFieldType t) {
  Modules::Point p;
  switch (t) {
    case LevelFieldType::Int: return j.IsInt();
    case LevelFieldType::Float: return j.IsNumber();
    case LevelFieldType::Bool: return j.IsBool();
    case LevelFieldType::String: return j.IsString();
    case LevelFieldType::Vec3: return NumberList(j, 3, false);
    case LevelFieldType::Point:
    case LevelFieldType::LawnPoint: return ReadPoint(j, p);
    case LevelFieldType::LawnPoints:
    case LevelFieldType::Points:
      if (!j.IsArray()) return false;
      for (auto& i : j.items)
        if (!ReadPoint(i, p)) return false;
      return true;
    case LevelFieldType::Ints: return NumberList(j, 0, true);
    case LevelFieldType::Floats: return NumberList(j, 0, false);
    case LevelFieldType::Strings:
      if (!j.IsArray()) return false;
      for (auto& i : j.items)
        if (!i.IsString()) return false;
      return true;
  }
  return false;
}

LevelJson ParseDefault(const char* text) {
  LevelJson j;
  int line;
  std::string err;
  LevelJson::Parse(text, j, line, err);
  j.line = 0;
  return j;
}

// Ground the mower can drive over (slow ground included; water, pits and mud hold or drop it).
bool DrivableGround(const std::string& g) {
  return g == "Grass" || g == "GrassBlockBoxMoving" || g == "Free" || g == "Sand" || g == "Ivy";
}
// Blocks the mower drives through or moves: obstacles that cost fuel, boxes it pushes.
bool PassableBlock(const std::string& b) {
  // An empty name means that nothing stands on the cell. Hedges are left out because Passable lets
  // them through on a condition of its own.
  return b.empty() || b == "Stone" || b == "Driftwood" || b == "Spray" || b == "Resource" || b == "Box";
}
// Ground a pushed box slides onto (water and mud end its slide), and blocks it slides over.
bool BoxGround(const std::string& g) {
  // GrassBlockBoxMoving is drivable but missing here, so a box cannot slide onto it. Water and Mud
  // are listed so that SinkCell gets past this test and can tell the two apart.
  return g == "Grass" || g == "Free" || g == "Sand" || g == "Ivy" || g == "Water" || g == "Mud";
}
bool BoxBlock(const std::string& b) { return b.empty() || b == "Resource"; }

}  // namespace

// The getters look fields up with at(), which throws for an unknown name. In an object kept by
// Reader each field of its kind is present, given or by default, and given values have passed
// TypeOk.
int LevelObject::Int(const std::string& f) const { return static_cast<int>(values.at(f).number); }
float LevelObject::Float(const std::string& f) const { return static_cast<float>(values.at(f).number); }
bool LevelObject::Bool(const std::string& f) const { return values.at(f).boolean; }
std::string LevelObject::String(const std::string& f) const { return values.at(f).text; }
glm::vec3 LevelObject::Vec3(const std::string& f) const {
  const auto& j = values.at(f);
  return {static_cast<float>(j.items[0].number), static_cast<float>(j.items[1].number),
          static_cast<float>(j.items[2].number)};
}
Modules::Point LevelObject::Point(const std::string& f) const {
  Modules::Point p;
  // The result can be ignored: a given value was checked as a cell before the object was kept.
  ReadPoint(values.at(f), p);
  return p;
}
std::vector<Modules::Point> LevelObject::Points(const std::string& f) const {
  std::vector<Modules::Point> out;
  for (auto& i : values.at(f).items) {
    Modules::Point p;
    ReadPoint(i, p);
    out.push_back(p);
  }
  return out;
}
std::vector<int> LevelObject::Ints(const std::string& f) const {
  std::vector<int> out;
  for (auto& i : values.at(f).items) out.push_back(static_cast<int>(i.number));
  return out;
}
std::vector<float> LevelObject::Floats(const std::string& f) const {
  std::vector<float> out;
  for (auto& i : values.at(f).items) out.push_back(static_cast<float>(i.number));
  return out;
}
std::vector<std::string> LevelObject::Strings(const std::string& f) const {
  std::vector<std::string> out;
  for (auto& i : values.at(f).items) out.push_back(i.text);
  return out;
}
int LevelObject::LineOf(const std::string& f) const {
  auto it = values.find(f);
  // Falls back to the line of the whole entry for a field that is absent or was filled from its
  // default.
  return it != values.end() && it->second.line ? it->second.line : line;
}

// Rows run from the highest z downwards and columns from the lowest x upwards. With origin (0, 4),
// cell (2, 3) is row 1, column 2. Outside the rows, or for a character without a legend entry, the
// answer is empty, so callers may ask about any neighbour.
std::string LevelFile::GroundAt(const Modules::Point& p) const {
  const int r = origin.z - p.z, c = p.x - origin.x;
  if (r < 0 || c < 0 || r >= static_cast<int>(ground.size()) || c >= static_cast<int>(ground[r].size())) return "";
  auto it = groundLegend.find(ground[r][c]);
  return it == groundLegend.end() ? "" : it->second;
}

std::string LevelFile::BlockAt(const Modules::Point& p) const {
  const int r = origin.z - p.z, c = p.x - origin.x;
  if (r < 0 || c < 0 || r >= static_cast<int>(blocks.size()) || c >= static_cast<int>(blocks[r].size())) return "";
  auto it = blockLegend.find(blocks[r][c]);
  return it == blockLegend.end() ? "" : it->second;
}

// One layer is enough: a block over empty ground still makes a cell.
bool LevelFile::OnLawn(const Modules::Point& p) const { return !GroundAt(p).empty() || !BlockAt(p).empty(); }

int LevelFile::RowLine(const Modules::Point& p) const {
  const int r = origin.z - p.z;
  if (r < 0 || r >= static_cast<int>(groundLines.size())) return groundLines.empty() ? 1 : groundLines.front();
  return groundLines[r];
}

const LevelObject* LevelFile::ObjectAt(const std::string& kind, const Modules::Point& p) const {
  // The kind is compared first, so "at" is read just from matching objects; the kind asked for
  // must have that field. With several on one cell the first in the file wins.
  for (const LevelObject& o : objects)
    if (o.kind == kind && o.Point("at") == p) return &o;
  return nullptr;
}

// Lists the cells top row first and left to right, leaving out places empty in both layers.
// Borders depends on this order, and the messages that name a first cell follow it. It walks the
// ground rows, so block rows beyond them add nothing.
std::vector<Modules::Point> LevelFile::Cells() const {
  std::vector<Modules::Point> out;
  for (size_t r = 0; r < ground.size(); ++r)
    for (size_t c = 0; c < ground[r].size(); ++c) {
      const Modules::Point p(origin.x + static_cast<int>(c), origin.z - static_cast<int>(r));
      if (OnLawn(p)) out.push_back(p);
    }
  return out;
}

// Reading a file, a step a part of the file: each step reports what it finds wrong and goes on.
class LevelFile::Reader {
 public:
  Reader(const LevelJson& root, LevelFile& out, std::vector<LevelProblem>& problems)
      : root_(root), out_(out), problems_(problems) {}

  // Objects has to run before Rows, because it sets the generated flag that decides whether rows
  // and a start are wanted.
  void Fields();
  void Version();
  void Settings();
  void Origin();
  void Legends();
  void Objects();
  void Rows();

 private:
  void Problem(int line, std::string m) { problems_.push_back({out_.file, line, std::move(m)}); }
  void Legend(const std::string& layer, const LevelJson& map);
  bool ReadObject(const LevelJson& o, const LevelKindSpec& spec, LevelObject& obj);
  bool ReadRows(const char* name, std::vector<std::string>& dst, std::vector<int>& lines);

  const LevelJson& root_;
  LevelFile& out_;
  std::vector<LevelProblem>& problems_;
};

void LevelFile::Reader::Fields() {
  static const std::set<std::string> known = {"comment", "version", "settings", "start",  "origin",
                                              "legend",  "ground",  "blocks",   "objects"};
  // Catches misspelled names, which would otherwise look like a missing part or be passed over
  // silently. "comment" is accepted and not read by any step.
  for (auto& [k, v] : root_.fields)
    if (!known.count(k)) Problem(v.line, "unknown field \"" + k + "\"");
}

void LevelFile::Reader::Version() {
  const LevelJson* v = root_.Get("version");
  if (!v) {
    Problem(1, "missing \"version\"");
  } else if (!v->IsInt() || v->number != kVersion) {
    Problem(v->line, "unsupported version (this game reads version " + std::to_string(kVersion) + ")");
  } else {
    out_.version = kVersion;
  }
}

void LevelFile::Reader::Settings() {
  const LevelJson* s = root_.Get("settings");
  if (!s) {
    Problem(1, "missing \"settings\"");
    return;
  }
  if (!s->IsObject()) {
    Problem(s->line, "\"settings\" must be an object");
    return;
  }
  for (auto& [k, v] : s->fields) {
    // Finds the member a border setting writes to; null sends the name on to the other settings. A
    // value that is refused leaves the member at its default.
    float* f = k == "minXBorder"   ? &out_.minXBorder
               : k == "maxXBorder" ? &out_.maxXBorder
               : k == "minZBorder" ? &out_.minZBorder
               : k == "maxZBorder" ? &out_.maxZBorder
                                   : nullptr;
    if (f) {
      // Both tests are needed, since InFloatRange lets a text through.
      if (!v.IsNumber() || !InFloatRange(v))
        Problem(v.line, "setting \"" + k + "\" must be a number " + kFloatRange);
      else
        *f = static_cast<float>(v.number);
    } else if (k == "isNight") {
      if (!v.IsBool())
        Problem(v.line, "setting \"isNight\" must be true or false");
      else
        out_.isNight = v.boolean;
    } else if (k == "numFailsBoxes") {
      if (!v.IsInt() || v.number < 0 || v.number > 255)
        Problem(v.line, "setting \"numFailsBoxes\" must be a whole number from 0 to 255");
      else
        out_.numFailsBoxes = static_cast<int>(v.number);
    } else {
      Problem(v.line, "unknown setting \"" + k + "\"");
    }
  }
}

void LevelFile::Reader::Origin() {
  // The origin may be left out; the default of LevelFile then stands.
  if (const LevelJson* o = root_.Get("origin"))
    if (!ReadPoint(*o, out_.origin)) Problem(o->line, "\"origin\" must be a cell [x, z]");
}

// The standard legends, with a file's own characters on top.
void LevelFile::Reader::Legends() {
  out_.groundLegend = GroundLegend();
  out_.blockLegend = BlockLegend();
  const LevelJson* l = root_.Get("legend");
  if (!l) return;
  if (!l->IsObject()) {
    Problem(l->line, "\"legend\" must be an object with \"ground\" and/or \"blocks\"");
    return;
  }
  for (auto& [layer, map] : l->fields) Legend(layer, map);
}

void LevelFile::Reader::Legend(const std::string& layer, const LevelJson& map) {
  const bool isGround = layer == "ground";
  if (!isGround && layer != "blocks") {
    Problem(map.line, "unknown legend \"" + layer + "\" (\"ground\" or \"blocks\")");
    return;
  }
  // Kinds are checked against the standard legend, so a file can give a known kind a new character
  // but cannot bring in a new kind. For example {"ground": {"x": "Sand"}} makes 'x' sand in this
  // file and leaves the other characters as they were.
  const auto& standard = isGround ? GroundLegend() : BlockLegend();
  auto& legend = isGround ? out_.groundLegend : out_.blockLegend;
  if (!map.IsObject()) {
    Problem(map.line, "legend \"" + layer + "\" must map characters to kinds");
    return;
  }
  for (auto& [ch, kind] : map.fields) {
    const std::string& name = kind.text;
    bool kindOk = kind.IsString();
    // An empty text is allowed and maps the character to nothing in that layer.
    if (kindOk && !name.empty())
      kindOk = std::any_of(standard.begin(), standard.end(), [&](auto& e) { return e.second == name; });
    if (ch.size() != 1)
      Problem(kind.line, "a legend key is one character, not \"" + ch + "\"");
    else if (!kindOk)
      Problem(kind.line, "\"" + (kind.IsString() ? kind.text : std::string("?")) + "\" is not a " + layer + " kind");
    else
      legend[ch[0]] = kind.text;
  }
}

void LevelFile::Reader::Objects() {
  const LevelJson* list = root_.Get("objects");
  if (!list) return;
  if (!list->IsArray()) Problem(list->line, "\"objects\" must be a list");
  for (const LevelJson& o : list->items) {
    if (!o.IsObject()) {
      Problem(o.line, "an object entry must be { \"kind\": ... }");
      continue;
    }
    const LevelJson* kind = o.Get("kind");
    if (!kind || !kind->IsString()) {
      Problem(o.line, "an object entry needs a \"kind\"");
      continue;
    }
    // Objects of unknown kinds are dropped here, so LawnCheck can look the kind up again without
    // testing for null.
    const LevelKindSpec* spec = Kind(kind->text);
    if (!spec) {
      Problem(kind->line, "unknown object kind \"" + kind->text + "\"");
      continue;
    }
    LevelObject obj;
    // An object with any error is not kept, so later code does not meet half-filled values.
    if (ReadObject(o, *spec, obj)) out_.objects.push_back(std::move(obj));
    // Set even when the entry itself had errors; otherwise Rows would add complaints about missing
    // ground and start to the real fault.
    if (kind->text == "LevelGenerator") out_.generated = true;
  }
}

// Every field given must be one of the kind's, of its type; every field left out needs a default.
bool LevelFile::Reader::ReadObject(const LevelJson& o, const LevelKindSpec& spec, LevelObject& obj) {
  obj.kind = spec.kind;
  obj.line = o.line;
  bool ok = true;
  for (auto& [k, v] : o.fields) {
    if (k == "kind") continue;
    // A plain reference for the lambda below, because C++17 does not let a lambda capture a
    // structured binding.
    const std::string& name = k;
    auto f = std::find_if(spec.fields.begin(), spec.fields.end(), [&](auto& fs) { return name == fs.name; });
    if (f == spec.fields.end()) {
      Problem(v.line, obj.kind + " has no field \"" + k + "\"");
      ok = false;
    } else if (!TypeOk(v, f->type)) {
      Problem(v.line, obj.kind + " \"" + k + "\" must be " + TypeWords(f->type));
      ok = false;
    } else if (!InFloatRange(v) && f->type != LevelFieldType::Int && f->type != LevelFieldType::Ints) {
      // Cells are held to this range too: [2000000, 0] has the right type but is refused here.
      // Whole-number fields are exempt, as the limit is there for values kept as floats.
      Problem(v.line, obj.kind + " \"" + k + "\" must hold numbers " + kFloatRange);
      ok = false;
    } else {
      obj.values[k] = v;
    }
  }
  for (auto& f : spec.fields) {
    // A field that was given but refused is already reported; without the second test it would be
    // reported again as missing, or be hidden by its default.
    if (obj.values.count(f.name) || o.Get(f.name)) continue;
    if (!f.defaultJson) {
      Problem(o.line, obj.kind + " needs \"" + f.name + "\"");
      ok = false;
    } else {
      obj.values[f.name] = ParseDefault(f.defaultJson);
    }
  }
  // Rules across fields run once each field is known to be good, so checkObject may use the
  // getters freely. Its first callback reports an error and clears ok, which the return below then
  // passes on.
  if (ok && spec.checkObject) {
    spec.checkObject({obj,
                      [&](const std::string& field, const std::string& what) {
                        Problem(obj.LineOf(field), obj.kind + " " + what);
                        ok = false;
                      },
                      [&](const std::string& field, const std::string& what) {
                        // The final true makes this a warning: it is listed but does not clear ok,
                        // and Read does not fail because of it.
                        problems_.push_back({out_.file, obj.LineOf(field), obj.kind + " " + what, true});
                      }});
  }
  return ok;
}

// Keeps dst and lines parallel: a row that is no text is left out of both, so lines[r] stays the
// file line of dst[r]. The result says whether the list was there, not whether each row was good.
bool LevelFile::Reader::ReadRows(const char* name, std::vector<std::string>& dst, std::vector<int>& lines) {
  const LevelJson* j = root_.Get(name);
  if (!j) return false;
  if (!j->IsArray()) {
    Problem(j->line, std::string("\"") + name + "\" must be a list of texts, one a row");
    return false;
  }
  for (auto& r : j->items) {
    if (!r.IsString()) {
      Problem(r.line, std::string("a row of \"") + name + "\" must be a text");
      continue;
    }
    dst.push_back(r.text);
    lines.push_back(r.line);
  }
  return true;
}

// The ground and block rows and the start; an endless layout has neither.
void LevelFile::Reader::Rows() {
  const bool hasGround = ReadRows("ground", out_.ground, out_.groundLines);
  ReadRows("blocks", out_.blocks, out_.blockLines);
  // The early return also spares an endless layout the demand for a start.
  if (out_.generated) {
    if (hasGround) Problem(root_.Get("ground")->line, "an endless layout generates its lawn and has no rows");
    return;
  }
  if (!hasGround) Problem(1, "missing \"ground\" rows");
  if (const LevelJson* s = root_.Get("start")) {
    if (!ReadPoint(*s, out_.start)) Problem(s->line, "\"start\" must be a cell [x, z]");
  } else {
    Problem(1, "missing \"start\"");
  }
}

bool LevelFile::Read(const std::string& text, const std::string& fileName, LevelFile& out,
                     std::vector<LevelProblem>& problems) {
  // Clears what an earlier read left in out. After a failure out may still hold the parts that
  // could be read, so callers must go by the result.
  out = LevelFile();
  out.file = fileName;
  // The list may already hold problems of other files. With 3 entries on entry, good() looks from
  // index 3 on, so old errors do not fail this file.
  const size_t before = problems.size();

  LevelJson root;
  int errLine = 0;
  std::string err;
  if (!LevelJson::Parse(text, root, errLine, err)) {
    problems.push_back({fileName, errLine, "broken JSON: " + err});
    return false;
  }
  if (!root.IsObject()) {
    problems.push_back({fileName, root.line, "a level file holds one object { ... }"});
    return false;
  }
  Reader reader(root, out, problems);
  reader.Fields();
  reader.Version();
  reader.Settings();
  reader.Origin();
  reader.Legends();
  reader.Objects();
  reader.Rows();

  // Used twice: first to decide whether the lawn can be checked at all, then for the result, which
  // includes what CheckLawn found.
  auto good = [&] {
    return std::none_of(problems.begin() + static_cast<long>(before), problems.end(),
                        [](const LevelProblem& p) { return !p.warning; });
  };
  if (good() && !out.generated) out.CheckLawn(problems);
  return good();
}

// The lawn's own rules, once the file reads: rows, what objects name, the start, reachability
// of the grass and the grid's borders.
class LevelFile::LawnCheck {
 public:
  // Keeps references to the level and the problem list, so both must outlive the check.
  LawnCheck(const LevelFile& level, std::vector<LevelProblem>& problems) : l_(level), problems_(problems) {}

  bool Rows();
  bool Size();
  void Objects();
  void Hedges();
  bool Start();
  void Reachable(bool fromStart);
  void ThornSpots();
  void Borders();

 private:
  void Problem(int line, std::string m) { problems_.push_back({l_.file, line, std::move(m)}); }
  void Rows(const std::vector<std::string>& rs, const std::vector<int>& lines,
            const std::map<char, std::string>& legend, const char* layer);
  bool Passable(const Modules::Point& p) const;
  bool FreeSpot(const Modules::Point& p) const;
  bool SinkCell(const Modules::Point& box, const Modules::Point& step, Modules::Point& water) const;

  const LevelFile& l_;
  std::vector<LevelProblem>& problems_;
  // Filled by Rows when it succeeds; the steps after it walk this list and may count on at least
  // one cell.
  std::vector<Modules::Point> cells_;
  // Hedges named by a HedgeButton. Objects collects them, so it has to run before Hedges and
  // Reachable.
  std::set<std::pair<int, int>> buttonHedges_;
  std::set<std::pair<int, int>> walls_;      // breakable obstacles standing on a cell
  std::set<std::pair<int, int>> crossable_;  // water a box can be sunk in
};

// Size, characters and row lengths first: without them no cell can be read.
bool LevelFile::LawnCheck::Rows() {
  // Compared with the size at the end, so a fault found in either layer stops the lawn check
  // before cells are read from uneven rows.
  const size_t before = problems_.size();
  if (l_.ground.empty()) {
    Problem(1, "\"ground\" has no rows");
    return false;
  }
  if (!Size()) return false;
  Rows(l_.ground, l_.groundLines, l_.groundLegend, "ground");
  // Blocks are optional; without them the lawn is bare ground.
  if (!l_.blocks.empty()) {
    Rows(l_.blocks, l_.blockLines, l_.blockLegend, "block");
    if (l_.blocks.size() != l_.ground.size())
      Problem(l_.blockLines.front(), "\"blocks\" has " + std::to_string(l_.blocks.size()) + " rows, \"ground\" has " +
                                         std::to_string(l_.ground.size()));
  }
  if (problems_.size() != before) return false;
  cells_ = l_.Cells();
  // Every later check starts from a cell.
  if (cells_.empty()) {
    Problem(l_.groundLines.front(), "the lawn has no cells: every row is empty");
    return false;
  }
  return true;
}

// A lawn the camera and the grid can hold; a larger one would only take long to refuse.
bool LevelFile::LawnCheck::Size() {
  size_t width = 0;
  // Looks at both layers, since the length of the block rows has not yet been compared with the
  // ground.
  for (const auto* rows : {&l_.ground, &l_.blocks})
    for (const std::string& r : *rows) width = std::max(width, r.size());
  const size_t height = std::max(l_.ground.size(), l_.blocks.size());
  if (width <= kMaxLawnSide && height <= kMaxLawnSide) return true;
  Problem(l_.groundLines.front(), "the lawn is " + std::to_string(width) + " x " + std::to_string(height) +
                                      " cells; the game shows at most " + std::to_string(kMaxLawnSide) + " x " +
                                      std::to_string(kMaxLawnSide));
  return false;
}

void LevelFile::LawnCheck::Rows(const std::vector<std::string>& rs, const std::vector<int>& lines,
                                const std::map<char, std::string>& legend, const char* layer) {
  for (size_t r = 0; r < rs.size(); ++r) {
    for (size_t c = 0; c < rs[r].size(); ++c)
      if (!legend.count(rs[r][c])) {
        // One report a row is enough: the search stops at the first unknown character. Columns are
        // counted from 1 for the reader.
        Problem(lines[r],
                std::string("unknown ") + layer + " character '" + rs[r][c] + "' at column " + std::to_string(c + 1));
        break;
      }
    // A block row must match the ground row beside it; a ground row, the first ground row.
    const bool besideGround = &rs == &l_.blocks && r < l_.ground.size();
    // A row has to match both this length and the first row of its own layer. Suppose the ground
    // rows are 10, 10 and 9 long: row 3 is reported as 9, not 10. A block row 3 of length 9 fits
    // the ground beside it, but is still reported against a first block row of 10. Block rows past
    // the last ground row have just the second measure.
    const size_t want = besideGround ? l_.ground[r].size() : rs.front().size();
    if (rs[r].size() != want || rs[r].size() != rs.front().size())
      Problem(lines[r], std::string(layer) + " row " + std::to_string(r + 1) + " is " + std::to_string(rs[r].size()) +
                            " long, not " + std::to_string(rs[r].size() != want ? want : rs.front().size()));
  }
}

// Every cell an object names is on the lawn and holds what its kind needs there.
void LevelFile::LawnCheck::Objects() {
  for (const LevelObject& o : l_.objects) {
    // Not null, because Reader kept objects of known kinds only.
    const LevelKindSpec* spec = Kind(o.kind);
    for (const LevelFieldSpec& f : spec->fields) {
      std::vector<Modules::Point> pts;
      // Fields of type Point are passed over here and may name cells outside the lawn.
      if (f.type == LevelFieldType::LawnPoint)
        pts.push_back(o.Point(f.name));
      else if (f.type == LevelFieldType::LawnPoints)
        pts = o.Points(f.name);
      else
        continue;
      const std::string field = f.name;
      for (const auto& p : pts) {
        const std::string where = o.kind + " \"" + field + "\" " + PointText(p);
        const int line = o.LineOf(field);
        if (!l_.OnLawn(p)) {
          Problem(line, where + " is off the lawn");
          // A cell off the lawn enters neither set below and is not given to checkCell, which may
          // therefore expect a real cell.
          continue;
        }
        if (o.kind == "HedgeButton" && field == "hedges") buttonHedges_.insert({p.x, p.z});
        // Obstacles whose isStaticObj is false do not go into walls_, so they do not block the
        // path search by themselves.
        if (o.kind == "DestructibleStaticObj" && field == "at" && o.Bool("isStaticObj")) walls_.insert({p.x, p.z});
        // Not each kind has a cell rule. The callback adds the kind, field and cell in front of
        // the message, so the rule just says what is wrong.
        if (spec->checkCell)
          spec->checkCell({l_, o, field, p, [&](const std::string& what) { Problem(line, where + " " + what); }});
      }
    }
  }
}

void LevelFile::LawnCheck::Hedges() {
  for (const auto& p : cells_)
    if (l_.BlockAt(p) == "Hedge" && !buttonHedges_.count({p.x, p.z}))
      Problem(l_.RowLine(p), "the hedge at " + PointText(p) + " has no button");
}

bool LevelFile::LawnCheck::Start() {
  // Stricter than Passable: even a block the mower could drive through may not stand on the start.
  // A start off the lawn fails as well, because its ground is empty.
  const bool ok = DrivableGround(l_.GroundAt(l_.start)) && l_.BlockAt(l_.start).empty();
  if (!ok) Problem(l_.groundLines.front(), "the start " + PointText(l_.start) + " is not on drivable ground");
  return ok;
}

bool LevelFile::LawnCheck::Passable(const Modules::Point& p) const {
  // Has to come first, since the ground of a crossed cell is still Water and would fail the test
  // below. A hedge counts as open once a button names it.
  if (crossable_.count({p.x, p.z})) return true;
  if (walls_.count({p.x, p.z})) return false;
  const std::string b = l_.BlockAt(p);
  return DrivableGround(l_.GroundAt(p)) && (PassableBlock(b) || (b == "Hedge" && buttonHedges_.count({p.x, p.z})));
}

// Where a box pushed from its cell by `step`, again and again, would sink: it slides over the
// cells a box may enter and stops in the first water.
bool LevelFile::LawnCheck::SinkCell(const Modules::Point& box, const Modules::Point& step,
                                    Modules::Point& water) const {
  // For a box at (2, 0) pushed by (1, 0), with grass at (3, 0) and water at (4, 0), the loop
  // passes the grass and answers true with water (4, 0). Leaving the lawn ends it without a
  // result.
  for (Modules::Point c = box + step; l_.OnLawn(c); c = c + step) {
    const std::string g = l_.GroundAt(c);
    if (!BoxGround(g) || !BoxBlock(l_.BlockAt(c)) || walls_.count({c.x, c.z})) return false;
    // Mud takes the box without opening a way, so this push is of no use.
    if (g == "Mud") return false;
    if (g == "Water") {
      water = c;
      // Water that another box already fills does not count again, so the caller does not spend a
      // second box on it.
      return !crossable_.count({c.x, c.z});
    }
  }
  return false;
}

// Grass, and every grass cell reachable from a good start (through portals too).
void LevelFile::LawnCheck::Reachable(bool fromStart) {
  std::vector<Modules::Point> grass;
  for (const auto& p : cells_)
    if (l_.GroundAt(p) == "Grass" || l_.GroundAt(p) == "GrassBlockBoxMoving") grass.push_back(p);
  if (grass.empty()) {
    Problem(l_.groundLines.front(), "the lawn has no grass");
    return;
  }
  // Without a good start each cell would look lost, so the search is skipped; the test for grass
  // above does not need a start.
  if (!fromStart) return;
  // Portals lead one way, from "at" to "exit". Several on one cell are kept and all followed.
  std::map<std::pair<int, int>, std::vector<Modules::Point>> portals;
  for (const LevelObject& o : l_.objects)
    if (o.kind == "Portal") portals[{o.Point("at").x, o.Point("at").z}].push_back(o.Point("exit"));
  std::set<std::pair<int, int>> seen;
  // Water counts as crossed where a box the mower can get behind would sink in it; each box
  // once, and again from what that crossing opens.
  std::set<std::pair<int, int>> sunk;
  // Repeats the search from the start until no new crossing turns up. With one box before one
  // stretch of water, round 1 reaches the near side and marks the water, round 2 goes across and
  // finds nothing more. It ends because a round that asks for another puts at least one more box
  // in sunk.
  for (bool more = true; more;) {
    // Starts afresh, as water marked in the last round can open ways from cells already visited.
    seen = {{l_.start.x, l_.start.z}};
    std::deque<Modules::Point> todo{l_.start};
    while (!todo.empty()) {
      const Modules::Point p = todo.front();
      todo.pop_front();
      std::vector<Modules::Point> next = {{p.x + 1, p.z}, {p.x - 1, p.z}, {p.x, p.z + 1}, {p.x, p.z - 1}};
      if (auto it = portals.find({p.x, p.z}); it != portals.end())
        next.insert(next.end(), it->second.begin(), it->second.end());
      // insert reports whether the cell is new, so a cell enters the queue once in a round and
      // loops through portals come to an end.
      for (const auto& n : next)
        if (Passable(n) && seen.insert({n.x, n.z}).second) todo.push_back(n);
    }
    more = false;
    for (const auto& b : cells_) {
      if (l_.BlockAt(b) != "Box" || sunk.count({b.x, b.z})) continue;
      for (const Modules::Point step :
           {Modules::Point(1, 0), Modules::Point(-1, 0), Modules::Point(0, 1), Modules::Point(0, -1)}) {
        Modules::Point water;
        // The mower pushes from the opposite side: to send a box at (5, 2) by (1, 0) it must be
        // able to stand at (4, 2).
        const Modules::Point behind = b - step;
        if (!seen.count({behind.x, behind.z}) || !SinkCell(b, step, water)) continue;
        crossable_.insert({water.x, water.z});
        sunk.insert({b.x, b.z});
        more = true;
        // One direction uses the box up, so the other directions are not tried.
        break;
      }
    }
  }
  // The last round marked no new water, so seen now covers all that the counted crossings open.
  // Lost cells are gathered into one problem at the row of the first, instead of one for each
  // cell.
  std::vector<Modules::Point> lost;
  for (const auto& g : grass)
    if (!seen.count({g.x, g.z})) lost.push_back(g);
  if (!lost.empty())
    Problem(l_.RowLine(lost.front()), std::to_string(lost.size()) + " grass cell" + (lost.size() == 1 ? "" : "s") +
                                          " cannot be reached from the start, the first at " + PointText(lost.front()));
  // A coin may fall on any free cell: one nobody can drive to is a coin lost.
  std::vector<Modules::Point> island;
  for (const auto& p : cells_)
    if (FreeSpot(p) && l_.GroundAt(p) == "Free" && !seen.count({p.x, p.z})) island.push_back(p);
  if (!island.empty())
    Problem(l_.RowLine(island.front()),
            std::to_string(island.size()) + " free cell" + (island.size() == 1 ? "" : "s") +
                " cannot be reached from the start (a coin may fall there), the first at " + PointText(island.front()));
}

// A cell the grid will hold as "Free" or "Grass" once the layout stands: nothing on it.
bool LevelFile::LawnCheck::FreeSpot(const Modules::Point& p) const {
  // Sand, Ivy and GrassBlockBoxMoving do not count although the mower can drive there. A button
  // takes up its cell as well, though it appears as an object and not in the block rows.
  const std::string g = l_.GroundAt(p);
  return (g == "Free" || g == "Grass") && l_.BlockAt(p).empty() && !walls_.count({p.x, p.z}) &&
         !l_.ObjectAt("HedgeButton", p);
}

// The thorn boss takes a spot for each of its traps from the free and grass cells outside the
// thorn exceptions, all at once: too few and it would take from an empty list.
void LevelFile::LawnCheck::ThornSpots() {
  // A set, so a cell listed by several entries is left out just once.
  std::set<std::pair<int, int>> exceptions;
  for (const LevelObject& o : l_.objects)
    if (o.kind == "ExceptionThorns")
      for (const auto& p : o.Points("points")) exceptions.insert({p.x, p.z});
  int spots = 0;
  // Adds 1 for a cell that passes both tests and 0 otherwise.
  for (const auto& p : cells_) spots += FreeSpot(p) && !exceptions.count({p.x, p.z});
  for (const LevelObject& o : l_.objects) {
    if (o.kind != "BigBoss") continue;
    // kBossThorns stands in when the object has no numThorns value. Each boss is measured against
    // the full number of spots: 15 thorns pass with 15 spots and are reported with 14.
    const int thorns = o.values.count("numThorns") ? o.Int("numThorns") : kBossThorns;
    if (spots < thorns)
      Problem(o.line, "BigBoss raises " + std::to_string(thorns) + " thorns but only " + std::to_string(spots) +
                          " free or grass cells lie outside the thorn exceptions");
  }
}

// The grid's borders as the layout's elements grow them (one side a registration, x first,
// from the cell (-6, 5)), against the lawn's bounding box. Cells register in layout order as
// they start, ground before what stands on it; boxes and hedges register a moment later. Pits
// never register, nor water or mud whose entry says so.
void LevelFile::LawnCheck::Borders() {
  // Collected beforehand because the two flags belong to the objects, while the loop below sees
  // just the names in the rows.
  std::set<std::pair<int, int>> unregistered;
  for (const LevelObject& o : l_.objects)
    if ((o.kind == "Water" && !o.Bool("initAsCell")) || (o.kind == "Mud" && o.Bool("noRegister")))
      unregistered.insert({o.Point("at").x, o.Point("at").z});
  auto registers = [&](const std::string& kind, const Modules::Point& p) {
    if (kind.empty() || kind == "Fall") return false;
    return !((kind == "Water" || kind == "Mud") && unregistered.count({p.x, p.z}));
  };
  int left = -6, right = -6, top = 5, down = 5;
  for (const bool later : {false, true})
    for (const auto& p : cells_)
      for (const std::string& kind : {l_.GroundAt(p), l_.BlockAt(p)}) {
        // A cell is offered twice, first with its ground and then with its block; an empty name is
        // skipped. Boxes and hedges wait for the second pass, after all the other cells.
        if (!registers(kind, p) || (kind == "Box" || kind == "Hedge") != later) continue;
        // One registration moves one side at most. From the start values, (-8, 9) moves left to -8
        // and leaves top at 5; then (-7, 9) no longer widens x and moves top to 9. The order of
        // these tests and of the cells therefore changes the result.
        if (p.x < left)
          left = p.x;
        else if (p.x > right)
          right = p.x;
        else if (p.z > top)
          top = p.z;
        else if (p.z < down)
          down = p.z;
      }
  // front() is valid, since Rows refuses a lawn without cells.
  int minX = cells_.front().x, maxX = minX, minZ = cells_.front().z, maxZ = minZ;
  for (const auto& p : cells_) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  // A lawn spanning x 0 to 9 is reported, for example: its cells move right to 9 but left stays at
  // -6, so the grid would begin six columns before the lawn.
  if (left != minX || right != maxX || top != maxZ || down != minZ)
    Problem(l_.groundLines.front(),
            "the grid's borders would be x " + std::to_string(left) + ".." + std::to_string(right) + ", z " +
                std::to_string(down) + ".." + std::to_string(top) + " but the lawn spans x " + std::to_string(minX) +
                ".." + std::to_string(maxX) + ", z " + std::to_string(minZ) + ".." + std::to_string(maxZ));
}

// The order matters. Rows fills cells_ and stops the check when it fails; Objects fills the sets
// of walls and hedges that the later steps read. The result of Start tells Reachable whether a
// search makes sense. Reachable, ThornSpots and Borders run even after earlier steps found faults,
// so one reading reports as much as it can.
void LevelFile::CheckLawn(std::vector<LevelProblem>& problems) const {
  LawnCheck check(*this, problems);
  if (!check.Rows()) return;
  check.Objects();
  check.Hedges();
  check.Reachable(check.Start());
  check.ThornSpots();
  check.Borders();
}
