#include "sim/loop/tick_order.h"

#include <array>

namespace twinnel::sim {

int tickOrderRank(world::ItemType type) {
  using enum world::ItemType;
  switch (type) {
    case lift: return -4;
    case zozo:
    case viroz: return -3;
    case monster: return -2;
    case block:
    case deadlyBlock:
    case wall:
    case floor: return 1;
    default: return 0;
  }
}

void collectTickOrder(const world::LiveRoom& room, std::vector<world::ItemRef>& order) {
  // A pass per rank keeps equal ranks in insertion order without a sort's temporary buffer.
  constexpr std::array kRanks{-4, -3, -2, 0, 1};
  order.clear();
  for (const int rank : kRanks) {
    for (const world::ItemHandle handle : room.itemsInOrder()) {
      if (tickOrderRank(room.item(handle).type) == rank) order.push_back(room.refTo(handle));
    }
  }
}

}  // namespace twinnel::sim
