/*
 * Sets a Qt property by name and turns each way of failing into an exception that names the
 * argument at fault.
 */
#include "Scripts/LegacyCourses/ReflectionUtils.h"

#include "Platform/Core/Exception.h"
#include "Platform/Core/TypeName.h"

namespace pw::legacy {

void ReflectionUtils::SetField(QObject* obj, const char* fieldName, const QVariant& value) {
    if (!obj || !fieldName)
        throw ArgumentException("An argument is missing.", obj ? "fieldName" : "obj");
    // For an undeclared name, setProperty would add a dynamic property to the object, so such
    // names are stopped first.
    if (obj->metaObject()->indexOfProperty(fieldName) < 0)
        throw ArgumentException(fmt::format("Field {} not found on object type {}", fieldName, TypeNameOf(*obj)),
                                "fieldName");
    if (!obj->setProperty(fieldName, value))
        throw ArgumentException(fmt::format("Field {} cannot take that value.", fieldName), "value");
}

} // namespace pw::legacy
