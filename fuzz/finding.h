#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

// Stops the run on a broken promise, saying which, so that libFuzzer keeps the input that broke
// it as a crash.
[[noreturn]] inline void reportFinding(const std::string& what) {
  std::fprintf(stderr, "%s\n", what.c_str());
  std::abort();
}
