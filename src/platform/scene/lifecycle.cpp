/*
 * Moves components through creation, enabling, disabling and destruction, with the state of all
 * trees in one `World`. A change of activity is first worked out for whole trees, and only then do
 * hooks run; as a hook may destroy or enable others, the lists hold weak references and are
 * checked again as they are walked. Destruction empties references at once but frees memory only
 * in `FinishDestruction`. The frame hooks run from lists that `Refresh` fills.
 */
#include "platform/scene/internal/lifecycle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "platform/device/log.h"
#include "platform/routines/internal/scheduler.h"
#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

// An entry counts only while `life` equals the component's `life_`, which grows at each enable and
// disable. A component listed with 1, then disabled (2) and enabled again (3), has two entries,
// and only the one with 3 is run.
struct Listed {
  Ref<Component> component;
  uint32_t life;
};

struct Doomed {
  Ref<SceneMember> member;
  double when;
};

// The index is the hook's bit position in `TypeInfo::hooks` and its place in `World::listed`;
// `RunFirstFrameHooks` relies on index 0.
constexpr std::array kHookNames{"BeforeFirstFrame", "EachFrame", "EachFixedStep", "LateInFrame"};

struct World {
  std::vector<Transform*> roots;
  std::vector<Transform*> templateRoots;
  /// For each hook, the enabled components that have it, in the order in which they were enabled.
  std::array<std::vector<Listed>, kHookNames.size()> listed;
  std::vector<Doomed> doomed;
  // Owns what was destroyed but not yet freed, so a hook that destroys its own component can still
  // run to its end.
  std::vector<std::unique_ptr<Object>> graveyard;
  int liveObjects = 0;
  uint32_t componentChanges = 0;
};

// Never destroyed: statics that outlive `main` may still hold references into it.
World& world = *new World;

// An exception ends only this hook, and the caller goes on with the next component.
template <class Call>
void CallHook(Component& component, const char* hookName, Call call) {
  try {
    call();
  } catch (const std::exception& thrown) {
    Log::Fault(fmt::format("{}::{} on {}", component.typeInfo()->name, hookName, component.object()->path()), thrown);
  }
}

template <class Visit>
void ForEachInTree(SceneObject& object, Visit&& visit) {
  visit(object);
  for (Transform* child : object.transform()->childList()) ForEachInTree(*child->object(), visit);
}

void CollectComponents(SceneObject& tree, std::vector<Ref<Component>>& components) {
  ForEachInTree(tree, [&](SceneObject& object) {
    components.insert(components.end(), object.componentList().begin(), object.componentList().end());
  });
}

class CopyMap : public Remapper {
 public:
  Object* CopyOf(ObjectId original) const override {
    const auto found = copies.find(original);
    return found == copies.end() ? nullptr : found->second;
  }

  std::unordered_map<ObjectId, Object*> copies;
};

}  // namespace

const std::vector<Transform*>& RootTransforms() { return world.roots; }
int LiveObjectCount() { return world.liveObjects; }

SceneObject* Lifecycle::NewObject(std::string name, const TypeInfo& transformType, Transform* parent, Kind kind) {
  if (parent && parent->destroyed()) throw std::logic_error("an object was made under a destroyed parent");
  auto* object = new SceneObject;
  object->object_ = object;
  object->name_ = std::move(name);
  object->isTemplate_ = kind == Kind::Template || (parent && parent->object()->isTemplate_);
  // The transform is attached first and so is `components_[0]`; `Copy` skips that entry when it
  // attaches the others.
  object->transform_ = static_cast<Transform*>(Attach(*object, transformType));
  if (!object->isTemplate_) ++world.liveObjects;
  Link(*object->transform_, parent);
  return object;
}

uint32_t Lifecycle::componentChanges() { return world.componentChanges; }

Component* Lifecycle::Attach(SceneObject& object, const TypeInfo& type) {
  auto* component = static_cast<Component*>(type.Create().release());
  component->object_ = &object;
  object.components_.push_back(component);
  ++world.componentChanges;
  return component;
}

// Works in two passes: the first makes all objects and components and notes each twin in the map,
// the second fills the components. By then a reference to something later in the order finds its
// twin as well.
std::vector<SceneObject*> Lifecycle::Copy(std::span<Transform* const> originals, Transform* parent) {
  // The originals are listed first, since a tree may be copied into itself.
  std::vector<SceneObject*> sources;
  for (Transform* original : originals) {
    ForEachInTree(*original->object(), [&](SceneObject& object) { sources.push_back(&object); });
  }

  CopyMap map;
  map.copies.reserve(sources.size() * 4);
  std::vector<SceneObject*> trees;
  std::vector<std::pair<Component*, const Component*>> unfilled;
  for (const SceneObject* source : sources) {
    const Transform& from = *source->transform_;
    // Parents come before children in `sources`, so a copied parent is in the map already. Without
    // one, the copy heads a tree.
    auto* copiedParent = static_cast<Transform*>(from.parent_ ? map.CopyOf(from.parent_->id()) : nullptr);
    SceneObject* copy = NewObject(source->name_, *from.typeInfo(), copiedParent ? copiedParent : parent, Kind::Live);
    if (!copiedParent) trees.push_back(copy);
    copy->tag_ = source->tag_;
    copy->layer_ = source->layer_;
    copy->activeSelf_ = source->activeSelf_;
    copy->keep_ = source->keep_;
    from.typeInfo()->Copy(copy->transform_, &from, map);
    map.copies[source->id()] = copy;
    map.copies[from.id()] = copy->transform_;
    for (const Component* component : std::span(source->components_).subspan(1)) {
      Component* twin = Attach(*copy, *component->typeInfo());
      twin->enabled_ = component->enabled_;
      map.copies[component->id()] = twin;
      unfilled.emplace_back(twin, component);
    }
  }
  for (const auto& [twin, component] : unfilled) twin->typeInfo()->Copy(twin, component, map);
  return trees;
}

// Goes below an object only when its own activity changed. Hiding a panel whose child was switched
// off before lists the panel's components and stops at that child. The flag is set before the
// descent because each child reads its parent's.
void Lifecycle::UpdateActivity(SceneObject& object, std::vector<Ref<Component>>& changed) {
  const Transform* parent = object.transform_->parent_;
  const bool active =
      object.activeSelf_ && !object.isTemplate_ && !object.dying_ && (!parent || parent->object()->activeInHierarchy_);
  if (active == object.activeInHierarchy_) return;
  object.activeInHierarchy_ = active;
  if (object.transform_->asRect()) RectTransform::NoteLayoutChange();
  changed.insert(changed.end(), object.components_.begin(), object.components_.end());
  for (Transform* child : object.transform_->children_) UpdateActivity(*child->object(), changed);
}

// Settles the activity of all trees before the first hook, so a hook in one tree already sees the
// new state of the others.
void Lifecycle::Refresh(std::span<SceneObject* const> trees) {
  std::vector<Ref<Component>> changed;
  for (SceneObject* tree : trees) UpdateActivity(*tree, changed);

  for (const Ref<Component>& component : changed) {
    if (component && !component->object()->activeInHierarchy_) Scheduler::StopRoutines(*component);
  }
  // The platform's components wake first and sleep last, so that the game's hooks find them working.
  for (const bool firstPass : {true, false}) {
    for (const Ref<Component>& component : changed) {
      if (!component) continue;
      const bool waking = component->object()->activeInHierarchy_;
      // The first pass wakes the platform's components and puts the game's to sleep. The second
      // takes all of them, and those already done leave `Refresh` early because their state
      // agrees.
      if (!firstPass || component->typeInfo()->wakesFirst == waking) Refresh(*component);
    }
  }
}

// Runs the enable or disable hook only when the wanted state differs from `live_`. `WhenCreated`
// needs an active object, but not an enabled component.
void Lifecycle::Refresh(Component& component) {
  const auto isActive = [&] { return component.object()->activeInHierarchy_ && !component.dying_; };
  // A replaced scene wakes nothing more: it only goes to sleep, with its farewells.
  if (isActive() && !component.created_ && !IsReplaced(component)) {
    // Marked before the hook, so that a hook that leads back here does not run it twice.
    component.created_ = true;
    ++component.typeInfo()->created;
    CallHook(component, "WhenCreated", [&] { component.WhenCreated(); });
  }

  // Worked out after `WhenCreated`, which may have switched the component or its object off. In a
  // replaced scene a live component stays live until something puts it to sleep, but none becomes
  // live.
  const bool live = isActive() && component.enabled_ && (component.live_ || !IsReplaced(component));
  if (live == component.live_) return;
  component.live_ = live;
  ++component.life_;
  if (!live) return CallHook(component, "WhenDisabled", [&] { component.WhenDisabled(); });

  uint8_t hooks = component.typeInfo()->hooks;
  // A component without `BeforeFirstFrame` counts as started at once; one that has it waits for
  // `RunFirstFrameHooks`. Once started, it is not listed for that hook again.
  component.started_ |= !(hooks & TypeInfo::kBeforeFirstFrame);
  if (component.started_) hooks &= ~TypeInfo::kBeforeFirstFrame;
  for (size_t i = 0; i < world.listed.size(); ++i) {
    if (hooks >> i & 1) world.listed[i].push_back({&component, component.life_});
  }
  // Comes after the listing: if the hook disables the component, `life_` grows and the new entries
  // are outdated at once.
  CallHook(component, "WhenEnabled", [&] { component.WhenEnabled(); });
}

std::vector<Transform*>& Lifecycle::Siblings(const Transform& transform) {
  if (transform.parent_) return transform.parent_->children_;
  return transform.object()->isTemplate_ ? world.templateRoots : world.roots;
}

void Lifecycle::NoteTreeChange(Transform& transform) {
  if (transform.parent_) ++transform.parent_->childrenRevision_;
  if (transform.asRect()) RectTransform::NoteLayoutChange();
}

bool& Lifecycle::KeptAlive(const SceneMember& member) { return member.transform()->root()->object()->keptAlive_; }

void Lifecycle::Link(Transform& transform, Transform* parent) {
  transform.parent_ = parent;
  Siblings(transform).push_back(&transform);
  NoteTreeChange(transform);
  transform.MarkStale();
  transform.WhenAttached();
}

void Lifecycle::Unlink(Transform& transform) {
  // Must come while `parent_` is still set, since both this call and `Siblings` read it.
  NoteTreeChange(transform);
  std::erase(Siblings(transform), &transform);
  transform.parent_ = nullptr;
}

void Lifecycle::Reparent(Transform& transform, Transform* parent, Keep keep) {
  SceneObject& object = *transform.object();
  if (parent == transform.parent_ || object.dying_ || (parent && parent->destroyed())) return;
  if (parent && parent->IsChildOf(&transform)) throw std::logic_error(object.path() + " cannot go below itself");
  if (object.isTemplate_ || (parent && parent->object()->isTemplate_)) {
    return Log::Warning("{} keeps its parent: a template's tree cannot change", object.path());
  }

  const Matrix4 placement = transform.localToWorld();
  const Quaternion rotation = transform.rotation();
  // Read before `Unlink`, while the old root can still be reached. A part that leaves a kept tree
  // to become a root stays kept; below a parent, the new root's flag decides.
  object.keptAlive_ = KeptAlive(transform) && !parent;
  Unlink(transform);
  Link(transform, parent);
  if (keep == Keep::World) {
    transform.SetPositionAndRotation(PositionOf(placement), rotation);
    transform.setLocalScale(
        ScaleOf(parent ? parent->worldToLocal() * placement : placement, transform.localRotation()));
  }

  std::vector<Ref<Component>> moved;
  CollectComponents(object, moved);
  // Only components created before the move are told of it, not those that `Refresh` wakes for the
  // first time below.
  std::erase_if(moved, [](const Ref<Component>& component) { return !component->created_; });
  Refresh(&object);
  for (const Ref<Component>& component : moved) {
    if (component) CallHook(*component, "WhenReparented", [&] { component->WhenReparented(); });
  }
}

void Lifecycle::DestroyLater(SceneMember& doomed, float seconds) {
  // Due a microsecond early, so a clock that lands a rounding error short still counts: a request
  // at 10 for 0.5 seconds is due at 10.499999. With 0 seconds it is due at the next
  // `FinishDestruction`.
  world.doomed.push_back({&doomed, Clock::scaledNow() + seconds - 1e-6});
}

// `dying_` makes `Refresh` see the component as inactive, so a live one gets `WhenDisabled` before
// `WhenDestroyed`. A second call, even from within these hooks, returns at once.
void Lifecycle::SayFarewell(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  Refresh(component);
  if (component.created_) CallHook(component, "WhenDestroyed", [&] { component.WhenDestroyed(); });
  Scheduler::StopRoutinesAndTasks(component);
}

void Lifecycle::Bury(SceneMember& member) {
  member.Retire();
  world.graveyard.emplace_back(&member);
}

// Each stage looks at the trees anew, because the hooks of the one before may have taken objects out or put some in.
void Lifecycle::DestroyTrees(const std::vector<Ref<SceneObject>>& trees) {
  std::vector<Ref<SceneObject>> dying;
  std::vector<SceneObject*> sleeping;
  for (const Ref<SceneObject>& tree : trees) {
    if (!tree || std::exchange(tree->dying_, true)) continue;
    dying.push_back(tree);
    sleeping.push_back(tree);
  }
  Refresh(sleeping);

  // A farewell may put an object or a component into a dying tree, as a pool that hands out an object under a
  // section that is going. It goes with the tree, so it is told as well, in a further round; within reason.
  constexpr int kRounds = 8;
  // Rounds 0 to 7 say farewells; round 8 only logs what is left, which is then buried without
  // `WhenDestroyed`.
  for (int round = 0;; ++round) {
    std::vector<Ref<Component>> components;
    for (const Ref<SceneObject>& tree : dying) {
      if (!tree) continue;
      ForEachInTree(*tree, [](SceneObject& object) { object.dying_ = true; });
      CollectComponents(*tree, components);
    }
    std::erase_if(components, [](const Ref<Component>& component) { return !component || component->dying_; });
    if (components.empty()) break;
    if (round == kRounds) {
      Log::Error("{} went without a farewell: each farewell put more into a tree that was going",
                 components.front()->object()->path());
      break;
    }
    for (const bool platformsOwn : {false, true}) {
      for (const Ref<Component>& component : components) {
        if (component && component->typeInfo()->wakesFirst == platformsOwn) SayFarewell(*component);
      }
    }
  }

  for (const Ref<SceneObject>& tree : dying) {
    // A tree that lay within another dying one was buried with it, and its reference is empty by
    // now.
    if (!tree) continue;
    Unlink(*tree->transform_);
    ForEachInTree(*tree, [](SceneObject& object) {
      object.dying_ = true;
      if (!object.isTemplate_) --world.liveObjects;
      for (Component* component : object.components_) Bury(*component);
      ++world.componentChanges;
      Bury(object);
    });
  }
}

void Lifecycle::DestroyComponent(Component& component) {
  if (&component == component.transform()) throw std::logic_error("a transform goes only with its object");
  if (component.dying_) return;
  SayFarewell(component);
  // A farewell may have destroyed the whole object, and this component with it; burying it again
  // would delete it twice.
  if (component.destroyed()) return;
  std::erase(component.object()->components_, &component);
  ++world.componentChanges;
  Bury(component);
}

void Lifecycle::DestroyScene(bool keptAliveToo) {
  // What a farewell hook creates goes too, within reason.
  for (int round = 0; round < 8; ++round) {
    std::vector<Ref<SceneObject>> trees;
    for (Transform* root : world.roots) {
      if (keptAliveToo || !root->object()->keptAlive_) trees.push_back(root->object());
    }
    if (trees.empty()) return;
    DestroyTrees(trees);
  }
}

void Lifecycle::FinishDestruction() {
  for (size_t i = 0; i < world.doomed.size(); ++i) {
    // Copied, and looped by index, because the hooks of a destruction may call `DestroyLater` and
    // so make the vector move.
    const Doomed doomed = world.doomed[i];
    if (doomed.when > Clock::scaledNow()) continue;
    world.doomed[i].member = nullptr;
    Guarded("destruction", [&] { DestroyNow(doomed.member); });
  }
  std::erase_if(world.doomed, [](const Doomed& doomed) { return !doomed.member; });

  if (world.graveyard.empty()) return;
  Scheduler::StopOrphans();
  // The list is moved out before it is cleared, so whatever a destructor buries lands in a fresh
  // list for the next call.
  std::exchange(world.graveyard, {}).clear();
}

void Lifecycle::NoteSceneReplaced() {
  for (Transform* root : world.roots) {
    if (root->object()->keptAlive_) continue;
    std::vector<Ref<Component>> components;
    CollectComponents(*root->object(), components);
    for (const Ref<Component>& component : components) {
      if (component) Scheduler::StopRoutinesAndTasks(*component);
    }
  }
}

bool Lifecycle::IsReplaced(const Component& component) { return DirectLoadIsDue() && !KeptAlive(component); }

void Lifecycle::RunFirstFrameHooks() {
  std::vector<Listed>& waiting = world.listed[0];
  // The size is read at each turn, so components enabled by these hooks get theirs in the same
  // call. One disabled while waiting is passed over and listed again when it is next enabled.
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* component = waiting[i].component;
    if (!component || component->life_ != waiting[i].life || IsReplaced(*component)) continue;
    component->started_ = true;
    CallHook(*component, kHookNames[0], [&] {
      Routine routine = component->BeforeFirstFrame();
      if (!routine.done()) component->StartRoutine(std::move(routine));
    });
  }
  waiting.clear();
}

void Lifecycle::RunHooks(TypeInfo::Hook hook) {
  RunFirstFrameHooks();
  const int index = std::countr_zero<uint8_t>(hook);
  const auto step = hook == TypeInfo::kEachFrame       ? &Component::EachFrame
                    : hook == TypeInfo::kEachFixedStep ? &Component::EachFixedStep
                                                       : &Component::LateInFrame;
  const auto isStale = [](const Listed& entry) { return !entry.component || entry.component->life_ != entry.life; };
  std::vector<Listed>& listed = world.listed[index];
  std::erase_if(listed, isStale);
  // The count is fixed beforehand, so components enabled by these hooks wait for the next run.
  // Outdated entries are skipped, not erased, which keeps the indices steady.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    if (isStale(listed[i])) continue;
    Component& component = *listed[i].component;
    if (component.started_ && !IsReplaced(component))
      CallHook(component, kHookNames[index], [&] { (component.*step)(); });
  }
}

void Lifecycle::Broadcast(const char* hookName, const std::function<void(Component&)>& call) {
  for (const Ref<Component>& component : FindComponents<Component>()) {
    if (component && component->created_) CallHook(*component, hookName, [&] { call(*component); });
  }
}

}  // namespace platform
