#include "Scripts/Framework/Session/SessionConfigData.h"

#include "Platform/Assets/Qml.h"

namespace pw {

PW_QML_TYPE(EnvironmentConfigData)
PW_QML_TYPE(MatchPlayConfigData)

} // namespace pw

#include "moc_SessionConfigData.cpp"
