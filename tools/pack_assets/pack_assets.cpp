// twinnel-pack-assets OUTPUT.cpp KEY=FILE...
// Compresses each FILE with brotli and writes the asset table, keyed by KEY, as C++ source.
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_compression.h"
#include "asset_table_source.h"

namespace twinnel::pack_assets {
namespace {

// errno from the failed open supplies the reason in the message. Otherwise the whole file is read
// as raw bytes.
std::vector<unsigned char> readAssetFile(const AssetArgument& asset) {
  std::ifstream in(asset.file, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot read \"" + asset.file + "\" for " + asset.key + ": " +
                             std::strerror(errno));
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

PackedEntry packAsset(const AssetArgument& asset) {
  const std::vector<unsigned char> original = readAssetFile(asset);
  // The entry records the key, the compressed bytes, and the original size.
  return {asset.key, compressAsset(original), original.size()};
}

void writeFile(const std::string& file, const std::string& text) {
  // Truncation replaces any earlier content, and the stream is checked after close so flush
  // failures count too.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write \"" + file + "\"");
  }
}

}  // namespace
}  // namespace twinnel::pack_assets

int main(int argc, char** argv) {
  using namespace twinnel::pack_assets;
  // An output path and at least one KEY=FILE are required; otherwise the tool exits with status 2.
  if (argc < 3) {
    std::cerr << "usage: twinnel-pack-assets OUTPUT.cpp KEY=FILE...\n";
    return 2;
  }
  try {
    std::vector<PackedEntry> entries;
    // Assets are packed in command-line order, and the first failure stops everything before the
    // output file is opened.
    for (int i = 2; i < argc; ++i) {
      entries.push_back(packAsset(parseAssetArgument(argv[i])));
    }
    // The entries are moved into the renderer, which builds the whole source text before writing.
    writeFile(argv[1], renderAssetTableSource(std::move(entries)));
  } catch (const std::exception& error) {
    std::cerr << "twinnel-pack-assets: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
