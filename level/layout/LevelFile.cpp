#include "level/layout/LevelFile.h"

#include <algorithm>
#include <deque>
#include <set>

namespace {

std::string PointText(const Modules::Point& p) {
  return std::string("(").append(std::to_string(p.x)).append(", ").append(std::to_string(p.z)).append(")");
}

bool ReadPoint(const LevelJson& j, Modules::Point& p) {
  if (!j.IsArray() || j.items.size() != 2 || !j.items[0].IsInt() || !j.items[1].IsInt()) return false;
  p = Modules::Point(static_cast<int>(j.items[0].number), static_cast<int>(j.items[1].number));
  return true;
}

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
    case LevelFieldType::LawnPoints: return "a list of cells [[x, z], ...]";
    case LevelFieldType::Ints: return "a list of whole numbers";
    case LevelFieldType::Floats: return "a list of numbers";
    case LevelFieldType::Strings: return "a list of texts";
  }
  return "?";
}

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
bool PassableBlock(const std::string& b) { return b.empty() || b == "Stone" || b == "Driftwood" || b == "Spray" || b == "Resource" || b == "Box"; }

}  // namespace

// ---- objects ----

int LevelObject::Int(const std::string& f) const { return static_cast<int>(values.at(f).number); }
float LevelObject::Float(const std::string& f) const { return static_cast<float>(values.at(f).number); }
bool LevelObject::Bool(const std::string& f) const { return values.at(f).boolean; }
std::string LevelObject::String(const std::string& f) const { return values.at(f).text; }
glm::vec3 LevelObject::Vec3(const std::string& f) const {
  const auto& j = values.at(f);
  return {static_cast<float>(j.items[0].number), static_cast<float>(j.items[1].number), static_cast<float>(j.items[2].number)};
}
Modules::Point LevelObject::Point(const std::string& f) const {
  Modules::Point p;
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
  return it != values.end() && it->second.line ? it->second.line : line;
}

// ---- cells ----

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

bool LevelFile::OnLawn(const Modules::Point& p) const { return !GroundAt(p).empty() || !BlockAt(p).empty(); }

int LevelFile::RowLine(const Modules::Point& p) const {
  const int r = origin.z - p.z;
  if (r < 0 || r >= static_cast<int>(groundLines.size())) return groundLines.empty() ? 1 : groundLines.front();
  return groundLines[r];
}

std::vector<Modules::Point> LevelFile::Cells() const {
  std::vector<Modules::Point> out;
  for (size_t r = 0; r < ground.size(); ++r)
    for (size_t c = 0; c < ground[r].size(); ++c) {
      const Modules::Point p(origin.x + static_cast<int>(c), origin.z - static_cast<int>(r));
      if (OnLawn(p)) out.push_back(p);
    }
  return out;
}

// ---- reading ----

bool LevelFile::Read(const std::string& text, const std::string& fileName, LevelFile& out,
                     std::vector<LevelProblem>& problems) {
  out = LevelFile();
  out.file = fileName;
  const size_t before = problems.size();
  auto problem = [&](int line, std::string m) { problems.push_back({fileName, line, std::move(m)}); };

  LevelJson root;
  int errLine = 0;
  std::string err;
  if (!LevelJson::Parse(text, root, errLine, err)) {
    problem(errLine, "broken JSON: " + err);
    return false;
  }
  if (!root.IsObject()) {
    problem(root.line, "a level file holds one object { ... }");
    return false;
  }
  static const std::set<std::string> known = {"comment", "version", "settings", "start", "origin",
                                               "legend",  "ground",  "blocks",   "objects"};
  for (auto& [k, v] : root.fields)
    if (!known.count(k)) problem(v.line, "unknown field \"" + k + "\"");

  // Version.
  if (const LevelJson* v = root.Get("version")) {
    if (!v->IsInt() || v->number != kVersion)
      problem(v->line, "unsupported version (this game reads version " + std::to_string(kVersion) + ")");
    else
      out.version = kVersion;
  } else {
    problem(1, "missing \"version\"");
  }

  // Settings.
  if (const LevelJson* s = root.Get("settings")) {
    if (!s->IsObject()) {
      problem(s->line, "\"settings\" must be an object");
    } else {
      for (auto& [k, v] : s->fields) {
        float* f = k == "minXBorder" ? &out.minXBorder
                   : k == "maxXBorder" ? &out.maxXBorder
                   : k == "minZBorder" ? &out.minZBorder
                   : k == "maxZBorder" ? &out.maxZBorder
                                       : nullptr;
        if (f) {
          if (!v.IsNumber()) problem(v.line, "setting \"" + k + "\" must be a number");
          else *f = static_cast<float>(v.number);
        } else if (k == "isNight") {
          if (!v.IsBool()) problem(v.line, "setting \"isNight\" must be true or false");
          else out.isNight = v.boolean;
        } else if (k == "numFailsBoxes") {
          if (!v.IsInt() || v.number < 0 || v.number > 255) problem(v.line, "setting \"numFailsBoxes\" must be a whole number from 0 to 255");
          else out.numFailsBoxes = static_cast<int>(v.number);
        } else {
          problem(v.line, "unknown setting \"" + k + "\"");
        }
      }
    }
  } else {
    problem(1, "missing \"settings\"");
  }

  if (const LevelJson* o = root.Get("origin"))
    if (!ReadPoint(*o, out.origin)) problem(o->line, "\"origin\" must be a cell [x, z]");

  // Legends: the standard ones, with a file's own characters on top.
  out.groundLegend = GroundLegend();
  out.blockLegend = BlockLegend();
  if (const LevelJson* l = root.Get("legend")) {
    if (!l->IsObject()) {
      problem(l->line, "\"legend\" must be an object with \"ground\" and/or \"blocks\"");
    } else {
      for (auto& [layer, map] : l->fields) {
        const bool isGround = layer == "ground";
        if (!isGround && layer != "blocks") {
          problem(map.line, "unknown legend \"" + layer + "\" (\"ground\" or \"blocks\")");
          continue;
        }
        const auto& standard = isGround ? GroundLegend() : BlockLegend();
        auto& legend = isGround ? out.groundLegend : out.blockLegend;
        if (!map.IsObject()) {
          problem(map.line, "legend \"" + layer + "\" must map characters to kinds");
          continue;
        }
        for (auto& [ch, kind] : map.fields) {
          bool kindOk = kind.IsString();
          if (kindOk && !kind.text.empty())
            kindOk = std::any_of(standard.begin(), standard.end(), [&](auto& e) { return e.second == kind.text; });
          if (ch.size() != 1) problem(kind.line, "a legend key is one character, not \"" + ch + "\"");
          else if (!kindOk) problem(kind.line, "\"" + (kind.IsString() ? kind.text : std::string("?")) + "\" is not a " + layer + " kind");
          else legend[ch[0]] = kind.text;
        }
      }
    }
  }

  // Objects.
  if (const LevelJson* list = root.Get("objects")) {
    if (!list->IsArray()) problem(list->line, "\"objects\" must be a list");
    for (const LevelJson& o : list->items) {
      if (!o.IsObject()) {
        problem(o.line, "an object entry must be { \"kind\": ... }");
        continue;
      }
      const LevelJson* kind = o.Get("kind");
      if (!kind || !kind->IsString()) {
        problem(o.line, "an object entry needs a \"kind\"");
        continue;
      }
      const LevelKindSpec* spec = Kind(kind->text);
      if (!spec) {
        problem(kind->line, "unknown object kind \"" + kind->text + "\"");
        continue;
      }
      LevelObject obj;
      obj.kind = kind->text;
      obj.line = o.line;
      bool ok = true;
      for (auto& [k, v] : o.fields) {
        if (k == "kind") continue;
        auto f = std::find_if(spec->fields.begin(), spec->fields.end(), [&](auto& fs) { return k == fs.name; });
        if (f == spec->fields.end()) {
          problem(v.line, obj.kind + " has no field \"" + k + "\"");
          ok = false;
        } else if (!TypeOk(v, f->type)) {
          problem(v.line, obj.kind + " \"" + k + "\" must be " + TypeWords(f->type));
          ok = false;
        } else {
          obj.values[k] = v;
        }
      }
      for (auto& f : spec->fields) {
        if (obj.values.count(f.name) || o.Get(f.name)) continue;
        if (!f.defaultJson) {
          problem(o.line, obj.kind + " needs \"" + f.name + "\"");
          ok = false;
        } else {
          obj.values[f.name] = ParseDefault(f.defaultJson);
        }
      }
      if (ok) out.objects.push_back(std::move(obj));
      if (kind->text == "LevelGenerator") out.generated = true;
    }
  }

  // Rows.
  auto rows = [&](const char* name, std::vector<std::string>& dst, std::vector<int>& lines) {
    const LevelJson* j = root.Get(name);
    if (!j) return false;
    if (!j->IsArray()) {
      problem(j->line, std::string("\"") + name + "\" must be a list of texts, one a row");
      return false;
    }
    for (auto& r : j->items) {
      if (!r.IsString()) {
        problem(r.line, std::string("a row of \"") + name + "\" must be a text");
        continue;
      }
      dst.push_back(r.text);
      lines.push_back(r.line);
    }
    return true;
  };
  const bool hasGround = rows("ground", out.ground, out.groundLines);
  rows("blocks", out.blocks, out.blockLines);

  if (out.generated) {
    if (hasGround) problem(root.Get("ground")->line, "an endless layout generates its lawn and has no rows");
  } else {
    if (!hasGround) problem(1, "missing \"ground\" rows");
    if (const LevelJson* s = root.Get("start")) {
      if (!ReadPoint(*s, out.start)) problem(s->line, "\"start\" must be a cell [x, z]");
    } else {
      problem(1, "missing \"start\"");
    }
  }

  if (problems.size() == before && !out.generated) out.CheckLawn(problems);
  return problems.size() == before;
}

void LevelFile::CheckLawn(std::vector<LevelProblem>& problems) const {
  const size_t before = problems.size();
  auto problem = [&](int line, std::string m) { problems.push_back({file, line, std::move(m)}); };

  // Characters and row lengths first: without them no cell can be read.
  auto checkRows = [&](const std::vector<std::string>& rs, const std::vector<int>& lines,
                       const std::map<char, std::string>& legend, const char* layer) {
    for (size_t r = 0; r < rs.size(); ++r) {
      for (size_t c = 0; c < rs[r].size(); ++c)
        if (!legend.count(rs[r][c])) {
          problem(lines[r], std::string("unknown ") + layer + " character '" + rs[r][c] + "' at column " + std::to_string(c + 1));
          break;
        }
      if (rs[r].size() != rs.front().size() || (&rs == &blocks && r < ground.size() && rs[r].size() != ground[r].size()))
        problem(lines[r], std::string(layer) + " row " + std::to_string(r + 1) + " is " + std::to_string(rs[r].size()) +
                              " long, not " + std::to_string(ground.front().size()));
    }
  };
  if (ground.empty()) {
    problem(1, "\"ground\" has no rows");
    return;
  }
  checkRows(ground, groundLines, groundLegend, "ground");
  if (!blocks.empty()) {
    checkRows(blocks, blockLines, blockLegend, "block");
    if (blocks.size() != ground.size())
      problem(blockLines.front(), "\"blocks\" has " + std::to_string(blocks.size()) + " rows, \"ground\" has " +
                                      std::to_string(ground.size()));
  }
  if (problems.size() != before) return;

  const std::vector<Modules::Point> cells = Cells();

  // Objects on the lawn, and the cells they name hold what they need.
  std::set<std::pair<int, int>> buttonHedges, laserGuns;
  for (const LevelObject& o : objects)
    if (o.kind == "LaserGun") laserGuns.insert({o.Point("at").x, o.Point("at").z});
  for (const LevelObject& o : objects) {
    const LevelKindSpec* spec = Kind(o.kind);
    for (const LevelFieldSpec& f : spec->fields) {
      std::vector<Modules::Point> pts;
      if (f.type == LevelFieldType::LawnPoint) pts.push_back(o.Point(f.name));
      else if (f.type == LevelFieldType::LawnPoints) pts = o.Points(f.name);
      else continue;
      for (const auto& p : pts) {
        const std::string where = o.kind + " \"" + f.name + "\" " + PointText(p);
        if (!OnLawn(p)) {
          problem(o.LineOf(f.name), where + " is off the lawn");
          continue;
        }
        const std::string name = f.name;
        if (o.kind == "HedgeButton" && name == "hedges") {
          if (BlockAt(p) != "Hedge") problem(o.LineOf(f.name), where + " is not a hedge");
          buttonHedges.insert({p.x, p.z});
        } else if (o.kind == "IvyManager" && GroundAt(p) != "Ivy") {
          problem(o.LineOf(f.name), where + " is not ivy");
        } else if (o.kind == "LaserSwitch" && name == "lasers" && !laserGuns.count({p.x, p.z})) {
          problem(o.LineOf(f.name), where + " is not a laser gun");
        } else if (name == "at" && (o.kind == "Water" || o.kind == "Mud") && GroundAt(p) != o.kind) {
          problem(o.LineOf(f.name), where + " is not " + o.kind + " in the rows");
        } else if (name == "at" && o.kind == "Spray" && BlockAt(p) != "Spray") {
          problem(o.LineOf(f.name), where + " is not a spray in the rows");
        } else if (name == "at" && o.kind == "DestructibleBox" && BlockAt(p) != "Box") {
          problem(o.LineOf(f.name), where + " is not a box in the rows");
        }
      }
    }
  }
  for (const auto& p : cells)
    if (BlockAt(p) == "Hedge" && !buttonHedges.count({p.x, p.z})) problem(RowLine(p), "the hedge at " + PointText(p) + " has no button");

  // The start.
  const int startLine = groundLines.front();
  const bool startOk = DrivableGround(GroundAt(start)) && BlockAt(start).empty();
  if (!startOk) problem(startLine, "the start " + PointText(start) + " is not on drivable ground");

  // Grass, and every grass cell reachable from the start.
  std::vector<Modules::Point> grass;
  for (const auto& p : cells)
    if (GroundAt(p) == "Grass" || GroundAt(p) == "GrassBlockBoxMoving") grass.push_back(p);
  if (grass.empty()) {
    problem(startLine, "the lawn has no grass");
  } else if (startOk) {
    std::map<std::pair<int, int>, std::vector<Modules::Point>> portals;
    for (const LevelObject& o : objects)
      if (o.kind == "Portal") portals[{o.Point("at").x, o.Point("at").z}].push_back(o.Point("exit"));
    auto passable = [&](const Modules::Point& p) {
      const std::string b = BlockAt(p);
      return DrivableGround(GroundAt(p)) && (PassableBlock(b) || (b == "Hedge" && buttonHedges.count({p.x, p.z})));
    };
    std::set<std::pair<int, int>> seen{{start.x, start.z}};
    std::deque<Modules::Point> todo{start};
    while (!todo.empty()) {
      const Modules::Point p = todo.front();
      todo.pop_front();
      std::vector<Modules::Point> next = {{p.x + 1, p.z}, {p.x - 1, p.z}, {p.x, p.z + 1}, {p.x, p.z - 1}};
      if (auto it = portals.find({p.x, p.z}); it != portals.end()) next.insert(next.end(), it->second.begin(), it->second.end());
      for (const auto& n : next)
        if (passable(n) && seen.insert({n.x, n.z}).second) todo.push_back(n);
    }
    std::vector<Modules::Point> lost;
    for (const auto& g : grass)
      if (!seen.count({g.x, g.z})) lost.push_back(g);
    if (!lost.empty())
      problem(RowLine(lost.front()), std::to_string(lost.size()) + " grass cell" + (lost.size() == 1 ? "" : "s") +
                                         " cannot be reached from the start, the first at " + PointText(lost.front()));
  }

  // The grid's borders as the layout's elements grow them (one side a registration, x first,
  // from the cell (-6, 5)), against the lawn's bounding box. Cells register in layout order as
  // they start, ground before what stands on it; boxes and hedges register a moment later. Pits
  // never register, nor water or mud whose entry says so.
  std::set<std::pair<int, int>> unregistered;
  for (const LevelObject& o : objects)
    if ((o.kind == "Water" && !o.Bool("initAsCell")) || (o.kind == "Mud" && o.Bool("noRegister")))
      unregistered.insert({o.Point("at").x, o.Point("at").z});
  auto registers = [&](const std::string& kind, const Modules::Point& p) {
    if (kind.empty() || kind == "Fall") return false;
    return !((kind == "Water" || kind == "Mud") && unregistered.count({p.x, p.z}));
  };
  int left = -6, right = -6, top = 5, down = 5;
  for (const bool later : {false, true})
    for (const auto& p : cells)
      for (const std::string& kind : {GroundAt(p), BlockAt(p)}) {
        if (!registers(kind, p) || (kind == "Box" || kind == "Hedge") != later) continue;
        if (p.x < left) left = p.x;
        else if (p.x > right) right = p.x;
        else if (p.z > top) top = p.z;
        else if (p.z < down) down = p.z;
      }
  int minX = cells.front().x, maxX = minX, minZ = cells.front().z, maxZ = minZ;
  for (const auto& p : cells) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
  if (left != minX || right != maxX || top != maxZ || down != minZ)
    problem(groundLines.front(), "the grid's borders would be x " + std::to_string(left) + ".." + std::to_string(right) +
                                     ", z " + std::to_string(down) + ".." + std::to_string(top) +
                                     " but the lawn spans x " + std::to_string(minX) + ".." + std::to_string(maxX) + ", z " +
                                     std::to_string(minZ) + ".." + std::to_string(maxZ));
}
