#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace app {

// Writes JSON text straight into a string, byte for byte as nlohmann's compact dump writes the
// same values: no tree is built, so a dump costs little more than its bytes.
class JsonOut {
 public:
  // Appends to `out`, with room made at once for about `expected` bytes.
  explicit JsonOut(std::string& out, size_t expected = 0) : out_(out), size_(out.size()) {
    out_.resize(size_ + expected);
  }
  ~JsonOut() { finish(); }
  JsonOut(const JsonOut&) = delete;
  JsonOut& operator=(const JsonOut&) = delete;
  // Cuts the string to what was written.
  void finish() { out_.resize(size_); }

  void open_object() { value_start('{'); }
  void close_object() { close('}'); }
  void open_array() { value_start('['); }
  void close_array() { close(']'); }
  // A member's name; its value comes next.
  void key(std::string_view name);

  void null();
  void boolean(bool v);
  void integer(std::int64_t v);
  void unsigned_integer(std::uint64_t v);
  // Whole numbers as integers, reals with their fraction, NaN as null.
  void number(double v);
  void text(std::string_view v);

 private:
  void value_start(char open);
  void close(char c);
  void separate() {
    if (!first_) put(',');
    first_ = false;
  }
  void escape(char c);
  // Room for n more bytes; the string grows in large steps and is cut at the end.
  char* room(size_t n) {
    if (size_ + n > out_.size()) [[unlikely]]
      grow(n);
    return out_.data() + size_;
  }
  void grow(size_t n);
  void put(char c) {
    *room(1) = c;
    ++size_;
  }
  void put(std::string_view s) {
    std::memcpy(room(s.size()), s.data(), s.size());
    size_ += s.size();
  }

  std::string& out_;
  size_t size_;
  bool first_ = true;  // nothing written yet in the innermost object or array
};

}  // namespace app
