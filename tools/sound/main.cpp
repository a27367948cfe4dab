// twinnel-sound: synthesises the game's sounds from their descriptions.
//   twinnel-sound --list                                  every sound: name, groups, length, once or loop
//   twinnel-sound --render NAME FILE.wav                  one sound, finished, to listen to and measure
//   twinnel-sound --opus DIR NAME...                      each named sound as DIR/NAME.opus
//   twinnel-sound --contact-sheet FILE.png --font GLYPHS  every sound's waveform and spectrogram
// The build names every sound it packs to --opus, which refuses a list that is not the whole
// catalogue, so the asset table holds every sound and nothing else.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "render/image/png_writing.h"
#include "render/text/bitmap_font_source.h"
#include "sound/output/finishing.h"
#include "sound/output/ogg_opus.h"
#include "sound/output/wav_file.h"
#include "sound/review/contact_sheet.h"
#include "sound/sounds/sound_catalogue.h"
#include "world/error.h"

namespace {

using namespace twinnel;
using namespace twinnel::sound;

// Printed on standard error, with status 2, for any argument list run does not match.
constexpr std::string_view kUsage =
    "usage: twinnel-sound --list\n"
    "       twinnel-sound --render NAME FILE.wav\n"
    "       twinnel-sound --opus DIR NAME...\n"
    "       twinnel-sound --contact-sheet FILE.png --font GLYPHS\n";

// Reads the whole file in binary mode.
std::string readText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw Error("cannot read \"" + path + "\"");
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

// The stream is checked after the write, so a failed open, which also makes the write fail, is
// reported too.
void writeBytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw Error("cannot write \"" + path.string() + "\"");
}

// Three decimals, so 1.25 becomes "1.250 s".
std::string lengthText(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f s", seconds);
  return text;
}

std::string_view playingText(Playing playing) { return playing == Playing::loop ? "loop" : "once"; }

// Prints one tab-separated line for each catalogue entry, in catalogue order.
void list() {
  for (const SoundEntry& sound : soundCatalogue())
    std::cout << sound.name << '\t' << namesOf(sound.groups) << '\t' << lengthText(sound.seconds) << '\t'
              << playingText(sound.playing) << '\n';
}

// For example, {a, b} becomes "a", "b", each name in double quotes and joined by a comma and
// space.
std::string quotedList(const std::vector<std::string_view>& names) {
  std::string list;
  for (const std::string_view name : names) list += (list.empty() ? "\"" : ", \"") + std::string(name) + '"';
  return list;
}

// Fails, naming them, when the names are not exactly the catalogue's.
void checkWholeCatalogue(const std::vector<std::string>& names) {
  // Repeated names collapse in the set, and set order keeps both sides sorted as set_difference
  // requires.
  const std::set<std::string_view> asked(names.begin(), names.end());
  std::set<std::string_view> catalogued;
  for (const SoundEntry& sound : soundCatalogue()) catalogued.insert(sound.name);
  std::vector<std::string_view> unknown;
  std::vector<std::string_view> missing;
  // unknown holds names asked for but not catalogued, and missing holds catalogued names not asked
  // for.
  std::ranges::set_difference(asked, catalogued, std::back_inserter(unknown));
  std::ranges::set_difference(catalogued, asked, std::back_inserter(missing));
  std::string problems;
  if (!unknown.empty()) problems += " no sound is named " + quotedList(unknown) + ";";
  if (!missing.empty()) problems += " left out: " + quotedList(missing) + ";";
  if (!problems.empty()) {
    // Drops the trailing ';' of the last problem, leaving a message like "... left out: \"x\"".
    problems.pop_back();
    throw Error("the sounds to encode must be the whole catalogue:" + problems);
  }
}

void writeOpus(const std::filesystem::path& directory, const std::vector<std::string>& names) {
  // The check runs before any directory or file is made, so a wrong list writes nothing.
  checkWholeCatalogue(names);
  std::filesystem::create_directories(directory);
  for (const std::string& name : names)
    writeBytes(directory / (name + ".opus"), encodeOggOpus(finishedSound(soundNamed(name)), name));
}

void writeContactSheet(const std::string& file, const std::string& fontFile) {
  const render::BitmapFont font = render::parseBitmapFont(readText(fontFile));
  std::vector<ReviewedSound> sounds;
  for (const SoundEntry& sound : soundCatalogue()) {
    // The caption's length is measured on the finished signal, not taken from the catalogue's
    // seconds that list prints.
    Signal signal = finishedSound(sound);
    const std::string caption = std::string(sound.name) + "  " + lengthText(secondsOf(signal)) + "  " +
                                std::string(playingText(sound.playing)) + "  " + namesOf(sound.groups);
    sounds.push_back({caption, std::move(signal)});
  }
  render::writePngFile(file, contactSheet(sounds, font));
}

int run(const std::vector<std::string>& arguments) {
  // Each mode needs an exact argument count, except --opus, which takes DIR and any number of
  // names; with no names, only an empty catalogue passes the check.
  if (arguments.size() == 1 && arguments[0] == "--list") {
    list();
  } else if (arguments.size() == 3 && arguments[0] == "--render") {
    writeBytes(arguments[2], encodeWav(finishedSound(soundNamed(arguments[1]))));
  } else if (arguments.size() >= 2 && arguments[0] == "--opus") {
    writeOpus(arguments[1], {arguments.begin() + 2, arguments.end()});
  } else if (arguments.size() == 4 && arguments[0] == "--contact-sheet" && arguments[2] == "--font") {
    writeContactSheet(arguments[1], arguments[3]);
  } else {
    std::cerr << kUsage;
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Any error, with its chain, is printed with the tool's name and exits 1.
    return run({argv + 1, argv + argc});
  } catch (const std::exception& failure) {
    std::cerr << "twinnel-sound: " << twinnel::renderErrorChain(failure) << '\n';
    return 1;
  }
}
