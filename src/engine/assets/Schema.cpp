/*
 * Keeps the type-erased tables of fields and actions, and the registry that finds a component's
 * table by name or by dynamic type. Loading, copying and repointing walk the same field list, each
 * calling its own function on a void* that must address an object of the described type. Inherit
 * wraps a base class's entries so that they accept a derived object, and RegisterComponent fills
 * the registry at start-up.
 */
#include "engine/assets/Schema.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/ComponentTypes.h"

namespace smudgery {
namespace {

// byType points at values inside byName. That holds because a std::map doesn't move its elements
// when others are added.
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

// A function, since registrations run during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void TypeInfo::Read(void* self, const DataNode& node, const ReadContext& context) const {
    for (const DataNode::Entry& entry : node.Entries()) ReadField(self, entry, context);
}

void TypeInfo::ReadField(void* self, const DataNode::Entry& entry, const ReadContext& context) const {
    // The first match wins, so when a name occurs twice the entry described earlier is the one
    // read.
    const auto field = std::ranges::find(fields, entry.key.Text(), &Field::name);
    if (field == fields.end()) entry.key.Fail("unknown field '" + entry.key.Text() + "' of " + name);
    field->read(self, entry.value, context);
}

void TypeInfo::Copy(const void* from, void* to) const {
    for (const Field& field : fields) field.copy(from, to);
}

void TypeInfo::Repoint(void* self, const CopyMap& copies) const {
    for (const Field& field : fields) {
        if (field.repoint) field.repoint(self, copies);
    }
}

const TypeInfo::Action* TypeInfo::FindAction(std::string_view actionName) const {
    // The result points into the actions vector and is good only while that vector is unchanged.
    const auto action = std::ranges::find(actions, actionName, &Action::name);
    return action == actions.end() ? nullptr : &*action;
}

std::string NameOf(const std::type_info& type) {
    // The demangler allocates with malloc, hence std::free. If it fails it gives null, and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search starts at the first '<' so that template arguments are left alone:
    // "smudgery::Pool<smudgery::Door>" becomes "Pool<smudgery::Door>", not "Door>".
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Base functions expect a base pointer, whose address can differ from the derived one, so each
// wrapper converts before calling. The wrappers refer to the base's entries instead of copying
// them, so the base table must outlive the derived one; the static tables of TypeOf do.
void detail::Inherit(TypeInfo& derived, const TypeInfo& base, void* (*upcast)(void*)) {
    for (const TypeInfo::Field& field : base.fields) {
        TypeInfo::Field& inherited = derived.fields.emplace_back();
        inherited.name = field.name;
        inherited.read = [&field, upcast](void* self, const DataNode& node, const ReadContext& context) {
            field.read(upcast(self), node, context);
        };
        inherited.copy = [&field, upcast](const void* from, void* to) {
            // upcast takes only a mutable pointer. The source becomes const again when it is
            // passed to copy.
            field.copy(upcast(const_cast<void*>(from)), upcast(to));
        };
        // Left empty, as in the base, so that TypeInfo::Repoint skips it; a wrapper would call an
        // empty function.
        if (!field.repoint) continue;
        inherited.repoint = [&field, upcast](void* self, const CopyMap& copies) {
            field.repoint(upcast(self), copies);
        };
    }
    for (const TypeInfo::Action& action : base.actions) {
        const auto bind = [&action, upcast](const DataNode& argument, const ReadContext& context) {
            TypeInfo::Call call = action.bind(argument, context);
            // The old function is copied into the capture before it is replaced, otherwise the
            // wrapper would call itself. The reference passes through unconverted.
            call.run = [run = call.run, upcast](void* self, Referent* reference) { run(upcast(self), reference); };
            return call;
        };
        derived.actions.push_back({action.name, bind});
    }
}

void detail::RegisterComponent(const std::type_info& type, const TypeInfo& (*info)(),
                               std::unique_ptr<Component> (*create)()) {
    const auto [entry, added] = TheRegistry().byName.emplace(NameOf(type), ComponentType{info, create});
    // NameOf drops namespaces, so two classes called Door in different namespaces collide here.
    if (!added) throw std::logic_error("two component classes are named " + entry->first);
    TheRegistry().byType.emplace(type, &entry->second);
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
    // typeid gives the dynamic type, so an unregistered subclass of a registered component isn't
    // found.
    const auto found = TheRegistry().byType.find(typeid(component));
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

}  // namespace smudgery
