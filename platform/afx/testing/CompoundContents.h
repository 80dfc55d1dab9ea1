// Test support: a compound file of one "Contents" stream, written from given bytes and read back whole.
#pragma once

#include "CompoundFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Writes one "Contents" stream holding bytes into a new compound file at path.
inline void WriteCompoundContents(const std::string& path, const std::vector<BYTE>& bytes)
{
    auto storage = CCompoundStorage::Create(path.c_str());
    COleStreamFile stream;
    ASSERT_TRUE(stream.CreateStream(storage.get(), "Contents"));
    stream.Write(bytes.data(), UINT(bytes.size()));
    stream.Close();
    storage->Commit();
}

// The whole "Contents" stream of the compound file at path, checked to end where its length says.
inline std::vector<BYTE> ReadCompoundContents(const std::string& path)
{
    auto storage = CCompoundStorage::Open(path.c_str());
    COleStreamFile stream;
    EXPECT_TRUE(stream.OpenStream(storage.get(), "Contents"));
    std::vector<BYTE> bytes(std::size_t(stream.GetLength()));
    EXPECT_EQ(stream.Read(bytes.data(), UINT(bytes.size())), bytes.size());
    BYTE extra = 0;
    EXPECT_EQ(stream.Read(&extra, 1), 0u);
    return bytes;
}
