#pragma once

namespace twinnel::app {

// Visits a variant with one lambda per alternative.
template <class... Handlers>
struct overloaded : Handlers... {
  using Handlers::operator()...;
};

}  // namespace twinnel::app
