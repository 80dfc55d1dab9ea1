// The kernel file holder: where its file lies, the bytes it carries through an archive in both
// directions, and which files it removes.
#include "Archive.h"
#include "shell/DbObject.h"
#include "Helper.h"
#include "MemFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

class DbObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/kiravel-dbobject-XXXXXX";
        m_folder = mkdtemp(pattern);
        SetTempFolder(m_folder.c_str());
    }
    void TearDown() override
    {
        SetTempFolder(nullptr);   // the system's again
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::filesystem::path m_folder;
};

std::vector<BYTE> Pattern(std::size_t size)
{
    std::vector<BYTE> bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = BYTE(i * 7 + i / 251);
    return bytes;
}

std::vector<BYTE> FileBytes(const CString& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(DbObjectTest, AHolderOfADocumentUsesTheKernelFileBesideIt)
{
    CDbObject holder;
    holder.Open((m_folder / "stone.wjl").c_str());
    EXPECT_EQ(holder.m_strPath, (m_folder / "stone.d").string());
    EXPECT_EQ(holder.m_bTemporary, 0);
    std::ofstream(holder.m_strPath.c_str()) << "kept";
    holder.Close();
    EXPECT_TRUE(std::filesystem::exists(m_folder / "stone.d"));

    CDbObject temporary;
    temporary.Open(nullptr);
    EXPECT_EQ(temporary.m_bTemporary, 1);
    EXPECT_EQ(std::filesystem::path(temporary.m_strPath.c_str()).parent_path(), m_folder);
    EXPECT_EQ(std::filesystem::path(temporary.m_strPath.c_str()).extension(), ".d");
    std::ofstream(temporary.m_strPath.c_str()) << "gone";
    EXPECT_EQ(temporary.GetFileSize(), 4);
    temporary.Close();
    EXPECT_FALSE(std::filesystem::exists(temporary.m_strPath.c_str()));
}

TEST_F(DbObjectTest, TheFilesBytesTravelThroughTheArchiveWhole)
{
    for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(CDbObject::kBufferSize),
                             std::size_t(CDbObject::kBufferSize) + 1}) {
        SCOPED_TRACE(size);
        const std::vector<BYTE> bytes = Pattern(size);
        CDbObject source;
        source.Open(nullptr);
        {
            std::ofstream out(source.m_strPath.c_str(), std::ios::binary);
            out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        CMemFile memory;
        {
            CArchive ar(&memory, CArchive::store);
            source.Serialize(ar);
            ar.Close();
        }
        EXPECT_EQ(memory.GetLength(), size) << "no length before the bytes";

        memory.SeekToBegin();
        CDbObject target;
        target.Open(nullptr);
        {
            CArchive ar(&memory, CArchive::load);
            target.Serialize(ar);
        }
        EXPECT_EQ(FileBytes(target.m_strPath), bytes);
        source.Close();
        target.Close();
    }
}

TEST_F(DbObjectTest, AFileThatCannotBeOpenedIsAFileException)
{
    CDbObject holder;
    holder.Open((m_folder / "missing" / "stone.wjl").c_str());
    CMemFile memory;
    CArchive ar(&memory, CArchive::store);
    bool thrown = false;
    try {
        holder.Serialize(ar);
    } catch (CFileException* e) {
        thrown = e->m_strFileName == holder.m_strPath;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
    ar.Abort();
    holder.Close();
}

}  // namespace
