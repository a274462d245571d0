#pragma once

// The game's ten phrase tables. Each table is a plain constant array of
// {id, UTF-8 text} in ascending id order, one source file per language under
// text/tables/. Nothing here formats or splits texts: readers replace "{0}"
// and split achievement texts at "|" themselves.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace Localistaion {

struct PhraseEntry {
  int id;
  const char* text;  // UTF-8
};

struct PhraseTable {
  const char* name;            // "En", "Ru", ...
  const PhraseEntry* entries;  // ids ascending
  std::size_t count;
};

const PhraseTable& En();
const PhraseTable& Ru();
const PhraseTable& Arabic();
const PhraseTable& Chines();
const PhraseTable& Deutsch();
const PhraseTable& French();
const PhraseTable& Italian();
const PhraseTable& Korean();
const PhraseTable& Spanish();
const PhraseTable& Turkish();

// "En", "Ru", "Arabic", ... (exact case); nullptr when unknown.
const PhraseTable* TableByName(std::string_view name);

// All ten tables in the order above.
const PhraseTable* AllTables(std::size_t& count);

// A table as an id-to-text map, built on first use and kept for the process.
using PhraseMap = std::map<int, std::string>;
const PhraseMap& GetPhrases(const PhraseTable& table);

// The tables under their class names, for callers that want the map form:
// Localistaion::En::GetPhrases(). A class and a function may share a name; the
// name before "::" always means the class.
struct En {
  static const PhraseMap& GetPhrases();
};
struct Ru {
  static const PhraseMap& GetPhrases();
};
struct Arabic {
  static const PhraseMap& GetPhrases();
};
struct Chines {
  static const PhraseMap& GetPhrases();
};
struct Deutsch {
  static const PhraseMap& GetPhrases();
};
struct French {
  static const PhraseMap& GetPhrases();
};
struct Italian {
  static const PhraseMap& GetPhrases();
};
struct Korean {
  static const PhraseMap& GetPhrases();
};
struct Spanish {
  static const PhraseMap& GetPhrases();
};
struct Turkish {
  static const PhraseMap& GetPhrases();
};

}  // namespace Localistaion
