/*
 * Defines the campaign tool's command table and how it reads inputs. Four commands are one-input
 * converters, made by instantiating convertingInput with a text-to-text function. They read their
 * single operand through readInput and always report exit status zero, so their failures arrive
 * only as thrown errors. The other three entries point at the room-source commands.
 */
#include "commands.h"

#include <array>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "world/campaign/bounded_json.h"
#include "world/campaign/campaign_forms.h"
#include "world/campaign/columnar.h"
#include "world/campaign/transport.h"
#include "world/error.h"

namespace twinnel::campaign_tool {

namespace {

constexpr int kReadableIndent = 2;

// Parses any form campaignFromText accepts and writes it back with a two-space indent and a final
// newline.
std::string decode(std::string_view input) {
  return world::campaignToText(world::campaignFromText(input), kReadableIndent) + "\n";
}

std::string encode(std::string_view input) {
  return world::encodeColumnar(world::campaignFromText(input)).dump() + "\n";
}

// Takes any JSON, not only a campaign, read through the bounded parser.
std::string compress(std::string_view input) { return world::compressObject(world::parseUntrustedJson(input)) + "\n"; }

// Files usually end in a new line, which is no part of the transport form.
std::string decompress(std::string_view input) {
  return world::decompressObject(world::withoutSurroundingSpace(input)).dump() + "\n";
}

// A command that turns the text of its one input into its output.
template <std::string (*convert)(std::string_view)>
Outcome convertingInput(std::span<const std::string> operands) {
  // operands[0] exists because main checks the operand count against the table before calling run.
  return {convert(readInput(operands[0])), 0};
}

// Each entry holds a name, a usage line padded so the help text aligns, an operand count, whether
// --output is accepted, and the runner. decode, build, validate and stats refuse --output, and
// build writes its own out-file.
constexpr std::array<Command, 7> kCommands{{
    {"decode", "decode FILE|-                 columnar, compressed or plain campaign -> canonical JSON", 1, false,
     convertingInput<decode>},
    {"encode", "encode FILE|- [--output F]    plain or columnar campaign -> col1 JSON", 1, true, convertingInput<encode>},
    {"compress", "compress FILE|- [--output F]  JSON -> compressed transport text", 1, true, convertingInput<compress>},
    {"decompress", "decompress FILE|- [--output F] compressed transport text -> JSON", 1, true,
     convertingInput<decompress>},
    {"build", "build ROOMS-DIR OUT-FILE       validated room sources -> campaign.columnar", 2, false, buildCampaign},
    {"validate", "validate ROOMS-DIR             every problem of the room sources, one a line", 1, false,
     validateRoomSources},
    {"stats", "stats ROOMS-DIR|FILE|-         rooms per planet, items per type, monster and pick-up kinds, ids", 1,
     false, campaignStatistics},
}};

}  // namespace

std::span<const Command> commands() { return kCommands; }

std::string readInput(const std::string& path) {
  // "-" reads all of standard input up to its end.
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  // Binary mode keeps the bytes exactly as stored, line endings included.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot open " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

}  // namespace twinnel::campaign_tool
