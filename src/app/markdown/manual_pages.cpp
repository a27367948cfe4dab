/*
 * Builds the asset path of a manual page from its name, and finds a page's title by scanning its
 * lines for the first that starts with "## ".
 */
#include "app/markdown/manual_pages.h"

namespace twinnel::app::markdown {

namespace {

constexpr std::string_view kTitleMark = "## ";
constexpr std::string_view kLineEndSpaces = " \t\r";

}  // namespace

std::string manualPagePath(std::string_view name) { return "/assets/manual/" + std::string(name) + ".md"; }

std::string pageTitle(std::string_view markdown) {
  while (!markdown.empty()) {
    const std::size_t end = markdown.find('\n');
    const std::string_view line = markdown.substr(0, end);
    if (line.starts_with(kTitleMark)) {
      const std::string_view title = line.substr(kTitleMark.size());
      // For a title of spaces only, find_last_not_of gives npos and npos + 1 wraps to 0, so the
      // title is empty.
      return std::string(title.substr(0, title.find_last_not_of(kLineEndSpaces) + 1));
    }
    if (end == std::string_view::npos) break;
    markdown.remove_prefix(end + 1);
  }
  return std::string(kNoTitle);
}

}  // namespace twinnel::app::markdown
