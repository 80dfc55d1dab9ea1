// The fuzzer's bytes as an archive to load: bit 0 of the first byte picks seek reading, bit 1 the
// record layer's file buffer; the bytes after it are the file. The caller sees to a first byte.
#pragma once

#include "Archive.h"
#include "MemFile.h"
#include "RecordLayer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class FuzzedArchive {
public:
    FuzzedArchive(const std::uint8_t* data, std::size_t size)
        : m_bytes(data + 1, data + size), m_file(m_bytes.data(), UINT(m_bytes.size())), m_archive(&m_file, CArchive::load)
    {
        ClearFileBuffer();
        SetUseFileSeek(data[0] & 1);
        if (data[0] & 2) MakeFileBuffer();
    }
    FuzzedArchive(const FuzzedArchive&) = delete;
    FuzzedArchive& operator=(const FuzzedArchive&) = delete;

    CArchive& Archive() { return m_archive; }

private:
    std::vector<BYTE> m_bytes;
    CMemFile m_file;
    CArchive m_archive;
};
