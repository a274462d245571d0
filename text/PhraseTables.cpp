/*
 * Gathers the ten language tables into one array, finds one by name, and turns a table into an
 * id-to-text map. The lookups walk a static array of table copies that lives for the whole
 * process. The per-language GetPhrases members all end in the free GetPhrases, which keeps one map
 * for each distinct entries array.
 */
#include "text/PhraseTables.h"

#include <iterator>
#include <memory>
#include <mutex>

namespace Localistaion {

const PhraseTable* AllTables(std::size_t& count) {
  static const PhraseTable all[] = {
      En(), Ru(), Arabic(), Chines(), Deutsch(), French(), Italian(), Korean(), Spanish(), Turkish(),
  };
  // Taken from the array itself, so the count follows the initialiser list when a table is added.
  count = std::size(all);
  return all;
}

const PhraseTable* TableByName(std::string_view name) {
  std::size_t count = 0;
  const PhraseTable* all = AllTables(count);
  for (std::size_t i = 0; i < count; ++i) {
    if (name == all[i].name) return &all[i];
  }
  return nullptr;
}

const PhraseMap& GetPhrases(const PhraseTable& table) {
  // Keyed by the entries array, so a copy of a table (AllTables holds
  // copies) shares the map of the original.
  static std::mutex mutex;
  static std::map<const PhraseEntry*, std::unique_ptr<PhraseMap>> built;
  static const PhraseMap empty;
  // Tables without entries leave here, before their null pointer could become a key in the map
  // below.
  if (table.count == 0 || table.entries == nullptr) return empty;

  // Held over both lookup and fill, so a second thread waits for the finished map instead of
  // seeing a half-filled one.
  std::lock_guard lock(mutex);
  auto& slot = built[table.entries];
  if (!slot) {
    slot = std::make_unique<PhraseMap>();
    for (std::size_t i = 0; i < table.count; ++i) {
      // Ascending ids make the end the right hint, so each insertion is cheap. For a repeated id
      // the first text stays.
      slot->emplace_hint(slot->end(), table.entries[i].id, table.entries[i].text);
    }
  }
  return *slot;
}

const PhraseMap& En::GetPhrases() { return Localistaion::GetPhrases(Localistaion::En()); }
const PhraseMap& Ru::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Ru()); }
const PhraseMap& Arabic::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Arabic()); }
const PhraseMap& Chines::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Chines()); }
const PhraseMap& Deutsch::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Deutsch()); }
const PhraseMap& French::GetPhrases() { return Localistaion::GetPhrases(Localistaion::French()); }
const PhraseMap& Italian::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Italian()); }
const PhraseMap& Korean::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Korean()); }
const PhraseMap& Spanish::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Spanish()); }
const PhraseMap& Turkish::GetPhrases() { return Localistaion::GetPhrases(Localistaion::Turkish()); }

}  // namespace Localistaion
