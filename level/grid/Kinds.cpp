/*
 * Turns the entries of a level layout into working game objects. RegisterGridKinds, at the end,
 * hands the loader a builder for each kind of cell or object. A builder adds the colliders, looks
 * and components, then fills in the fields those components need. Cells are built before objects,
 * so a button or an ivy manager can look up the elements it drives by their cell. Mud, spray and
 * water have both a cell form with fixed settings and an object form that reads its settings from
 * the layout.
 */
#include "level/grid/Kinds.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/grid/BorderElement.h"
#include "level/grid/Box.h"
#include "level/grid/BoxController.h"
#include "level/grid/ButtonHedge.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/grid/Driftwood.h"
#include "level/grid/ElementLooks.h"
#include "level/grid/FreeCell.h"
#include "level/grid/Grass.h"
#include "level/grid/Hedge.h"
#include "level/grid/Ivy.h"
#include "level/grid/IvyManager.h"
#include "level/grid/LevelSetting.h"
#include "level/grid/Mud.h"
#include "level/grid/Pit.h"
#include "level/grid/Portal.h"
#include "level/grid/Resource.h"
#include "level/grid/Sand.h"
#include "level/grid/Spray.h"
#include "level/grid/Stone.h"
#include "level/grid/Tree.h"
#include "level/grid/Water.h"
#include "level/hud/CloudGameObject.h"
#include "level/hud/HealthIndicator.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"

namespace {

using glm::vec3;
namespace GEL = GameElementsList;

// A collider standing on the cell, from the ground up.
void CellCollider(engine::GameObject& g, float width, float height, bool trigger) {
  // A height of 0.5 puts the centre at 0.25, so the box spans 0 to 0.5. The width serves for both
  // x and z.
  auto* c = g.AddComponent<engine::BoxCollider>(vec3(width, height, width), vec3(0, height / 2, 0));
  c->isTrigger = trigger;
}

template <class Element>
LevelLoader::CellBuilder Simple(float width, float height, bool trigger) {
  // The sizes are captured by value because the builder is kept and runs after this call has
  // returned. A width of 0, as for a free cell, means no collider.
  return [=](engine::GameObject& g) {
    g.AddComponent<Element>();
    if (width > 0) CellCollider(g, width, height, trigger);
  };
}

void GrassCell(engine::GameObject& g, bool accessBoxMoving) {
  // Boxes may not cross some tiles, but the mower cuts them all alike.
  g.setTag(GEL::GRASS);
  // The material is left null for GrassMaterialLoader, which Grass adds in Awake. That loader
  // searches for a renderer, so the renderer goes on before Grass.
  g.AddComponent<engine::MeshRenderer>(LevelLook::Parts().grass, nullptr);
  auto* box = g.AddComponent<engine::BoxCollider>(Grass::SIZE_COLLIDER_BOX, vec3(0, 0.05f, 0));
  box->isTrigger = true;
  // Grass::Start reads this flag to choose the kind it registers, so it has to be set before the
  // tile starts.
  g.AddComponent<Grass>()->accessBoxMoving = accessBoxMoving;
  // Crates stop at these until they are cut: the tufts say so, and go with the grass.
  if (!accessBoxMoving)
    engine::GameObject::Create("Tufts", &g.transform())
        ->AddComponent<engine::MeshRenderer>(LevelLook::Parts().tufts, LevelLook::Parts().straw);
}

void SprayCell(engine::GameObject& g, float angularVelocity) {
  const LevelLook::Looks& l = LevelLook::Parts();
  g.setTag(GEL::SPRAY);
  auto* box = g.AddComponent<engine::BoxCollider>(vec3(0.6f, 0.5f, 0.6f), vec3(0, 0.25f, 0));
  box->isTrigger = true;
  engine::GameObject* spray = engine::GameObject::Create("Spray", &g.transform());
  spray->AddComponent<engine::MeshRenderer>(l.sprinkler, l.water);
  engine::GameObject* fountain = engine::GameObject::Create("Fountain", &g.transform());
  fountain->AddComponent<engine::MeshRenderer>(l.sprinkler, l.water);
  // The fountain is the same mesh as the spray, stretched to three times the height, and it begins
  // hidden.
  fountain->transform().setLocalScale(vec3(1.6f, 3, 1.6f));
  fountain->SetActive(false);
  auto* s = g.AddComponent<Spray>();
  s->spray = spray;
  s->fountain = fountain;
  s->angularVelocity = angularVelocity;
}

void PlaceAt(engine::GameObject& g, const Modules::Point& p) {
  g.transform().setPosition(vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)));
}

// The element of type T built on the cell p of this layout (objects are built after cells).
template <class T>
T* OnCell(engine::GameObject& object, const Modules::Point& p) {
  // Climbs from the object to its holder and on to the layout, then looks down into "Cells". If a
  // step of that path is missing the result is null, and callers skip the point.
  engine::Transform* objects = object.transform().parent();
  engine::Transform* cells = objects && objects->parent() ? objects->parent()->Find("Cells") : nullptr;
  if (!cells) return nullptr;
  // Local positions are compared, so it does not matter where the layout as a whole stands. An
  // object on the right cell without a T is passed over and the search goes on.
  for (engine::Transform* t : cells->children())
    if (Modules::Point::GetPoint(t->localPosition()) == p)
      if (T* e = t->gameObject()->GetComponent<T>()) return e;
  return nullptr;
}

// Null for a name the bank does not have, so a caller can do without that sound.
std::shared_ptr<engine::AudioClip> Sound(const char* name) {
  return engine::SoundBank::Has(name) ? engine::SoundBank::Get(name) : nullptr;
}

// A crate the mower pushes, kinematic: it moves only by its tween.
Box* BoxCell(engine::GameObject& g, bool straps) {
  g.AddComponent<engine::Rigidbody>()->isKinematic = true;
  g.AddComponent<engine::BoxCollider>(vec3(0.8f), vec3(0, 0.4f, 0));
  ElementLooks::Crate(g, straps);
  return g.AddComponent<Box>();
}

// The part both breakable kinds share. The caller passes bodies, the pieces of the unbroken look,
// and can still set further fields on the returned component.
DestructibleStaticObj* Breakable(engine::GameObject& g, std::vector<engine::GameObject*> bodies, int hitPoints) {
  auto* d = g.AddComponent<DestructibleStaticObj>();
  d->bodies = std::move(bodies);
  // The count must fit int8_t and allow at least one hit: 0 becomes 1, and 200 becomes 127 where a
  // bare cast would give -56.
  d->numHitPoint = static_cast<int8_t>(std::clamp(hitPoints, 1, 127));
  d->explosion = ElementLooks::Splinters(g);
  d->healthIndicator = HealthIndicator::Attach(g);
  d->audioSource = g.AddComponent<engine::AudioSource>();
  d->audioSource->setPlayOnAwake(false);
  // A missing sound leaves its list empty.
  if (auto hit = Sound("boxHit")) d->audioClipsHit.push_back(hit);
  if (auto crash = Sound("boxCrash")) d->audioClipsCrashes.push_back(crash);
  return d;
}

void WaterCell(engine::GameObject& g, bool initAsCell, bool skipCorrectCollider, bool failBox) {
  g.setTag(GEL::WATER);
  auto* c = g.AddComponent<engine::BoxCollider>(vec3(1, 0.1f, 1), vec3(0, 0.05f, 0));
  c->isTrigger = true;
  ElementLooks::Water(g);
  auto* w = g.AddComponent<Water>();
  w->initAsCell = initAsCell;
  w->skipCorrectCollider = skipCorrectCollider;
  w->failBox = failBox;
  // The planks go under the water's parent, not under the water, so hiding the water object does
  // not hide them too. The local position fits because both share that parent. Without a parent no
  // planks are made.
  if (engine::Transform* parent = g.transform().parent())
    w->filledLook = ElementLooks::FilledWater(*parent->gameObject(), g.transform().localPosition());
}

void IvyCell(engine::GameObject& g) {
  g.setTag(GEL::IVY);
  auto* c = g.AddComponent<engine::BoxCollider>(vec3(0.8f, 0.3f, 0.8f), vec3(0, 0.15f, 0));
  c->isTrigger = true;
  // The look and the collider come before Ivy, whose Awake searches for an animator and a box
  // collider. The centre given above is the one Ivy::Start saves as the grown position.
  ElementLooks::IvyPatch(g);
  g.AddComponent<Ivy>();
}

void HedgeCell(engine::GameObject& g) {
  g.setTag(GEL::HEDGE);
  auto* wall = g.AddComponent<engine::BoxCollider>(vec3(1, 0.9f, 1), vec3(0, 0.45f, 0));
  // Built before the Hedge component, whose Awake looks among the children for the animator that
  // sinks and raises the fence.
  engine::GameObject* sparks = ElementLooks::ElectricFence(g);
  auto* h = g.AddComponent<Hedges::Hedge>();
  // Hide switches off both the wall and the sparks, and Show brings them back, so Hedge needs a
  // pointer to each.
  h->wall = wall;
  h->sparks = sparks;
}

void DestructibleBoxObject(engine::GameObject& g, const LevelObject& o) {
  const Modules::Point p = o.Point("at");
  PlaceAt(g, p);
  g.setName("BoxDistr " + p.ToString());  // portals and buttons know boxes by name
  g.setTag(GEL::DESCTRUCTIBLE_STATIC_OBJECT);
  BoxCell(g, true);
  std::vector<engine::GameObject*> bodies;
  // Collected before Breakable runs, because that adds the splinters as another child, and they
  // must not count as a piece of the crate.
  for (engine::Transform* t : g.transform().children()) bodies.push_back(t->gameObject());
  Breakable(g, bodies, o.Int("numHitPoint"));
}

void DestructibleObject(engine::GameObject& g, const LevelObject& o) {
  PlaceAt(g, o.Point("at"));
  const bool isStatic = o.Bool("isStaticObj");
  // The same layout flag chooses the tag here and is copied to the component below, so the two
  // agree.
  g.setTag(isStatic ? GEL::DESCTRUCTIBLE_STATIC_OBJECT : GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT);
  const bool fence = o.String("model") == "Fence";
  g.setName(o.String("model") + " " + o.Point("at").ToString());
  // A fence fills nearly the whole cell along x but is only 0.3 deep; other models get the 0.8
  // cube of a crate. Both rest on the ground, as 0.4 is half of 0.8.
  g.AddComponent<engine::BoxCollider>(fence ? vec3(0.96f, 0.8f, 0.3f) : vec3(0.8f), vec3(0, 0.4f, 0));
  auto* d = Breakable(g, fence ? ElementLooks::Fence(g) : ElementLooks::StaticCrate(g), o.Int("numHitPoint"));
  d->isStaticObj = isStatic;
  d->SkipFreeCellWhenDestroy = o.Bool("SkipFreeCellWhenDestroy");
}

void PortalObject(engine::GameObject& g, const LevelObject& o) {
  PlaceAt(g, o.Point("at"));
  auto* c = g.AddComponent<engine::BoxCollider>(vec3(0.5f), vec3(0, 0.25f, 0));
  c->isTrigger = true;
  ElementLooks::PortalRing(g, false);
  engine::GameObject* exit = engine::GameObject::Create("Exit", &g.transform());
  // The exit is a child of the portal, yet its layout point is a grid cell and not an offset.
  // PlaceAt therefore sets its position, not its local position.
  PlaceAt(*exit, o.Point("exit"));
  ElementLooks::PortalRing(*exit, true);
  g.AddComponent<Portal>()->exitPortal = &exit->transform();
}

void HedgeButtonObject(engine::GameObject& g, const LevelObject& o) {
  const Modules::Point at = o.Point("at");
  PlaceAt(g, at);
  g.setTag(GEL::HEDGE_BUTTON);
  // A button is also a Resource element, with its kind changed to that of a button.
  g.AddComponent<Resource>()->type = GEL::HEDGE_BUTTON;
  auto* c = g.AddComponent<engine::BoxCollider>(vec3(0.8f, 0.3f, 0.8f), vec3(0, 0.15f, 0));
  c->isTrigger = true;
  ElementLooks::ButtonPlate(g);
  auto* b = g.AddComponent<Hedges::ButtonHedge>();
  b->withTimer = o.Bool("withTimer");
  // Clamped to what uint8_t can hold: 300 becomes 255 where a bare cast would give 44.
  b->timeToEnable = static_cast<uint8_t>(std::clamp(o.Int("timeToEnable"), 0, 255));
  const std::vector<Modules::Point> line = o.Points("hedges");
  // Asks about the cells named in the layout, not the hedges found, so a listed cell without a
  // hedge still counts as a neighbour.
  auto listed = [&](const Modules::Point& p) { return std::find(line.begin(), line.end(), p) != line.end(); };
  for (const Modules::Point& p : line) {
    Hedges::Hedge* h = OnCell<Hedges::Hedge>(g, p);
    if (!h) continue;
    b->hedges.push_back(h);
    // A fence runs along its line: across z when its neighbours in the line are there.
    const bool alongX = listed(p + Modules::Point(1, 0)) || listed(p + Modules::Point(-1, 0));
    // With (2, 5) and (2, 6) listed, each has a neighbour only along z, so both fences are turned.
    // A corner has neighbours both ways and, like a lone fence, keeps its direction along x.
    const bool alongZ = listed(p + Modules::Point(0, 1)) || listed(p + Modules::Point(0, -1));
    if (alongZ && !alongX) ElementLooks::TurnFence(*h->gameObject());
  }
  // Only a timed button gets a cloud, 1.1 above its plate.
  if (b->withTimer) b->countiersGUI.push_back(CloudGameObject::Create(&g.transform(), vec3(0, 1.1f, 0)));
}

void IvyManagerObject(engine::GameObject& g, const LevelObject& o) {
  auto* m = g.AddComponent<IvyManager>();
  // IvyManager::Awake scales the two holds by the number of patches and gives up on an empty list,
  // so the delays and the list must both be filled in before it wakes.
  m->delayToHide = o.Float("delayToHide");
  m->delayToShow = o.Float("delayToShow");
  m->delayBetweenIvy = o.Float("delayBetweenIvy");
  // The order in the layout becomes the order in which the patches grow and retract. Points
  // without ivy are left out, so they do not count towards the scaling.
  for (const Modules::Point& p : o.Points("ivy"))
    if (Ivy* i = OnCell<Ivy>(g, p)) m->ivyArr.push_back(i);
}

}  // namespace

void RegisterGridKinds() {
  // This hook and the splash prefab are set on every call, as they come before the check that
  // skips the kinds.
  LevelSetting::onNumFailsBoxes = [](uint8_t n) { GameControllers::BoxController::SetNumFails(n); };
  engine::Resources::RegisterPrefab(Water::SprayEx, ElementLooks::Splash);
  // Grass stands for the whole set: once it is registered, a later call adds none of the kinds
  // below. A kind that must be renewed on each call belongs above this line.
  if (LevelLoader::HasCellKind(GEL::GRASS)) return;
  LevelLoader::RegisterCellKind(GEL::FREE, Simple<FreeCell>(0, 0, false));
  // Borders and trees are solid; stone, sand and driftwood are triggers, so they detect contact
  // without blocking.
  LevelLoader::RegisterCellKind(GEL::BORDER_ELEMENT, Simple<BorderElement>(1.f, 1.f, false));
  LevelLoader::RegisterCellKind(GEL::TREE, Simple<Tree>(0.8f, 1.f, false));
  LevelLoader::RegisterCellKind(GEL::STONE, Simple<Stone>(0.8f, 0.5f, true));
  LevelLoader::RegisterCellKind(GEL::SAND, Simple<Sand>(1.f, 0.2f, true));
  LevelLoader::RegisterCellKind(GEL::DRIFTWOOD, Simple<Driftwood>(0.8f, 0.3f, true));
  LevelLoader::RegisterCellKind(GEL::RESOURCE, [](engine::GameObject& g) {
    g.AddComponent<Resource>()->type = GEL::RESOURCE;
    CellCollider(g, 0.5f, 0.5f, true);
  });
  LevelLoader::RegisterCellKind(GEL::GRASS, [](engine::GameObject& g) { GrassCell(g, true); });
  LevelLoader::RegisterCellKind(GEL::GRASS_BLOCK_BOX_MOVING, [](engine::GameObject& g) { GrassCell(g, false); });
  // A spray cell has a fixed angular velocity of 10; the "Spray" object below takes its own from
  // the layout.
  LevelLoader::RegisterCellKind(GEL::SPRAY, [](engine::GameObject& g) { SprayCell(g, 10); });
  LevelLoader::RegisterCellKind(GEL::FALL, Pit::BuildCell);
  LevelLoader::RegisterCellKind(GEL::MUD, [](engine::GameObject& g) { Mud::BuildCell(g, false, false); });
  // Unlike the mud cell, which passes false for both flags, this form lets the layout set them.
  LevelLoader::RegisterObjectKind("Mud", [](engine::GameObject& g, const LevelObject& o) {
    const Modules::Point p = o.Point("at");
    g.transform().setPosition(vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)));
    Mud::BuildCell(g, o.Bool("skipCorrectCollider"), o.Bool("noRegister"));
  });
  LevelLoader::RegisterObjectKind("Spray", [](engine::GameObject& g, const LevelObject& o) {
    const Modules::Point p = o.Point("at");
    g.transform().setPosition(vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)));
    SprayCell(g, o.Float("angularVelocity"));
  });
  // The plain crate has no straps and gets no hit points; "DestructibleBox" below builds on the
  // same crate and adds both.
  LevelLoader::RegisterCellKind(GEL::BOX, [](engine::GameObject& g) { BoxCell(g, false); });
  // A water cell has initAsCell and failBox on and skipCorrectCollider off; the "Water" object
  // chooses all three in the layout.
  LevelLoader::RegisterCellKind(GEL::WATER, [](engine::GameObject& g) { WaterCell(g, true, false, true); });
  LevelLoader::RegisterCellKind(GEL::IVY, IvyCell);
  LevelLoader::RegisterCellKind(GEL::HEDGE, HedgeCell);
  LevelLoader::RegisterObjectKind("Water", [](engine::GameObject& g, const LevelObject& o) {
    PlaceAt(g, o.Point("at"));
    WaterCell(g, o.Bool("initAsCell"), o.Bool("skipCorrectCollider"), o.Bool("failBox"));
  });
  LevelLoader::RegisterObjectKind("DestructibleBox", DestructibleBoxObject);
  LevelLoader::RegisterObjectKind("DestructibleStaticObj", DestructibleObject);
  LevelLoader::RegisterObjectKind("Portal", PortalObject);
  LevelLoader::RegisterObjectKind("HedgeButton", HedgeButtonObject);
  LevelLoader::RegisterObjectKind("IvyManager", IvyManagerObject);
}
