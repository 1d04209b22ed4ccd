// Word-addressed files on POSIX descriptors.
#include "shell/word_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <string>
#include <unordered_map>

namespace tw {
namespace {

constexpr std::size_t kMaxName = 512;
constexpr int kTableFlags = 100;  ///< descriptors 0..99 have their flags in the table

std::array<int32_t, kTableFlags> g_swap_table{};
std::unordered_map<int, int32_t> g_swap_more;  ///< flags of descriptors above 99

void set_flag(int ifd, int32_t v) {
  if (ifd < 0) return;
  if (ifd < kTableFlags) {
    g_swap_table[static_cast<std::size_t>(ifd)] = v;
  } else if (v != 0) {
    g_swap_more[ifd] = v;
  } else {
    g_swap_more.erase(ifd);
  }
}

/// A name of the services layer: trailing blanks and NULs removed, the first
/// character kept.
std::string word_file_name(std::string_view s) {
  std::string_view t = s;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.remove_suffix(1);
  if (t.empty() && !s.empty()) t = s.substr(0, 1);
  return std::string(t);
}

/// open(2) flags of MODE; -1 for a mode no caller uses.
int open_flags(int mode) {
  switch (mode) {
    case WORD_NEW:
    case WORD_SCRATCH: return O_RDWR | O_CREAT | O_EXCL;
    case WORD_OLD: return O_RDWR;
    case WORD_ANY: return O_RDWR | O_CREAT;
    case WORD_READONLY: return O_RDONLY;
    default: return -1;
  }
}

/// Reverses the four bytes of each of the first NWORDS words of BUF.
void swap_words(unsigned char* buf, std::size_t nwords) {
  for (std::size_t w = 0; w < nwords; ++w) {
    unsigned char* p = buf + 4 * w;
    std::swap(p[0], p[3]);
    std::swap(p[1], p[2]);
  }
}

}  // namespace

void OpenWordFile(int mode, int& ierrno, int& ifd, int& nwords, std::string_view name) {
  ierrno = 0;
  ifd = 0;
  nwords = 0;
  const std::string path = word_file_name(name);
  if (path.size() > kMaxName) {
    ifd = -1;
    return;
  }
  const int flags = open_flags(mode);
  // A NUL inside the name would make the system open a shorter name than the one given.
  if (flags < 0 || path.find('\0') != std::string::npos) {
    ierrno = EINVAL;
    ifd = -1;
    return;
  }
  errno = 0;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 1) {
    ierrno = errno;
    if (fd == 0) ::close(fd);  // standard input was closed: descriptor 0 is not a word file
    ifd = fd < 0 ? fd : -1;
    return;
  }
  // A temporary file leaves its folder at once and vanishes with its descriptor.
  if (mode == WORD_SCRATCH) ::unlink(path.c_str());
  struct stat sb {};
  errno = 0;
  if (::fstat(fd, &sb) != 0 || sb.st_size / 4 > INT32_MAX) {
    ierrno = errno != 0 ? errno : EOVERFLOW;
    ::close(fd);
    if (mode == WORD_NEW) ::unlink(path.c_str());
    ifd = -1;
    return;
  }
  nwords = static_cast<int>(sb.st_size / 4);
  set_flag(fd, 0);
  ifd = fd;
}

void TransferWords(int ifd, int irw, int iwoff, int nwords, void* buf, int& ierrno, int& ndone) {
  ierrno = 0;
  if (iwoff < 0 || nwords < 0) {
    ierrno = EINVAL;
    ndone = -1;
    return;
  }
  const std::size_t nbytes = 4 * static_cast<std::size_t>(nwords < kMaxTransferWords ? nwords : kMaxTransferWords);
  const off_t offset = static_cast<off_t>(iwoff) * 4;  // 64-bit byte position
  errno = 0;
  const ssize_t n = irw == 1 ? ::pwrite(ifd, buf, nbytes, offset) : ::pread(ifd, buf, nbytes, offset);
  if (n < 0) {
    ierrno = errno;
    ndone = -1;
    return;
  }
  if (irw != 1 && n > 0 && WordSwapFlags(ifd) != 0)
    swap_words(static_cast<unsigned char*>(buf), (static_cast<std::size_t>(n) + 3) / 4);
  ndone = static_cast<int>(n / 4);
  ierrno = errno;
}

void CommitWordFile(int ifd, int& ierrno, int& istat) {
  ierrno = 0;
  errno = 0;
  istat = ::fsync(ifd);
  if (istat != 0) ierrno = errno;
}

void CloseWordFile(int ifd, int& ierrno, int& istat) {
  ierrno = 0;
  errno = 0;
  istat = ::close(ifd);
  if (istat != 0) {
    ierrno = errno;
    return;
  }
  set_flag(ifd, 0);
}

void SetWordSwap(int ifd, int iswap) { set_flag(ifd, iswap); }

int32_t WordSwapFlags(int ifd) {
  if (ifd < 0) return 0;
  if (ifd < kTableFlags) return g_swap_table[static_cast<std::size_t>(ifd)];
  auto it = g_swap_more.find(ifd);
  return it == g_swap_more.end() ? 0 : it->second;
}

}  // namespace tw
