// The drawing information dialog: where a drawing lies (the project folder by its marker file), the names
// that may stand in a path, number fields that hold no number, the paper sizes, dates, the project folder
// made only after every check, the stone project's lengths in the display unit, and the list pages of the
// revisions and user attributes.
#include "2D/CDlg2DDrawingInfo.h"
#include "CDlg2DInfoList.h"
#include "SettingsSheetFixture.h"

namespace {

// Opens the drawing information dialog and its list dialog over prepared data and works their
// controls by id. The answers are handed to the responder before DoModal, which returns only once
// the dialog has closed, so checks on open controls stand inside the answer and checks on results
// after it. SetUp points the global data folder at a temporary one holding an empty P1, and
// TearDown restores that folder and the display unit. Fill gives each test the same drawing apart
// from its path, the revisions and the attributes.
class DrawingInfoDialogTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_previousData = g_cSystemSettings.m_strDataFolder;
        m_previousUnit = g_cSystemSettings.m_nUnitType;
        m_data = m_folder / "data";
        std::filesystem::create_directories(m_data / "P1");
        g_cSystemSettings.m_strDataFolder = (m_data.string() + "/").c_str();
    }
    void TearDown() override
    {
        g_cSystemSettings.m_strDataFolder = m_previousData;
        // The unit goes back through SetUnit, the same call a test uses to change it, not by
        // writing the member.
        g_cSystemSettings.SetUnit(m_previousUnit);
        SettingsSheetTest::TearDown();
    }
    // The dialog over a drawing at the path, scale 1/50 A3 landscape.
    void Fill(CDlg2DDrawingInfo& dialog, const std::string& path)
    {
        // A leap day: February 2024 has 29 days, so a test can type a 30th that does not exist
        // without touching the year.
        const int date[3] = {2024, 2, 29};
        dialog.SetData(37501, path.c_str(), 1, 50, 3, 0, 420.0, 297.0, date, date, m_revisions, m_attributes);
    }

    std::filesystem::path m_data;
    CStringArray m_revisions;
    AttributePairArray m_attributes;

private:
    CString m_previousData;
    int m_previousUnit = 0;
};

TEST_F(DrawingInfoDialogTest, WhereTheDrawingLies)
{
    const std::string data = m_data.string();
    // Opening the stream makes the file. It stays empty, so its mere presence, under the folder's
    // own name, marks P1 as a project folder.
    std::ofstream((m_data / "P1" / "P1.csv").string()) << "";
    const struct {
        std::string path;
        std::string root;
        const char* folder;
        const char* name;
    } cases[] = {
        {data + "/P1/A1.QDW", data, "P1", "A1"},
        {data + "/P2/B.qdw", data + "/P2", "", "B"},
        {data + "/P1/", data, "P1", ""},
        {"A1.qdw", data, "", ""},
        {"", data, "", ""},
        {data + "/P1/plan.dxf", data, "P1", "plan.dxf"},
    };
    for (const auto& c : cases) {
        CDlg2DDrawingInfo dialog;
        Fill(dialog, c.path);
        EXPECT_EQ(dialog.m_strRootFolder, c.root) << c.path;
        EXPECT_EQ(dialog.m_strFolderName, c.folder) << c.path;
        EXPECT_EQ(dialog.m_strDrawingName, c.name) << c.path;
    }
}

TEST_F(DrawingInfoDialogTest, NamesThatCannotStandInAPathDisableOk)
{
    const struct {
        int box;
        const char* text;
        // An empty name is allowed in both boxes. In 7092, the project folder, "." and ".." are
        // refused because they would name the folder itself or its parent instead of a new one
        // inside it.
        bool ok;
    } cases[] = {{7093, "A:1", false}, {7093, "a/b", false}, {7093, "a\\b", false}, {7093, "a|b", false},
                 {7093, "A1", true},   {7093, "", true},     {7092, "..", false},   {7092, ".", false},
                 {7092, "P 1", true},  {7092, "x\"y", false}, {7092, "a,b", false}, {7092, "", true}};
    for (const auto& c : cases) {
        CDlg2DDrawingInfo dialog;
        Fill(dialog, m_data.string() + "/A1.qdw");
        responder.Then(1350, [&](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "図面情報");
            // OK has to be enabled before typing, otherwise a refused name would prove nothing.
            EXPECT_TRUE(d.IsEnabled(IDOK));
            d.Type(c.box, c.text);
            EXPECT_EQ(d.IsEnabled(IDOK) != 0, c.ok) << c.text;
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
    }
    EXPECT_FALSE(IsPlainFileName(".."));
}

TEST_F(DrawingInfoDialogTest, PaperSizesAndOrientation)
{
    const struct {
        std::vector<int> clicks;
        int form;
        int direction;
        const char* width;
        const char* height;
        bool customEnabled;
    } cases[] = {
        {{7113, 7118}, 9, 1, "368", "514", false},
        {{7118, 7113}, 9, 1, "368", "514", false},
        {{7116, 7118}, 12, 1, "420", "297", true},
        {{7110}, 6, 0, "1456", "1028", false},
        {{7116}, 12, 0, "420", "297", true},
    };
    for (const auto& c : cases) {
        CDlg2DDrawingInfo dialog;
        Fill(dialog, "");
        responder.Then(1350, [&](CDialogDriver& d) {
            // The drawing starts with form 3, a fixed size, so the width box is closed until the
            // free size is chosen.
            EXPECT_FALSE(d.IsEnabled(7096));
            for (int id : c.clicks) d.Click(id);
            EXPECT_EQ(d.Text(7096), c.width);
            EXPECT_EQ(d.Text(7097), c.height);
            EXPECT_EQ(d.IsEnabled(7096) != 0, c.customEnabled);
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
        // The dialog was cancelled, yet the members follow the clicks as they are made and can be
        // read afterwards.
        EXPECT_EQ(dialog.m_nPaperForm, c.form);
        EXPECT_EQ(dialog.m_nPaperDirection, c.direction);
    }
}

TEST_F(DrawingInfoDialogTest, OkMakesTheProjectFolderAfterTheChecks)
{
    CDlg2DDrawingInfo dialog;
    Fill(dialog, (m_data / "A1.qdw").string());
    responder.Then(1350, [&](CDialogDriver& d) {
        d.Type(7092, "P3");
        d.Type(7093, "");
        // Month 2 and day 30 with the year left at 2024 make a date that does not exist, so the
        // first OK has to be refused.
        d.Type(7099, "2");
        d.Type(7100, "30");
        d.Click(IDOK);
        EXPECT_EQ(d.FocusId(), 7098) << "a date off the calendar";
        EXPECT_FALSE(std::filesystem::exists(m_data / "P3")) << "no folder before the checks pass";
        d.Type(7094, "0");
        d.Type(7100, "28");
        d.Click(IDOK);
        // The messages were not cleared between the two refusals, so one message in all means that
        // the wrong date only moved the focus.
        EXPECT_EQ(messages.Texts().size(), 1u) << "the scale's range";
        EXPECT_FALSE(std::filesystem::exists(m_data / "P3"));
        // Folder, name and date typed earlier are still in the boxes, so correcting the scale is
        // enough for this OK to pass.
        d.Type(7094, "1");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(std::filesystem::is_directory(m_data / "P3"));
    CString path;
    UINT numerator = 0;
    UINT denominator = 0;
    int form = 0;
    int direction = 0;
    double width = 0;
    double height = 0;
    int first[3] = {};
    int second[3] = {};
    CStringArray revisions;
    dialog.GetData(path, numerator, denominator, form, direction, width, height, first, second, revisions);
    // The emptied name falls back to A1, the name in the path given to Fill, now under the new
    // project folder P3.
    EXPECT_EQ(path, (m_data / "P3" / "A1.qdw").string()) << "an empty name gives the old one back";
    EXPECT_EQ(first[1], 2);
    EXPECT_EQ(first[2], 28);
    EXPECT_EQ(denominator, 50u);
}

TEST_F(DrawingInfoDialogTest, NumberFieldsThatHoldNoNumberAreRefusedByName)
{
    const struct {
        int box;
        const char* typed;
        const char* told;   // empty: OK closes the dialog
    } cases[] = {
        {7094, "abc", "「尺度」に整数を入力してください。"},  {7094, "1,5", "「尺度」に整数を入力してください。"},
        {7094, "12mm", "「尺度」に整数を入力してください。"}, {7094, "", "「尺度」に整数を入力してください。"},
        {7094, "1e3", "「尺度」に整数を入力してください。"},  {4104, "abc", "「間口」に数値を入力してください。"},
        {4104, "1,5", "「間口」に数値を入力してください。"},  {4104, "12mm", "「間口」に数値を入力してください。"},
        {4104, "", "「間口」に数値を入力してください。"},     {4104, "nan", "「間口」に数値を入力してください。"},
        {4104, "-3.5", ""},                                {4104, "1e3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        CDlg2DDrawingInfo dialog;
        Fill(dialog, "");
        responder.Then(1350, [&](CDialogDriver& d) {
            d.Type(c.box, c.typed);
            d.Click(IDOK);
            // An accepted value has already closed the dialog, so its controls must not be asked
            // any more.
            if (!*c.told) return;
            EXPECT_EQ(messages.Texts(), std::vector<CString>{c.told});
            EXPECT_EQ(d.FocusId(), c.box);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dialog.DoModal(), *c.told ? IDCANCEL : IDOK);
    }
}

TEST_F(DrawingInfoDialogTest, AFolderThatCannotBeMadeKeepsTheDialog)
{
    // The parent of this data folder does not exist either, so making the project folder inside it
    // fails.
    g_cSystemSettings.m_strDataFolder = (m_folder / "missing" / "data").string().c_str();
    CDlg2DDrawingInfo dialog;
    Fill(dialog, "");
    responder.Then(1350, [&](CDialogDriver& d) {
        d.Type(7092, "P1");
        d.Click(IDOK);
        ASSERT_EQ(messages.Texts().size(), 1u);
        EXPECT_EQ(messages.Texts()[0], "物件フォルダが作成できません");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(DrawingInfoDialogTest, StoneProjectLengthsInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(2);
    // The first two are names with a field of their own in the dialog; the third has none and must
    // come through unchanged.
    m_attributes = {{"施主名", "山田"}, {"間口", "1820"}, {"その他", "x"}};
    CDlg2DDrawingInfo dialog;
    Fill(dialog, "");
    responder.Then(1350, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "山田");
        // The stored lengths are ten times the displayed ones in this unit: 1820 shows as 182, and
        // the 90.5 typed below is stored as 905.
        EXPECT_EQ(d.Text(4104), "182");
        d.Type(4105, "90.5");
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    CString path;
    UINT n = 0;
    int i = 0;
    double w = 0;
    int date[3] = {};
    CStringArray revisions;
    // None of these outputs is looked at, so several of them share a variable; the test goes on to
    // read the attributes.
    dialog.GetData(path, n, n, i, i, w, w, date, date, revisions);
    ASSERT_GE(m_attributes.size(), 4u);
    EXPECT_EQ(m_attributes[1].value, "1820");
    // The pair without a field keeps its place, and the depth, which was not there before, is a
    // pair of its own; hence at least four.
    EXPECT_EQ(m_attributes[2].name, "その他");
    auto depth = std::find_if(m_attributes.begin(), m_attributes.end(), [](const AttributePair& p) { return p.name == "奥行"; });
    ASSERT_NE(depth, m_attributes.end());
    EXPECT_EQ(depth->value, "905");
}

TEST_F(DrawingInfoDialogTest, CancelledAttributeListKeepsEveryPair)
{
    m_attributes = {{"作者名", "佐藤"}, {"施主名", "山田"}, {"旧属性", "x"}};
    CDlg2DDrawingInfo dialog;
    Fill(dialog, "");
    responder.Then(1350, [](CDialogDriver& d) {
        // This click opens the list dialog, whose answer is the one queued next. It runs to its
        // end inside the click, and only then is the outer dialog cancelled.
        d.Click(7091);
        d.Click(IDCANCEL);
    });
    responder.Then(1351, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "ユーザー拡張図面属性");
        EXPECT_EQ(d.Text(7131), "作者名");
        EXPECT_EQ(d.Text(7121), "佐藤");
        // The second row is a built-in name that the drawing has no value for, so the rows follow
        // the built-in names and not the order of the drawing's pairs.
        EXPECT_EQ(d.Text(7132), "図面番号");
        d.Type(7121, "鈴木");
        d.Click(IDCANCEL);
    });
    dialog.DoModal();
    ASSERT_EQ(m_attributes.size(), 3u);
    EXPECT_EQ(m_attributes[0].value, "佐藤");
    // A name outside the built-in ones must not be lost either when the list is cancelled.
    EXPECT_EQ(m_attributes[2].name, "旧属性");
}

TEST_F(DrawingInfoDialogTest, UserAttributeNamesFromTheFile)
{
    // Binary mode writes the bytes as given, with CR LF line ends and text in code page 932, which
    // the reader has to turn back into UTF-8.
    std::ofstream(m_folder / "ExAttrib.txt", std::ios::binary)
        << Cp932FromUtf8("施主名  \r\n\r\n作者名\r\n寸法\r\n");
    const std::vector<CString> names = ReadUserAttributeNames(m_folder.string().c_str());
    // Of the four lines the empty one goes, and so does 作者名, which is built in; the trailing
    // blanks of the first are cut off.
    ASSERT_EQ(names.size(), 2u) << "blank ends, empty lines and the built-in names left out";
    EXPECT_EQ(names[0], "施主名");
    EXPECT_EQ(names[1], "寸法");
    // A missing file gives an empty list and no error.
    EXPECT_TRUE(ReadUserAttributeNames((m_folder / "none").string().c_str()).empty());
}

std::vector<CString> Numbered(int count, const char* prefix)
{
    std::vector<CString> texts;
    // Counts from 1, so Numbered(3, "") gives "1", "2", "3"; a count of 0 gives an empty list.
    for (int i = 1; i <= count; ++i) texts.push_back(FormatString("%s%d", prefix, i));
    return texts;
}

TEST_F(DrawingInfoDialogTest, RevisionPagesAndTheNewEntry)
{
    const struct {
        int count;
        const char* typed;
        const char* firstLabel;
        bool previous;
        std::size_t after;
    } cases[] = {{10, "改訂11", "11", true, 11}, {0, "", "1", false, 0}, {3, "改訂4", "4", false, 4}};
    for (const auto& c : cases) {
        std::vector<CString> labels = Numbered(c.count, "");
        InfoListPages pages = MakeInfoListPages(labels, Numbered(c.count, "改訂"));
        responder.Then(1351, [&](CDialogDriver& d) {
            const int row = c.count % 10;
            // Labels start at 7131 and value boxes at 7121, so row 3 uses 7134 and 7124.
            EXPECT_EQ(d.Text(7131 + row), c.firstLabel) << c.count;
            EXPECT_EQ(d.IsEnabled(7119) != 0, c.previous) << c.count;
            EXPECT_FALSE(d.IsEnabled(7120));
            d.Type(7121 + row, c.typed);
            d.Click(IDOK);
        });
        // The dialog writes its edits into these pages, so they must outlive it; they are read
        // back after OK.
        CDlg2DInfoList list(pages, 1);
        ASSERT_EQ(list.DoModal(), IDOK);
        std::vector<CString> values;
        ReadInfoListPages(pages, nullptr, &values);
        ASSERT_EQ(values.size(), c.after) << c.count;
        if (c.after) EXPECT_EQ(values.back(), c.typed);
    }
}

TEST_F(DrawingInfoDialogTest, AttributePagesAreAllReachable)
{
    // Twenty-five pairs make pages of 10, 10 and 5 rows.
    InfoListPages pages = MakeInfoListPages(Numbered(25, "属性"), Numbered(25, "値"));
    responder.Then(1351, [](CDialogDriver& d) {
        EXPECT_FALSE(d.IsEnabled(7119));
        d.Type(7121, "変更");
        d.Click(7120);
        EXPECT_EQ(d.Text(7131), "属性11");
        EXPECT_TRUE(d.IsEnabled(7120)) << "a third page follows";
        d.Click(7120);
        EXPECT_EQ(d.Text(7131), "属性21");
        // The last page has five pairs, so the fifth value box, 7125, is open and the sixth, 7126,
        // is closed.
        EXPECT_TRUE(d.IsEnabled(7125));
        EXPECT_FALSE(d.IsEnabled(7126));
        EXPECT_FALSE(d.IsEnabled(7120));
        d.Click(7119);
        // Going back shows the second page with its own values; the text typed on the first page
        // must not have leaked into the same box.
        EXPECT_EQ(d.Text(7121), "値11");
        d.Click(IDOK);
    });
    CDlg2DInfoList list(pages, 0);
    ASSERT_EQ(list.DoModal(), IDOK);
    // OK was pressed on the second page, so the edit on the first had to be stored when that page
    // was left.
    EXPECT_EQ(pages[0].values[0], "変更") << "edits of a page left are kept";
}

}  // namespace
