#pragma once

// The one table from which loading, copying and authored handlers learn of a type:
//
//     void Buoy::Describe(Schema<Buoy>& schema) {
//         schema.Base<Floater>().Field("m_height", &Buoy::m_height).Action("Sink", &Buoy::Sink);
//     }
//     static const Registration<Buoy> registration;

#include <functional>
#include <memory>
#include <typeinfo>

#include "engine/assets/Codec.h"

namespace smudgery {

/// A schema with its type erased.
class TypeInfo {
public:
    struct Field {
        std::string name;
        std::function<void(void* self, const DataNode& node, const ReadContext& context)> read;
        std::function<void(const void* from, void* to)> copy;
        /// Empty for a field that holds no references.
        std::function<void(void* self, const CopyMap& copies)> repoint;
    };
    /// An action with its argument. One that is a reference is kept apart, so that it can follow a copy.
    struct Call {
        std::function<void(void* self, Referent* reference)> run;
        Ref<Referent> reference;
    };
    struct Action {
        std::string name;
        /// Reads the argument and returns the call. Throws AssetError for one that doesn't fit.
        std::function<Call(const DataNode& argument, const ReadContext& context)> bind;
    };

    /// Reads a map of field names; throws AssetError at the first mistake.
    void Read(void* self, const DataNode& node, const ReadContext& context) const;
    void ReadField(void* self, const DataNode::Entry& entry, const ReadContext& context) const;
    void Copy(const void* from, void* to) const;
    void Repoint(void* self, const CopyMap& copies) const;
    const Action* FindAction(std::string_view actionName) const;

    std::string name;
    std::vector<Field> fields;
    std::vector<Action> actions;
};

/// A class's name without its namespaces and enclosing classes.
std::string NameOf(const std::type_info& type);

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
const TypeInfo& TypeOf();

namespace detail {
/// Appends the table of a base class that `upcast` leads to.
void Inherit(TypeInfo& derived, const TypeInfo& base, void* (*upcast)(void*));
void RegisterComponent(const std::type_info& type, const TypeInfo& (*info)(), std::unique_ptr<Component> (*create)());
}  // namespace detail

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : m_info(info) {}

    /// Takes over the fields and actions of a base class.
    template <Described B>
    Schema& Base() {
        detail::Inherit(m_info, TypeOf<B>(), [](void* self) -> void* { return static_cast<B*>(&Self(self)); });
        return *this;
    }

    template <class V, class Owner>
    Schema& Field(const char* name, V Owner::*member) {
        TypeInfo::Field& field = m_info.fields.emplace_back();
        field.name = name;
        field.read = [member](void* self, const DataNode& node, const ReadContext& context) {
            Read(node, Self(self).*member, context);
        };
        field.copy = [member](const void* from, void* to) { Self(to).*member = static_cast<const T*>(from)->*member; };
        if constexpr (Repointable<V>) {
            field.repoint = [member](void* self, const CopyMap& copies) { Repoint(Self(self).*member, copies); };
        }
        return *this;
    }

    /// A method that authored data can call by name: from a button, say, or an animation event.
    template <class Owner>
    Schema& Action(const char* name, void (Owner::*method)()) {
        const auto bind = [method](const DataNode& argument, const ReadContext&) -> TypeInfo::Call {
            if (!argument.IsNull()) argument.Fail("unexpected argument '" + argument.Text() + "'");
            return {[method](void* self, Referent*) { (Self(self).*method)(); }};
        };
        m_info.actions.push_back({name, bind});
        return *this;
    }

    /// The argument is a plain value or a Ref.
    template <class Owner, class Argument>
    Schema& Action(const char* name, void (Owner::*method)(Argument)) {
        const auto bind = [method](const DataNode& argument, const ReadContext& context) -> TypeInfo::Call {
            const auto value = ReadAs<std::decay_t<Argument>>(argument, context);
            if constexpr (requires { Ref<Referent>(value); }) {
                using Pointer = decltype(value.Get());
                return {[method](void* self, Referent* target) { (Self(self).*method)(static_cast<Pointer>(target)); },
                        value};
            } else {
                return {[method, value](void* self, Referent*) { (Self(self).*method)(value); }};
            }
        };
        m_info.actions.push_back({name, bind});
        return *this;
    }

private:
    static T& Self(void* self) { return *static_cast<T*>(self); }

    TypeInfo& m_info;
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        TypeInfo described;
        described.name = NameOf(typeid(T));
        Schema<T> schema(described);
        if constexpr (Described<T>) T::Describe(schema);
        return described;
    }();
    return info;
}

template <Described T>
void Read(const DataNode& node, T& value, const ReadContext& context) {
    TypeOf<T>().Read(&value, node, context);
}

template <Described T>
void Repoint(T& value, const CopyMap& copies) {
    TypeOf<T>().Repoint(&value, copies);
}

/// Makes components known by their class names to scenes, templates and Instantiate. A component without a Describe
/// of its own has no authored fields, not even inherited ones.
template <class... Components>
struct Registration {
    Registration() {
        (detail::RegisterComponent(typeid(Components), &TypeOf<Components>,
                                   []() -> std::unique_ptr<Component> { return std::make_unique<Components>(); }),
         ...);
    }
};

}  // namespace smudgery
