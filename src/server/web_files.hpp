#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// One file of the browser build, as it goes out for one request.
struct WebFile {
  int status = 200;            // 200, 304 or 404
  std::filesystem::path path;  // what to send: the file itself or its .br/.gz copy
  std::string type;
  std::string encoding;  // "", "br" or "gzip"
  std::string etag;
  std::string cache_control;
};

// The site's policy: the page's own scripts and WebAssembly, nothing inline, nothing from
// elsewhere, and its requests only to this server.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self' data: blob:; connect-src 'self'; worker-src 'self'; manifest-src 'self'; "
    "media-src 'self' blob:; object-src 'none'; base-uri 'none'; frame-ancestors 'none'; "
    "form-action 'none'";

std::string mime_type(const std::filesystem::path& file);

// Picks the file for a request path under `root`: "/" is index.html, a path that climbs out or
// names a hidden file is not found, and a precompressed copy beside the file is chosen when the
// client accepts its encoding (brotli first) and it is no older than the file.
WebFile find_web_file(const std::filesystem::path& root, std::string_view request_path,
                      std::string_view accept_encoding, std::string_view if_none_match);

}  // namespace server
