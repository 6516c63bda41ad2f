#pragma once

#include "Platform/Assets/Assets.h"
#include "Platform/Core/String.h"

#include <QVariantMap>

namespace pw {

/// Names one of the online services' environments.
class EnvironmentConfigData : public Asset {
    Q_OBJECT
    Q_PROPERTY(QString environmentName MEMBER EnvironmentName)

public:
    String EnvironmentName = "development";
};

/// Describes a matchmaking queue.
class MatchPlayConfigData : public Asset {
    Q_OBJECT
    Q_PROPERTY(QString queueName MEMBER QueueName)
    Q_PROPERTY(QVariantMap poolAttributes MEMBER PoolAttributes)

public:
    String QueueName = "Standard";
    QVariantMap PoolAttributes;
};

} // namespace pw
