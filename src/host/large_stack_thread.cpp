/*
 * Runs a function on a pthread with a chosen stack size and blocks until it finishes.
 * ThreadAttributes holds the attributes for the create call and destroys them on every way out.
 * runTask is the thread's entry: it catches whatever the work throws into a ThreadTask on the
 * caller's stack, and the caller rethrows it after the join.
 */
#include "host/large_stack_thread.h"

#include <pthread.h>

#include <cstring>
#include <exception>

namespace twinnel::host {

namespace {

// Lives on the caller's stack. It is read back only after pthread_join, so by then the thread has
// finished writing `failure`.
struct ThreadTask {
  const std::function<void()>* work;
  std::exception_ptr failure;
};

void* runTask(void* argument) {
  auto* task = static_cast<ThreadTask*>(argument);
  // An exception leaving the thread's outermost function would end the program through
  // std::terminate, so it is caught here and carried back instead.
  try {
    (*task->work)();
  } catch (...) {
    task->failure = std::current_exception();
  }
  return nullptr;
}

// Owns the attributes so every path out destroys them.
class ThreadAttributes {
 public:
  explicit ThreadAttributes(std::size_t stackBytes) {
    if (const int status = pthread_attr_init(&attributes_); status != 0) {
      throw ThreadStartFailure("could not prepare thread attributes", Error(std::strerror(status)));
    }
    if (const int status = pthread_attr_setstacksize(&attributes_, stackBytes); status != 0) {
      // The constructor is throwing, so the destructor will not run, and the attributes must be
      // destroyed by hand here.
      pthread_attr_destroy(&attributes_);
      throw ThreadStartFailure("could not set the thread's stack size",
                               Error(std::strerror(status)));
    }
  }
  ~ThreadAttributes() { pthread_attr_destroy(&attributes_); }
  ThreadAttributes(const ThreadAttributes&) = delete;
  ThreadAttributes& operator=(const ThreadAttributes&) = delete;

  const pthread_attr_t* get() const { return &attributes_; }

 private:
  pthread_attr_t attributes_{};
};

}  // namespace

void runOnThreadWithStack(const std::string& name, std::size_t stackBytes,
                          const std::function<void()>& work) {
  const ThreadAttributes attributes(stackBytes);
  ThreadTask task{&work, nullptr};
  pthread_t thread{};
  // pthread functions return the error number rather than setting errno, hence strerror(status).
  if (const int status = pthread_create(&thread, attributes.get(), runTask, &task); status != 0) {
    throw ThreadStartFailure("could not start the thread " + name, Error(std::strerror(status)));
  }
  // Linux limits thread names to 15 characters; the name is only a debugging aid.
  pthread_setname_np(thread, name.substr(0, 15).c_str());
  // Joining before returning keeps `task` and `work` alive for as long as the thread uses them.
  pthread_join(thread, nullptr);
  if (task.failure) std::rethrow_exception(task.failure);
}

}  // namespace twinnel::host
