// The header probe's checked read: a picture that is there but cannot be read as far as the
// header being read ends the program with its own exit code, after an "Error" box that names
// it; a file that can be read that far is answered from its headers, a missing one with 0.
#include "framework/core/fatal.h"
#include "framework/texture/bmp_texture.h"
#include "null_backend.h"
#include "support/failed_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace orvex::test {
namespace {

class PictureFiles {
public:
  PictureFiles() {
    char pattern[] = "/tmp/orvex-header-read-XXXXXX";
    dir_ = mkdtemp(pattern) ? pattern : "";
  }
  ~PictureFiles() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  PictureFiles(const PictureFiles&) = delete;
  PictureFiles& operator=(const PictureFiles&) = delete;

  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path(name);
  }
  // A regular file this process cannot open for reading: one without permissions, or, where
  // that does not keep the process out (root), a kernel setting that is written only. Empty
  // when there is neither.
  std::string unreadable() const {
    const std::string file = write("unreadable.bmp", {'B', 'M'});
    chmod(file.c_str(), 0);
    if (access(file.c_str(), R_OK) != 0) return file;
    const char* write_only = "/proc/sys/vm/drop_caches";
    if (std::FILE* f = std::fopen(write_only, "rb")) {
      std::fclose(f);
      return "";
    }
    return std::filesystem::is_regular_file(write_only) ? write_only : "";
  }

private:
  std::string dir_;
};

// The headers of a 4 x 4 8-bit file (no pixels follow), cut to `size` bytes.
std::vector<std::uint8_t> HEADERS(std::size_t size, const char* magic = "BM") {
  std::vector<std::uint8_t> bytes(54, 0);
  bytes[0] = static_cast<std::uint8_t>(magic[0]);
  bytes[1] = static_cast<std::uint8_t>(magic[1]);
  bytes[14] = 40; // information header size
  bytes[18] = 4;  // width
  bytes[22] = 4;  // height
  bytes[26] = 1;  // planes
  bytes[28] = 8;  // bits per pixel
  bytes.resize(size);
  return bytes;
}

TEST(BmpHeaderRead, AFileThatCannotBeReadAsFarAsItsHeadersEndsTheProgram) {
  PictureFiles files;
  struct Case {
    const char* what;
    std::string path;
    std::int32_t depth;   // when the read succeeds
    const char* why = ""; // the end of the box's text when it fails
  };
  const std::string unreadable = files.unreadable();
  std::vector<Case> cases = {
      {"no such file", files.path("missing.bmp"), 0},
      {"empty", files.write("empty.bmp", {}), 0,
       "is shorter than its 14-byte file header (0 bytes read)"},
      {"13 bytes", files.write("13.bmp", HEADERS(13, "XY")), 0,
       "is shorter than its 14-byte file header (13 bytes read)"},
      {"14 bytes, not beginning with BM", files.write("14.bmp", HEADERS(14, "XY")), 0},
      {"14 bytes, beginning with BM", files.write("14bm.bmp", HEADERS(14)), 0,
       "is shorter than its 54 bytes of headers (14 bytes read)"},
      {"53 bytes, beginning with BM", files.write("53.bmp", HEADERS(53)), 0,
       "is shorter than its 54 bytes of headers (53 bytes read)"},
      {"54 bytes, beginning with BM", files.write("54.bmp", HEADERS(54)), 8},
  };
  if (!unreadable.empty())
    cases.push_back(
        {"cannot be opened for reading", unreadable, 0, "cannot be opened: Permission denied"});
  else
    std::fprintf(stderr, "note: no file this process cannot open for reading; that case is not "
                         "tried\n");

  for (const Case& c : cases) {
    platform::null_native::reset();
    std::int32_t depth = -1;
    const std::optional<FailedCheck> failed =
        CATCHFAILEDCHECK([&] { depth = GETBMPDEPTH(c.path.c_str()); });
    const auto& boxes = platform::null_native::message_boxes();
    if (!*c.why) {
      EXPECT_FALSE(failed) << c.what << ": failed with " << failed->text;
      EXPECT_EQ(depth, c.depth) << c.what;
      EXPECT_TRUE(boxes.empty()) << c.what << ": a box was shown";
      continue;
    }
    const std::string text = "Input/output error: the picture " + c.path + " " + c.why;
    ASSERT_TRUE(failed) << c.what << ": the probe returned " << depth;
    EXPECT_EQ(failed->text, text) << c.what;
    EXPECT_EQ(failed->exit_code, EXIT_INPUT_OUTPUT_CHECK) << c.what;
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes.front().caption_utf8, "Error") << c.what;
    EXPECT_EQ(boxes.front().text_utf8, text) << c.what;
  }
}

} // namespace
} // namespace orvex::test
