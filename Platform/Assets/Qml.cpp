/*
 * Compiles QML files into components, caches these by key and creates objects from them in one
 * shared engine. Type registrations only queue up at first; SharedEngine runs them before it makes
 * the engine, so the types are known when the first file is compiled.
 */
#include "Platform/Assets/Qml.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <map>

namespace pw {
namespace {

std::unique_ptr<QQmlEngine> s_engine;
std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> s_components;

// A static inside a function exists from its first use, whichever source file's static
// registrations happen to run first.
std::vector<void (*)()>& PendingRegistrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

QQmlComponent& Compiled(std::string_view key) {
    if (const auto compiled = s_components.find(key); compiled != s_components.end())
        return *compiled->second;
    if (!Assets::Exists(key))
        throw QmlException("There is no asset '" + std::string(key) + "'.");
    const QUrl url = QUrl::fromLocalFile(QString::fromStdString(Assets::Path(key)));
    auto component = std::make_unique<QQmlComponent>(&Qml::SharedEngine(), url);
    // A component with errors is thrown away before it reaches the cache, so the next call
    // compiles the file again.
    if (component->isError())
        throw QmlException(component->errorString().trimmed().toStdString());
    return *s_components.emplace(key, std::move(component)).first->second;
}

} // namespace

PW_QML_BASE(Asset)

Qml::Registration::Registration(void (*registerType)()) {
    PendingRegistrations().push_back(registerType);
}

QQmlEngine& Qml::SharedEngine() {
    if (!s_engine) {
        // The exchange leaves the queue empty, so an engine made after Reset does not register the
        // same types twice.
        for (const auto registerType : std::exchange(PendingRegistrations(), {}))
            registerType();
        s_engine = std::make_unique<QQmlEngine>();
        s_engine->setOutputWarningsToStandardError(false);
        QObject::connect(s_engine.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings)
                Log::Error("{}", warning.toString().toStdString());
        });
    }
    return *s_engine;
}

void Qml::Compile(std::string_view key) {
    Compiled(key);
}

bool Qml::IsCompiled(std::string_view key) {
    return s_components.contains(key);
}

std::unique_ptr<QObject> Qml::CreateObject(std::string_view key) {
    QQmlComponent& component = Compiled(key);
    std::unique_ptr<QObject> object(component.create());
    if (!object) {
        // A component keeps its errors and would refuse the next attempt without giving any.
        const std::string errors = component.errorString().trimmed().toStdString();
        // The message was copied first, because this destroys the component that held it.
        s_components.erase(s_components.find(key));
        throw QmlException(errors);
    }
    // The root of "Menus/Pause.qml" is named "Pause" if it sets no objectName.
    if (object->objectName().isEmpty())
        object->setObjectName(QString::fromStdString(std::filesystem::path(key).stem()));
    return object;
}

void Qml::Reset() {
    // The components go first, since they were built with the engine.
    s_components.clear();
    s_engine.reset();
}

} // namespace pw
