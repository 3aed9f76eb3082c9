/*
 * Compares a library file's real size with what its own ELF headers say it must hold. The checks
 * go from the outside in: the file header first, then the ends of the two header tables, then each
 * program header's stretch of the file. The first end past the file's size gives the message; an
 * empty string means no such fault was found.
 */
#include "app/module_file.hpp"

#include <bit>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace app {

namespace {

// Where a native library's header keeps the fields read here, for 32- and 64-bit files.
struct Layout {
  // The value expected in the class byte. Of the rest, word is a size in bytes, p_offset and
  // p_filesz count from the start of a program header, and the others from the start of the file.
  unsigned char file_class;
  std::size_t word, phoff, shoff, phentsize, phnum, shentsize, shnum, p_offset, p_filesz;
};
constexpr Layout kLayout32{1, 4, 28, 32, 42, 44, 46, 48, 4, 16};
constexpr Layout kLayout64{2, 8, 32, 40, 54, 56, 58, 60, 8, 32};
constexpr Layout kNative = sizeof(void*) == 8 ? kLayout64 : kLayout32;
constexpr unsigned char kNativeData = std::endian::native == std::endian::little ? 1 : 2;

// Reads 2, 4 or else 8 bytes in the machine's own byte order. There is no bounds check, so the
// caller must know that the field lies within the bytes; memcpy allows any alignment.
std::uint64_t field(const std::vector<char>& bytes, std::size_t at, std::size_t size) {
  if (size == 2) {
    std::uint16_t v = 0;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  }
  if (size == 4) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  }
  std::uint64_t v = 0;
  std::memcpy(&v, bytes.data() + at, 8);
  return v;
}

std::vector<char> read_at(std::ifstream& in, std::uint64_t at, std::uint64_t size) {
  std::vector<char> bytes(size);
  in.seekg(static_cast<std::streamoff>(at));
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A short read gives an empty result, never a partly filled one.
  if (!in) bytes.clear();
  return bytes;
}

std::string cut_short(std::uint64_t size, std::uint64_t needed) {
  return "cut short (" + std::to_string(size) + " bytes where its headers need " +
         std::to_string(needed) + ")";
}

}  // namespace

std::string module_file_fault(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uint64_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) return {};  // the loader's own message says why it cannot open it
  const std::vector<char> header = read_at(in, 0, 64);
  // 64 bytes cover the fields of both layouts: the last one read, the 64-bit shnum, ends at byte
  // 62.
  if (header.size() < 64 ||
      std::memcmp(header.data(),
                  "\x7f"
                  "ELF",
                  4) != 0 ||
      static_cast<unsigned char>(header[4]) != kNative.file_class ||
      static_cast<unsigned char>(header[5]) != kNativeData) {
    return {};
  }
  const std::uint64_t phoff = field(header, kNative.phoff, kNative.word);
  const std::uint64_t phentsize = field(header, kNative.phentsize, 2);
  const std::uint64_t phnum = field(header, kNative.phnum, 2);
  const std::uint64_t shoff = field(header, kNative.shoff, kNative.word);
  const std::uint64_t sections_end =
      shoff + field(header, kNative.shentsize, 2) * field(header, kNative.shnum, 2);
  const std::uint64_t programs_end = phoff + phentsize * phnum;
  // Tested before the table is read, because the read below allocates as many bytes as the headers
  // claim.
  if (programs_end > size) return cut_short(size, programs_end);
  if (sections_end > size) return cut_short(size, sections_end);
  const std::vector<char> programs = read_at(in, phoff, phentsize * phnum);
  // An entry must reach past the last field read from it, 32 + 8 = 40 bytes in a 64-bit file, or
  // the loop would read beyond the table.
  if (programs.size() != phentsize * phnum || phentsize < kNative.p_filesz + kNative.word) {
    return {};
  }
  for (std::uint64_t i = 0; i < phnum; ++i) {
    const std::size_t entry = i * phentsize;
    const std::uint64_t end = field(programs, entry + kNative.p_offset, kNative.word) +
                              field(programs, entry + kNative.p_filesz, kNative.word);
    // For example, a part at offset 4096 with 8192 bytes ends at 12288, too far for a file of
    // 10000.
    if (end > size) return cut_short(size, end);
  }
  return {};
}

}  // namespace app
