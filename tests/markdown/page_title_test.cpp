/*
 * Checks that pageTitle gives the first "## " line with trailing blanks and carriage return
 * trimmed, and "no title found" otherwise; also checks manualPagePath's asset path.
 */
#include <gtest/gtest.h>

#include "app/markdown/manual_pages.h"

namespace twinnel::app::markdown {
namespace {

TEST(PageTitle, IsTheFirstLineStartingWithTwoHashes) {
  EXPECT_EQ(pageTitle("# Not this\ntext\n## The Title  \r\n## Not this either"), "The Title");
}

TEST(PageTitle, IsNoTitleFoundWithoutSuchALine) {
  EXPECT_EQ(pageTitle("# One\n### Three\n ## indented\n##no space"), "no title found");
  EXPECT_EQ(pageTitle(""), "no title found");
}

TEST(PageTitle, MayBeEmpty) { EXPECT_EQ(pageTitle("##    \nrest"), ""); }

TEST(ManualPagePath, IsWhereTheAssetTableKeepsIt) {
  EXPECT_EQ(manualPagePath("hintsAndTips"), "/assets/manual/hintsAndTips.md");
}

}  // namespace
}  // namespace twinnel::app::markdown
