#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "app/menus/dialog_layout.h"
#include "app/menus/menu_item.h"
#include "app/store/actions.h"

// Moving the focus through a laid-out dialog, and what selecting an item does. Nothing here
// allocates: it runs on every navigation tap.

namespace twinnel::app::menus {

enum class NavigationKey : std::uint8_t { away, towards, pageUp, pageDown, home, end };

// The item a dialog focuses when first shown: the first on the page, or the second when the
// first is Back and others follow. Fails with "component mounted with no menu items on the page".
std::size_t initialFocus(const DialogLayout& layout);

std::optional<std::size_t> itemIndexOf(const DialogLayout& layout, std::string_view id);

// The item a key moves the focus to, skipping hidden and disabled items:
// - away and towards step to the previous and next, wrapping round;
// - pageUp and pageDown go to the item strictly above or below whose top edge is nearest one
//   scroll-area height from the focused item's;
// - home and end go to the first and last.
// None when the focus would not change (no focus yet, one item, nothing to move to): the tap is
// then left for other listeners.
std::optional<std::size_t> movedFocus(const DialogLayout& layout, std::optional<std::size_t> focussed,
                                      NavigationKey key);

// The store action a key's move makes, focus then scrolled into view; none when not consumed.
std::optional<actions::SetFocussedMenuItemId> focusMoveAction(const DialogLayout& layout,
                                                              std::optional<std::string_view> focussedItemId,
                                                              NavigationKey key);

// The scroll offset that brings the item to the centre of the scroll area, within the content;
// `current` for items of the sticky header.
int scrollCentring(const DialogLayout& layout, std::size_t item, int current);

// The item under a point of the screen when the content is scrolled by `scroll`; hidden items
// have no place to be clicked.
std::optional<std::size_t> itemAt(const DialogLayout& layout, int x, int y, int scroll);

// What selecting an item leads to; nothing for a disabled item.
const ItemTarget& selectionOf(const MenuItem& item);

}  // namespace twinnel::app::menus
