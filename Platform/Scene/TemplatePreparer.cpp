#include "Platform/Scene/TemplatePreparer.h"

#include "Platform/Assets/Qml.h"
#include "Platform/Core/Log.h"

namespace pw {

PW_QML_TYPE(TemplatePreparer)

QStringList TemplatePreparer::Names() const {
    QStringList names;
    for (const Template& each : _templates)
        names.push_back(each);
    return names;
}

void TemplatePreparer::SetNames(const QStringList& names) {
    _templates.assign(names.begin(), names.end());
}

Routine TemplatePreparer::Prepare() {
    while (_preparedCount < std::ssize(_templates)) {
        co_await NextFrame();
        try {
            _templates[_preparedCount].Compile();
        } catch (const QmlException& error) {
            Log::Exception(error);
        }
        ++_preparedCount;
    }
}

} // namespace pw

#include "moc_TemplatePreparer.cpp"
