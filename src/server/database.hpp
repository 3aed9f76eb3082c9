#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace server {

// A bound parameter or a column: the store never needs NULL, so an absent value is 0 or "".
using Value = std::variant<long long, std::string>;

struct Row {
  std::vector<Value> columns;
  long long integer(size_t i) const;
  const std::string& text(size_t i) const;
};

using Rows = std::vector<Row>;

// One connection inside a transaction. Statements number their parameters $1, $2, ... in both
// dialects.
class Sql {
 public:
  virtual ~Sql() = default;
  virtual Rows query(std::string_view sql, const std::vector<Value>& params = {}) = 0;
  void exec(std::string_view sql, const std::vector<Value>& params = {}) { query(sql, params); }
};

// Where the two stores' SQL differs.
struct Dialect {
  std::string name;
  std::string lock_row;  // appended to a SELECT that must hold its row until commit
};

// A pool of connections to one database. Each transaction runs whole or not at all; one that
// loses a race with another writer is run again, so `work` must only touch the database.
class Database {
 public:
  virtual ~Database() = default;
  virtual const Dialect& dialect() const = 0;
  virtual void read(const std::function<void(Sql&)>& work) = 0;
  virtual void write(const std::function<void(Sql&)>& work) = 0;
  // Brings the schema up to date, once even with several processes starting together.
  virtual void migrate() = 0;
};

// "sqlite:PATH" (or a bare path) and "postgresql://..." / "postgres://...".
std::unique_ptr<Database> open_database(const std::string& address, int connections);

}  // namespace server
