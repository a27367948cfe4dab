#pragma once

// Replaces the program's global allocation functions with ones that count every allocation, so
// a test can show that a stretch of code leaves the heap alone. The replacements are defined
// here: include this from one file of a test program only.

#include <atomic>
#include <cstdlib>
#include <new>

namespace twinnel {

// Every allocation of the program so far.
inline std::atomic<long> testAllocationsMade{0};

}  // namespace twinnel

// GCC 12 sees the replaced operators inlined into library code and wrongly reports a mismatch
// between them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++twinnel::testAllocationsMade;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
// The library's temporary buffers (stable_sort's among them) ask for memory without throwing;
// they too must come from malloc, since the deletes below free it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++twinnel::testAllocationsMade;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#pragma GCC diagnostic pop
