#include "server/replay_verifier.hpp"

#include <cmath>

#include "replay/seed.hpp"
#include "replay/verify.hpp"

namespace server {

Verifier replay_verifier() {
  return [](std::string_view text) {
    const replay::Verdict proof = replay::verify_replay(text);
    Verdict v;
    v.valid = proof.valid();
    v.reason = proof.reason;
    v.day = proof.day;
    v.points = std::llround(proof.points);
    v.completed = proof.completed;
    v.steps = proof.steps;
    v.rules = proof.rules;
    // The ticket the header claims; the seed is the one the day was re-run on.
    if (v.valid) v.seed = replay::seed_text(proof.seed);
    v.ticket = proof.ticket;
    return v;
  };
}

}  // namespace server
