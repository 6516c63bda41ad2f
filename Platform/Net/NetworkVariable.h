#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Net/Wire.h"

#include <string_view>

namespace pw {

class NetworkComponent;

/// State of a network component that the server writes and every peer reads. It must be a field of its owner.
class NetworkVariableBase {
public:
    NetworkVariableBase(NetworkComponent* owner, std::string_view name);
    NetworkVariableBase(const NetworkVariableBase&) = delete;
    NetworkVariableBase& operator=(const NetworkVariableBase&) = delete;
    virtual ~NetworkVariableBase() = default;

    /// The whole value, which travels with the spawn.
    virtual void WriteField(ByteWriter& writer) const = 0;
    virtual void ReadField(ByteReader& reader) = 0;
    /// The latest change. Reading it applies it and tells the listeners.
    virtual void WriteDelta(ByteWriter& writer) const = 0;
    virtual void ReadDelta(ByteReader& reader) = 0;

protected:
    /// Throws on a guest once the owner is spawned.
    void RequireWriteAccess() const;
    /// Queues `WriteDelta` for the guests, behind everything sent before.
    void SendDelta() const;

private:
    NetworkComponent& _owner;
    std::string_view _name;
};

/// One replicated value, of any type that the wire understands:
///
///     NetworkVariable<int> Score{this, "Score"};
template <typename T>
class NetworkVariable final : public NetworkVariableBase {
public:
    NetworkVariable(NetworkComponent* owner, std::string_view name, T initial = {})
        : NetworkVariableBase(owner, name), _value(std::move(initial)) {}

    /// The previous and the new value. Raised on the server too.
    Event<const T&, const T&> OnValueChanged;

    const T& Value() const { return _value; }

    /// Server only. Writing an equal value does nothing.
    void SetValue(T value) {
        RequireWriteAccess();
        if constexpr (std::equality_comparable<T>) {
            if (value == _value)
                return;
        }
        const T previous = std::exchange(_value, value);
        SendDelta();
        OnValueChanged.Raise(previous, value);
    }

    void WriteField(ByteWriter& writer) const override { writer.Write(_value); }
    void ReadField(ByteReader& reader) override { _value = reader.Read<T>(); }
    void WriteDelta(ByteWriter& writer) const override { writer.Write(_value); }

    void ReadDelta(ByteReader& reader) override {
        const T value = reader.Read<T>();
        reader.ExpectEnd();
        const T previous = std::exchange(_value, value);
        OnValueChanged.Raise(previous, value);
    }

private:
    T _value;
};

} // namespace pw
