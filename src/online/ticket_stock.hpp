#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "online/kept.hpp"

namespace online {

// A seed the server issued this player for one day number, used once.
struct Ticket {
  int day = 0;
  std::string id;
  std::string seed;       // 64 hex digits
  long long expires = 0;  // seconds since 1970, UTC
};

// The tickets kept for days played offline, one per day number, kept in tickets.ini when given a
// file. The server hands out a day's ticket again until a post uses it, so the tickets of
// finished days whose post it has not yet answered are held apart: none comes back into the stock.
// A day left unfinished leaves its ticket unused, and the next fetch brings it back.
class TicketStock {
 public:
  explicit TicketStock(std::optional<std::filesystem::path> file, Kept kept = nullptr);

  // The day's ticket, out of the stock; nothing when none is at hand or it has expired.
  std::optional<Ticket> take(int day, long long now);
  // A ticket fetched from the server: kept unless a finished day is waiting to be posted on it.
  void add(const Ticket& ticket);
  // A finished day played on this ticket waits to be posted.
  void spend(const std::string& id);
  // The server has answered the post of a day played on this ticket.
  void settled(const std::string& id) { spent_.erase(id); }
  bool has(int day) const { return stock_.count(day) != 0; }
  const std::map<int, Ticket>& stock() const { return stock_; }

 private:
  void save() const;

  std::optional<std::filesystem::path> file_;
  Kept kept_;
  std::map<int, Ticket> stock_;
  std::set<std::string> spent_;
};

// "2027-01-04T23:14:09Z" as seconds since 1970; nothing for any other text.
std::optional<long long> parse_utc(const std::string& text);

}  // namespace online
