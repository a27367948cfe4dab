#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

// Which poses a sprite option draws for the two characters, direction by direction.

namespace twinnel::render {

inline constexpr std::array<std::string_view, 2> kPlayableCharacters = {"zozo", "viroz"};

// A standing pose is either a frame of its own or one of the three walking frames.
struct StandingPose {
  static constexpr int kOwnFrame = 0;
  int walkingFrame = kOwnFrame;
  bool ownFrame() const { return walkingFrame == kOwnFrame; }
  friend bool operator==(const StandingPose&, const StandingPose&) = default;
};

struct PlayableDirection {
  std::optional<StandingPose> standing;  // none: the character cannot stand still facing this way
  bool blinking = false;
  bool looking1 = false;
  bool looking2 = false;
  bool shadowMask = false;
  bool shadowMaskFalling = false;
  int jumpAscent = 1;  // the walking frame shown while rising in a jump
};

enum class PoseFlag { blinking, looking1, looking2, shadowMask, shadowMaskFalling };

// A row of an option's poses table.
PlayableDirection playablePoses(std::initializer_list<PoseFlag> flags, std::optional<StandingPose> standing = std::nullopt,
                                int jumpAscent = 1);

// By direction number.
using PlayableDirections = std::array<PlayableDirection, 8>;

struct PlayableTable {
  PlayableDirections zozo;
  PlayableDirections viroz;

  // `character` is one of kPlayableCharacters.
  const PlayableDirections& directionsOf(std::string_view character) const {
    return character == kPlayableCharacters[0] ? zozo : viroz;
  }
};

}  // namespace twinnel::render
