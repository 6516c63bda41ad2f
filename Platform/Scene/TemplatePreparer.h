#pragma once

#include "Platform/Scene/Component.h"

#include <QStringList>

namespace pw {

/// Parses ahead of their first use, one in each frame, the files that the named scenes use: the templates that any of
/// them names, the types that they are built of, and the scenes themselves, each after what it uses. The screen that
/// first creates them, such as the first hole behind the wipe, then does not stop to read them; a large file takes
/// some 15 ms. What the program cannot create, as an `Include` whose type it lacks, is left out.
class TemplatePreparer : public Component {
    Q_OBJECT
    Q_PROPERTY(QStringList scenes MEMBER _scenes REQUIRED)

public:
    /// The asset keys of the files to parse, in the order in which they are parsed.
    static std::vector<std::string> FilesUsedBy(const QStringList& scenes);

    /// Those that are parsed.
    int PreparedCount() const { return _preparedCount; }

protected:
    void OnEnabled() override { Prepare(); }

private:
    Routine Prepare();

    QStringList _scenes;
    int _preparedCount = 0;
};

} // namespace pw
