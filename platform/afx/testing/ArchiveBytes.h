// Test support: what a framework archive writes into memory, reading given bytes back, and byte
// lists spelled out in a test.
#pragma once

#include "AfxException.h"
#include "Archive.h"
#include "MemFile.h"

#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

using Bytes = std::vector<BYTE>;

inline Bytes B(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int v : values) bytes.push_back(BYTE(v));
    return bytes;
}

inline Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

template <typename Action>
Bytes Stored(const Action& write, int bufSize = 4096)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, bufSize);
    write(ar);
    ar.Close();
    Bytes bytes(std::size_t(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), UINT(bytes.size()));
    return bytes;
}

template <typename Action>
void Load(Bytes bytes, const Action& read, int bufSize = 4096)
{
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load, bufSize);
    read(ar);
}

// The cause of the CArchiveException that read throws, -1 when it throws none. Any other
// exception escapes and fails the test.
template <typename Action>
int LoadFailure(Bytes bytes, const Action& read, int bufSize = 4096)
{
    try {
        Load(std::move(bytes), read, bufSize);
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}
