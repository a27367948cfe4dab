#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/store/actions.h"
#include "app/store/store_state.h"

namespace twinnel::app {

// The one place application state changes. Actions apply synchronously, in the order
// dispatched; after each, listeners run in the order they subscribed and may dispatch more,
// which apply at once. The store's fixed responses (opening the dialogs that game events call
// for) are registered when it is made.
class Store {
 public:
  using Listener = std::function<void(const Action& action, const StoreState& state)>;

  // Ends a listener's subscription when it goes.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Store& store, std::uint64_t id) : store_(&store), id_(id) {}
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

   private:
    Store* store_ = nullptr;
    std::uint64_t id_ = 0;
  };

  explicit Store(StoreState initial);
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  const StoreState& state() const { return state_; }

  // Throws what the reducer refused with; the state is then as it was and nobody is told.
  void dispatch(const Action& action);

  [[nodiscard]] Subscription subscribe(Listener listener);

 private:
  struct Subscriber {
    std::uint64_t id;
    Listener listener;
  };

  void unsubscribe(std::uint64_t id);

  StoreState state_;
  std::vector<Subscriber> subscribers_;
  std::uint64_t nextId_ = 1;
  Subscription effects_;
};

}  // namespace twinnel::app
