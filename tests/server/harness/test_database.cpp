/*
 * Creates a uniquely named database per object and removes it on destruction. Both kinds get a
 * scratch folder; PostgreSQL also goes through an admin connection to create and drop its
 * database. An empty address_ means unavailable, and an empty name_ means there is nothing to
 * drop.
 */
#include "harness/test_database.hpp"

#include <pqxx/pqxx>

#include <cstdlib>
#include <random>

namespace server_testing {

namespace {

std::string random_suffix() {
  std::random_device device;
  std::uniform_int_distribution<unsigned long long> pick;
  return std::to_string(pick(device) % 1000000000000ULL);
}

}  // namespace

std::string kind_name(StoreKind kind) {
  return kind == StoreKind::kSqlite ? "SQLite" : "PostgreSQL";
}

TestDatabase::TestDatabase(StoreKind kind) {
  folder_ = std::filesystem::temp_directory_path() / ("trayrush-server-test-" + random_suffix());
  std::filesystem::create_directories(folder_);
  if (kind == StoreKind::kSqlite) {
    address_ = "sqlite:" + (folder_ / "services.db").string();
    return;
  }
  const char* cluster = std::getenv("TRAYRUSH_TEST_POSTGRES");
  if (!cluster || !*cluster) return;
  admin_address_ = cluster;
  const size_t at = admin_address_.find("/postgres");
  if (at == std::string::npos) return;
  name_ = "trayrush_test_" + random_suffix();
  pqxx::connection admin(admin_address_);
  // PostgreSQL refuses CREATE DATABASE inside a transaction block, hence the nontransaction.
  pqxx::nontransaction work(admin);
  work.exec("CREATE DATABASE " + name_);
  address_ = admin_address_;
  // Only the database part changes: "/postgres?host=/tmp" becomes "/trayrush_test_42?host=/tmp"
  // for suffix 42.
  address_.replace(at, std::string("/postgres").size(), "/" + name_);
}

TestDatabase::~TestDatabase() {
  if (!name_.empty()) {
    try {
      pqxx::connection admin(admin_address_);
      pqxx::nontransaction work(admin);
      // FORCE ends sessions still connected, which would otherwise block the drop.
      work.exec("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (const std::exception&) {  // the cluster goes with the run anyway
    }
  }
  std::error_code error;
  // The error_code overload reports a failed removal without throwing out of the destructor.
  std::filesystem::remove_all(folder_, error);
}

}  // namespace server_testing
