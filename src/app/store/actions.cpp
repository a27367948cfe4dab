/*
 * Gives each action's type name from its struct's kType.
 */
#include "app/store/actions.h"

namespace twinnel::app {

std::string_view actionType(const Action& action) {
  return std::visit([](const auto& a) { return std::decay_t<decltype(a)>::kType; }, action);
}

}  // namespace twinnel::app
