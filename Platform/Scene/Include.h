#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Template.h"

namespace pw {

/// Lets one QML file serve programs that link different layers:
///
///     avatarTemplate: Program.has("SkimmoClientBird") ? "World/Avatar" : ""
class Program : public QObject {
    Q_OBJECT

public:
    /// Whether this program links the layer that provides the QML type.
    Q_INVOKABLE bool has(const QString& typeName) const;
};

/// Instantiates a template under its object on creation, unless the program lacks the type that it `needs`.
/// The file is not even parsed then, so it may use any layer.
class Include : public Component {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER _source REQUIRED)
    Q_PROPERTY(QString needs MEMBER _needs REQUIRED)

protected:
    void OnCreated() override;

private:
    Template _source;
    QString _needs;
};

} // namespace pw
