/*
 * Holds at most one ticket per day in stock_ and rewrites the whole file when the stock changes.
 * spent_ stops add() from restocking a ticket whose day awaits its post; it is not written to the
 * file, so after a restart spend() has to be called again for the waiting days before add().
 */
#include "online/ticket_stock.hpp"

#include <ctime>
#include <fstream>
#include <sstream>

#include "platform/replace_file.hpp"

namespace online {

TicketStock::TicketStock(std::optional<std::filesystem::path> file, Kept kept)
    : file_(std::move(file)), kept_(std::move(kept)) {
  if (!file_) return;
  std::ifstream in(*file_);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string kind;
    words >> kind;
    if (kind == "ticket") {
      Ticket t;
      if (words >> t.day >> t.id >> t.seed >> t.expires && t.day > 0 && t.seed.size() == 64) {
        stock_[t.day] = t;
      }
    }
  }
}

std::optional<Ticket> TicketStock::take(int day, long long now) {
  const auto it = stock_.find(day);
  if (it == stock_.end()) return std::nullopt;
  Ticket ticket = it->second;
  stock_.erase(it);
  // Saved before the expiry check, so an expired ticket leaves the file too; one that expires
  // exactly at now counts as expired.
  save();
  if (ticket.expires <= now) return std::nullopt;
  return ticket;
}

void TicketStock::add(const Ticket& ticket) {
  if (spent_.count(ticket.id) || ticket.day <= 0) return;
  stock_[ticket.day] = ticket;
  save();
}

void TicketStock::spend(const std::string& id) {
  if (id.empty()) return;
  spent_.insert(id);
  if (std::erase_if(stock_, [&](const auto& entry) { return entry.second.id == id; })) save();
}

void TicketStock::save() const {
  if (!file_) return;
  std::string text;
  for (const auto& [day, t] : stock_) {
    text += "ticket " + std::to_string(day) + " " + t.id + " " + t.seed + " " +
            std::to_string(t.expires) + "\n";
  }
  // A lost write costs a ticket, never a day: the replays are kept apart.
  if (!platform::replace_file(*file_, text) && kept_) {
    kept_([file = *file_, text] { platform::replace_file(file, text); });
  }
}

std::optional<long long> parse_utc(const std::string& text) {
  std::tm tm{};
  char zone = 0;
  int n = 0;
  // %n stores how many characters were read and does not count towards the 7; comparing it with
  // the size refuses trailing text.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                  &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &zone, &n) != 7 ||
      zone != 'Z' || static_cast<std::size_t>(n) != text.size()) {
    return std::nullopt;
  }
  // tm counts years from 1900 and months from 0, so 2027-01 becomes 127 and 0. timegm then reads
  // the fields as UTC, where mktime would apply the local zone.
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  return static_cast<long long>(timegm(&tm));
}

}  // namespace online
