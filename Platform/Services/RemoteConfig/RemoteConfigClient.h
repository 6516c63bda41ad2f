#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Core/Task.h"

#include <map>

namespace pw {

class BackendClient;

/// The texts that the server's operator has set, by key.
class RemoteConfigClient : public Mortal {
public:
    /// After every fetch that succeeds.
    Event<> RemoteConfigsUpdated;

    /// Needs a session. A failure is logged, and leaves the values as they were.
    Task<> Fetch(Ref<BackendClient> backend);

    bool HasRemoteConfigsBeenSet() const { return _hasBeenSet; }
    std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultText) const;

private:
    std::map<std::string, std::string> _values;
    bool _hasBeenSet = false;
};

} // namespace pw
