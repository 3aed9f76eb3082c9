#include "online/fetch_http.hpp"

#include <emscripten.h>

namespace online {

namespace {

// The JavaScript below is not C++: the formatter would break its operators.
// clang-format off

// Starts the request; its answer waits in Module.trayrushFetches under the number returned.
EM_JS(int, fetch_start, (const char* method, const char* url, const char* body, int body_size,
                         const char* bearer), {
  var fetches = Module.trayrushFetches || (Module.trayrushFetches = {next: 1, answers: {}});
  var id = fetches.next++;
  var entry = {status: -1, text: ""};
  fetches.answers[id] = entry;
  var how = {method: UTF8ToString(method), headers: {"Content-Type": "application/json"},
             cache: "no-store", credentials: "omit"};
  var token = UTF8ToString(bearer);
  if (token) how.headers["Authorization"] = "Bearer " + token;
  if (how.method !== "GET") how.body = HEAPU8.slice(body, body + body_size);
  // The server waits up to 10 s for a verdict before it answers 503.
  var stop = typeof AbortController === "function" ? new AbortController() : null;
  if (stop) how.signal = stop.signal;
  var timer = setTimeout(function() { if (stop) stop.abort(); }, 20000);
  function answered(status, text) {
    clearTimeout(timer);
    entry.status = status;
    entry.text = text;
  }
  try {
    fetch(UTF8ToString(url), how).then(function(response) {
      return response.text().then(function(text) { answered(response.status, text); });
    }).catch(function() { answered(0, ""); });
  } catch (e) {
    answered(0, "");
  }
  return id;
});

// -1 while on its way, else the status (0: no answer).
EM_JS(int, fetch_status, (int id), {
  var fetches = Module.trayrushFetches;
  var entry = fetches && fetches.answers[id];
  return entry ? entry.status : 0;
});

EM_JS(int, fetch_size, (int id), {
  var entry = Module.trayrushFetches.answers[id];
  return lengthBytesUTF8(entry.text) + 1;
});

// Into the caller's buffer, and the answer is forgotten.
EM_JS(void, fetch_take, (int id, char* out, int size), {
  var fetches = Module.trayrushFetches;
  stringToUTF8(fetches.answers[id].text, out, size);
  delete fetches.answers[id];
});

// clang-format on

class FetchHttp final : public AsyncHttp {
 public:
  explicit FetchHttp(std::string origin) : origin_(std::move(origin)) {}

  void start(const HttpRequest& request) override {
    const std::string url = origin_ + request.path;
    id_ = fetch_start(request.method.c_str(), url.c_str(), request.body.data(),
                      static_cast<int>(request.body.size()), request.bearer.c_str());
  }

  std::optional<HttpAnswer> answer() override {
    if (id_ == 0) return std::nullopt;
    const int status = fetch_status(id_);
    if (status < 0) return std::nullopt;
    HttpAnswer answer;
    answer.status = status;
    std::string text(static_cast<std::size_t>(fetch_size(id_)), '\0');
    fetch_take(id_, text.data(), static_cast<int>(text.size()));
    text.resize(text.empty() ? 0 : text.size() - 1);
    answer.body = std::move(text);
    id_ = 0;
    return answer;
  }

 private:
  std::string origin_;
  int id_ = 0;
};

}  // namespace

std::unique_ptr<AsyncHttp> make_fetch_http(const std::string& origin) {
  return std::make_unique<FetchHttp>(origin);
}

}  // namespace online
