#pragma once

#include "Engine/Di/DiError.h"
#include "Engine/Di/TypeName.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Di
{

// Typed signals between modules that do not know each other. A signal type must be declared
// before it is fired or subscribed to; firing an undeclared signal is an error, not a no-op.
// Handlers run in subscription order; subscribing or unsubscribing during a fire is safe (a
// handler removed during the fire is not called, one added is called from the next fire on).
class SignalBus
{
public:
    using SubscriptionId = std::uint64_t;

    template <class Signal>
    void DeclareSignal()
    {
        if (!handlers_.emplace(std::type_index(typeid(Signal)), Handlers{}).second)
            throw DiError("Signal " + TypeName<Signal>() + " is declared twice on the signal bus.");
    }

    template <class Signal>
    bool IsDeclared() const
    {
        return handlers_.count(typeid(Signal)) != 0;
    }

    template <class Signal>
    void Fire(const Signal& signal)
    {
        const Handlers snapshot = HandlersOf<Signal>("Fire");
        for (const auto& entry : snapshot)
            if (entry->active)
                entry->call(&signal);
    }

    template <class Signal>
    void Fire()
    {
        Fire(Signal{});
    }

    // A handler taking `const Signal&` or nothing; the returned id unsubscribes it.
    template <class Signal, class Handler>
    SubscriptionId Subscribe(Handler handler)
    {
        const SubscriptionId id = ++lastId_;
        Add<Signal>(Key{nullptr, {}, id}, Wrap<Signal>(std::move(handler)));
        return id;
    }

    // A member handler; it is unsubscribed by the same object and method.
    template <class Signal, class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* object, Method method)
    {
        Add<Signal>(MemberKey(object, method),
                    Wrap<Signal>([object, method](const Signal& signal) { Call(object, method, signal); }));
    }

    // Removes the most recently added equal handler; throws when it is not subscribed.
    template <class Signal>
    void Unsubscribe(SubscriptionId id)
    {
        Require<Signal>(TryUnsubscribe<Signal>(id));
    }

    template <class Signal, class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    void Unsubscribe(T* object, Method method)
    {
        Require<Signal>(TryUnsubscribe<Signal>(object, method));
    }

    template <class Signal>
    bool TryUnsubscribe(SubscriptionId id)
    {
        return Remove(HandlersOf<Signal>("Unsubscribe"), Key{nullptr, {}, id});
    }

    template <class Signal, class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    bool TryUnsubscribe(T* object, Method method)
    {
        return Remove(HandlersOf<Signal>("Unsubscribe"), MemberKey(object, method));
    }

    template <class Signal>
    std::size_t SubscriberCount() const
    {
        auto found = handlers_.find(typeid(Signal));
        return found == handlers_.end() ? 0 : found->second.size();
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Key
    {
        const void* object;
        MethodBytes method;
        SubscriptionId id;

        bool operator==(const Key&) const = default;
    };

    struct Entry
    {
        Key key;
        std::function<void(const void*)> call;
        bool active = true;
    };
    using Handlers = std::vector<std::shared_ptr<Entry>>;

    template <class T, class Method>
    static Key MemberKey(T* object, Method method)
    {
        static_assert(sizeof(Method) <= sizeof(MethodBytes));
        Key key{object, {}, 0};
        std::memcpy(key.method.data(), &method, sizeof(Method));
        return key;
    }

    template <class Signal, class T, class Method>
    static void Call(T* object, Method method, const Signal& signal)
    {
        if constexpr (std::is_invocable_v<Method, T*, const Signal&>)
            (object->*method)(signal);
        else
            (object->*method)();
    }

    template <class Signal, class Handler>
    static std::function<void(const void*)> Wrap(Handler handler)
    {
        static_assert(std::is_invocable_v<Handler&, const Signal&> || std::is_invocable_v<Handler&>,
                      "a signal handler takes `const Signal&` or nothing");
        return [handler = std::move(handler)](const void* signal) mutable {
            if constexpr (std::is_invocable_v<Handler&, const Signal&>)
                handler(*static_cast<const Signal*>(signal));
            else
                handler();
        };
    }

    template <class Signal>
    Handlers& HandlersOf(const char* operation)
    {
        auto found = handlers_.find(typeid(Signal));
        if (found == handlers_.end())
            throw DiError(std::string(operation) + " of signal " + TypeName<Signal>() +
                          ", which was never declared on the signal bus (DeclareSignal).");
        return found->second;
    }

    template <class Signal>
    void Add(Key key, std::function<void(const void*)> call)
    {
        HandlersOf<Signal>("Subscribe").push_back(std::make_shared<Entry>(Entry{key, std::move(call)}));
    }

    static bool Remove(Handlers& handlers, const Key& key)
    {
        for (auto at = handlers.rbegin(); at != handlers.rend(); ++at)
            if ((*at)->key == key)
            {
                (*at)->active = false;
                handlers.erase(std::next(at).base());
                return true;
            }
        return false;
    }

    template <class Signal>
    static void Require(bool removed)
    {
        if (!removed)
            throw DiError("Unsubscribe from signal " + TypeName<Signal>() +
                          " of a handler that is not subscribed to it.");
    }

    std::unordered_map<std::type_index, Handlers> handlers_;
    SubscriptionId lastId_ = 0;
};

} // namespace Engine::Di
