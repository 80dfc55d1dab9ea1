// The kernel file holder: where its file lies, and which files it removes.
#include "shell/DbObject.h"
#include "Helper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
