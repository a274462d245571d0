/*
 * Checks the wording chosen for four stores in different states, then the life of one notice shown
 * in a running world. The stores meet real conditions on disk, prepared before they are opened.
 * The second half creates its world before showing the notice, and the notice ends as that world's
 * time is run forward.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "foundation/ProgressNotice.h"

namespace fs = std::filesystem;

TEST(ProgressNotice, TellsWhatTheStoreMetAndStaysAWhileOverEveryScene) {
  const fs::path dir = fs::path(BM_TEST_OUTPUT_DIR) / "progress-notice";
  fs::remove_all(dir);
  fs::create_directories(dir / "damaged");
  // Two thousand letters are no database, yet opening this folder must succeed: the bad file is
  // moved aside.
  std::ofstream(dir / "damaged" / "progress.db") << std::string(2000, 'x');
  std::ofstream(dir / "a-file") << "x";
  engine::LogCapture log;

  engine::Storage good, damaged, unopenable, memory;
  ASSERT_TRUE(good.OpenDataDir((dir / "good").string()));
  ASSERT_TRUE(damaged.OpenDataDir((dir / "damaged").string()));
  EXPECT_FALSE(unopenable.OpenDataDir((dir / "a-file").string()));
  EXPECT_EQ(ProgressNotice::TextFor(good, true), "");
  EXPECT_EQ(ProgressNotice::TextFor(damaged, true),
            "Your saved progress was damaged and could not be read, so the game starts afresh. The damaged file is "
            "kept as " + damaged.movedAsideTo() + ".");
  EXPECT_EQ(ProgressNotice::TextFor(unopenable, true),
            "Your progress cannot be saved this time: the data folder " + (dir / "a-file").string() +
                " is a file, not a folder. What you play now is lost when the game closes.");
  EXPECT_NE(ProgressNotice::TextFor(memory, false).find("there is no data folder"), std::string::npos);

  engine::World world;
  ProgressNotice* notice = ProgressNotice::Show("a note");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->label->text(), "a note");
  // A weak handle, because the raw pointer would dangle once the notice is gone.
  const engine::Weak<ProgressNotice> shown(notice);
  // One second short of kShownSeconds it still lives; two more seconds end one past it.
  world.RunFor(ProgressNotice::kShownSeconds - 1, 0.1);
  EXPECT_TRUE(shown.get());
  world.RunFor(2, 0.1);
  EXPECT_FALSE(shown.get());
}
