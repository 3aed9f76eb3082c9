#include "server/postgres_database.hpp"

#include <pqxx/pqxx>

#include "server/migrations.hpp"

namespace server {

namespace {

class Transaction final : public Sql {
 public:
  explicit Transaction(pqxx::connection& c) : work_(c) {}

  Rows query(std::string_view sql, const std::vector<Value>& params) override {
    std::vector<std::string> texts;
    texts.reserve(params.size());
    for (const Value& v : params) {
      if (const auto* n = std::get_if<long long>(&v)) {
        texts.push_back(std::to_string(*n));
      } else {
        texts.push_back(std::get<std::string>(v));
      }
    }
    const pqxx::result result =
        work_.exec_params(std::string(sql), pqxx::prepare::make_dynamic_params(texts));
    Rows rows;
    rows.reserve(result.size());
    for (const auto& r : result) {
      Row row;
      row.columns.reserve(r.size());
      for (const auto& field : r)
        row.columns.emplace_back(std::string(field.c_str(), field.size()));
      rows.push_back(std::move(row));
    }
    return rows;
  }
  void commit() { work_.commit(); }

 private:
  pqxx::work work_;
};

// Transactions that lost to another process (a serialization failure, a deadlock) are run again.
constexpr int kAttempts = 8;

}  // namespace

PostgresDatabase::PostgresDatabase(const std::string& address, int connections)
    : address_(address), most_(connections < 1 ? 1 : connections) {
  // One at once, so a wrong address fails the start; the rest as the load asks for them.
  idle_.push_back(std::make_unique<pqxx::connection>(address_));
  opened_ = 1;
}

PostgresDatabase::~PostgresDatabase() = default;

std::unique_ptr<pqxx::connection> PostgresDatabase::take() {
  std::unique_lock lock(pool_mutex_);
  if (idle_.empty() && opened_ < most_) {
    ++opened_;
    lock.unlock();
    try {
      return std::make_unique<pqxx::connection>(address_);
    } catch (...) {
      lock.lock();
      --opened_;
      throw;
    }
  }
  pool_free_.wait(lock, [&] { return !idle_.empty(); });
  auto c = std::move(idle_.back());
  idle_.pop_back();
  return c;
}

void PostgresDatabase::give_back(std::unique_ptr<pqxx::connection> c) {
  {
    std::lock_guard lock(pool_mutex_);
    idle_.push_back(std::move(c));
  }
  pool_free_.notify_one();
}

void PostgresDatabase::run(const std::function<void(Sql&)>& work) {
  for (int attempt = 1;; ++attempt) {
    auto c = take();
    try {
      // A connection the server dropped (a restart of the database) is opened afresh.
      if (!c->is_open()) c = std::make_unique<pqxx::connection>(address_);
      {
        Transaction t(*c);
        work(t);
        t.commit();
      }
      give_back(std::move(c));
      return;
    } catch (const pqxx::serialization_failure&) {
      give_back(std::move(c));
      if (attempt == kAttempts) throw;
    } catch (const pqxx::deadlock_detected&) {
      give_back(std::move(c));
      if (attempt == kAttempts) throw;
    } catch (const pqxx::broken_connection&) {
      give_back(std::move(c));
      throw;
    } catch (...) {
      give_back(std::move(c));
      throw;
    }
  }
}

void PostgresDatabase::read(const std::function<void(Sql&)>& work) {
  run(work);
}
void PostgresDatabase::write(const std::function<void(Sql&)>& work) {
  run(work);
}

void PostgresDatabase::migrate() {
  write([&](Sql& sql) {
    // One process migrates while the others wait for it, then find nothing left to do.
    sql.exec("SELECT pg_advisory_xact_lock(7214021)");
    apply_migrations(sql, postgres_migrations());
  });
}

}  // namespace server
