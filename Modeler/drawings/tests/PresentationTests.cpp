// The presentation drawing and the parts list dialogs in a started program: the title line, the page number and
// company name, the parts table's columns, the balloon spreading, the number check, the settings pages,
// the whole command on a grave of four stones (the saved sheet read back and its picture), and the parts list CSV.
#include "AfxRes.h"
#include "2D/CDR2D_Balloon.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CDR2D_Text.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dObj.h"
#include "2D/CChildFrame2D.h"
#include "2D/CDr2dView.h"
#include "2D/Geo2d.h"
#include "framework/CommandManager.h"
#include "Cp932.h"
#include "DialogResponder.h"
#include "testing/FileSizeLimit.h"
#include "Lib/DisplayList.h"
#include "DlgChooseVariant.h"
#include "DocTemplate.h"
#include "Lib/IdArray.h"
#include "shell/ModelerView.h"
#include "drawings/DlgPartsList.h"
#include "drawings/DlgPresentationGroups.h"
#include "drawings/DlgPresentationPages.h"
#include "drawings/DlgTableColumns.h"
#include "DocumentFixture.h"
#include "2D/DrawingPicture.h"
#include "FileDialog.h"
#include "ImageBitmap.h"
#include "PrintDialog.h"
#include "Printing.h"
#include "GenerationSettingsProbe.h"
#include "Lib/InfModel.h"
#include "KitCore.h"
#include "shell/MainFrame.h"
#include "Lib/MirrorBody.h"
#include "stone/PartsList.h"
#include "PartsTable.h"
#include "drawings/PresentationDrawing.h"
#include "SheetFooter.h"
#include "shell/SystemSettings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <limits>
#include <regex>
#include <fstream>
#include <sstream>

namespace {

// What a command writes on its standard output.
std::string OutputOf(const std::string& command)
{
    std::string output;
    // A pipe that cannot be opened gives an empty string, and the command's exit status is
    // dropped, so a caller has to judge by the text it gets back.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[512];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// The texts of the drawing with their insertion points.
struct PlacedText {
    CString text;
    double x = 0, y = 0;
    const CDR2D_Layer* layer = nullptr;
};
// Lists the texts in the order of the kernel's entities. The tests rely on that order when they
// pick a text by its index or compare the list before and after a call.
std::vector<PlacedText> TextsOf(const CDR2D_Kernel& kernel)
{
    std::vector<PlacedText> texts;
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (const auto* pText = dynamic_cast<const CDR2D_Text*>(pEntity)) {
            // Texts that belong to a group are left out, so the counts and searches in the tests
            // see only texts standing on their own.
            if (pText->GetOwnerGroup()) continue;
            const Geo2dPoint at = *pText->GetOrigin();
            texts.push_back({*pText->GetString(), at.x, at.y, pText->GetLayer()});
        }
    return texts;
}
// Returns the first exact match, or null. The pointer goes into the caller's vector and is good
// only while that vector lives unchanged.
const PlacedText* FindText(const std::vector<PlacedText>& texts, const CString& text)
{
    for (const PlacedText& t : texts)
        if (t.text == text) return &t;
    return nullptr;
}

// The balloons of the drawing.
std::vector<const CDR2D_Balloon*> BalloonsOf(const CDR2D_Kernel& kernel)
{
    std::vector<const CDR2D_Balloon*> balloons;
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (const auto* pBalloon = dynamic_cast<const CDR2D_Balloon*>(pEntity)) balloons.push_back(pBalloon);
    return balloons;
}

// Returns null when no layer has the number, so the tests assert the result before using it.
CDR2D_Layer* LayerNumbered(const CDR2D_Kernel& kernel, int number)
{
    for (CDR2D_Layer* pLayer : kernel.GetDrawLayers())
        if (pLayer->GetNumber() == number) return pLayer;
    return nullptr;
}

// Saves the parts list's settings and rows' owner and puts them back.
class PresentationTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // The settings are moved out rather than copied, which leaves the global ones in an
        // unspecified state. The assignment of a fresh CStoneSettings below is therefore needed:
        // it starts the test from the defaults.
        m_saved = std::make_unique<CStoneSettings>();
        *m_saved = std::move(static_cast<CStoneSettings&>(g_cPartsList));
        static_cast<CStoneSettings&>(g_cPartsList) = CStoneSettings();
        m_company = g_cSystemSettings.m_strCompanyName;
        m_dataFolder = g_cSystemSettings.m_strDataFolder;
        // The data folder points into the test's own file folder for the length of the test;
        // TearDown puts the former one back.
        g_cSystemSettings.m_strDataFolder = Files().string();
    }
    void TearDown() override
    {
        // The rows and the project name a test left behind are emptied here, before the saved
        // settings go back and before the base fixture takes its document down.
        g_cPartsList.ClearRows();
        g_cPartsList.m_strProject.Empty();
        static_cast<CStoneSettings&>(g_cPartsList) = std::move(*m_saved);
        g_cSystemSettings.m_strCompanyName = m_company;
        g_cSystemSettings.m_strDataFolder = m_dataFolder;
        DocumentFixture::TearDown();
    }

    // A block on a body of its own with its lower face centred on (x, y, z) of the current frame.
    int Stone(double x, double y, double z, double width, double depth, double height)
    {
        // The frame's origin is given in the frame that is current at the call, and it becomes the
        // current one. Positions therefore add up from stone to stone, and the order of the calls
        // matters.
        const CString frame =
            FormatString("#h{Plane[[%f,%f,%f],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", x, y, z);
        const CString block = FormatString("#c{Coord[0,0,0]} #l{%f} #l{%f} #l{%f} $Block;", width, depth, height);
        // Returns 0 when either command fails, otherwise the number of the new body, so callers
        // can test the result as a truth value.
        if (!m_document->ExecuteCommand(frame, 1, 0) || !m_document->ExecuteCommand(block, 1, 0)) return 0;
        return rbBCurrent();
    }
    // Sets the part attributes on the first shell of the body: name, number, material and a fixed
    // finish. Stones tagged with the same number are gathered into one row of the parts list by
    // the tests below.
    void Tag(int body, const char* name, int number, const char* material = "白御影")
    {
        int count = 0;
        int* shells = rbBShell(body, &count);
        // The shell number is read before the array is freed; a body without shells gives 0.
        const int shell = count > 0 ? shells[0] : 0;
        db_Free(shells);
        const CString text = FormatString("#S{SH[%d,%d]} #U{\"%s\"} #K{%d} #U{\"%s\"} #U{\"本磨き\"} #U{\"\"} #U{\"\"} "
                                          "#K{0} $SetSStoneAtter;",
                                          body, shell, name, number, material);
        // A failed assertion leaves only this helper; the calling test records the failure and
        // goes on.
        ASSERT_TRUE(m_document->ExecuteCommand(text, 1, 0));
    }
    // The grave: base 900 x 600 x 150, upper base 600 x 400 x 150 and die 300 x 250 x 600 stacked, a vase on the
    // base; each numbered and named, their groups output.
    void Grave()
    {
        // Each frame is placed in the one before.
        const int base = Stone(0, 0, 0, 900, 600, 150);
        // The origins add up: the upper base stands at z 150 and the die at 150 + 150 = 300. The
        // vase's z of -150 brings it back to 150, the top of the base, and its centre at (-375,
        // -225) puts its sides flush with the base's corner at (-450, -300).
        const int upper = Stone(0, 0, 150, 600, 400, 150);
        const int die = Stone(0, 0, 150, 300, 250, 600);
        const int vase = Stone(-375, -225, -150, 150, 150, 300);
        ASSERT_TRUE(base && upper && die && vase);
        Tag(base, "台石", 1);
        Tag(upper, "上台", 2);
        Tag(die, "竿石", 3);
        Tag(vase, "花立", 4);
        // The tests use this order by index: 0 is the base, 1 the upper base, 2 the die and 3 the
        // vase.
        m_bodies = {base, upper, die, vase};
    }
    void OutputGroups()
    {
        // Marks the group of each listed body for output. Bodies a test adds after Grave have to
        // be pushed into m_bodies first, or they are not reached here.
        for (int body : m_bodies)
            if (auto* pBody = dynamic_cast<CBody*>(m_document->GetDisplayList()->FindElement(2, body, 0)))
                pBody->m_bGroupOutput = 1;
    }
    // The project "山田家": a project folder holding its list file, the model inside it.
    std::filesystem::path Project()
    {
        const std::filesystem::path folder = Files() / "山田家";
        std::filesystem::create_directories(folder);
        // Writing an empty string is enough to create the list file; it has no rows.
        std::ofstream(folder / "山田家.csv") << "";
        // Only the path is set, the model itself is not saved. The tests then look for the
        // command's sheet beside this path.
        m_document->GetModelInfo()->path = (folder / "山田家.wjl").string();
        return folder;
    }
    // Returns null when no window is active or the active one is not a drawing window. The Cancel
    // test uses this to show that no sheet was opened.
    CDr2dDoc* ActiveDrawing() const
    {
        auto* pFrame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
        return pFrame && pFrame->GetDrawingView() ? pFrame->GetDrawingView()->GetDocument() : nullptr;
    }
    // The command run with OK on each of its four pages; the drawing it leaves active.
    CDr2dDoc* PresentOnEveryPageOk()
    {
        // The answers are queued before the command runs, because its pages are modal and Execute
        // does not return until they are closed. The order is paper, views, groups, table, and
        // nothing may stay pending at the end.
        CDialogResponder responder;
        for (const UINT page : {1520, 1620, 1521, 1522}) responder.Then(page, [](CDialogDriver& d) { d.Click(IDOK); });
        CCommandManager::Execute(37304);
        EXPECT_EQ(responder.Pending(), 0);
        return ActiveDrawing();
    }

    std::unique_ptr<CStoneSettings> m_saved;
    CString m_company, m_dataFolder;
    // The bodies of the current test's grave, filled by Grave and extended by tests that add
    // stones.
    std::vector<int> m_bodies;
};

TEST_F(PresentationTest, TitleLinePageNumberAndCompanyNameStandWhereTheSettingsSay)
{
    m_app->NewDrawingDocument();
    CDr2dDoc* pDoc = ActiveDrawing();
    ASSERT_NE(pDoc, nullptr);
    CPartsList& list = g_cPartsList;
    list.bPageAdd = 1;
    list.nPageStart = 1;
    list.dPageSize = 6;
    list.m_strProject = "山田家";
    g_cSystemSettings.m_strCompanyName = "石材店株式会社大";   // 8 full-width characters, 40 wide
    // The date is 48 long and ends at the right margin, or 5 left of the first page's number on the title line.
    const struct {
        // The form picks the bare number, "-n-" or "No.n". The position picks bottom left, bottom
        // middle, bottom right or top right. The index counts from 0, so with a start page of 1 an
        // index of 11 is written as 12.
        int form, pos, index, writeName;
        // In the middle position "-1-" is 3 half-width characters of 3, so it starts at 210 - 4.5
        // = 205.5.
        const char* text;  // null: none written
        double x, y;
        // The room kept free is that of the first page's number, not of the current one. For
        // "-12-" at the top right the date ends at 410 - (3 * 3 + 5) = 396, while the number
        // itself starts at 410 - 4 * 3 = 398.
        double dateEnd, companyEnd;
    } cases[] = {
        {1, 1, 0, 1, "-1-", 420 * 0.5 - 3 * 6 * 0.5 * 0.5, 10, 410, 410},
        {0, 0, 11, 1, "12", 10, 10, 410, 410},
        {2, 2, 0, 1, "No.1", 410 - 4 * 3, 10, 410, 410 - (5 * 3 + 5)},   // the sample "No.11"
        {0, 3, 0, 1, "1", 410 - 3, 280, 410 - (3 + 5), 410},
        {1, 3, 11, 1, "-12-", 410 - 4 * 3, 280, 410 - (3 * 3 + 5), 410},   // the first page's "-1-"
        {0, 3, 0, 0, nullptr, 0, 0, 410 - (3 + 5), 410},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos << " " << c.index);
        list.nPageForm = c.form;
        list.nPagePos = c.pos;
        list.bWriteName = c.writeName;
        // The cases share one drawing, so the texts already there are counted and later cut off
        // the front of the list. This works because new texts come after the old ones.
        const std::size_t before = TextsOf(pDoc->GetKernel()).size();
        // The order of these three calls fixes the indexes below: title 0, date 1, then the page
        // number if there is one, and the company name last.
        WriteTitleLine(420, 280, 10, *pDoc);
        WritePageNumber(420, 280, 10, c.index, *pDoc);
        WriteCompanyName(420, 10, *pDoc);
        std::vector<PlacedText> texts = TextsOf(pDoc->GetKernel());
        texts.erase(texts.begin(), texts.begin() + std::ptrdiff_t(before));
        ASSERT_EQ(texts.size(), c.text ? 4u : 3u);
        EXPECT_EQ(texts[0].text, CString("物件名：山田家"));
        EXPECT_NEAR(texts[0].x, 10, 1e-9);
        // Only the insertion point is known, so the date's length of 48 is added to reach its
        // right end.
        EXPECT_NEAR(texts[1].x + 48, c.dateEnd, 1e-9);
        for (int i : {0, 1}) EXPECT_NEAR(texts[std::size_t(i)].y, 280, 1e-9);
        if (c.text) {
            EXPECT_EQ(texts[2].text, CString(c.text));
            EXPECT_NEAR(texts[2].x, c.x, 1e-9);
            EXPECT_NEAR(texts[2].y, c.y, 1e-9);
        }
        // Read from the back, since the company name has index 3 with a page number and index 2
        // without one.
        EXPECT_NEAR(texts.back().x + 40, c.companyEnd, 1e-9);
        EXPECT_NEAR(texts.back().y, 10, 1e-9);
    }
}

TEST_F(PresentationTest, TableColumnsShareTheWidthAndAllOffMakesNoTable)
{
    CStoneAttr row;
    row.m_nNumber = 7;
    row.m_strName = "竿石";
    row.m_nQuantity = 2;
    const std::vector<const CStoneAttr*> rows {&row};
    // Left 10, lower 16, right 200, upper 140: the columns have a width of 190 to share.
    const PartsTableArea area {10, 16, 200, 140};
    CPartsList& list = g_cPartsList;
    list.m_aTableColumns.fill(0);
    PartsTableLayout t = LayoutPartsTable(rows, nullptr, area);
    EXPECT_TRUE(t.empty);
    // With no column switched on the weights sum to zero, and a share computed from that sum would
    // be not a number. The edges have to stay usable numbers even for the empty table.
    for (double e : t.edges) EXPECT_FALSE(std::isnan(e));

    // Column 2 is the name and column 9 the quantity. Column i lies between edges i and i + 1.
    list.m_aTableColumns[2] = list.m_aTableColumns[9] = 1;
    t = LayoutPartsTable(rows, nullptr, area);
    ASSERT_FALSE(t.empty);
    // Name: max(8 title bytes, 4) + 2 = 10; quantity: max(4, 1 + 1) + 2 = 6.
    const double share = (190 - 1.6) / 16;
    // The share is 188.4 / 16 = 11.775 for one unit of weight. The name gets 117.75 + 0.8 = 118.55
    // and the quantity 70.65 + 0.8 = 71.45, which together fill the 190, so the other columns take
    // no width.
    EXPECT_NEAR(t.edges[3] - t.edges[2], 10 * share + 0.8, 1e-9);
    EXPECT_NEAR(t.edges[10] - t.edges[9], 6 * share + 0.8, 1e-9);
    EXPECT_NEAR(t.edges[16], 200, 1e-9);
    EXPECT_LE(t.k, 7.2);
    EXPECT_TRUE(t.total);
    EXPECT_EQ(t.rows, 2);

    // Right-aligned numbers end half a character (counting one more) before the edge; texts start at x1.
    m_app->NewDrawingDocument();
    CDr2dDoc* pDoc = ActiveDrawing();
    ASSERT_NE(pDoc, nullptr);
    // With the setting at 1 a text starts at the left edge of its cell; with 0 it is centred. The
    // number in column 1 is set to the right either way it is called here, with the setting at 1.
    list.nTextArrange = 1;
    WriteTableCellText(1, 20, 40, 50, 4, 4, "12", "ＭＳ 明朝", *pDoc);
    WriteTableCellText(2, 20, 40, 60, 4, 4, "竿石", "ＭＳ 明朝", *pDoc);
    list.nTextArrange = 0;
    WriteTableCellText(2, 20, 40, 70, 4, 4, "竿石", "ＭＳ 明朝", *pDoc);
    const std::vector<PlacedText> texts = TextsOf(pDoc->GetKernel());
    // The cell texts are checked from the back of the list, so anything the new drawing may
    // already hold does not shift the indexes.
    ASSERT_GE(texts.size(), 3u);
    // "12" counts as 3 half-width characters of 2, so it starts at 40 - 6 = 34. The centred name
    // counts as 4 + 1 of them, 10 wide, and starts at (60 - 10) / 2 = 25 between the edges 20 and
    // 40.
    EXPECT_NEAR(texts[texts.size() - 3].x, 40 - 3 * 4 * 0.5, 1e-9);
    EXPECT_NEAR(texts[texts.size() - 2].x, 20, 1e-9);
    EXPECT_NEAR(texts[texts.size() - 1].x, (60 - 5 * 0.5 * 4) * 0.5, 1e-9);
}

TEST_F(PresentationTest, CrowdedBalloonsSpreadAroundTheGuide)
{
    CPartsList& list = g_cPartsList;
    list.nBalloonTxt = 0;
    list.bBalloonOval = 0;
    // The expected distances are written in terms of the configured balloon radius, so the test
    // follows a change of that setting.
    const double C = g_cDr2dObj.m_balloon.radius;
    const Geo2dPoint V {100, 100, 0};
    GuideQuarter arcs[4];
    // Four quarters, numbered 1 to 4, make up one guide curve about V with half axes 50 and 40.
    for (int k = 0; k < 4; ++k) arcs[k] = {100, 100, 50, 40, k + 1};
    BalloonSet set;
    // Just above and just below the right end of the horizontal line through V.
    set.balloons = {{150, 100.5, 0}, {150, 99.5, 0}};
    // Balloons, parts, texts and angles run in parallel: entry i of each describes the same
    // balloon. The angles are taken from V to the balloon's position, so they are computed after
    // the positions are set.
    set.parts = {{120, 101, 0}, {120, 99, 0}};
    set.texts = {"1", "2"};
    for (const Geo2dPoint& q : set.balloons) set.angles.push_back(Geo2dAngleOfLine(&V, &q));
    // The return value tells whether anything had to move. The two start 1 apart and end at 1.05 C
    // on either side of the line through V, so their centres are 2.1 C apart.
    EXPECT_EQ(SpreadBalloons(set, V, 150, 50, 140, 60, arcs), 1);
    // Sorted because the test does not care which of the two balloons goes up.
    std::vector<double> heights {set.balloons[0].y, set.balloons[1].y};
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights[0], 100 - 1.05 * C, 1e-9);
    EXPECT_NEAR(heights[1], 100 + 1.05 * C, 1e-9);

    BalloonSet one;
    one.balloons = {{150, 120, 0}};
    one.parts = {{120, 110, 0}};
    one.texts = {"1"};
    one.angles = {Geo2dAngleOfLine(&V, &one.balloons[0])};
    // A single balloon has no neighbour to clear, so the result is 0.
    EXPECT_EQ(SpreadBalloons(one, V, 150, 50, 140, 60, arcs), 0);

    // A step that does not advance, and a walk off the end of the quarter, find nothing.
    Geo2dPoint out {1, 2, 0};
    EXPECT_EQ(FindPointAlongCurve(arcs[0].At(0.5), &out, 0.0, 1, arcs[0], 1), 0);
    // The walk starts just before the end of the quarter with a distance of 10 still to clear, and
    // it does not go on into another quarter. The output point must keep its old value when
    // nothing is found.
    EXPECT_EQ(FindPointAlongCurve(arcs[0].At(0.99), &out, 5, 10, arcs[0], 1), 0);
    EXPECT_EQ(out.x, 1);
    // In steps of 5 the first point farther than 4 from the start is accepted; the check below
    // measures the straight distance.
    EXPECT_EQ(FindPointAlongCurve(arcs[0].At(0.5), &out, 5, 4, arcs[0], 1), 1);
    EXPECT_GT(std::hypot(out.x - arcs[0].At(0.5).x, out.y - arcs[0].At(0.5).y), 4);
}

TEST(NumberCheckTest, FindingsNameTheFirstDifference)
{
    // Builds one list row with just the fields the check compares; the volume stays 1 unless a
    // case gives another.
    auto row = [](int number, const char* name, const char* size, double cut, double volume = 1) {
        auto r = std::make_unique<CStoneAttr>();
        r->m_nNumber = number;
        r->m_strName = name;
        r->m_strSize = size;
        r->m_dCutVolume = cut;
        r->m_dVolume = volume;
        return r;
    };
    struct Case {
        const char* what;
        std::vector<std::unique_ptr<CStoneAttr>> rows;
        std::vector<std::string> messages;
        // One pair for each finding to examine: whether the sizes agree, and whether the cut
        // counts agree.
        std::vector<std::pair<bool, bool>> lines;
    };
    std::vector<Case> cases;
    cases.push_back({"names", {}, {"【竿石】 と 【上台】 に 5 番が設定されています。"}, {{true, false}}});
    // The rows are pushed in afterwards because they are held by unique_ptr, which an initializer
    // list could not move from. The two stones share number 5 and their size, but their cut counts
    // 1 and 2 differ, hence true and false.
    cases.back().rows.push_back(row(5, "竿石", "300×250×600", 1));
    cases.back().rows.push_back(row(5, "上台", "300×250×600", 2));
    cases.push_back({"cut counts", {}, {"7 番の 【竿石】 と 【竿石】 の切数が異なります。"}, {{true, false}}});
    cases.back().rows.push_back(row(7, "竿石", "300×250×600", 1.20));
    cases.back().rows.push_back(row(7, "竿石", "300×250×600", 1.25));
    cases.push_back({"same part", {}, {"3 番と 4 番の 【花立】 は同一部材です。"}, {{true, true}}});
    // Here the numbers differ while name, size, cut count and volume agree, so the finding is one
    // part carrying two numbers.
    cases.back().rows.push_back(row(3, "花立", "150×150×300", 1));
    cases.back().rows.push_back(row(4, "花立", "150×150×300", 1));
    cases.push_back({"three names", {}, {"a", "b", "c"}, {}});
    // Three rows under one number with three names form three pairs, and three findings are
    // expected. The letters above only stand for that count: with no line pairs given, the
    // messages are not compared.
    for (const char* name : {"甲", "乙", "丙"}) cases.back().rows.push_back(row(2, name, "1×1×1", 1));
    cases.push_back({"consistent", {}, {}, {}});
    cases.back().rows.push_back(row(1, "竿石", "300×250×600", 1));
    cases.back().rows.push_back(row(2, "上台", "600×400×150", 2));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The check takes plain pointers; the rows stay owned by the case.
        std::vector<CStoneAttr*> rows;
        for (const auto& r : c.rows) rows.push_back(r.get());
        const std::vector<NumberFinding> findings = FindNumberConflicts(rows);
        // Stops here on a wrong count, since the loop below indexes the findings by the expected
        // entries.
        ASSERT_EQ(findings.size(), c.messages.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(findings[i].message, CString(c.messages[i]));
            EXPECT_EQ(findings[i].sameSize, c.lines[i].first);
            EXPECT_EQ(findings[i].sameCount, c.lines[i].second);
        }
    }
}

TEST_F(PresentationTest, PaperPageNeedsBothSizesOfAtLeastOneMillimetre)
{
    CDlgPresentationPaper page;
    CDialogResponder responder;
    responder.Then(1520, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(IDOK), CString("次  へ"));
        d.Click(4409);   // landscape
        d.Click(4404);   // B3
        // Landscape puts the longer side first, so B3 reads 514 by 368. The size fields are locked
        // for a fixed paper and open up for the free one.
        EXPECT_EQ(d.Text(4101), CString("514"));
        EXPECT_EQ(d.Text(4102), CString("368"));
        EXPECT_FALSE(d.IsEnabled(4101));
        d.Click(4407);   // free
        EXPECT_TRUE(d.IsEnabled(4101));
        d.Type(4101, "0.5");
        EXPECT_FALSE(d.IsEnabled(IDOK));
        // The height alone is now acceptable, but OK has to stay disabled until the width is too.
        // A width of exactly 1 passes.
        d.Type(4102, "100");
        EXPECT_FALSE(d.IsEnabled(IDOK)) << "the width still reads 0.5";
        d.Type(4101, "1");
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
    });
    ASSERT_EQ(page.DoModal(), IDOK);
    // Read after the page has closed: OK has to carry the choice and the typed sizes into the
    // members.
    EXPECT_EQ(page.m_nKind, kFreePaper);
    EXPECT_EQ(page.m_nOrientation, 1);
    EXPECT_EQ(page.m_dWidth, 1);
    EXPECT_EQ(page.m_dHeight, 100);
    EXPECT_EQ(PaperCodeOf(3), 9);
    EXPECT_EQ(PaperCodeOf(2), 5);
}

TEST_F(PresentationTest, ViewPageWritesItsSettingsAtOnce)
{
    CPartsList& list = g_cPartsList;
    // A known start for the cycling below, which depends on the current view.
    list.nLayoutLeft = 37610;
    list.nDirectionSub = 0;
    list.bExplodeRight = 1;
    CDlgPresentationViews page;
    CDialogResponder responder;
    responder.Then(1620, [&](CDialogDriver& d) {
        for (int id : {8109, 8108, 8107, 4221, 4222}) EXPECT_FALSE(d.IsEnabled(id)) << id;
        std::vector<int> seen;
        // Five clicks step through the five views and come back to the first: 37610 is the start
        // and also the last value seen. The setting is read while the page is still open, which
        // shows it is written at each click.
        for (int i = 0; i < 5; ++i) {
            d.Click(4212);
            seen.push_back(list.nLayoutLeft);
        }
        EXPECT_EQ(seen, (std::vector<int> {37604, 37605, 37609, 37606, 37610}));
        EXPECT_EQ(d.Text(4211), CString("アイソメ図"));
        d.Click(4301);
        // Switching this on enables control 8108, which was disabled at the start of the page.
        EXPECT_EQ(list.nDirectionSub, 1);
        EXPECT_TRUE(d.IsEnabled(8108));
        // The sixth click moves on from 37610 to 37604. Cancel then closes the page, and that
        // value has to remain.
        d.Click(4212);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(page.DoModal(), IDCANCEL);
    EXPECT_EQ(list.nLayoutLeft, 37604) << "kept after Cancel";
}

TEST_F(PresentationTest, ColumnDialogHidesAUserColumnWithoutCaption)
{
    CPartsList& list = g_cPartsList;
    list.m_attrFormat.m_strPartUser1Caption = "産地";
    list.m_attrFormat.m_strPartUser2Caption.Empty();
    // Every column starts switched on, so a 0 found after OK comes from the dialog.
    list.m_aTableColumns.fill(1);
    CDlgTableColumns dialog;
    CDialogResponder responder;
    responder.Then(1524, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4315), CString("産地"));
        EXPECT_FALSE(d.IsVisible(4316));
        // Column 6 depends on column 5: switching 5 off also clears and disables the box for 6,
        // and both are stored as 0.
        d.Click(4306);   // column 5 off
        EXPECT_EQ(d.Check(4307), 0);
        EXPECT_FALSE(d.IsEnabled(4307));
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(list.m_aTableColumns[5], 0);
    EXPECT_EQ(list.m_aTableColumns[6], 0);
    EXPECT_EQ(list.m_aTableColumns[14], 1);
    // The column without a caption is stored as off although it was on before; its box could not
    // be seen, so the user could not have changed it.
    EXPECT_EQ(list.m_aTableColumns[15], 0);
}

TEST_F(PresentationTest, PartsListSortsBySizeAndMovesRowsAsABlock)
{
    auto add = [](int number, const char* w, const char* d, const char* h) {
        auto r = std::make_unique<CStoneAttr>();
        r->m_nNumber = number;
        r->m_strWidth = w;
        r->m_strDepth = d;
        r->m_strHeight = h;
        r->m_strSize = CString(w) + "×" + d + "×" + h;
        // The rows go straight into the global list, which the dialog shows and reorders.
        g_cPartsList.m_aRows.push_back(std::move(r));
    };
    add(1, "600", "400", "50");
    add(2, "600", "300", "80");
    add(3, "300", "250", "600");
    CDlgPartsList dialog(1618);
    dialog.m_nMode = 37307;
    CDialogResponder responder;
    responder.Then(1618, [&](CDialogDriver& d) {
        // Reads the numbers as shown, from top to bottom. It works only while the dialog is open,
        // so the checks sit inside the responder.
        auto numbers = [&] {
            std::vector<CString> shown;
            for (int i = 0; i < dialog.m_list.GetItemCount(); ++i) shown.push_back(dialog.m_list.GetItemText(i, 0));
            return shown;
        };
        // The expected order agrees with comparing the width first, 300 before 600, and then the
        // depth, 300 before 400.
        dialog.SortByColumn(5);
        EXPECT_EQ(numbers(), (std::vector<CString> {"3", "2", "1"}));
        dialog.SortByColumn(0);
        EXPECT_EQ(numbers(), (std::vector<CString> {"1", "2", "3"}));
        // Sorting by the same column a second time turns the order round, which leaves 3, 2, 1 for
        // the move below.
        dialog.SortByColumn(0);
        EXPECT_EQ(numbers(), (std::vector<CString> {"3", "2", "1"}));
        // Rows 2 and 3 up: they go to 1 and 2, the old first row to 3.
        dialog.m_list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        dialog.m_list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
        d.Click(4205);
        EXPECT_EQ(numbers(), (std::vector<CString> {"2", "1", "3"}));
        // The moved rows are still selected and now stand at the top, so another click has nowhere
        // to take them and must not rotate the list.
        d.Click(4205);
        EXPECT_EQ(numbers(), (std::vector<CString> {"2", "1", "3"})) << "the top rows stay";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // The buttons reorder the rows of the list itself, so closing with Cancel does not bring back
    // the old order.
    EXPECT_EQ(g_cPartsList.m_aRows.front()->m_nNumber, 2) << "the order outlives the dialog";
}

TEST_F(PresentationTest, GroupPageOffersShownGroupsAndTheTablePageTheirParts)
{
    Grave();
    CDisplayList* pMirror = m_document->GetDisplayList();
    auto body = [&](int n) { return dynamic_cast<CBody*>(pMirror->FindElement(2, n, 0)); };
    ASSERT_TRUE(body(m_bodies[0]) && body(m_bodies[3]));
    // The name marks this body as soil. Its output flag is set beforehand to show that the page
    // clears it, not merely leaves it alone.
    body(m_bodies[0])->name = "土";
    body(m_bodies[0])->m_bGroupOutput = 1;
    // A hidden body is still listed, but without its check mark, and so does not go out.
    body(m_bodies[3])->visible = 0;
    g_cPartsList.Build(*m_document, 37304, 0);
    CDlgGroupSelect groups;
    groups.m_pMirror = pMirror;
    CDialogResponder responder;
    responder.Then(1521, [&](CDialogDriver& d) {
        std::vector<CString> names;
        for (int row = 0; row < groups.m_list.GetItemCount(); ++row) {
            names.push_back(groups.m_list.GetItemText(row, 1));
            // The hidden vase's row is recognised by its name, since the position in the list is
            // not fixed by the test.
            const bool hidden = names.back() == body(m_bodies[3])->GetName().c_str();
            EXPECT_EQ(bool(groups.m_list.GetCheck(row)), !hidden) << names.back();
        }
        EXPECT_EQ(std::count(names.begin(), names.end(), CString("土")), 0);
        d.Click(IDOK);
    });
    ASSERT_EQ(groups.DoModal(), IDOK);
    EXPECT_EQ(body(m_bodies[0])->m_bGroupOutput, 0) << "soil never goes out";
    EXPECT_EQ(body(m_bodies[1])->m_bGroupOutput, 1);
    EXPECT_EQ(body(m_bodies[3])->m_bGroupOutput, 0) << "the hidden vase";

    // The table page lists the parts of the output groups; without any it goes back.
    CDlgPartsTablePage table;
    table.m_pMirror = pMirror;
    responder.Then(1522, [&](CDialogDriver& d) {
        // The upper base and the die are left: the base was soil and the vase hidden.
        EXPECT_EQ(table.m_list.GetItemCount(), 2);
        EXPECT_EQ(d.Text(IDOK), CString("完  了"));
        // Typed into the first row's joint column; OK has to carry it into exactly one row of the
        // parts list.
        table.m_list.SetItemText(0, 12, "10");
        d.Click(IDOK);
    });
    ASSERT_EQ(table.DoModal(), IDOK);
    int joints = 0;
    for (const auto& row : g_cPartsList.m_aRows) joints += row->m_strJoint == "10" ? 1 : 0;
    EXPECT_EQ(joints, 1);
    // With no group marked for output the page has nothing to list, and OK then returns 4 in place
    // of IDOK.
    for (int n : m_bodies) body(n)->m_bGroupOutput = 0;
    responder.Then(1522, [&](CDialogDriver& d) {
        EXPECT_EQ(table.m_list.GetItemCount(), 0);
        d.Click(IDOK);
    });
    EXPECT_EQ(table.DoModal(), 4);
}

// A part of three vases: the command's table page offers the choice of its representing shell, which lists the part
// and its two variants beside the copies of the shells; the choice goes into the table row and the drawing's table.
TEST_F(PresentationTest, TheRepresentingShellOfAPartIsChosenBesideItsCopies)
{
    Grave();
    // These frames continue from the vase's own at (-375, -225, 150), so the second vase stands at
    // (0, -450, 150) and the third shares that frame.
    const int second = Stone(375, -225, 0, 150, 150, 300), third = Stone(0, 0, 0, 150, 150, 300);
    ASSERT_TRUE(second && third);
    Tag(second, "花立", 4);
    // Same name and number but another material, so the three vases form one part whose variants
    // can be told apart in the table.
    Tag(third, "花立", 4, "黒御影");
    // Added before OutputGroups, which marks the bodies in this list only.
    m_bodies.push_back(second);
    m_bodies.push_back(third);
    OutputGroups();
    int first = 0, other = 0;
    g_cPartsList.Build(*m_document, 37304, 0);
    // The list is built and checked ahead of the command so that the vases' row, and with it the
    // expected variants, can be looked up first.
    ASSERT_TRUE(g_cPartsList.Check(0, 1, first, other, 37304));
    // The command builds the list again, keeping the rows whose numbers remain.
    CStoneAttr* pVases = nullptr;
    for (const auto& row : g_cPartsList.m_aRows)
        if (row->m_nNumber == 4) pVases = row.get();
    // The row stands for the first vase and holds the other two as children, which gives a
    // quantity of 3.
    ASSERT_TRUE(pVases && pVases->m_nQuantity == 3 && pVases->m_aChildren.size() == 2);
    CDocTemplate* pTemplate = m_app->m_pTemplate3D;
    // Counts the open 3D documents. The chooser shows its copies in a document of its own, and the
    // count has to be back to its old value after the command.
    auto documents = [pTemplate] {
        int n = 0;
        for (POSITION at = pTemplate->GetFirstDocPosition(); at; pTemplate->GetNextDoc(at)) ++n;
        return n;
    };
    const int documentsBefore = documents();
    const int model = rbMCurrent();

    CListCtrl* pTable = nullptr;
    // A click on a row of the list: the row selected, then the list's click told to its dialog.
    auto clickRow = [](CDialogDriver& d, CListCtrl& list, int item) {
        // Selects the one row and clears the others. Setting the state from code is no mouse
        // click, so the click notice is sent by hand.
        for (int i = 0; i < list.GetItemCount(); ++i) list.SetItemState(i, i == item ? LVIS_SELECTED : 0, LVIS_SELECTED);
        NMLISTVIEW click {};
        click.hdr.hwndFrom = list.m_hWnd;
        click.hdr.idFrom = 4601;
        click.hdr.code = NM_CLICK;
        click.iItem = item;
        // SendMessage returns after the dialog has handled the notice, so the structure on the
        // stack lives long enough.
        d.Dialog().SendMessage(WM_NOTIFY, 4601, LPARAM(&click));
        d.Pump();
    };
    // Finds the table item of the vases through its item data, which holds the row's pointer; -1
    // when it is not listed.
    auto vasesItem = [&] {
        for (int item = 0; item < pTable->GetItemCount(); ++item)
            if (pTable->GetItemData(item) == DWORD_PTR(pVases)) return item;
        return -1;
    };
    // Set by the first chooser and compared by the second, to show that the dialog reopens on the
    // earlier choice.
    int chosenItem = -1;
    CDialogResponder responder;
    for (UINT page : {1520, 1620, 1521}) responder.Then(page, [](CDialogDriver& d) { d.Click(IDOK); });
    responder.Then(1522, [&](CDialogDriver& d) {
        pTable = &dynamic_cast<CDlgPartsTablePage&>(d.Dialog()).m_list;
        EXPECT_FALSE(d.IsEnabled(4202));
        clickRow(d, *pTable, 0);
        EXPECT_FALSE(d.IsEnabled(4202)) << "a part of one stone";
        const int item = vasesItem();
        ASSERT_GE(item, 0);
        clickRow(d, *pTable, item);
        // The button is enabled for a row with variants and stays disabled for a part of one
        // stone.
        ASSERT_TRUE(d.IsEnabled(4202));
        // The click opens the chooser, which is modal: its queued answer runs inside this call.
        // When the click returns, the choice is made and the row can be read.
        d.Click(4202);
        EXPECT_EQ(pTable->GetItemText(item, 3), CString("黒御影")) << "the row shows the chosen shell";
        // Opens the chooser again for the second answer below, which selects another row and then
        // cancels.
        d.Click(4202);
        d.Click(IDOK);
    });
    responder.Then(CDlgChooseVariant::kTemplate, [&](CDialogDriver& d) {
        auto& chooser = dynamic_cast<CDlgChooseVariant&>(d.Dialog());
        // Item 0 is the part itself, items 1 and 2 are its two children.
        ASSERT_EQ(chooser.m_list.GetItemCount(), 3);
        EXPECT_EQ(chooser.m_list.GetNextItem(-1, LVNI_SELECTED), 0);
        ASSERT_NE(chooser.m_pView, nullptr);
        EXPECT_EQ(chooser.m_pView->GetParent(), &chooser) << "the copies' view lies in the dialog";
        EXPECT_EQ(m_app->GetActiveModelerView(), chooser.m_pView);
        CModelerDoc* pCopies = chooser.m_pView->GetDocument();
        int bodies = 0;
        // The copies live in a kernel model of their own, so the bodies are counted there and not
        // in the user's model.
        rbMBodyNumber(pCopies->GetKernelModel(), &bodies);
        EXPECT_GE(bodies, 3);
        clickRow(d, chooser.m_list, 2);
        // Item 2 matches child 1, because the part itself takes item 0.
        EXPECT_EQ(chooser.m_pChosen, pVases->m_aChildren[1].get());
        const CIdArray selected = pCopies->GetSelectedElements();
        ASSERT_EQ(selected.GetSize(), 1);
        // The body list runs in parallel to the items, so the copy selected in the view has to be
        // entry 2 as well.
        EXPECT_EQ(selected.GetAt(0).body, chooser.m_aBodies[2]);
        chosenItem = 2;
        d.Click(IDOK);
    });
    responder.Then(CDlgChooseVariant::kTemplate, [&](CDialogDriver& d) {
        auto& chooser = dynamic_cast<CDlgChooseVariant&>(d.Dialog());
        EXPECT_EQ(chooser.m_list.GetNextItem(-1, LVNI_SELECTED), chosenItem) << "the choice made before";
        clickRow(d, chooser.m_list, 0);
        d.Click(IDCANCEL);
    });
    Project();
    // The whole command: the table page's choice, then the drawing.
    CCommandManager::Execute(37304);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_NE(ActiveDrawing(), nullptr);
    // The second chooser had item 0 selected when it was cancelled, yet the row keeps the variant
    // accepted before.
    EXPECT_EQ(pVases->m_pRightPart, pVases->m_aChildren[1].get()) << "Cancel keeps the choice";
    // The document count, the active view and the current kernel model are each checked, as
    // opening the copies changed the active view and used another model.
    EXPECT_EQ(documents(), documentsBefore) << "the copies are gone";
    EXPECT_EQ(m_app->GetActiveModelerView(), m_view);
    EXPECT_EQ(rbMCurrent(), model);
    int shown = 0;
    for (const CStoneAttr* pRow : TableRows(m_document->GetDisplayList()))
        if (pRow->m_nNumber == 4) {
            ++shown;
            EXPECT_EQ(pRow->m_strMaterial, CString("黒御影")) << "the drawing's table takes the chosen shell";
        }
    // Guards the loop above: without a row numbered 4 its comparison would not run at all.
    EXPECT_EQ(shown, 1);
}

// The number typed in place: Enter stores it and opens the next row, scrolling drops what is typed, OK with the
// editor open only closes it, or refuses a number that is no whole number, naming the column, and keeps it open.
TEST_F(PresentationTest, PartsListNumbersAreTypedInPlace)
{
    for (int number : {1, 2, 3}) {
        auto r = std::make_unique<CStoneAttr>();
        r->m_nNumber = number;
        g_cPartsList.m_aRows.push_back(std::move(r));
    }
    CDlgPartsList dialog;
    CDialogResponder responder;
    responder.Then(1539, [&](CDialogDriver& d) {
        CEditableListCtrl& list = dialog.m_list;
        // The row to edit is set before BeginEdit, which opens the editor on it.
        list.m_nEditRow = 0;
        list.BeginEdit();
        ASSERT_TRUE(list.IsEditing());
        EXPECT_EQ(list.GetCellEdit()->GetDlgCtrlID(), 4101);
        list.GetCellEdit()->SetWindowText("7");
        // The key message is built by hand and given straight to the handler, without going
        // through a message loop.
        MSG enter {};
        enter.hwnd = list.GetCellEdit()->m_hWnd;
        enter.message = WM_KEYDOWN;
        enter.wParam = VK_RETURN;
        EXPECT_TRUE(list.HandleEditKey(&enter));
        EXPECT_EQ(list.GetItemText(0, 0), CString("7"));
        EXPECT_EQ(list.m_nEditRow, 1) << "the next row is open";
        list.GetCellEdit()->SetWindowText("9");
        // The 9 was typed into row 1 but not confirmed, so the cell keeps its 2.
        list.SendMessage(WM_VSCROLL, 0, 0);
        EXPECT_FALSE(list.IsEditing());
        EXPECT_EQ(list.GetItemText(1, 0), CString("2")) << "scrolling drops the typed text";
        list.m_nEditRow = 2;
        list.BeginEdit();
        list.GetCellEdit()->SetWindowText("5");
        // With an editor open the first OK stores the 5 and closes the editor; the dialog itself
        // stays open, so the steps below can go on.
        d.Click(IDOK);
        EXPECT_FALSE(list.IsEditing()) << "OK closes the editor first";
        EXPECT_EQ(list.GetItemText(2, 0), CString("5"));
        list.m_nEditRow = 0;
        list.BeginEdit();
        // A comma makes this no whole number. The message names the column, and the cell keeps the
        // 7 stored before.
        list.GetCellEdit()->SetWindowText("1,5");
        // Earlier messages are dropped so that the comparison sees just the one this OK brings up.
        m_messages.Clear();
        d.Click(IDOK);
        EXPECT_EQ(m_messages.Texts(), std::vector<CString>{"「番号」に整数を入力してください。"});
        EXPECT_TRUE(list.IsEditing()) << "the editor stays open";
        EXPECT_EQ(list.GetItemText(0, 0), CString("7"));
        // Cancel, too, closes just the editor when one is open. The OK that follows finds no
        // editor and ends the dialog.
        d.Click(IDCANCEL);
        EXPECT_FALSE(list.IsEditing()) << "Cancel drops the typed text";
        d.Click(IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), IDOK);
    std::vector<int> numbers;
    for (const auto& row : g_cPartsList.m_aRows) numbers.push_back(row->m_nNumber);
    // 7 came in by Enter, 2 survived the dropped 9, and 5 was stored by OK.
    EXPECT_EQ(numbers, (std::vector<int> {7, 2, 5}));
}

// The attribute editing of the list, for one row and for several, offers no button to take the attributes from
// a picked stone: the list has none to pick.
TEST_F(PresentationTest, PartsListAttributeEditingHasNoSourceButton)
{
    for (int number : {1, 2}) {
        auto r = std::make_unique<CStoneAttr>();
        r->m_nNumber = number;
        r->m_strName = "竿石";
        g_cPartsList.m_aRows.push_back(std::move(r));
    }
    struct Case {
        const char* name;
        std::vector<int> rows;   // the rows selected
        UINT panel;
    };
    // One selected row opens panel 1518 and several rows open 1596, so both have to be checked for
    // the hidden button.
    for (const Case& c : {Case {"one row", {0}, 1518}, Case {"two rows", {0, 1}, 1596}}) {
        CDlgPartsList dialog(1618);
        dialog.m_nMode = 37307;
        CDialogResponder responder;
        responder.Then(1618, [&](CDialogDriver& d) {
            for (int row : c.rows) dialog.m_list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            // Opens the attribute panel as a modal dialog, whose answer below runs before this
            // click returns.
            d.Click(4204);
            d.Click(IDCANCEL);
        });
        responder.Then(c.panel, [&](CDialogDriver& d) {
            EXPECT_FALSE(d.IsVisible(4202)) << c.name;
            d.Click(IDCANCEL);
        });
        dialog.DoModal();
        // A panel that did not open would leave its answer pending and its check unrun.
        EXPECT_EQ(responder.Pending(), 0) << c.name;
    }
}

// The check button shows each finding in its box with the two comparison lines, the rows marked; then asks whether
// to check again.
TEST_F(PresentationTest, TheCheckShowsEachFindingWithItsComparisonLines)
{
    // Two rows that agree in number, name and size and differ in the cut count alone, 1.20 against
    // 1.25.
    for (double cut : {1.20, 1.25}) {
        auto r = std::make_unique<CStoneAttr>();
        r->m_nNumber = 7;
        r->m_strName = "竿石";
        r->m_strSize = "300×250×600";
        r->m_dCutVolume = cut;
        r->m_dVolume = 1;
        g_cPartsList.m_aRows.push_back(std::move(r));
    }
    CDlgPartsList dialog(1618);
    dialog.m_nMode = 37307;
    CDialogResponder responder;
    responder.Then(1618, [&](CDialogDriver& d) {
        d.Click(4201);
        d.Click(IDCANCEL);
    });
    responder.Then(1619, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4001), CString("7 番の 【竿石】 と 【竿石】 の切数が異なります。"));
        EXPECT_EQ(d.Text(4002), CString("切数寸法 ⇒ 同じです。"));
        EXPECT_EQ(d.Text(4003), CString("切数 ⇒ 異なります。"));
        // Both compared rows have to be selected in the list behind the box while the finding is
        // shown.
        std::vector<int> marked;
        for (int item = 0; item < dialog.m_list.GetItemCount(); ++item)
            if (dialog.m_list.GetItemState(item, LVIS_SELECTED)) marked.push_back(item);
        EXPECT_EQ(marked, (std::vector<int> {0, 1}));
        d.Click(IDOK);
    });
    // Answers the closing question with No. With Yes the check would run again and bring up the
    // same finding, for which no answer is queued.
    m_messages.QueueAnswer(IDNO);
    dialog.DoModal();
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(m_messages.Texts().size(), 1u);
    EXPECT_EQ(m_messages.Texts()[0], CString("最後までチェックを行いました。　　　　　　\n\n繰り返しますか？"));
}

// The whole command: the pages answered, the sheet saved in the project folder and left open, the model as before.
TEST_F(PresentationTest, CommandDrawsTheGraveWithBalloonsAndTableAndLeavesTheModel)
{
    Grave();
    const std::filesystem::path folder = Project();
    CPartsList& list = g_cPartsList;
    // The left half shows the front view, which the saved sheet carries on layer 125. Balloons are
    // switched on for it.
    list.nLayoutLeft = 37605;
    list.bWriteBallonLeft = 1;
    list.nBalloonPos = 1;
    list.nBalloonTxt = 0;
    list.bPageAdd = 1;
    list.nPagePos = 2;
    g_cSystemSettings.m_strCompanyName = "石材店";
    // The state of the model is recorded before the command: bodies, volumes, history node and
    // generation settings are compared afterwards.
    const std::vector<int> bodies = LiveBodies();
    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();
    const GenerationSettingsProbe settings;

    CDialogResponder responder;
    responder.Then(1520, [](CDialogDriver& d) {
        d.Click(4401);   // A3
        d.Click(4409);   // landscape
        d.Click(IDOK);
    });
    responder.Then(1620, [](CDialogDriver& d) { d.Click(IDOK); });
    responder.Then(1521, [](CDialogDriver& d) { d.Click(IDOK); });
    responder.Then(1522, [](CDialogDriver& d) { d.Click(IDOK); });
    CCommandManager::Execute(37304);
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);
    settings.ExpectBack(*m_document);

    const std::filesystem::path sheetPath = folder / "山田家_加工_01.qdw";
    ASSERT_TRUE(std::filesystem::exists(sheetPath));
    CDr2dDoc* pSheet = ActiveDrawing();
    ASSERT_NE(pSheet, nullptr);
    EXPECT_FALSE(pSheet->IsModified());
    // Read back from the file.
    CDr2dDoc readBack;
    // Opened in a separate document, so the checks below look at what was saved and not at the
    // drawing still in memory.
    ASSERT_TRUE(readBack.OpenQdw(sheetPath.string().c_str()));
    const CDR2D_Kernel& kernel = readBack.GetKernel();
    EXPECT_NEAR(kernel.GetPaperWidth(), 420, 1e-9);
    const CDR2D_Layer* pView = LayerNumbered(kernel, 125);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetName(), CString("正面図"));
    // The extents start inverted, so the first line of the view sets all four.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
        const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity);
        if (!pLine || pLine->GetLayer() != pView) continue;
        Geo2dPoint a, b;
        pLine->GetStartPoint(&a);
        pLine->GetEndPoint(&b);
        x0 = std::min({x0, a.x, b.x});
        x1 = std::max({x1, a.x, b.x});
        y0 = std::min({y0, a.y, b.y});
        y1 = std::max({y1, a.y, b.y});
    }
    // Left half of A3 landscape: 195 wide less the balloons' margin 8.4 C over the 900 of the grave.
    const double s = (195 - 8.4 * g_cDr2dObj.m_balloon.radius) / 900;
    // Base, upper base and die are 150 + 150 + 600 = 900 high, the same as the base's width, so
    // both extents are 900 times the scale. The vase stays inside them.
    EXPECT_NEAR(x1 - x0, 900 * s, 1e-6);
    EXPECT_NEAR(y1 - y0, 900 * s, 1e-6);
    std::vector<CString> numbers;
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (const auto* pBalloon = dynamic_cast<const CDR2D_Balloon*>(pEntity)) {
            // The numbered layers divide the work: 125 holds the view, 126 the guide curve and 127
            // the balloons.
            EXPECT_EQ(pBalloon->GetLayer()->GetNumber(), 127);
            numbers.push_back(pBalloon->GetNumber());
        }
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (std::vector<CString> {"1", "2", "3", "4"}));
    const CDR2D_Layer* pGuide = LayerNumbered(kernel, 126);
    ASSERT_NE(pGuide, nullptr);
    // The guide is kept in the file but must not show on the sheet.
    EXPECT_FALSE(pGuide->IsVisible());
    const std::vector<PlacedText> texts = TextsOf(kernel);
    const PlacedText* pTitle = FindText(texts, "物件名：山田家");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_NEAR(pTitle->x, 10, 1e-9);
    EXPECT_NEAR(pTitle->y, 278.5, 1e-9);
    for (const char* cell : {"竿石", "花立", "台石", "上台", "合  計", "1", "石材店"})
        EXPECT_NE(FindText(texts, cell), nullptr) << cell;

    // The picture of the sheet: inked along the frame's left edge at x 10, white just inside it.
    const std::vector<BYTE> picture = pSheet->RenderPreviewDib(840, 594, FALSE);
    // The picture is 420 by 297 mm at 2 pixels a millimetre. A row of 840 pixels takes 2520 bytes,
    // a multiple of 4, so no padding has to be counted.
    ASSERT_EQ(picture.size(), std::size_t(kPackedPictureHeader + 840 * 594 * 3));
    auto dark = [&](int column, int row) {
        const BYTE* p = picture.data() + kPackedPictureHeader + 3 * (std::size_t(row) * 840 + std::size_t(column));
        // The bytes lie in the order blue, green, red, hence the reversed indexes.
        return RGB(p[2], p[1], p[0]) != RGB(255, 255, 255);
    };
    // Rows 60 to 520 of a picture of 2 pixels a millimetre with ink within a pixel of the column.
    auto inkedRows = [](const std::function<bool(int, int)>& isDark, int column) {
        int inked = 0;
        for (int row = 60; row < 520; ++row) {
            bool any = false;
            for (int c = column - 1; c <= column + 1; ++c) any = any || isDark(c, row);
            inked += any ? 1 : 0;
        }
        return inked;
    };
    // There are 460 rows to look at, so more than 440 means a nearly unbroken line. Column 24 with
    // its neighbours covers 23 to 25, clear of the edge, where few rows may be inked.
    EXPECT_GT(inkedRows(dark, 20), 440) << "the frame's left edge";
    EXPECT_LT(inkedRows(dark, 24), 20) << "nothing just inside it";

    // Printed at scale 1 from 印刷 and from the print preview's printer button, with the printer set to A4
    // portrait: one page of the drawing's paper, A3 landscape, drawn as lines and texts, read back by independent
    // readers with the texts found and the frame's left edge where it lies on the sheet.
    DEVMODE& printer = AfxGetPrinterSettings();
    // These are the shared printer settings, changed in place through the reference, so a copy is
    // kept and written back after the last print.
    const DEVMODE kept = printer;
    // Deliberately another paper and orientation than the drawing's, to show that the drawing's
    // own paper decides the page.
    printer.dmPaperSize = DMPAPER_A4;
    printer.dmOrientation = DMORIENT_PORTRAIT;
    CView* pSheetView = nullptr;
    for (POSITION views = pSheet->GetFirstViewPosition(); views && !pSheetView;) pSheetView = pSheet->GetNextView(views);
    ASSERT_NE(pSheetView, nullptr);
    // Both ways of printing go through the same checks below; they differ only in how the print is
    // started and in whether a dialog needs an answer.
    const struct {
        const char* road;
        std::function<void(CDialogResponder&)> print;
    } roads[] = {
        {"印刷",
         [](CDialogResponder& answers) {
             answers.Then(1349, [](CDialogDriver& d) {
                 EXPECT_EQ(std::atof(d.Text(7080).c_str()), 100.0) << "at scale 1";
                 d.Click(IDOK);
             });
             g_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT);
         }},
        {"the preview's printer button",
         [pSheetView](CDialogResponder&) {
             g_pMainFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_PREVIEW);
             // Printing from the preview also closes it, so the attempt to end the preview
             // afterwards has to report that there was none.
             EXPECT_TRUE(AfxPrintFromPreview(pSheetView));
             EXPECT_FALSE(AfxEndPrintPreview(pSheetView)) << "the preview closed";
         }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        const std::string pdf = (Files() / "sheet.pdf").string();
        // Both rounds use the same file name. Removing the file first makes sure the second round
        // does not read the result of the first.
        std::filesystem::remove(pdf);
        // Sends the print into a file; null below switches this off again.
        AfxSetPrintOutputFile(pdf.c_str());
        road.print(responder);
        EXPECT_EQ(responder.Pending(), 0);
        AfxSetPrintOutputFile(nullptr);
        const std::string info = OutputOf("pdfinfo '" + pdf + "'");
        std::smatch found;
        ASSERT_TRUE(std::regex_search(info, found, std::regex(R"(Pages:\s+(\d+))"))) << info;
        EXPECT_EQ(found[1].str(), "1");
        ASSERT_TRUE(std::regex_search(info, found, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) << info;
        // The PDF writer gives the page in whole points.
        EXPECT_NEAR(std::stod(found[1].str()), 1190.55, 0.5);
        EXPECT_NEAR(std::stod(found[2].str()), 841.89, 0.5);
        std::istringstream listing(OutputOf("pdfimages -list '" + pdf + "'"));
        int images = 0;
        // In the listing the rows for images start with a number after some blanks, while the
        // heading lines do not, so counting those rows counts the images.
        for (std::string line; std::getline(listing, line);) {
            const std::size_t first = line.find_first_not_of(' ');
            images += first != std::string::npos && std::isdigit(static_cast<unsigned char>(line[first]));
        }
        EXPECT_EQ(images, 0) << "no picture of the page";
        // The texts can be found here only if they were printed as text and not as drawn shapes.
        const std::string text = OutputOf("pdftotext '" + pdf + "' -");
        // The title, the parts table, and at the right of the sheet the date, the site size and the company.
        for (const char* seen : {"物件名：山田家", "竿石", "花立", "令和", "間口", "石材店"})
            EXPECT_NE(text.find(seen), std::string::npos) << seen << " in\n" << text;
        const std::string stem = (Files() / "sheet").string();
        CImageBitmap page;
        // 50.8 dots an inch are 2 pixels a millimetre, the scale of the preview picture, so the
        // same row range and thresholds can be used. The option for a single file gives the name
        // without a page number.
        ASSERT_EQ(std::system(("pdftoppm -r 50.8 -png -singlefile '" + pdf + "' '" + stem + "'").c_str()), 0);
        ASSERT_TRUE(page.LoadPng((stem + ".png").c_str()));
        ASSERT_TRUE(page.GetWidth() >= 840 && page.GetHeight() >= 594);
        // DIB rows from the bottom.
        const int stride = (page.GetWidth() * 3 + 3) / 4 * 4;
        auto pageDark = [&](int column, int row) {
            // The row is counted from the top, as in the preview check's range, and turned round
            // for the stored order.
            const BYTE* p = page.DibBits().data() + std::size_t(page.GetHeight() - 1 - row) * std::size_t(stride) +
                            3 * std::size_t(column);
            // The limit of 240 lets nearly white pixels pass as white.
            return p[0] < 240 || p[1] < 240 || p[2] < 240;
        };
        // The frame's left edge at x 10 of the sheet, moved right by the printer's margin of at most 4 mm.
        int edge = -1;
        // Columns 20 to 28 are 10 to 14 mm. The count accepts ink one pixel to either side, so the
        // column found may lie one pixel left of the line.
        for (int column = 20; column <= 28 && edge < 0; ++column)
            if (inkedRows(pageDark, column) > 440) edge = column;
        EXPECT_GE(edge, 20) << "the frame's left edge on the page";
        if (edge >= 0) {
            // Four columns on, the count covers edge + 3 to edge + 5, which is still clear of the
            // line when the edge was found a pixel early.
            EXPECT_LT(inkedRows(pageDark, edge + 4), 20) << "nothing just inside it on the page";
        }
    }
    printer = kept;
}

// Cancel on any of the four pages: no sheet, no drawing window, the model and its history as before.
TEST_F(PresentationTest, CancelOnAnyPageDrawsNothing)
{
    Grave();
    const std::filesystem::path folder = Project();
    const std::vector<int> bodies = LiveBodies();
    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();
    const UINT pages[] = {1520, 1620, 1521, 1522};
    // Each round answers OK up to the page under test and Cancel on that one. Later pages get no
    // answer queued, as they must not open.
    for (std::size_t cancelled = 0; cancelled < std::size(pages); ++cancelled) {
        SCOPED_TRACE(pages[cancelled]);
        CDialogResponder responder;
        // The page number is captured by value, because the inner loop's variable is gone by the
        // time the answer runs. The outer one is still alive during the command, so a reference
        // does.
        for (std::size_t page = 0; page <= cancelled; ++page)
            responder.Then(pages[page], [&, page](CDialogDriver& d) { d.Click(page == cancelled ? IDCANCEL : IDOK); });
        CCommandManager::Execute(37304);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(ActiveDrawing(), nullptr);
        EXPECT_FALSE(std::filesystem::exists(folder / "山田家_加工_01.qdw"));
        EXPECT_EQ(LiveBodies(), bodies);
        EXPECT_EQ(LiveBodyVolumes(), volumes);
        EXPECT_EQ(trGetCurrentNode(), node);
        // Cancelling is no error, so it must not bring up a message.
        EXPECT_TRUE(m_messages.Texts().empty());
    }
}

// A sheet that cannot be written says so and stays open with its changes; the model is left as it was.
TEST_F(PresentationTest, ASheetThatCannotBeWrittenStaysOpenAndModified)
{
    Grave();
    const std::filesystem::path sheetPath = Project() / "山田家_加工_01.qdw";
    // Recorded before the failing command, since the model has to be restored on this path as
    // well.
    const std::vector<int> bodies = LiveBodies();
    const std::vector<double> volumes = LiveBodyVolumes();
    void* node = trGetCurrentNode();
    CDialogResponder responder;
    for (const UINT page : {1520, 1620, 1521, 1522}) responder.Then(page, [](CDialogDriver& d) { d.Click(IDOK); });
    // No file may grow past a few bytes, as on a full disk.
    WithFileSizeLimit(64, [] { CCommandManager::Execute(37304); });
    EXPECT_EQ(responder.Pending(), 0);
    EXPECT_EQ(m_messages.Texts(), std::vector<CString> {"ファイルを保存できません。"});
    // No partly written file may be left under the sheet's name.
    EXPECT_FALSE(std::filesystem::exists(sheetPath));
    EXPECT_EQ(LiveBodies(), bodies);
    EXPECT_EQ(LiveBodyVolumes(), volumes);
    EXPECT_EQ(trGetCurrentNode(), node);
    CDr2dDoc* pSheet = ActiveDrawing();
    ASSERT_NE(pSheet, nullptr);
    // The drawing already has its path, so a later save can go to the same place, and the modified
    // flag shows that its contents are not on disk.
    EXPECT_EQ(pSheet->GetPathName(), CString(sheetPath.string()));
    EXPECT_TRUE(pSheet->IsModified());
    EXPECT_FALSE(pSheet->GetKernel().GetEntities().empty());
}

// A part of two stones has a balloon on each, or one balloon for its row when the settings ask for one a row.
TEST_F(PresentationTest, APartOfTwoStonesHasABalloonEachOrOneForItsRow)
{
    Grave();
    // The vase's frame is current, so the new centre is at (-375 + 750, -225, 150), flush with the
    // base's other corner.
    const int secondVase = Stone(750, 0, 0, 150, 150, 300);
    ASSERT_GT(secondVase, 0);
    // The same name and number as the first vase, which makes the two one part of the list.
    Tag(secondVase, "花立", 4);
    Project();
    g_cPartsList.nLayoutLeft = 37605;
    g_cPartsList.bWriteBallonLeft = 1;
    g_cPartsList.nBalloonTxt = 0;
    struct Case {
        int balloonOne;
        std::vector<CString> numbers;
    };
    // Without the setting both stones numbered 4 carry a balloon, five in all; with it the row has
    // one and the sheet four.
    for (const Case& c : {Case {0, {"1", "2", "3", "4", "4"}}, Case {1, {"1", "2", "3", "4"}}}) {
        SCOPED_TRACE(c.balloonOne);
        g_cPartsList.bBalloonOne = c.balloonOne;
        // The command runs twice on the same model. The drawing active afterwards is the one just
        // made, so the balloons of the first sheet are not counted.
        CDr2dDoc* pSheet = PresentOnEveryPageOk();
        ASSERT_NE(pSheet, nullptr);
        std::vector<CString> numbers;
        for (const CDR2D_Balloon* pBalloon : BalloonsOf(pSheet->GetKernel())) numbers.push_back(pBalloon->GetNumber());
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, c.numbers);
    }
}

// Balloons on rays from the view's centre: the base and the upper base both aim at the guide's lower right corner, so
// the later one draws back along its ray until the two stand 2C + 1 apart; no two balloons overlap.
TEST_F(PresentationTest, RadialBalloonsThatMeetDrawBackAlongTheirRay)
{
    Grave();
    Project();
    CPartsList& list = g_cPartsList;
    list.nLayoutLeft = 37605;
    list.bWriteBallonLeft = 1;
    // The value 2 chooses the placing on rays, in contrast to the 0 in the spreading test, which
    // uses the oval guide's quarters.
    list.bBalloonOval = 2;
    list.nBalloonPos = 1;
    list.nBalloonTxt = 0;
    CDr2dDoc* pSheet = PresentOnEveryPageOk();
    ASSERT_NE(pSheet, nullptr);
    std::vector<Geo2dPoint> centres;
    for (const CDR2D_Balloon* pBalloon : BalloonsOf(pSheet->GetKernel())) centres.push_back(pBalloon->GetCentre());
    // One balloon for each of the four stones, which gives six pairs to measure.
    ASSERT_EQ(centres.size(), 4u);
    const double C = g_cDr2dObj.m_balloon.radius;
    double closest = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < centres.size(); ++i)
        for (std::size_t j = i + 1; j < centres.size(); ++j)
            closest = std::min(closest, std::hypot(centres[i].x - centres[j].x, centres[i].y - centres[j].y));
    // Circles of radius C touch at a distance of 2C. The closest pair stands exactly 1 beyond
    // that, which shows both that a balloon moved and that it moved no farther than needed.
    EXPECT_NEAR(closest, 2 * C + 1, 1e-6);
}

// On A4 portrait with the table on the sheet the views and their balloons keep to the band above the table; the
// table's total counts both vases of the one row.
TEST_F(PresentationTest, OnAPortraitSheetTheViewsKeepAboveTheTable)
{
    Grave();
    const int secondVase = Stone(750, 0, 0, 150, 150, 300);   // beside the first, on the base's other corner
    ASSERT_GT(secondVase, 0);
    Tag(secondVase, "花立", 4);
    // Grave filled the list before this stone existed, so it is added by hand.
    m_bodies.push_back(secondVase);
    const std::filesystem::path folder = Project();
    g_cPartsList.nLayoutLeft = 37605;
    g_cPartsList.bWriteBallonLeft = 1;
    CDialogResponder responder;
    responder.Then(1520, [](CDialogDriver& d) {
        d.Click(4402);   // A4
        d.Click(4408);   // portrait
        d.Click(IDOK);
    });
    for (UINT page : {1620, 1521, 1522}) responder.Then(page, [](CDialogDriver& d) { d.Click(IDOK); });
    CCommandManager::Execute(37304);
    EXPECT_EQ(responder.Pending(), 0);
    CDr2dDoc readBack;
    ASSERT_TRUE(readBack.OpenQdw((folder / "山田家_加工_01.qdw").string().c_str()));
    const CDR2D_Kernel& kernel = readBack.GetKernel();
    EXPECT_NEAR(kernel.GetPaperWidth(), 210, 1e-9);
    int inView = 0;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) {
        const CDR2D_Layer* pLayer = pEntity->GetLayer();
        // Only the view and its balloons are tested; the table, title and frame lie on the sheet
        // outside this band.
        if (!pLayer || (pLayer->GetNumber() != 125 && pLayer->GetNumber() != 127)) continue;
        Geo2dPoint a, b;
        if (const auto* pLine = dynamic_cast<const CDR2D_Line*>(pEntity)) {
            pLine->GetStartPoint(&a);
            pLine->GetEndPoint(&b);
        } else if (const auto* pBalloon = dynamic_cast<const CDR2D_Balloon*>(pEntity)) {
            const Geo2dPoint c = pBalloon->GetCentre();
            // A balloon is measured by its lowest and highest point, so its whole circle has to
            // lie in the band and not just its centre.
            a = {c.x, c.y - pBalloon->GetRadius(), 0};
            b = {c.x, c.y + pBalloon->GetRadius(), 0};
        } else {
            continue;
        }
        ++inView;
        for (const Geo2dPoint& p : {a, b}) {
            EXPECT_GE(p.y, 153.5 - 1e-6) << pLayer->GetName();
            EXPECT_LE(p.y, 278 + 1e-6) << pLayer->GetName();
        }
    }
    // Makes sure the loop really examined lines or balloons; an empty view would pass its checks
    // unnoticed.
    EXPECT_GT(inView, 4);
    const std::vector<PlacedText> texts = TextsOf(kernel);
    const PlacedText* pTotal = FindText(texts, "合  計");
    ASSERT_NE(pTotal, nullptr);
    EXPECT_LT(pTotal->y, 153.5) << "the table below the views";
    std::vector<CString> totalRow;
    // The texts of the total line are those with the same baseline as its caption, the caption
    // itself left out.
    for (const PlacedText& t : texts)
        if (std::abs(t.y - pTotal->y) < 1e-6 && &t != pTotal) totalRow.push_back(t.text);
    // Two stones but one name in the table. The total still counts pieces: 1 + 1 + 1 + 2 = 5.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const PlacedText& t) { return t.text == "花立"; }), 1)
        << "the vases in one row";
    EXPECT_NE(std::find(totalRow.begin(), totalRow.end(), CString("5")), totalRow.end())
        << testing::PrintToString(totalRow);
}

TEST_F(PresentationTest, PartsListWritesTheChosenCsvColumns)
{
    Grave();
    Project();
    CDialogResponder responder;
    const std::string csv = (Files() / "list.csv").string();
    responder.Then(1618, [](CDialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(4203));
        EXPECT_TRUE(d.IsVisible(4204));
        // The export button opens the column dialog and then the file dialog, both answered below,
        // before this click returns.
        d.Click(4203);
        d.Click(IDCANCEL);
    });
    responder.Then(1374, [](CDialogDriver& d) {
        d.Click(4301);   // no title line: no title is typed
        for (int id = 4101; id <= 4112; ++id) EXPECT_FALSE(d.IsEnabled(id)) << id;
        // With the title line back on, the title fields follow their columns: 4101 opens up, while
        // 4110 stays closed because its column is off.
        d.Click(4301);
        EXPECT_TRUE(d.IsEnabled(4101));
        EXPECT_FALSE(d.IsEnabled(4110)) << "its column is off";
        d.Click(4304);   // no part names
        d.Click(4307);   // no cut size
        // Switching a column off also closes its title field.
        EXPECT_FALSE(d.IsEnabled(4106));
        EXPECT_FALSE(d.IsEnabled(4315));
        d.Click(IDOK);
    });
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        // The dialog proposes a name made from the project's; the typed path replaces it, so the
        // test knows where to read.
        EXPECT_NE(d.Text(IDC_FILE_NAME).find("山田家-部材表.csv"), std::string::npos);
        d.Type(IDC_FILE_NAME, csv.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(37307);
    EXPECT_EQ(responder.Pending(), 0);
    // Read as binary, so the bytes arrive unchanged for the conversion from code page 932 to
    // UTF-8, which the comparisons with the source's texts need.
    std::ifstream file(csv, std::ios::binary);
    ASSERT_TRUE(file);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string text = Utf8FromCp932(bytes.str());
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.back() == '\r') line.pop_back(), lines.push_back(line);
        else if (!line.empty()) lines.push_back(line);
    // One title line and a line for each of the four stones.
    ASSERT_EQ(lines.size(), 5u);
    // A find from the back limited to position 0 tests the start of the line. The heading goes
    // from number to group name and from finish to cut count, so the two columns switched off
    // leave no gap.
    EXPECT_EQ(lines[0].rfind("部材番号,グループ名,材質,磨き・仕上げ(作業),切数,", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("1,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[4].rfind("4,", 0), 0u) << lines[4];
    EXPECT_EQ(text.find("竿石"), std::string::npos) << "no part names";
    EXPECT_EQ(text.find("300×250×600"), std::string::npos) << "no cut sizes";
    // The material column stayed on; finding it shows that the text was converted properly and
    // that the two absences above mean something.
    EXPECT_NE(text.find("白御影"), std::string::npos);
}

}  // namespace
