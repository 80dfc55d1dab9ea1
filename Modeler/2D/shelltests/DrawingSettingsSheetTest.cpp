// The drawing settings sheet: the line page's buttons, the layer page's list (its drawn rows and the clicks on
// their parts), buttons, properties, deletion, recall and register, and what OK applies to the drawing: layer
// fields, rescaled entities, removed and added layers in one undo step, the document marked modified.
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDR2D_Line.h"
#include "2D/CSheet2DDraw.h"
#include "ColorDialog.h"
#include "Document.h"
#include "SettingsSheetFixture.h"
#include "SheetPage.h"

#include <cstdio>

namespace {

// A document that only keeps its modified flag.
class FlagDocument : public CDocument {
public:
    // Reports success and writes nothing, so the sheet can be given a document without a file
    // behind it.
    BOOL DoSave(const char*, BOOL) override { return TRUE; }
};

// Starts each test from the same drawing at 1/50: draw layers 0 to 3 with layer 1 current, guide
// layers 1 and 2, and a single line on layer 2. The pen settings live in the global g_cDr2dObj and
// would outlast a test, so they are saved first and restored in TearDown.
class DrawingSettingsSheetTest : public SettingsSheetTest {
protected:
    void SetUp() override
    {
        SettingsSheetTest::SetUp();
        m_penType = g_cDr2dObj.m_nPenType;
        m_penWidth = g_cDr2dObj.m_nPenWidth;
        m_guidePenType = g_cDr2dObj.m_nGuidePenType;
        m_guidePenWidth = g_cDr2dObj.m_nGuidePenWidth;
        m_drawing.SetScale(1, 50);
        for (int number : {0, 1, 2, 3}) {
            auto* layer = new CDR2D_Layer(number, FormatString("L%d", number), RGB(0, 0, 255));
            layer->m_nScaleNumerator = 1;
            layer->m_nScaleDenominator = 50;
            m_drawing.AddDrawLayer(layer, 1);
        }
        // A guide layer's number carries the top bit, so 1 is stored as 0x80000001, which is
        // negative as an int. The OR is done on unsigned values before the cast.
        for (int number : {1, 2}) m_drawing.AddGuideLayer(new CDR2D_Layer(int(0x80000000u | unsigned(number)), "G", 0), 1);
        m_drawing.SetCurrentLayer(Layer(1));
        m_drawing.SetCurrentGuideLayer(m_drawing.GetGuideLayers().front());
        // This is the drawing's one entity. The deletion, recall and rescaling tests depend on
        // layer 2 having an entity and the other layers having none.
        m_line = AddLine(Layer(2), 10.0);
        // A closed step named "start" is the baseline: if UndoName() still gives "start" after a
        // run, the sheet has added no undo step of its own.
        m_drawing.SetHistoryMark("start");
        m_drawing.CloseHistoryMark();
    }
    void TearDown() override
    {
        g_cDr2dObj.m_nPenType = m_penType;
        g_cDr2dObj.m_nPenWidth = m_penWidth;
        g_cDr2dObj.m_nGuidePenType = m_guidePenType;
        g_cDr2dObj.m_nGuidePenWidth = m_guidePenWidth;
        SettingsSheetTest::TearDown();
    }

    // Gives null for a number the drawing does not have, which the deletion test uses to see that
    // a layer is gone.
    CDR2D_Layer* Layer(int number) const { return m_drawing.SerchLayer(number); }
    // The line runs from the origin along x, so the x of its end point is its length. The
    // rescaling test reads it that way.
    CDR2D_Line* AddLine(CDR2D_Layer* layer, double length)
    {
        auto* line = new CDR2D_Line(layer);
        const Geo2dPoint start{0.0, 0.0, 0.0};
        const Geo2dPoint end{length, 0.0, 0.0};
        line->Set(&start, &end, 0, 1);
        line->AddToKernel(&m_drawing, 1);
        return line;
    }
    // Returns the id of the button that closed the sheet. The responder's scripts must be queued
    // before the call, since they run while the sheet is open. Id 37521 edits the draw layers and
    // the normal pen, 37552 the guide layers and the guide pen.
    int Run(UINT id = 37521)
    {
        CSheet2DDraw sheet(id);
        sheet.SetDrawing(&m_drawing, nullptr, &m_document);
        return sheet.EditSettings(0);
    }
    CString UndoName() const
    {
        CString name;
        m_drawing.GetUndoName(name);
        return name;
    }

    CDR2D_Kernel m_drawing;
    FlagDocument m_document;
    CDR2D_Line* m_line = nullptr;

private:
    int m_penType = 0;
    int m_penWidth = 1;
    int m_guidePenType = 2;
    int m_guidePenWidth = 1;
};

// The layer page of a run, its list box and the copy shown in a row.
CPage2DLayer& LayerPage(CDialogDriver& d)
{
    // The cast to a reference throws std::bad_cast if the open dialog is not this sheet, so a
    // script that meets the wrong dialog does not go on with a bad pointer.
    auto& sheet = dynamic_cast<CSheet2DDraw&>(d.Dialog());
    EXPECT_TRUE(sheet.SetActivePage(1));
    return sheet.m_layerPage;
}

// Finds a row by the layer number in its item data and gives -1 when there is none. Rows move when
// layers are added or removed, so look the row up again after such a step instead of keeping the
// index.
int RowOf(CPage2DLayer& page, int number)
{
    for (int i = 0; i < page.m_list.GetCount(); ++i)
        if (reinterpret_cast<CDR2D_Layer*>(page.m_list.GetItemData(i))->GetNumber() == number) return i;
    return -1;
}

// The result is the sheet's own copy of the layer, while Layer() gives the one in the drawing. The
// two differ from an edit on the page until OK applies it.
CDR2D_Layer* RowLayer(CPage2DLayer& page, int number)
{
    const int row = RowOf(page, number);
    return row < 0 ? nullptr : reinterpret_cast<CDR2D_Layer*>(page.m_list.GetItemData(row));
}

// A press on a part of a layer's row, as the user gives it, in the page's client area.
void PressPart(CDialogDriver& page, CPage2DLayer& layers, int number, int part, UINT message = WM_LBUTTONDOWN)
{
    RECT item;
    // A failing ASSERT leaves just this helper, not the test that called it.
    ASSERT_NE(layers.m_list.GetItemRect(RowOf(layers, number), &item), LB_ERR);
    RECT parts[CLayerListBox::kPartCount];
    layers.m_list.GetItemParts(item, parts);
    // Aims at the middle of the part: one that spans 20 to 40 is pressed at 30. The rectangle is
    // in the list's client area but the driver sends to the page, hence the way through screen
    // coordinates.
    POINT at{(parts[part].left + parts[part].right) / 2, (parts[part].top + parts[part].bottom) / 2};
    layers.m_list.ClientToScreen(&at);
    layers.ScreenToClient(&at);
    page.Mouse(message, at);
    page.Pump();
}

TEST_F(DrawingSettingsSheetTest, LinePageButtonsByTheirTable)
{
    // Pattern buttons do not follow the pattern numbers in order (4405 is pattern 2 but 4403 is
    // pattern 3), so both are written out. The second row starts from pattern 9 and width 0, which
    // the page shows as buttons 4401 and 4409.
    const struct {
        UINT id;
        int pattern;
        int width;
        int button;          // the pattern's button
        int patternClick;    // then clicked
        int widthClick;
        int unitClick;
        int patternAfter;
        int widthAfter;
    } cases[] = {
        {37521, 2, 3, 4405, 4403, 4413, 4415, 3, 5},
        {37521, 9, 0, 4401, 4408, 4410, 4414, 7, 2},
        {37552, 2, 1, 4405, 4402, 4412, 0, 1, 4},
    };
    for (const auto& c : cases) {
        // The references choose the pen that belongs to the sheet's id. They set the start values
        // here and read back what OK stored after the run.
        int& pattern = c.id == 37552 ? g_cDr2dObj.m_nGuidePenType : g_cDr2dObj.m_nPenType;
        int& width = c.id == 37552 ? g_cDr2dObj.m_nGuidePenWidth : g_cDr2dObj.m_nPenWidth;
        pattern = c.pattern;
        width = c.width;
        g_cDr2dObj.SetInputUnit(0);
        responder.Then(c.id, [&](CDialogDriver& d) {
            CDialogDriver line = SheetPage(d, 0);
            EXPECT_EQ(line.Check(c.button), 1) << c.pattern;
            // Width buttons follow the width: 3 is 4411. Width 0 has no button of its own and
            // shows as width 1, button 4409.
            EXPECT_EQ(line.Check(c.width >= 1 ? 4408 + c.width : 4409), 1) << c.width;
            EXPECT_EQ(line.IsVisible(4414) != 0, c.id == 37521);
            if (c.id == 37521) EXPECT_EQ(line.Check(4416), 1) << "millimetres";
            line.Click(c.patternClick);
            line.Click(c.widthClick);
            // The guide sheet hides the unit buttons, so its row has 0 here and nothing is
            // clicked.
            if (c.unitClick) line.Click(c.unitClick);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(c.id), IDOK);
        EXPECT_EQ(pattern, c.patternAfter) << c.id << " " << c.pattern;
        EXPECT_EQ(width, c.widthAfter) << c.id << " " << c.pattern;
        if (c.id == 37521) EXPECT_EQ(g_cDr2dObj.GetInputUnit(), c.unitClick == 4415 ? 2 : 3);
    }
}

// The traditional input units are named as the rest of the program names them (the status bar, the system
// settings): 303 mm is a shaku, 30.3 mm a sun, 3.03 mm a bu.
TEST_F(DrawingSettingsSheetTest, TheTraditionalInputUnitsCarryTheirNames)
{
    const struct {
        UINT button;
        int unit;
        const char* label;
    } cases[] = {
        {4417, 5, "尺 (303)"},
        {4418, 1, "寸 (30.3)"},
        {4419, 4, "分 (3.03)"},
    };
    for (const auto& c : cases) {
        // Back to unit 0 before each run, so that the unit found afterwards comes from this row's
        // click and not from the row before.
        g_cDr2dObj.SetInputUnit(0);
        responder.Then(37521, [&](CDialogDriver& d) {
            CDialogDriver line = SheetPage(d, 0);
            EXPECT_EQ(line.Text(c.button), CString(c.label));
            line.Click(c.button);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(37521), IDOK);
        EXPECT_EQ(g_cDr2dObj.GetInputUnit(), c.unit) << c.label;
    }
    // TearDown restores the pens but not the input unit, so the test sets it back itself.
    g_cDr2dObj.SetInputUnit(0);
}

TEST_F(DrawingSettingsSheetTest, ListRowsAreDrawnWithTheirParts)
{
    // Red sets this layer apart from the others, which are blue, so the swatch test cannot pass on
    // a neighbouring row's colour.
    Layer(3)->SetColor(RGB(255, 0, 0));
    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        ASSERT_EQ(page.m_list.GetCount(), 4);
        CString text;
        page.m_list.GetText(RowOf(page, 3), text);
        EXPECT_EQ(text, "00003");
        RECT item;
        page.m_list.GetItemRect(RowOf(page, 3), &item);
        RECT parts[CLayerListBox::kPartCount];
        page.m_list.GetItemParts(item, parts);
        int width = 0;
        int height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(page.m_list.m_hWnd, &width, &height);
        ASSERT_FALSE(pixels.empty());
        // The pixels are stored row by row from the top left, so (x, y) is at y * width + x. The
        // emptiness check has to come before the first lookup.
        const auto at = [&](int x, int y) { return pixels[std::size_t(y * width + x)]; };
        const int middle = (parts[4].top + parts[4].bottom) / 2;
        EXPECT_EQ(at((parts[4].left + parts[4].right) / 2, middle), RGB(255, 0, 0)) << "the colour swatch";
        EXPECT_EQ(at(parts[4].left, middle), RGB(0, 0, 0)) << "its frame";
        RECT current;
        page.m_list.GetItemRect(RowOf(page, 1), &current);
        const int cy = (current.top + current.bottom) / 2;
        // The radio sits in a square at the row's left end with the row's height as its side: in a
        // row 16 high its centre is 8 from the left edge. The check for layer 3 below uses the
        // same point in its own row.
        const int cx = current.left + (current.bottom - current.top) / 2;
        EXPECT_EQ(at(cx, cy), GetSysColor(COLOR_WINDOWTEXT)) << "the current layer's filled radio";
        EXPECT_NE(at((item.left + item.left + item.bottom - item.top) / 2, (item.top + item.bottom) / 2),
                  GetSysColor(COLOR_WINDOWTEXT))
            << "another layer's empty radio";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DrawingSettingsSheetTest, ClicksOnRowPartsAndTheButtons)
{
    // Hidden in the drawing before the sheet opens, so that the page's copy starts out hidden.
    Layer(3)->SetVisible(0);
    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        // Pressing part 0 makes the layer current, part 2 switches its visibility and part 5 its
        // m_nFlag. The order matters: layer 3 refuses to become current here and accepts it
        // further down, after part 2 has shown it.
        PressPart(layers, page, 3, 0);
        EXPECT_EQ(page.m_pCurrentLayer, RowLayer(page, 1)) << "a hidden layer does not become current";
        PressPart(layers, page, 1, 2);
        EXPECT_EQ(RowLayer(page, 1)->IsVisible(), 1) << "the current layer cannot be hidden";
        PressPart(layers, page, 2, 5);
        EXPECT_EQ(RowLayer(page, 2)->m_nFlag, 0);
        PressPart(layers, page, 3, 2);
        EXPECT_EQ(RowLayer(page, 3)->IsVisible(), 1);
        PressPart(layers, page, 3, 0);
        EXPECT_EQ(page.m_pCurrentLayer, RowLayer(page, 3));
        EXPECT_EQ(page.m_list.GetCurrentLayer(), RowLayer(page, 3));
        layers.Click(4202);
        for (int number : {0, 1, 2}) EXPECT_EQ(RowLayer(page, number)->IsVisible(), 0) << number;
        EXPECT_EQ(RowLayer(page, 3)->IsVisible(), 1) << "4202 leaves the current layer shown";
        // 4202 has hidden layers 0 to 2 and 4204 clears the flags. The loop below checks the
        // combined result of 4201 and 4203: all four layers shown and flagged again.
        layers.Click(4201);
        layers.Click(4204);
        EXPECT_EQ(RowLayer(page, 0)->m_nFlag, 0);
        layers.Click(4203);
        for (int number : {0, 1, 2, 3}) {
            EXPECT_EQ(RowLayer(page, number)->IsVisible(), 1) << number;
            EXPECT_EQ(RowLayer(page, number)->m_nFlag, 1) << number;
        }
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(m_drawing.GetCurrentLayer(), Layer(1)) << "Cancel changes nothing";
    EXPECT_EQ(Layer(3)->IsVisible(), 0);

    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        PressPart(layers, page, 0, 4);
        d.Click(IDOK);
    });
    // The colour dialog opens from inside the sheet's script, at the press on part 4, so its own
    // script has to be queued before Run as well.
    responder.Then(IDD_CHOOSE_COLOR, [](CDialogDriver& d) {
        d.Type(IDC_COLOR_RED, "255");
        d.Type(IDC_COLOR_GREEN, "0");
        d.Type(IDC_COLOR_BLUE, "0");
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(Layer(0)->GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(UndoName(), "start") << "a colour opens no undo step";
    EXPECT_TRUE(m_document.IsModified()) << "but it marks the document modified";
}

TEST_F(DrawingSettingsSheetTest, NewAndEditedLayersThroughTheProperties)
{
    // Differs from the layers' 1/50, so that the 20 expected in the properties can only come from
    // the drawing's scale.
    m_drawing.SetScale(1, 20);
    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        // The three clicks use up the three scripts for dialog 1311 in the order they are queued:
        // the first adds layer 5, the second turns into an edit of layer 2 and the third is
        // cancelled. Four rows therefore become five.
        layers.Click(4206);
        layers.Click(4206);
        layers.Click(4206);
        EXPECT_EQ(page.m_list.GetCount(), 5);
        EXPECT_EQ(RowOf(page, 2), 2) << "an edited layer's row keeps its place by number";
        EXPECT_EQ(RowOf(page, 5), 4);
        d.Click(IDOK);
    });
    responder.Then(1311, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "追加");
        EXPECT_EQ(d.Text(4101), "4") << "one above the highest";
        EXPECT_EQ(d.Text(4103), "1");
        EXPECT_EQ(d.Text(4104), "20") << "the drawing's scale";
        EXPECT_EQ(d.Check(4301), 1);
        d.Type(4101, "5");
        d.Type(4102, "墓石");
        d.Click(IDOK);
    });
    responder.Then(1311, [](CDialogDriver& d) {
        // One above the 5 just added, so the suggestion counts layers that are still on the page
        // alone and not yet in the drawing.
        EXPECT_EQ(d.Text(4101), "6");
        d.Type(4101, "2");
        d.Type(4102, "二番");
        d.Click(IDOK);
    });
    responder.Then(1311, [](CDialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_EQ(Run(), IDOK);
    ASSERT_NE(Layer(5), nullptr);
    EXPECT_EQ(Layer(5)->GetName(), "墓石");
    EXPECT_EQ(Layer(5)->m_nScaleDenominator, 20);
    EXPECT_EQ(Layer(2)->GetName(), "二番") << "adding an existing number edits that layer";
    EXPECT_EQ(m_drawing.GetDrawLayers().size(), 5u);
    EXPECT_EQ(UndoName(), "作図設定");
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DrawingSettingsSheetTest, PropertiesRefuseNumbersBelowOne)
{
    // The focus goes to the first field that fails: in the second row numerator and denominator
    // are both 0, and 4103 gets it.
    const struct {
        const char* number;
        const char* numerator;
        const char* denominator;
        int focus;
    } cases[] = {{"0", "1", "50", 4101}, {"7", "0", "0", 4103}, {"7", "1", "-2", 4104}};
    for (const auto& c : cases) {
        // Without this the messages of earlier rows would add up and the count of one below would
        // fail from the second row on.
        messages.Clear();
        responder.Then(37521, [&](CDialogDriver& d) {
            CDialogDriver layers(LayerPage(d));
            layers.Click(4206);
            d.Click(IDCANCEL);
        });
        responder.Then(1311, [&](CDialogDriver& d) {
            d.Type(4101, c.number);
            d.Type(4103, c.numerator);
            d.Type(4104, c.denominator);
            d.Click(IDOK);
            // The refused OK leaves the dialog open, which is why the script can still read the
            // focus and must close it with Cancel.
            ASSERT_EQ(messages.Texts().size(), 1u) << c.focus;
            EXPECT_EQ(messages.Texts()[0], "1以上の整数を入力してください!");
            EXPECT_EQ(d.FocusId(), c.focus);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(Run(), IDCANCEL);
    }
    // Layer 0 keeps its number.
    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        // 4205 opens the properties of the selected row, so the selection has to be set first.
        page.m_list.SetCurSel(RowOf(page, 0));
        layers.Click(4205);
        d.Click(IDCANCEL);
    });
    responder.Then(1311, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "ﾌﾟﾛﾊﾟﾃｨ");
        EXPECT_FALSE(d.IsEnabled(4101));
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDCANCEL);
}

TEST_F(DrawingSettingsSheetTest, ScaleChangesRescaleTheLayersEntities)
{
    // Lengths change by the new scale over the old: from 1/50 to 1/100 is a factor of 0.5 and 10
    // becomes 5. In the second row 2/100 is stored reduced as 1/50, which is the old scale, so the
    // length stays 10.
    const struct {
        const char* numerator;
        const char* denominator;
        int numeratorAfter;
        int denominatorAfter;
        double length;
    } cases[] = {{"1", "100", 1, 100, 5.0}, {"2", "100", 1, 50, 10.0}};
    for (const auto& c : cases) {
        // The row before has changed both the layer's scale and the line, so both are set back
        // before the next run.
        Layer(2)->m_nScaleNumerator = 1;
        Layer(2)->m_nScaleDenominator = 50;
        const Geo2dPoint start{0.0, 0.0, 0.0};
        const Geo2dPoint end{10.0, 0.0, 0.0};
        m_line->Set(&start, &end, 0, 1);
        responder.Then(37521, [&](CDialogDriver& d) {
            CPage2DLayer& page = LayerPage(d);
            CDialogDriver layers(page);
            PressPart(layers, page, 2, 3, WM_LBUTTONDBLCLK);
            d.Click(IDOK);
        });
        responder.Then(1311, [&](CDialogDriver& d) {
            d.Type(4103, c.numerator);
            d.Type(4104, c.denominator);
            d.Click(IDOK);
        });
        EXPECT_EQ(Run(), IDOK);
        EXPECT_EQ(Layer(2)->m_nScaleNumerator, c.numeratorAfter) << c.denominator;
        EXPECT_EQ(Layer(2)->m_nScaleDenominator, c.denominatorAfter) << c.denominator;
        Geo2dPoint now;
        m_line->GetEndPoint(&now);
        EXPECT_DOUBLE_EQ(now.x, c.length) << c.numerator << "/" << c.denominator;
    }
}

TEST_F(DrawingSettingsSheetTest, ConfirmingWithoutChangesChangesNothing)
{
    responder.Then(37521, [&](CDialogDriver& d) {
        // Called for its side effect: the layer page is opened, and OK must still find nothing to
        // apply.
        LayerPage(d);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(UndoName(), "start");
    EXPECT_FALSE(m_document.IsModified());
}

TEST_F(DrawingSettingsSheetTest, DeletionsAskForLayersWithEntities)
{
    // Answers are used in the order the messages appear: OK for the refusal on the current layer,
    // No for the first question about layer 2, Yes for the second.
    messages.QueueAnswer(IDOK);
    messages.QueueAnswer(IDNO);
    messages.QueueAnswer(IDYES);
    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        page.m_list.SetCurSel(RowOf(page, 1));
        // Layer 1 has no entities either, so the refusal comes from its being the current layer.
        layers.Click(4207);
        EXPECT_EQ(messages.Texts().back(), "作図ﾚｲﾔは削除できません");
        page.m_list.SetCurSel(RowOf(page, 2));
        layers.Click(4207);
        EXPECT_EQ(messages.Texts().back(), "このレイヤの図形も削除されます!!\nレイヤを消去しますか？");
        EXPECT_GE(RowOf(page, 2), 0) << "No keeps it";
        layers.Click(4207);
        EXPECT_LT(RowOf(page, 2), 0);
        page.m_list.SetCurSel(RowOf(page, 3));
        const size_t asked = messages.Texts().size();
        layers.Click(4207);
        EXPECT_EQ(messages.Texts().size(), asked) << "a layer without entities goes at once";
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(Layer(2), nullptr);
    EXPECT_EQ(Layer(3), nullptr);
    EXPECT_TRUE(m_drawing.GetEntities().empty()) << "the layer's entities go with it";
    EXPECT_EQ(UndoName(), "作図設定");
    m_drawing.Undo(nullptr);
    EXPECT_NE(Layer(2), nullptr);
    EXPECT_EQ(m_drawing.GetEntities().size(), 1u) << "one step brings both back";
}

TEST_F(DrawingSettingsSheetTest, RecallKeepsTheEntityCountAndRegisterWritesTheLines)
{
    // Lines of CP932 bytes in their columns, one without the scale columns.
    char tomb[128];
    char base[128];
    // The name column is 42 bytes wide and printf pads by bytes, so the name is converted to CP932
    // before formatting: 墓石 takes 4 bytes there and 6 in UTF-8. The colour is a COLORREF in hex,
    // with red in the lowest byte, so 0000FF is red.
    std::snprintf(tomb, sizeof tomb, "%09d %-42s %d %06lX %d", 2, Cp932FromUtf8("墓石").c_str(), 1, 0x0000FFul, 1);
    std::snprintf(base, sizeof base, "%09d %-42s %d %06lX %d %06d %06d", 7, Cp932FromUtf8("台石").c_str(), 0,
                  0x00FF00ul, 0, 1, 30);
    WriteFile("[DrawLayerData]\nLayer1=" + Utf8FromCp932(tomb) + "\nLayer2=" + Utf8FromCp932(base) + "\n");
    messages.QueueAnswer(IDNO);
    responder.Then(37521, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        // Layers 0 and 3 have no entities and go, 1 stays as the current layer, 2 takes the name
        // and colour of its line, and 7 is new. The rows left are 1, 2 and 7.
        layers.Click(5141);
        EXPECT_LT(RowOf(page, 0), 0) << "an entity-less layer goes";
        EXPECT_GE(RowOf(page, 1), 0) << "the marked layer stays";
        ASSERT_NE(RowLayer(page, 2), nullptr);
        EXPECT_EQ(RowLayer(page, 2)->GetName(), "墓石");
        EXPECT_EQ(RowLayer(page, 2)->m_nScaleDenominator, 50) << "1/1 takes the drawing's scale";
        EXPECT_EQ(RowLayer(page, 7)->m_nScaleDenominator, 30);
        page.m_list.SetCurSel(RowOf(page, 2));
        layers.Click(4207);
        ASSERT_FALSE(messages.Texts().empty()) << "the recalled layer keeps its entities' count";
        EXPECT_GE(RowOf(page, 2), 0);
        // Register writes the file at once, so the lines are there to be checked even though the
        // sheet is then cancelled.
        layers.Click(5142);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(Run(), IDCANCEL);
    char expected[128];
    // Layer 1 was not in the recalled lines and is written with its own values. Its blue, RGB(0,
    // 0, 255), comes out as FF0000.
    std::snprintf(expected, sizeof expected, "%09d %-42s %d %06lX %d %06d %06d", 1, "L1", 1, 0xFF0000ul, 1, 1, 50);
    EXPECT_EQ(Key("DrawLayerData", "Layer1"), expected);
    std::snprintf(expected, sizeof expected, "%09d %-42s %d %06lX %d %06d %06d", 2, Cp932FromUtf8("墓石").c_str(), 1,
                  0x0000FFul, 1, 1, 50);
    EXPECT_NE(FileText().find(std::string("Layer2=") + expected), std::string::npos) << FileText();
    // Lines are numbered by position and not by layer number: 1, 2 and 7 fill Layer1 to Layer3. A
    // fourth line would mean that layer 3 had survived the recall.
    EXPECT_EQ(Key("DrawLayerData", "Layer4"), "-");
    EXPECT_EQ(Layer(2)->GetName(), "L2") << "Cancel leaves the drawing";
}

TEST_F(DrawingSettingsSheetTest, GuideLayersShowTheirNumbersWithoutTheTopBit)
{
    responder.Then(37552, [&](CDialogDriver& d) {
        CPage2DLayer& page = LayerPage(d);
        CDialogDriver layers(page);
        for (int id : {4203, 4204, 4003, 4001}) EXPECT_FALSE(layers.IsVisible(id)) << id;
        EXPECT_EQ(layers.Text(4002), "色");
        EXPECT_FALSE(page.m_list.IsUsableColumnShown());
        CString text;
        page.m_list.GetText(0, text);
        EXPECT_EQ(text, "00001");
        // Adds guide layer 3, one above the highest. The page's copies are numbered without the
        // top bit, so the press on the next line finds the row by plain 3.
        layers.Click(4206);
        PressPart(layers, page, 3, 0);
        d.Click(IDOK);
    });
    responder.Then(1311, [](CDialogDriver& d) {
        EXPECT_EQ(d.Text(4101), "3");
        for (int id : {4103, 4104, 4302}) EXPECT_FALSE(d.IsVisible(id)) << id;
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(37552), IDOK);
    ASSERT_EQ(m_drawing.GetGuideLayers().size(), 3u);
    // The top bit is put back when OK adds the layer to the drawing: 3 becomes 0x80000003.
    EXPECT_EQ(m_drawing.GetGuideLayers().back()->GetNumber(), int(0x80000003u));
    EXPECT_EQ(m_drawing.GetCurrentGuideLayer(), m_drawing.GetGuideLayers().back());
    EXPECT_EQ(m_drawing.GetGuideLayers().front()->GetNumber(), int(0x80000001u));
    EXPECT_EQ(UndoName(), "補助線設定");
}

}  // namespace
