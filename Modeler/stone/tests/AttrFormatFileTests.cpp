// The attribute format file: its bytes as written, reading back, damaged lines and files that cannot be read.
#include "AppFixture.h"
#include "Cp932.h"
#include "DocumentFixture.h"
#include "stone/StoneAttr.h"

namespace {

// Writes and reads real attribute format files, so the tests see both the exact bytes and the
// lists made from them. Each test gets its own temporary folder; a file comes either from
// WriteAttrFormat or from text converted to CP932, and a new CAttributeFormat reads it. m_messages
// gathers the messages shown meanwhile, and loops over several cases clear it before each one.
// Copying and promoting values are checked on the objects in memory.
class AttrFormatFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the X characters in place, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/kiravel-atr-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // With an error code remove_all does not throw on a file system error, so a folder that
        // resists removal does not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    std::string Path(const char* name = "stone.atr") const { return (m_folder / name).string(); }
    void WriteCp932(const std::string& utf8) const
    {
        const std::string bytes = Cp932FromUtf8(utf8);
        WriteFileBytes(Path(), {bytes.begin(), bytes.end()});
    }

    std::filesystem::path m_folder;
    CMessageRecorder m_messages;
};

TEST_F(AttrFormatFileTest, WrittenBytesReadBackAsTheSameLists)
{
    CAttributeFormat format;
    format.m_bodyNames = {"和型", "洋型"};
    format.m_materials = {"白御影"};
    format.m_strBodyUser1Caption = "宗派";
    format.m_bodyUser1 = {"浄土"};
    format.m_partNames = {"竿石"};
    // The tab at the front of the second finish belongs to the value. Behind the two tabs of a
    // value line it gives three in the file, and the reader may take off only two.
    format.m_finishes = {"本磨き", "\tたたき"};
    // This caption has no values, yet its heading must be written: otherwise 俗名 would read back as
    // the first user column.
    format.m_strPartUser1Caption = "戒名";
    format.m_strPartUser2Caption = "俗名";
    format.m_partUser2 = {"太郎"};
    ASSERT_EQ(format.WriteAttrFormat(Path()), 1);
    const std::string expected = Cp932FromUtf8(
        "グループ属性\r\n\t名称\r\n\t\t和型\r\n\t\t洋型\r\n\t材質\r\n\t\t白御影\r\n\t宗派\r\n\t\t浄土\r\n"
        "部材属性\r\n\t部材名称\r\n\t\t竿石\r\n\t磨き・仕上げ\r\n\t\t本磨き\r\n\t\t\tたたき\r\n\t戒名\r\n\t俗名\r\n\t\t太郎\r\n");
    EXPECT_EQ(ReadFileBytes(Path()), std::vector<BYTE>(expected.begin(), expected.end()));

    CAttributeFormat read;
    ASSERT_EQ(read.ReadAttrFormat(Path()), 1);
    EXPECT_EQ(read.m_bodyNames, format.m_bodyNames);
    EXPECT_EQ(read.m_materials, format.m_materials);
    EXPECT_EQ(read.m_bodyUser1, format.m_bodyUser1);
    EXPECT_EQ(read.m_strBodyUser1Caption, format.m_strBodyUser1Caption);
    EXPECT_EQ(read.m_partNames, format.m_partNames);
    EXPECT_EQ(read.m_finishes, format.m_finishes) << "three tabs keep one in the value";
    EXPECT_EQ(read.m_strPartUser2Caption, CString("俗名"));
    EXPECT_EQ(read.m_partUser2, format.m_partUser2);
    EXPECT_TRUE(m_messages.Texts().empty());
}

TEST_F(AttrFormatFileTest, DamagedLinesAreReportedOnceEachAndReadingGoesOn)
{
    // In the first case A and B take the two user columns and C is one too many: a single message
    // covers it, c1 and c2 are dropped, and the finishes after it are still read.
    struct Case {
        const char* what;
        std::string text;
        std::vector<CString> messages;
        std::vector<CString> finishes;
        std::vector<CString> partUser1;
    } cases[] = {
        {"a third user heading",
         "部材属性\r\n\tA\r\n\t\ta\r\n\tB\r\n\tC\r\n\t\tc1\r\n\t\tc2\r\n\t磨き・仕上げ\r\n\t\t本磨き\r\n",
         {"属性書式設定ファイルフォーマットエラー\nユーザー設定が多すぎます"}, {"本磨き"}, {"a"}},
        {"finishes in the group section", "グループ属性\r\n\t磨き・仕上げ\r\n\t\t本磨き\r\n\t\tたたき\r\n",
         {"属性書式設定ファイルフォーマットエラー\n磨き・仕上げの前に部材属性が必要です"}, {"本磨き", "たたき"}, {}},
        {"part names before the part section", "\t部材名称\r\n\t\t竿石\r\n\tA\r\n\t\ta\r\n",
         {"属性書式設定ファイルフォーマットエラー\n部材名称の前に部材属性が必要です"}, {}, {"a"}},
        {"values under no heading", "\t\tx\r\n部材属性\r\n\t\ty\r\n\t\r\nその他\r\n", {}, {}, {}},
        {"values after the part section's line, under the group's user heading",
         "グループ属性\r\n\t宗派\r\n\t\t浄土\r\n部材属性\r\n\t\t竿石\r\n", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_messages.Clear();
        WriteCp932(c.text);
        // Reading appends to the lists, so each case needs an empty object.
        CAttributeFormat read;
        EXPECT_EQ(read.ReadAttrFormat(Path()), 1);
        EXPECT_EQ(m_messages.Texts(), c.messages);
        // Finishes under the wrong section are reported but kept; misplaced part names are
        // reported and dropped.
        EXPECT_EQ(read.m_finishes, c.finishes);
        EXPECT_EQ(read.m_partUser1, c.partUser1);
        EXPECT_TRUE(read.m_bodyNames.empty());
    }
}

TEST_F(AttrFormatFileTest, BytesThatAreNoCp932ReadAsQuestionMarks)
{
    const std::string text = "グループ属性\r\n\t材質\r\n";
    const std::string bytes = Cp932FromUtf8(text);
    // The broken character is added as raw bytes, since a conversion from UTF-8 would not yield
    // half a character.
    std::vector<BYTE> file(bytes.begin(), bytes.end());
    // A lead byte followed by the line end.
    for (BYTE b : {BYTE('\t'), BYTE('\t'), BYTE('a'), BYTE(0x81), BYTE('\r'), BYTE('\n')}) file.push_back(b);
    WriteFileBytes(Path(), file);
    CAttributeFormat read;
    ASSERT_EQ(read.ReadAttrFormat(Path()), 1);
    // 0x81 opens a two-byte character but CR cannot be its second byte, so the lead byte alone
    // becomes one question mark and the line still ends.
    EXPECT_EQ(read.m_materials, std::vector<CString>{"a?"});
}

TEST_F(AttrFormatFileTest, AFileThatCannotBeReadLeavesTheLists)
{
    // A missing file and an existing folder must give the same result and the same message.
    for (const std::string& path : {Path("missing.atr"), m_folder.string()}) {
        SCOPED_TRACE(path);
        m_messages.Clear();
        CAttributeFormat format;
        // Filled beforehand, so that a reader that clears the lists before opening the file would
        // be noticed.
        format.m_materials = {"白御影"};
        EXPECT_EQ(format.ReadAttrFormat(path), 0);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"ファイル " + path + " がオープンできません。"});
        EXPECT_EQ(format.m_materials, std::vector<CString>{"白御影"});
    }
}

TEST_F(AttrFormatFileTest, AnOnlySecondUserColumnBecomesTheFirst)
{
    CAttributeFormat format;
    // The file has no mark for the column; the order of the headings decides. A lone second
    // caption is therefore read as the first.
    format.m_strBodyUser2Caption = "宗派";
    format.m_bodyUser2 = {"浄土"};
    ASSERT_EQ(format.WriteAttrFormat(Path()), 1);
    CAttributeFormat read;
    ASSERT_EQ(read.ReadAttrFormat(Path()), 1);
    EXPECT_EQ(read.m_strBodyUser1Caption, CString("宗派"));
    EXPECT_EQ(read.m_bodyUser1, std::vector<CString>{"浄土"});
    EXPECT_TRUE(read.m_strBodyUser2Caption.IsEmpty());

    CAttributeFormat copy;
    // CopyFrom must also empty captions that the source lacks; copying only the filled ones would
    // leave this text behind.
    copy.m_strPartUser2Caption = "old";
    copy.CopyFrom(format);
    EXPECT_EQ(copy.m_strBodyUser1Caption, CString("宗派"));
    EXPECT_EQ(copy.m_bodyUser1, std::vector<CString>{"浄土"});
    EXPECT_TRUE(copy.m_strBodyUser2Caption.IsEmpty());
    EXPECT_TRUE(copy.m_strPartUser2Caption.IsEmpty());
}

TEST_F(AttrFormatFileTest, PromotionMovesKnownValuesToTheFront)
{
    CAttributeFormat format;
    format.m_partNames = {"a", "b", "c"};
    format.m_materials = {"x", "y"};
    // "c" moves from third to first while a and b keep their order; the empty arguments leave
    // their lists alone.
    format.PromotePartValues("c", "z", "", "", "");
    EXPECT_EQ(format.m_partNames, (std::vector<CString>{"c", "a", "b"}));
    EXPECT_EQ(format.m_materials, (std::vector<CString>{"x", "y"})) << "an unknown value is not added";
    // Parts and groups share the one list of materials, so a group promotion reorders what the
    // part call above left.
    format.PromoteGroupValues("", "y", "", "");
    EXPECT_EQ(format.m_materials, (std::vector<CString>{"y", "x"}));
}

}  // namespace
