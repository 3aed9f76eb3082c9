/*
 * Holds the schema as an ordered list of SQL scripts for each backend and brings a database up to
 * the end of its list. The version stored in the database is the number of scripts already run, so
 * the position of a script in the list is its identity.
 */
#include "server/migrations.hpp"

#include <stdexcept>

namespace server {

namespace {

// The tables both stores share; only the post's running number is spelled differently.
std::string first_schema(const std::string& serial) {
  // apply_migrations cuts scripts at every semicolon, so none may stand inside a string literal, a
  // comment or a trigger body.
  return R"(
CREATE TABLE players (
  id TEXT PRIMARY KEY,
  secret_hash TEXT NOT NULL,
  name TEXT NOT NULL,
  created BIGINT NOT NULL
);
CREATE TABLE tickets (
  id TEXT PRIMARY KEY,
  player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  day INTEGER NOT NULL,
  seed TEXT NOT NULL UNIQUE,
  issued BIGINT NOT NULL,
  expires BIGINT NOT NULL,
  used_by BIGINT NOT NULL
);
CREATE INDEX tickets_by_player ON tickets (player, day, used_by, expires);
CREATE INDEX tickets_by_issue ON tickets (player, issued);
CREATE TABLE replays (
  hash TEXT PRIMARY KEY,
  text TEXT NOT NULL
);
CREATE TABLE days (
  id )" + serial +
         R"(,
  player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  hash TEXT NOT NULL,
  day INTEGER NOT NULL,
  points BIGINT NOT NULL,
  completed INTEGER NOT NULL,
  ranked INTEGER NOT NULL,
  steps BIGINT NOT NULL,
  rules INTEGER NOT NULL,
  seed TEXT NOT NULL,
  posted BIGINT NOT NULL,
  UNIQUE (player, hash)
);
CREATE INDEX days_by_player ON days (player, day);
CREATE INDEX days_by_hash ON days (hash);
CREATE TABLE bests (
  player TEXT NOT NULL REFERENCES players(id) ON DELETE CASCADE,
  day INTEGER NOT NULL,
  points BIGINT NOT NULL,
  day_id BIGINT NOT NULL,
  PRIMARY KEY (player, day)
);
CREATE TABLE standings (
  player TEXT PRIMARY KEY REFERENCES players(id) ON DELETE CASCADE,
  total BIGINT NOT NULL,
  days INTEGER NOT NULL,
  reached BIGINT NOT NULL
);
CREATE INDEX standings_order ON standings (total DESC, reached ASC);
)";
}

// The board's index covers what a page of it shows, so a page deep in the board skips its
// ranks within the index instead of reading each row it skips.
const char* const kCoveringBoardIndex = R"(
DROP INDEX standings_order;
CREATE INDEX standings_board ON standings (total DESC, reached ASC, player, days);
)";

}  // namespace

// Built on the first call and shared afterwards, so the returned reference stays good until the
// program's static objects are destroyed.
const Migrations& sqlite_migrations() {
  static const Migrations m{first_schema("INTEGER PRIMARY KEY AUTOINCREMENT"), kCoveringBoardIndex};
  return m;
}

const Migrations& postgres_migrations() {
  static const Migrations m{first_schema("BIGSERIAL PRIMARY KEY"), kCoveringBoardIndex};
  return m;
}

// With two scripts known, a new database starts at 0 and runs both, one at version 1 runs only the
// second, and one at 2 runs none.
void apply_migrations(Sql& sql, const Migrations& migrations) {
  sql.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
  Rows rows = sql.query("SELECT version FROM schema_version");
  long long version = 0;
  if (rows.empty()) {
    // The table holds a single row, made here once; the UPDATE at the end has no WHERE and relies
    // on this row being there.
    sql.exec("INSERT INTO schema_version (version) VALUES (0)");
  } else {
    version = rows[0].integer(0);
  }
  const auto known = static_cast<long long>(migrations.size());
  if (version > known) {
    throw std::runtime_error("the database's schema version " + std::to_string(version) +
                             " is newer than this server's " + std::to_string(known));
  }
  for (long long v = version; v < known; ++v) {
    // Statements one by one: a prepared statement holds one.
    const std::string& script = migrations[static_cast<size_t>(v)];
    size_t start = 0;
    while (start < script.size()) {
      size_t end = script.find(';', start);
      if (end == std::string::npos) end = script.size();
      const std::string statement = script.substr(start, end - start);
      // The newline after a script's last semicolon forms a piece of its own, which is blank and
      // must not be sent as a statement.
      if (statement.find_first_not_of(" \n\t") != std::string::npos) sql.exec(statement);
      start = end + 1;
    }
  }
  // Written in the same transaction as the scripts, so a failure part way rolls back the version
  // along with the changes and the next start begins from the same place.
  sql.exec("UPDATE schema_version SET version = $1", {known});
}

}  // namespace server
