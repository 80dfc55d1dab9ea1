// Replacing a file in one step: the new contents go to a temporary file in the same folder, which
// is flushed to disk and then renamed over the target. Readers see either the old file or the
// complete new one, and a failed write never destroys the old file. The temporary file is named
// "<target name>.tmp<pid>-<n>" after the writing process; such files of processes that no longer run
// (a write cut short by a kill or crash) are removed when their folder is next written into.
#pragma once

#include "AfxTypes.h"

#include <cstddef>
#include <functional>
#include <string>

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

// The same in two steps, so that several files can be made ready before any of them is replaced: Write puts the
// complete new contents in the temporary file beside the target (the target's checks and permission bits as
// above), Commit renames it over the target. A replacement written but not committed removes its temporary file
// when it ends.
class CFileReplacement {
public:
    explicit CFileReplacement(const char* path);
    ~CFileReplacement();
    CFileReplacement(const CFileReplacement&) = delete;
    CFileReplacement& operator=(const CFileReplacement&) = delete;

    // False when the contents could not be made ready (Error() tells why); no temporary file is then left.
    bool Write(const std::function<bool(const AfxFileWriter&)>& produce);
    // Replaces the target by the written contents; false when it cannot, the target then untouched.
    bool Commit();
    // The errno value of the last failed step; 0 when produce gave up.
    int Error() const { return m_error; }

private:
    void Discard();

    std::string m_target;     // the file replaced: a link's target
    std::string m_temporary;  // written and not yet committed, else empty
    int m_error = 0;
};

// Removes the temporary files of replacements cut short in the folder: regular files named
// "<name>.tmp<pid>-<n>" whose process no longer runs. Links, other names and files of running processes stay.
void AfxRemoveStaleReplacements(const char* folder);
