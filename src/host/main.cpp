/*
 * Passes the arguments after the program name, the packed assets and the standard streams to run,
 * whose result becomes the exit status.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "host/asset_table_data.h"
#include "host/run.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  return twinnel::host::run(arguments, twinnel::host::kPackedAssets, std::cout, std::cerr);
}
