/*
 * Makes the asset template's type known to QML.
 */
#include "Scripts/Framework/Templates/TemplateAsset.h"

#include "Platform/Assets/Qml.h"

namespace pw {

PW_QML_TYPE(TemplateAsset)

} // namespace pw

#include "moc_TemplateAsset.cpp"
