/*
 * Exposes the component to QML and includes its moc output.
 */
#include "Scripts/Framework/Network/TemplateNetworkComponent.h"

namespace pw {

PW_QML_TYPE(TemplateNetworkComponent)

} // namespace pw

#include "moc_TemplateNetworkComponent.cpp"
