#pragma once
#include <memory>
#include <string>
#include <vector>

struct LevelJsonField;

// A small JSON reader for level files that remembers the line of every value, so that every
// problem in a level can be reported as FILE:LINE.
struct LevelJson {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  int line = 0;
  bool boolean = false;
  double number = 0;
  std::string text;
  std::vector<LevelJson> items;                           // Array
  std::vector<LevelJsonField> fields;  // Object, in file order

  const LevelJson* Get(const std::string& key) const;
  bool IsNumber() const { return type == Type::Number; }
  bool IsInt() const;
  bool IsString() const { return type == Type::String; }
  bool IsArray() const { return type == Type::Array; }
  bool IsObject() const { return type == Type::Object; }
  bool IsBool() const { return type == Type::Bool; }

  // Parses the whole text; on a syntax error gives false with the line and a message.
  static bool Parse(const std::string& text, LevelJson& out, int& errorLine, std::string& error);
};

// One field of an object: its name and its value.
struct LevelJsonField {
  std::string first;
  LevelJson second;
};
