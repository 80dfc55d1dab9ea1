/*
 * Finds the stored picture of a model by checking the magic at the start of the "Contents" stream
 * and then walking its records up to the one that holds a bitmap. The walk reads through a
 * buffering CArchive but moves by seeking the stream below it, so PositionOf has to empty the
 * buffer before each seek. ReadPictureRecord checks the sizes before it allocates. A failed check
 * or a CException gives an empty vector.
 */
#include "ModelPictureReader.h"

#include "Archive.h"
#include "CompoundFile.h"
#include "RecordStream.h"

#include <cstring>
#include <memory>

namespace {

constexpr WORD kFirstRecordVersion = 0x400;
constexpr WORD kLastStrictVersion = 0x420;
constexpr UINT kFileHeaderSize = 14;
constexpr UINT kInfoHeaderSize = 40;
constexpr UINT kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

template <typename T> T LittleEndian(const BYTE* bytes)
{
    // Goes from the last byte to the first, so the bytes 34 12 (hex) give 0x1234 whatever the
    // machine's byte order.
    T value = 0;
    for (size_t i = sizeof(T); i-- > 0;) value = T(value << 8 | bytes[i]);
    return value;
}

// The bytes the header's rows take (each row padded to 4 bytes); 0 for a header that names none.
ULONGLONG RowBytes(const BYTE* infoHeader)
{
    const LONG width = LONG(LittleEndian<DWORD>(infoHeader + 4));
    const LONG height = LONG(LittleEndian<DWORD>(infoHeader + 8));
    const WORD bitCount = LittleEndian<WORD>(infoHeader + 14);
    if (width <= 0 || height == 0 || bitCount == 0) return 0;
    const ULONGLONG rows = ULONGLONG(height < 0 ? -(long long)(height) : (long long)(height));
    // Ten pixels at 24 bits are 240 bits: (240 + 31) / 32 = 8 words, 32 bytes a row. A height of
    // -5, rows stored from the top, counts as 5 rows, 160 bytes in all.
    return (ULONGLONG(width) * bitCount + 31) / 32 * 4 * rows;
}

ULONGLONG PositionOf(CArchive& ar)
{
    // Flushing a loading archive moves the file back over the bytes buffered but not yet read;
    // without it the position would be that of the buffer's end.
    ar.Flush();
    return ar.GetFile()->GetPosition();
}

}  // namespace

const char* CModelPictureReader::GetModelMagic(int kind)
{
    switch (kind) {
    case 1: return "WJL.VANTREL";
    case 2: return "QW3.VANTREL";
    case 3: return "QX3.VANTREL";
    default: return "Q3D.VANTREL";
    }
}

int CModelPictureReader::GetModelMagicLength(int kind) { return int(std::strlen(GetModelMagic(kind))); }

std::vector<BYTE> ReadPictureRecord(CArchive& ar, DWORD bodyLength)
{
    BYTE headers[kPixelOffset];
    if (bodyLength < kPixelOffset || ar.Read(headers, kPixelOffset) != kPixelOffset) return {};
    const DWORD imageSize = LittleEndian<DWORD>(headers + kFileHeaderSize + 20);
    // The size comes from the file, so it is held against all three limits before the block is
    // allocated. A size of 0 passes and gives the 54 header bytes alone.
    if (imageSize > bodyLength - kPixelOffset || imageSize > ar.BytesLeft() ||
        imageSize > RowBytes(headers + kFileHeaderSize))
        return {};
    std::vector<BYTE> block(kPixelOffset + size_t(imageSize));
    std::memcpy(block.data(), headers, kPixelOffset);
    if (imageSize) ar.Read(block.data() + kPixelOffset, imageSize);
    return block;
}

std::vector<BYTE> CModelPictureReader::ReadPicture(int kind) const
{
    std::vector<BYTE> picture;
    try {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::Open(m_strPath.c_str());
        COleStreamFile stream;
        if (!stream.OpenStream(storage.get(), "Contents", CFile::modeRead | CFile::shareExclusive)) return {};
        const int magicLength = GetModelMagicLength(kind);
        std::vector<char> magic(static_cast<size_t>(magicLength));
        if (stream.Read(magic.data(), UINT(magicLength)) != UINT(magicLength) ||
            std::memcmp(magic.data(), GetModelMagic(kind), size_t(magicLength)) != 0)
            return {};
        stream.SeekToBegin();

        CArchive ar(&stream, CArchive::load, 4096);
        RecBufferAlloc();
        // Each magic is 11 characters long, so the length of kind 0 serves for every kind.
        std::vector<BYTE> skipped(size_t(GetModelMagicLength(0)));
        ar.Read(skipped.data(), UINT(skipped.size()));
        WORD words[3] = {};
        if (ar.Read(words, sizeof words) != sizeof words) {
            RecBufferFree();
            return {};
        }
        const WORD version = words[0];
        const ULONGLONG end = stream.GetLength();
        bool searching = version >= kFirstRecordVersion;
        while (searching) {
            WORD type = 0;
            DWORD length = 0;
            if (RecReadHeader(ar, type, length) != kRecHeaderSize) break;
            const ULONGLONG bodyStart = PositionOf(ar);
            // An empty record ends the walk only when its type is 0xFFFF; an empty one of another
            // type, 4 included, is passed over.
            if (length == 0) {
                if (type == 0xFFFF) break;
            } else if (type == 4) {
                picture = ReadPictureRecord(ar, length);
                break;
            } else if (type == 3 || type == 0xFFFF) {
                break;
            } else if (type != 1 && type != 2 && type != 5 && type != 6) {
                if (bodyStart >= end || version <= kLastStrictVersion) break;
            }
            const ULONGLONG next = bodyStart + length;
            if (next >= end) break;
            // Each header read moves the position forward, so even a run of empty records comes to
            // the end of the stream.
            if (PositionOf(ar) != next) stream.Seek((long long)(next), CFile::begin);
        }
        RecBufferFree();
        ar.Close();
    } catch (CException* e) {
        e->Delete();
        RecBufferFree();
        return {};
    }
    return picture;
}
