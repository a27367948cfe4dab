/*
 * Reads the markdown pages that ship in assets/manual and checks them against the index in
 * manual_pages.h. The checks cover the set of files, their titles, their opening headings and
 * closing quotes, the sprites they show, and that each lays out in a 240-pixel dialog in every
 * theme. Each page is read fresh from disk by manualPageText and parsed with parseMarkdown. The
 * sprite checks walk the parsed tree for image runs and look each texture up in the tables for the
 * Korvel and Mirel options, which menuSpriteSizesOf caches per option.
 */
#include "app/markdown/manual_pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/markdown/markdown_layout.h"
#include "app/markdown/markdown_parser.h"
#include "app/markdown/menu_sprite_sizes.h"
#include "render/sprites/option_sprite_tables.h"
#include "render/text/game_font_fixture.h"

// The manual's pages as the game ships them: every page there, readable, titled as the index
// lists them, and drawing only sprites that every sheet has.

namespace twinnel::app::markdown {
namespace {

namespace fs = std::filesystem;

// TWINNEL_TEST_DATA is a path the build defines, and the manual folder is found two levels above
// it.
const fs::path kManualFolder = fs::path(TWINNEL_TEST_DATA) / ".." / ".." / "assets" / "manual";

// The pages that are information about the game rather than parts of its world.
const std::set<std::string> kPagesOutsideTheStory = {"credits", "installNative", std::string(kTeleportBackPage)};

std::vector<std::string> everyPageName() {
  // The indexed pages plus the teleport-back page, which the index does not list.
  std::vector<std::string> names(kIndexedManualPages.begin(), kIndexedManualPages.end());
  names.emplace_back(kTeleportBackPage);
  return names;
}

std::string manualPageText(const std::string& name) {
  // Opened in binary mode, so the text reaches the parser with its line endings as stored.
  std::ifstream file(kManualFolder / (name + ".md"), std::ios::binary);
  // A missing page throws, which fails the test that asked for it and names the page.
  if (!file) throw std::runtime_error("no manual page " + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void collectTextures(const InlineRuns& runs, std::vector<std::string>& textures) {
  for (const InlineRun& run : runs) {
    if (run.kind == RunKind::image) textures.push_back(run.sprite.texture);
    // Runs inside links are searched too, so an image used as a link's text is still collected.
    collectTextures(run.linkRuns, textures);
  }
}

// Headings, paragraphs, quotes and list items are searched, and quotes are followed into their
// nested blocks; rules and code blocks carry no inline runs.
void collectTextures(const std::vector<Block>& blocks, std::vector<std::string>& textures) {
  for (const Block& block : blocks) {
    if (const auto* heading = std::get_if<Heading>(&block)) collectTextures(heading->runs, textures);
    if (const auto* paragraph = std::get_if<Paragraph>(&block)) collectTextures(paragraph->runs, textures);
    if (const auto* quote = std::get_if<Quote>(&block)) collectTextures(quote->blocks, textures);
    if (const auto* list = std::get_if<List>(&block)) {
      for (const ListItem& item : list->items) collectTextures(item.runs, textures);
    }
  }
}

std::vector<std::string> texturesOf(const Document& page) {
  std::vector<std::string> textures;
  collectTextures(page.blocks, textures);
  return textures;
}

// Looks only at top-level blocks, not inside quotes.
bool hasHeadingOfLevel(const Document& page, int level) {
  return std::any_of(page.blocks.begin(), page.blocks.end(), [&](const Block& block) {
    const auto* heading = std::get_if<Heading>(&block);
    return heading != nullptr && heading->level == level;
  });
}

const MenuSpriteSizes& menuSpriteSizesOf(const char* optionName) {
  // Building a sheet's tables is done once per option for the whole run. The returned reference
  // stays valid because insertions into a std::map do not move its existing entries.
  static std::map<std::string, MenuSpriteSizes> sizes;
  auto found = sizes.find(optionName);
  if (found == sizes.end()) {
    found = sizes.emplace(optionName, render::spriteTablesFor(render::metadataFor({optionName, false}))).first;
  }
  return found->second;
}

TEST(ManualPages, AreExactlyTheIndexedPagesAndTeleportBack) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(kManualFolder)) {
    // Any file in the folder that is not markdown is reported.
    EXPECT_EQ(entry.path().extension(), ".md") << entry.path();
    files.insert(entry.path().stem().string());
  }
  const std::vector<std::string> names = everyPageName();
  EXPECT_EQ(files, std::set<std::string>(names.begin(), names.end()));
  // installPwa must not ship as a manual page.
  EXPECT_FALSE(files.contains("installPwa"));
}

TEST(ManualPages, CarryTheTitlesTheIndexShows) {
  const std::map<std::string, std::string> titles = {
      {"bag", "Bag"},
      {"conveyorBelts", "Conveyor Belts"},
      {"credits", "Credits"},
      {"crowns", "Crowns"},
      {"cuddlyStuffedWhiteRabbits", "Cuddly Stuffed White Rabbits"},
      {"doughnuts", "Doughnuts"},
      {"installNative", "Download and install"},
      {"zozo", "Zide"},
      {"viroz", "Zevur"},
      {"hintsAndTips", "Hints and Tips"},
      {"hooter", "Hooter"},
      {"hushPuppies", "Hush Puppies"},
      {"ruradorari", "Planet Ruradorari"},
      {"bookWorld", "Planet Book World"},
      {"egyptus", "Planet Egyptus"},
      {"penitentiary", "Planet Penitentiary"},
      {"safari", "Planet Safari"},
      {"reincarnationFish", "Reincarnation Fish"},
      {"springs", "Springs"},
      {"switches", "Switches"},
      {"swopKey", "Swop Key"},
      {"teleports", "Teleports"},
      {"historyOfTheRuradorariEmpire", "The Ruradorari Empire"},
      {"theEmperorsGuardian", "The Emperor\u2019s Guardian"},
      {"theGame", "The Game"},
      {"teleportBack", "Exalted Emperor:"},
  };
  // titles.at throws for a page the map lacks, which fails the test.
  for (const std::string& name : everyPageName()) EXPECT_EQ(pageTitle(manualPageText(name)), titles.at(name)) << name;
}

TEST(ManualPages, StartWithTheirTitleAsALevelTwoHeading) {
  for (const std::string& name : everyPageName()) {
    const Document page = parseMarkdown(manualPageText(name));
    ASSERT_FALSE(page.blocks.empty()) << name;
    const auto* heading = std::get_if<Heading>(&page.blocks.front());
    ASSERT_NE(heading, nullptr) << name;
    EXPECT_EQ(heading->level, 2) << name;
  }
}

TEST(ManualPages, ShowOnlySpritesEverySheetHas) {
  for (const std::string& name : everyPageName()) {
    const std::vector<std::string> textures = texturesOf(parseMarkdown(manualPageText(name)));
    // Every page must show at least one sprite.
    EXPECT_FALSE(textures.empty()) << name << " shows no sprite";
    for (const std::string& texture : textures) {
      // Each texture must be in both option's tables, so the page draws in either skin.
      EXPECT_TRUE(menuSpriteSizesOf("Korvel").find(texture)) << name << ": " << texture;
      EXPECT_TRUE(menuSpriteSizesOf("Mirel").find(texture)) << name << ": " << texture;
    }
  }
}

TEST(ManualPages, OfTheWorldEndWithAQuoteFromTheChronicles) {
  for (const std::string& name : everyPageName()) {
    if (kPagesOutsideTheStory.contains(name)) continue;
    const Document page = parseMarkdown(manualPageText(name));
    // The last top-level block must be a quote holding a single block. std::get then throws if
    // that block is not a paragraph.
    const auto* quote = std::get_if<Quote>(&page.blocks.back());
    ASSERT_NE(quote, nullptr) << name;
    ASSERT_EQ(quote->blocks.size(), 1u) << name;
    const auto& runs = std::get<Paragraph>(quote->blocks.front()).runs;
    std::string text;
    // Run texts are joined, so the phrase is found even when styling splits it across runs.
    for (const InlineRun& run : runs) text += run.text;
    EXPECT_NE(text.find("chronicles of the Ruradorari Empire"), std::string::npos) << name;
  }
}

TEST(ManualPages, OfTheHeroesThePenitentiaryAndTheFishHaveSubHeadings) {
  for (const char* name : {"zozo", "viroz", "penitentiary", "reincarnationFish"}) {
    EXPECT_TRUE(hasHeadingOfLevel(parseMarkdown(manualPageText(name)), 3)) << name;
  }
}

TEST(ManualPages, ListTheTipsAndTheSwopKeys) {
  const Document hints = parseMarkdown(manualPageText("hintsAndTips"));
  // On the hints page, the third top-level block must be the numbered list of ten tips.
  const auto* tips = std::get_if<List>(&hints.blocks.at(2));
  ASSERT_NE(tips, nullptr);
  EXPECT_TRUE(tips->numbered);
  EXPECT_EQ(tips->items.size(), 10u);
  const Document swop = parseMarkdown(manualPageText("swopKey"));
  EXPECT_TRUE(std::any_of(swop.blocks.begin(), swop.blocks.end(), [](const Block& block) {
    const auto* list = std::get_if<List>(&block);
    return list != nullptr && !list->numbered;
  }));
}

TEST(ManualPages, LayOutInEveryThemeWithinAPageDialog) {
  constexpr int kManualPageWidth = 240;
  for (const char* option : {"Korvel", "Mirel"}) {
    const MenuSpriteSizes& sizes = menuSpriteSizesOf(option);
    // Sizes come from the option's own tables rather than the made-up test sheet.
    const SpriteSizeLookup lookup = [&](std::string_view texture) { return sizes.find(texture); };
    for (const MarkdownTheme theme : {MarkdownTheme::colourised, MarkdownTheme::uncolourised, MarkdownTheme::mirel}) {
      for (const std::string& name : everyPageName()) {
        const PageLayout page = layoutMarkdown(parseMarkdown(manualPageText(name)), kManualPageWidth,
                                               render::testGameFont(), markdownStyleFor(theme), lookup);
        // An unchanged page width means no code line was too long for the dialog.
        EXPECT_EQ(page.width, kManualPageWidth) << name;
        for (const PlacedText& text : page.texts)
          EXPECT_LE(text.x + text.width, kManualPageWidth) << name << ": " << text.text;
        // No sprite falls back to the missing-frame picture with either sheet.
        for (const PlacedSprite& sprite : page.sprites) EXPECT_FALSE(sprite.missing) << name << ": " << sprite.texture;
      }
    }
  }
}

}  // namespace
}  // namespace twinnel::app::markdown
