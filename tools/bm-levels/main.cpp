// bm-levels: checks level layout files.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "level/layout/LevelFile.h"
#include "level/layout/LevelSheet.h"

namespace fs = std::filesystem;

namespace {

// The version, characters and object kinds come from LevelFile, so the help follows the format it
// describes.
void Help(std::ostream& out) {
  out << "Usage: bm-levels check PATH...\n"
         "       bm-levels sheet PATH... --out FILE\n"
         "       bm-levels --help\n"
         "\n"
         "check: checks level files (a file, or every .json file under a folder). Every problem is\n"
         "printed as FILE:LINE: message; the exit status is 1 when any file is bad, 2 on bad\n"
         "arguments, else 0.\n"
         "sheet: draws the plan of each file into one PNG, six to a row in file-name order: a\n"
         "square a cell, a colour a ground and block kind, a letter an object, the start ringed,\n"
         "the level's number above, a legend below. Problems are printed as check prints them;\n"
         "the exit status is 1 when a file is bad or the picture cannot be written.\n"
         "\n"
         "A level file (version "
      << LevelFile::kVersion
      << ") holds \"version\", \"settings\" (minXBorder, maxXBorder,\n"
         "minZBorder, maxZBorder, isNight, numFailsBoxes), \"start\" [x, z], an optional \"origin\"\n"
         "[x, z] (the cell of the first row's first character, default [-6, 5]), \"ground\" and\n"
         "\"blocks\" rows (rows go down in z), an optional \"legend\" and a list of \"objects\".\n"
         "\n"
         "Ground characters:";
  for (auto& [c, k] : LevelFile::GroundLegend()) out << "  '" << c << "' " << (k.empty() ? "nothing" : k);
  out << "\nBlock characters:";
  for (auto& [c, k] : LevelFile::BlockLegend()) out << "  '" << c << "' " << (k.empty() ? "nothing" : k);
  out << "\nObject kinds:";
  for (auto& k : LevelFile::Kinds()) out << ' ' << k.kind;
  out << '\n';
}

// Returns the exit status for bad arguments, so main can print the reason and leave in one
// statement.
int Usage(const std::string& why) {
  std::cerr << "bm-levels: " << why << "\n(see bm-levels --help)\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The program name is dropped, so args[0] is the command and the paths and options start at 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command given");
  if (args[0] == "--help" || args[0] == "-h") {
    Help(std::cout);
    return 0;
  }
  const std::string command = args[0];
  if (command != "check" && command != "sheet") return Usage("unknown command \"" + command + "\"");
  std::string out;
  std::vector<fs::path> files;
  for (size_t i = 1; i < args.size(); ++i) {
    // Accepted for sheet alone; after check, --out falls through to the unknown option message.
    if (command == "sheet" && args[i] == "--out") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return Usage("--out needs a file");
      // Steps over the file name so that the loop does not take it for a PATH. If --out is
      // repeated, the last one counts.
      out = args[++i];
      continue;
    }
    // Anything else with a leading dash counts as an option, so a file named that way has to be
    // given as "./-name.json".
    if (args[i].starts_with("-")) return Usage("unknown option \"" + args[i] + "\"");
    const fs::path p(args[i]);
    std::error_code ec;
    // The overloads taking an error code return false instead of throwing, so a path that cannot
    // be examined ends in the usage message below.
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> found;
      for (auto it = fs::recursive_directory_iterator(p, ec); !ec && it != fs::recursive_directory_iterator();
           it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") found.push_back(it->path());
      // Directory order is unspecified, so each folder's files are sorted to give the same output
      // on every run. The PATH arguments themselves keep their given order.
      std::sort(found.begin(), found.end());
      files.insert(files.end(), found.begin(), found.end());
    } else if (fs::is_regular_file(p, ec)) {
      files.push_back(p);
    } else {
      return Usage("no such file or folder: " + args[i]);
    }
  }

  // Also reached when the folders given hold no .json file at all.
  if (files.empty()) return Usage(command + " needs at least one PATH");
  if (command == "sheet" && out.empty()) return Usage("sheet needs --out FILE");

  int bad = 0, count = 0, warnings = 0;
  std::vector<LevelSheet::Entry> plans;
  for (const fs::path& f : files) {
    // Binary mode hands the file's bytes to the reader without line-end translation.
    std::ifstream in(f, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<LevelProblem> problems;
    LevelFile level;
    LevelFile::Read(text.str(), f.generic_string(), level, problems);
    for (auto& p : problems) std::cout << p.ToString() << '\n';
    // Warnings are printed and counted but do not make a file bad. Five problems of which two are
    // warnings add 3 to count, 2 to warnings and 1 to bad; a file with warnings alone leaves the
    // exit status at 0.
    const auto bads = std::count_if(problems.begin(), problems.end(), [](const LevelProblem& p) { return !p.warning; });
    count += static_cast<int>(bads);
    warnings += static_cast<int>(problems.size()) - static_cast<int>(bads);
    if (bads) ++bad;
    // A file with problems is still drawn as long as its ground rows were read, so the sheet can
    // show a level that check refuses.
    if (command == "sheet" && !level.ground.empty()) plans.push_back({LevelSheet::Title(f.generic_string()), level});
  }
  if (command == "sheet") {
    // Drawn once after all files are read, since every plan goes into the same picture.
    const bool written = LevelSheet::Draw(plans).SavePNG(out);
    if (written)
      std::cout << plans.size() << " plan" << (plans.size() == 1 ? "" : "s") << " drawn into " << out << '\n';
    else
      std::cerr << "bm-levels: cannot write " << out << '\n';
    // The picture is written even when some files are bad; either failure alone is enough for
    // status 1.
    return bad || !written ? 1 : 0;
  }
  std::cout << files.size() << " level file" << (files.size() == 1 ? "" : "s") << " checked, " << count << " problem"
            << (count == 1 ? "" : "s");
  if (warnings) std::cout << ", " << warnings << " warning" << (warnings == 1 ? "" : "s");
  std::cout << '\n';
  // The status says only whether a file was bad. The number of problems is not used, because an
  // exit status has a small range.
  return bad ? 1 : 0;
}
