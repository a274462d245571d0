/*
 * Builds the achievements window once and fills it from the achievement data whenever it is shown.
 * Create lays out the panel, the close button and one row per table entry, noting for each plate
 * how to draw it; Awake then leaves the window inactive. Opening activates the object, and
 * OnEnable draws missing plates, sets the gold state, refreshes the rows and starts listening for
 * commands. Closing undoes only the listening and the activation, so the built rows are reused.
 */
#include "services/achievements/WindowAchievements.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/KeepFirst.h"
#include "level/input/ControlManager.h"
#include "services/achievements/AchievementIcons.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/Plates.h"
#include "services/platform/PlatfromInitializer.h"
#include "text/LabelFontIniter.h"

using AchievementsGame::AchievementsData;
using Controls::ControlManager;

namespace {
// Plates::Panel draws its picture at this same size, as do the band and the rows below at theirs;
// change both sides together to keep them sharp.
constexpr glm::vec2 kPanel{900, 640};
constexpr glm::vec2 kViewport{820, 520};
const glm::vec4 kGold{1.0f, 0.86f, 0.35f, 1};
const glm::vec4 kPale{0.9f, 0.93f, 1.0f, 1};
const glm::vec4 kBrown{0.35f, 0.2f, 0.02f, 1};

// Each mark is drawn at its first use and then shared by all rows.
std::shared_ptr<const engine::Sprite> Mark(bool tick) {
  static std::shared_ptr<const engine::Sprite> padlock, done;
  auto& slot = tick ? done : padlock;
  if (!slot)
    slot = AchievementIcons::ToSprite(tick ? AchievementIcons::Tick(64) : AchievementIcons::Padlock(128),
                                      tick ? "Tick" : "Padlock");
  return slot;
}

engine::Text* Label(const char* name, engine::GameObject* parent, glm::vec2 size, glm::vec2 pos, int fontSize,
                    glm::vec4 colour, engine::TextAnchor align, glm::vec2 anchor = glm::vec2(0.5f)) {
  engine::Text* t = engine::ui::Label(name, parent, size, pos, fontSize, anchor);
  t->alignment = align;
  t->color = colour;
  t->gameObject()->AddComponent<LabelFontIniter>();
  return t;
}
}  // namespace

WindowAchievements* WindowAchievements::Create() {
  // Returning before anything is built keeps a second call from adding another window.
  if (WindowAchievements* live = instance.get()) return live;
  engine::World::Current().BeginBuild();
  engine::GameObject* canvas = engine::Canvas::Persistent()->gameObject();
  // The dimmed screen behind takes the pointer, so nothing under the window is clicked.
  engine::GameObject* root = engine::ui::Image("WindowAchievements", canvas, {0, 0}, {0, 0}, {0, 0, 0, 0.6f});
  root->GetComponent<engine::RectTransform>()->Stretch();
  root->GetComponent<engine::UIImage>()->raycastTarget = true;
  auto* window = root->AddComponent<WindowAchievements>();

  engine::GameObject* panel = engine::ui::Image("Panel", root, kPanel, {0, 0}, glm::vec4(1));
  // Only the drawing function is stored here; Dress calls it when the window is first enabled.
  window->plates_.push_back({panel->GetComponent<engine::UIImage>(), &Plates::Panel});
  engine::GameObject* band = engine::ui::Image("GoldSubstrate", panel, {820, 64}, {0, kPanel.y / 2 - 52}, glm::vec4(1));
  window->plates_.push_back({band->GetComponent<engine::UIImage>(), &Plates::GoldBand});
  window->goldSubstrate = band;
  // Shares the band's position but is a child of the panel, so the total stays visible while the
  // band is hidden.
  window->total_ =
      Label("Total", panel, {400, 48}, {0, kPanel.y / 2 - 52}, 32, kGold, engine::TextAnchor::MiddleCenter);

  engine::GameObject* closeButton =
      engine::ui::Image("Close", panel, {60, 60}, {kPanel.x / 2 - 44, kPanel.y / 2 - 44}, glm::vec4(1));
  window->plates_.push_back({closeButton->GetComponent<engine::UIImage>(), &Plates::CloseButton});
  closeButton->GetComponent<engine::UIImage>()->raycastTarget = true;
  closeButton->AddComponent<engine::Button>()->onClick.AddListener(
      engine::Delegate<void()>(window, &WindowAchievements::close));

  engine::GameObject* viewport = engine::ui::Image("Viewport", panel, kViewport, {0, -36}, {1, 1, 1, 0});
  // The image is fully transparent, yet it must take the pointer so that the gaps between rows can
  // be hit too.
  viewport->GetComponent<engine::UIImage>()->raycastTarget = true;
  viewport->AddComponent<engine::RectMask>();
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  window->scroll_ = scroll;
  const auto all = AchievementsData::ListAllAchs();
  // The height follows the table: 29 entries make 29 * 92 = 2668 units, seen through a viewport of
  // 520.
  engine::GameObject* content = engine::ui::Node(
      "Content", viewport, {kViewport.x, ROW_HEIGHT * static_cast<float>(all.size())}, {0, 0}, {0.5f, 1});
  auto* contentRect = content->GetComponent<engine::RectTransform>();
  // Pivot and anchor are both at the top centre, so the list starts with its first row at the top
  // of the viewport.
  contentRect->pivot = {0.5f, 1};
  contentRect->setAnchoredPosition({0, 0});
  scroll->content = contentRect;

  for (size_t i = 0; i < all.size(); ++i) {
    // Row centres lie half a slot down: -46 for the first, -138 for the second. A row of 88 in a
    // slot of 92 leaves a gap of 4.
    engine::GameObject* row =
        engine::ui::Image(std::string("Item_") + all[i].key, content, {800, 88},
                          {0, -ROW_HEIGHT * (static_cast<float>(i) + 0.5f)}, glm::vec4(1), {0.5f, 1});
    // The plus turns each lambda into a plain function pointer, giving both branches the one type
    // that Plate::draw holds. Odd indexes get the dark plate.
    window->plates_.push_back({row->GetComponent<engine::UIImage>(),
                               i % 2 == 1 ? +[] { return Plates::Row(true); } : +[] { return Plates::Row(false); }});
    row->AddComponent<ItemAchievement>();
    Row r;
    r.icon = engine::ui::Image("Icon", row, {72, 72}, {-352, 0}, glm::vec4(1))->GetComponent<engine::UIImage>();
    r.name = Label("Name", row, {500, 36}, {-50, 18}, 32, kGold, engine::TextAnchor::MiddleLeft);
    r.description = Label("Description", row, {500, 40}, {-50, -20}, 16, kPale, engine::TextAnchor::MiddleLeft);
    r.count = Label("Count", row, {120, 30}, {280, 0}, 16, kPale, engine::TextAnchor::MiddleCenter);
    r.tick = engine::ui::Image("Tick", row, {44, 44}, {360, 0}, glm::vec4(1))->GetComponent<engine::UIImage>();
    // Added in table order, because Refresh pairs rows_[i] with entry i.
    window->rows_.push_back(r);
  }
  engine::World::Current().EndBuild();
  return window;
}

void WindowAchievements::Awake() {
  if (!KeepFirst(this, instance)) {
    // The flag makes OnEnable and OnDestroy skip their work for a copy that is not the kept
    // window.
    duplicate_ = true;
    return;
  }
  AchievementIcons::Register();
  gameObject()->SetActive(false);  // closed until opened
}

void WindowAchievements::OnDestroy() {
  // A duplicate must not clear the pointer to the window that stays.
  if (!duplicate_ && instance.get() == this) instance = nullptr;
}

// Goes through the platform and does not touch this window itself; the lower-case open() is what
// shows it.
void WindowAchievements::Open() { PlatfromInitializer::ShowAchievementsUI(); }

bool WindowAchievements::Opened() {
  WindowAchievements* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowAchievements::open() { gameObject()->SetActive(true); }

void WindowAchievements::close() {
  // OnDisable may ask for the same again; the guard in Listen makes the second call do nothing.
  Listen(false);
  gameObject()->SetActive(false);
}

// The rows are refreshed only here, so progress made while the window is open appears at the next
// opening.
void WindowAchievements::OnEnable() {
  if (duplicate_) return;
  Dress();
  setGoldState();
  Refresh();
  Listen(true);
}

void WindowAchievements::OnDisable() { Listen(false); }

void WindowAchievements::Listen(bool on) {
  // Keeps adding and removing in pairs, so repeated calls cannot register a command twice.
  if (on == listening_) return;
  listening_ = on;
  using Type = ControlManager::CommandType;
  // Built anew on each call from the same object and methods, so that a removal names the same
  // callback as the earlier addition.
  const ControlManager::Callback closeIt(this, &WindowAchievements::close);
  const ControlManager::Callback up(this, &WindowAchievements::ScrollUp);
  const ControlManager::Callback down(this, &WindowAchievements::ScrollDown);
  if (on) {
    ControlManager::AddListener(Type::close, closeIt);
    ControlManager::AddListener(Type::up, up);
    ControlManager::AddListener(Type::bottom, down);
  } else {
    ControlManager::RemoveListener(Type::close, closeIt);
    ControlManager::RemoveListener(Type::up, up);
    ControlManager::RemoveListener(Type::bottom, down);
  }
}

void WindowAchievements::setGoldState() {
  const bool all = AchievementsData::CompleteAll();
  if (engine::GameObject* g = goldSubstrate.get()) g->SetActive(all);
  // Brown is for reading against the gold band, gold for the blue panel without it.
  if (engine::Text* t = total_.get()) t->color = all ? kBrown : kGold;
}

void WindowAchievements::Dress() {
  for (Plate& p : plates_)
    if (engine::UIImage* image = p.image.get()) image->sprite = p.draw();
  // With the list emptied, later openings redraw nothing; the images keep their sprites.
  plates_.clear();
}

void WindowAchievements::Refresh() {
  const auto all = AchievementsData::ListAllAchs();
  int complete = 0;
  for (size_t i = 0; i < all.size() && i < rows_.size(); ++i) {
    const char* key = all[i].key;
    const bool done = AchievementsData::IsComplete(key);
    complete += done;
    // Completing a secret achievement reveals it: its texts and badge replace the placeholder and
    // padlock at the next refresh.
    const bool hidden = all[i].secret && !done;
    std::string name = SECRET_TEXT, description = SECRET_TEXT;
    if (!hidden) AchievementsData::GetNameAndDescription(key, name, description);
    const Row& r = rows_[i];
    if (engine::Text* t = r.name.get()) t->setText(name);
    if (engine::Text* t = r.description.get()) t->setText(description);
    const int needed = AchievementsData::NeededNumAction(key);
    // Capped for display, so a stored 120 of a needed 100 reads "100 / 100". Hidden rows show
    // their count as well.
    const int count = std::min(AchievementsData::GetCurrentNumAction(key), needed);
    if (engine::Text* t = r.count.get()) t->setText(std::to_string(count).append(" / ").append(std::to_string(needed)));
    if (engine::UIImage* icon = r.icon.get())
      icon->sprite =
          hidden ? Mark(false) : engine::Resources::Load<engine::Sprite>(AchievementIcons::PATH + std::string(key));
    if (engine::UIImage* tick = r.tick.get()) {
      // Set both ways on each refresh, since the tick object is built active.
      tick->gameObject()->SetActive(done);
      tick->sprite = Mark(true);
    }
  }
  if (engine::Text* t = total_.get())
    t->setText(std::to_string(complete).append(" / ").append(std::to_string(all.size())));
}

void WindowAchievements::ScrollUp() {
  // One step is a whole slot, row and gap together, so the rows keep their alignment in the
  // viewport.
  if (engine::ScrollRect* s = scroll_.get()) s->ScrollBy({0, -ROW_HEIGHT});
}

void WindowAchievements::ScrollDown() {
  if (engine::ScrollRect* s = scroll_.get()) s->ScrollBy({0, ROW_HEIGHT});
}
