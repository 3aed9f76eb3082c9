#pragma once

#include <filesystem>
#include <string>

namespace server_testing {

// The two stores every server test runs against.
enum class StoreKind { kSqlite, kPostgres };
std::string kind_name(StoreKind kind);

// A fresh, empty database of one kind: a file in a scratch folder, or a database of its own in
// the scratch PostgreSQL cluster that TRAYRUSH_TEST_POSTGRES names (postgresql://...
// /postgres?host=...). Gone again when the test ends.
class TestDatabase {
 public:
  explicit TestDatabase(StoreKind kind);
  ~TestDatabase();
  TestDatabase(const TestDatabase&) = delete;
  TestDatabase& operator=(const TestDatabase&) = delete;

  // False when the kind cannot be had here (no cluster named); the test skips.
  bool available() const { return !address_.empty(); }
  const std::string& address() const { return address_; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::string address_;
  std::string admin_address_;
  std::string name_;
};

}  // namespace server_testing
