// The windows kept for the whole run: made once, hidden, their pictures drawn when they first show.
#include "engine/widgets/UIImage.h"
#include "ui/KeptWindows.h"
#include "ui/UiFixture.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/WindowCurrentRank.h"

namespace {

class KeptWindowsTest : public UiFixture {
 protected:
  // The drawn pictures under the object, and how many of them have their picture.
  static std::pair<int, int> Pictures(engine::GameObject* root, bool includeHidden) {
    int pictures = 0, drawn = 0;
    for (SpriteOnShow* s : root->GetComponentsInChildren<SpriteOnShow>(includeHidden)) {
      ++pictures;
      if (auto* image = s->GetComponent<engine::UIImage>(); image && image->sprite) ++drawn;
    }
    return {pictures, drawn};
  }
};

}  // namespace

TEST_F(KeptWindowsTest, AKeptWindowDrawsItsPicturesOnlyWhenItFirstShows) {
  KeptWindows::MakeNow();
  for (engine::GameObject* w : {WindowMessage::instance->gameObject(), WindowCurrentRank::instance->gameObject()}) {
    const auto [pictures, drawn] = Pictures(w, true);
    EXPECT_GT(pictures, 0) << w->name();
    EXPECT_EQ(drawn, 0) << w->name() << " drew its pictures while hidden";
  }

  WindowMessage::ShowMessage("HELLO", {});
  Frame();
  const auto [shown, drawn] = Pictures(WindowMessage::instance->gameObject(), false);
  EXPECT_GT(shown, 0);
  EXPECT_EQ(drawn, shown) << "every picture the shown window shows is drawn";
  EXPECT_EQ(Pictures(WindowCurrentRank::instance->gameObject(), true).second, 0) << "the others stay undrawn";
}
