// Mechanisms: buttons and switches, things switching on and off, conveyors, servos and motors,
// rotors, toasters, springs, and the emitters' puffs.

#include <cmath>
#include <numbers>

#include "sound/sounds/palette.h"
#include "sound/sounds/sound_descriptions.h"
#include "sound/synth/envelope.h"
#include "sound/synth/filter.h"
#include "sound/synth/loop_seam.h"

namespace twinnel::sound::sounds {

namespace {

// A button's click and two quick notes saying which way it went.
Signal buttonPress(double firstHertz, double secondHertz, std::uint32_t seed) {
  return mix({{noiseBurst(Wave::noise, 30000, 0.006, pluck(0.006), seed), 0, 0.6},
              {blip(Wave::pulse, firstHertz, 0.05, 0.25), 0.005, 0.5},
              {blip(Wave::pulse, secondHertz, 0.07, 0.25), 0.05, 0.5}});
}

// An electric motor: a buzzing saw at the shaft's speed, dulled by its casing.
Signal motor(double seconds, const Curve& hertz, const Curve& level) {
  return lowPass(render({.wave = Wave::saw, .seconds = seconds, .pitch = hertz, .level = level}), 900);
}

// Something heavy engaging: a knock and a dull clank.
Signal clunk(std::uint32_t seed) {
  return mix({{thump(200, 80, 0.12)}, {lowPass(clang(300, 0.15, seed), 2500), 0, 0.4}});
}

constexpr double kConveyorHertz = 125;
constexpr double kConveyorPeriod = 0.48;

// A servo's whine: a thin pulse through a narrow band, with the grit of its gears.
Signal servoWhine(double seconds, const Curve& hertz, const Curve& level, std::uint32_t seed) {
  return mix({{bandPass(render({.wave = Wave::pulse, .seconds = seconds, .pitch = hertz, .level = level, .duty = 0.25}),
                        1200, 0.8)},
              {bandPass(noiseBurst(Wave::buzz, 3000, seconds, level * wobble(0.5, 10), seed), 2500, 2), 0, 0.3}});
}

constexpr double kServoHertz = 620;

// A tick as a gear or latch catches.
Signal tick(std::uint32_t seed) { return highPass(noiseBurst(Wave::buzz, 16000, 0.02, pluck(0.02), seed), 2000); }

}  // namespace

Signal buttonOn() { return buttonPress(1046.5, 1568, 101); }

Signal buttonOff() { return buttonPress(784, 523.3, 102); }

// The briefest click: a snap of noise and a bright tick under it.
Signal switchClick() {
  return mix({{noiseBurst(Wave::noise, 40000, 0.004, pluck(0.004), 103)},
              {blip(Wave::pulse, 2200, 0.015), 0, 0.4},
              {blip(Wave::triangle, 900, 0.015), 0, 0.6}});
}

// Powering up: a sweep up, stepping through a major chord on its way.
Signal activate() {
  return render({.wave = Wave::pulse,
                 .seconds = 0.3,
                 .pitch = sweep({{0, 220}, {0.3, 1320}}) * stepped({1, 1.26, 1.5}, 1.0 / 30),
                 .level = held({.attack = 0.01, .decay = 0.1, .sustain = 0.7, .release = 0.08}, 0.22),
                 .duty = 0.25});
}

// Powering down: a sweep down, wobbling between two notes, going dull.
Signal deactivate() {
  return lowPass(render({.wave = Wave::pulse,
                         .seconds = 0.3,
                         .pitch = sweep({{0, 900}, {0.3, 120}}) * stepped({1, 0.84}, 1.0 / 25),
                         .level = pluck(0.3)}),
                 sweep({{0, 6000}, {0.3, 500}}));
}

Signal conveyorStart() {
  return mix(
      {{clunk(104)},
       {motor(0.4, sweep({{0, 30}, {0.35, kConveyorHertz}}), line({{0, 0}, {0.3, 1}, {0.38, 1}, {0.4, 0}})), 0, 0.7}});
}

// The running belt: the motor, and the slats clacking over the roller four times a period.
Signal conveyorLoop() {
  std::vector<Layer> slats;
  for (int slat = 0; slat < 4; ++slat)
    slats.push_back({bandPass(noiseBurst(Wave::buzz, 9000, 0.03, pluck(0.03), 105), 2500, 1.5),
                     kConveyorPeriod / 4 * slat, slat % 2 == 0 ? 0.9 : 0.6});
  const Signal running =
      steadyLoop(kConveyorPeriod, [](double seconds) { return motor(seconds, kConveyorHertz, 1.0); });
  return mix({{running, 0, 0.7}, {foldedLoop(mix(std::move(slats)), kConveyorPeriod)}});
}

Signal conveyorEnd() {
  return mix({{motor(0.4, sweep({{0, kConveyorHertz}, {0.35, 30}}), line({{0, 1}, {0.35, 0.3}, {0.4, 0}})), 0, 0.7},
              {clunk(106), 0.28}});
}

Signal servoStart() {
  return mix({{servoWhine(0.18, sweep({{0, 280}, {0.16, kServoHertz}}), line({{0, 0}, {0.1, 1}, {0.18, 1}}), 107)},
              {tick(108), 0, 0.5}});
}

Signal servoLoop() {
  return steadyLoop(0.4, [](double seconds) { return servoWhine(seconds, kServoHertz, 1.0, 109); });
}

Signal servoStop() {
  return mix({{servoWhine(0.18, sweep({{0, kServoHertz}, {0.16, 250}}), line({{0, 1}, {0.16, 0.6}, {0.18, 0}}), 110)},
              {tick(111), 0.15, 0.6}});
}

// A small motor: a thin buzz and the rattle of its brushes, throbbing as it turns.
Signal lowerSmallMotorLoop() {
  return steadyLoop(0.4, [](double seconds) {
    const Curve throb = wobble(0.35, 15);
    return lowPass(mix({{render({.wave = Wave::pulse, .seconds = seconds, .pitch = 95, .level = throb, .duty = 0.125})},
                        {noiseBurst(Wave::buzz, 1200, seconds, throb, 112), 0, 0.3}}),
                   1500);
  });
}

// Rotor blades chopping the air six times a period, over the whine of the engine.
Signal helicopter() {
  constexpr double kPeriod = 0.48;
  std::vector<Layer> parts{
      {render({.wave = Wave::triangle, .seconds = kPeriod, .pitch = 1250}), 0, 0.06}};  // whole turns a period
  for (int blade = 0; blade < 6; ++blade)
    parts.push_back(
        {mix({{lowPass(noiseBurst(Wave::noise, 2200, 0.07, pluck(0.07), 113), 700)}, {thump(90, 60, 0.06), 0, 0.5}}),
         kPeriod / 6 * blade});
  return foldedLoop(mix(std::move(parts)), kPeriod);
}

// The lever going down: a ratchet of three clicks, the spring stretching, and the catch.
Signal toasterPushDown() {
  return mix({{tick(114)},
              {tick(115), 0.04, 0.8},
              {tick(116), 0.08, 0.6},
              {chirp(Wave::pulse, 900, 400, 0.2, 0.125), 0, 0.35},
              {thump(180, 90, 0.14), 0.14}});
}

// Popping up: a pop, the spring flying up, and a bell.
Signal toasterPopUp() {
  return mix({{thump(300, 120, 0.1)},
              {tick(117), 0, 0.6},
              {chirp(Wave::pulse, 300, 1200, 0.15, 0.25), 0.01, 0.4},
              {blip(Wave::triangle, 1760, 0.34), 0.09, 0.6},
              {blip(Wave::triangle, 3524, 0.2), 0.09, 0.2}});
}

// Boing: a note bending up and wobbling hard at first, the wobble dying away with the note.
Signal springBoing() {
  const Curve wobblingPitch([](double t) {
    const double centre = 160 * std::pow(1.5, std::min(t / 0.2, 1.0));
    const double depth = 5 * std::exp(-t / 0.25);
    return centre * std::exp2(depth / 12 * std::sin(2 * std::numbers::pi * 13 * t));
  });
  return lowPass(
      render({.wave = Wave::pulse, .seconds = 0.7, .pitch = wobblingPitch, .level = pluck(0.7), .duty = 0.35}), 3000);
}

// An emitter letting something go: a quick falling "thoop" and a puff.
Signal emit() {
  return mix({{chirp(Wave::pulse, 1400, 220, 0.22, 0.25)},
              {whoosh(0.15, sweep({{0, 3000}, {0.15, 800}}), pluck(0.15), 118), 0, 0.6}});
}

// A calm drone for a room to hum to: a fifth on triangles, breathing, over a soft air.
Signal loop() {
  return steadyLoop(1.96, [](double seconds) {
    const Curve breathing = wobble(0.25, 4 / 1.96);
    return mix({{render({.wave = Wave::triangle, .seconds = seconds, .pitch = 110, .level = breathing})},
                {render({.wave = Wave::triangle, .seconds = seconds, .pitch = 165, .level = breathing}), 0, 0.6},
                {render({.wave = Wave::pulse,
                         .seconds = seconds,
                         .pitch = 220,
                         .duty = line({{0, 0.1}, {seconds / 2, 0.4}, {seconds, 0.1}})}),
                 0, 0.08},
                {lowPass(noiseBurst(Wave::whiteNoise, 0, seconds, 1.0, 119), 600), 0, 0.1}});
  });
}

}  // namespace twinnel::sound::sounds
