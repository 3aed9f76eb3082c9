/*
 * Seeds a database with made-up players so that a board can be measured at size. Within one write,
 * each player's row goes in first, then their days, whose returned ids feed the bests, and last
 * the standing summed up along the way. The scores come from a fixed seed, so they repeat between
 * runs.
 */
#include "board_fill.hpp"

#include <random>

#include "server/database.hpp"
#include "server/secrets.hpp"

namespace server_bench {

std::vector<FilledAccount> fill_board(const std::string& address, int players, int days_each,
                                      int keep) {
  auto db = server::open_database(address, 1);
  db->migrate();
  std::vector<FilledAccount> kept;
  std::mt19937 random(7);
  std::uniform_int_distribution<long long> points(-200, 4000);
  const std::string hash = server::content_hash("filled");
  db->write([&](server::Sql& sql) {
    sql.exec("INSERT INTO replays (hash, text) VALUES ($1, $2)", {hash, std::string("filled")});
    for (int p = 0; p < players; ++p) {
      const std::string id = server::random_hex(16), secret = server::random_hex(32);
      // The players table gets only the secret's hash, so the plain secret has to be kept here for
      // signing in.
      if (p < keep) kept.push_back({id, secret});
      sql.exec("INSERT INTO players (id, secret_hash, name, created) VALUES ($1, $2, $3, 0)",
               {id, server::secret_hash(secret), "player " + std::to_string(p)});
      long long total = 0, reached = 0;
      for (int d = 1; d <= days_each; ++d) {
        const long long score = points(random);
        // Day numbers wrap after 20: d = 21 is stored as day 1 again.
        const long long day_id =
            sql.query(
                   "INSERT INTO days (player, hash, day, points, completed, ranked, steps, rules, "
                   "seed, posted) VALUES ($1, $2, $3, $4, 1, 1, 7381, 1, $5, 0) RETURNING id",
                   {id, server::content_hash(id + std::to_string(d)),
                    static_cast<long long>((d - 1) % 20 + 1), score, server::random_hex(32)})
                .at(0)
                .integer(0);
        // Only the first pass over the 20 days sets bests and the total: 25 days each leave 25 day
        // rows but 20 bests.
        if (d <= 20) {
          sql.exec("INSERT INTO bests (player, day, points, day_id) VALUES ($1, $2, $3, $4)",
                   {id, static_cast<long long>(d), score, day_id});
          total += score;
          reached = day_id;
        }
      }
      sql.exec("INSERT INTO standings (player, total, days, reached) VALUES ($1, $2, $3, $4)",
               {id, total, static_cast<long long>(std::min(days_each, 20)), reached});
    }
  });
  return kept;
}

}  // namespace server_bench
