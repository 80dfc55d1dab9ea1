/*
 * Turns a list of part paths into one block of bytes for dragging, and back, with a memory file
 * under an archive. Both directions fill the caller's output only on success.
 */
#include "PartsDragData.h"

#include "Archive.h"
#include "Cp932.h"
#include "MemFile.h"

bool WritePartsDragBlock(const std::vector<CString>& paths, std::vector<BYTE>& block)
{
    // Each path must survive the trip to CP932 and back; otherwise the receiver would get a
    // different file name.
    for (const CString& path : paths)
        if (Utf8FromCp932(Cp932FromUtf8(path)) != std::string(path)) return false;
    CMemFile file(4096);
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteCount(DWORD(paths.size()));
        for (const CString& path : paths) ar << path;
        ar.Close();
    }
    // The length is read before Detach, which hands over the buffer; from then on it must be
    // deleted here.
    const size_t length = size_t(file.GetLength());
    BYTE* bytes = file.Detach();
    block.assign(bytes, bytes + length);
    delete[] bytes;
    return true;
}

bool ReadPartsDragBlock(const BYTE* data, size_t size, std::vector<CString>& paths)
{
    std::vector<BYTE> copy(data, data + size);
    CMemFile file(copy.data(), UINT(copy.size()));
    // Collected apart, so a block that breaks off midway leaves the caller's list as it was.
    std::vector<CString> read;
    try {
        CArchive ar(&file, CArchive::load);
        const DWORD count = ar.ReadCount();
        // Every path takes at least its one length byte.
        if (count > ar.BytesLeft()) return false;
        for (DWORD i = 0; i < count; ++i) {
            CString path;
            ar >> path;
            read.push_back(path);
        }
    } catch (CException* e) {
        e->Delete();
        return false;
    }
    paths = std::move(read);
    return true;
}
