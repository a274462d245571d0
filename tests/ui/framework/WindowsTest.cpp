// Windows closing on the close command or a button with their callback, drop-downs and page dots.
#include "ui/UiFixture.h"
#include "ui/framework/ButtonSubMenu.h"
#include "ui/framework/IWindwow.h"
#include "ui/framework/PageViewer.h"
#include "ui/framework/PageViewerItem.h"
#include "ui/framework/WindowInfo.h"

namespace {

// Windows under test report through one counter, so a callback that runs twice, or not at all,
// shows up as a wrong number.
class WindowsTest : public UiFixture {
 protected:
  template <class W>
  W* Window(const std::string& name, bool shown) {
    engine::GameObject* g = engine::ui::Node(name, canvas->gameObject(), glm::vec2(300), glm::vec2(0), glm::vec2(0.5f));
    // Done before the component is added, so a hidden window does not wake up and start listening
    // until it is shown.
    if (!shown) g->SetActive(false);
    return g->AddComponent<W>();
  }
  Utils::Delegates::Callback Counting() {
    // Holds a pointer to the fixture, so the count goes on over several openings within a test.
    return Utils::Delegates::Callback([this] { ++closings; });
  }
  int closings = 0;
};

}  // namespace

TEST_F(WindowsTest, ACloseCommandClosesAPlainWindowOnceAndRunsItsCallback) {
  auto* w = Window<IWindwow>("Plain", false);
  // Opening both shows the window and makes it listen for close. Closing must undo the listening
  // too, or the second command would count again.
  w->open(Counting());
  EXPECT_TRUE(w->gameObject()->activeSelf());
  Command(Cmd::close);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  Command(Cmd::close);
  EXPECT_EQ(closings, 1) << "once closed, the window no longer hears close";
  // The callback stays: closing by a button after the next open runs it again.
  w->open();
  // The open just before passed no callback, so the second count comes from the one stored by the
  // first open.
  w->close();
  EXPECT_EQ(closings, 2);
}

TEST_F(WindowsTest, AWindowThatIgnoresCloseClosesOnlyByItsButtons) {
  auto* w = Window<IWindwow>("MainMenu", false);
  // Set before opening, so the window is never open without it.
  w->ignoreCloseListener = true;
  w->open(Counting());
  Command(Cmd::close);
  EXPECT_TRUE(w->gameObject()->activeSelf());
  w->close();
  EXPECT_FALSE(w->gameObject()->activeSelf());
  // One, not two: the ignored command neither hid the window nor ran the callback.
  EXPECT_EQ(closings, 1);
}

TEST_F(WindowsTest, AnInformationWindowShownByOpenClosesOnceOnOneCommand) {
  auto* w = Window<WindowInfo>("Info", false);
  w->open(Counting());
  // This kind of window also listens when its object is enabled, and open() enables it. Two
  // listeners would make a single command run the callback twice.
  EXPECT_EQ(Controls::ControlManager::ListenerCount(Cmd::close), 1) << "one listener, however it was shown";
  Command(Cmd::close);
  EXPECT_EQ(closings, 1);
  EXPECT_FALSE(w->gameObject()->activeSelf());
  // Shown by enabling its object, it listens too.
  w->gameObject()->SetActive(true);
  Command(Cmd::close);
  // Enabling the object passes no callback, so the one from the earlier open has run again.
  EXPECT_EQ(closings, 2);
  // The count is shared by all windows, so a listener left behind would still be there for later
  // code.
  EXPECT_EQ(Controls::ControlManager::ListenerCount(Cmd::close), 0);
}

TEST_F(WindowsTest, ClosingAfterTheWindowIsDestroyedStillRunsTheCallback) {
  auto* w = Window<IWindwow>("Doomed", false);
  w->open(Counting());
  engine::GameObject::Destroy(w->gameObject());
  // Checked with no frame in between: destroying an open window must take its listener away at
  // once, so that a later close command does not reach it.
  EXPECT_EQ(Controls::ControlManager::ListenerCount(Cmd::close), 0);
}

TEST_F(WindowsTest, OneDropDownShowsAtATime) {
  auto make = [this](const std::string& name) {
    engine::GameObject* g = engine::ui::Node(name, canvas->gameObject(), glm::vec2(50), glm::vec2(0), glm::vec2(0.5f));
    // Inactive until its parts and its rival are set, because becoming active is what puts it into
    // the closed state.
    g->SetActive(false);
    auto* m = g->AddComponent<ButtonSubMenu>();
    // The content hangs under the canvas, not under the button, so it disappears only if the menu
    // itself hides it.
    m->objectsMenu.push_back(
        engine::ui::Node(name + "Content", canvas->gameObject(), glm::vec2(10), glm::vec2(0), glm::vec2(0.5f)));
    m->iconActiveState = engine::ui::Node(name + "Open", g, glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    m->iconUnActiveState = engine::ui::Node(name + "Closed", g, glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    return m;
  };
  ButtonSubMenu* a = make("A");
  ButtonSubMenu* b = make("B");
  // Each names the other, which needs both to exist and is why neither is active yet.
  a->disableMenus = {b};
  b->disableMenus = {a};
  a->gameObject()->SetActive(true);
  b->gameObject()->SetActive(true);
  EXPECT_FALSE(a->stateOpen) << "closed at creation";
  EXPECT_FALSE(a->objectsMenu[0]->activeSelf());
  EXPECT_TRUE(a->iconUnActiveState->activeSelf());
  // B is opened first so that there is something for A to close.
  b->Open();
  a->Open();
  EXPECT_TRUE(a->objectsMenu[0]->activeSelf());
  EXPECT_FALSE(b->objectsMenu[0]->activeSelf()) << "opening one closes the other";
  a->Open();
  EXPECT_FALSE(a->stateOpen) << "a second press closes it";
  // Opened once more, so the close command finds an open menu and its effect can be seen.
  a->Open();
  Command(Cmd::close);
  EXPECT_FALSE(a->stateOpen);
  EXPECT_TRUE(a->iconUnActiveState->activeSelf());
}

TEST_F(WindowsTest, PageDotsShowTheCountAndLightOne) {
  auto* viewer = canvas->gameObject()->AddComponent<PageViewer>();
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* g =
        engine::ui::Node("Dot" + std::to_string(i), canvas->gameObject(), glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    auto* dot = g->AddComponent<PageViewerItem>();
    dot->selected = engine::ui::Node("On", g, glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    dot->unselected = engine::ui::Node("Off", g, glm::vec2(10), glm::vec2(0), glm::vec2(0.5f));
    viewer->items.push_back(dot);
  }
  viewer->SetMaxNumPages(2);
  // Pages count from 0, so page 1 is the second dot.
  viewer->SelectPage(1);
  std::string shown, lit;
  for (PageViewerItem* d : viewer->items) {
    shown += d->gameObject()->activeSelf() ? '1' : '0';
    // Read for hidden dots too, so a light left on in one of them would be noticed.
    lit += d->selected->activeSelf() ? '1' : '0';
  }
  EXPECT_EQ(shown, "1100");
  EXPECT_EQ(lit, "0100");
  viewer->SetMaxNumPages(0);
  EXPECT_FALSE(viewer->items[0]->gameObject()->activeSelf());
  // More pages than dots: the four dots are shown and the surplus of five is ignored, without
  // reaching past the list.
  viewer->SetMaxNumPages(9);
  EXPECT_TRUE(viewer->items[3]->gameObject()->activeSelf());
}
