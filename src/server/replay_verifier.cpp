#include "server/replay_verifier.hpp"

#include <cmath>
#include <variant>

#include "replay/replay_text.hpp"
#include "replay/seed.hpp"
#include "replay/verify.hpp"

namespace server {

Verifier replay_verifier() {
  return [](std::string_view text) {
    Verdict v;
    // The header says which ticket the day claims; the day itself is proven by re-running it.
    const replay::ParsedReplay parsed = replay::parse_replay(text);
    if (const auto* error = std::get_if<replay::ParseError>(&parsed)) {
      v.reason = error->reason;
      return v;
    }
    const auto& header = std::get<replay::Replay>(parsed);
    v.seed = replay::seed_text(header.seed);
    v.ticket = header.ticket;
    const replay::Verdict proof = replay::verify_replay(text);
    v.valid = proof.valid();
    v.reason = proof.reason;
    v.day = proof.day;
    v.points = std::llround(proof.points);
    v.completed = proof.completed;
    v.steps = proof.steps;
    v.rules = proof.rules;
    return v;
  };
}

}  // namespace server
