#pragma once

#include "app/store/actions.h"
#include "app/store/store_state.h"

namespace twinnel::app {

class Store;

// The store's fixed responses: game events open the dialogs they call for, and the end of a
// game removes its save.
void respondToAction(Store& store, const Action& action, const StoreState& state);

}  // namespace twinnel::app
