#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Core/String.h"

namespace pw {

/// How a dedicated game server would name itself to the backend. The values are settings, never built in.
class BrainCloudServerConfigData : public Asset {
    Q_OBJECT
    Q_PROPERTY(QString appId MEMBER BCAppId REQUIRED)
    Q_PROPERTY(QString serverName MEMBER BCServerName)
    Q_PROPERTY(QString serverSecret MEMBER BCServerSecret REQUIRED)

public:
    String BCAppId;
    String BCServerName = "ExampleMatchmakerServer";
    String BCServerSecret;
};

} // namespace pw
