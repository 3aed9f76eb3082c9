/*
 * Keeps players, tickets, posted days, replay texts and the leaderboard in SQL, with each
 * operation's statements in one transaction. A ticket ties a player and day to a seed; record_post
 * checks a verdict against it, stores the day, marks the ticket used and updates the bests and
 * standings that board reads. Work passed to the database fills local variables by reference, and
 * the method returns them once the transaction has ended. Issuing tickets and recording posts lock
 * the player's row first, because what they write depends on what they have just read.
 */
#include "server/store.hpp"

#include <algorithm>
#include <set>

#include "server/achievements.hpp"
#include "server/secrets.hpp"

namespace server {

namespace {

// Sizes are in bytes and the hex is twice as long: an id has 32 characters, a secret or seed 64.
constexpr size_t kIdBytes = 16;
constexpr size_t kSecretBytes = 32;
constexpr size_t kSeedBytes = 32;  // the generator's whole 256-bit state
constexpr long long kSecondsPerDay = 24 * 3600;

std::string fresh_seed() {
  for (;;) {
    std::string seed = random_hex(kSeedBytes);
    // An all-zero state would make the generator give nothing but zeros.
    if (seed.find_first_not_of('0') != std::string::npos) return seed;
  }
}

// Expects the columns day, points, completed, ranked in that order, as both callers select them.
// The result is marked as a repeat because the row was stored by an earlier post.
Post post_from_row(const Row& row) {
  Post post;
  post.outcome = Post::Outcome::kRepeated;
  post.day = static_cast<int>(row.integer(0));
  post.points = row.integer(1);
  post.completed = row.integer(2) != 0;
  post.ranked = row.integer(3) != 0;
  return post;
}

// A refusal is a normal result and not an exception, so record_post must return before its inserts
// to leave nothing behind.
Post refused(std::string reason) {
  Post post;
  post.outcome = Post::Outcome::kRefused;
  post.reason = std::move(reason);
  return post;
}

}  // namespace

Store::Store(Database& db, StoreRules rules, Clock clock)
    : db_(db), rules_(rules), clock_(std::move(clock)) {}

// The returned account is the one place the plain secret appears; the table gets its hash, so a
// lost secret cannot be read back.
Account Store::create_player(const std::string& name) {
  Account account{random_hex(kIdBytes), random_hex(kSecretBytes), name};
  const std::string hash = secret_hash(account.secret);
  db_.write([&](Sql& sql) {
    sql.exec("INSERT INTO players (id, secret_hash, name, created) VALUES ($1, $2, $3, $4)",
             {account.player, hash, name, clock_()});
  });
  return account;
}

bool Store::authenticate(const std::string& player, const std::string& secret) {
  Rows rows;
  db_.read([&](Sql& sql) {
    rows = sql.query("SELECT secret_hash FROM players WHERE id = $1", {player});
  });
  // An unknown player and a wrong secret give the same false. The hashing happens after the read,
  // when the connection is already back in the pool.
  return !rows.empty() && secret_matches(secret, rows[0].text(0));
}

bool Store::rename(const std::string& player, const std::string& name) {
  bool found = false;
  db_.write([&](Sql& sql) {
    // RETURNING yields a row for an updated player, so an empty result means that the id does not
    // exist.
    found = !sql.query("UPDATE players SET name = $2 WHERE id = $1 RETURNING id", {player, name})
                 .empty();
  });
  return found;
}

// Gives back the player's oldest live ticket for the day if there is one, so asking again does not
// draw a new seed. Otherwise it issues a fresh ticket, or returns nothing when the player's
// allowance is used up.
std::optional<Ticket> Store::issue_ticket(const std::string& player, int day) {
  std::optional<Ticket> ticket;
  db_.write([&](Sql& sql) {
    ticket.reset();
    const long long now = clock_();
    // Without the lock, two requests for one player could both find no live ticket and both insert
    // one. The suffix is empty for SQLite, whose writes already take turns.
    sql.exec("SELECT id FROM players WHERE id = $1" + db_.dialect().lock_row, {player});
    Rows live = sql.query(
        "SELECT id, seed, expires FROM tickets WHERE player = $1 AND day = $2 AND used_by = 0 "
        "AND expires > $3 ORDER BY issued LIMIT 1",
        {player, static_cast<long long>(day), now});
    if (!live.empty()) {
      ticket = Ticket{live[0].text(0), live[0].text(1), live[0].integer(2)};
      return;
    }
    // Counts the player's tickets for any day over the last 24 hours, used and expired ones
    // included. One issued exactly 86400 seconds ago no longer counts.
    Rows issued = sql.query("SELECT COUNT(*) FROM tickets WHERE player = $1 AND issued > $2",
                            {player, now - kSecondsPerDay});
    // With an allowance of 10, a count of 9 still lets the tenth ticket through and a count of 10
    // refuses the next.
    if (issued[0].integer(0) >= rules_.tickets_per_player_per_day) return;
    Ticket fresh{random_hex(kIdBytes), fresh_seed(), now + rules_.ticket_lifetime};
    sql.exec(
        "INSERT INTO tickets (id, player, day, seed, issued, expires, used_by) "
        "VALUES ($1, $2, $3, $4, $5, $6, 0)",
        {fresh.id, player, static_cast<long long>(day), fresh.seed, now, fresh.expires});
    ticket = fresh;
  });
  return ticket;
}

// Looks up an earlier post of the same text without writing. An empty answer can be outdated by
// the time it is used, so record_post repeats the check under the lock.
std::optional<Post> Store::find_post(const std::string& player, const std::string& hash) {
  Rows rows;
  db_.read([&](Sql& sql) {
    rows =
        sql.query("SELECT day, points, completed, ranked FROM days WHERE player = $1 AND hash = $2",
                  {player, hash});
  });
  if (rows.empty()) return std::nullopt;
  return post_from_row(rows[0]);
}

// Stores a verified day as ranked or as practice, or refuses it and stores nothing. It does not
// look at verdict.valid, so the caller must have settled that before. A ranked, completed day also
// moves the leaderboard in the same transaction.
Post Store::record_post(const std::string& player, const std::string& hash, const std::string& text,
                        const Verdict& verdict) {
  Post post;
  db_.write([&](Sql& sql) {
    const long long now = clock_();
    // Holding the player's row makes this player's posts take turns, in every process.
    if (sql.query("SELECT id FROM players WHERE id = $1" + db_.dialect().lock_row, {player})
            .empty()) {
      post = Post{};
      post.outcome = Post::Outcome::kUnknownPlayer;
      return;
    }
    Rows same =
        sql.query("SELECT day, points, completed, ranked FROM days WHERE player = $1 AND hash = $2",
                  {player, hash});
    // The same text posted again gets its first result back, so a client may repeat a post without
    // using a ticket or scoring twice.
    if (!same.empty()) {
      post = post_from_row(same[0]);
      return;
    }
    post = Post{};
    post.outcome = Post::Outcome::kCreated;
    post.day = verdict.day;
    post.points = verdict.points;
    post.completed = verdict.completed;
    std::string ticket_id;
    // The ticket the replay names, or else the one its seed came from.
    Rows ticket =
        verdict.ticket.empty()
            ? sql.query(
                  "SELECT id, player, day, used_by, expires, seed FROM tickets WHERE seed = $1",
                  {verdict.seed})
            : sql.query("SELECT id, player, day, used_by, expires, seed FROM tickets WHERE id = $1",
                        {verdict.ticket});
    // A named ticket that does not exist is explained to the player; a seed that matches no ticket
    // is plain practice and gets no reason.
    if (ticket.empty() && !verdict.ticket.empty()) {
      post.reason = "no such ticket: kept as practice";
    }
    if (!ticket.empty()) {
      const Row& t = ticket[0];
      // This can differ only when the ticket was found by its id, since the other lookup matches
      // on the seed itself.
      if (t.text(5) != verdict.seed) {
        post = refused("the day was not played on its ticket's seed");
        return;
      }
      if (t.text(1) != player) {
        post = refused("the day was played on another player's ticket");
        return;
      }
      // A repeat of the same text was answered above, so a used ticket here belongs to a different
      // replay.
      if (t.integer(3) != 0) {
        post = refused("the ticket was used by another day");
        return;
      }
      if (t.integer(2) != verdict.day) {
        post = refused("the ticket is for day " + std::to_string(t.integer(2)));
        return;
      }
      // A ticket is dead from the very second it expires, matching the test in issue_ticket. The
      // day is kept but ticket_id stays empty, so the ticket is not marked as used.
      if (t.integer(4) <= now) {
        post.reason = "the ticket had expired: kept as practice";
      } else {
        ticket_id = t.text(0);
        post.ranked = true;
      }
    }
    // Players who post equal texts share one replay row, so a text already there is left alone.
    sql.exec("INSERT INTO replays (hash, text) VALUES ($1, $2) ON CONFLICT (hash) DO NOTHING",
             {hash, text});
    // The new row's id is used below to mark the ticket, to point at the best day and to order
    // ties on the board.
    const long long id =
        sql.query(
               "INSERT INTO days (player, hash, day, points, completed, ranked, steps, rules, "
               "seed, posted) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING id",
               {player, hash, static_cast<long long>(verdict.day), verdict.points,
                static_cast<long long>(verdict.completed), static_cast<long long>(post.ranked),
                verdict.steps, static_cast<long long>(verdict.rules), verdict.seed, now})
            .at(0)
            .integer(0);
    // Happens in the transaction that stores the day, so a ticket cannot count for two days. An
    // uncompleted day uses up its ticket as well.
    if (!ticket_id.empty()) {
      sql.exec("UPDATE tickets SET used_by = $2 WHERE id = $1", {ticket_id, id});
    }
    // Practice and uncompleted days are stored but never reach bests or standings.
    if (!post.ranked || !post.completed) return;
    Rows best = sql.query("SELECT points FROM bests WHERE player = $1 AND day = $2",
                          {player, static_cast<long long>(verdict.day)});
    if (best.empty()) {
      sql.exec("INSERT INTO bests (player, day, points, day_id) VALUES ($1, $2, $3, $4)",
               {player, static_cast<long long>(verdict.day), verdict.points, id});
      // The first ranked completion of this day adds its full points and one to the day count. The
      // row may already exist from other days, hence the upsert.
      sql.exec(
          "INSERT INTO standings (player, total, days, reached) VALUES ($1, $2, 1, $3) "
          "ON CONFLICT (player) DO UPDATE SET total = standings.total + excluded.total, "
          "days = standings.days + 1, reached = excluded.reached",
          {player, verdict.points, id});
    } else if (verdict.points > best[0].integer(0)) {
      // An equal day later on changes nothing: the tie stays with the earlier post.
      sql.exec("UPDATE bests SET points = $3, day_id = $4 WHERE player = $1 AND day = $2",
               {player, static_cast<long long>(verdict.day), verdict.points, id});
      // Only the gain is added, so total stays the sum of the player's bests: improving a day from
      // 500 to 650 adds 150 and leaves days unchanged.
      sql.exec("UPDATE standings SET total = total + $2, reached = $3 WHERE player = $1",
               {player, verdict.points - best[0].integer(0), id});
    }
  });
  return post;
}

// Rank is one more than the number of players ahead: those with a higher total, and those with the
// same total reached earlier. With totals 900, 700 and 700, the later of the two 700s has 1 + 1
// ahead and ranks 3. It takes the caller's Sql so that the rank agrees with the other rows read in
// that transaction.
std::optional<Standing> Store::standing_of(Sql& sql, const std::string& player) {
  Rows mine = sql.query(
      "SELECT s.total, s.days, s.reached, p.name FROM standings s JOIN players p ON p.id = "
      "s.player WHERE s.player = $1",
      {player});
  if (mine.empty()) return std::nullopt;
  const long long total = mine[0].integer(0), reached = mine[0].integer(2);
  // Two counts over the board's index; one with OR would read the whole table.
  const long long ahead =
      sql.query("SELECT COUNT(*) FROM standings WHERE total > $1", {total}).at(0).integer(0) +
      sql.query("SELECT COUNT(*) FROM standings WHERE total = $1 AND reached < $2",
                {total, reached})
          .at(0)
          .integer(0);
  return Standing{ahead + 1, player, mine[0].text(3), total, mine[0].integer(1)};
}

// Returns a page of the leaderboard and, when me is given, that player's own standing, even if it
// lies outside the page.
Board Store::board(long long limit, const std::string& me, bool around_me) {
  Board board;
  db_.read([&](Sql& sql) {
    board = Board{};
    if (!me.empty()) {
      board.me = standing_of(sql, me);
      if (!board.me) {
        Rows name = sql.query("SELECT name FROM players WHERE id = $1", {me});
        // A known player without a standing is shown with rank 0, which also keeps the page below
        // at the top of the board.
        if (!name.empty()) board.me = Standing{0, me, name[0].text(0), 0, 0};
      }
    }
    long long offset = 0;
    if (around_me && board.me && board.me->rank > 0) {
      // Puts the player near the middle of the page: rank 50 with limit 10 gives offset 44 and
      // shows ranks 45 to 54. Near the top the offset stops at 0.
      offset = std::max(0LL, board.me->rank - 1 - limit / 2);
    }
    // The order is repeated outside because a join need not keep the order of its subquery.
    Rows rows = sql.query(
        // The page is cut from the board's index first; only its rows meet the players.
        "SELECT s.player, p.name, s.total, s.days FROM (SELECT player, total, days, reached "
        "FROM standings ORDER BY total DESC, reached ASC LIMIT $1 OFFSET $2) s JOIN players p "
        "ON p.id = s.player ORDER BY s.total DESC, s.reached ASC",
        {limit, offset});
    // Ranks are counted on from the offset, which agrees with standing_of because both order by
    // total and then by reached.
    long long rank = offset;
    for (const Row& row : rows) {
      board.entries.push_back(
          Standing{++rank, row.text(0), row.text(1), row.integer(2), row.integer(3)});
    }
  });
  return board;
}

// Derived from the stored days on each call, practice included, so no separate record can go
// stale. DISTINCT keeps a day completed twice from earning its achievement twice.
std::vector<std::string> Store::achievements(const std::string& player) {
  Rows rows;
  db_.read([&](Sql& sql) {
    rows = sql.query("SELECT DISTINCT day FROM days WHERE player = $1 AND completed = 1", {player});
  });
  std::vector<std::string> earned;
  for (const Row& row : rows) {
    std::string id = achievement_for_day(static_cast<int>(row.integer(0)));
    if (!id.empty()) earned.push_back(std::move(id));
  }
  return earned;
}

std::optional<std::string> Store::best_replay(const std::string& player, int day) {
  Rows rows;
  db_.read([&](Sql& sql) {
    // Ranked completions come first, then other completions, then the rest; points and then the
    // earlier post decide within each group. A ranked completion with 400 points beats a practice
    // one with 900, which beats an unfinished day with 1200.
    rows = sql.query(
        "SELECT r.text FROM days d JOIN replays r ON r.hash = d.hash WHERE d.player = $1 AND "
        "d.day = $2 ORDER BY d.ranked * d.completed DESC, d.completed DESC, d.points DESC, "
        "d.id ASC LIMIT 1",
        {player, static_cast<long long>(day)});
  });
  if (rows.empty()) return std::nullopt;
  return rows[0].text(0);
}

// Gathers everything in one read, so tickets, days and rank describe the same moment. An unknown
// player gives an empty object, and one without a standing has a null board.
nlohmann::json Store::export_player(const std::string& player) {
  nlohmann::json out;
  db_.read([&](Sql& sql) {
    out = nlohmann::json::object();
    Rows me = sql.query("SELECT name, created FROM players WHERE id = $1", {player});
    if (me.empty()) return;
    out["player"] = {{"id", player},
                     {"name", me[0].text(0)},
                     {"created", me[0].integer(1)},
                     {"secret", "kept only as a hash, never exported"}};
    out["tickets"] = nlohmann::json::array();
    for (const Row& t : sql.query("SELECT id, day, seed, issued, expires, used_by FROM tickets "
                                  "WHERE player = $1 ORDER BY issued, id",
                                  {player})) {
      out["tickets"].push_back({{"ticket", t.text(0)},
                                {"day", t.integer(1)},
                                {"seed", t.text(2)},
                                {"issued", t.integer(3)},
                                {"expires", t.integer(4)},
                                {"used", t.integer(5) != 0}});
    }
    out["days"] = nlohmann::json::array();
    for (const Row& d :
         sql.query("SELECT d.day, d.points, d.completed, d.ranked, d.steps, d.rules, d.seed, "
                   "d.posted, r.text FROM days d JOIN replays r ON r.hash = d.hash WHERE "
                   "d.player = $1 ORDER BY d.id",
                   {player})) {
      out["days"].push_back({{"day", d.integer(0)},
                             {"points", d.integer(1)},
                             {"completed", d.integer(2) != 0},
                             {"ranked", d.integer(3) != 0},
                             {"steps", d.integer(4)},
                             {"rules", d.integer(5)},
                             {"seed", d.text(6)},
                             {"posted", d.integer(7)},
                             {"replay", d.text(8)}});
    }
    const auto standing = standing_of(sql, player);
    out["board"] = standing ? nlohmann::json{{"rank", standing->rank},
                                             {"total", standing->total},
                                             {"days", standing->days}}
                            : nlohmann::json(nullptr);
  });
  return out;
}

void Store::delete_player(const std::string& player) {
  db_.write([&](Sql& sql) {
    // The hashes must be collected before the days are deleted, as nothing else links the player
    // to the replay texts.
    std::set<std::string> hashes;
    for (const Row& row : sql.query("SELECT hash FROM days WHERE player = $1", {player})) {
      hashes.insert(row.text(0));
    }
    for (const char* table : {"bests", "standings", "tickets", "days"}) {
      // Table names cannot be bound as parameters; these come from the fixed list above, while the
      // player's id is bound.
      sql.exec(std::string("DELETE FROM ") + table + " WHERE player = $1", {player});
    }
    sql.exec("DELETE FROM players WHERE id = $1", {player});
    // A replay text another player also posted stays theirs.
    for (const std::string& hash : hashes) {
      // Runs after the player's own days are gone, so a day still found here is another player's.
      sql.exec(
          "DELETE FROM replays WHERE hash = $1 AND NOT EXISTS (SELECT 1 FROM days WHERE hash = "
          "$1)",
          {hash});
    }
  });
}

bool Store::healthy() {
  try {
    // Going through read tests the connection and the transaction as well as the query.
    db_.read([](Sql& sql) { sql.query("SELECT 1"); });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace server
