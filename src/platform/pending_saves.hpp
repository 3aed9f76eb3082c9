#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace platform {

// This run's saves that the storage under the save folder may not hold yet. In the browser the
// folder is the window's own copy of the browser's database, and another window of the game may
// have saved there since the copy was read: each save is made at once on the copy, then made
// again on the files as read back from the database (under a lock every window takes) before
// they are copied out, the way the desktop reads a file under its lock before writing its keys.
// A save is made again after every reading back until a copy that holds it has landed.
class PendingSaves {
 public:
  void add(std::function<void()> save) { saves_.push_back(std::move(save)); }
  // Makes every waiting save again, oldest first, on the files as they are now; returns how many.
  size_t redo();
  // The first `count` of them are in the storage for good, or never can be (it keeps nothing).
  void landed(size_t count);
  size_t waiting() const { return saves_.size(); }

 private:
  std::deque<std::function<void()>> saves_;
};

}  // namespace platform
