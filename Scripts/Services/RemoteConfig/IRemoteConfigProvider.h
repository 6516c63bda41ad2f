#pragma once

#include "Platform/Core/Task.h"

#include <QObject>

#include <functional>
#include <variant>

namespace pw {

/// The types that a tunable may have.
using RemoteValue = std::variant<bool, int, float, std::string>;

/// "True", "12", "1.5": the same in every language.
std::string ToText(const RemoteValue& value);

/// A source of tunables.
class IRemoteConfigProvider : public QObject, public Mortal {
    Q_OBJECT

public:
    /// Yields whether the source is usable. It calls back whenever its values may have changed.
    virtual Task<bool> Initialize(std::function<void()> onUpdatedCallback) = 0;
    /// False while it does not know yet what is set.
    virtual bool HasValues() const { return true; }
    /// Of the default's type.
    virtual RemoteValue GetRemoteConfigValue(const std::string& keyName, const RemoteValue& defaultValue) = 0;
    /// True unless a value that should be kept is not.
    virtual bool CacheRemoteConfig(const std::string& keyName, const RemoteValue& value) = 0;
};

} // namespace pw
