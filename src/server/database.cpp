/*
 * Reads typed columns out of result rows and picks the database backend from the address prefix;
 * an address without a PostgreSQL prefix is taken as an SQLite path.
 */
#include "server/database.hpp"

#include <stdexcept>

#include "server/postgres_database.hpp"
#include "server/sqlite_database.hpp"

namespace server {

long long Row::integer(size_t i) const {
  const Value& v = columns.at(i);
  if (const auto* n = std::get_if<long long>(&v)) return *n;
  // PostgreSQL rows hold every column as text, so numbers are parsed here; text that doesn't start
  // with a number throws.
  return std::stoll(std::get<std::string>(v));
}

const std::string& Row::text(size_t i) const {
  return std::get<std::string>(columns.at(i));
}

std::unique_ptr<Database> open_database(const std::string& address, int connections) {
  if (address.starts_with("postgresql://") || address.starts_with("postgres://")) {
    return std::make_unique<PostgresDatabase>(address, connections);
  }
  std::string path = address;
  if (path.starts_with("sqlite:")) path = path.substr(7);
  if (path.empty()) throw std::invalid_argument("--db sqlite: needs a file name");
  return std::make_unique<SqliteDatabase>(path, connections);
}

}  // namespace server
