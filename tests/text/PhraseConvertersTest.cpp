/*
 * Runs the phrase converters on files in a folder of the test's own and checks what they write,
 * warn of and refuse. Tables go out as text or XML and come back as entry lines, which are parsed
 * into id and text pairs and compared with the table they came from. Hand-written inputs cover
 * numbering, character data, nesting and escaping. Bad input must fail with an error that names
 * the cause and leave an output file that already exists untouched.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "text/PhraseConverters.h"

namespace fs = std::filesystem;

namespace {
// The running test's name is part of the folder's name, so tests do not overwrite each other's
// strings.xml and out.txt. The folder is emptied at the start and not at the end, so the files of
// the last run stay on disk.
class PhraseConverters : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::path(BM_TEST_OUTPUT_DIR) /
          ("phrases-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  // Returns the path, ready to hand to a converter. Binary mode keeps line ends and zero bytes as
  // given, which the import tests depend on. The temporary stream is closed at the end of its
  // statement, so the content is on file before the path is used.
  std::string Write(const std::string& name, const std::string& content) {
    std::ofstream(dir / name, std::ios::binary) << content;
    return (dir / name).string();
  }
  // The result and the error text are dropped, so a failed read shows only in the comparison the
  // caller makes.
  std::string Read(const std::string& name) {
    std::string s, e;
    PhraseFiles::ReadWhole((dir / name).string(), s, e);
    return s;
  }
  // Parses entry lines back into (id, text) pairs.
  static std::vector<std::pair<int, std::string>> Entries(const std::string& lines) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
      // "{ ID, \"TEXT\" },"
      const size_t comma = line.find(", \"");
      const bool framed = line.rfind("{ ", 0) == 0 && comma != std::string::npos && line.size() >= comma + 6 &&
                          line.compare(line.size() - 4, 4, "\" },") == 0;
      // ASSERT cannot be used in a function that returns a value, so a badly framed line is
      // reported and then skipped before stoi can run on it.
      EXPECT_TRUE(framed) << line;
      if (!framed) continue;
      // For { 12, "A & B" }, the comma is at 4 and the size is 16: two characters from position 2
      // give the id 12, and 16 - 4 - 7 = 5 characters from position 7 give the text. Nothing is
      // unescaped.
      out.emplace_back(std::stoi(line.substr(2, comma - 2)), line.substr(comma + 3, line.size() - 4 - (comma + 3)));
    }
    return out;
  }
  // Gives the pairs in table order, so comparing with Entries checks ids, texts and order at once.
  static std::vector<std::pair<int, std::string>> TableEntries(const Localistaion::PhraseTable& t) {
    std::vector<std::pair<int, std::string>> out;
    for (size_t i = 0; i < t.count; ++i) out.emplace_back(t.entries[i].id, t.entries[i].text);
    return out;
  }
  fs::path dir;
};
}  // namespace

TEST_F(PhraseConverters, TextExportThenImportGivesTheSameTable) {
  ASSERT_TRUE(XMLGeneratorFromPhrase::GenerateTxt(dir.string()).ok);
  // The text form carries no ids. The import hands them out again from 0, the first English id, so
  // the tables match only if the export wrote the texts in id order.
  const ConvertResult r =
      Utils::DictonaryFromTxt::Generate((dir / "strings.txt").string(), (dir / "out.txt").string(), 0);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.warnings.empty());
  EXPECT_EQ(Entries(Read("out.txt")), TableEntries(Localistaion::En()));
}

TEST_F(PhraseConverters, XmlExportThenImportGivesTheSameTable) {
  for (const auto* t : {&Localistaion::En(), &Localistaion::Ru()}) {
    // A table without entries has nothing to compare.
    if (t->count == 0) continue;
    ASSERT_TRUE(XMLGeneratorFromPhrase::Generate(dir.string(), *t).ok);
    const std::string xml = Read("strings.xml");
    EXPECT_EQ(xml.rfind("<resources>\n", 0), 0u);
    // The closing tag is 12 characters long and must end the file, with no line break after it.
    EXPECT_EQ(xml.substr(xml.size() - 12), "</resources>");
    ASSERT_TRUE(XMLPhraseGeneratorFromXML::Generate((dir / "strings.xml").string(), (dir / "out.txt").string()).ok);
    EXPECT_EQ(Entries(Read("out.txt")), TableEntries(*t)) << t->name;
  }
}

TEST_F(PhraseConverters, TextImportNumbersByTheEnglishIdsAndWarnsOnACountMismatch) {
  // One line each ends in CR LF, in a lone CR and in LF. They must count as three lines, and the
  // final LF must not open a fourth, empty one.
  const std::string in = Write("in.txt", "A\r\nB\rC\n");
  const ConvertResult r = Utils::DictonaryFromTxt::Generate(in, (dir / "out.txt").string(), 62);
  ASSERT_TRUE(r.ok);
  // Three texts are far fewer than the ids left from 62 on; that is worth a warning but does not
  // stop the import.
  EXPECT_FALSE(r.warnings.empty());
  const auto e = Entries(Read("out.txt"));
  ASSERT_EQ(e.size(), 3u);
  EXPECT_EQ(e[0].first, 62);
  EXPECT_EQ(e[1].first, 63);
  EXPECT_EQ(e[2].first, 66);  // 64 and 65 are not phrase ids
}

TEST_F(PhraseConverters, XmlImportTakesTheNameOnlyAndAllCharacterData) {
  // The extra attribute on ph12 is ignored and its entity decoded, CDATA is taken literally, and
  // the empty ph14 is kept as an entry but brings the one warning.
  const std::string in = Write("in.xml",
                               "<resources>\n"
                               "\t<string name=\"ph12\" translatable=\"false\">A &amp; B</string>\n"
                               "\t<string name=\"ph13\"><![CDATA[C <D>]]></string>\n"
                               "\t<string name=\"ph14\"></string>\n"
                               "</resources>");
  const ConvertResult r = XMLPhraseGeneratorFromXML::Generate(in, (dir / "out.txt").string());
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("14"), std::string::npos);
  EXPECT_EQ(Entries(Read("out.txt")),
            (std::vector<std::pair<int, std::string>>{{12, "A & B"}, {13, "C <D>"}, {14, ""}}));
}

TEST_F(PhraseConverters, BadInputIsRefusedAndTheOutputLeftAsItWas) {
  struct Row {
    const char* what;
    std::string xml;
    // A part of the first error's text. Where it holds a file name and a number, the number is the
    // line of the input, counted from 1.
    const char* errorHas;
  };
  // The UTF-16 row gives its length of 6, because a string made from the bare literal would stop
  // at the first zero byte. In the row that is not UTF-8, 0xC3 announces a second byte but an
  // opening bracket follows.
  const Row rows[] = {
      {"name not ph+digits", "<resources>\n<string name=\"x12\">A</string></resources>", "in.xml:2"},
      {"no name", "<resources><string id=\"ph1\">A</string></resources>", "name=\"ph\""},
      {"doctype",
       "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><resources><string "
       "name=\"ph1\">&e;</string></resources>",
       "DOCTYPE"},
      {"quote breaks an entry line", "<resources><string name=\"ph7\">SAY &quot;HI&quot;</string></resources>",
       "phrase 7"},
      {"not xml", "<resources><string name=\"ph1\">A</resources>", "in.xml:1"},
      {"a NUL would cut the text", "<resources>\n<string name=\"ph3\">A&#0;B</string></resources>",
       "in.xml:2: phrase 3: &#0; is no character"},
      {"a control character", "<resources><string name=\"ph3\">A&#x7;B</string></resources>",
       "phrase 3: text holds the control character 0x07"},
      {"an id twice", "<resources>\n<string name=\"ph1\">A</string>\n<string name=\"ph1\">B</string></resources>",
       "in.xml:3: phrase 1 is given twice (first on line 2)"},
      {"another root", "<strings><string name=\"ph1\">A</string></strings>", "must be <resources>"},
      {"markup in a text", "<resources><string name=\"ph1\">A <b>B</b></string></resources>", "holds an element <b>"},
      {"not UTF-8", "<resources>\n<string name=\"ph1\">\xc3\x28</string></resources>", "in.xml:2: not UTF-8"},
      {"an undeclared entity", "<resources><string name=\"ph1\">A&nbsp;B</string></resources>",
       "&nbsp; is not declared"},
      {"UTF-16", std::string("\xff\xfe<\0r\0", 6), "UTF-16"},
  };
  for (const Row& row : rows) {
    // Written anew for each row, so a row that spoils the output cannot affect the check of the
    // next.
    const std::string out = Write("out.txt", "KEEP");
    const ConvertResult r = XMLPhraseGeneratorFromXML::Generate(Write("in.xml", row.xml), out);
    EXPECT_FALSE(r.ok) << row.what;
    ASSERT_FALSE(r.errors.empty()) << row.what;
    EXPECT_NE(r.errors[0].find(row.errorHas), std::string::npos) << row.what << ": " << r.errors[0];
    EXPECT_EQ(Read("out.txt"), "KEEP") << row.what;
  }
  EXPECT_FALSE(Utils::DictonaryFromTxt::Generate((dir / "missing.txt").string(), (dir / "o.txt").string(), 0).ok);
  // The export does not create a missing folder; it fails.
  EXPECT_FALSE(XMLGeneratorFromPhrase::GenerateTxt((dir / "no" / "such").string()).ok);
  // The explicit length of 6 keeps the zero byte, which sits on the second line and so gives
  // nul.txt:2.
  const ConvertResult nul =
      Utils::DictonaryFromTxt::Generate(Write("nul.txt", std::string("A\nB\0C\n", 6)), (dir / "o.txt").string(), 0);
  ASSERT_FALSE(nul.ok);
  EXPECT_NE(nul.errors[0].find("nul.txt:2: phrase "), std::string::npos) << nul.errors[0];
  EXPECT_NE(nul.errors[0].find("control character 0x00"), std::string::npos) << nul.errors[0];
  // Neither failed import into o.txt may leave a file behind.
  EXPECT_FALSE(fs::exists(dir / "o.txt"));
}

TEST_F(PhraseConverters, OnlyTheStringsOfTheRootAreRead) {
  // ph2 sits one level too deep, inside a group. It is left out with a warning while the rest is
  // still imported.
  const ConvertResult r = XMLPhraseGeneratorFromXML::Generate(
      Write("in.xml", "<resources><string name=\"ph1\">A</string><group><string name=\"ph2\">B</string></group>"
                      "</resources>"),
      (dir / "out.txt").string());
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Entries(Read("out.txt")), (std::vector<std::pair<int, std::string>>{{1, "A"}}));
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_NE(r.warnings[0].find("<group> is not read"), std::string::npos) << r.warnings[0];
}

TEST_F(PhraseConverters, XmlExportEscapesMarkup) {
  // The real tables may not hold markup characters, so escaping needs a table made by hand.
  static const Localistaion::PhraseEntry entries[] = {{1, "A & <B>"}};
  const Localistaion::PhraseTable t{"T", entries, 1};
  ASSERT_TRUE(XMLGeneratorFromPhrase::Generate(dir.string(), t).ok);
  EXPECT_NE(Read("strings.xml").find("A &amp; &lt;B&gt;"), std::string::npos);
  // Reading the file back must undo the escaping exactly, or texts would change with each round
  // trip.
  ASSERT_TRUE(XMLPhraseGeneratorFromXML::Generate((dir / "strings.xml").string(), (dir / "out.txt").string()).ok);
  EXPECT_EQ(Entries(Read("out.txt"))[0].second, "A & <B>");
}
