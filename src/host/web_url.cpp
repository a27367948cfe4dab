#include "host/web_url.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "world/error.h"

namespace twinnel::host {

namespace {

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

bool isPlainUrlCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte > ' ' && byte != 0x7f;
}

}  // namespace

void requireWebUrl(std::string_view url) {
  constexpr std::array<std::string_view, 2> kWebSchemes{"http://", "https://"};
  const auto scheme = std::ranges::find_if(
      kWebSchemes, [url](std::string_view prefix) { return startsWithIgnoringCase(url, prefix); });
  const bool hasHost = scheme != kWebSchemes.end() && url.size() > scheme->size() &&
                       url[scheme->size()] != '/';
  if (!hasHost || !std::ranges::all_of(url, isPlainUrlCharacter)) {
    throw Error("refused to open \"" + std::string(url) + "\": only http and https links open");
  }
}

}  // namespace twinnel::host
