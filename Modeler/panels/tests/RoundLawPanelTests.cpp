// The law panel of the edge-chain rounds: the joints of the chain by length, rows kept sorted and unique, the end
// rows kept, sizes in the display unit returned as they were, the mode radios and a chain that cannot be measured.
#include "Dialog.h"
#include "panels/DlgRoundLaw.h"
#include "KitCore.h"
#include "KitGeometry.h"
#include "PanelFixture.h"
#include "shell/PanelSupport.h"

#include <vector>

namespace {

// Two lines end to end, 30 and 10 long.
class RoundLawPanelTest : public PanelTest {
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        lines[0] = {{0, 0, 0}, {30, 0, 0}};
        lines[1] = {{30, 0, 0}, {30, 10, 0}};
        curves[0] = {16, &lines[0], 1, {0, 0}};
        curves[1] = {16, &lines[1], 1, {0, 0}};
        chain = {2, curves};
        panel.m_rows.Add(CCoord(0, 0, 0));
        panel.m_rows.Add(CCoord(1, 0, 0));
    }

    static CListCtrl& List(CDialogDriver& d) { return *dynamic_cast<CListCtrl*>(d.Dialog().GetDlgItem(5802)); }
    static std::vector<std::string> Column(CDialogDriver& d, int column)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < List(d).GetItemCount(); ++i) texts.push_back(List(d).GetItemText(i, column));
        return texts;
    }
    static void ClickRow(CDialogDriver& d, int row)
    {
        CRect rect;
        ASSERT_TRUE(List(d).GetItemRect(row, &rect, LVIR_BOUNDS));
        List(d).SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rect.left + 4, (rect.top + rect.bottom) / 2));
    }
    static void Add(CDialogDriver& d, const char* position, const char* value)
    {
        d.Type(5803, position);
        d.Type(5804, value);
        d.Click(5363);
    }

    dbCvLine lines[2];
    dbCurve curves[2];
    CurveSeq chain;
    CDlgRoundLaw panel;
};

// The markers the panel draws: point and colour.
std::vector<std::pair<std::vector<double>, int>> g_markers;
int RecordMarker(int mode, int count, const double (*points)[3], const int* attr, int, int, int)
{
    if (mode == 768)
        for (int i = 0; i < count; ++i) g_markers.push_back({{points[i][0], points[i][1], points[i][2]}, attr[0]});
    return 1;
}

TEST_F(RoundLawPanelTest, TheJointsFollowTheLengthsOfTheCurvesAndEachRowIsMarkedOnTheChain)
{
    auto* const saved = dr_Marker;
    dr_Marker = &RecordMarker;
    g_markers.clear();
    panel.m_rows.InsertAt(1, CCoord(0.75, 4, 0));
    responder.Then(1137, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(panel.DoModalWith(32705, &chain), IDCANCEL);
    dr_Marker = saved;
    using Marker = std::pair<std::vector<double>, int>;
    EXPECT_EQ(g_markers, (std::vector<Marker>{{{0, 0, 0}, 3}, {{30, 0, 0}, 3}, {{30, 10, 0}, 3}}));
    ASSERT_EQ(panel.m_joints.size(), 3u);
    EXPECT_DOUBLE_EQ(panel.m_joints[0], 0);
    EXPECT_DOUBLE_EQ(panel.m_joints[1], 0.75);
    EXPECT_DOUBLE_EQ(panel.m_joints[2], 1);
    double end[3];
    ASSERT_TRUE(panel.PointAt(0.75, end));
    EXPECT_DOUBLE_EQ(end[0], 30);
    EXPECT_DOUBLE_EQ(end[1], 0);
}

TEST_F(RoundLawPanelTest, RowsAreInsertedByPositionAndAPositionIsTakenOnce)
{
    responder.Then(1137, [this](CDialogDriver& d) {
        Add(d, "0.5", "20");
        EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"0.00", "0.50", "1.00"}));
        EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"0.00", "20.00", "0.00"}));
        EXPECT_FALSE(d.IsEnabled(5363)) << "a row lies at 0.5 already";
        Add(d, "0.25", "5");
        EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"0.00", "0.25", "0.50", "1.00"}));
        // Moving the row at 0.25 onto 0.5 is refused too.
        ClickRow(d, 1);
        d.Type(5803, "0.5");
        EXPECT_FALSE(d.IsEnabled(5364));
        d.Type(5803, "0.75");
        d.Click(5364);
        EXPECT_EQ(Column(d, 0), (std::vector<std::string>{"0.00", "0.50", "0.75", "1.00"}));
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32705, &chain), IDOK);
    ASSERT_EQ(panel.m_rows.GetSize(), 4);
    EXPECT_DOUBLE_EQ(panel.m_rows[2].x, 0.75);
    EXPECT_DOUBLE_EQ(panel.m_rows[2].y, 5);
    EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(RoundLawPanelTest, TheEndRowsChangeTheirSizeButAreNeitherMovedNorDeleted)
{
    responder.Then(1137, [this](CDialogDriver& d) {
        Add(d, "0.5", "20");
        EXPECT_FALSE(d.IsEnabled(5090)) << "no row selected";
        for (int row : {0, 2}) {
            ClickRow(d, row);
            EXPECT_FALSE(d.IsEnabled(5090)) << row;
            d.Type(5803, "0.3");
            EXPECT_FALSE(d.IsEnabled(5364)) << row;
            d.Type(5803, row == 0 ? "0" : "1");
            d.Type(5804, "10");
            EXPECT_TRUE(d.IsEnabled(5364)) << row;
            d.Click(5364);
        }
        ClickRow(d, 1);
        EXPECT_TRUE(d.IsEnabled(5090));
        d.Click(5090);
        EXPECT_EQ(Column(d, 1), (std::vector<std::string>{"10.00", "10.00"}));
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32706, &chain), IDOK);
    ASSERT_EQ(panel.m_rows.GetSize(), 2);
    EXPECT_DOUBLE_EQ(panel.m_rows[0].x, 0);
    EXPECT_DOUBLE_EQ(panel.m_rows[1].x, 1);
    EXPECT_DOUBLE_EQ(panel.m_rows[1].y, 10);
}

TEST_F(RoundLawPanelTest, SizesShowInTheDisplayUnitAndComeBackAsTheyWere)
{
    const struct {
        int unit;
        int precision;
        const char* shown;
        double position;   // typed as "%g"
        double size;       // millimetres, typed in the unit
    } cases[] = {
        {2, 2, "0.20", 0.5, 2.0},      // centimetres
        {0, 0, "10", 0.5, 10.0},       // no decimals: the position is not rounded to 0 or 1
        {0, 1, "3.3", 0.125, 3.333},   // typed rows keep their typed digits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        g_cSystemSettings.SetUnit(c.unit);
        g_cSystemSettings.m_nLengthPrecision = c.precision;
        CDlgRoundLaw law;
        law.m_rows.Add(CCoord(0, 2, 0));
        law.m_rows.Add(CCoord(1, 2, 0));
        responder.Then(1137, [&](CDialogDriver& d) {
            double typed = c.size;
            ToDisplayUnit(typed);
            Add(d, FormatString("%g", c.position).c_str(), FormatString("%g", typed).c_str());
            EXPECT_EQ(Column(d, 1)[1], c.shown);
            d.Click(IDOK);
        });
        ASSERT_EQ(law.DoModalWith(32705, &chain), IDOK);
        ASSERT_EQ(law.m_rows.GetSize(), 3);
        EXPECT_DOUBLE_EQ(law.m_rows[0].y, 2);
        EXPECT_DOUBLE_EQ(law.m_rows[1].x, c.position);
        EXPECT_NEAR(law.m_rows[1].y, c.size, 1e-9);
    }
}

TEST_F(RoundLawPanelTest, TheModeAndTheWordingFollowTheCommand)
{
    panel.m_nMode = 4;
    responder.Then(1137, [](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4403), 1);
        EXPECT_EQ(d.Check(4401), 0);
        EXPECT_EQ(d.Text(5057), "面取り位置(&P)");
        EXPECT_EQ(d.Text(5062), "面取り値(&V)");
        d.Click(4402);
        d.Click(IDOK);
    });
    ASSERT_EQ(panel.DoModalWith(32706, &chain), IDOK);
    EXPECT_EQ(panel.m_nMode, 3);
}

TEST_F(RoundLawPanelTest, AChainThatCannotBeMeasuredIsToldWithoutThePanel)
{
    curves[1].kind = 4711;
    EXPECT_EQ(panel.DoModalWith(32705, &chain), 2);
    EXPECT_EQ(messages.Texts(), (std::vector<CString>{"指定した曲線列のパラメータ化に失敗しました。"}));
    EXPECT_EQ(dbErrCode, 0);
}

}  // namespace
