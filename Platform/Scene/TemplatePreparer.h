#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Template.h"

#include <QStringList>

namespace pw {

/// Parses templates ahead of their first use, one in each frame, so that the screen that first creates them, such as
/// the first hole behind the wipe, does not stop to read them. A large template takes some 15 ms.
class TemplatePreparer : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList templates READ Names WRITE SetNames)

public:
    /// Those that are parsed.
    int PreparedCount() const { return _preparedCount; }

protected:
    void OnEnabled() override { Prepare(); }

private:
    QStringList Names() const;
    void SetNames(const QStringList& names);
    Routine Prepare();

    std::vector<Template> _templates;
    int _preparedCount = 0;
};

} // namespace pw
