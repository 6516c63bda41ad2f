#include "Platform/Assets/Qml.h"

#include "Platform/Assets/Assets.h"
#include "Platform/Core/Log.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <map>

namespace pw {
namespace {

std::unique_ptr<QQmlEngine> s_engine;
std::unique_ptr<QQmlIncubationController> s_incubating;
std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> s_components;

/// Runs the incubators when asked to, and never on its own.
class Incubating final : public QQmlIncubationController {};

/// Takes the component out of the cache: it keeps its errors and would refuse the next attempt without giving any.
QmlException Failed(std::string_view key, const QString& errors) {
    s_components.erase(s_components.find(key));
    return QmlException(errors.trimmed().toStdString());
}

QString ErrorText(const QList<QQmlError>& errors) {
    QString text;
    for (const QQmlError& error : errors)
        text += error.toString() + '\n';
    return text;
}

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
        for (const auto registerType : std::exchange(PendingRegistrations(), {}))
            registerType();
        s_engine = std::make_unique<QQmlEngine>();
        s_incubating = std::make_unique<Incubating>();
        s_engine->setIncubationController(s_incubating.get());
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
    if (!object)
        throw Failed(key, component.errorString());
    return Named(std::move(object), key);
}

std::unique_ptr<QObject> Qml::Named(std::unique_ptr<QObject> object, std::string_view key) {
    if (object->objectName().isEmpty())
        object->setObjectName(QString::fromStdString(std::filesystem::path(key).stem()));
    return object;
}

Qml::Incubation::Incubation(std::string_view key)
    : _key(key), _incubator(std::make_unique<QQmlIncubator>(QQmlIncubator::Asynchronous)) {
    Compiled(key).create(*_incubator);
}

Qml::Incubation::~Incubation() {
    // A whole object is no longer the incubator's.
    if (_incubator->isReady())
        delete _incubator->object();
    _incubator->clear();
}

bool Qml::Incubation::Continue(int milliseconds) {
    if (_incubator->isLoading())
        s_incubating->incubateFor(milliseconds);
    if (_incubator->isError())
        throw Failed(_key, ErrorText(_incubator->errors()));
    return _incubator->isReady();
}

std::unique_ptr<QObject> Qml::Incubation::TakeObject() {
    std::unique_ptr<QObject> object(_incubator->object());
    _incubator->clear();
    return Named(std::move(object), _key);
}

void Qml::Reset() {
    s_components.clear();
    s_engine.reset();
    s_incubating.reset();
}

} // namespace pw
