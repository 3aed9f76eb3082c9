#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "server/database.hpp"

struct sqlite3;

namespace server {

// One file in WAL mode: readers run beside the one writer. The writes waiting in this process
// are committed together, each in a savepoint of its own, so one sync of the disk acknowledges
// them all; other processes on the same file wait in SQLite's busy handler.
class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(const std::string& path, int connections);
  ~SqliteDatabase() override;
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  const Dialect& dialect() const override { return dialect_; }
  void read(const std::function<void(Sql&)>& work) override;
  void write(const std::function<void(Sql&)>& work) override;
  void migrate() override;

  class Connection;

 private:
  Connection* take();
  void give_back(Connection* c);
  void run(const std::function<void(Sql&)>& work, const char* begin);
  struct Write;
  void commit_together(const std::vector<Write*>& batch);

  Dialect dialect_{"sqlite", ""};
  std::mutex pool_mutex_;
  std::condition_variable pool_free_;
  std::vector<Connection*> idle_;
  std::vector<Connection*> all_;
  std::mutex writes_mutex_;
  std::condition_variable writes_done_;
  std::vector<Write*> waiting_;
  bool committing_ = false;
};

}  // namespace server
