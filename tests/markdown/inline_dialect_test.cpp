/*
 * Runs the Markdown parser on one-paragraph inputs, one for each inline construct, and compares
 * the runs that describeTree prints. The table fixes the inline edge cases. Marks pair only with
 * their own kind, and unpaired marks, backticks and brackets stay as text. Images take their
 * texture and float from the query. Backslashes escape only punctuation. Spaces fold across marks.
 */
#include <gtest/gtest.h>

#include "app/markdown/markdown_parser.h"
#include "markdown/tree_description.h"

// Each inline construct of the dialect, with the runs it makes in a paragraph.

namespace twinnel::app::markdown {
namespace {

// One case. runs is only the comma-separated run list, without the paragraph prefix.
struct InlineCase {
  const char* name;
  const char* markdown;
  const char* runs;
};

class InlineDialect : public ::testing::TestWithParam<InlineCase> {};

// Every case must parse to a single paragraph, so the expected text is the runs wrapped in
// "paragraph: " and a newline.
TEST_P(InlineDialect, ReadsIntoItsRuns) {
  EXPECT_EQ(describeTree(parseMarkdown(GetParam().markdown)), "paragraph: " + std::string(GetParam().runs) + "\n")
      << GetParam().markdown;
}

// Some expectations here are worth checking before any parser change. A floated image takes no
// space, so the space after it is dropped ("b", not " b"). An image with no float option still
// floats left unless relative is given. An unpaired mark inside another pair becomes text inside
// that pair. Leading and trailing spaces are dropped, and inner runs of spaces and tabs fold to
// one.
const InlineCase kInlineCases[] = {
    {"PlainText", "plain words", "\"plain words\""},
    {"StrongPlainAndEmphasised", "**a** b *c*", "strong \"a\", \" b \", em \"c\""},
    {"EveryEmphasisMark", "*a* _b_", "em \"a\", \" \", em \"b\""},
    {"EveryStrongMark", "**a** __b__ ~~c~~", "strong \"a\", \" \", strong \"b\", \" \", strong \"c\""},
    {"EmphasisInsideStrong", "**a *b* c**", "strong \"a \", strong em \"b\", strong \" c\""},
    {"TripleMarkIsBoth", "***both***", "strong em \"both\""},
    {"MarksPairOnlyWithTheirOwnKind", "*a _b* c_ d", "em \"a b c\", \" d\""},
    {"UnpairedMarkIsText", "2 * 3 = 6", "\"2 * 3 = 6\""},
    {"LastUnpairedMarkIsText", "*a* *b", "em \"a\", \" *b\""},
    {"SingleTildeIsText", "~ about ~", "\"~ about ~\""},
    {"InlineCode", "run `scripts/play` now", "\"run \", code \"scripts/play\", \" now\""},
    {"CodeKeepsMarksAndSpaces", "`*a*  b`", "code \"*a*  b\""},
    {"UnclosedBacktickIsText", "a ` b", "\"a ` b\""},
    {"Link", "see [the site](https://example.org/) now",
     "\"see \", link \"https://example.org/\" (\"the site\"), \" now\""},
    {"LinkTextTakesMarkup", "[**big** deal](x)", "link \"x\" (strong \"big\", \" deal\")"},
    {"StrayBracketsAreText", "a [b] (c) ]d[", "\"a [b] (c) ]d[\""},
    {"UnclosedLinkIsText", "[text](nowhere", "\"[text](nowhere\""},
    {"ImageFloatsLeftByDefault", "![fish](?sprite&texture-fish)", "image texture-fish float-left"},
    {"AnimatedFishFloatedLeft", "![fish](?sprite&texture-animated-fish&float-left)",
     "image texture-animated-fish float-left"},
    {"ImageFloatedRightClearingRight", "![b](?sprite&texture-block_artificial&float-right&clear-right)",
     "image texture-block_artificial float-right clear-right"},
    {"ImageInTheText", "a ![bag](?sprite&texture-bag&relative) b", "\"a \", image texture-bag relative, \" b\""},
    {"ImageWithoutTexture", "![nothing](?sprite)", "image (no texture) float-left"},
    {"FloatedImageTakesNoSpace", "a ![x](?texture-x) b", "\"a \", image texture-x float-left, \"b\""},
    {"BackslashMakesPunctuationLiteral", "\\*not\\* \\[a\\](b) \\`c\\`", "\"*not* [a](b) `c`\""},
    {"BackslashBeforeALetterStays", "C:\\dos", "\"C:\\dos\""},
    {"SpaceRunsBecomeOne", "  a  \t b   **c**  ", "\"a b \", strong \"c\""},
    {"SpacesFoldAcrossMarks", "a ** b**", "\"a \", strong \"b\""},
    {"NonBreakingSpacesStay",
     "a\xC2\xA0\xC2\xA0"
     "b",
     "\"a\xC2\xA0\xC2\xA0"
     "b\""},
};

// googletest requires unique alphanumeric suffixes, so each name in the table must be a distinct
// identifier.
std::string inlineCaseName(const ::testing::TestParamInfo<InlineCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Markdown, InlineDialect, ::testing::ValuesIn(kInlineCases), inlineCaseName);

}  // namespace
}  // namespace twinnel::app::markdown
