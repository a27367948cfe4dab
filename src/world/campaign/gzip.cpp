/*
 * Wraps zlib to compress a string into one gzip stream and to expand one back under an output
 * limit. Both loops hand zlib input in pieces small enough for its uInt counters and collect
 * output through a fixed 64 KiB buffer. A unique_ptr releases zlib's state on every exit,
 * including thrown errors.
 */
#include "world/campaign/gzip.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include <zlib.h>

#include "world/error.h"

namespace twinnel::world {

namespace {

// Adding this to the window bits makes zlib write and read the gzip wrapper instead of zlib's.
constexpr int kGzipWrapper = 16;
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunkBytes = 64 * 1024;

// zlib counts in uInt; larger inputs are fed in pieces of at most this size.
constexpr std::size_t kMaxZlibInput = std::numeric_limits<uInt>::max();

Bytef* zlibInput(std::string_view bytes) {
  // zlib's interface takes non-const input pointers but never writes through them.
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

void feedInput(z_stream& stream, std::string_view& remaining) {
  // Refills only once zlib has used up the previous piece, since replacing next_in early would
  // skip unread bytes.
  if (stream.avail_in > 0 || remaining.empty()) return;
  const std::size_t piece = std::min(remaining.size(), kMaxZlibInput);
  stream.next_in = zlibInput(remaining);
  stream.avail_in = static_cast<uInt>(piece);
  remaining.remove_prefix(piece);
}

std::string zlibMessage(const z_stream& stream, const char* fallback) {
  return stream.msg ? stream.msg : fallback;
}

}  // namespace

std::string gzipCompress(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, MAX_WBITS + kGzipWrapper, kMemoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw Error("could not start gzip compression");
  }
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, deflateEnd);
  std::string output;
  std::array<Bytef, kChunkBytes> chunk{};
  std::string_view remaining = bytes;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    feedInput(stream, remaining);
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    // Z_FINISH starts once all input has been handed over and repeats until deflate reports the
    // end of the stream; empty input still yields a complete gzip header and trailer.
    status = deflate(&stream, remaining.empty() ? Z_FINISH : Z_NO_FLUSH);
    if (status == Z_STREAM_ERROR) throw Error("gzip compression failed");
    output.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - stream.avail_out);
  }
  return output;
}

std::string gzipDecompress(std::string_view gzipped, std::size_t maxOutputBytes) {
  z_stream stream{};
  if (inflateInit2(&stream, MAX_WBITS + kGzipWrapper) != Z_OK) throw Error("could not start gzip decompression");
  const std::unique_ptr<z_stream, int (*)(z_stream*)> end(&stream, inflateEnd);
  std::string output;
  std::array<Bytef, kChunkBytes> chunk{};
  std::string_view remaining = gzipped;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    feedInput(stream, remaining);
    stream.next_out = chunk.data();
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR) {
      throw Error("gzip data is damaged: " + zlibMessage(stream, "inflate failed"));
    }
    const std::size_t produced = chunk.size() - stream.avail_out;
    // The limit is checked before appending, so output never exceeds maxOutputBytes: with a limit
    // of 100 and 90 bytes held, a 20-byte chunk throws.
    if (output.size() + produced > maxOutputBytes) {
      throw Error("decompressed data exceeds " + std::to_string(maxOutputBytes) + " bytes");
    }
    output.append(reinterpret_cast<const char*>(chunk.data()), produced);
    // Z_BUF_ERROR means no progress was possible, and with no input left the stream ended early;
    // empty input is reported this way too.
    if (status == Z_BUF_ERROR && stream.avail_in == 0 && remaining.empty()) throw Error("gzip data is truncated");
  }
  // Bytes left after the end of the stream, including a second concatenated gzip member, are
  // refused rather than dropped.
  if (stream.avail_in > 0 || !remaining.empty()) throw Error("unexpected data after the end of the gzip stream");
  return output;
}

}  // namespace twinnel::world
