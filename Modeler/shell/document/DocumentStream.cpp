/*
 * Reads and writes the byte form of a document: its information, display list, preview and kernel
 * data. ReadDocumentContents resets the result and picks one of three layouts; the compound one
 * holds typed records from kFirstRecordVersion on, and a plain sequence before that. A ByteCursor
 * checks all lengths against the stream, while archives laid over parts of it let the objects read
 * themselves. A short stream ends in an archive exception, which FindDocumentRecord turns into
 * false.
 */
#include "shell/DocumentStream.h"

#include "AfxException.h"
#include "Archive.h"
#include "Lib/DisplayList.h"
#include "MemFile.h"
#include "RecordStream.h"

#include <cstring>

namespace {

constexpr std::size_t kMagicLength = 11;
constexpr WORD kDocumentVersion = 1792;
constexpr WORD kDocumentSubVersion = 2048;

[[noreturn]] void Truncated()
{
    AfxThrowArchiveException(CArchiveException::endOfFile);
}

// The bytes of a stream, read front to back; nothing is taken past the end.
class ByteCursor {
public:
    ByteCursor(const BYTE* data, std::size_t size) : m_data(data), m_size(size) {}

    std::size_t Left() const { return m_size - m_at; }
    std::size_t Position() const { return m_at; }
    const BYTE* Take(std::size_t count)
    {
        // Compared with what is left rather than added to m_at, so a huge count cannot overflow;
        // m_at never passes m_size.
        if (count > Left()) Truncated();
        const BYTE* at = m_data + m_at;
        m_at += count;
        return at;
    }
    void Skip(std::size_t count) { Take(count); }
    WORD Word()
    {
        const BYTE* at = Take(2);
        return WORD(at[0] | at[1] << 8);
    }
    DWORD Dword()
    {
        const BYTE* at = Take(4);
        return DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
    }
    // The kernel bytes a stored size names, which must all be there.
    std::vector<BYTE> Bytes(long long count)
    {
        // The sign is tested first: a stored length of FF FF FF FF arrives as -1 and is refused,
        // instead of turning into a huge unsigned count.
        if (count < 0 || std::size_t(count) > Left()) Truncated();
        const BYTE* at = Take(std::size_t(count));
        return {at, at + count};
    }

private:
    const BYTE* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

// Runs read on an archive over the bytes; returns how many it took.
std::size_t ReadWithArchive(const BYTE* data, std::size_t size, const std::function<void(CArchive&)>& read)
{
    CMemFile file(const_cast<BYTE*>(data), UINT(size));
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    read(ar);
    // On a loading archive Flush moves the file back over bytes that were buffered but not read,
    // so the position is what read really used.
    ar.Flush();
    return std::size_t(file.GetPosition());
}

// Parses the body into a list that is dropped at once, so that a body the list cannot read throws
// now; contents keeps only the raw bytes.
void CheckDisplayListRecord(const std::vector<BYTE>& body, int version)
{
    CVersionDocument document(version);
    CDisplayList list(&document);
    RecBufferAlloc();
    ReadWithArchive(body.data(), body.size(), [&](CArchive& ar) { list.Serialize(ar); });
}

void ReadRecords(ByteCursor& in, CDocumentContents& contents)
{
    CInfModel& info = contents.info;
    while (in.Left() > 0) {
        // A header cut short is a stream cut short.
        const WORD type = in.Word();
        const DWORD length = in.Dword();
        const BYTE* body = in.Take(length);
        // An empty record leaves the contents untouched; in particular an empty kernel record does
        // not set hasKernel.
        if (length == 0 && type != kDocRecEnd) continue;
        switch (type) {
        case kDocRecInfo:
            RecBufferAlloc();
            ReadWithArchive(body, length, [&](CArchive& ar) { info.Serialize(ar); });
            break;
        case kDocRecItems:
            ReadWithArchive(body, length, [&](CArchive& ar) { info.items.Serialize(ar); });
            break;
        case kDocRecExtraItems:
            ReadWithArchive(body, length, [&](CArchive& ar) { info.extraItems.Serialize(ar); });
            break;
        case kDocRecDisplayList:
            contents.displayList.assign(body, body + length);
            contents.hasDisplayList = true;
            CheckDisplayListRecord(contents.displayList, contents.version);
            break;
        case kDocRecPreview:
            break;
        case kDocRecKernel:
            // Relies on the information record having come earlier: a document with an external
            // model gets no kernel bytes. Either way reading ends here, and later records are not
            // looked at.
            if (!info.externalModel) {
                contents.kernel.assign(body, body + length);
                contents.hasKernel = true;
            }
            return;
        case kDocRecEnd:
            return;
        default:
            // Records of later versions are passed over; this version knows every record of its own.
            if (in.Left() == 0 || contents.version <= kDocumentVersion) return;
            break;
        }
    }
}

void ReadCompound(ByteCursor& in, CDocumentContents& contents)
{
    in.Skip(kMagicLength);
    contents.version = in.Word();
    in.Word();
    in.Word();
    contents.info.version = contents.version;
    // The display list's records are read in the form of the document's version.
    SetArchiveVersion(contents.version);
    if (contents.version >= kFirstRecordVersion) {
        ReadRecords(in, contents);
        return;
    }
    // Before the record form, the information has no stored length. Take(0) gives the current
    // address without moving, the archive reads from there, and Skip then passes what it used; all
    // that remains is the kernel.
    RecBufferAlloc();
    in.Skip(ReadWithArchive(in.Take(0), in.Left(), [&](CArchive& ar) { contents.info.Serialize(ar); }));
    if (!contents.info.externalModel) {
        contents.kernel = in.Bytes((long long)in.Left());
        contents.hasKernel = true;
    }
}

// The three header numbers are four bytes each here, not two as in the compound layout, so the
// information starts at byte 11 + 12 = 23. The kernel's length comes from the information just
// read.
void ReadFlatWithMagic(ByteCursor& in, CDocumentContents& contents)
{
    in.Skip(kMagicLength);
    contents.version = WORD(in.Dword());
    in.Dword();
    in.Dword();
    contents.info.version = contents.version;
    RecBufferAlloc();
    in.Skip(ReadWithArchive(in.Take(0), in.Left(), [&](CArchive& ar) { contents.info.Serialize(ar); }));
    contents.kernel = in.Bytes(contents.info.dataLength);
    contents.hasKernel = true;
}

// The stream is a four-byte length and then that many kernel bytes, so 03 00 00 00 is followed by
// three. The information keeps its cleared values apart from version and length.
void ReadFlatHeaderless(ByteCursor& in, CDocumentContents& contents)
{
    contents.version = kHeaderlessVersion;
    contents.info.version = kHeaderlessVersion;
    contents.info.dataLength = int(in.Dword());
    contents.kernel = in.Bytes(contents.info.dataLength);
    contents.hasKernel = true;
}

void WriteRecord(CArchive& ar, WORD type, const std::function<void(CArchive&)>& writeBody)
{
    const RecWriteFrame frame = RecBeginWrite(ar, type);
    writeBody(ar);
    RecFinishWrite(ar, frame);
}

}  // namespace

// Whatever contents held before is dropped first, so when an exception leaves this function it may
// be partly filled.
void ReadDocumentContents(const BYTE* data, std::size_t size, DocumentLayout layout, CDocumentContents& contents)
{
    contents.version = kInfModelVersion;
    contents.info.Clear();
    contents.hasDisplayList = contents.hasKernel = false;
    contents.displayList.clear();
    contents.kernel.clear();
    RecSetReadMode(RecReadSeeking);
    ByteCursor in(data, size);
    switch (layout) {
    case DocumentLayout::Compound: ReadCompound(in, contents); break;
    case DocumentLayout::FlatWithMagic: ReadFlatWithMagic(in, contents); break;
    case DocumentLayout::FlatHeaderless: ReadFlatHeaderless(in, contents); break;
    }
    RecBufferFree();
}

// Fetches one raw record without parsing the others. Unlike ReadRecords it goes on past a kernel
// record, and it finds empty records too, giving true with an empty body. On false, body is
// unchanged.
bool FindDocumentRecord(const BYTE* data, std::size_t size, WORD type, std::vector<BYTE>& body)
{
    try {
        ByteCursor in(data, size);
        in.Skip(kMagicLength);
        if (in.Word() < kFirstRecordVersion) return false;
        // Passes the two words after the version; records start at byte 11 + 2 + 4 = 17.
        in.Skip(4);
        while (in.Left() > 0) {
            const WORD recordType = in.Word();
            const DWORD length = in.Dword();
            const BYTE* record = in.Take(length);
            if (recordType == kDocRecEnd) return false;
            if (recordType == type) {
                body.assign(record, record + length);
                return true;
            }
        }
    } catch (CException* e) {
        e->Delete();
    }
    return false;
}

// The order matters to ReadRecords: the information must precede the kernel, and the kernel must
// be last. A null kernel writes no record, and no end record is written, as the reader also stops
// at the end of the stream. Sets info.version as a side effect.
void WriteDocumentContents(CArchive& ar, CInfModel& info, const std::function<void(CArchive&)>& writeDisplayList,
                           const PackedImage& preview, const std::vector<BYTE>* kernel)
{
    ar.Write(GetDocumentMagic(1), UINT(kMagicLength));
    ar << kDocumentVersion << WORD(0) << kDocumentSubVersion;
    info.version = kInfModelVersion;
    WriteRecord(ar, kDocRecInfo, [&](CArchive& body) { info.Serialize(body); });
    WriteRecord(ar, kDocRecItems, [&](CArchive& body) { info.items.Serialize(body); });
    WriteRecord(ar, kDocRecExtraItems, [&](CArchive& body) { info.extraItems.Serialize(body); });
    WriteRecord(ar, kDocRecDisplayList, writeDisplayList);
    WriteRecord(ar, kDocRecPreview, [&](CArchive& body) {
        // An image too small to hold pixels leaves the record empty, and the reader passes over
        // it.
        if (preview.size() < kPackedPixelOffset) return;
        body.Write(preview.data(), UINT(kBmpHeadersSize));
        // The pixels directly follow the headers; bytes the packed image may hold between the two
        // are not stored.
        body.Write(PackedImagePixels(preview), PackedImagePixelBytes(preview));
    });
    if (kernel) WriteRecord(ar, kDocRecKernel, [&](CArchive& body) {
        if (!kernel->empty()) body.Write(kernel->data(), UINT(kernel->size()));
    });
}
