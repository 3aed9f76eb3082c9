#pragma once

#include <functional>

namespace online {

// Told of every change just made to one of the services' files, with a way to make it again. The
// browser's saved folder is its window's copy of the browser's database: the change is made again
// on the folder as read back, then copied out (platform/pending_saves.hpp). Empty on the desktop,
// where a file once written stays.
using Kept = std::function<void(std::function<void()> again)>;

}  // namespace online
