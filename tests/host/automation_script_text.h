#pragma once

#include <string>

#include "host/automation/input_script.h"

namespace twinnel::host {

// The lines given, under the header, read as "script.txt".
inline InputScript scriptOf(const std::string& lines) {
  return parseInputScript("twinnel-input 1\n" + lines, "script.txt");
}

}  // namespace twinnel::host
