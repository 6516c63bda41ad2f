/*
 * Registers the server config data as a QML type and adds no other behaviour.
 */
#include "Scripts/Framework/Backend/BrainCloudServerConfigData.h"

#include "Platform/Assets/Qml.h"

namespace pw {

PW_QML_TYPE(BrainCloudServerConfigData)

} // namespace pw

#include "moc_BrainCloudServerConfigData.cpp"
