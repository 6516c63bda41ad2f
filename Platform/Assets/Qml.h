#pragma once

#include "Platform/Core/Exception.h"
#include "Platform/Core/Lifetime.h"
#include "Platform/Core/TypeName.h"

#include <QQmlListProperty>
#include <QtQml/qqml.h>
#include <memory>
#include <string_view>
#include <vector>

class QQmlEngine;

/// In a type's .cpp, inside its namespace: lets QML files that `import Pellowick` create it.
#define PW_QML_TYPE(Type)                                                                                              \
    static const ::pw::Qml::Registration s_register##Type([] { qmlRegisterType<Type>("Pellowick", 1, 0, #Type); });

/// For a type that QML cannot create, but names in a property, a list or an enumeration.
#define PW_QML_BASE(Type)                                                                                              \
    static const ::pw::Qml::Registration s_register##Type(                                                             \
        [] { qmlRegisterUncreatableType<Type>("Pellowick", 1, 0, #Type, #Type " is abstract"); });

/// For a type of which QML sees one instance, under the type's name.
#define PW_QML_SINGLETON(Type)                                                                                         \
    static const ::pw::Qml::Registration s_register##Type([] {                                                         \
        qmlRegisterSingletonType<Type>("Pellowick", 1, 0, #Type, [](QQmlEngine*, QJSEngine*) { return new Type; });    \
    });

namespace pw {

/// A QML file that is missing, malformed or lacks a required property.
class QmlException : public Exception {
public:
    using Exception::Exception;
};

/// Turns QML assets into objects. QML's warnings are logged as errors.
class Qml {
public:
    struct Registration {
        explicit Registration(void (*registerType)());
    };

    static QQmlEngine& SharedEngine();

    /// Parses the file now, so that creating it later is quick. Throws `QmlException`.
    static void Compile(std::string_view key);
    static bool IsCompiled(std::string_view key);

    /// Creates the file's root object, named after the file unless it names itself. Throws `QmlException`.
    template <class T>
    static std::unique_ptr<T> Create(std::string_view key) {
        std::unique_ptr<QObject> object = CreateObject(key);
        if (!dynamic_cast<T*>(object.get()))
            throw QmlException("The root of '" + std::string(key) + "' is no " + TypeName<T>() + ".");
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }

private:
    friend class Engine;
    static std::unique_ptr<QObject> CreateObject(std::string_view key);
    static void Reset();
};

/// The field behind a list of references:
///
///     Q_PROPERTY(QQmlListProperty<pw::TarvoUIPanel> panels READ Panels)
///     QQmlListProperty<TarvoUIPanel> Panels() { return _panels.Property(this); }
template <class T>
struct RefList : std::vector<Ref<T>> {
    QQmlListProperty<T> Property(QObject* owner) {
        using List = QQmlListProperty<T>;
        return List(
            owner, this, [](List* list, T* item) { Of(list).push_back(item); },
            [](List* list) -> qsizetype { return std::ssize(Of(list)); },
            [](List* list, qsizetype index) { return Of(list)[index].Get(); }, [](List* list) { Of(list).clear(); });
    }

private:
    static RefList& Of(QQmlListProperty<T>* list) { return *static_cast<RefList*>(list->data); }
};

} // namespace pw
