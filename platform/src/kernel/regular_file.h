// Opening the files the layer reads (pictures, cursors, icons): plain files only.
#pragma once

namespace orvex::platform {

// A read-only descriptor of the file at the path, or -1 when there is none or it is not a
// regular file (a FIFO, a device, a directory, a socket). Never waits for a writer or a device.
int open_regular_file(const char* path);

} // namespace orvex::platform
