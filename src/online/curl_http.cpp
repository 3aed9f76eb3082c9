/*
 * Sends HTTP requests through one libcurl easy handle, blocking until an answer or a timeout. Each
 * send resets the handle, sets its options again and gathers the body into the answer. The handle
 * is kept between calls, so two threads must not use one object at once.
 */
#include "online/curl_http.hpp"

#include <curl/curl.h>

namespace online {

namespace {

// The server waits up to 10 s for a verdict before it answers 503.
constexpr long kConnectSeconds = 3;
// Bounds the whole transfer, connecting included: after a 3 s connect, 17 s remain, more than the
// server's 10 s wait.
constexpr long kAnswerSeconds = 20;

// libcurl may deliver one body in several pieces, so each is appended; returning any other count
// would abort the transfer.
std::size_t collect(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  return size * count;
}

class CurlHttp final : public Http {
 public:
  explicit CurlHttp(std::string base_url) : base_(std::move(base_url)), curl_(curl_easy_init()) {}
  ~CurlHttp() override {
    if (curl_) curl_easy_cleanup(curl_);
  }
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  HttpAnswer send(const HttpRequest& request) override {
    HttpAnswer answer;
    if (!curl_) return answer;
    // Clears the last request's options, including its body pointer, but keeps open connections
    // for reuse.
    curl_easy_reset(curl_);
    const std::string url = base_ + request.path;
    curl_easy_setopt(curl_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    curl_easy_setopt(curl_, CURLOPT_TIMEOUT, kAnswerSeconds);
    curl_easy_setopt(curl_, CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl_, CURLOPT_WRITEDATA, &answer.body);
    curl_easy_setopt(curl_, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
      // libcurl does not copy this body, so it must stay alive until the transfer ends.
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDS, request.body.data());
      curl_easy_setopt(curl_, CURLOPT_POSTFIELDSIZE_LARGE,
                       static_cast<curl_off_t>(request.body.size()));
    }
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    std::string authorization;
    if (!request.bearer.empty()) {
      authorization = "Authorization: Bearer " + request.bearer;
      headers = curl_slist_append(headers, authorization.c_str());
    }
    curl_easy_setopt(curl_, CURLOPT_HTTPHEADER, headers);
    // An HTTP error such as 503 still counts as CURLE_OK here, so its status and body reach the
    // caller.
    if (curl_easy_perform(curl_) == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(curl_, CURLINFO_RESPONSE_CODE, &status);
      answer.status = static_cast<int>(status);
    } else {
      // Drops any part of the body that came before the failure.
      answer = {};
    }
    curl_slist_free_all(headers);
    return answer;
  }

 private:
  std::string base_;
  CURL* curl_;
};

}  // namespace

std::unique_ptr<Http> make_curl_http(const std::string& base_url) {
  return std::make_unique<CurlHttp>(base_url);
}

}  // namespace online
