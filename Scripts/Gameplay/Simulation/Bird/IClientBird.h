#pragma once

namespace pw {

class SkimmoNetworkBird;

/// The drawn bird: a component on the avatar that each client makes for each simulated bird.
class IClientBird {
public:
    virtual void SetupClientBird(SkimmoNetworkBird& networkBird) = 0;
    virtual bool IsVisible() const = 0;

protected:
    ~IClientBird() = default;
};

} // namespace pw
