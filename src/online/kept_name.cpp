/*
 * Keeps the chosen name in a small ini file across restarts. Reading and writing pass the same
 * test, so a name that would break a line is neither stored nor handed back.
 */
#include "online/kept_name.hpp"

#include <SimpleIni.h>

#include "platform/replace_file.hpp"

namespace online {

namespace {
// The server's own rule is the one that counts; this only keeps the file's lines whole.
bool storable(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) < ' ' || c == 0x7f) return false;
  }
  return name.front() != ' ' && name.back() != ' ';
}
}  // namespace

std::optional<KeptName> read_kept_name(const std::filesystem::path& file) {
  CSimpleIniA ini;
  if (ini.LoadFile(file.c_str()) < 0) return std::nullopt;
  // The file holds the opposite of waiting: sent = no gives true, and a missing sent reads as yes,
  // so the name is not sent again.
  KeptName kept{ini.GetValue("name", "chosen", ""),
                std::string(ini.GetValue("name", "sent", "yes")) == "no"};
  if (!storable(kept.name)) return std::nullopt;
  return kept;
}

std::optional<std::string> write_kept_name(const std::filesystem::path& file,
                                           const KeptName& name) {
  // An unfit or empty name leaves a bare section, which the next read answers with nothing.
  if (!storable(name.name)) return platform::replace_file(file, "[name]\n");
  return platform::replace_file(
      file, "[name]\nchosen = " + name.name + "\nsent = " + (name.waiting ? "no" : "yes") + "\n");
}

}  // namespace online
