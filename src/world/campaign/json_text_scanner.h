#pragma once

// Follows JSON text one character at a time, knowing whether it stands inside a string and how
// deep inside brackets: enough to split text at top-level spaces or to bound its nesting before
// a parser sees it.

namespace twinnel::world {

class JsonTextScanner {
 public:
  // False for a closing bracket outside strings with no bracket open; the depth stays 0.
  bool take(char c) {
    if (inString_) {
      if (escaped_) {
        escaped_ = false;
      } else if (c == '\\') {
        escaped_ = true;
      } else if (c == '"') {
        inString_ = false;
      }
      return true;
    }
    if (c == '"') inString_ = true;
    if (c == '{' || c == '[') ++depth_;
    if (c == '}' || c == ']') {
      if (depth_ == 0) return false;
      --depth_;
    }
    return true;
  }

  bool inString() const { return inString_; }
  int depth() const { return depth_; }
  bool atTopLevel() const { return !inString_ && depth_ == 0; }

 private:
  bool inString_ = false;
  bool escaped_ = false;
  int depth_ = 0;
};

}  // namespace twinnel::world
