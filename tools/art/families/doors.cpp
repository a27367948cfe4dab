#include "art/core/inks.h"
#include "art/families/door_parts.h"
#include "art/families/korvel_art.h"

// The doorways: frames in the colour of the room they lead to, and legs under raised doors.
// The generic doors are dressed stone; the moon base's are bolted hull plate, dimmer in its
// dark form.

namespace twinnel::art {

void addDoorArt(ArtBook& book) {
  const DoorStyle stone{{ink::replaceLight, ink::replaceDark, ink::replaceLight},
                        {ink::replaceDark, ink::shadow, ink::replaceDark},
                        {ink::white, ink::lightGrey, ink::highlightBeige}};
  const DoorStyle hull{{ink::replaceLight, ink::replaceDark, ink::replaceLight},
                       {ink::lightGrey, ink::midGrey, ink::midGrey},
                       {ink::pastelBlue, ink::metallicBlue, ink::pastelBlue}};
  const DoorStyle darkHull{{ink::replaceDark, ink::shadow, ink::replaceDark},
                           {ink::midGrey, ink::shadow, ink::shadow},
                           {ink::metallicBlue, ink::shadow, ink::metallicBlue}};
  addDoorFrameArt(book, "generic", stone);
  addDoorFrameArt(book, "moonbase", hull);
  addDoorFrameArt(book, "moonbase.dark", darkHull);
  addDoorLegsArt(book, "generic", stone);
  addDoorLegsArt(book, "moonbase", hull);
  addDoorLegsArt(book, "moonbase.dark", darkHull);
  addFloatingThresholdArt(book, stone);
}

}  // namespace twinnel::art
