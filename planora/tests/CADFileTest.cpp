/*
 * Checks a buffered reader laid over a file it does not own. Each test wraps a memory file that
 * counts the calls reaching it, so a request met from the reader's buffer can be told from one
 * passed on. The bytes equal their own offsets, which lets a value read back prove the position it
 * came from.
 */
#include "CADFile.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// A memory file that counts its reads and seeks.
class CountingFile : public CMemFile {
public:
    // The file works on the vector's own storage, so the vector must outlive it and keep its size.
    explicit CountingFile(std::vector<BYTE>& bytes) : CMemFile(bytes.data(), UINT(bytes.size())) {}
    UINT Read(void* buffer, UINT count) override
    {
        ++reads;
        return CMemFile::Read(buffer, count);
    }
    ULONGLONG Seek(long long offset, UINT from) override
    {
        ++seeks;
        return CMemFile::Seek(offset, from);
    }
    int reads = 0;
    int seeks = 0;
};

// Byte i holds i modulo 256; the tests stay at 200 bytes or fewer, so no value repeats.
std::vector<BYTE> Counting(int size)
{
    std::vector<BYTE> bytes(std::size_t(size), 0);
    std::iota(bytes.begin(), bytes.end(), BYTE(0));
    return bytes;
}

}  // namespace

TEST(CADFile, SmallReadsAreServedFromOneFileRead)
{
    std::vector<BYTE> bytes = Counting(100);
    CountingFile file(bytes);
    CCADFile reader(&file, 64);
    BYTE out[10];
    EXPECT_EQ(reader.Read(out, 10), 10u);
    EXPECT_EQ(reader.Read(out, 10), 10u);
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(file.reads, 1);
    EXPECT_EQ(reader.GetPosition(), 20u);
    // The first read filled the whole 64-byte buffer, though only 20 bytes have been handed out.
    EXPECT_EQ(file.GetPosition(), 64u);

    // Back within the buffer: no seek of the file.
    EXPECT_EQ(reader.Seek(5, 0), 5u);
    EXPECT_EQ(file.seeks, 0);
    EXPECT_EQ(reader.Read(out, 1), 1u);
    EXPECT_EQ(out[0], 5);
    // The file's position itself lies behind the buffer.
    EXPECT_EQ(reader.Seek(64, 0), 64u);
    EXPECT_EQ(file.seeks, 1);
    EXPECT_EQ(reader.Read(out, 1), 1u);
    EXPECT_EQ(out[0], 64);
    // Relative to the reader's position: 65 after the one-byte read, less 2.
    EXPECT_EQ(reader.Seek(-2, 1), 63u);
    EXPECT_EQ(reader.Seek(0, 7), 63u);   // an unknown origin moves nothing
}

TEST(CADFile, LargeReadsGoStraightToTheFileAndTheEndReadsShort)
{
    std::vector<BYTE> bytes = Counting(200);
    CountingFile file(bytes);
    CCADFile reader(&file, 64);
    BYTE first[34];
    reader.Read(first, 34);   // 30 bytes stay buffered
    std::vector<BYTE> out(100);
    EXPECT_EQ(reader.Read(out.data(), 100), 100u);
    EXPECT_EQ(out[0], 34);
    EXPECT_EQ(out[99], 133);
    // The 30 buffered bytes come first, then 70 straight from the file in its second read: 64 + 70
    // = 134.
    EXPECT_EQ(file.reads, 2);
    EXPECT_EQ(reader.GetPosition(), 134u);

    EXPECT_EQ(reader.Read(out.data(), 100), 66u);
    EXPECT_EQ(reader.Read(out.data(), 10), 0u);
    EXPECT_EQ(reader.SeekToEnd(), 200u);
    reader.SeekToBegin();
    EXPECT_EQ(reader.GetPosition(), 0u);
}

TEST(CADFile, ClosingLeavesTheFileToItsOwner)
{
    std::vector<BYTE> bytes = Counting(10);
    CountingFile file(bytes);
    CCADFile reader;
    EXPECT_EQ(reader.GetFile(), nullptr);
    reader.SetFile(&file);
    BYTE out[4];
    reader.Read(out, 4);
    reader.Close();
    EXPECT_EQ(reader.GetFile(), nullptr);
    // The reader's first fill took all 10 bytes, although 4 were asked for.
    EXPECT_EQ(file.Read(out, 4), 0u);   // still open, at its end
    file.SeekToBegin();
    EXPECT_EQ(file.Read(out, 4), 4u);
}
