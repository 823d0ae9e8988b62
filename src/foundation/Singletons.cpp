/*
 * Keeps one persistent object as a shared context, made on first use, and starts coroutines by
 * sending their call as text to the behaviour's object.
 */
#include "foundation/Singletons.h"

#include "engine/assets/Handler.h"

namespace smudgery {

SceneObject& SingletonHolder::SharedInstance() {
    CreateInstance();
    return *m_gameContext;
}

void SingletonHolder::CreateInstance() {
    if (m_gameContext) return;
    // An object of that name already in the scene is adopted before a new one is made.
    m_gameContext = Scene::Find(NAME);
    if (!m_gameContext) m_gameContext = SceneObject::Create(NAME);
    m_gameContext->MakePersistent();
}

void SingletonHolder::DestroyInstance() {
    if (m_gameContext) m_gameContext->DestroyNow();
    Clean();
}

void CoroutineManager::StartCoroutine(const std::string& methodName) {
    Handler::Send(m_behaviour->Object(), DataNode(methodName));
}

void CoroutineManager::StartCoroutine(const std::string& methodName, const std::string& value) {
    // "Wait" and "2" become "Wait(2)".
    StartCoroutine(methodName + '(' + value + ')');
}

}  // namespace smudgery
