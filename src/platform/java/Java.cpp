#include "platform/java/Java.h"

#include "engine/core/Service.h"
#include "platform/java/DesktopClasses.h"

namespace smudgery {
namespace {

struct RunningVm {
    RunningVm() { DefineDesktopClasses(*vm); }

    std::shared_ptr<JavaVm> vm = std::make_shared<JavaVm>();
};

template <class Members>
auto& Member(Members& members, const std::string& className, const std::string& name) {
    const auto found = members.find(name);
    if (found == members.end()) throw JavaException("the Java class " + className + " has no member " + name);
    return found->second;
}

}  // namespace

JavaVm::Attachment::Attachment(std::shared_ptr<JavaVm> vm) : m_vm(std::move(vm)) {
    const std::lock_guard lock(m_vm->m_mutex);
    m_vm->m_attached.insert(std::this_thread::get_id());
}

JavaVm::Attachment::~Attachment() {
    const std::lock_guard lock(m_vm->m_mutex);
    m_vm->m_attached.erase(std::this_thread::get_id());
}

std::shared_ptr<JavaVm> JavaVm::Current() { return Service<RunningVm>().vm; }

void JavaVm::Define(const std::string& className, const std::string& method, JavaMethod body) {
    const std::lock_guard lock(m_mutex);
    m_classes[className].methods[method] = std::move(body);
}

void JavaVm::DefineField(const std::string& className, const std::string& field, JavaValue value) {
    const std::lock_guard lock(m_mutex);
    m_classes[className].fields[field] = std::move(value);
}

JavaVm::Definition& JavaVm::Find(const std::string& className) {
    if (!m_attached.contains(std::this_thread::get_id())) throw JavaException("this thread is not attached to Java");
    const auto found = m_classes.find(className);
    if (found == m_classes.end()) throw JavaException("there is no Java class " + className);
    return found->second;
}

JavaClass::JavaClass(std::string name, std::shared_ptr<JavaVm> vm) : m_name(std::move(name)), m_vm(std::move(vm)) {
    const std::lock_guard lock(m_vm->m_mutex);
    m_vm->Find(m_name);
}

JavaValue JavaClass::GetStatic(const std::string& field) const {
    const std::lock_guard lock(m_vm->m_mutex);
    return Member(m_vm->Find(m_name).fields, m_name, field);
}

void JavaClass::SetStatic(const std::string& field, JavaValue value) const {
    const std::lock_guard lock(m_vm->m_mutex);
    Member(m_vm->Find(m_name).fields, m_name, field) = std::move(value);
}

JavaValue JavaClass::Invoke(const std::string& method, const JavaArguments& arguments) const {
    std::unique_lock lock(m_vm->m_mutex);
    const JavaMethod body = Member(m_vm->Find(m_name).methods, m_name, method);
    lock.unlock();  // The method may take long.
    return body(arguments);
}

JavaObject CurrentActivity() { return std::get<JavaObject>(JavaClass(kPlayerClass).GetStatic("currentActivity")); }

}  // namespace smudgery
