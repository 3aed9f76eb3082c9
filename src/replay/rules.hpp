#pragma once

namespace replay {

// Goes up by one with every change of the game that moves a played day's result (a rule, a
// number of the day tables, the order in which the day draws its chance). A replay made under
// another rules version is refused, never scored by rules it was not played under. The golden
// dumps' test holds it beside the digest of its dumps: moving the dumps without it fails.
inline constexpr int kRulesVersion = 2;

}  // namespace replay
