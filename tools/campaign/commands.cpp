#include "commands.h"

#include <array>

#include "world/campaign/bounded_json.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/campaign_stats.h"
#include "world/campaign/columnar.h"
#include "world/campaign/transport.h"

namespace twinnel::campaign_tool {

namespace {

constexpr int kReadableIndent = 2;

std::string decode(std::string_view input) {
  return world::campaignToText(world::campaignFromText(input), kReadableIndent) + "\n";
}

std::string encode(std::string_view input) {
  return world::encodeColumnar(world::campaignFromText(input)).dump() + "\n";
}

std::string compress(std::string_view input) { return world::compressObject(world::parseUntrustedJson(input)) + "\n"; }

// Files usually end in a new line, which is no part of the transport form.
std::string decompress(std::string_view input) {
  return world::decompressObject(world::withoutSurroundingSpace(input)).dump() + "\n";
}

std::string stats(std::string_view input) {
  const world::CampaignStats counted = world::campaignStats(world::campaignFromText(input));
  std::size_t roomCount = 0;
  std::string text = "rooms per planet:\n";
  for (const auto& [planet, count] : counted.roomsPerPlanet) {
    text += "  " + (planet.empty() ? std::string("(no planet)") : planet) + " " + std::to_string(count) + "\n";
    roomCount += count;
  }
  text += "items per type:\n";
  for (const auto& [type, count] : counted.itemsPerType) text += "  " + type + " " + std::to_string(count) + "\n";
  text += "rooms " + std::to_string(roomCount) + "\n";
  text += "ids generated " + std::to_string(counted.generatedIds) + ", stored " + std::to_string(counted.storedIds) + "\n";
  return text;
}

constexpr std::array<Command, 5> kCommands{{
    {"decode", "decode FILE|-                 columnar, compressed or plain campaign -> canonical JSON", false, decode},
    {"encode", "encode FILE|- [--output F]    plain or columnar campaign -> col1 JSON", true, encode},
    {"compress", "compress FILE|- [--output F]  JSON -> compressed transport text", true, compress},
    {"decompress", "decompress FILE|- [--output F] compressed transport text -> JSON", true, decompress},
    {"stats", "stats FILE|-                  rooms per planet, items per type, generated and stored ids", false, stats},
}};

}  // namespace

std::span<const Command> commands() { return kCommands; }

}  // namespace twinnel::campaign_tool
