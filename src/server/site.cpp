/*
 * Answers GET requests with files of the browser build and gives the server's responses their
 * shared errors and headers. The file handler leaves the choice of status, encoding and caching to
 * find_web_file and only turns its result into a response. Where it sets a bare status, the error
 * handler supplies the JSON body, and the post-routing handler then adds the headers.
 */
#include "server/site.hpp"

#include <httplib.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>

#include "server/web_files.hpp"

namespace server {

namespace {

std::string reason_of(int status) {
  switch (status) {
    case 400:
      return "malformed request";
    case 404:
      return "not found";
    case 405:
      return "method not allowed";
    case 413:
      return "the request is too large";
    default:
      return "error " + std::to_string(status);
  }
}

}  // namespace

void install_site(httplib::Server& http, const std::filesystem::path& root) {
  // httplib takes the first registered pattern that matches, so other GET routes must be
  // registered before this one.
  http.Get(R"(/(.*))", [root](const httplib::Request& req, httplib::Response& res) {
    if (req.path.starts_with("/api/")) {
      res.status = 404;
      return;
    }
    const WebFile file = find_web_file(root, req.path, req.get_header_value("Accept-Encoding"),
                                       req.get_header_value("If-None-Match"));
    res.status = file.status;
    if (file.status == 404) return;
    res.set_header("Vary", "Accept-Encoding");
    res.set_header("ETag", file.etag);
    res.set_header("Cache-Control", file.cache_control);
    // A 304 carries the validators and caching headers set above, but no body.
    if (file.status == 304) return;
    std::ifstream in(file.path, std::ios::binary);
    std::string body((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without reaching its end, and is
    // answered with 500.
    if (!in.good() && !in.eof()) {
      res.status = 500;
      return;
    }
    if (!file.encoding.empty()) res.set_header("Content-Encoding", file.encoding);
    // Given as a provider of known length, which httplib sends as it stands: a body set directly
    // would be compressed again over the precompressed copy.
    auto shared = std::make_shared<std::string>(std::move(body));
    // httplib calls the provider after this handler has returned, so the lambda's shared pointer
    // keeps the bytes alive until the response is done.
    res.set_content_provider(
        shared->size(), file.type, [shared](size_t offset, size_t length, httplib::DataSink& sink) {
          return sink.write(shared->data() + offset, std::min(length, shared->size() - offset));
        });
  });
}

void install_common_answers(httplib::Server& http) {
  http.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Only an empty body is filled in, so an error message written by a handler reaches the client
    // unchanged.
    if (res.body.empty() && res.status >= 400) {
      res.set_content(nlohmann::json{{"error", reason_of(res.status)}}.dump(), "application/json");
    }
  });
  http.set_exception_handler([](const httplib::Request& req, httplib::Response& res,
                                std::exception_ptr error) {
    std::string what = "unknown";
    try {
      std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
      what = e.what();
    } catch (...) {
    }
    // The exception's text goes to the log alone; the client gets a general message.
    std::cerr << "trayrush-server: " << req.method << " " << req.path << ": " << what << std::endl;
    res.status = 500;
    res.set_content(nlohmann::json{{"error", "the server failed: try again later"}}.dump(),
                    "application/json");
  });
  http.set_post_routing_handler([](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Security-Policy", std::string(kContentSecurityPolicy));
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    // Web files keep the caching rule set with them; a response without one must not be stored.
    if (!res.has_header("Cache-Control")) res.set_header("Cache-Control", "no-store");
  });
}

}  // namespace server
