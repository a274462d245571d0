/*
 * Turns a list of levels into one image in two passes. Draw sizes the panels for the largest lawn,
 * runs Painter on a throwaway canvas to collect the kinds in use, and lays out a Legend from them;
 * only then is the picture's height known and the real painting done. Painter puts down cells,
 * objects and the start ring in that order, so later ones lie over earlier ones. KindColour and
 * ObjectLetter serve both the plans and the legend, which keeps the two in agreement.
 */
#include "level/layout/LevelSheet.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "ui/framework/PixelCanvas.h"

namespace LevelSheet {
namespace {

using glm::vec2;
using glm::vec4;

constexpr int kPad = 10;
constexpr int kTitle = 30;
constexpr float kTitleScale = 3;
constexpr float kLetterScale = 2;
// A swatch is kCell (16) high, so 24 leaves 8 pixels between the legend's lines.
constexpr int kLegendLine = 24;

const vec4 kSheet(0.13f, 0.13f, 0.15f, 1), kPanel(0.19f, 0.19f, 0.22f, 1), kWhite(1, 1, 1, 1), kInk(0.08f, 0.08f, 0.1f, 1),
    kMonster(0.75f, 0.1f, 0.1f, 1), kAnimal(0.1f, 0.25f, 0.7f, 1), kPatrol(0.95f, 0.25f, 0.2f, 0.8f),
    kLaser(1, 0.15f, 0.15f, 0.9f), kWind(1, 1, 1, 0.28f);

// What each object kind is on the plan; kinds not listed are not drawn (scenery, traffic, and
// the per-cell settings whose cell the rows already show).
const std::map<std::string, char>& Letters() {
  static const std::map<std::string, char> letters = {
      {"Portal", 'P'},      {"HedgeButton", 'B'},      {"DestructibleStaticObj", 'D'},
      {"DestructibleBox", 'X'}, {"Wind", 'W'},         {"Rival", 'M'},
      {"RivalShooter", 'S'}, {"RivalExplosion", 'E'},  {"RivalBoxer", 'J'},
      {"SpittleBoss", 'A'}, {"CrazyBoss", 'Y'},        {"BigBoss", 'G'},
      {"BushDefector", 'U'}, {"Pig", 'O'},             {"Chicken", 'K'},
      {"Cat", 'C'},         {"FarmAnimal", 'F'},       {"Birds", 'V'},
      {"Dog", 'H'},         {"RobotAlert", 'R'},       {"Quadrocopter", 'Q'},
      {"ElectricityField", 'Z'}, {"PowerupContainer", '+'}, {"Thorns", 'N'},
      {"LaserGun", 'L'},    {"LaserSwitch", 'I'},      {"MonorailGun", 'T'},
  };
  return letters;
}

// Tested before Animal wherever ink is chosen, both in the plans and in the legend; a kind that
// matches neither gets the plain ink.
bool Monster(const std::string& kind) { return kind.starts_with("Rival") || kind.ends_with("Boss"); }
bool Animal(const std::string& kind) {
  return kind == "Pig" || kind == "Chicken" || kind == "Cat" || kind == "FarmAnimal" || kind == "Birds" ||
         kind == "Dog" || kind == "BushDefector";
}

// "GrassBlockBoxMoving" -> "GRASS BLOCK BOX MOVING".
std::string Spaced(const std::string& kind) {
  std::string out;
  for (size_t i = 0; i < kind.size(); ++i) {
    const char c = kind[i];
    // A space goes in only where a capital follows a non-capital, so a run of capitals stays one
    // word.
    if (i && std::isupper(static_cast<unsigned char>(c)) && !std::isupper(static_cast<unsigned char>(kind[i - 1])))
      out += ' ';
    out += static_cast<char>(c == '_' ? ' ' : std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

struct Size {
  int cols = 0, rows = 0;
};

// Takes the widest row and the taller of the two grids, so rows of uneven length, or a level with
// more block rows than ground rows, still fit.
Size LawnSize(const LevelFile& l) {
  Size s;
  for (const auto* rows : {&l.ground, &l.blocks})
    for (const std::string& r : *rows) s.cols = std::max(s.cols, static_cast<int>(r.size()));
  s.rows = static_cast<int>(std::max(l.ground.size(), l.blocks.size()));
  return s;
}

// What the plan shows, gathered for the legend.
struct Used {
  std::set<std::string> ground, blocks, objects;
  bool exits = false, patrols = false;
};

// Can be used for many plans in turn: each Plan call sets the level and the top left corner that
// the private methods measure from, so none of them may run before it.
class Painter {
 public:
  Painter(PixelCanvas& c, Used& used) : c_(c), used_(used) {}

  void Plan(const Entry& e, int px, int py, int pw, int ph) {
    c_.RoundRect(static_cast<float>(px), static_cast<float>(py), static_cast<float>(px + pw),
                 static_cast<float>(py + ph), 6, kPanel);
    c_.Glyphs(e.title, vec2(px + pw / 2.0f, py + kPad + kTitle / 2.0f - 4), kTitleScale, kWhite);
    x0_ = px + kPad;
    y0_ = py + kPad + kTitle;
    // Points into the caller's entry, which must outlive the drawing of this plan.
    l_ = &e.level;
    const Size s = LawnSize(e.level);
    // Rows run down the picture while z falls: row 0 is at origin.z and row 2 at origin.z - 2.
    for (int r = 0; r < s.rows; ++r)
      for (int col = 0; col < s.cols; ++col) Cell(Modules::Point(l_->origin.x + col, l_->origin.z - r));
    for (const LevelObject& o : l_->objects) Object(o);
    if (l_->OnLawn(l_->start)) c_.Ring(Centre(l_->start), kCell * 0.42f, 2.5f, kWhite);
  }

 private:
  // The inverse of the walk in Plan, from level point to pixel. With the origin at (0, 9), the
  // point (2, 7) lies 2 * 16 = 32 pixels right of and 32 below the plan's first cell.
  vec2 Corner(const Modules::Point& p) const {
    return vec2(static_cast<float>(x0_ + (p.x - l_->origin.x) * kCell),
                static_cast<float>(y0_ + (l_->origin.z - p.z) * kCell));
  }
  vec2 Centre(const Modules::Point& p) const { return Corner(p) + vec2(kCell / 2.0f); }

  void Cell(const Modules::Point& p) {
    const std::string g = l_->GroundAt(p), b = l_->BlockAt(p);
    // A cell with neither ground nor block keeps the panel's colour and adds nothing to the
    // legend.
    if (g.empty() && b.empty()) return;
    const vec2 a = Corner(p);
    const float s = kCell;
    if (!g.empty()) {
      used_.ground.insert(g);
      c_.Rect(a.x, a.y, a.x + s - 1, a.y + s - 1, KindColour(g));
      if (g == "GrassBlockBoxMoving") c_.Line(a + vec2(3, 3), a + vec2(s - 4, s - 4), 1.5f, vec4(0, 0, 0, 0.35f));
    }
    if (b.empty()) return;
    used_.blocks.insert(b);
    const vec4 col = KindColour(b);
    const vec2 m = a + vec2(s / 2);
    if (b == "Border") {
      // Borders fill the full cell so that neighbours join into one wall; ground squares end a
      // pixel sooner.
      c_.Rect(a.x, a.y, a.x + s, a.y + s, col);
    } else if (b == "Tree") {
      c_.Disc(m, s * 0.42f, col);
    } else if (b == "Stone") {
      c_.Disc(m, s * 0.32f, col);
    } else if (b == "Driftwood") {
      c_.Line(a + vec2(3, s * 0.6f), a + vec2(s - 3, s * 0.4f), 4, col);
    } else if (b == "Box") {
      c_.Rect(a.x + 2, a.y + 2, a.x + s - 3, a.y + s - 3, vec4(0.45f, 0.25f, 0.08f, 1));
      c_.Rect(a.x + 3, a.y + 3, a.x + s - 4, a.y + s - 4, col);
    } else if (b == "Hedge") {
      c_.Rect(a.x + 1, a.y + 1, a.x + s - 2, a.y + s - 2, col);
      c_.Line(a + vec2(3, s / 2), a + vec2(s - 4, s / 2), 1.5f, vec4(0.2f, 0.35f, 0.05f, 1));
    } else {
      // Block kinds without a shape of their own, such as Spray and Resource, become a small disc
      // and are told apart by colour.
      c_.Disc(m, s * 0.25f, col);
    }
  }

  // The tile takes up nearly the whole cell, so of two objects on one cell the later in the
  // level's list shows.
  void Letter(const Modules::Point& p, char letter, vec4 ink, vec4 back) {
    const vec2 a = Corner(p);
    c_.RoundRect(a.x + 1, a.y + 1, a.x + kCell - 2, a.y + kCell - 2, 3, back);
    c_.Glyphs(std::string(1, letter), a + vec2(kCell / 2.0f), kLetterScale, ink);
  }

  void Object(const LevelObject& o) {
    const char letter = ObjectLetter(o.kind);
    // Leaves before the kind is recorded, so the legend never lists a kind that has no letter.
    if (!letter) return;
    used_.objects.insert(o.kind);
    const vec4 ink = Monster(o.kind) ? kMonster : Animal(o.kind) ? kAnimal : kInk;
    if (o.values.count("waypoints")) {
      std::vector<Modules::Point> route = o.Points("waypoints");
      if (!route.empty()) used_.patrols = true;
      for (size_t i = 0; i < route.size(); ++i) {
        c_.Line(Centre(route[i]), Centre(route[(i + 1) % route.size()]), 2, kPatrol);
        c_.Disc(Centre(route[i]), 3, kPatrol);
      }
    }
    if (o.kind == "Wind") {
      // The size is in cells and centred on the object, x across and z down: 3 by 2 covers 48 by
      // 32 pixels.
      const glm::vec3 size = o.Vec3("size");
      const vec2 m = Centre(o.Point("at"));
      c_.Rect(m.x - size.x * kCell / 2, m.y - size.z * kCell / 2, m.x + size.x * kCell / 2, m.y + size.z * kCell / 2,
              kWind);
    }
    if (o.kind == "LaserGun") c_.Line(Centre(o.Point("at")), Centre(o.Point("end")), 2, kLaser);
    // Marked at the start of its rail instead of at an "at" point, hence the early return.
    if (o.kind == "MonorailGun") {
      c_.Line(Centre(o.Point("start")), Centre(o.Point("finish")), 3, vec4(0.3f, 0.3f, 0.3f, 0.9f));
      Letter(o.Point("start"), letter, ink, vec4(1, 1, 1, 0.9f));
      return;
    }
    // A portal gets two letters: this one in white on blue at its exit, and the usual one below at
    // its own place.
    if (o.kind == "Portal") {
      used_.exits = true;
      Letter(o.Point("exit"), letter, kWhite, vec4(0.1f, 0.45f, 0.8f, 0.95f));
    }
    if (o.values.count("at")) Letter(o.Point("at"), letter, ink, vec4(1, 1, 1, 0.9f));
  }

  PixelCanvas& c_;
  Used& used_;
  const LevelFile* l_ = nullptr;
  int x0_ = 0, y0_ = 0;
};

// The legend's items, each a swatch (or a letter) and a name, in lines as wide as the sheet.
class Legend {
 public:
  Legend(int width) : width_(width) {}

  struct Item {
    vec4 colour;
    char letter;  // '\0': a plain swatch
    vec4 ink;
    std::string name;
    bool ring = false;  // the start's ring over the swatch
  };

  void Add(Item i) { items_.push_back(std::move(i)); }

  // Lays the items out first, so the height can be asked for before there is a canvas to paint on.
  // It holds only for the items added so far.
  int Height() {
    Layout();
    return items_.empty() ? 0 : lines_ * kLegendLine + kPad;
  }

  void Paint(PixelCanvas& c, int top) {
    Layout();
    for (size_t i = 0; i < items_.size(); ++i) {
      const Item& it = items_[i];
      const float x = static_cast<float>(at_[i].first), y = static_cast<float>(top + at_[i].second * kLegendLine);
      c.RoundRect(x, y, x + kCell, y + kCell, 3, it.colour);
      if (it.ring) c.Ring(vec2(x + kCell / 2.0f, y + kCell / 2.0f), kCell * 0.42f, 2.5f, kWhite);
      if (it.letter) c.Glyphs(std::string(1, it.letter), vec2(x + kCell / 2.0f, y + kCell / 2.0f), 2, it.ink);
      c.Glyphs(it.name, vec2(x + kCell + 8 + Advance(it.name) / 2.0f, y + kCell / 2.0f), 2, kWhite);
    }
  }

 private:
  // Width of a name at text scale 2: 12 pixels a letter less 2, so "START" takes 58. Paint adds
  // half of it because Glyphs is given the middle of the text.
  static float Advance(const std::string& s) { return 12.0f * static_cast<float>(s.size()) - 2; }

  // Starts afresh on each call, so Height and Paint can both run it. It stores a pixel x but a
  // line number, which Paint turns into y.
  void Layout() {
    at_.clear();
    int x = kPad, line = 0;
    for (const Item& it : items_) {
      const int w = kCell + 8 + static_cast<int>(Advance(it.name)) + 24;
      // An item moves to the next line only if something already stands on this one; a name wider
      // than the whole sheet thus gets a line to itself without leaving an empty line before it.
      if (x + w > width_ && x > kPad) {
        x = kPad;
        ++line;
      }
      at_.push_back({x, line});
      x += w;
    }
    lines_ = items_.empty() ? 0 : line + 1;
  }

  int width_;
  std::vector<Item> items_;
  std::vector<std::pair<int, int>> at_;
  int lines_ = 0;
};

}  // namespace

// Ground and block kinds share one table. An unknown kind comes out magenta, so that it stands out
// on the plan.
glm::vec4 KindColour(const std::string& kind) {
  static const std::map<std::string, vec4> colours = {
      {"Grass", {0.36f, 0.68f, 0.26f, 1}},      {"GrassBlockBoxMoving", {0.25f, 0.52f, 0.22f, 1}},
      {"Free", {0.78f, 0.66f, 0.46f, 1}},       {"Water", {0.25f, 0.5f, 0.9f, 1}},
      {"Fall", {0.05f, 0.05f, 0.07f, 1}},       {"Mud", {0.42f, 0.28f, 0.14f, 1}},
      {"Sand", {0.94f, 0.86f, 0.55f, 1}},       {"Ivy", {0.5f, 0.3f, 0.6f, 1}},
      {"Border", {0.32f, 0.32f, 0.35f, 1}},     {"Tree", {0.08f, 0.33f, 0.12f, 1}},
      {"Stone", {0.62f, 0.62f, 0.66f, 1}},      {"Driftwood", {0.55f, 0.36f, 0.18f, 1}},
      {"Box", {0.88f, 0.58f, 0.22f, 1}},        {"Spray", {0.3f, 0.88f, 0.96f, 1}},
      {"Resource", {0.96f, 0.8f, 0.2f, 1}},     {"Hedge", {0.58f, 0.78f, 0.2f, 1}},
  };
  const auto it = colours.find(kind);
  return it == colours.end() ? (kind.empty() ? kSheet : vec4(1, 0, 1, 1)) : it->second;
}

char ObjectLetter(const std::string& kind) {
  const auto it = Letters().find(kind);
  return it == Letters().end() ? '\0' : it->second;
}

std::string Title(const std::string& file) {
  // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so the whole name is
  // kept.
  std::string stem = file.substr(file.find_last_of('/') + 1);
  stem = stem.substr(0, stem.find('.'));
  size_t digits = stem.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(stem[digits - 1]))) --digits;
  if (digits < stem.size()) {
    // Drops leading zeros: "Level012" has its digits from index 5 and the first non-zero at 6,
    // giving "12". With nothing but zeros, as in "Level000", the title is "0".
    const size_t first = stem.find_first_not_of('0', digits);
    return first == std::string::npos ? "0" : stem.substr(first);
  }
  std::string out;
  for (char c : stem) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

engine::Image Draw(const std::vector<Entry>& entries, int perRow) {
  perRow = std::max(1, perRow);
  // The least panel size, in cells; it also gives the sheet a size when there are no entries.
  Size most{8, 4};
  for (const Entry& e : entries) {
    const Size s = LawnSize(e.level);
    most.cols = std::max(most.cols, s.cols);
    most.rows = std::max(most.rows, s.rows);
  }
  const int pw = most.cols * kCell + 2 * kPad, ph = kTitle + most.rows * kCell + 2 * kPad;
  const int across = std::min(perRow, std::max(1, static_cast<int>(entries.size())));
  // Division rounded up: 7 entries at 6 a row give (7 + 5) / 6 = 2 rows.
  const int down = std::max(1, (static_cast<int>(entries.size()) + perRow - 1) / perRow);
  const int width = across * (pw + kPad) + kPad;

  // A first pass over the plans finds what the legend must explain.
  Used used;
  {
    // Only what the pass leaves in used matters. Nearly all of its drawing falls outside this one
    // pixel, so PixelCanvas has to cope with that.
    PixelCanvas scratch(1, 1);
    Painter p(scratch, used);
    for (const Entry& e : entries) p.Plan(e, 0, 0, pw, ph);
  }
  Legend legend(width);
  // The sets hold each kind once and in alphabetical order, so the legend doesn't depend on the
  // order of the levels.
  for (const std::string& g : used.ground) legend.Add({KindColour(g), '\0', kInk, Spaced(g)});
  for (const std::string& b : used.blocks) legend.Add({KindColour(b), '\0', kInk, Spaced(b)});
  legend.Add({kPanel, '\0', kInk, "START", true});
  for (const std::string& o : used.objects)
    legend.Add({vec4(1, 1, 1, 0.9f), ObjectLetter(o), Monster(o) ? kMonster : Animal(o) ? kAnimal : kInk, Spaced(o)});
  if (used.exits) legend.Add({vec4(0.1f, 0.45f, 0.8f, 0.95f), 'P', kWhite, "PORTAL EXIT"});
  if (used.patrols) legend.Add({kPatrol, '\0', kInk, "WAYPOINTS"});

  const int plansHeight = down * (ph + kPad) + kPad;
  // The legend must be complete by here, as its number of lines decides the canvas height.
  PixelCanvas canvas(width, plansHeight + legend.Height());
  canvas.Clear(kSheet);
  // Painter needs somewhere to record, but the legend is already built, so this second record is
  // not read.
  Used again;
  Painter painter(canvas, again);
  for (size_t i = 0; i < entries.size(); ++i) {
    const int col = static_cast<int>(i) % perRow, row = static_cast<int>(i) / perRow;
    painter.Plan(entries[i], kPad + col * (pw + kPad), kPad + row * (ph + kPad), pw, ph);
  }
  legend.Paint(canvas, plansHeight);

  engine::Image img;
  img.width = canvas.width();
  img.height = canvas.height();
  img.rgba = canvas.pixels();
  return img;
}

}  // namespace LevelSheet
