#pragma once

#include <cstdint>
#include <string_view>

namespace twinnel::render {

// A linked vertex and fragment shader pair. Compile and link failures throw with the driver's log.
class GlProgram {
 public:
  GlProgram(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  std::uint32_t name() const { return name_; }
  int uniform(const char* uniformName) const;

 private:
  std::uint32_t name_ = 0;
};

}  // namespace twinnel::render
