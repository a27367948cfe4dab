#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "world/error.h"

namespace twinnel::host {

// The worker thread could not be started at all.
class ThreadStartFailure : public Error {
 public:
  using Error::Error;
};

// Runs work on a new named thread with the given stack size and waits for it. std::thread
// cannot choose its stack size, hence pthreads. An exception thrown by the work is rethrown
// here; ThreadStartFailure means the thread never ran.
void runOnThreadWithStack(const std::string& name, std::size_t stackBytes,
                          const std::function<void()>& work);

}  // namespace twinnel::host
