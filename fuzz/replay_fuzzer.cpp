// Any text as a replay: the verifier reads it and, when it reads as one, re-runs the day. It must
// neither crash nor hang, whatever comes (the server verifies what anyone posts).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "replay/replay_text.hpp"
#include "replay/verify.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const replay::Verdict verdict = replay::verify_replay(text);
  // A verdict always says why a text is refused.
  if (!verdict.valid() && verdict.reason.empty()) __builtin_trap();
  // What reads as a replay writes back as one that reads the same.
  const auto parsed = replay::parse_replay(text);
  if (const auto* day = std::get_if<replay::Replay>(&parsed)) {
    const std::string again = replay::write_replay(*day);
    const auto reread = replay::parse_replay(again);
    const auto* same = std::get_if<replay::Replay>(&reread);
    if (!same || replay::write_replay(*same) != again) __builtin_trap();
  }
  return 0;
}
