/*
 * Checks that runOnThreadWithStack runs its work to completion on a separate thread whose stack is
 * at least the requested size. It also checks that an error the work throws reaches the caller as
 * that same error, and that a stack no system can provide is reported as ThreadStartFailure.
 */
#include "host/large_stack_thread.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <thread>

namespace twinnel::host {
namespace {

constexpr std::size_t kEightMiB = 8 * 1024 * 1024;

// Reads the stack size the calling thread actually got, so the worker can report the stack it ran
// on rather than the size that was requested.
std::size_t currentThreadStackSize() {
  pthread_attr_t attributes;
  pthread_getattr_np(pthread_self(), &attributes);
  std::size_t size = 0;
  pthread_attr_getstacksize(&attributes, &size);
  pthread_attr_destroy(&attributes);
  return size;
}

TEST(LargeStackThread, RunsTheWorkOnAnotherThreadWithTheRequestedStack) {
  std::thread::id worker;
  std::size_t stackSize = 0;
  runOnThreadWithStack("test-worker", kEightMiB, [&] {
    worker = std::this_thread::get_id();
    stackSize = currentThreadStackSize();
  });
  EXPECT_NE(worker, std::thread::id{});
  EXPECT_NE(worker, std::this_thread::get_id());
  // This is at least, not exactly, because the system may round a requested stack size up.
  EXPECT_GE(stackSize, kEightMiB);
}

TEST(LargeStackThread, HandsTheWorksErrorBackToTheCaller) {
  try {
    runOnThreadWithStack("test-worker", kEightMiB, [] { throw Error("no campaign"); });
    FAIL() << "expected the work's error";
  } catch (const ThreadStartFailure&) {
    FAIL() << "the thread did start";
  } catch (const Error& error) {
    EXPECT_EQ(error.message(), "no campaign");
  }
}

TEST(LargeStackThread, ReportsAThreadThatCannotStart) {
  // No system gives a thread a stack larger than the address space.
  EXPECT_THROW(runOnThreadWithStack("test-worker", SIZE_MAX & ~std::size_t{0xffff}, [] {}),
               ThreadStartFailure);
}

}  // namespace
}  // namespace twinnel::host
