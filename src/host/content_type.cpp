/*
 * Chooses a content type from the last extension in an asset path, matched exactly against a small
 * table; no extension, or one not in the table, gives the generic binary type.
 */
#include "host/content_type.h"

#include <algorithm>
#include <array>
#include <utility>

namespace twinnel::host {

namespace {

constexpr std::string_view kDefaultContentType = "application/octet-stream";

// The campaign's columnar encoding is JSON text, so it is served as JSON.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kContentTypes{{
    {".json", "application/json"},
    {".columnar", "application/json"},
    {".webp", "image/webp"},
    {".png", "image/png"},
    {".ico", "image/x-icon"},
    {".opus", "audio/ogg"},
    {".woff2", "font/woff2"},
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".css", "text/css"},
    {".md", "text/markdown"},
}};

// The name is the text after the last '/'; with no slash rfind gives npos, and npos + 1 wraps to
// 0, so the whole path is the name. "/a.b/sprites.webp" gives ".webp", "README" gives empty,
// "x.json.br" gives ".br".
std::string_view extensionOf(std::string_view path) {
  const std::string_view name = path.substr(path.rfind('/') + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view{} : name.substr(dot);
}

}  // namespace

std::string_view contentTypeFor(std::string_view path) {
  const std::string_view extension = extensionOf(path);
  // Comparison is case-sensitive, so ".PNG" falls back to the default type.
  const auto known = std::ranges::find(kContentTypes, extension,
                                       &std::pair<std::string_view, std::string_view>::first);
  return known == kContentTypes.end() ? kDefaultContentType : known->second;
}

}  // namespace twinnel::host
