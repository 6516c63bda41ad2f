/*
 * Replicates a list by sending each change instead of the whole contents. A local addition,
 * removal or clearing becomes an event that Change applies, records, queues and raises, in that
 * order. A guest rebuilds the same event in ReadDelta and runs it through the same Apply, while
 * WriteField and ReadField carry the full list. A removal travels as a bare index, so a guest must
 * start from a matching list and apply the changes in the order they were made.
 */
#pragma once

#include "Platform/Net/NetworkVariable.h"

#include <algorithm>

namespace pw {

enum class NetworkListEventType : std::uint8_t { Add, Remove, Clear };

template <typename T>
struct NetworkListEvent {
    // Clear is the default, so an event built from empty braces, as Clear() and ReadChange do,
    // means a cleared list.
    NetworkListEventType Type = NetworkListEventType::Clear;
    /// The element added or removed, and its place.
    T Value{};
    // For an addition this is the size before it, so adding to a list of three gives 3.
    std::size_t Index = 0;
};

/// A replicated list that only the server changes. A change invalidates iterators, so walk `Snapshot()` when the
/// loop's body may cause one.
template <typename T>
class NetworkList final : public NetworkVariableBase {
public:
    using NetworkVariableBase::NetworkVariableBase;

    /// Raised after each change, on the server too.
    Event<const NetworkListEvent<T>&> OnListChanged;

    std::size_t Count() const { return _items.size(); }
    bool Contains(const T& value) const { return std::ranges::find(_items, value) != _items.end(); }
    const T& operator[](std::size_t index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::vector<T> Snapshot() const { return _items; }

    void Add(T value) { Change({NetworkListEventType::Add, std::move(value), _items.size()}); }
    void Clear() { Change({}); }

    /// Removes the first equal element; false when there is none.
    bool Remove(const T& value) {
        const auto found = std::ranges::find(_items, value);
        if (found == _items.end())
            return false;
        // The element and its index are copied into the event before the erase, so listeners still
        // get the removed value.
        Change({NetworkListEventType::Remove, *found, static_cast<std::size_t>(found - _items.begin())});
        return true;
    }

    void WriteField(ByteWriter& writer) const override { writer.Write(_items); }
    void ReadField(ByteReader& reader) override { _items = reader.Read<std::vector<T>>(); }

    void WriteDelta(ByteWriter& writer) const override {
        writer.Write(static_cast<std::uint8_t>(_latestChange.Type));
        if (_latestChange.Type == NetworkListEventType::Add)
            writer.Write(_latestChange.Value);
        else if (_latestChange.Type == NetworkListEventType::Remove)
            writer.Write(_latestChange.Index);
    }

    void ReadDelta(ByteReader& reader) override {
        const NetworkListEvent<T> change = ReadChange(reader);
        // Comes before Apply, so a message that fails here leaves the list unchanged.
        reader.ExpectEnd();
        Apply(change);
        OnListChanged.Raise(change);
    }

private:
    NetworkListEvent<T> ReadChange(ByteReader& reader) const {
        switch (const auto type = static_cast<NetworkListEventType>(reader.Read<std::uint8_t>())) {
        case NetworkListEventType::Add: return {type, reader.Read<T>(), _items.size()};
        case NetworkListEventType::Remove:
            // With three elements, index 2 is accepted, while 3 leaves the switch for the throw
            // below, as does an unknown type byte.
            if (const auto index = reader.Read<std::size_t>(); index < _items.size())
                return {type, _items[index], index};
            break;
        case NetworkListEventType::Clear: return {};
        }
        throw WireError("A change does not fit its list.");
    }

    void Change(const NetworkListEvent<T>& change) {
        RequireWriteAccess();
        Apply(change);
        // WriteDelta reads this, so it is set before SendDelta. Sending before raising keeps a
        // change made by a listener behind this one.
        _latestChange = change;
        SendDelta();
        OnListChanged.Raise(change);
    }

    void Apply(const NetworkListEvent<T>& change) {
        switch (change.Type) {
        case NetworkListEventType::Add: _items.push_back(change.Value); break;
        case NetworkListEventType::Remove:
            _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(change.Index));
            break;
        case NetworkListEventType::Clear: _items.clear(); break;
        }
    }

    std::vector<T> _items;
    NetworkListEvent<T> _latestChange;
};

} // namespace pw
