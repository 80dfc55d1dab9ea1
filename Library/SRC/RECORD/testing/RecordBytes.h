// Byte helpers for the record-stream tests: expected bytes are spelled out from the record layout
// (little-endian numbers, 6-byte headers, counted CP932 strings), and archives are run over memory.
#pragma once

#include "Archive.h"
#include "testing/ArchiveBytes.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>

namespace recbytes {

using Action = std::function<void(CArchive&)>;

inline Bytes Le16(unsigned value) { return B({int(value & 0xFF), int((value >> 8) & 0xFF)}); }

inline Bytes Le32(std::uint32_t value)
{
    return B({int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF), int(value >> 24)});
}

inline Bytes LeDouble(double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Bytes bytes;
    for (int i = 0; i < 8; ++i) bytes.push_back(BYTE(bits >> (8 * i)));
    return bytes;
}

// A counted string from its CP932 bytes: count (bytes + 1), the bytes, a zero byte.
inline Bytes Str(std::string_view cp932)
{
    Bytes bytes = Le32(std::uint32_t(cp932.size() + 1));
    bytes.insert(bytes.end(), cp932.begin(), cp932.end());
    bytes.push_back(0);
    return bytes;
}

inline Bytes Header(unsigned type, std::uint32_t length) { return Cat({Le16(type), Le32(length)}); }

// A whole record: header with the body's length, then the body.
inline Bytes Record(unsigned type, const Bytes& body)
{
    return Cat({Header(type, std::uint32_t(body.size())), body});
}

}  // namespace recbytes
