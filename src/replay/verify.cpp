/*
 * Judges a replay by playing its day again and comparing the outcome with what it claims. Both
 * entry points parse first, then verify() copies the claims into the verdict and checks the rules
 * version, and rerun() plays the inputs in a fresh world until a result comes. A refusal returns
 * early with a reason; the status becomes Valid only at the end of rerun(), after the last
 * comparison. Exceptions from the parsing or the re-run turn into a verdict too, and verdict_json
 * puts the verdict into one line of JSON.
 */
#include "replay/verify.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/globals.hpp"
#include "core/names.hpp"
#include "core/scene_flow.hpp"
#include "replay/day_start.hpp"
#include "replay/player.hpp"
#include "replay/replay_text.hpp"
#include "replay/rules.hpp"
#include "replay/script_line.hpp"
#include "replay/showing.hpp"
#include "restaurant/result_banners.hpp"

namespace replay {

namespace {
std::string result_text(bool completed) {
  return completed ? "completed" : "failed";
}

// The verdict comes in holding the claims and goes out holding what the re-run found. Its status
// is left as passed in until the very last check has succeeded.
Verdict rerun(const Replay& replay, Verdict verdict) {
  auto world = booted_world({}, false);
  start_day(*world, start_of(replay));
  Player player(*world, replay);
  std::optional<restaurant::DayResult> result;
  // For a day that yielded no result: the claimed points give way to the score reached so far, and
  // completed becomes false.
  const auto no_result = [&](const std::string& why) {
    verdict.steps = player.steps_played();
    verdict.points = core::globals(*world).score;
    verdict.completed = false;
    verdict.reason = why;
    return verdict;
  };
  const engine::KindId won = world->kind(core::kDayCompleted), lost = world->kind(core::kDayFailed);
  while (!player.finished()) {
    player.step();
    // Looked at after each step, since the result only counts while the world is still in the game
    // room.
    if (world->scene_index() != core::kRoomGame) {
      return no_result("the day was left at step " + std::to_string(player.steps_played()) +
                       ", before its result");
    }
    // day_result is asked only once one of the two result objects exists. It may still have
    // nothing to give then, in which case the day plays on.
    if (!world->exists(won) && !world->exists(lost)) continue;
    result = restaurant::day_result(*world);
    if (result) break;
  }
  verdict.steps = player.steps_played();
  if (!result) {
    return no_result("the replay ends at step " + std::to_string(player.steps_played()) +
                     ", before the day's result");
  }
  verdict.points = result->points;
  verdict.completed = result->completed;
  // The result has to come on the replay's last step with its inputs used up. Steps or inputs
  // beyond it mean the text is not just this one day.
  if (!player.finished() || player.inputs_left()) {
    verdict.reason = "the day's result came at step " + std::to_string(player.steps_played()) +
                     ", before the end of the replay";
    return verdict;
  }
  if (result->completed != replay.completed) {
    verdict.reason = "claims the day " + result_text(replay.completed) + ", it was " +
                     result_text(result->completed);
    return verdict;
  }
  // Exact equality is meant: the points were written with enough digits to read back as the same
  // double.
  if (result->points != replay.points) {
    verdict.reason = "claims " + number_text(replay.points) + " points, the day gives " +
                     number_text(result->points);
    return verdict;
  }
  verdict.status = Verdict::Status::Valid;
  return verdict;
}

// The claims are filled in first, so a verdict refused for its rules version still tells which day
// it was about; its points and result are then the claimed ones, not re-run.
Verdict verify(const Replay& replay, Verdict verdict) {
  verdict.seed = replay.seed;
  verdict.ticket = replay.ticket;
  verdict.day = replay.day;
  verdict.points = replay.points;
  verdict.completed = replay.completed;
  verdict.steps = replay.steps();
  if (replay.rules != kRulesVersion) {
    verdict.reason = "played under rules version " + std::to_string(replay.rules) +
                     ", this game plays rules version " + std::to_string(kRulesVersion);
    return verdict;
  }
  return rerun(replay, verdict);
}

void append_json_text(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    // char may be signed, which would make bytes from 0x80 up negative and send them into the
    // branch for control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else if (byte >= 0x80) {
      out += '?';  // a reason quotes the file, which need not be UTF-8
    } else {
      out += c;
    }
  }
  out += '"';
}
}  // namespace

Verdict verify_replay(std::string_view text) {
  Verdict verdict;
  verdict.rules = kRulesVersion;
  try {
    auto parsed = parse_replay(text);
    if (const auto* error = std::get_if<ParseError>(&parsed)) {
      verdict.reason = error->reason;
      return verdict;
    }
    return verify(std::get<Replay>(parsed), verdict);
  } catch (const std::exception& e) {
    verdict.status = Verdict::Status::NotValid;
    verdict.reason = std::string("the day could not be re-run: ") + e.what();
    return verdict;
  }
}

Verdict verify_replay_file(const std::filesystem::path& file) {
  Verdict verdict;
  verdict.rules = kRulesVersion;
  try {
    auto loaded = load_replay_file(file);
    if (!loaded.replay) {
      // The loader's status numbers are taken over as they are, so they must keep matching the
      // values of Verdict::Status.
      verdict.status = static_cast<Verdict::Status>(loaded.status);
      verdict.reason = std::move(loaded.reason);
      return verdict;
    }
    return verify(*loaded.replay, verdict);
  } catch (const std::exception& e) {
    verdict.reason = std::string("the day could not be re-run: ") + e.what();
    return verdict;
  }
}

// The seed and the ticket are in the verdict but not in this text. The reason is the one field
// that needs escaping, as it can quote the file.
std::string verdict_json(const Verdict& v) {
  std::string out = "{\"valid\":";
  out += v.valid() ? "true" : "false";
  out += ",\"day\":" + std::to_string(v.day);
  out += ",\"points\":" + number_text(v.points);
  out += ",\"completed\":";
  out += v.completed ? "true" : "false";
  out += ",\"steps\":" + std::to_string(v.steps);
  out += ",\"rules\":" + std::to_string(v.rules);
  out += ",\"reason\":";
  append_json_text(out, v.reason);
  out += '}';
  return out;
}

}  // namespace replay
