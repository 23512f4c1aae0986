#include "kernel/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvex::platform {

int open_regular_file(const char* path) {
  if (!path) return -1;
  // NOTE: opening a FIFO for reading waits for a writer, and a device may never end; the
  // open does not wait, and only a regular file is kept.
  const int fd = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return -1;
  struct stat info = {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

} // namespace orvex::platform
