/*
 * Runs the program from start to end. The command line and asset table are built on a worker
 * thread with a large stack. Then the version or help is printed, or the game is played headless
 * or windowed on the calling thread. Failures become a message on err and an exit status: 2 for
 * usage, 101 for a failed start-up, and 1 for an error during play.
 */
#include "host/run.h"

#include <optional>

#include "host/headless_loop.h"
#include "host/host_context.h"
#include "host/large_stack_thread.h"
#include "host/window_loop.h"

namespace twinnel::host {

namespace {

// Start-up parses and unpacks deeply nested data; the main thread's stack size is not ours to
// choose on every platform, so that work gets a thread with a known, generous stack.
constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;

int play(const LaunchOptions& launch, const world::AssetSource& assets) {
  if (launch.headless) {
    // A headless run that returns counts as success, since its failures arrive as exceptions.
    runHeadless(launch, assets);
    return 0;
  }
  return runWindowed(launch, assets, WindowHooks{});
}

}  // namespace

int run(std::span<const std::string_view> arguments, std::span<const PackedAsset> packedAssets,
        std::ostream& out, std::ostream& err) {
  // Filled in on the worker thread and read here only after runOnThreadWithStack has joined it.
  std::optional<HostContext> context;
  try {
    runOnThreadWithStack("twinnel-context", kContextStackBytes,
                         [&] { context.emplace(createHostContext(arguments, packedAssets)); });
  } catch (const ThreadStartFailure&) {
    err << "unable to create thread with 8MiB stack\n";
    return kStartUpFailureExitStatus;
  } catch (const UsageError& error) {
    err << "twinnel: " << errorChainLine(error) << "\n\n" << usageText();
    return kUsageExitStatus;
  } catch (const std::exception& error) {
    err << "twinnel: context creation failed: " << errorChainLine(error) << "\n";
    return kStartUpFailureExitStatus;
  }

  // Showing the version or help needs neither a window nor the game.
  switch (context->commandLine.request) {
    case CommandLineRequest::showVersion:
      out << versionLine() << "\n";
      return 0;
    case CommandLineRequest::showHelp:
      out << usageText();
      return 0;
    case CommandLineRequest::run:
      break;
  }
  try {
    // Any error the game throws while playing, headless or windowed, ends with the general status
    // 1.
    return play(context->commandLine.launch, context->assets);
  } catch (const std::exception& error) {
    err << "twinnel: " << errorChainLine(error) << "\n";
    return 1;
  }
}

}  // namespace twinnel::host
