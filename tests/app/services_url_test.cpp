/*
 * Runs a table of addresses through app::services_url, which gives back an accepted address
 * without its trailing slashes and an empty optional for a refused one.
 */
#include <gtest/gtest.h>

#include "app/services_url.hpp"

namespace {

struct Case {
  const char* text;
  const char* url;  // nullptr: refused
};

TEST(ServicesUrl, TakesOnlyPlainHttpAddresses) {
  const Case cases[] = {
      {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
      {"https://scores.example.org/", "https://scores.example.org"},
      {"https://example.org/game//", "https://example.org/game"},
      {"ftp://example.org", nullptr},
      {"file:///etc/passwd", nullptr},
      {"example.org", nullptr},
      {"http://", nullptr},
      {"http:///path", nullptr},
      {"http://:80", nullptr},
      {"http://user:pw@example.org", nullptr},
      {"http://example.org/a b", nullptr},
      {"http://example.org/?x=1", nullptr},
      {"http://example.org\r\nX: y", nullptr},
      {"HTTP://example.org", nullptr},
  };
  for (const auto& c : cases) {
    const auto url = app::services_url(c.text);
    if (c.url) {
      // Compared as an optional, so a wrongly refused address fails here without being
      // dereferenced.
      EXPECT_EQ(url, std::optional<std::string>(c.url)) << c.text;
    } else {
      EXPECT_FALSE(url) << c.text;
    }
  }
  // The address is well formed, so its 3019 characters are what gets it refused.
  EXPECT_FALSE(app::services_url("http://example.org/" + std::string(3000, 'a')));
}

}  // namespace
