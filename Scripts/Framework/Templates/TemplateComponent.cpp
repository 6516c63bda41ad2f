/*
 * Makes the component template's type known to QML.
 */
#include "Scripts/Framework/Templates/TemplateComponent.h"

namespace pw {

PW_QML_TYPE(TemplateComponent)

} // namespace pw

#include "moc_TemplateComponent.cpp"
