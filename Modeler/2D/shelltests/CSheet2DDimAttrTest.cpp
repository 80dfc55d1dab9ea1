#include "2D/CDr2dObj.h"
#include "CSheet2DDimAttr.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "MessageService.h"
#include "shell/SystemSettings.h"
#include "Wnd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// The sheet over a settings file of the test's own.
class DimAttrSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        char pattern[] = "/tmp/kiravel-dimattr-XXXXXX";
        m_folder = mkdtemp(pattern);
        m_previousPath = g_cSystemSettings.m_strTemplateFile;
        g_cSystemSettings.m_strTemplateFile = (m_folder / "settings.wjx").string();
    }
    void TearDown() override
    {
        g_cSystemSettings.m_strTemplateFile = m_previousPath;
        std::filesystem::remove_all(m_folder);
    }
    void WriteSettings(const std::string& text)
    {
        std::ofstream(g_cSystemSettings.m_strTemplateFile.c_str(), std::ios::binary) << Cp932FromUtf8(text);
    }

    std::filesystem::path m_folder;
    CString m_previousPath;
    CMessageRecorder m_messages;
    CDialogResponder m_responder;
};

TEST_F(DimAttrSheetTest, ClearedApplyFlagsKeepTheirBoxesDisabled)
{
    WriteSettings("[Dimension]\nStrHeight=6\nStrWidth=3\n");
    tagDimAttr attr;
    attr.StrHeight = 3.0;
    CSheet2DDimAttr sheet(37595);
    sheet.m_apply.StrHeight = 0;
    m_responder.Then(37595, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(4101));
        EXPECT_EQ(d.Check(4307), 0);
        EXPECT_TRUE(d.IsEnabled(4102));
        EXPECT_EQ(d.Text(9), "属性参照");
        d.Click(5141);
        EXPECT_FALSE(d.IsEnabled(4101)) << "after a recall";
        EXPECT_EQ(d.Text(4102), "3.00");
        d.Click(4307);
        EXPECT_TRUE(d.IsEnabled(4101));
        d.Click(IDOK);
    });
    ASSERT_EQ(sheet.EditAttributes(attr), IDOK);
    EXPECT_EQ(sheet.m_apply.StrHeight, 1);
    EXPECT_DOUBLE_EQ(attr.StrWidth, 3.0) << "recalled";
}

TEST_F(DimAttrSheetTest, MixedSwitchesComeBackMixed)
{
    tagDimAttr attr;
    attr.Bold = 2;
    attr.StartPickLine = 2;
    CSheet2DDimAttr sheet(37595);
    m_responder.Then(37595, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4302), 2);
        d.Click(IDOK);
    });
    ASSERT_EQ(sheet.EditAttributes(attr), IDOK);
    EXPECT_EQ(attr.Bold, 2);
    EXPECT_EQ(attr.StartPickLine, 2) << "a page never shown keeps its values";
}

TEST_F(DimAttrSheetTest, TheReferenceButtonCancelsWithTheFlag)
{
    tagDimAttr attr;
    attr.StrHeight = 3.0;
    CSheet2DDimAttr sheet(37595);
    m_responder.Then(37595, [](CDialogDriver& d) {
        d.Type(4101, "9");
        d.Click(9);
    });
    EXPECT_EQ(sheet.EditAttributes(attr), IDCANCEL);
    EXPECT_EQ(sheet.m_bReferenceRequested, 1);
    EXPECT_DOUBLE_EQ(attr.StrHeight, 3.0);
}

TEST_F(DimAttrSheetTest, RegisterWritesTheShownFieldsAndKeepsTheRest)
{
    WriteSettings("[Dimension]\nComma=1\nColPoint=3\nZeroSuppress=0\nParentChild=1\nBold=1\nStrHeight=6\n");
    tagDimAttr attr;
    attr.Bold = 2;
    attr.StrHeight = 3.5;
    attr.Comma = 0;
    CSheet2DDimAttr sheet(37595);
    m_responder.Then(37595, [](CDialogDriver& d) {
        d.Click(5142);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.EditAttributes(attr), IDCANCEL);
    tagDimAttr written;
    g_cDr2dObj.ReadDimensionSettings(written);
    EXPECT_DOUBLE_EQ(written.StrHeight, 3.5);
    EXPECT_EQ(written.Bold, 1) << "mixed: as the section held it";
    EXPECT_EQ(written.Comma, 1);
    EXPECT_EQ(written.ColPoint, 3);
    EXPECT_EQ(written.ZeroSuppress, 0);
    EXPECT_EQ(written.ParentChild, 1);
}

}   // namespace

#include "2D/Dr2dFontList.h"
#include "Gdi.h"

namespace {

TEST(Dr2dFontList, TrueTypeFacesWithoutVerticalOrRepeatedNamesAndTheStrokeFontLast)
{
    AfxFontFamilyListOverride families({
        {"ＭＳ 明朝", TRUE, TRUE, FALSE},
        {"ＭＳ", TRUE, TRUE, FALSE},   // an earlier entry begins with it
        {"Sans", TRUE, FALSE, FALSE},
        {"Fixed", FALSE, FALSE, TRUE},   // not TrueType
    });
    EXPECT_EQ(Dr2dFontFaces(true), (std::vector<CString> {"ＭＳ 明朝", "Queloフォント"}));
    EXPECT_EQ(Dr2dFontFaces(false), (std::vector<CString> {"ＭＳ 明朝", "Sans", "Queloフォント"}));
}

}   // namespace
