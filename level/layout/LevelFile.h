#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/Point.h"
#include "level/layout/LevelJson.h"

// One problem in a level file, reported as FILE:LINE: message. A warning says something is
// likely a mistake but leaves the file good.
struct LevelProblem {
  std::string file;
  int line = 0;
  std::string message;
  bool warning = false;
  std::string ToString() const {
    return file + ":" + std::to_string(line) + ": " + (warning ? "warning: " : "") + message;
  }
};

// Field types of the parameterised objects. A Point may lie anywhere; a LawnPoint must be on the
// lawn. Points is a list of cells anywhere (animals beside the lawn).
enum class LevelFieldType { Int, Float, Bool, String, Vec3, Point, LawnPoint, LawnPoints, Ints, Floats, Strings, Points };

struct LevelFieldSpec {
  const char* name;
  LevelFieldType type;
  const char* defaultJson;  // null: the field must be given
};

struct LevelObject;
class LevelFile;

// One cell an object's field names, on the lawn, as the kind's own check sees it.
struct LevelCellRef {
  const LevelFile& level;
  const LevelObject& object;
  const std::string& field;
  Modules::Point point;
  // Reports a problem with this cell: "<kind> \"<field>\" (x, z) <what>".
  std::function<void(const std::string& what)> problem;
};

// One object entry, every field read, as the kind's own check sees it.
struct LevelObjectRef {
  const LevelObject& object;
  // Reports a problem at the field's line (the entry's when not given): "<kind> <what>".
  std::function<void(const std::string& field, const std::string& what)> problem;
  // The same as a warning: printed, but the file stays good.
  std::function<void(const std::string& field, const std::string& what)> warning;
};

struct LevelKindSpec {
  const char* kind;
  std::vector<LevelFieldSpec> fields;
  // The kind's own rules for each lawn cell its fields name (what must stand there).
  void (*checkCell)(const LevelCellRef& cell) = nullptr;
  // The kind's own rules for its fields' values together.
  void (*checkObject)(const LevelObjectRef& object) = nullptr;
};

// One entry of the "objects" list, with every field of its kind filled (given or default).
struct LevelObject {
  std::string kind;
  int line = 0;
  std::map<std::string, LevelJson> values;

  int Int(const std::string& f) const;
  float Float(const std::string& f) const;
  bool Bool(const std::string& f) const;
  std::string String(const std::string& f) const;
  glm::vec3 Vec3(const std::string& f) const;
  Modules::Point Point(const std::string& f) const;
  std::vector<Modules::Point> Points(const std::string& f) const;
  std::vector<int> Ints(const std::string& f) const;
  std::vector<float> Floats(const std::string& f) const;
  std::vector<std::string> Strings(const std::string& f) const;
  int LineOf(const std::string& f) const;
};

// A level layout file (resources/Levels/<Set>/LevelNNN.json): version, the level settings, the
// start cell, character rows for the ground and for what stands on it, and the parameterised
// objects. Row r, column c is the cell (origin.x + c, origin.z - r).
class LevelFile {
 public:
  static constexpr int kVersion = 1;
  // The largest lawn, in cells a side.
  static constexpr size_t kMaxLawnSide = 200;
  // The thorn boss's traps when its entry does not say.
  static constexpr int kBossThorns = 50;

  // Reads the text; every problem found (syntax, structure, lawn checks) goes to problems,
  // warnings too. Gives false when the file is bad (any problem that is not a warning).
  static bool Read(const std::string& text, const std::string& fileName, LevelFile& out,
                   std::vector<LevelProblem>& problems);

  // Every object kind of the format, with its fields and their defaults.
  static const std::vector<LevelKindSpec>& Kinds();
  static const LevelKindSpec* Kind(const std::string& name);
  // The standard legends: character -> cell kind ("" = nothing there).
  static const std::map<char, std::string>& GroundLegend();
  static const std::map<char, std::string>& BlockLegend();

  std::string file;
  int version = 0;
  // LevelSetting fields.
  float minXBorder = -6.8f, maxXBorder = 7.2f, minZBorder = -5.8f, maxZBorder = -5.8f;
  bool isNight = false;
  int numFailsBoxes = 0;
  Modules::Point start;
  Modules::Point origin{-6, 5};
  std::vector<std::string> ground, blocks;
  std::vector<int> groundLines, blockLines;
  std::map<char, std::string> groundLegend, blockLegend;
  std::vector<LevelObject> objects;
  // An endless layout: its lawn is generated, so it has no rows.
  bool generated = false;

  // The first object of the kind whose "at" is the point, if any.
  const LevelObject* ObjectAt(const std::string& kind, const Modules::Point& p) const;
  // Cell kinds from the rows; "" when nothing is there or the point is off the rows.
  std::string GroundAt(const Modules::Point& p) const;
  std::string BlockAt(const Modules::Point& p) const;
  bool OnLawn(const Modules::Point& p) const;  // has ground or a block
  int RowLine(const Modules::Point& p) const;  // line of the ground row holding p
  // Cells in the order the layout creates (and so registers) them: row by row, left to right.
  std::vector<Modules::Point> Cells() const;

 private:
  class Reader;
  class LawnCheck;
  void CheckLawn(std::vector<LevelProblem>& problems) const;
};
