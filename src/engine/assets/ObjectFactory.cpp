/*
 * Builds object trees in two passes, and copies existing trees in a similar way. Fill and
 * BuildChild first create the objects and attach their components, while the field data waits in
 * m_unread. ReadFields then goes through that list, when everything a field might refer to exists.
 * Copy clones a tree with CopyInto, which notes each original and its twin in a CopyMap, and
 * afterwards repoints the references in the new components.
 */
#include "engine/assets/ObjectFactory.h"

#include <cctype>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/DocumentComposer.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"

namespace smudgery {
namespace {

// Calls are nested on purpose: an inner one confines a mistake to a single entry, while an outer
// one catches what fails while the entries themselves are being listed.
template <class Call>
void ReportingMistakes(const Call& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Assets::Report(error);
    }
}

SceneObject& NewObjectNamed(const DataNode& key, SceneObject* parent) {
    try {
        // A name that is too long is an authoring mistake here, so it is failed through the key
        // like other document errors.
        return World::Current().NewObject(std::string(WithoutSuffix(key.Text())), parent);
    } catch (const std::length_error& error) {
        key.Fail(error.what());
    }
}

int ReadLayer(const DataNode& node) {
    const std::optional<int> layer = Layers::Find(node.Text());
    if (!layer) node.Fail("unknown layer '" + node.Text() + "'");
    return *layer;
}

}  // namespace

std::vector<SceneObject*> ObjectFactory::BuildScene(const DataNode& document) {
    ObjectFactory factory;
    std::vector<SceneObject*> roots;
    // Roots made before a failure stay in the list, and their fields are still read below.
    ReportingMistakes([&] {
        for (const auto& section : document.Entries()) {
            for (const auto& entry : section.value.Entries()) roots.push_back(&factory.BuildChild(nullptr, entry));
        }
    });
    factory.ReadFields(roots);
    return roots;
}

void ObjectFactory::BuildTemplate(SceneObject& root, const DataNode& document) {
    ObjectFactory factory;
    factory.Fill(root, document);
    // A template has no scene roots to offer for looking up references.
    factory.ReadFields({});
}

void ObjectFactory::Fill(SceneObject& object, const DataNode& body) {
    ReportingMistakes([&] {
        // An object's components are created before its children's, wherever they are written.
        for (const bool children : {false, true}) {
            for (const DataNode::Entry& entry : body.Entries()) {
                // The first pass takes everything but "children" and the second takes only that. A
                // failing entry is reported and its siblings are still handled.
                if ((entry.key.Text() == "children") == children) ReportingMistakes([&] { FillEntry(object, entry); });
            }
        }
    });
}

// Applies one entry of an object's body. Built-in properties take effect at once and are matched
// first, so a component with one of those names can't be reached. Any other name has to be a
// registered component.
void ObjectFactory::FillEntry(SceneObject& object, const DataNode::Entry& entry) {
    const auto& [key, value] = entry;
    const std::string& name = key.Text();
    if (name == "position") return object.SetLocalPosition(ReadAs<Vec3>(value));
    if (name == "rotation") return object.SetLocalRotation(ReadAs<Quat>(value));
    if (name == "scale") return object.SetLocalScale(ReadAs<Vec3>(value));
    if (name == "tag") return object.SetTag(ReadAs<std::string>(value));
    if (name == "layer") return object.SetLayer(ReadLayer(value));
    if (name == "active") return object.SetActive(ReadAs<bool>(value));
    if (name == "children") {
        for (const DataNode::Entry& child : value.Entries()) BuildChild(&object, child);
        return;
    }

    const ComponentType* type = ComponentType::Named(WithoutSuffix(name));
    // The case of the first letter only picks the wording: "Bouy" is reported as a component,
    // "postion" as a property.
    if (!type)
        key.Fail(fmt::format("unknown {} '{}'",
                             std::isupper(static_cast<unsigned char>(name[0])) ? "component" : "property", name));
    // The component is attached now but its fields are left for ReadFields, since they may refer
    // to objects further on in the document.
    m_unread.push_back({&object.Attach(type->create()), value});
}

SceneObject& ObjectFactory::BuildChild(SceneObject* parent, const DataNode::Entry& entry) {
    SceneObject& object = NewObjectNamed(entry.key, parent);
    // Only a root is marked as held, and this is done before Fill attaches any components to it.
    object.m_held = parent == nullptr;
    Fill(object, entry.value);
    return object;
}

void ObjectFactory::ReadFields(std::span<SceneObject* const> roots) const {
    for (const Unread& unread : m_unread) {
        Component& component = *unread.component;
        // This lookup finds a type because FillEntry attaches only components created through a
        // registered one.
        const TypeInfo& info = ComponentType::Of(component)->info();
        const auto readField = [&](const DataNode::Entry& field) {
            // "enabled" belongs to every component and is taken before the described fields, so a
            // described field of that name isn't read from here.
            if (field.key.Text() == "enabled") return component.SetEnabled(ReadAs<bool>(field.value));
            // Field readers expect the address of the complete object, which may differ from that
            // of its Component base.
            info.ReadField(dynamic_cast<void*>(&component), field, {&component.Object(), roots});
        };
        ReportingMistakes([&] {
            for (const DataNode::Entry& field : unread.fields.Entries()) ReportingMistakes([&] { readField(field); });
        });
    }
}

SceneObject& ObjectFactory::Copy(const SceneObject& original, Ref<SceneObject> parent) {
    SceneObject& copy = World::Current().NewObject(original.Name(), parent.Get());
    // Held before anything is attached, so the half-copied tree doesn't become active.
    copy.m_held = true;
    CopyMap copies;
    CopyInto(copy, original, copy, copies);
    // Repointing waits for the whole tree, because a component may refer to one whose twin is made
    // later in the walk.
    for (const Ref<Component>& component : copy.GetAllInChildren<Component>(Search::All)) {
        ComponentType::Of(*component)->info().Repoint(dynamic_cast<void*>(component.Get()), copies);
    }
    return copy;
}

// Copies one object and then its children, depth first. newRoot stays the same throughout the
// recursion: when A is copied under A itself, the copy is already among A's children when the walk
// gets there, and without the check it would be copied into itself.
void ObjectFactory::CopyInto(SceneObject& copy, const SceneObject& original, const SceneObject& newRoot,
                             CopyMap& copies) {
    // Objects and components both go into the map, so references of either kind can be moved.
    copies.Add(original, copy);
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_activeSelf = original.m_activeSelf;
    copy.m_position = original.m_position;
    copy.m_rotation = original.m_rotation;
    copy.m_scale = original.m_scale;

    for (const auto& component : original.m_components) {
        const ComponentType* type = ComponentType::Of(*component);
        if (!type) {
            Log::Error("{} on {} can't be copied: it has no Registration", component->TypeName(), original.Path());
            // One component that can't be copied doesn't stop the others or the children.
            continue;
        }
        Component& twin = copy.Attach(type->create());
        twin.SetEnabled(component->IsEnabled());
        type->info().Copy(dynamic_cast<const void*>(component.get()), dynamic_cast<void*>(&twin));
        copies.Add(*component, twin);
    }
    for (const auto& child : original.m_children) {
        // The copy may have been put inside its own original.
        if (child.get() != &newRoot)
            CopyInto(World::Current().NewObject(child->Name(), &copy), *child, newRoot, copies);
    }
}

}  // namespace smudgery
