/*
 * Turns libsodium's random bytes and digests into hex strings, which are the form callers store
 * and compare.
 */
#include "server/secrets.hpp"

#include <sodium.h>

#include <vector>

namespace server {

namespace {

std::string to_hex(const unsigned char* bytes, size_t n) {
  // sodium_bin2hex also writes a closing zero, so the buffer has one extra character that is
  // dropped afterwards: 32 bytes fill 65 characters and return 64.
  std::string hex(n * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes, n);
  hex.pop_back();
  return hex;
}

}  // namespace

bool start_secrets() {
  return sodium_init() >= 0;
}

std::string random_hex(size_t bytes) {
  std::vector<unsigned char> buffer(bytes);
  randombytes_buf(buffer.data(), buffer.size());
  return to_hex(buffer.data(), buffer.size());
}

std::string secret_hash(std::string_view secret) {
  unsigned char out[crypto_generichash_BYTES];
  crypto_generichash(out, sizeof out, reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  return to_hex(out, sizeof out);
}

bool secret_matches(std::string_view secret, std::string_view stored_hash) {
  const std::string hash = secret_hash(secret);
  // Lengths are compared first because sodium_memcmp reads the same number of bytes from both
  // sides; its time does not tell where they differ.
  return hash.size() == stored_hash.size() &&
         sodium_memcmp(hash.data(), stored_hash.data(), hash.size()) == 0;
}

std::string content_hash(std::string_view text) {
  unsigned char out[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(out, reinterpret_cast<const unsigned char*>(text.data()), text.size());
  return to_hex(out, sizeof out);
}

}  // namespace server
