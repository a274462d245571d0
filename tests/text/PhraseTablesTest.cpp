// The rules every phrase table must keep, checked over all ten languages.
#include "text/PhraseTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Localistaion::PhraseEntry;
using Localistaion::PhraseTable;

// In the order in which AllTables must list them. These strings also serve as the test parameters
// and as the suffixes of the test names.
const char* const kTableNames[] = {"En",     "Ru",      "Arabic", "Chines",  "Deutsch",
                                   "French", "Italian", "Korean", "Spanish", "Turkish"};

// Both ends of a range belong to it. The ranges add up to 290 ids, or 289 without 260, the two
// counts that HoldsExactlyTheListedIdsInAscendingOrder states as well; a new id has to be entered
// in both places and in the tables.
std::vector<int> ExpectedIds(bool with260) {
  const std::pair<int, int> ranges[] = {
      {0, 63},      {66, 188},    {192, 195},   {200, 220},   {222, 224},   {226, 260},   {1001, 1004}, {1006, 1006},
      {1008, 1008}, {1010, 1025}, {1027, 1028}, {1031, 1034}, {1036, 1036}, {1038, 1043}, {1045, 1049},
  };
  std::vector<int> ids;
  for (auto [first, last] : ranges)
    for (int id = first; id <= last; ++id)
      if (id != 260 || with260) ids.push_back(id);
  return ids;
}

// Decodes UTF-8; false on any malformed, overlong or surrogate sequence.
bool DecodeUtf8(std::string_view s, std::u32string& out) {
  // On failure out keeps the characters decoded before the bad one, so it is of use only when the
  // result is true.
  out.clear();
  for (std::size_t i = 0; i < s.size();) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The leading bits of the first byte give the length: 0 for one byte, 110 for two, 1110 for
    // three, 11110 for four. A continuation byte in first place matches none of them and gives 0,
    // which is refused like a sequence cut off by the end of the text.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) return false;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      // A continuation byte adds six bits. C3 84 starts with 0x03 and becomes 0x03 << 6 | 0x04 =
      // 0xC4, the letter Ä.
      cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest code that needs the length used as index; a lower one was written too long. C0
    // 80 decodes to 0, below the 0x80 for two bytes, and is refused.
    const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimum[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += len;
  }
  return true;
}

// Lower-case letters of the alphabets our Latin and Cyrillic tables use.
bool IsLowerCaseLetter(char32_t c) {
  if (c >= U'a' && c <= U'z') return true;
  // 0xF7 is the division sign, which stands among the small letters.
  if (c >= 0xDF && c <= 0xFF && c != 0xF7) return true;                     // Latin-1: ß, à .. ÿ
  if (c >= 0x100 && c <= 0x17F) {                                           // Latin Extended-A
    if (c == 0x130) return false;                                           // İ
    if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return true;  // ı ĸ ŉ ſ
    // Capitals and small letters alternate in this block, but the parity changes: in these two
    // stretches the small letter is even, as ž at 0x17E, and elsewhere odd, as ş at 0x15F.
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 0;
    return c % 2 == 1;
  }
  if (c >= 0x430 && c <= 0x45F) return true;  // Cyrillic а .. я, ѐ .. џ
  return false;
}

// Tells something for the four tables with a script of their own; for another name the answer is
// true whatever the character. Arabic also takes in the presentation forms, Korean the single jamo
// besides the whole syllables.
bool InScript(char32_t c, std::string_view table) {
  if (table == "Ru") return c >= 0x400 && c <= 0x4FF;
  if (table == "Arabic") return (c >= 0x600 && c <= 0x6FF) || (c >= 0xFB50 && c <= 0xFEFF);
  if (table == "Chines") return c >= 0x4E00 && c <= 0x9FFF;
  if (table == "Korean") return (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF);
  return true;
}

// Searches from the start after each removal, so an occurrence formed by joining the two sides
// goes as well. The word must not be empty: it would be found at 0 forever.
void EraseAll(std::string& text, std::string_view word) {
  for (auto pos = text.find(word); pos != std::string::npos; pos = text.find(word)) text.erase(pos, word.size());
}

// Counts without overlap, as the search goes on behind the match. An empty needle would keep the
// loop from ending.
std::size_t CountOf(std::string_view text, std::string_view needle) {
  std::size_t n = 0;
  for (auto pos = text.find(needle); pos != std::string_view::npos; pos = text.find(needle, pos + needle.size())) ++n;
  return n;
}

// An id the table lacks gives an empty view. No word is found in it, so a check that a word is
// kept fails for a missing phrase too.
std::string_view TextOf(const PhraseTable& table, int id) {
  for (std::size_t i = 0; i < table.count; ++i)
    if (table.entries[i].id == id) return table.entries[i].text;
  return {};
}

// These phrases are exempt from the rule of capitals; 252 is exempt in the Turkish table alone.
bool IsSentenceCase(std::string_view table, int id) {
  static const std::set<int> ids = {226, 227, 229, 230, 231, 232, 253};
  return ids.count(id) > 0 || (table == "Turkish" && id == 252);
}

// Runs its tests once per table name. begin and end let a test loop over the entries with *this,
// and the fatal checks in SetUp keep the test body from running on a null table or array.
class PhraseTableTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    table_ = Localistaion::TableByName(GetParam());
    ASSERT_NE(table_, nullptr);
    ASSERT_NE(table_->entries, nullptr);
  }
  std::string_view name() const { return table_->name; }
  const PhraseEntry* begin() const { return table_->entries; }
  const PhraseEntry* end() const { return table_->entries + table_->count; }

  const PhraseTable* table_ = nullptr;
};

TEST_P(PhraseTableTest, HoldsExactlyTheListedIdsInAscendingOrder) {
  std::vector<int> ids;
  for (const auto& e : *this) ids.push_back(e.id);
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
  // is_sorted accepts equal neighbours, so a repeated id needs a check of its own. Looking at
  // neighbours is enough once the ids are in order.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end()) << "an id is listed twice";

  const bool with260 = name() == "En" || name() == "Ru";
  EXPECT_EQ(ids.size(), with260 ? 290u : 289u);
  EXPECT_EQ(ids, ExpectedIds(with260));
}

TEST_P(PhraseTableTest, TextsAreNonEmptyCleanUtf8) {
  std::u32string decoded;
  for (const auto& e : *this) {
    // Must stop the test here, since making a string_view from a null pointer would read through
    // it.
    ASSERT_NE(e.text, nullptr) << "id " << e.id;
    const std::string_view text = e.text;
    EXPECT_FALSE(text.empty()) << "id " << e.id;
    EXPECT_TRUE(DecodeUtf8(text, decoded)) << "id " << e.id << " is not valid UTF-8";
    // The converters depend on this: a quote would end the text early in an entry line, and a line
    // break would make two phrases of one in the text export.
    EXPECT_EQ(text.find_first_of("\"&<>\\\t\n\r"), std::string_view::npos) << "id " << e.id << ": " << text;
    // The check for an empty text above does not stop the test, and front() and back() must not be
    // called on an empty view.
    if (text.empty()) continue;

    // 223 and 224 are joined to a following text, so they keep one final blank.
    const bool finalBlank = e.id == 223 || e.id == 224;
    EXPECT_NE(text.front(), ' ') << "id " << e.id;
    if (finalBlank) {
      // The size is tested first, because size() - 2 would wrap around for a text of one
      // character.
      EXPECT_TRUE(text.size() >= 2 && text.back() == ' ' && text[text.size() - 2] != ' ')
          << "id " << e.id << " must end with exactly one blank: [" << text << "]";
    } else {
      EXPECT_NE(text.back(), ' ') << "id " << e.id << ": [" << text << "]";
    }
  }
}

TEST_P(PhraseTableTest, OnlyRankProgressAndLevelTitleHoldThePlaceholder) {
  for (const auto& e : *this) {
    const std::string_view text = e.text;
    if (e.id == 21 || e.id == 183) {
      // Counting the single braces as well catches a second placeholder such as {1}, or a stray
      // brace, beside a correct {0}. The English text for 21 is "{0} STARS TO NEXT RANK".
      EXPECT_EQ(CountOf(text, "{0}"), 1u) << "id " << e.id << ": " << text;
      EXPECT_EQ(CountOf(text, "{"), 1u) << "id " << e.id << ": " << text;
      EXPECT_EQ(CountOf(text, "}"), 1u) << "id " << e.id << ": " << text;
    } else {
      EXPECT_EQ(text.find_first_of("{}"), std::string_view::npos) << "id " << e.id << ": " << text;
    }
  }
}

TEST_P(PhraseTableTest, AchievementsSplitIntoNameAndDescription) {
  for (const auto& e : *this) {
    const std::string_view text = e.text;
    // Ids from 1001 on are the achievements. In the phrases below that the bar has no meaning and
    // must not occur.
    if (e.id < 1001) {
      EXPECT_EQ(text.find('|'), std::string_view::npos) << "id " << e.id << ": " << text;
      continue;
    }
    ASSERT_EQ(CountOf(text, "|"), 1u) << "id " << e.id << ": " << text;
    const auto bar = text.find('|');
    EXPECT_GT(bar, 0u) << "id " << e.id << " has no name";
    // In "GIFT|RECEIVE FIRST GIFT" the bar is at 4, and 5 is less than the size of 23, so text
    // follows it. A bar in last place would make the two sides equal.
    EXPECT_LT(bar + 1, text.size()) << "id " << e.id << " has no description";
  }
}

TEST_P(PhraseTableTest, TextsAreInCapitals) {
  std::u32string decoded;
  for (const auto& e : *this) {
    if (IsSentenceCase(name(), e.id)) continue;
    // A copy, so that kept names can be cut out before the check while the message still shows the
    // whole text.
    std::string text = e.text;
    // Mixed-case Latin names that the conventions keep.
    if (name() == "Chines")
      for (const char* monster : {"Mongras", "Fagras", "Flobeat", "Moness"}) EraseAll(text, monster);
    if (name() == "Korean" && e.id == 164) EraseAll(text, "Xtract");

    ASSERT_TRUE(DecodeUtf8(text, decoded)) << "id " << e.id;
    // Arabic, Chinese and Korean letters have no case and pass, so in those tables this finds
    // stray Latin letters.
    EXPECT_TRUE(std::none_of(decoded.begin(), decoded.end(), IsLowerCaseLetter))
        << "id " << e.id << " has lower-case letters: " << e.text;
  }
}

TEST_P(PhraseTableTest, KeepsTheLatinWordsTheConventionsKeep) {
  const bool french = name() == "French";
  const bool chinese = name() == "Chines";
  // 163 has four rows because that one phrase names all four monsters.
  const struct {
    int id;
    const char* upper;
    const char* mixed;
  } monsters[] = {
      {1039, "MONGRAS", "Mongras"}, {1040, "FAGRAS", "Fagras"},   {1041, "FLOBEAT", "Flobeat"},
      {1042, "MONESS", "Moness"},   {1043, "MONGRAS", "Mongras"}, {163, "MONGRAS", "Mongras"},
      {163, "FAGRAS", "Fagras"},    {163, "FLOBEAT", "Flobeat"},  {163, "MONESS", "Moness"},
  };
  for (const auto& m : monsters) {
    const std::string_view text = TextOf(*table_, m.id);
    if (french) {
      // The French table is checked for the absence of the capital spelling, the other tables for
      // the presence of the name: in mixed case for Chinese, in capitals for the rest.
      EXPECT_EQ(text.find(m.upper), std::string_view::npos)
          << "the French table names the monsters in French; id " << m.id << ": " << text;
    } else {
      EXPECT_NE(text.find(chinese ? m.mixed : m.upper), std::string_view::npos)
          << "id " << m.id << " should keep " << m.upper << ": " << text;
    }
  }
  if (!french) {
    const std::string_view text = TextOf(*table_, 164);
    EXPECT_NE(text.find(name() == "Korean" ? "Xtract" : "XTRACT"), std::string_view::npos) << text;
  }

  // The Russian table translates this phrase, so it is left out here and gets no exemption in
  // NonLatinTablesUseTheirOwnScript either.
  if (name() != "Ru") {
    EXPECT_NE(TextOf(*table_, 246).find("CHRISTMAS"), std::string_view::npos);
  }
  const std::set<std::string_view> xmas = {"Arabic", "Chines", "Italian", "Korean", "Turkish"};
  if (xmas.count(name())) {
    EXPECT_NE(TextOf(*table_, 249).find("XMAS"), std::string_view::npos);
  }
  if (chinese) {
    EXPECT_NE(TextOf(*table_, 258).find("DAY"), std::string_view::npos);
  }
}

// Russian, Arabic, Chinese and Korean texts must be in their own script:
// an English placeholder left in would pass every other check.
TEST_P(PhraseTableTest, NonLatinTablesUseTheirOwnScript) {
  static const std::set<std::string_view> scripts = {"Ru", "Arabic", "Chines", "Korean"};
  // The other tables pass without a check, as Latin letters are their own script.
  if (!scripts.count(name())) return;
  // The only Latin words left are the game's and the monsters' names and the English words the
  // tables keep.
  static const std::set<std::string> names = {"BRACKENMOOR", "MONGRAS", "FAGRAS", "FLOBEAT", "MONESS", "XTRACT",
                                              "Mongras",     "Fagras",  "Flobeat", "Moness", "Xtract"};
  std::u32string decoded;
  for (const auto& e : *this) {
    // Phrases that may consist of a kept English word would fail both checks below, so they are
    // passed over. The ids match those at the end of KeepsTheLatinWordsTheConventionsKeep; a
    // change in one place needs the other.
    const bool keptEnglish =
        (e.id == 246 && name() != "Ru") || (e.id == 249 && name() != "Ru") || (e.id == 258 && name() == "Chines");
    if (keptEnglish) continue;
    ASSERT_TRUE(DecodeUtf8(e.text, decoded)) << "id " << e.id;
    const std::string_view table = name();
    // One letter of the script is enough here; English words left beside it are caught by the scan
    // that follows.
    EXPECT_TRUE(std::any_of(decoded.begin(), decoded.end(), [&](char32_t c) { return InScript(c, table); }))
        << "id " << e.id << " has no letter of its script: " << e.text;
    std::string word;
    // There is no loop condition because the closing zero has to go through the body too: it ends
    // a word that stands last in the text, and the loop breaks after that word is checked.
    for (const char* c = e.text;; ++c) {
      if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z')) {
        word += *c;
        continue;
      }
      // Collected words are compared whole and by case. A single letter passes, and bytes of other
      // scripts end a word, since they lie outside the ASCII letters.
      EXPECT_TRUE(word.size() < 2 || names.count(word)) << "id " << e.id << " keeps the English " << word;
      word.clear();
      if (!*c) break;
    }
  }
}

TEST_P(PhraseTableTest, IsNotACopyOfTheEnglishTable) {
  if (name() == "En") return;
  std::size_t same = 0;
  for (const auto& e : *this)
    if (TextOf(Localistaion::En(), e.id) == e.text) ++same;
  // Some texts may be the same in both languages. The division drops the remainder, so with 289 or
  // 290 entries the limit is 72 and at most 71 may match.
  EXPECT_LT(same, table_->count / 4) << same << " texts are the English ones";
}

// Names the tests after the table instead of a number. GoogleTest accepts only letters, digits and
// underscores here and wants no name twice, which a new table name must respect.
INSTANTIATE_TEST_SUITE_P(AllLanguages, PhraseTableTest, ::testing::ValuesIn(kTableNames),
                         [](const auto& info) { return std::string(info.param); });

TEST(PhraseTables, AreFoundByTheirNamesInFixedOrder) {
  std::size_t count = 0;
  const PhraseTable* all = Localistaion::AllTables(count);
  // Has to stop on a mismatch, as the loop uses count to index kTableNames.
  ASSERT_EQ(count, std::size(kTableNames));
  for (std::size_t i = 0; i < count; ++i) {
    EXPECT_STREQ(all[i].name, kTableNames[i]);
    const PhraseTable* byName = Localistaion::TableByName(kTableNames[i]);
    ASSERT_NE(byName, nullptr);
    // Compares the arrays and not the table objects, so the lookup is free to return another
    // object for the same entries.
    EXPECT_EQ(byName->entries, all[i].entries);
  }
  EXPECT_EQ(&Localistaion::En(), &Localistaion::En());
  // The match is exact: no other case, no fuller or corrected name and no trailing blank is
  // accepted.
  for (const char* unknown : {"", "en", "EN", "English", "Chinese", "Ru "})
    EXPECT_EQ(Localistaion::TableByName(unknown), nullptr) << unknown;
}

TEST(PhraseTables, MapFormMatchesTheArrays) {
  const auto& map = Localistaion::En::GetPhrases();
  // Both ways in must give the same map object, not two equal ones.
  EXPECT_EQ(&map, &Localistaion::GetPhrases(Localistaion::En()));
  ASSERT_EQ(map.size(), Localistaion::En().count);
  // Map and array can be walked side by side because the map is ordered by id and the array is
  // ascending. The size check above keeps both walks within bounds.
  auto it = map.begin();
  for (const PhraseEntry* e = Localistaion::En().entries; e != Localistaion::En().entries + map.size(); ++e, ++it) {
    EXPECT_EQ(it->first, e->id);
    EXPECT_EQ(it->second, e->text);
  }
  EXPECT_EQ(map.at(21), "{0} STARS TO NEXT RANK");
  EXPECT_EQ(map.at(1047), "GIFT|RECEIVE FIRST GIFT");
  EXPECT_EQ(map.count(221), 0u);

  // An untranslated table gives an empty map, not a crash.
  const PhraseTable untranslated{"X", nullptr, 0};
  EXPECT_TRUE(Localistaion::GetPhrases(untranslated).empty());
}

}  // namespace
