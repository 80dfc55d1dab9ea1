#include "PartFileSave.h"

#include "FileAttributes.h"
#include "FolderEntries.h"
#include "PartFiles.h"
#include "RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Hands the whole file to the writer; false when it cannot be read or written.
bool CopyFileContents(const CString& path, const AfxFileWriter& write)
{
    const int file = AfxOpenRegularFile(ToSlashPath(path.c_str()).c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    BYTE buffer[64 * 1024];
    bool ok = true;
    for (;;) {
        const ssize_t n = read(file, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!write(buffer, size_t(n))) {
            ok = false;
            break;
        }
    }
    close(file);
    return ok;
}

std::optional<std::vector<BYTE>> ReadWholeFile(const CString& path)
{
    std::vector<BYTE> bytes;
    if (!CopyFileContents(path, [&](const void* data, size_t size) {
            const BYTE* from = static_cast<const BYTE*>(data);
            bytes.insert(bytes.end(), from, from + size);
            return true;
        }))
        return std::nullopt;
    return bytes;
}

}  // namespace

CPartFileSave::CPartFileSave(const CString& target)
    : m_target(ToSlashPath(target.c_str())), m_thumbnail(ToSlashPath(ThumbnailPathOf(target).c_str()))
{
}

bool CPartFileSave::PrepareThumbnail(const PackedImage& picture)
{
    m_newThumbnail.reset();
    const std::vector<BYTE> bytes = PackedImageFileBytes(picture);
    if (bytes.empty()) return false;
    m_newThumbnail.emplace(m_thumbnail.c_str());
    if (!m_newThumbnail->Write([&](const AfxFileWriter& write) { return write(bytes.data(), bytes.size()); })) {
        m_newThumbnail.reset();
        return false;
    }
    // The written thumbnail's target is a regular file or nothing; its bytes come back if the part cannot follow.
    m_oldThumbnail = ReadWholeFile(m_thumbnail);
    return true;
}

bool CPartFileSave::Finish(const CString& working)
{
    if (!m_newThumbnail) return false;
    CFileReplacement part(m_target.c_str());
    if (!part.Write([&](const AfxFileWriter& write) { return CopyFileContents(working, write); })) return false;
    if (!m_newThumbnail->Commit()) return false;
    m_newThumbnail.reset();
    if (!part.Commit()) {
        PutBackOldThumbnail();
        return false;
    }
    // A part saved over a read-only one is writable, as a part newly saved is.
    const DWORD attributes = GetFileAttributes(m_target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributes(m_target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    return true;
}

void CPartFileSave::PutBackOldThumbnail()
{
    if (m_oldThumbnail) AfxWriteFileReplacing(m_thumbnail.c_str(), m_oldThumbnail->data(), m_oldThumbnail->size());
    else RemovePath(m_thumbnail.c_str());
}
