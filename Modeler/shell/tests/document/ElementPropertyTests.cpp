// The element property sheet and its information report.
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "DocumentFixture.h"
#include "shell/ElementProperty.h"
#include "KitModel.h"
#include "Lib/MirrorModel.h"
#include "PageInformation.h"
#include "shell/PageMaterial.h"
#include "RangeControls.h"
#include "shell/SheetLayerEdit.h"

#include <sstream>

namespace {

// Runs the property sheet with a scripted answer and gives tests the shown texts as plain values.
// The line helpers below let a test check a single report line without fixing the whole report.
class ElementPropertyTest : public DocumentFixture {
protected:
    // The unit and precision live in global settings that outlast a test, so they are put back to
    // unit 0 and two decimals here, or later tests would format their lengths differently.
    void TearDown() override
    {
        g_cSystemSettings.SetUnit(0);
        g_cSystemSettings.m_nLengthPrecision = 2;
        DocumentFixture::TearDown();
    }

    // The sheet run for the element: its caption, page count and report; -1 pages when nothing was shown.
    struct Shown {
        int result = 0;
        CString caption;
        int pages = -1;
        CString report;
    };
    // The answer runs while the sheet is open, since the pages and the report are read from the
    // live sheet. It then cancels, so a sheet that was shown gives IDCANCEL as its result. If no
    // sheet opens, the answer never runs and pages stays -1.
    Shown Show(const CId& id)
    {
        Shown shown;
        CElementProperty sheet(36919, nullptr, 0);
        CDialogResponder responder;
        // The answer must be registered before SetElement, which returns only once the sheet has
        // been closed.
        responder.Then(36919, [&](CDialogDriver& d) {
            shown.caption = d.Caption();
            shown.pages = sheet.GetPageCount();
            shown.report = sheet.GetInformationPage()->m_strReport;
            d.Click(IDCANCEL);
        });
        shown.result = sheet.SetElement(id, m_document->GetModelDisplayList(), m_document);
        return shown;
    }

    // Splits at CR LF and drops whatever follows the last one: "a", CR LF, "b" gives only "a". A
    // line without its ending is therefore not found by the helpers below.
    static std::vector<CString> Lines(const CString& report)
    {
        std::vector<CString> lines;
        std::size_t start = 0;
        for (std::size_t end; (end = report.find("\r\n", start)) != CString::npos; start = end + 2)
            lines.push_back(report.substr(start, end - start));
        return lines;
    }
    // Compares whole lines, so the padding inside a label counts as well.
    static bool HasLine(const CString& report, const CString& line)
    {
        const std::vector<CString> lines = Lines(report);
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Searching backwards from position 0 can only match at the start of the line, which makes
    // this a prefix test. The first match wins, and an empty string means there was none.
    static CString LineStarting(const CString& report, const CString& start)
    {
        for (const CString& line : Lines(report))
            if (line.rfind(start, 0) == 0) return line;
        return CString();
    }
};

TEST_F(ElementPropertyTest, EachKindGetsItsTitleAndAnUnknownElementShowsNothing)
{
    const int body = AddStone(0);
    // The shell's number is assigned by the model, so it is looked up in the mirror body and not
    // assumed.
    const CId shell = [&] {
        const CBody* mirror = m_document->GetDisplayList()->GetModel()->FindBody(body);
        return CId(ELEM_SHELL, 0, body, mirror->shells.Elements().front()->number, 0);
    }();
    struct Case {
        CId id;
        const char* caption;
        int pages;   // the material page for bodies, shells, faces, edges and vertices
    };
    const Case cases[] = {
        {CId(ELEM_MODEL, 0, 0, 0, 0), "プロパティ －　モデル", 1},
        {CId(ELEM_FRAME, 0, 1, 0, 0), "プロパティ －　作業平面", 1},
        {CId(ELEM_BODY, 0, body, 0, 0), "プロパティ －　グループ", 2},
        {shell, "プロパティ －　シェル", 2},
    };
    for (const Case& c : cases) {
        const Shown shown = Show(c.id);
        EXPECT_EQ(shown.caption, c.caption);
        EXPECT_EQ(shown.pages, c.pages) << c.caption;
        EXPECT_EQ(shown.result, IDCANCEL) << c.caption;
    }
    // A role has no kind of its own in the title and gets the bare word for properties.
    EXPECT_STREQ(CElementProperty::TitleOfKind(ELEM_ROLE), "プロパティ");
    CElementProperty sheet(36919, nullptr, 0);
    CDialogResponder responder;   // a run would find no answer
    // No body 999 exists, so SetElement returns 2 without opening a sheet. The responder has no
    // answer prepared, and its empty list of runs confirms that none was asked for.
    EXPECT_EQ(sheet.SetElement(CId(ELEM_BODY, 0, 999, 0, 0), m_document->GetModelDisplayList(), m_document), 2);
    EXPECT_TRUE(responder.Runs().empty());
}

TEST_F(ElementPropertyTest, AShellReportsItsTypeVolumeAndCutsInTheDisplayUnit)
{
    g_cSystemSettings.SetUnit(1);   // the unit of 30.3 mm
    g_cSystemSettings.m_nLengthPrecision = 2;
    // An edge of 303 mm is 10 units of 30.3 mm, so the volume is 10 * 10 * 10 and the report must
    // read 1000.00.
    const int body = AddStone(0, 303, 303, 303);
    const CBody* mirror = m_document->GetDisplayList()->GetModel()->FindBody(body);
    const CElement* shellElement = mirror->shells.Elements().front();
    const Shown shown = Show(CId(ELEM_SHELL, 0, body, shellElement->number, 0));
    EXPECT_TRUE(HasLine(shown.report, "名称　　　　　" + shellElement->GetName())) << shown.report;
    EXPECT_TRUE(HasLine(shown.report, "グループ名　　" + mirror->GetName())) << shown.report;
    EXPECT_TRUE(HasLine(shown.report, "シェルタイプ　ソリッドシェル")) << shown.report;
    EXPECT_TRUE(HasLine(shown.report, "体積　　　　　(1000.00)")) << shown.report;
    EXPECT_TRUE(HasLine(shown.report, "部材番号              0")) << shown.report;
    for (const char* cut : {"切数(目地切り前)      ", "切数(目地切り後)      "}) {
        const CString line = LineStarting(shown.report, cut);
        ASSERT_FALSE(line.empty()) << cut << shown.report;
        // strlen counts the label's bytes, which suits the byte positions of substr. atof then
        // skips the padding before the number, so the column width is not fixed by this check.
        EXPECT_DOUBLE_EQ(std::atof(line.substr(std::strlen(cut)).c_str()), 1.0) << line;
    }
    // Every line ends with CR LF.
    EXPECT_EQ(shown.report.substr(shown.report.size() - 2), "\r\n");
}

TEST_F(ElementPropertyTest, ABodyCountsItsShellsAndSumsTheCutsOfItsSolids)
{
    const int body = AddStone(0, 303, 303, 303);
    // The command adds a second block of the same size to the body. It has to end up as a shell of
    // that body, since the report is expected to count two.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[1000,0,0]} #l{303} #l{303} #l{303} $Block;", 1, 0));
    const Shown shown = Show(CId(ELEM_BODY, 0, body, 0, 0));
    EXPECT_TRUE(HasLine(shown.report, "シェル総数　2個")) << shown.report;
    const CString before = LineStarting(shown.report, "切数(目地切り前)　(");
    ASSERT_FALSE(before.empty()) << shown.report;
    // Each solid contributes one cut, as in the single-shell test, so the body shows 2.0. The
    // prefix includes the opening bracket, so the text left over starts at the number, and atof
    // stops at the closing bracket.
    EXPECT_DOUBLE_EQ(std::atof(before.substr(std::strlen("切数(目地切り前)　(")).c_str()), 2.0) << before;
}

TEST_F(ElementPropertyTest, PositionsAndCurvesOfTopologyAreReported)
{
    g_cSystemSettings.SetUnit(0);
    g_cSystemSettings.m_nLengthPrecision = 1;
    const int body = AddStone(0, 100, 100, 100);
    CModel* model = m_document->GetDisplayList()->GetModel();
    const CBody* mirror = model->FindBody(body);
    const CElement* vertex = mirror->vertices.Elements().front();
    const CElement* edge = mirror->edges.Elements().front();
    CPageInformation page;
    page.m_pDocument = m_document;
    // The page is used without its sheet here, so the test sets the document and makes the
    // document's own model current itself. Each push needs its pop once the reports are built.
    m_document->PushOwnModel();
    const CString vertexReport = page.BuildReport(CId(ELEM_VERTEX, 0, body, vertex->number, 0),
                                                  const_cast<CElement*>(vertex));
    const CString edgeReport = page.BuildReport(CId(ELEM_EDGE, 0, body, edge->number, 0), const_cast<CElement*>(edge));
    m_document->PopOwnModel();
    EXPECT_FALSE(LineStarting(vertexReport, "座標値　　　　(").empty()) << vertexReport;
    EXPECT_TRUE(HasLine(edgeReport, "曲線ﾀｲﾌﾟ　　　直線")) << edgeReport;
    // The edge of the 100 mm block is reported with one decimal because the precision was set to
    // 1; the exact text also pins the padding on the left.
    EXPECT_TRUE(HasLine(edgeReport, "長さ    　　　(       100.0)")) << edgeReport;
    // A role has no report.
    EXPECT_TRUE(page.BuildReport(CId(ELEM_ROLE, 0, body, 1, 0), const_cast<CElement*>(edge)).empty());
}

// The values -3 and 16 lie outside the accepted range and must give the same two decimals as the
// valid value 2.
TEST_F(ElementPropertyTest, AStoredPrecisionOutsideItsRangeActsAsTheDefault)
{
    const int body = AddStone(0, 100, 100, 100);
    const CElement* vertex = m_document->GetDisplayList()->GetModel()->FindBody(body)->vertices.Elements().front();
    CPageInformation page;
    for (const int precision : {-3, 16, 2}) {
        g_cSystemSettings.m_nLengthPrecision = precision;
        m_document->PushOwnModel();
        const CString report = page.BuildReport(CId(ELEM_VERTEX, 0, body, vertex->number, 0),
                                                const_cast<CElement*>(vertex));
        m_document->PopOwnModel();
        const CString line = LineStarting(report, "座標値　　　　(");
        // The first comma ends the first coordinate, and the search for the point runs backwards
        // from there. In "12.34," the point is at 2 and the comma at 5, so 5 - 2 - 1 gives 2
        // decimals.
        const std::size_t comma = line.find(',');
        ASSERT_NE(comma, CString::npos) << precision;
        const std::size_t point = line.rfind('.', comma);
        EXPECT_EQ(comma - point - 1, 2u) << precision << line;
    }
}

}  // namespace

namespace {

class LayerSheetTest : public DocumentFixture {};

TEST_F(LayerSheetTest, TheMaterialPageShowsStoredValuesAndTakesOnlyValuesInRange)
{
    CLayer layer;
    layer.number = 3;
    layer.name = "石";
    layer.attribute.material.ambient = 0.125f;
    layer.attribute.material.color = CColor(0.0f, 0.0f, 1.0f, 0.5f);
    CSheetLayerEdit sheet("修正");
    CDialogResponder responder;
    int beeps = 0;
    responder.Then(0, [&](CDialogDriver& d) {
        CPageMaterial& page = sheet.MaterialPage();
        // The page shows whole percentages: 0.125 is 12.5 percent and is rounded up to 13.
        EXPECT_EQ(page.m_values[0], 13);
        // The message count is taken before and after the entry, so beeps holds only what this one
        // value caused.
        const std::size_t before = m_messages.Messages().size();
        page.SetDlgItemText(5488, "150");   // diffuse out of range
        beeps = int(m_messages.Messages().size() - before);
        CString diffuse;
        page.GetDlgItemText(5488, diffuse);
        // A value above the limit is replaced by the limit in the field itself, so 150 reads back
        // as 100.
        EXPECT_EQ(diffuse, "100");
        page.SetDlgItemText(5589, "128");   // shininess in range
        // Shininess is stored as typed, unlike the percentage fields, so 128 stays 128. Changing
        // the text is enough to update m_material; no button has been pressed yet.
        EXPECT_FLOAT_EQ(page.m_material.shininess, 128.0f);
        auto* transparency = static_cast<CSliderCtrl*>(page.GetDlgItem(5483));
        transparency->SetPos(40);
        // Setting a slider's position from code sends no notification, so the scroll message is
        // sent by hand with the slider's handle. The page then reads position 40 as 0.40.
        page.SendMessage(WM_HSCROLL, 0, LPARAM(transparency->m_hWnd));
        EXPECT_FLOAT_EQ(page.m_material.transparency, 0.40f);
        page.SetDlgItemText(4102, "新しい名前");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.SetLayer(layer), IDCANCEL);
    EXPECT_EQ(beeps, 1);
    // The page edits its own copy of the material and name, so after a cancel the layer still has
    // its old name and transparency although both were changed on the page.
    EXPECT_EQ(layer.name, "石");
    EXPECT_FLOAT_EQ(layer.attribute.material.transparency, 0.0f);
}

TEST_F(LayerSheetTest, OkWritesTheEditsIntoTheLayer)
{
    CLayer layer;
    layer.number = 3;
    layer.name = "石";
    // Line width 5 is set so that OK can be shown to leave it alone: the page must not write back
    // a button the user never chose.
    layer.attribute.lineWidth = 5;
    CSheetLayerEdit sheet("修正");
    CDialogResponder responder;
    responder.Then(0, [&](CDialogDriver& d) {
        sheet.MaterialPage().SetDlgItemText(4102, "赤");
        sheet.MaterialPage().SetDlgItemText(5487, "50");
        d.Click(IDOK);
    });
    EXPECT_EQ(sheet.SetLayer(layer), IDOK);
    EXPECT_EQ(layer.name, "赤");
    // The percentage is turned back into a fraction on OK: 50 is stored as 0.5.
    EXPECT_FLOAT_EQ(layer.attribute.material.ambient, 0.5f);
    EXPECT_EQ(layer.attribute.lineWidth, 5);   // a code the page shows as its first button stays untouched
}

TEST_F(ElementPropertyTest, AVertexShowsItsLayersMaterialReadOnly)
{
    const int body = AddStone(0, 100, 100, 100);
    const CElement* vertex = m_document->GetDisplayList()->GetModel()->FindBody(body)->vertices.Elements().front();
    CElementProperty sheet(36919, nullptr, 0);
    CDialogResponder responder;
    responder.Then(36919, [&](CDialogDriver& d) {
        EXPECT_EQ(sheet.GetPageCount(), 2);
        // The controls of a property page exist only after the page has been activated, so the
        // material page is opened before its controls are queried.
        sheet.SetActivePage(1);
        CPageMaterial* page = sheet.GetMaterialPage();
        ASSERT_NE(page, nullptr);
        for (UINT id : {4102u, 5574u, 5487u, 5481u, 5491u, 5483u}) EXPECT_FALSE(page->GetDlgItem(id)->IsWindowEnabled()) << id;
        d.Click(IDOK);
    });
    sheet.SetElement(CId(ELEM_VERTEX, 0, body, vertex->number, 0), m_document->GetModelDisplayList(), m_document);
    // The checks above sit inside the answer and would be skipped silently if the sheet never
    // opened, so the run itself is counted.
    EXPECT_EQ(responder.Runs().size(), 1u);
}

}  // namespace
