#pragma once

#include <vector>

#include "engine/assets/Codec.h"

namespace smudgery {

/// Makes object trees from documents and from other trees. A mistake in a document is logged and the rest is built.
class ObjectFactory {
public:
    /// The roots of the scene, held inactive until World::Release.
    static std::vector<SceneObject*> BuildScene(const DataNode& document);
    /// Fills the empty root of a template.
    static void BuildTemplate(SceneObject& root, const DataNode& document);
    /// The copy is held inactive until World::Release.
    static SceneObject& Copy(const SceneObject& original, Ref<SceneObject> parent);

private:
    struct Unread {
        Component* component;
        DataNode fields;
    };

    void Fill(SceneObject& object, const DataNode& body);
    void FillEntry(SceneObject& object, const DataNode::Entry& entry);
    SceneObject& BuildChild(SceneObject* parent, const DataNode::Entry& entry);
    /// Last, so that every reference finds its target.
    void ReadFields(std::span<SceneObject* const> roots) const;

    static void CopyInto(SceneObject& copy, const SceneObject& original, const SceneObject& newRoot, CopyMap& copies);

    std::vector<Unread> m_unread;
};

}  // namespace smudgery
