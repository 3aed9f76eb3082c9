/*
 * Runs SQL work on a fixed pool of SQLite connections, each used by one thread at a time. A read
 * borrows a connection and runs in its own transaction. A write joins a queue, and one of the
 * waiting threads commits the whole queue in a single transaction while later writers gather for
 * the next. Two mutexes keep this apart: pool_mutex_ guards the idle connections, writes_mutex_
 * the queue and the committing_ flag. Work must not call read or write itself, as it could wait
 * for a connection or commit that its own thread is holding up.
 */
#include "server/sqlite_database.hpp"

#include <sqlite3.h>

#include <exception>
#include <map>
#include <stdexcept>
#include <string_view>

#include "server/migrations.hpp"

namespace server {

namespace {

[[noreturn]] void fail(sqlite3* db, std::string_view what) {
  throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

constexpr int kBusyWaitMs = 10000;

}  // namespace

class SqliteDatabase::Connection final : public Sql {
 public:
  explicit Connection(const std::string& path) {
    // NOMUTEX leaves out SQLite's own locking, which holds because the pool lends a connection to
    // one thread at a time.
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      // A failed open usually still allocates a handle that must be closed; closing null does
      // nothing.
      sqlite3_close(db_);
      throw std::runtime_error("cannot open " + path + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyWaitMs);
    // FULL: a post is answered only once its day is on the disk, through a power cut too.
    exec_plain("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
  }
  ~Connection() override {
    // sqlite3_close refuses while prepared statements remain, so they are finalized first.
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void exec_plain(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw std::runtime_error(std::string("sqlite: ") + message);
    }
  }

  // Binds params[0] to $1, params[1] to $2 and so on, then collects all rows before returning, so
  // the statement is free for its next use.
  Rows query(std::string_view sql, const std::vector<Value>& params) override {
    sqlite3_stmt* stmt = prepared(sql);
    sqlite3_reset(stmt);
    // Bindings outlive a reset, so without this a parameter could keep its value from an earlier
    // call.
    sqlite3_clear_bindings(stmt);
    for (size_t i = 0; i < params.size(); ++i) {
      const std::string name = "$" + std::to_string(i + 1);
      const int index = sqlite3_bind_parameter_index(stmt, name.c_str());
      // The SQL does not mention this parameter, so its value is passed over.
      if (index == 0) continue;
      int rc;
      if (const auto* n = std::get_if<long long>(&params[i])) {
        rc = sqlite3_bind_int64(stmt, index, *n);
      } else {
        const auto& s = std::get<std::string>(params[i]);
        rc = sqlite3_bind_text(stmt, index, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
      if (rc != SQLITE_OK) fail(db_, "bind");
    }
    Rows rows;
    for (;;) {
      const int rc = sqlite3_step(stmt);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        sqlite3_reset(stmt);
        fail(db_, "step");
      }
      Row row;
      const int n = sqlite3_column_count(stmt);
      row.columns.reserve(static_cast<size_t>(n));
      for (int c = 0; c < n; ++c) {
        if (sqlite3_column_type(stmt, c) == SQLITE_INTEGER) {
          row.columns.emplace_back(static_cast<long long>(sqlite3_column_int64(stmt, c)));
        } else {
          // Anything but an integer is read as text, and NULL becomes an empty string. The text is
          // fetched before its byte count, since fetching may convert the value and change its
          // length.
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          row.columns.emplace_back(
              std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    return rows;
  }

 private:
  // Statements are cached by their exact SQL until the connection closes, so varying values belong
  // in params, not in the text.
  sqlite3_stmt* prepared(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, nullptr) != SQLITE_OK) {
      fail(db_, std::string("prepare ") + std::string(sql));
    }
    statements_.emplace(std::string(sql), stmt);
    return stmt;
  }

  sqlite3* db_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
};

SqliteDatabase::SqliteDatabase(const std::string& path, int connections) {
  // At least one connection is opened, or take would wait forever.
  const int n = connections < 1 ? 1 : connections;
  for (int i = 0; i < n; ++i) {
    all_.push_back(new Connection(path));
    idle_.push_back(all_.back());
  }
}

SqliteDatabase::~SqliteDatabase() {
  // all_ owns the connections and idle_ only borrows them, so none may be in use by now.
  for (Connection* c : all_) delete c;
}

SqliteDatabase::Connection* SqliteDatabase::take() {
  std::unique_lock lock(pool_mutex_);
  pool_free_.wait(lock, [&] { return !idle_.empty(); });
  Connection* c = idle_.back();
  idle_.pop_back();
  return c;
}

void SqliteDatabase::give_back(Connection* c) {
  {
    std::lock_guard lock(pool_mutex_);
    idle_.push_back(c);
  }
  pool_free_.notify_one();
}

// The inner handler rolls back failed work or a failed commit; the outer one returns the
// connection to the pool even when BEGIN itself fails. The first error is the one the caller sees.
void SqliteDatabase::run(const std::function<void(Sql&)>& work, const char* begin) {
  Connection* c = take();
  try {
    c->exec_plain(begin);
    try {
      work(*c);
      c->exec_plain("COMMIT");
    } catch (...) {
      try {
        c->exec_plain("ROLLBACK");
      } catch (...) {  // the transaction is gone already
      }
      throw;
    }
  } catch (...) {
    give_back(c);
    throw;
  }
  give_back(c);
}

void SqliteDatabase::read(const std::function<void(Sql&)>& work) {
  // Queries within one read share a snapshot, so they agree with each other while others write.
  run(work, "BEGIN");
}

// Lives on the stack of its writer, which stays in write until done is set, so the queue's
// pointers remain valid.
struct SqliteDatabase::Write {
  const std::function<void(Sql&)>* work;
  std::exception_ptr error;
  bool done = false;
};

// Returns once the work is committed, or throws the error that undid it. For example, A finds the
// queue idle and commits alone; B and C arrive meanwhile, and whichever wakes first commits both,
// so the other finds itself done.
void SqliteDatabase::write(const std::function<void(Sql&)>& work) {
  Write mine{&work, nullptr, false};
  std::unique_lock lock(writes_mutex_);
  waiting_.push_back(&mine);
  while (!mine.done) {
    if (committing_) {
      writes_done_.wait(lock);
      continue;
    }
    // The first writer to find no commit running commits everything waiting, its own included.
    committing_ = true;
    std::vector<Write*> batch;
    batch.swap(waiting_);
    // The lock is released during the commit so that new writers can queue up for the next batch.
    lock.unlock();
    commit_together(batch);
    lock.lock();
    for (Write* w : batch) w->done = true;
    committing_ = false;
    // Everyone is woken: the batch's writers to return, and later arrivals so that one of them can
    // lead the next batch.
    writes_done_.notify_all();
  }
  if (mine.error) std::rethrow_exception(mine.error);
}

void SqliteDatabase::commit_together(const std::vector<Write*>& batch) {
  Connection* c = take();
  try {
    // Taking the write lock at the start lets the busy timeout cover the wait; a transaction that
    // read first and then upgraded could fail at once.
    c->exec_plain("BEGIN IMMEDIATE");
    for (Write* w : batch) {
      c->exec_plain("SAVEPOINT one_write");
      try {
        (*w->work)(*c);
        c->exec_plain("RELEASE one_write");
      } catch (...) {
        w->error = std::current_exception();
        // Undoes this write alone and keeps the rest of the batch. ROLLBACK TO leaves the
        // savepoint open, hence the RELEASE after it.
        c->exec_plain("ROLLBACK TO one_write");
        c->exec_plain("RELEASE one_write");
      }
    }
    c->exec_plain("COMMIT");
  } catch (...) {
    // Nothing of the batch was kept: each of its writers hears why.
    const std::exception_ptr error = std::current_exception();
    try {
      c->exec_plain("ROLLBACK");
    } catch (...) {  // the transaction is gone already
    }
    // This replaces earlier results too: a write whose savepoint was released is still lost when
    // the shared commit fails.
    for (Write* w : batch) w->error = error;
  }
  give_back(c);
}

void SqliteDatabase::migrate() {
  // Going through write puts the migrations in a transaction that holds the write lock, so
  // processes starting together take turns.
  write([&](Sql& sql) { apply_migrations(sql, sqlite_migrations()); });
}

}  // namespace server
