/*
 * Maintains the tree of scene objects and two values cached in it: whether an object is active,
 * and its world matrix. Activity is pushed down: a changed flag goes through RefreshActive, which
 * updates the subtree first and only then has the World sync the affected components. Matrices are
 * pulled: setters mark the subtree stale, and LocalToWorld recomputes on demand. Each change of
 * parent or sibling order moves the owning pointer out through World::Detach and back into the
 * list that Siblings picks.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/assets/ObjectFactory.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace smudgery {
namespace {

/// Many times the largest scene: data that multiplies objects is stopped here, before it takes all memory.
constexpr int kMostObjects = 50'000;
// Counts templates too, and falls only when an object's memory is released, not when it expires.
int s_objectCount = 0;

}  // namespace

SceneObject& SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    SceneObject& object = World::Current().NewObject(std::move(name), parent.Get());
    // `m_active` starts out false, so this step is what turns a new object on.
    object.RefreshActive();
    return object;
}

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {
    // Thrown before the count goes up: no destructor runs for an object whose constructor threw,
    // so nothing would take the increment back.
    if (s_objectCount == kMostObjects) throw std::length_error("there are too many objects to make '" + m_name + "'");
    ++s_objectCount;
}

SceneObject::~SceneObject() { --s_objectCount; }

SceneObject& SceneObject::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& copy = ObjectFactory::Copy(*this, parent);
    World::Current().Release({&copy});
    return copy;
}

SceneObject& SceneObject::Instantiate(const Vec3& position, const Quat& rotation, Ref<SceneObject> parent) const {
    SceneObject& copy = ObjectFactory::Copy(*this, parent);
    // The pose is set before Release, so that it is in place when the copy's components start.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    World::Current().Release({&copy});
    return copy;
}

void SceneObject::Destroy(float delay) { World::Current().DestroyLater(*this, delay); }
void SceneObject::DestroyNow() { World::Current().Destroy({this}); }

void SceneObject::MakePersistent() {
    // Only the root carries the flag, so the request climbs to it.
    if (m_parent) return m_parent->MakePersistent();
    m_persistent = true;
}

bool SceneObject::IsTemplate() const { return Root().m_templateRoot; }

std::string SceneObject::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount)
        throw std::out_of_range("no layer has the number " + std::to_string(layer));
    m_layer = layer;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) != active) RefreshActive();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // A parent that has been destroyed resolves to null, so it counts as a move to the roots.
    if (!IsAlive() || m_dying || parent == m_parent) return;
    if (IsTemplate() || (parent && parent->IsTemplate())) throw std::logic_error("templates can't be re-parented");
    // IsWithin holds for the object itself too, so this also refuses an object as its own parent.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " can't become its own descendant");

    // The world pose is derived from `m_parent`, so it has to be read before that changes.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    // Root() is still the old root here. A child that leaves a persistent root to become a root
    // itself stays persistent; below a new parent, that parent's root decides.
    m_persistent = Root().m_persistent && !parent;

    // Siblings() follows `m_parent`, so the object leaves its old list before the assignment and
    // joins the new one after it.
    std::unique_ptr<SceneObject> self = World::Detach(*this);
    m_parent = parent.Get();
    Siblings().push_back(std::move(self));
    InvalidateTransform();

    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = m_parent ? m_parent->Scale() : Vec3(1);
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. With a zero axis
        // above there is nothing to divide by, and the local scale stays as it was.
        if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
    }
    // Comes last, so that component callbacks meet the finished hierarchy and pose.
    RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : m_children) {
        // The first child with a matching name decides: if the rest of the path isn't below it,
        // later children of the same name aren't tried.
        if (child->m_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? Ref<SceneObject>(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    std::unique_ptr<SceneObject> self = World::Detach(*this);
    auto& siblings = Siblings();
    // The index counts positions among the other siblings, as the object has already been taken
    // out: moving A to 2 in A, B, C gives B, C, A.
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void SceneObject::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_position, position) != position) InvalidateTransform();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    if (m_rotation == rotation) return;
    m_rotation = glm::normalize(rotation);
    InvalidateTransform();
}

void SceneObject::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_scale, scale) != scale) InvalidateTransform();
}

// Multiplied up the hierarchy rather than read from the world matrix, where scale is mixed in.
Quat SceneObject::Rotation() const { return m_parent ? m_parent->Rotation() * m_rotation : m_rotation; }
Vec3 SceneObject::Scale() const { return m_parent ? m_parent->Scale() * m_scale : m_scale; }

void SceneObject::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    SetLocalRotation(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = Normalized(target - Position());
    if (direction != Vec3()) SetRotation(LookRotation(direction, up));
}

const Mat4& SceneObject::LocalToWorld() const {
    if (m_transformStale) {
        const Mat4 local = Compose(m_position, m_rotation, m_scale);
        // Asking the parent refreshes stale ancestors first, so an up-to-date object never sits
        // below a stale one. InvalidateTransform relies on this.
        m_localToWorld = m_parent ? m_parent->LocalToWorld() * local : local;
        m_transformStale = false;
        // Counts recomputations, so several setter calls between two reads raise it once.
        ++m_transformVersion;
    }
    return m_localToWorld;
}

// Step by step rather than by an inverse matrix, so that an axis scaled to zero gives zero and not NaN.
Vec3 SceneObject::InverseTransformPoint(const Vec3& world) const {
    // Undoes the ancestors first, then this object's position, rotation and scale. Unrotated at x
    // = 1 with scale 2, a world x of 5 gives (5 - 1) / 2 = 2.
    Vec3 local = Inverse(m_rotation) * ((m_parent ? m_parent->InverseTransformPoint(world) : world) - m_position);
    for (int axis = 0; axis < 3; ++axis) local[axis] = m_scale[axis] == 0 ? 0 : local[axis] / m_scale[axis];
    return local;
}

uint32_t SceneObject::TransformVersion() const {
    // The version moves only when the matrix is recomputed, so a pending change has to be applied
    // before it is read.
    LocalToWorld();
    return m_transformVersion;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    // The reference stays good if callbacks add more components, since the list then moves only
    // its pointers.
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_object = this;
    added.m_serial = World::Current().NextSerial();
    // OnCreate and OnEnable can run in here, so the owner and serial must be set by now.
    added.SyncLifecycle();
    return added;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    if (m_parent) return m_parent->m_children;
    // Template roots are kept in a list of their own, which is why Scene::Roots doesn't return
    // them.
    return m_templateRoot ? World::Current().m_templates : World::Current().m_roots;
}

const SceneObject& SceneObject::Root() const { return m_parent ? m_parent->Root() : *this; }

// Below a stale transform every transform is stale already.
void SceneObject::InvalidateTransform() {
    if (std::exchange(m_transformStale, true)) return;
    for (const auto& child : m_children) child->InvalidateTransform();
}

void SceneObject::RefreshActive() {
    // Held as Refs, because a callback for one component may destroy another that is still in the
    // list.
    std::vector<Ref<Component>> affected;
    PropagateActive(affected);
    World::Current().SyncLifecycles(affected);
}

void SceneObject::PropagateActive(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && !m_held && !m_templateRoot && (!m_parent || m_parent->m_active);
    // Children depend on this object only through `m_active`, so when it stays the same nothing
    // below needs a visit.
    if (std::exchange(m_active, active) == active) return;
    for (const auto& component : m_components) affected.emplace_back(*component);
    for (const auto& child : m_children) child->PropagateActive(affected);
}

void SceneObject::ExpireSubtree() {
    for (const auto& component : m_components) World::Expire(*component);
    for (const auto& child : m_children) child->ExpireSubtree();
    // Last, so that Refs to this object still resolve while its components and descendants expire.
    Expire();
}

}  // namespace smudgery
