// Replacing a file in one step: the new contents go to a temporary file in the same folder, which
// is flushed to disk and then renamed over the target. Readers see either the old file or the
// complete new one, and a failed write never destroys the old file.
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <functional>

// Writes size bytes of data as the new contents of path (UTF-8). A symbolic link is followed and
// its target replaced. A target that exists and is no regular file (a device, a pipe, a folder) is
// refused with kNotRegularFileError or EISDIR. The new file keeps the old file's permission bits (0644 less the umask for a
// new file). On failure the old file is untouched, no temporary file is left behind, *osError (when
// given) receives the errno value and the result is FALSE.
BOOL AfxWriteFileReplacing(const char* path, const void* data, size_t size, int* osError = nullptr);
// The same; beforeReplace runs once the new contents are complete on disk, just before they replace
// the file (a backup of the old file may be taken then).
BOOL AfxWriteFileReplacing(const char* path, const void* data, size_t size, int* osError,
                           const std::function<void()>& beforeReplace);

// Appends bytes to the new contents; false when they could not be written.
using AfxFileWriter = std::function<bool(const void* data, size_t size)>;
// The same with contents too large to hold at once: produce writes them piece by piece through the writer it is
// given and answers false to give up, which leaves the old file untouched like a failed write (*osError is then 0
// unless a write failed).
BOOL AfxWriteFileReplacing(const char* path, const std::function<bool(const AfxFileWriter&)>& produce,
                           int* osError = nullptr, const std::function<void()>& beforeReplace = {});
