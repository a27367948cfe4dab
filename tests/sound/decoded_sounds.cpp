/*
 * Gives tests the sounds as the game hears them. decodeOggOpus turns Ogg Opus bytes into mono
 * float samples. decodedSound synthesises, finishes, encodes and decodes a named sound, then keeps
 * the result for later calls. soundsPlayed picks the catalogue entries played a given way.
 */
#include "sound/decoded_sounds.h"

#include <opusfile.h>

#include <algorithm>
#include <map>
#include <memory>

#include "sound/output/finishing.h"
#include "sound/output/ogg_opus.h"
#include "world/error.h"

namespace twinnel::sound::testing {

namespace {

// op_free runs whenever the file handle goes, including when a check below throws.
struct OpusFileCloser {
  void operator()(OggOpusFile* file) const { op_free(file); }
};

}  // namespace

Signal decodeOggOpus(const std::vector<unsigned char>& file) {
  int status = 0;
  const std::unique_ptr<OggOpusFile, OpusFileCloser> opus(op_open_memory(file.data(), file.size(), &status));
  // status holds libopusfile's error code when opening fails.
  if (!opus) throw Error("not an Ogg Opus file (libopusfile error " + std::to_string(status) + ")");
  if (op_channel_count(opus.get(), -1) != 1) throw Error("the sound is not mono");
  Signal samples;
  // Room for 120 ms at 48 kHz, the most one Opus packet decodes to.
  float buffer[5760];
  for (;;) {
    const int read = op_read_float(opus.get(), buffer, static_cast<int>(std::size(buffer)), nullptr);
    if (read < 0) throw Error("the Opus stream is damaged (libopusfile error " + std::to_string(read) + ")");
    // A return of 0 marks the end of the stream.
    if (read == 0) return samples;
    samples.insert(samples.end(), buffer, buffer + read);
  }
}

const Signal& decodedSound(std::string_view name) {
  // std::map nodes never move, so returned references stay valid. std::less<> lets a string_view
  // look up a key without building a string.
  static std::map<std::string, Signal, std::less<>> decoded;
  const auto found = decoded.find(name);
  if (found != decoded.end()) return found->second;
  const std::vector<unsigned char> file = encodeOggOpus(finishedSound(soundNamed(name)), name);
  return decoded.emplace(std::string(name), decodeOggOpus(file)).first->second;
}

std::vector<SoundEntry> soundsPlayed(Playing playing) {
  std::vector<SoundEntry> sounds;
  std::copy_if(soundCatalogue().begin(), soundCatalogue().end(), std::back_inserter(sounds),
               [&](const SoundEntry& sound) { return sound.playing == playing; });
  return sounds;
}

}  // namespace twinnel::sound::testing
