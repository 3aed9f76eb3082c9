#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/connection>

#include "server/database.hpp"

namespace server {

// A shared PostgreSQL database: any number of server processes may use it at once. A post locks
// its player's row, so two processes posting for one player take turns.
class PostgresDatabase final : public Database {
 public:
  PostgresDatabase(const std::string& address, int connections);
  ~PostgresDatabase() override;
  PostgresDatabase(const PostgresDatabase&) = delete;
  PostgresDatabase& operator=(const PostgresDatabase&) = delete;

  const Dialect& dialect() const override { return dialect_; }
  void read(const std::function<void(Sql&)>& work) override;
  void write(const std::function<void(Sql&)>& work) override;
  void migrate() override;

 private:
  std::unique_ptr<pqxx::connection> take();
  void give_back(std::unique_ptr<pqxx::connection> c);
  void run(const std::function<void(Sql&)>& work);

  Dialect dialect_{"postgresql", " FOR UPDATE"};
  std::string address_;
  int most_;
  int opened_ = 0;
  std::mutex pool_mutex_;
  std::condition_variable pool_free_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

}  // namespace server
