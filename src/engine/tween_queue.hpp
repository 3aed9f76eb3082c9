#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween.hpp"

namespace engine {

// An object's delayed tween requests, oldest first. The first two are held in the object, so that
// the tween phase reads them with it; more (rare) wait in a list of their own.
class TweenQueue {
 public:
  size_t size() const { return size_; }
  Tween& operator[](size_t i) { return i < kHeld ? held_[i] : (*more_)[i - kHeld]; }
  void push_back(const Tween& tween) {
    if (size_ < kHeld) {
      held_[size_] = tween;
    } else {
      if (!more_) more_ = std::make_unique<std::vector<Tween>>();
      more_->push_back(tween);
    }
    ++size_;
  }
  // Keeps the first n.
  void shrink(size_t n) {
    if (more_) more_->resize(n > kHeld ? n - kHeld : 0);
    size_ = static_cast<std::uint32_t>(n);
  }

 private:
  static constexpr size_t kHeld = 2;
  // The count first: with one request waiting, the count and the request share a line.
  std::uint32_t size_ = 0;
  std::unique_ptr<std::vector<Tween>> more_;
  std::array<Tween, kHeld> held_{};
};

}  // namespace engine
