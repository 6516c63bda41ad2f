/*
 * Looks a type up in the QML registry, and instantiates a template only when it is found.
 */
#include "Platform/Scene/Include.h"

namespace pw {

PW_QML_SINGLETON(Program)
PW_QML_TYPE(Include)

bool Program::has(const QString& typeName) const {
    return qmlTypeId("Pellowick", 1, 0, qPrintable(typeName)) >= 0;
}

void Include::OnCreated() {
    if (Program().has(_needs))
        Instantiate(_source, &Object());
}

} // namespace pw

#include "moc_Include.cpp"
