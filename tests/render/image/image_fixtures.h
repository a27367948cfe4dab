#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "render/image/image_codecs.h"
#include "render/image/rgba_image.h"

// Small image files built in memory, so the loading tests need no binary files.
namespace twinnel::render::image_fixtures {

using Bytes = std::vector<std::uint8_t>;

// The length of the signature and IHDR chunk that start every PNG file.
inline constexpr std::size_t kPngHeaderLength = 8 + 12 + 13;
inline constexpr std::uint8_t kWebpIccFlag = 0x20;
inline constexpr std::uint8_t kWebpAlphaFlag = 0x10;

// Three by two pixels of distinct colours and partial transparency. No pixel is fully
// transparent, as the lossless encoder may recolour those.
inline RgbaImage samplePicture() {
  RgbaImage picture(3, 2);
  picture.set(0, 0, {255, 0, 0, 255});
  picture.set(1, 0, {0, 200, 10, 128});
  picture.set(2, 0, {1, 2, 3, 4});
  picture.set(0, 1, {90, 80, 70, 60});
  picture.set(1, 1, {255, 255, 255, 255});
  picture.set(2, 1, {17, 34, 51, 1});
  return picture;
}

// Pixels of `format` (a libpng PNG_FORMAT_*), rows top to bottom, as a PNG file.
inline Bytes encodePngPixels(png_uint_32 format, int width, int height, const Bytes& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  Bytes bytes(size);
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(image.message);
  }
  bytes.resize(size);
  return bytes;
}

inline Bytes encodePng(const RgbaImage& picture) {
  return encodePngPixels(PNG_FORMAT_RGBA, picture.width, picture.height, picture.pixels);
}

inline std::uint32_t pngCrc(const Bytes& typeAndData) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t byte : typeAndData) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void appendBigEndian32(Bytes& bytes, std::uint32_t value) {
  for (const int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline void appendLittleEndian32(Bytes& bytes, std::uint32_t value) {
  for (const int shift : {0, 8, 16, 24}) bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline Bytes pngChunk(std::string_view type, const Bytes& data) {
  Bytes typeAndData(type.begin(), type.end());
  typeAndData.insert(typeAndData.end(), data.begin(), data.end());
  Bytes chunk;
  appendBigEndian32(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), typeAndData.begin(), typeAndData.end());
  appendBigEndian32(chunk, pngCrc(typeAndData));
  return chunk;
}

// A profile chunk as a PNG or WebP would carry one; its content is never decoded here.
inline Bytes profileData() { return {'s', 'R', 'G', 'B', 0, 0, 0x78, 0x9C, 0x03}; }

inline Bytes insertedAt(Bytes bytes, std::size_t at, const Bytes& inserted) {
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(at), inserted.begin(), inserted.end());
  return bytes;
}

inline Bytes riffChunk(std::string_view fourCc, const Bytes& data) {
  Bytes chunk(fourCc.begin(), fourCc.end());
  appendLittleEndian32(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), data.begin(), data.end());
  if (data.size() % 2 == 1) chunk.push_back(0);
  return chunk;
}

inline Bytes webpFile(std::initializer_list<Bytes> chunks) {
  Bytes body{'W', 'E', 'B', 'P'};
  for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
  Bytes file{'R', 'I', 'F', 'F'};
  appendLittleEndian32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// The extended-format header of a picture of the given size.
inline Bytes vp8xChunk(std::uint8_t flags, const RgbaImage& picture) {
  Bytes data{flags, 0, 0, 0};
  for (const int side : {picture.width, picture.height}) {
    for (const int shift : {0, 8, 16}) data.push_back(static_cast<std::uint8_t>((side - 1) >> shift));
  }
  return riffChunk("VP8X", data);
}

// The VP8L chunk of the lossless encoding of `picture`.
inline Bytes losslessImageChunk(const RgbaImage& picture) {
  const Bytes simple = encodeLosslessWebp(picture);
  return Bytes(simple.begin() + 12, simple.end());
}

}  // namespace twinnel::render::image_fixtures
