#pragma once

// A small in-process stand-in for the platform's Java side: classes whose members are found by name.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace smudgery {

/// A class or member that is missing, or a call from a thread that is not attached.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JavaObject {
    std::string className;

    bool operator==(const JavaObject&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, int8_t, int, double, std::string, JavaObject>;
using JavaArguments = std::vector<JavaValue>;
/// A method that is not static gets its object as the first argument.
using JavaMethod = std::function<JavaValue(const JavaArguments& arguments)>;

/// Any attached thread may use it. It is shared, because such a thread may outlive the run.
class JavaVm {
public:
    /// Lets the current thread call into Java for as long as this lives.
    class Attachment {
    public:
        explicit Attachment(std::shared_ptr<JavaVm> vm);
        ~Attachment();
        Attachment(const Attachment&) = delete;
        Attachment& operator=(const Attachment&) = delete;

    private:
        std::shared_ptr<JavaVm> m_vm;
    };

    /// The run's machine, with the desktop's classes in it. For the main thread, which is always attached.
    static std::shared_ptr<JavaVm> Current();

    /// Adds a method, and its class if that is new, or replaces it.
    void Define(const std::string& className, const std::string& method, JavaMethod body);
    void DefineField(const std::string& className, const std::string& field, JavaValue value);

private:
    friend class JavaClass;

    struct Definition {
        std::map<std::string, JavaMethod> methods;
        std::map<std::string, JavaValue> fields;
    };

    /// The caller holds the mutex.
    Definition& Find(const std::string& className);

    std::mutex m_mutex;
    std::map<std::string, Definition> m_classes;
    std::set<std::thread::id> m_attached{std::this_thread::get_id()};
};

/// An open handle on a class. Every operation throws JavaException for a name that is not there.
class JavaClass {
public:
    explicit JavaClass(std::string name, std::shared_ptr<JavaVm> vm = JavaVm::Current());

    template <class Result = std::monostate, class... Args>
    Result CallStatic(const std::string& method, const Args&... args) const {
        return std::get<Result>(Invoke(method, {JavaValue(args)...}));
    }

    void Call(const JavaObject& object, const std::string& method) const { Invoke(method, {object}); }

    JavaValue GetStatic(const std::string& field) const;
    void SetStatic(const std::string& field, JavaValue value) const;

private:
    JavaValue Invoke(const std::string& method, const JavaArguments& arguments) const;

    std::string m_name;
    std::shared_ptr<JavaVm> m_vm;
};

/// The activity that the game runs in, as the engine's player class gives it.
JavaObject CurrentActivity();

}  // namespace smudgery
