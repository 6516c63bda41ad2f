#pragma once

#include "Platform/Core/Lifetime.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

namespace pw {

namespace detail {

/// The part of an event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    /// Listeners stay with the event they subscribed to, so a record with events can be copied and assigned.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }

    /// Removes every listener of `owner`.
    void Unsubscribe(const Mortal* owner) { Remove(owner, nullptr); }

    template <class Method>
    void Unsubscribe(const Mortal* owner, Method method) {
        const MethodId id = IdOf(method);
        Remove(owner, &id);
    }

    void Clear();
    bool HasListeners() const;

protected:
    using MethodId = std::array<void*, 2>;

    struct Listener {
        const Mortal* Owner = nullptr;
        Lifetime Life;
        MethodId Method{};
        bool IsRemoved = false;

        bool IsListening() const { return !IsRemoved && !Life.IsOver(); }
    };
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    template <class Method>
    static MethodId IdOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodId));
        MethodId id{};
        std::memcpy(id.data(), &method, sizeof(method));
        return id;
    }

    void Add(std::shared_ptr<Listener> listener, const Mortal* owner, MethodId method);

    /// Never changed, only replaced: a raise walks the list that it started with.
    std::shared_ptr<const Listeners> _listeners;
    /// The owner of every entry of `_listeners` when they have one owner, or else none: a raise for all but that owner
    /// need not read the list, which lies elsewhere in memory.
    const Mortal* _soleOwner = nullptr;

private:
    void Remove(const Mortal* owner, const MethodId* method);
};

} // namespace detail

/// Calls its listeners at once, in the order they subscribed. It may be raised, changed or destroyed from inside a
/// listener; one added meanwhile hears the next raise. A listener may ignore all of the arguments.
template <class... Args>
class Event : public detail::EventBase {
public:
    /// Listens until `owner` dies or unsubscribes. Subscribing the same method again changes nothing.
    template <class Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, Args&...>)
            Add(Wrap([owner, method](Args... args) { (owner->*method)(args...); }), owner, IdOf(method));
        else
            Add(Wrap([owner, method] { (owner->*method)(); }), owner, IdOf(method));
    }

    /// Listens until `owner` dies or unsubscribes; with no owner, for as long as the event exists.
    template <class Function>
        requires(!std::is_member_function_pointer_v<Function>)
    void Subscribe(const Mortal* owner, Function function) {
        Add(Wrap(std::move(function)), owner, {});
    }

    /// An exception from a listener skips the rest and reaches the caller.
    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners) {
            if (listener->IsListening())
                static_cast<const Handler&>(*listener).Call(args...);
        }
    }

    /// `Raise` for every listener but those of `owner`; with no owner, for all.
    void RaiseForOthers(const Mortal* owner, Args... args) const {
        if (owner && _soleOwner == owner)
            return;
        const auto listeners = _listeners;
        if (!listeners)
            return;
        for (const auto& listener : *listeners) {
            if ((!owner || listener->Owner != owner) && listener->IsListening())
                static_cast<const Handler&>(*listener).Call(args...);
        }
    }

private:
    struct Handler : Listener {
        std::function<void(Args...)> Call;
    };

    template <class Function>
    static std::shared_ptr<Handler> Wrap(Function function) {
        auto handler = std::make_shared<Handler>();
        if constexpr (std::is_invocable_v<Function&, Args&...>)
            handler->Call = std::move(function);
        else
            handler->Call = [function = std::move(function)](Args...) mutable { function(); };
        return handler;
    }
};

} // namespace pw
