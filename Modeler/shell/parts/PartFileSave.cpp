/*
 * Saves a part file together with its thumbnail bitmap. PrepareThumbnail must succeed first: it
 * writes the new bitmap and keeps the bytes of the old one. Finish then writes the part from a
 * working file and commits the bitmap before the part; if the part's commit fails, the old bitmap
 * is put back.
 */
#include "shell/PartFileSave.h"

#include "FileAttributes.h"
#include "FolderEntries.h"
#include "shell/PartFiles.h"
#include "RegularFile.h"

#include <utility>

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
    std::vector<BYTE> old;
    if (AfxReadRegularFile(m_thumbnail.c_str(), old) == 0) m_oldThumbnail = std::move(old);
    else m_oldThumbnail.reset();
    return true;
}

bool CPartFileSave::Finish(const CString& working)
{
    // Committing the thumbnail clears it, so the next Finish needs a new PrepareThumbnail.
    if (!m_newThumbnail) return false;
    CFileReplacement part(m_target.c_str());
    std::vector<BYTE> bytes;
    if (AfxReadRegularFile(ToSlashPath(working.c_str()).c_str(), bytes) != 0) return false;
    // Both files are written before either is committed, so an unreadable working file or a failed
    // write ends the save with no commit made.
    if (!part.Write([&](const AfxFileWriter& write) { return write(bytes.data(), bytes.size()); })) return false;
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
    // With no old bytes kept, the new bitmap is removed, as it pictures a part that was not saved.
    if (m_oldThumbnail) AfxWriteFileReplacing(m_thumbnail.c_str(), m_oldThumbnail->data(), m_oldThumbnail->size());
    else RemovePath(m_thumbnail.c_str());
}
