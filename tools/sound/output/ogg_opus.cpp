/*
 * Encodes a signal into an in-memory Ogg Opus file with libopusenc, whose write callback appends
 * each finished page to a byte vector. The comments and the encoder are held by unique_ptrs with
 * their own deleters, so a throw at any step releases them. Every library status is checked, and a
 * failure becomes an Error naming the step.
 */
#include "sound/output/ogg_opus.h"

#include <opusenc.h>

#include <memory>
#include <string>

#include "world/error.h"

namespace twinnel::sound {

namespace {

// Sound effects and chip music are not speech, and at this rate a mono sound keeps its highs.
constexpr opus_int32 kBitsPerSecond = 64000;

struct CommentsDeleter {
  void operator()(OggOpusComments* comments) const { ope_comments_destroy(comments); }
};
struct EncoderDeleter {
  void operator()(OggOpusEnc* encoder) const { ope_encoder_destroy(encoder); }
};

// Returning 0 reports success, so the encoder keeps writing pages.
int appendPage(void* bytes, const unsigned char* page, opus_int32 length) {
  auto* file = static_cast<std::vector<unsigned char>*>(bytes);
  file->insert(file->end(), page, page + length);
  return 0;
}

// There is nothing to close, because the pages live in the vector the caller receives.
int closeNothing(void*) { return 0; }

void check(int status, std::string_view step) {
  if (status != OPE_OK) throw Error("cannot " + std::string(step) + ": " + ope_strerror(status));
}

}  // namespace

std::vector<unsigned char> encodeOggOpus(const Signal& signal, std::string_view title) {
  std::vector<unsigned char> file;
  // Declared before the encoder, so it is destroyed after it.
  const std::unique_ptr<OggOpusComments, CommentsDeleter> comments(ope_comments_create());
  if (!comments) throw Error("cannot make the Ogg Opus comments");
  check(ope_comments_add(comments.get(), "TITLE", std::string(title).c_str()), "title the Ogg Opus file");
  const OpusEncCallbacks callbacks{appendPage, closeNothing};
  int status = OPE_OK;
  const std::unique_ptr<OggOpusEnc, EncoderDeleter> encoder(
      ope_encoder_create_callbacks(&callbacks, &file, comments.get(), kSampleRate, 1, 0, &status));
  check(status, "start the Opus encoder");
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_BITRATE(kBitsPerSecond)), "set the Opus bit rate");
  check(ope_encoder_ctl(encoder.get(), OPUS_SET_SIGNAL(OPUS_SIGNAL_MUSIC)), "set the Opus signal type");
  // The count is samples per channel, which for mono is the signal's length.
  check(ope_encoder_write_float(encoder.get(), signal.data(), static_cast<int>(signal.size())), "encode to Opus");
  // Draining flushes the last buffered audio and final pages; without it the end of the sound
  // would be missing from the file.
  check(ope_encoder_drain(encoder.get()), "finish the Opus stream");
  return file;
}

}  // namespace twinnel::sound
