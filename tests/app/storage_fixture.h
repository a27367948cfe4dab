#pragma once

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/persistence/persistence.h"
#include "app/store/store.h"

// Real storage in a folder of the test's own, and the store wired to it as the game wires it.

namespace twinnel::app::testing {

// A folder of its own for each test, emptied first.
inline std::filesystem::path scratchFolder() {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       (std::string("twinnel-app-") + test->test_suite_name() + "-" + test->name());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// A small file system mounted over a folder for the test's life, to run out of room or refuse
// writes for real. Mounting needs the administrator; elsewhere `mounted()` is false.
class SmallFileSystem {
 public:
  SmallFileSystem(const std::filesystem::path& at, const std::string& options) : at_(at) {
    std::filesystem::create_directories(at);
    mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool mounted() const { return mounted_; }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

// One run of the game's store and its storage.
struct StoredRun {
  explicit StoredRun(const std::optional<std::filesystem::path>& folder, std::ostream& log)
      : persistence({folder, std::chrono::milliseconds(0)}, log), store(restored(persistence)) {
    persisting = persistence.watch(store);
  }
  ~StoredRun() { persistence.flush(); }

  static StoreState restored(const Persistence& persistence) {
    StoreState state = initialStoreState(false);
    persistence.restoreInto(state);
    return state;
  }

  Persistence persistence;
  Store store;
  Store::Subscription persisting;
};

}  // namespace twinnel::app::testing
