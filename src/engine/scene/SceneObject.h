#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"

namespace smudgery {

class Component;

/// Which pose an object keeps when it changes parent.
enum class Keep { World, Local };
/// Which objects a search below an object visits. The object itself is always visited.
enum class Search { Active, All };

/// A node of the scene: a name, a transform, components and children. The scene owns it; others hold a Ref.
class SceneObject final : public Referent {
public:
    /// An empty, active object.
    static SceneObject& Create(std::string name, Ref<SceneObject> parent = nullptr);

    /// Use Create.
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    // Copying, of a template or of a live subtree. Described fields are copied, and references that lie inside the
    // subtree are re-pointed. The copy has the same name, and its OnCreate and OnEnable run before these return.

    /// The copy keeps the local pose.
    SceneObject& Instantiate(Ref<SceneObject> parent = nullptr) const;
    /// The copy starts at this world pose.
    SceneObject& Instantiate(const Vec3& position, const Quat& rotation, Ref<SceneObject> parent = nullptr) const;

    /// Destroys the subtree when the frame ends, or after so many scaled seconds.
    void Destroy(float delay = 0);
    void DestroyNow();
    /// Lets the object's root survive scene changes.
    void MakePersistent();
    /// Whether the object is part of a template, which is never active in the hierarchy.
    bool IsTemplate() const;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by '/'.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    bool HasTag(std::string_view tag) const { return m_tag == tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    /// The object's own flag.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// Whether it and all its ancestors are active.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    // Hierarchy.

    Ref<SceneObject> Parent() const { return m_parent; }
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
    /// A snapshot, which is safe to walk while the hierarchy changes.
    std::vector<Ref<SceneObject>> Children() const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws for an index out of range.
    SceneObject& Child(int index) const { return *m_children.at(static_cast<size_t>(index)); }
    /// The direct child of that name; "A/B" goes on to its child.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// Also true for the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// An index past the end moves it to the end.
    void SetSiblingIndex(int index);

    // Transform. Without "Local" a value is in world space.

    const Vec3& LocalPosition() const { return m_position; }
    const Quat& LocalRotation() const { return m_rotation; }
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    /// The product of the scales up the hierarchy.
    Vec3 Scale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void Translate(const Vec3& worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(const Vec3& degrees) { SetLocalRotation(m_rotation * Euler(degrees)); }
    /// Turns nothing when the target is where the object is.
    void LookAt(const Vec3& target, const Vec3& up = kUp);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(const Vec3& local) const { return MultiplyPoint(LocalToWorld(), local); }
    Vec3 InverseTransformPoint(const Vec3& world) const;
    /// Changes whenever the world transform may have; lets caches skip objects that stood still.
    uint32_t TransformVersion() const;

    // Components. T may be a base class or an interface. Searches go depth first, in child order.

    /// Adds a component; on an active object its OnCreate and OnEnable run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component);

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first T on this object, as a plain pointer for use on the spot; serves for interfaces.
    template <class T>
    T* Find() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> Get() const {
        return Find<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendComponents(found);
        return found;
    }

    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !m_parent ? own : m_parent->GetInParents<T>();
    }

    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i) {
            if (m_children[i]->IsSearched(search)) found = m_children[i]->GetInChildren<T>(search);
        }
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        AppendSubtree(found, search);
        return found;
    }

private:
    friend class Component;
    friend class ObjectFactory;
    friend class World;

    bool IsSearched(Search search) const { return search == Search::All || m_activeSelf; }

    template <class T>
    void AppendComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    template <class T>
    void AppendSubtree(std::vector<Ref<T>>& found, Search search) const {
        AppendComponents(found);
        for (const auto& child : m_children) {
            if (child->IsSearched(search)) child->AppendSubtree(found, search);
        }
    }

    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    const SceneObject& Root() const;
    void InvalidateTransform();
    /// Brings the subtree's active state, and then its components, in line with the flags.
    void RefreshActive();
    void PropagateActive(std::vector<Ref<Component>>& affected);
    void ExpireSubtree();

    std::string m_name;
    std::string m_tag;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec3 m_position;
    Quat m_rotation;
    Vec3 m_scale{1};
    mutable Mat4 m_localToWorld;
    mutable uint32_t m_transformVersion = 0;
    mutable bool m_transformStale = true;

    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_active = false;
    bool m_persistent = false;
    bool m_templateRoot = false;
    /// Held inactive while it is being built or destroyed.
    bool m_held = false;
    bool m_dying = false;
};

}  // namespace smudgery
