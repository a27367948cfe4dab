#pragma once

#include <array>
#include <string>
#include <string_view>

namespace twinnel::app::markdown {

// The pages the manual index lists, by the names scrolls and dialogs open them by.
inline constexpr std::array<std::string_view, 25> kIndexedManualPages = {
    "bag", "conveyorBelts", "credits", "crowns", "cuddlyStuffedWhiteRabbits", "doughnuts", "installNative", "zozo",
    "viroz", "hintsAndTips", "hooter", "hushPuppies", "ruradorari", "bookWorld", "egyptus", "penitentiary", "safari",
    "reincarnationFish", "springs", "switches", "swopKey", "teleports", "historyOfTheRuradorariEmpire",
    "theEmperorsGuardian", "theGame"};

// The one page only a scroll in the game opens, shown without a title bar.
inline constexpr std::string_view kTeleportBackPage = "teleportBack";

inline constexpr std::string_view kNoTitle = "no title found";

// Where the asset table keeps a page's markdown.
std::string manualPagePath(std::string_view name);

// The text after "## " on the first line that starts so, without the spaces ending it; kNoTitle
// for a page without one.
std::string pageTitle(std::string_view markdown);

}  // namespace twinnel::app::markdown
