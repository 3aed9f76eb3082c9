#pragma once

#include <optional>
#include <string>

namespace online {

struct HttpRequest {
  std::string method;  // GET, POST, PUT
  std::string path;    // below the server's address, e.g. /api/v1/tickets
  std::string body;
  std::string bearer;  // ID:SECRET; empty sends no Authorization
};

struct HttpAnswer {
  int status = 0;  // 0: the server could not be reached
  std::string body;
};

// One request at a time, waiting for its answer: only the services' worker thread calls it.
class Http {
 public:
  virtual ~Http() = default;
  virtual HttpAnswer send(const HttpRequest& request) = 0;
};

// One request at a time that runs on while the caller goes on: where there are no threads (the
// browser), the services start a request and look for its answer between two steps.
class AsyncHttp {
 public:
  virtual ~AsyncHttp() = default;
  virtual void start(const HttpRequest& request) = 0;
  // The answer of the request started last, once; nothing while it is on its way.
  virtual std::optional<HttpAnswer> answer() = 0;
};

}  // namespace online
