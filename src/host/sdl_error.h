#pragma once

#include <string>

#include "world/error.h"

namespace twinnel::host {

// An Error saying what failed, caused by SDL's own description of the failure.
Error sdlError(const std::string& what);

}  // namespace twinnel::host
