#pragma once

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/asset_table_data.h"
#include "pack_assets/asset_compression.h"

namespace twinnel::host::testing {

// A small asset table packed the way the build packs the real one.
class PackedAssetsFixture {
 public:
  // Files as {path, content}; the table comes out sorted by path, as the packer sorts it.
  explicit PackedAssetsFixture(std::initializer_list<std::pair<std::string, std::string>> files) {
    const std::map<std::string, std::string> sorted(files.begin(), files.end());
    for (const auto& [path, content] : sorted) {
      paths_.push_back(path);
      compressed_.push_back(pack_assets::compressAsset(
          {reinterpret_cast<const unsigned char*>(content.data()), content.size()}));
      originalSizes_.push_back(content.size());
    }
    // Entries point into the vectors above, so they are made once those stop growing.
    for (std::size_t i = 0; i < paths_.size(); ++i) {
      entries_.push_back({paths_[i], compressed_[i].data(), compressed_[i].size(),
                          originalSizes_[i]});
    }
  }

  std::span<const PackedAsset> packed() const { return entries_; }

 private:
  std::vector<std::string> paths_;
  std::vector<std::vector<unsigned char>> compressed_;
  std::vector<std::size_t> originalSizes_;
  std::vector<PackedAsset> entries_;
};

}  // namespace twinnel::host::testing
