/*
 * Converts element ids to drag bytes and back one byte at a time, so the format does not depend on
 * the machine's byte order or alignment.
 */
#include "ElementDragData.h"

namespace {

constexpr std::size_t kRecordSize = 28;
constexpr std::uint32_t kLongCount = 0xFFFF;

void PutWord(std::vector<BYTE>& out, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) out.push_back(BYTE(value >> (8 * i)));
}

std::uint32_t Word(const BYTE* at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | at[i];
    return value;
}

}  // namespace

std::vector<BYTE> WriteElementIds(const std::vector<CId>& ids)
{
    std::vector<BYTE> out;
    // 65534 ids still fit the short form; 65535 would read as the marker, so it takes the long
    // one.
    if (ids.size() < kLongCount) {
        PutWord(out, std::uint32_t(ids.size()), 2);
    } else {
        PutWord(out, kLongCount, 2);
        PutWord(out, std::uint32_t(ids.size()), 4);
    }
    // Seven words of 4 bytes make up kRecordSize; the two must change together.
    for (const CId& id : ids)
        for (int word : {0, id.kind, id.model, id.body, id.entity, id.sub, 0}) PutWord(out, std::uint32_t(word), 4);
    return out;
}

bool ReadElementIds(const BYTE* bytes, std::size_t size, std::vector<CId>& ids)
{
    ids.clear();
    if (!bytes || size < 2) return false;
    std::size_t at = 2;
    std::uint64_t count = Word(bytes, 2);
    if (count == kLongCount) {
        if (size < 6) return false;
        count = Word(bytes + 2, 4);
        at = 6;
    }
    // Dividing avoids an overflowing product. With 60 bytes, 58 / 28 allows 2 records, and the 2
    // spare bytes are ignored.
    if (count > (size - at) / kRecordSize) return false;
    for (std::uint64_t i = 0; i < count; ++i, at += kRecordSize) {
        const BYTE* record = bytes + at;
        ids.emplace_back(int(Word(record + 4, 4)), int(Word(record + 8, 4)), int(Word(record + 12, 4)),
                         int(Word(record + 16, 4)), int(Word(record + 20, 4)));
    }
    return true;
}
