#pragma once

#include <string>
#include <vector>

namespace server_bench {

struct FilledAccount {
  std::string player, secret;
};

// Writes `players` players with `days_each` ranked completed days each, their bests and the
// board, straight into a fresh database in one transaction: what years of posts would leave.
// Returns the first `keep` accounts, to sign in with.
std::vector<FilledAccount> fill_board(const std::string& address, int players, int days_each,
                                      int keep);

}  // namespace server_bench
