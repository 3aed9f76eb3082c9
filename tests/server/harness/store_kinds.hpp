/*
 * Lets one test body run against both stores. A suite derives from EachStore and names itself in
 * the macro, which supplies the two kinds as parameters. Every test gets its own database, created
 * in SetUp and dropped in TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include "harness/test_database.hpp"

namespace server_testing {

// Every server test runs once per store; the PostgreSQL run skips where no cluster is named.
class EachStore : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    database_ = std::make_unique<TestDatabase>(GetParam());
    // Skipping in SetUp keeps the test body from running without a database.
    if (!database_->available()) {
      GTEST_SKIP() << "no PostgreSQL cluster: set TRAYRUSH_TEST_POSTGRES (script/test does)";
    }
  }
  void TearDown() override { database_.reset(); }
  const TestDatabase& database() const { return *database_; }

 private:
  std::unique_ptr<TestDatabase> database_;
};

inline std::string store_label(const ::testing::TestParamInfo<StoreKind>& info) {
  return kind_name(info.param);
}

// With the empty prefix, test names end in the label alone, as in Suite.Test/SQLite.
#define SERVER_TEST_ON_EACH_STORE(suite)                                              \
  INSTANTIATE_TEST_SUITE_P(, suite,                                                   \
                           ::testing::Values(::server_testing::StoreKind::kSqlite,    \
                                             ::server_testing::StoreKind::kPostgres), \
                           ::server_testing::store_label)

}  // namespace server_testing
