#pragma once

#include <string>
#include <vector>

#include "server/database.hpp"

namespace server {

// Each entry takes the schema from version i to i+1; a released entry never changes, a change of
// the schema is a new entry at the end.
using Migrations = std::vector<std::string>;

const Migrations& sqlite_migrations();
const Migrations& postgres_migrations();

// Runs, inside the caller's transaction, the migrations the database has not had yet. A database
// from a newer server is refused rather than written with an older idea of its tables.
void apply_migrations(Sql& sql, const Migrations& migrations);

}  // namespace server
