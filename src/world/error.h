#pragma once

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace twinnel {

// The one error type of the game: a fixed message and, optionally, the error that caused it.
// Wrap a cause where the failure is understood better one level up, so the chain reads
// from the outermost intent down to the root failure.
class Error : public std::exception {
 public:
  explicit Error(std::string message);
  Error(std::string message, const std::exception& cause);

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& message() const noexcept { return message_; }
  const Error* cause() const noexcept { return cause_.get(); }

 private:
  std::string message_;
  std::shared_ptr<const Error> cause_;
};

// The messages of an error and all its causes, outermost first.
std::vector<std::string> errorChain(const std::exception& error);

// The chain as text, one message a line, each cause introduced by "caused by: ".
std::string renderErrorChain(const std::exception& error);

// The chain on one line, for a terminal, a log or a notice: "outer: cause: root".
std::string errorChainLine(const std::exception& error);

}  // namespace twinnel
