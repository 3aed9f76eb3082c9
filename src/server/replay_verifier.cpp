#include "server/replay_verifier.hpp"

namespace server {

Verifier replay_verifier() {
  return [](std::string_view) {
    Verdict v;
    v.reason = "this server was built without the day verifier";
    return v;
  };
}

}  // namespace server
