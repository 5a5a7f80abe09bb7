#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Handle.h"

/// A list of callbacks, each of which lasts as long as the entity that subscribed it. Handlers may subscribe,
/// unsubscribe and destroy things while they are being called: a raise goes to those who were subscribed when it began.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    void Subscribe(Entity* subscriber, Callback callback) {
        Change([&](List& list) { list.push_back({subscriber, std::move(callback)}); });
    }

    /// `T` may be a base of the subscriber, and `method` may take the event's arguments or none.
    template <class Subscriber, class T, class... Taken>
    void Subscribe(Subscriber* subscriber, void (T::*method)(Taken...)) {
        Subscribe(subscriber, [subscriber, method]([[maybe_unused]] Args... args) {
            if constexpr (sizeof...(Taken) == 0) {
                (subscriber->*method)();
            } else {
                (subscriber->*method)(args...);
            }
        });
    }

    /// Removes every callback of that subscriber.
    void Unsubscribe(const Entity* subscriber) {
        Change([&](List& list) { std::erase_if(list, [&](const Entry& entry) { return entry.Owner == subscriber; }); });
    }

    void Clear() { mList.reset(); }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = mList;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.Owner) entry.Call(args...);
        }
    }

private:
    struct Entry {
        Handle<Entity> Owner;
        Callback Call;
    };
    using List = std::vector<Entry>;

    // The list is replaced, never edited, so a raise needs no copy of it.
    template <class Edit>
    void Change(Edit edit) {
        List list = mList ? *mList : List();
        std::erase_if(list, [](const Entry& entry) { return !entry.Owner; });
        edit(list);
        mList = std::make_shared<const List>(std::move(list));
    }

    std::shared_ptr<const List> mList;
};
