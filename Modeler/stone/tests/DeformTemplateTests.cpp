// The deformed-part template text read back: functions with their dimension loops, comments and moves, the
// reference lines' numbers, keywords out of place skipped, and the four paths from any one of them.
#include "Cp932.h"
#include "DeformTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

class DeformTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(m_folder); }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    CDeformTemplate Read(const std::string& text)
    {
        const std::string path = (m_folder / "part.STR").string();
        std::ofstream(path, std::ios::binary) << Cp932FromUtf8(text);
        CDeformTemplate read;
        read.SetPaths(path.c_str());
        EXPECT_EQ(read.LoadTemplate(), 1);
        return read;
    }

    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("deform-template-" + std::to_string(getpid()));
};

TEST_F(DeformTemplateTest, FunctionsComeBackAsTheEditorWritesThem)
{
    const CDeformTemplate read = Read("@VERSION@\r\n\t1.0\r\n@TYPE@\r\n\t変形部材\r\n\r\n"
                                      "@FUNCTION@\r\n\t高さ\r\n@DIMENSION@\r\n\tループ12-3\r\n\tループ12-7\r\n"
                                      "\tループ99-9\r\n"
                                      "@COMMENT@\r\n\t上の面\r\n\t\r\n\t下の面\r\n"
                                      "@COMMAND@\r\n\t移動\r\n@SHELL@\r\n\tシェル12-4\r\n\tシェル12-5\r\n"
                                      "@LOOP@\r\n\tループ12-3\r\n@DIRECTION@\r\n\t0.000000,0.000000,1.000000\r\n"
                                      "@MAGNIFICATION@\r\n\t0.500000\r\n"
                                      "@COMMAND@\r\n\t回転\r\n@DIRECTION@\r\n\t1,0,0\r\n\r\n"
                                      "@FUNCTION@\r\n\t幅\r\n");
    ASSERT_EQ(read.m_aFunctions.size(), 2u);
    const CDeformFunction& height = *read.m_aFunctions[0];
    EXPECT_EQ(height.m_strName, CString("高さ"));
    ASSERT_EQ(height.m_aDimension.GetSize(), 2) << "a third reference line is an ordinary line";
    EXPECT_EQ(height.m_aDimension.GetAt(0).body, 12);
    EXPECT_EQ(height.m_aDimension.GetAt(0).entity, 3);
    EXPECT_EQ(height.m_aDimension.GetAt(1).entity, 7);
    EXPECT_EQ(height.m_strComment, CString("上の面\r\n\r\n下の面\r\n"));
    ASSERT_EQ(height.m_aCommands.size(), 2u);
    const CDeformCommand& move = *height.m_aCommands[0];
    EXPECT_EQ(move.m_nType, 1);
    ASSERT_EQ(move.m_aShells.GetSize(), 2);
    EXPECT_EQ(move.m_aShells.GetAt(1).entity, 5);
    ASSERT_EQ(move.m_aLoops.GetSize(), 1);
    EXPECT_EQ(move.m_vDirection[2], 1.0);
    EXPECT_EQ(move.m_dMagnification, 0.5);
    EXPECT_EQ(height.m_aCommands[1]->m_nType, 0) << "a word other than 移動";
    EXPECT_EQ(height.m_aCommands[1]->m_vDirection[0], 1.0);
    EXPECT_EQ(read.m_aFunctions[1]->m_strName, CString("幅"));
}

TEST_F(DeformTemplateTest, KeywordsWithoutTheirFunctionOrCommandAreSkipped)
{
    const CDeformTemplate read = Read("@DIMENSION@\n\tループ1-2\n\tループ1-3\n@SHELL@\n\tシェル1-1\n"
                                      "@COMMAND@\n\t移動\n@DIRECTION@\n\t1,0,0\n"
                                      "@FUNCTION@\n\t奥行\n@LOOP@\n\tループ1-4\n@MAGNIFICATION@\n\t2\n"
                                      "@COMMAND@\n\t移動\n@MAGNIFICATION@");
    ASSERT_EQ(read.m_aFunctions.size(), 1u);
    EXPECT_EQ(read.m_aFunctions[0]->m_aDimension.GetSize(), 0);
    ASSERT_EQ(read.m_aFunctions[0]->m_aCommands.size(), 1u);
    EXPECT_EQ(read.m_aFunctions[0]->m_aCommands[0]->m_aLoops.GetSize(), 0);
    EXPECT_EQ(read.m_aFunctions[0]->m_aCommands[0]->m_dMagnification, 0.0) << "the file ends before the value";
}

TEST(DeformTemplateReference, BodyFromTheFirstDigitEntityAfterTheFirstDash)
{
    const struct {
        const char* line;
        int body, entity;
    } cases[] = {{"ループ12-3", 12, 3}, {"シェル7-1-9", 7, 1}, {"面5", 5, 0}, {"ループ", 0, 0}};
    for (const auto& c : cases) {
        const CId id = ReadTemplateReference(c.line);
        EXPECT_EQ(id.body, c.body) << c.line;
        EXPECT_EQ(id.entity, c.entity) << c.line;
        EXPECT_EQ(id.kind, 0) << c.line;
    }
}

TEST(DeformTemplatePaths, AnyOfTheFourFilesGivesTheSamePaths)
{
    CDeformTemplate fromText, fromModel;
    fromText.SetPaths("/data/tpl/台石.STR");
    fromModel.SetPaths("/data/tpl/台石.WJL");
    EXPECT_EQ(fromText.m_strTitle, CString("台石"));
    EXPECT_EQ(fromModel.m_strStrPath, CString("/data/tpl/台石.STR"));
    EXPECT_EQ(fromModel.m_strTxtPath, CString("/data/tpl/台石.TXT"));
    EXPECT_EQ(fromText.m_strModelPath, CString("/data/tpl/台石.WJL"));
    CDeformTemplate missing;
    EXPECT_EQ(missing.LoadTemplate(), 0);
    missing.SetPaths("/nonexistent/x.STR");
    EXPECT_EQ(missing.LoadTemplate(), 0);
}

}  // namespace
