/*
 * Turns authored text into bound calls that can be run later. Read splits each item into an object
 * and an action, and Bind looks the action up among the object's components, reads its argument
 * once and stores the result in m_calls. Invoke then runs the stored calls without parsing
 * anything again. After a copy, Repoint moves both the targets and the reference arguments to
 * their twins.
 */
#include "engine/assets/Handler.h"

#include "engine/assets/ComponentTypes.h"

namespace smudgery {

void Handler::Call::Run() const {
    // The cast to void* gives the address of the complete object, which is what the type-erased
    // run function casts back from.
    if (target) action.run(dynamic_cast<void*>(target.Get()), action.reference.Get());
}

void Handler::Invoke() const {
    for (const Call& call : m_calls) call.Run();
}

void Handler::Send(SceneObject& object, const DataNode& call) { Bind(object, call, {&object}).Run(); }

Handler::Call Handler::Bind(SceneObject& object, const DataNode& call, const ReadContext& context) {
    const std::string& text = call.Text();
    const size_t open = text.find('(');
    const std::string name = text.substr(0, open);
    DataNode argument;
    if (open != std::string::npos) {
        if (!text.ends_with(')')) call.Fail("missing ')' in '" + text + "'");
        // For "Sink(3)" the size is 7 and open is 4, so one character is taken from index 5: "3".
        // Without parentheses the argument stays null.
        argument = call.WithText(text.substr(open + 1, text.size() - open - 2));
    }

    try {
        for (const auto& component : object.Components()) {
            const ComponentType* type = ComponentType::Of(*component);
            const TypeInfo::Action* action = type ? type->info().FindAction(name) : nullptr;
            if (action) return {component.get(), action->bind(argument, context)};
        }
        // Tried after the components, so a component's own action named SetActive wins.
        if (name == "SetActive") {
            const bool active = ReadAs<bool>(argument);
            return {object, {[active](void* self, Referent*) { static_cast<SceneObject*>(self)->SetActive(active); }}};
        }
    } catch (const AssetError&) {
        // A failure with an argument present is about that argument and is passed on. With none,
        // the action must have wanted one, so the message says that instead.
        if (!argument.IsNull()) throw;
        call.Fail("the action '" + name + "' needs an argument");
    }
    call.Fail("unknown action '" + name + "' on " + object.Name());
}

void Read(const DataNode& node, Handler& handler, const ReadContext& context) {
    handler.m_calls.clear();
    for (const DataNode& item : node.OneOrMany()) {
        const std::string& text = item.Text();
        // Only dots before the parenthesis count: "Lamp.Dim(0.5)" splits at index 4, not inside
        // the number.
        const size_t dot = text.rfind('.', text.find('('));
        if (dot == std::string::npos) item.Fail("'" + text + "' is not of the form Object.Action");
        SceneObject& object = context.FindObject(item.WithText(dot == 0 ? "." : text.substr(0, dot)));
        handler.m_calls.push_back(Handler::Bind(object, item.WithText(text.substr(dot + 1)), context));
    }
}

void Repoint(Handler& handler, const CopyMap& copies) {
    for (Handler::Call& call : handler.m_calls) {
        Repoint(call.target, copies);
        Repoint(call.action.reference, copies);
    }
}

}  // namespace smudgery
