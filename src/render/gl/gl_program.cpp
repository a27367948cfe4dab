/*
 * Compiles a vertex and a fragment shader from source, links them into a program and keeps its
 * name. On any compile or link failure it deletes what it has created and throws an Error that
 * carries the driver's log. The shaders are deleted right after linking, since the linked program
 * keeps what it needs.
 */
#include "render/gl/gl_program.h"

#include <epoxy/gl.h>

#include <string>

#include "world/error.h"

namespace twinnel::render {

namespace {

// The driver's log of a shader or program, read through that kind's two query functions.
template <typename GetParameter, typename GetLog>
std::string driverLog(GLuint object, GetParameter getParameter, GetLog getLog) {
  GLint length = 0;
  getParameter(object, GL_INFO_LOG_LENGTH, &length);
  // At least one byte even when the driver reports no log. Returning c_str() rebuilds the string
  // only up to the first NUL, dropping the terminator the driver writes.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  getLog(object, length, nullptr, log.data());
  return log.c_str();
}

GLuint compiledShader(std::string_view label, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  // Passing an explicit length means the source needs no terminating NUL, so any string_view
  // works.
  const GLint length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    const std::string log = driverLog(shader, glGetShaderiv, glGetShaderInfoLog);
    glDeleteShader(shader);
    const char* stageName = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
    throw Error("the " + std::string(stageName) + " shader of " + std::string(label) + " does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view label, std::string_view vertexSource, std::string_view fragmentSource) {
  const GLuint vertexShader = compiledShader(label, GL_VERTEX_SHADER, vertexSource);
  GLuint fragmentShader = 0;
  // When the fragment shader fails, the vertex shader already compiled is deleted before the error
  // goes on.
  try {
    fragmentShader = compiledShader(label, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    glDeleteShader(vertexShader);
    throw;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertexShader);
  glAttachShader(program, fragmentShader);
  glLinkProgram(program);
  // Deleting attached shaders only marks them, and the linked program keeps working.
  glDeleteShader(vertexShader);
  glDeleteShader(fragmentShader);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    const std::string log = driverLog(program, glGetProgramiv, glGetProgramInfoLog);
    glDeleteProgram(program);
    throw Error("the shaders of " + std::string(label) + " do not link: " + log);
  }
  name_ = program;
}

GlProgram::~GlProgram() { glDeleteProgram(name_); }

// As with glGetUniformLocation, a name the program lacks or does not use gives −1, and glUniform
// calls at −1 are ignored.
int GlProgram::uniform(const char* uniformName) const { return glGetUniformLocation(name_, uniformName); }

}  // namespace twinnel::render
