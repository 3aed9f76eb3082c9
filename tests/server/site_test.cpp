// The browser build served beside the API with --web.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "harness/server_process.hpp"
#include "harness/store_kinds.hpp"
#include "server/web_files.hpp"

namespace {

using server_testing::EachStore;
using server_testing::ServerProcess;

// Writes a small site into a folder beside the store's own files and starts a server that serves
// it with --web.
class SiteTest : public EachStore {
 protected:
  void SetUp() override {
    EachStore::SetUp();
    // Without this check a skipped store would still get a folder and a server.
    if (IsSkipped()) return;
    site_ = database().folder() / "site";
    std::filesystem::create_directories(site_ / "sub");
    write("index.html", "<!doctype html><title>t</title>");
    write("trayrush.js", "plain js");
    // The copies are not really compressed. Each text names its encoding, so a test can tell from
    // the body which file was sent.
    write("trayrush.js.br", "brotli js");
    write("trayrush.js.gz", "gzip js");
    // The length is given because the text starts with a zero byte, where a plain C string would
    // end at once.
    write("trayrush.wasm", std::string("\0asm", 4));
    // The wasm file has a gzip copy and no brotli one, for the case of a client that takes only
    // brotli.
    write("trayrush.wasm.gz", "gzip wasm");
    write("manifest.webmanifest", "{}");
    write("sub/icon.svg", "<svg/>");
    write(".hidden", "secret");
    // Lies one level above the site, as the target for the paths that try to climb out. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // server starts.
    std::ofstream(database().folder() / "outside.txt") << "outside";
    server_ = std::make_unique<ServerProcess>(
        std::vector<std::string>{"--db", database().address(), "--web", site_.string()});
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(site_ / name, std::ios::binary) << text;
  }
  httplib::Result get(const std::string& path, const httplib::Headers& headers = {}) {
    // The result is false when no answer came, so tests check it before they look inside.
    return server_->client()->Get(path, headers);
  }

  std::filesystem::path site_;
  std::unique_ptr<ServerProcess> server_;
};

// Every file, not only the page, must carry the policy, no-cache and an ETag, which lets a browser
// keep its copy but ask each time.
TEST_P(SiteTest, FilesGoOutWithTheirTypesAndThePagesPolicy) {
  struct Case {
    const char* path;
    const char* type;
  };
  for (const Case& c :
       {Case{"/", "text/html; charset=utf-8"}, Case{"/index.html", "text/html; charset=utf-8"},
        Case{"/trayrush.wasm", "application/wasm"},
        Case{"/trayrush.js", "text/javascript; charset=utf-8"},
        Case{"/manifest.webmanifest", "application/manifest+json"},
        Case{"/sub/icon.svg", "image/svg+xml"}}) {
    const auto r = get(c.path);
    ASSERT_TRUE(r) << c.path;
    EXPECT_EQ(r->status, 200) << c.path;
    EXPECT_EQ(r->get_header_value("Content-Type"), c.type) << c.path;
    EXPECT_EQ(r->get_header_value("Content-Security-Policy"), server::kContentSecurityPolicy);
    EXPECT_EQ(r->get_header_value("Cache-Control"), "no-cache");
    EXPECT_FALSE(r->get_header_value("ETag").empty());
  }
  EXPECT_EQ(get("/")->body, "<!doctype html><title>t</title>");
}

TEST_P(SiteTest, APrecompressedCopyGoesToClientsThatTakeIt) {
  struct Case {
    const char* accept;
    const char* path;
    std::string body;
    const char* encoding;
  };
  // q=0 refuses an encoding by name, so that case gets the plain file just as the one without a
  // header does. Where both are taken brotli goes first, unless it has no copy, as with the wasm
  // file.
  for (const Case& c : {Case{"br, gzip", "/trayrush.js", "brotli js", "br"},
                        Case{"gzip, deflate", "/trayrush.js", "gzip js", "gzip"},
                        Case{"gzip;q=0, br;q=0", "/trayrush.js", "plain js", ""},
                        Case{"", "/trayrush.js", "plain js", ""},
                        Case{"br", "/trayrush.wasm", std::string("\0asm", 4), ""},
                        Case{"br, gzip", "/trayrush.wasm", "gzip wasm", "gzip"}}) {
    httplib::Headers headers;
    if (*c.accept) headers.emplace("Accept-Encoding", c.accept);
    auto client = server_->client();
    // The client would otherwise try to unpack bodies that are not valid brotli or gzip.
    client->set_decompress(false);
    const auto r = client->Get(c.path, headers);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->body, c.body) << c.accept;
    EXPECT_EQ(r->get_header_value("Content-Encoding"), c.encoding) << c.accept;
    // Expected on the plain answers too, so that a cache does not hand one client's encoding to
    // another.
    EXPECT_EQ(r->get_header_value("Vary"), "Accept-Encoding");
    // The type is that of the file asked for, not of the compressed copy.
    EXPECT_EQ(r->get_header_value("Content-Type"), server::mime_type(c.path));
  }
}

TEST_P(SiteTest, ACopyOlderThanItsFileIsNotSent) {
  write("trayrush.js", "rebuilt js");
  const auto now = std::filesystem::last_write_time(site_ / "trayrush.js");
  // An hour behind its file, the brotli copy is passed over although the client takes it.
  std::filesystem::last_write_time(site_ / "trayrush.js.br", now - std::chrono::hours(1));
  // Half a second behind still counts as current, so gzip is what goes out.
  std::filesystem::last_write_time(site_ / "trayrush.js.gz", now - std::chrono::milliseconds(500));
  auto client = server_->client();
  client->set_decompress(false);
  const auto r = client->Get("/trayrush.js", {{"Accept-Encoding", "br, gzip"}});
  ASSERT_TRUE(r);
  EXPECT_EQ(r->get_header_value("Content-Encoding"), "gzip");
  // With both copies an hour old, only the rebuilt file itself is left to send.
  std::filesystem::last_write_time(site_ / "trayrush.js.gz", now - std::chrono::hours(1));
  const auto plain = client->Get("/trayrush.js", {{"Accept-Encoding", "br, gzip"}});
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->body, "rebuilt js");
  EXPECT_EQ(plain->get_header_value("Content-Encoding"), "");
}

TEST_P(SiteTest, AnUnchangedFileIsAnswered304AndNothingOutsideTheSiteIsServed) {
  const auto first = get("/trayrush.js");
  ASSERT_TRUE(first);
  const auto again = get("/trayrush.js", {{"If-None-Match", first->get_header_value("ETag")}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 304);
  EXPECT_TRUE(again->body.empty());
  // Parent steps come plain, from within a subfolder and percent-encoded; then a dot file, a
  // missing file and a folder. All answer 404.
  for (const char* path : {"/../outside.txt", "/sub/../../outside.txt", "/%2e%2e/outside.txt",
                           "/.hidden", "/missing.js", "/sub"}) {
    const auto r = get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
    EXPECT_EQ(r->body.find("outside"), std::string::npos) << path;
  }
  // The API still answers beside the site, and an unknown path under it is a 404 as well.
  EXPECT_EQ(get("/api/v1/health")->status, 200);
  EXPECT_EQ(get("/api/v1/unknown")->status, 404);
}

SERVER_TEST_ON_EACH_STORE(SiteTest);

}  // namespace
