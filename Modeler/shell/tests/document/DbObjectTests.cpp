// The kernel file holder: where its file lies, and that it leaves the file there.
#include "shell/DbObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

class DbObjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the unique name over the X's, so this must be a writable array and not a
        // pointer to a literal. The path member copies the result before the array goes.
        char pattern[] = "/tmp/kiravel-dbobject-XXXXXX";
        m_folder = mkdtemp(pattern);
    }
    void TearDown() override
    {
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
    // The temporary stream closes at the end of the statement, so the four bytes are on disk
    // before the size is asked.
    std::ofstream(holder.m_strPath.c_str()) << "kept";
    EXPECT_EQ(holder.GetFileSize(), 4);
    holder.Close();
    EXPECT_TRUE(std::filesystem::exists(m_folder / "stone.d"));
}

}  // namespace
