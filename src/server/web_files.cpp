/*
 * Turns a request path into the file to send, with its type, encoding, tag and status. The path is
 * first made relative and checked part by part, then looked up under the root, and only then is a
 * packed copy considered. Size and time are read last, from whichever file was chosen, so the tag
 * describes the bytes that go out. A path that fails the check or names no regular file leaves
 * early with 404 and no other field set.
 */
#include "server/web_files.hpp"

#include <array>
#include <utility>

namespace server {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
    {".html", "text/html; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".wasm", "application/wasm"},
    {".data", "application/octet-stream"},
    {".json", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".svg", "image/svg+xml"},
    {".png", "image/png"},
    {".jpg", "image/jpeg"},
    {".ico", "image/x-icon"},
    {".ogg", "audio/ogg"},
    {".wav", "audio/wav"},
    {".txt", "text/plain; charset=utf-8"},
    {".ttf", "font/ttf"},
}};

// Whether an Accept-Encoding header takes `coding` (a q=0 refuses it).
bool accepts(std::string_view header, std::string_view coding) {
  size_t start = 0;
  while (start < header.size()) {
    size_t end = header.find(',', start);
    if (end == std::string_view::npos) end = header.size();
    std::string_view item = header.substr(start, end - start);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    // With no semicolon, semi is npos and substr(0, npos) takes the whole item as the name.
    const size_t semi = item.find(';');
    std::string_view name = item.substr(0, semi);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name == coding || name == "*") {
      // A zero weight has no digit from 1 to 9: "br;q=0.000" is refused, while "br;q=0.5" also
      // contains "q=0" but its 5 lets it through.
      const bool refused = semi != std::string_view::npos &&
                           item.substr(semi).find("q=0") != std::string_view::npos &&
                           item.substr(semi).find_first_of("123456789") == std::string_view::npos;
      return !refused;
    }
    start = end + 1;
  }
  return false;
}

// Every part between slashes must be non-empty and not start with a dot, which rules out "..",
// hidden names and "a//b". A leading slash also gives an empty part; that matters because joining
// an absolute path to the root would replace the root.
bool safe_relative(std::string_view path) {
  if (path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
    return false;
  }
  size_t start = 0;
  // The <= gives a last turn at the very end, so "a/" yields an empty second part and is refused,
  // as is an empty path.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part.front() == '.') return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

std::string mime_type(const std::filesystem::path& file) {
  const std::string ext = file.extension().string();
  for (const auto& [suffix, type] : kTypes) {
    if (ext == suffix) return std::string(type);
  }
  return "application/octet-stream";
}

WebFile find_web_file(const std::filesystem::path& root, std::string_view request_path,
                      std::string_view accept_encoding, std::string_view if_none_match) {
  WebFile out;
  out.status = 404;
  std::string_view relative = request_path;
  if (!relative.empty() && relative.front() == '/') relative.remove_prefix(1);
  std::string name(relative.empty() || relative.back() == '/' ? std::string(relative) + "index.html"
                                                              : std::string(relative));
  if (!safe_relative(name)) return out;
  const std::filesystem::path file = root / name;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return out;

  out.status = 200;
  out.path = file;
  // The type comes from the plain file's name, so app.js.br still goes out as JavaScript.
  out.type = mime_type(file);
  for (const auto& [coding, suffix] : {std::pair{"br", ".br"}, std::pair{"gzip", ".gz"}}) {
    std::filesystem::path packed = file;
    // += adds the suffix to the name itself, giving app.js.br; /= would make it a separate path
    // part.
    packed += suffix;
    // A copy older than its file is left over from an earlier build: never sent. Compressors
    // copy the file's time onto the copy, some to the second only, hence the second's grace.
    if (accepts(accept_encoding, coding) && std::filesystem::is_regular_file(packed, error) &&
        std::filesystem::last_write_time(packed, error) + std::chrono::seconds(1) >=
            std::filesystem::last_write_time(file, error)) {
      out.path = packed;
      out.encoding = coding;
      break;
    }
  }
  const auto size = std::filesystem::file_size(out.path, error);
  const auto time = std::filesystem::last_write_time(out.path, error).time_since_epoch().count();
  // The encoding is part of the tag, so a plain file and its packed copy never share one: 1200
  // bytes at time 5000 sent as brotli gives "1200-5000-br", quotes included.
  out.etag = "\"" + std::to_string(size) + "-" + std::to_string(time) + "-" +
             (out.encoding.empty() ? "id" : out.encoding) + "\"";
  // The page's service worker keeps the offline copy; the browser asks again each time and is
  // told in a few bytes when nothing changed.
  out.cache_control = "no-cache";
  // A substring search also matches a tag inside a comma-separated list or behind a W/ prefix.
  if (!if_none_match.empty() && if_none_match.find(out.etag) != std::string_view::npos) {
    out.status = 304;
  }
  return out;
}

}  // namespace server
