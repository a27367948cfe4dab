/*
 * Packs a JSON value into transport text by dumping, gzipping and base64url-encoding it, and
 * unpacks by reversing each step, inflating no more than kMaxDecompressedBytes.
 */
#include "world/campaign/transport.h"

#include "world/campaign/base64url.h"
#include "world/campaign/bounded_json.h"
#include "world/campaign/gzip.h"
#include "world/error.h"

namespace twinnel::world {

std::string compressObject(const nlohmann::json& value) { return encodeBase64Url(gzipCompress(value.dump())); }

nlohmann::json decompressObject(std::string_view text) {
  try {
    // The steps run inside out: base64url decoding first, then bounded inflation, then JSON
    // parsing.
    return parseUntrustedJson(gzipDecompress(decodeBase64Url(text), kMaxDecompressedBytes));
  } catch (const std::exception& cause) {
    throw Error("error decompressing object", cause);
  }
}

}  // namespace twinnel::world
