/*
 * Sets the state a freshly generated item starts with. applyInitialState resets the payload to the
 * type's empty one, makes free types free, then applyTypeState fills the type's payload and
 * CommonState fields from the item's config. Type and config must therefore be set before the
 * call, and any payload set earlier is replaced. makeFree is also called directly by the character
 * builder.
 */
#include "world/build/initial_state.h"

#include <limits>

#include "world/geometry/direction_vectors.h"
#include "world/geometry/vectors.h"
#include "world/room/type_rules.h"

namespace twinnel::world {

namespace {

using enum ItemType;

const Xyz& towardsVector() { return unitVectorOf(DirectionXy4::towards); }

// Monsters and platforms that start `on` count as having been switched on already.
template <typename Payload>
void setActivation(Payload& payload, Activation activated) {
  // everActivated copies activated, so an item that starts on already counts as having been on.
  payload.activated = activated == Activation::on;
  payload.everActivated = payload.activated;
}

// The characters who may take a pick-up of the kind.
std::vector<ItemType> takersOfKind(PickupKind kind) {
  std::vector<ItemType> takers;
  // Only these three characters are checked, and takers keep this order.
  for (const ItemType character : {zozo, viroz, twinnel}) {
    if (canTake(character, kind)) takers.push_back(character);
  }
  return takers;
}

MonsterPayload monsterState(const MonsterConfig& config) {
  MonsterPayload state;
  setActivation(state, config.activated);
  // Minus infinity makes the time since the last direction change infinite from the start.
  state.timeOfLastDirectionChange = -std::numeric_limits<double>::infinity();
  // The configured start direction is used only when the monster kind faces it and the config has
  // one; otherwise the monster faces towards.
  state.facing = traitsOf(config.which).facesStartDirection && config.startDirection
                     ? unitVectorOf(*config.startDirection)
                     : towardsVector();
  return state;
}

EmitterPayload emitterState(const EmitterConfig& config) {
  // delay and maximum are dereferenced, so both must be present; the sixth value is delay minus
  // period, e.g. -6000 for a delay of 2000 and a period of 8000.
  return {config.emits, config.period, *config.delay, *config.maximum, config.maximumAtOnce,
          *config.delay - config.period, 0, std::nullopt};
}

void applyTypeState(LiveItem& item) {
  const ItemConfig& config = item.config;
  CommonState& state = item.state;
  switch (item.type) {
    case joystick:
    case teleporter:
    // These three types keep a copy of their whole config in the payload.
    case portableTeleporter: item.payload = ConfigCopyPayload{config, false, std::nullopt}; break;
    case conveyor:
      item.payload = ConveyorPayload{unitVectorOf(std::get<ConveyorConfig>(config).direction), false};
      state.disappearing = std::get<ConveyorConfig>(config).disappearing;
      break;
    case emitter: item.payload = emitterState(std::get<EmitterConfig>(config)); break;
    case monster: item.payload = monsterState(std::get<MonsterConfig>(config)); break;
    case pickup: {
      const auto& pickupConfig = std::get<PickupConfig>(config);
      // A pick-up vanishes on touch, but only for the characters that canTake its kind.
      state.disappearing = Disappearing{DisappearOn::touch, takersOfKind(pickupConfig.gives)};
      break;
    }
    case movingPlatform: {
      const auto& platform = std::get<MovingPlatformConfig>(config);
      MovingPlatformPayload payload;
      setActivation(payload, platform.activated);
      payload.facing = unitVectorOf(platform.startDirection);
      item.payload = payload;
      break;
    }
    case switchItem:
      // initialSetting must be present in the switch config.
      item.payload = SwitchPayload{*std::get<SwitchConfig>(config).initialSetting, kNever};
      break;
    case button: item.payload = ButtonPayload{false}; break;
    case block: state.disappearing = std::get<BlockConfig>(config).disappearing; break;
    case barrier: state.disappearing = std::get<BarrierConfig>(config).disappearing; break;
    case lift: {
      const auto& liftConfig = std::get<LiftConfig>(config);
      // A lift starts going up, with a zero lift velocity registered.
      item.payload = LiftPayload{liftConfig.bottom, liftConfig.top, VerticalDirection::up};
      state.vels.set(Velocity::lift, {});
      break;
    }
    case lamp: item.payload = LampPayload{*std::get<LampConfig>(config).activated, std::nullopt}; break;
    case mirror: item.payload = MirrorPayload{std::get<MirrorConfig>(config).orientation, kNever}; break;
    case charles: item.payload = CharlesPayload{towardsVector(), *std::get<CharlesConfig>(config).activated}; break;
    case deadlyBlock: item.payload = DeadlyBlockPayload{*std::get<DeadlyBlockConfig>(config).disabled}; break;
    case timer: {
      const auto& timerConfig = std::get<TimerConfig>(config);
      item.payload = TimerPayload{timerConfig.period, *timerConfig.delay, *timerConfig.initialSetting,
                                  *timerConfig.delay - timerConfig.period, true};
      break;
    }
    case firedDoughnut: {
      state.disappearing = Disappearing{DisappearOn::touch, std::nullopt};
      const auto* doughnut = std::get_if<FiredDoughnutConfig>(&config);
      // A fired doughnut without a direction, or whose config is of another type, gets a zero
      // fired velocity; otherwise it moves at kFiredDoughnutSpeed along the direction, 0.05 px per
      // ms.
      const bool aimed = doughnut != nullptr && doughnut->direction;
      state.vels.set(Velocity::fired, aimed ? scaleXyz(unitVectorOf(*doughnut->direction), kFiredDoughnutSpeed) : Xyz{});
      break;
    }
    // Other types keep the empty payload set by applyInitialState.
    default: break;
  }
}

}  // namespace

void makeFree(LiveItem& item) {
  // emplace replaces any free record already present with a fresh one.
  item.free.emplace();
  Vels& vels = item.state.vels;
  vels.set(Velocity::gravity, {});
  vels.set(Velocity::movingFloor, {});
  // Sliding velocity only for sliding types; walking only for monsters and moving platforms.
  if (isSlidingType(item.type)) vels.set(Velocity::sliding, {});
  if (item.type == monster || item.type == movingPlatform) vels.set(Velocity::walking, {});
}

void applyInitialState(LiveItem& item) {
  // The payload is reset first so the switch in applyTypeState starts from the type's empty
  // payload and skipped types keep it.
  item.payload = payloadFor(item.type);
  if (isFreeType(item.type)) makeFree(item);
  applyTypeState(item);
}

}  // namespace twinnel::world
