#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// The memory of one world's objects. They are laid one after the other in large blocks, in the
// order they are made, so that the step's walks over them in creation order read memory in
// order and the processor can fetch ahead; the general allocator scatters them among everything
// else made in between. A freed place is kept for the next object of its size.
class ObjectArena {
 public:
  static constexpr size_t kAlign = 64;  // an object starts on a cache line
  ObjectArena() = default;
  ObjectArena(const ObjectArena&) = delete;
  ObjectArena& operator=(const ObjectArena&) = delete;
  ~ObjectArena();

  void* allocate(size_t size);
  void release(void* memory, size_t size);

 private:
  static constexpr size_t kBlock = 64 * 1024;
  // Bigger ones are rare and go to the general allocator.
  static constexpr size_t kLargest = kBlock / 8;
  struct alignas(kAlign) Block {
    std::byte bytes[kBlock];
  };
  // An odd number of lines: the same field of objects laid side by side then falls in every set
  // of the cache in turn, where a stride of a power of two would crowd it into a few of them.
  static size_t lines(size_t size) { return ((size + kAlign - 1) / kAlign) | 1; }

  std::vector<std::unique_ptr<Block>> blocks_;
  size_t used_ = kBlock;                  // bytes taken in the last block
  std::vector<std::vector<void*>> free_;  // by size in lines
};

}  // namespace engine
