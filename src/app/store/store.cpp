/*
 * Implements dispatch and subscriptions: the reducers apply an action, then subscribers are called
 * by ascending id. Subscriptions are move-only handles that unsubscribe when they are destroyed or
 * assigned over.
 */
#include "app/store/store.h"

#include <algorithm>

#include "app/store/effects.h"
#include "app/store/reducers.h"

namespace twinnel::app {

Store::Subscription::Subscription(Subscription&& other) noexcept
    : store_(std::exchange(other.store_, nullptr)), id_(other.id_) {}

Store::Subscription& Store::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    // A handle that is assigned over ends its own subscription first.
    if (store_ != nullptr) store_->unsubscribe(id_);
    store_ = std::exchange(other.store_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

Store::Subscription::~Subscription() {
  if (store_ != nullptr) store_->unsubscribe(id_);
}

Store::Store(StoreState initial) : state_(std::move(initial)) {
  // Subscribed first, the effects get id 1 and so hear each action before any other listener.
  effects_ = subscribe([this](const Action& action, const StoreState& state) { respondToAction(*this, action, state); });
}

void Store::dispatch(const Action& action) {
  reduce(state_, action);
  // By id rather than by position: a listener may subscribe or leave while others are told.
  const std::uint64_t lastId = nextId_;
  for (std::uint64_t id = 1; id < lastId; ++id) {
    const auto subscriber = std::ranges::find(subscribers_, id, &Subscriber::id);
    if (subscriber == subscribers_.end()) continue;
    const Listener listener = subscriber->listener;  // it may unsubscribe itself
    // state_ is passed by reference, so a listener called after another listener's nested dispatch
    // sees that dispatch's result.
    listener(action, state_);
  }
}

Store::Subscription Store::subscribe(Listener listener) {
  const std::uint64_t id = nextId_++;
  subscribers_.push_back({id, std::move(listener)});
  return Subscription(*this, id);
}

// An id with no subscriber changes nothing.
void Store::unsubscribe(std::uint64_t id) { std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; }); }

}  // namespace twinnel::app
