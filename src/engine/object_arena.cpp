/*
 * Hands out room for objects, aligned to cache lines, from large blocks. A request takes a freed
 * place of the same line count if there is one, then the next room in the last block, then a new
 * block. Sizes above kLargest bypass the blocks. release picks the free list or the general
 * allocator from the size alone, so it must be given the size that allocate got.
 */
#include "engine/object_arena.hpp"

#include <new>

#if __has_include(<sanitizer/asan_interface.h>)
#include <sanitizer/asan_interface.h>
#endif
#ifndef ASAN_POISON_MEMORY_REGION
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace engine {

ObjectArena::~ObjectArena() {
  for (auto& block : blocks_) ASAN_UNPOISON_MEMORY_REGION(block->bytes, kBlock);
}

void* ObjectArena::allocate(size_t size) {
  if (size > kLargest) return ::operator new (size, std::align_val_t{kAlign});
  // 100 bytes need 2 lines, made odd as 3, so the place takes 192 bytes.
  const size_t n = lines(size);
  if (n < free_.size() && !free_[n].empty()) {
    void* place = free_[n].back();
    free_[n].pop_back();
    ASAN_UNPOISON_MEMORY_REGION(place, n * kAlign);
    return place;
  }
  // used_ starts at kBlock, so the first request opens a block. The tail of a block that is too
  // short for a request is left unused.
  if (used_ + n * kAlign > kBlock) {
    blocks_.push_back(std::make_unique<Block>());
    // Under the address sanitizer, a place no object holds reads as freed memory.
    ASAN_POISON_MEMORY_REGION(blocks_.back()->bytes, kBlock);
    used_ = 0;
  }
  void* place = blocks_.back()->bytes + used_;
  used_ += n * kAlign;
  ASAN_UNPOISON_MEMORY_REGION(place, n * kAlign);
  return place;
}

void ObjectArena::release(void* memory, size_t size) {
  if (size > kLargest) {
    ::operator delete (memory, std::align_val_t{kAlign});
    return;
  }
  const size_t n = lines(size);
  if (free_.size() <= n) free_.resize(n + 1);
  free_[n].push_back(memory);
  ASAN_POISON_MEMORY_REGION(memory, n * kAlign);
}

}  // namespace engine
