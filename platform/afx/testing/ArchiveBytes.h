// Test support: what a framework archive writes into memory, and reading given bytes back.
#pragma once

#include "Archive.h"
#include "MemFile.h"

#include <cstddef>
#include <vector>

using Bytes = std::vector<BYTE>;

template <typename Action>
Bytes Stored(const Action& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    Bytes bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

template <typename Action>
void Load(Bytes bytes, const Action& read)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    read(ar);
}
