/*
 * Draws a review sheet as a grid three cells wide, filled row by row, with the image sized from
 * the number of sounds. Each cell stacks a zoomed caption, a waveform panel and a spectrogram.
 * Both graphs divide the signal among the cell's 600 columns through columnSpan. The waveform
 * draws each column's minimum-to-maximum bar. The spectrogram takes one spectrumAt per column and
 * colours log-spaced frequency rows by level.
 */
#include "sound/review/contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "sound/review/spectrum.h"

namespace twinnel::sound {

namespace {

using render::Rgba;
using render::RgbaImage;

constexpr int kColumns = 3;
constexpr int kGap = 12;
constexpr int kCellWidth = 600;
constexpr int kTextZoom = 2;
// The font's canvas height is doubled by the zoom, plus a 4-pixel margin.
constexpr int kCaptionHeight = render::kTextCanvasHeight * kTextZoom + 4;
constexpr int kWaveHeight = 56;
constexpr int kSpectrogramHeight = 96;
// The 2 is the gap between the waveform and the spectrogram.
constexpr int kCellHeight = kCaptionHeight + kWaveHeight + 2 + kSpectrogramHeight;

// The spectrogram's bands run on a musical scale from kLowestHertz to the top of hearing, and its
// colours from kFloorDecibels (black) to 0 dB (white).
constexpr double kLowestHertz = 40;
constexpr double kHighestHertz = 20000;
constexpr double kFloorDecibels = -96;
constexpr std::size_t kWindow = 2048;

constexpr Rgba kGround{24, 24, 32, 255};
constexpr Rgba kPanel{8, 8, 12, 255};
constexpr Rgba kWave{120, 220, 140, 255};
constexpr Rgba kAxis{60, 60, 80, 255};
constexpr Rgba kText{235, 235, 235, 255};

// Each pixel is checked against the picture, so rectangles may reach past its edges.
void fill(RgbaImage& picture, int left, int top, int width, int height, Rgba colour) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      if (picture.contains(x, y)) picture.set(x, y, colour);
}

// Every pixel of the label with nonzero alpha becomes a kTextZoom-sized square in kText; the
// label's own colours are ignored.
void drawText(RgbaImage& picture, const render::BitmapFont& font, int left, int top, const std::string& text) {
  const RgbaImage label = font.rasterise(text);
  for (int y = 0; y < label.height; ++y)
    for (int x = 0; x < label.width; ++x)
      if (label.at(x, y).a != 0) fill(picture, left + x * kTextZoom, top + y * kTextZoom, kTextZoom, kTextZoom, kText);
}

// The samples that fall in each of the panel's columns, from first to last.
std::pair<std::size_t, std::size_t> columnSpan(const Signal& signal, int column) {
  const std::size_t length = signal.size();
  // The span is half-open and at least one sample wide. With 300 samples, columns 4 and 5 both get
  // [2, 3), so short sounds repeat samples; with 48000 samples, column 0 gets [0, 80).
  return {length * static_cast<std::size_t>(column) / kCellWidth,
          std::max(length * static_cast<std::size_t>(column + 1) / kCellWidth,
                   length * static_cast<std::size_t>(column) / kCellWidth + 1)};
}

void drawWave(RgbaImage& picture, const Signal& signal, int left, int top) {
  fill(picture, left, top, kCellWidth, kWaveHeight, kPanel);
  fill(picture, left, top + kWaveHeight / 2, kCellWidth, 1, kAxis);
  // Maps +1 to the panel's top row and -1 to its bottom; 0 lands on row 28 (27.5 rounded), the
  // axis row.
  const auto rowOf = [&](double sample) {
    return top + std::clamp(static_cast<int>(std::lround((1 - sample) / 2 * (kWaveHeight - 1))), 0, kWaveHeight - 1);
  };
  for (int column = 0; column < kCellWidth; ++column) {
    const auto [first, last] = columnSpan(signal, column);
    // For any nonempty signal, every column's first sample is in range, so this stops only on an
    // empty signal.
    if (first >= signal.size()) break;
    const auto [lowest, highest] =
        std::minmax_element(signal.begin() + static_cast<std::ptrdiff_t>(first),
                            signal.begin() + static_cast<std::ptrdiff_t>(std::min(last, signal.size())));
    // A one-pixel-wide bar from the highest sample's row down to the lowest's covers the column's
    // whole range.
    fill(picture, left + column, rowOf(*highest), 1, rowOf(*lowest) - rowOf(*highest) + 1, kWave);
  }
}

// Black through blue, red and yellow to white as the level rises.
Rgba heat(double decibels) {
  // x runs from 0 at kFloorDecibels to 1 at 0 dB. At -48 dB, x = 0.5 gives red 128, green 0 and
  // blue 128.
  const double x = std::clamp((decibels - kFloorDecibels) / -kFloorDecibels, 0.0, 1.0);
  const auto channel = [](double value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
  };
  return {channel(x * 3 - 1), channel(x * 3 - 2), channel(x < 0.33 ? x * 3 : x < 0.66 ? 2 - x * 3 : x * 3 - 2), 255};
}

void drawSpectrogram(RgbaImage& picture, const Signal& signal, int left, int top) {
  // Each FFT band is this wide: 48000 / 2048 = 23.4375 Hz.
  const double bandHertz = static_cast<double>(kSampleRate) / kWindow;
  for (int column = 0; column < kCellWidth; ++column) {
    const auto [first, last] = columnSpan(signal, column);
    // Each column's spectrum is centred on the middle of its sample span.
    const std::vector<double> levels = spectrumAt(signal, (first + last) / 2, kWindow);
    for (int row = 0; row < kSpectrogramHeight; ++row) {
      // Row 0 is the highest frequency and the last row the lowest, spaced exponentially. Halfway
      // up, about 894 Hz falls in band 38.
      const double along = 1 - static_cast<double>(row) / (kSpectrogramHeight - 1);
      const double hertz = kLowestHertz * std::pow(kHighestHertz / kLowestHertz, along);
      // This clamps the index to the last band, in case a frequency lies above half the sample
      // rate.
      const auto band = std::min(static_cast<std::size_t>(hertz / bandHertz), levels.size() - 1);
      picture.set(left + column, top + row, heat(levels[band]));
    }
  }
}

}  // namespace

RgbaImage contactSheet(const std::vector<ReviewedSound>& sounds, const render::BitmapFont& font) {
  // Rounds up, so 7 sounds need 3 rows.
  const int rows = (static_cast<int>(sounds.size()) + kColumns - 1) / kColumns;
  // Gaps surround every cell: 12 + 3 × 612 = 1848 pixels wide.
  RgbaImage picture(kGap + kColumns * (kCellWidth + kGap), kGap + rows * (kCellHeight + kGap));
  fill(picture, 0, 0, picture.width, picture.height, kGround);
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    const int left = kGap + static_cast<int>(i % kColumns) * (kCellWidth + kGap);
    const int top = kGap + static_cast<int>(i / kColumns) * (kCellHeight + kGap);
    drawText(picture, font, left, top, sounds[i].caption);
    drawWave(picture, sounds[i].signal, left, top + kCaptionHeight);
    drawSpectrogram(picture, sounds[i].signal, left, top + kCaptionHeight + kWaveHeight + 2);
  }
  return picture;
}

}  // namespace twinnel::sound
