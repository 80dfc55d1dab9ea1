// Reads the fuzzer's bytes as a display list's records in a 3D document, with the document version and
// the record stream's read mode taken from the first byte. Damaged input may only raise the archive's
// exception; in documents of the current versions a read that succeeds must write a stream that reads
// back and writes the same bytes again.
#include "AfxException.h"
#include "Archive.h"
#include "DisplayList.h"
#include "MemFile.h"
#include "RecordStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

const int kVersions[] = {768, 769, 1792, 1800};

// Loads the bytes into the display list; false when the archive refused them.
bool Load(std::vector<BYTE>& bytes, CDisplayList& list)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try {
        list.Serialize(ar);
    } catch (CArchiveException* e) {
        e->Delete();
        return false;
    }
    return true;
}

std::vector<BYTE> Save(CDisplayList& list)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        list.Serialize(ar);
        ar.Close();
    }
    std::vector<BYTE> bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int version = kVersions[data[0] & 3];
    RecSetReadMode((data[0] & 4) ? RecReadBuffered : RecReadSeeking);
    std::vector<BYTE> bytes(data + 1, data + size);

    CVersionDocument document(version);
    CDisplayList list(&document);
    RecBufferAlloc();
    if (!Load(bytes, list) || version < kNewDocumentVersion)
        return 0;
    std::vector<BYTE> saved = Save(list);
    CVersionDocument again(version);
    CDisplayList reread(&again);
    RecBufferAlloc();
    if (!Load(saved, reread) || Save(reread) != saved)
        std::abort();
    return 0;
}
