// Reads the fuzzer's bytes as a display list's records in a 3D document, with the document version and
// the record stream's read mode taken from the first byte. Damaged input may only raise the archive's
// exception; in documents of the current versions a read that succeeds must write a stream that reads
// back and writes the same records again. The render lists (258, 259) are only required to read back:
// their texture spaces convert between angles and vectors on every load and save, which may move a float
// by a rounding step (the render data's own fuzz target reads them on their own).
#include "AfxException.h"
#include "Archive.h"
#include "Lib/DisplayList.h"
#include "MemFile.h"
#include "RecordStream.h"

#include <algorithm>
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

// The records of a stored display list, the render lists' bodies left empty.
std::vector<std::vector<BYTE>> RecordsBesideRenderLists(const std::vector<BYTE>& bytes)
{
    std::vector<std::vector<BYTE>> records;
    for (std::size_t at = 0; at + 6 <= bytes.size();) {
        const unsigned type = bytes[at] | (bytes[at + 1] << 8);
        const std::size_t length =
            bytes[at + 2] | (bytes[at + 3] << 8) | (std::size_t(bytes[at + 4]) << 16) | (std::size_t(bytes[at + 5]) << 24);
        const std::size_t end = std::min(bytes.size(), at + 6 + length);
        if (type == 258 || type == 259)
            records.push_back({BYTE(type & 0xFF), BYTE(type >> 8)});
        else
            records.emplace_back(bytes.begin() + long(at), bytes.begin() + long(end));
        at = end;
    }
    return records;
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
    if (!Load(saved, reread) || RecordsBesideRenderLists(Save(reread)) != RecordsBesideRenderLists(saved))
        std::abort();
    return 0;
}
