#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Di/DiError.h"
#include "Engine/Di/TypeName.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Engine::Di
{

// Typed signals between modules that do not know each other. A signal type must be declared
// before it is fired or subscribed to; firing an undeclared signal is an error, not a no-op.
// Handlers run in subscription order; subscribing or unsubscribing during a fire is safe (the
// rules of Engine::Event).
class SignalBus
{
public:
    template <class Signal> using Handlers = Event<const Signal&>;
    using Token = std::uint64_t;

    template <class Signal> void DeclareSignal()
    {
        if (!signals_.emplace(std::type_index(typeid(Signal)), std::make_shared<Handlers<Signal>>()).second)
            throw DiError("Signal " + TypeName<Signal>() + " is declared twice on the signal bus.");
    }

    template <class Signal> bool IsDeclared() const { return signals_.count(typeid(Signal)) != 0; }

    template <class Signal> void Fire(const Signal& signal) { Of<Signal>("Fire").Raise(signal); }

    // A handler taking `const Signal&` or nothing; the returned token unsubscribes it.
    template <class Signal, class Handler> Token Subscribe(Handler handler)
    {
        static_assert(std::is_invocable_v<Handler&, const Signal&> || std::is_invocable_v<Handler&>,
                      "a signal handler takes `const Signal&` or nothing");
        if constexpr (std::is_invocable_v<Handler&, const Signal&>)
            return Of<Signal>("Subscribe").Add(std::move(handler));
        else
            return Of<Signal>("Subscribe")
                .Add([handler = std::move(handler)](const Signal&) mutable { handler(); });
    }

    // A member handler, unsubscribed by the same object and method.
    template <class Signal, class T> void Subscribe(T* object, void (T::*method)(const Signal&))
    {
        Of<Signal>("Subscribe").Add(object, method);
    }

    // Removes the most recently added equal handler; throws when it is not subscribed.
    template <class Signal> void Unsubscribe(Token token) { Require<Signal>(TryUnsubscribe<Signal>(token)); }

    template <class Signal, class T> void Unsubscribe(T* object, void (T::*method)(const Signal&))
    {
        Require<Signal>(TryUnsubscribe(object, method));
    }

    template <class Signal> bool TryUnsubscribe(Token token)
    {
        return Of<Signal>("Unsubscribe").Remove(token);
    }

    template <class Signal, class T> bool TryUnsubscribe(T* object, void (T::*method)(const Signal&))
    {
        return Of<Signal>("Unsubscribe").Remove(object, method);
    }

    template <class Signal> std::size_t SubscriberCount() const
    {
        auto found = signals_.find(typeid(Signal));
        return found == signals_.end() ? 0
                                       : std::static_pointer_cast<Handlers<Signal>>(found->second)->Count();
    }

private:
    template <class Signal> Handlers<Signal>& Of(const char* operation)
    {
        auto found = signals_.find(typeid(Signal));
        if (found == signals_.end())
            throw DiError(std::string(operation) + " of signal " + TypeName<Signal>() +
                          ", which was never declared on the signal bus (DeclareSignal).");
        return *std::static_pointer_cast<Handlers<Signal>>(found->second);
    }

    template <class Signal> static void Require(bool removed)
    {
        if (!removed)
            throw DiError("Unsubscribe from signal " + TypeName<Signal>() +
                          " of a handler that is not subscribed to it.");
    }

    std::unordered_map<std::type_index, std::shared_ptr<void>> signals_;
};

} // namespace Engine::Di
