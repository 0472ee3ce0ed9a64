#pragma once

#include "Engine/Core/StableList.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine
{

// A multicast event. Handlers are removed by identity: free functions by pointer, member
// functions by object and method, lambdas by the token Add returned. Adding or removing
// during a raise is safe: a raise calls the handlers present when it began, minus those
// removed meanwhile. A handler may even destroy the event's owner: the raise keeps the handler
// list alive until it ends. Copies have handlers of their own.
template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    Event(const Event& other) : entries_(CopyOf(other)), lastToken_(other.lastToken_) {}
    Event& operator=(const Event& other)
    {
        if (this != &other)
        {
            entries_ = CopyOf(other);
            lastToken_ = other.lastToken_;
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Any callable, lambdas included (also those without captures, which would otherwise be
    // ambiguous between a function pointer and a handler).
    template <class F>
    requires std::is_invocable_v<F&, Args...> Token Add(F&& handler)
    {
        return Push(Handler(std::forward<F>(handler)), Identity{});
    }

    Token Add(void (*function)(Args...)) { return Push(function, Identity::Of(function)); }

    template <class T> Token Add(T* object, void (T::*method)(Args...))
    {
        return Push([object, method](Args... args) { (object->*method)(args...); },
                    Identity::Of(object, method));
    }

    // Removes the most recently added handler with this identity; false when there is none.
    bool Remove(Token token)
    {
        return RemoveLast([token](const Entry& e) { return e.token == token; });
    }

    bool Remove(void (*function)(Args...))
    {
        const Identity id = Identity::Of(function);
        return RemoveLast([&id](const Entry& e) { return e.identity == id; });
    }

    template <class T> bool Remove(T* object, void (T::*method)(Args...))
    {
        const Identity id = Identity::Of(object, method);
        return RemoveLast([&id](const Entry& e) { return e.identity == id; });
    }

    // Replaces every handler by this one.
    Token Set(Handler handler)
    {
        Clear();
        return Add(std::move(handler));
    }

    void Clear()
    {
        if (entries_)
            entries_->RemoveIf([](const Entry&) { return true; });
    }

    void Raise(Args... args) const
    {
        if (Empty())
            return;
        const std::shared_ptr<StableList<Entry>> entries = entries_;
        entries->ForEach([&](Entry& entry) { entry.handler(args...); });
    }

    void operator()(Args... args) const { Raise(args...); }

    std::size_t Count() const { return entries_ ? entries_->Count() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    struct Identity
    {
        const void* object = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        bool set = false;

        static Identity Of(void (*function)(Args...))
        {
            Identity id;
            id.object = reinterpret_cast<const void*>(function);
            id.set = true;
            return id;
        }

        template <class T> static Identity Of(T* object, void (T::*method)(Args...))
        {
            static_assert(sizeof(method) <= sizeof(Identity::method));
            Identity id;
            id.object = object;
            std::memcpy(id.method, &method, sizeof(method));
            id.set = true;
            return id;
        }

        bool operator==(const Identity& other) const
        {
            return set && other.set && object == other.object &&
                   std::memcmp(method, other.method, sizeof(method)) == 0;
        }
    };

    struct Entry
    {
        Handler handler;
        Identity identity;
        Token token = 0;
    };

    static std::shared_ptr<StableList<Entry>> CopyOf(const Event& other)
    {
        if (other.Empty())
            return nullptr;
        auto copy = std::make_shared<StableList<Entry>>();
        other.entries_->ForEach([&copy](const Entry& entry) { copy->Add(entry); });
        return copy;
    }

    Token Push(Handler handler, Identity identity)
    {
        if (!entries_)
            entries_ = std::make_shared<StableList<Entry>>();
        entries_->Add(Entry{std::move(handler), identity, ++lastToken_});
        return lastToken_;
    }

    template <class Match> bool RemoveLast(Match match)
    {
        return entries_ && entries_->RemoveLast([&match](const Entry& e) { return match(e); });
    }

    // Shared with raises in progress, so that a handler destroying the event ends no raise early.
    std::shared_ptr<StableList<Entry>> entries_;
    Token lastToken_ = 0;
};

} // namespace Engine
