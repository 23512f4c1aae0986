// Picture names that are not plain files: a FIFO nobody writes to (opening it for reading
// waits for a writer), a device that never ends, and a directory. Made afresh in a temporary
// directory for each test; reading any of them the ordinary way hangs or fails oddly.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orvex::test {

class SpecialFiles {
public:
  SpecialFiles() {
    char pattern[] = "/tmp/orvex-special-XXXXXX";
    dir_ = mkdtemp(pattern) ? pattern : "";
    made_ = !dir_.empty() && mkfifo(path("fifo.bmp").c_str(), 0600) == 0 &&
            symlink("/dev/zero", path("device.bmp").c_str()) == 0 &&
            mkdir(path("directory.bmp").c_str(), 0700) == 0;
  }
  ~SpecialFiles() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  SpecialFiles(const SpecialFiles&) = delete;
  SpecialFiles& operator=(const SpecialFiles&) = delete;

  bool made() const { return made_; }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  static std::vector<std::string> names() { return {"fifo.bmp", "device.bmp", "directory.bmp"}; }

private:
  std::string dir_;
  bool made_ = false;
};

} // namespace orvex::test
