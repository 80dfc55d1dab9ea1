// The 2D drawing output: its wizard's pages and checks, the sheet layout of the views, and the output through a
// test projection service into a drawing file, the model left as it was.
#include "Lib/C2DGroup.h"
#include "Lib/C2DShapes.h"
#include "2D/CDR2D_Group.h"
#include "2D/CDR2D_Kernel.h"
#include "CommandFixture.h"
#include "CommandIds.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "2D/DrawingFile.h"
#include "DrawingOutputCommand.h"
#include "drawings/DrawingProjection.h"
#include "FileDialog.h"
#include "KitCore.h"
#include "KitModel.h"
#include "Lib/MirrorModel.h"
#include "drawings/Wizard2DCad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <typeinfo>

namespace {

struct Buttons {
    bool back, next, finish;
};

// A button counts only when it is both visible and enabled, so a hidden Finish reads the same as a
// disabled one.
Buttons Shown(CDialogDriver& d)
{
    return {d.IsVisible(ID_WIZBACK) && d.IsEnabled(ID_WIZBACK), d.IsVisible(ID_WIZNEXT) && d.IsEnabled(ID_WIZNEXT),
            d.IsVisible(ID_WIZFINISH) && d.IsEnabled(ID_WIZFINISH)};
}

// Names the pages in the wizard's order by trying each class in turn. A page of a class not tried
// adds nothing, so it would show as a list that is too short.
std::vector<std::string> PageKinds(CWizard2DCad& wizard)
{
    std::vector<std::string> kinds;
    for (int i = 0; i < wizard.GetPageCount(); ++i) {
        CPropertyPage* page = wizard.GetPage(i);
        if (dynamic_cast<CPage2DCadMode*>(page)) kinds.push_back("mode");
        else if (dynamic_cast<CPage2DCadPlane*>(page)) kinds.push_back("plane");
        else if (dynamic_cast<CPage2DCadHidden*>(page)) kinds.push_back("hidden");
        else if (dynamic_cast<CPage2DCadLayout*>(page)) kinds.push_back("layout");
        else if (dynamic_cast<CPage2DCadDrawInfo*>(page)) kinds.push_back("info");
    }
    return kinds;
}

using Kinds = std::vector<std::string>;

TEST_F(CommandFixture, DrawingWizardPagesFollowTheOutputKindAndRebuildWhenItChanges)
{
    CDialogResponder responder;
    CWizard2DCad wizard(ID_FILE_EXPORT_DRAWING);
    // The mode counts from 0 while the radio buttons start at 4401, so mode 1 is expected as
    // button 4402.
    wizard.m_nMode = 1;
    std::vector<Kinds> seen;
    // The lambda runs inside Run, while the locals it refers to are still alive.
    responder.Then(ID_FILE_EXPORT_DRAWING, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Check(4402), 1);
        const Buttons first = Shown(d);
        EXPECT_FALSE(first.back);
        EXPECT_TRUE(first.next);
        for (int radio : {4401, 4402, 4403, 4404}) {
            d.Click(radio);
            d.Click(ID_WIZNEXT);
            // The pages are read after Next, when the chosen kind has taken effect; Back then
            // returns to the page with the radio buttons for the next round.
            seen.push_back(PageKinds(wizard));
            d.Click(ID_WIZBACK);
        }
        d.Click(IDCANCEL);
    });
    EXPECT_NE(wizard.Run(), INT_PTR(ID_WIZFINISH));
    const std::vector<Kinds> expected = {{"mode", "plane", "hidden", "info"},
                                         {"mode", "hidden", "info"},
                                         {"mode", "plane", "info"},
                                         {"mode", "layout", "hidden", "info"}};
    EXPECT_EQ(seen, expected);
    // The last radio clicked was 4404, and its mode 3 stays in the wizard although the run was
    // cancelled.
    EXPECT_EQ(wizard.m_nMode, 3);
}

TEST_F(CommandFixture, DrawingWizardTitleNamesTheHiddenLinePageAndTheWizardOnTheOtherPages)
{
    CDialogResponder responder;
    CWizard2DCad wizard(ID_FILE_EXPORT_DRAWING);
    // Mode 3 has four pages: the kind, the views, the hidden lines and the header. Three steps
    // forward therefore reach the last one.
    wizard.m_nMode = 3;
    const CString name = "2D図面出力", hidden = "出力:QDW形式 － 隠線処理設定";
    std::vector<CString> titles;
    responder.Then(ID_FILE_EXPORT_DRAWING, [&](CDialogDriver& d) {
        titles.push_back(d.Caption());   // the output kind
        for (int step = 0; step < 3; ++step) {
            d.Click(ID_WIZNEXT);   // the views, the hidden lines, the drawing header
            titles.push_back(d.Caption());
        }
        // Going back shows that the caption is set on entering a page from either side and also
        // changes back to the wizard's name.
        for (int step = 0; step < 2; ++step) {
            d.Click(ID_WIZBACK);   // the hidden lines, the views
            titles.push_back(d.Caption());
        }
        d.Click(IDCANCEL);
    });
    wizard.Run();
    EXPECT_EQ(titles, (std::vector<CString> {name, name, hidden, name, hidden, name}));
}

TEST_F(CommandFixture, DrawingWizardKeepsNextAndFinishForInvalidValues)
{
    CDialogResponder responder;
    CWizard2DCad wizard(ID_FILE_EXPORT_DRAWING);
    // Mode 1 has the pages for the kind, the hidden lines and the header, so one Next reaches the
    // count and a second the scale and paper.
    wizard.m_nMode = 1;
    wizard.m_bHiddenMode = 1;
    wizard.m_nHiddenLine = 7;   // unknown: the dashed line
    std::vector<bool> next, finish;
    responder.Then(ID_FILE_EXPORT_DRAWING, [&](CDialogDriver& d) {
        d.Click(ID_WIZNEXT);
        EXPECT_EQ(d.Check(5408), 1);
        // With hidden line processing on, a count of 1 holds Next back and 2 releases it.
        for (const char* count : {"1", "2"}) {
            d.Type(5351, count);
            next.push_back(Shown(d).next);
        }
        d.Click(5406);
        d.Type(5351, "1");
        next.push_back(Shown(d).next);   // without processing the count does not matter
        d.Click(ID_WIZNEXT);
        // A ratio of 100 is still accepted and 101 is not; at the small end 1/50000 passes and
        // 1/200000 does not, and a numerator of 0 is refused. The last pair is valid on purpose,
        // so that the widths below alone decide about Finish.
        for (const auto& [numerator, denominator] :
             {std::pair {"1", "200000"}, {"1", "50000"}, {"100", "1"}, {"101", "1"}, {"0", "1"}, {"1", "1"}}) {
            d.Type(4102, numerator);
            d.Type(4103, denominator);
            finish.push_back(Shown(d).finish);
        }
        EXPECT_FALSE(d.IsEnabled(4104)) << "a paper of the list gives its size";
        // This button stands for a paper of free size: it opens the width field and gives the
        // paper code 32 checked at the end.
        d.Click(4413);
        EXPECT_TRUE(d.IsEnabled(4104));
        // The width must stay below 10000. The accepted value comes last because Finish has to be
        // enabled for the click below.
        for (const char* width : {"10000", "9999.9"}) {
            d.Type(4104, width);
            finish.push_back(Shown(d).finish);
        }
        d.Type(4101, "墓所正面");
        d.Click(ID_WIZFINISH);
    });
    ASSERT_EQ(wizard.Run(), INT_PTR(ID_WIZFINISH));
    EXPECT_EQ(next, (std::vector<bool> {false, true, true}));
    // The first six entries belong to the scales and the last two to the widths, in the order
    // typed.
    EXPECT_EQ(finish, (std::vector<bool> {false, true, true, false, false, true, false, true}));
    // The unknown 7 is not kept; the wizard returns the value of the line style it showed instead.
    EXPECT_EQ(wizard.m_nHiddenLine, 2);
    EXPECT_EQ(wizard.m_info.m_nPaperCode, 32);
    EXPECT_DOUBLE_EQ(wizard.m_info.m_dSheetWidth, 9999.9);
    EXPECT_EQ(wizard.m_info.m_strText1, "墓所正面");
}

// A view group of the size at the place, as the projection leaves it.
C2DGroup* View(double x, double y, double width, double height)
{
    auto* pGroup = new C2DGroup;
    // The rectangle takes left, top, right, bottom with y pointing up, so the top is y plus the
    // height and the bottom is y itself.
    pGroup->m_extent = C2DRect(x, y + height, x + width, y);
    return pGroup;
}

struct Corner {
    double x, y;
};

// The layout moves a group together with its extent, so the extent's corner tells where the view
// was put.
Corner LowerLeft(const C2DGroup* pGroup)
{
    return {pGroup->m_extent.left, pGroup->m_extent.bottom};
}

TEST(SheetLayout, ViewsTakeTheirCellsWithTheGapAndTheBackViewMovesInWithoutTheRight)
{
    // Top, front, right and the current view at the top right; the front view narrower than its column.
    std::unique_ptr<C2DGroup> top(View(7, 7, 100, 40)), front(View(-5, 3, 80, 50)), right(View(0, 0, 60, 50)),
        current(View(1, 1, 40, 30));
    // The first number of each pair is the view's place on the sheet: 0 top, 2 front, 3 right, 4
    // back, 6 current. The starting positions are uneven on purpose, since the result must not
    // depend on them. The gap of 10 is a tenth of the widest view, 100.
    LayOutSheetViews({{0, top.get()}, {2, front.get()}, {3, right.get()}, {6, current.get()}}, 2);
    // gap 10: column 1 at 0 (column 0 empty), column 2 at 110; middle row at 0, top row at 60.
    EXPECT_DOUBLE_EQ(LowerLeft(front.get()).x, 0) << "the middle column is not centred";
    EXPECT_DOUBLE_EQ(LowerLeft(front.get()).y, 0);
    EXPECT_DOUBLE_EQ(LowerLeft(top.get()).x, 0);
    // The middle row is as high as its highest view, 50, and the gap of 10 puts the top row at 60.
    EXPECT_DOUBLE_EQ(LowerLeft(top.get()).y, 60);
    // The first filled column takes the width of the top view, 100, and not the 80 of the front
    // view, hence 100 + 10.
    EXPECT_DOUBLE_EQ(LowerLeft(right.get()).x, 110);
    EXPECT_DOUBLE_EQ(LowerLeft(right.get()).y, 0);
    // Column start 110 plus half of the spare width, (60 - 40) / 2 = 10.
    EXPECT_DOUBLE_EQ(LowerLeft(current.get()).x, 120) << "centred in its column of 60";
    // Row start 60 plus half of the spare height, (40 - 30) / 2 = 5.
    EXPECT_DOUBLE_EQ(LowerLeft(current.get()).y, 65) << "centred in its row of 40";

    std::unique_ptr<C2DGroup> front2(View(0, 0, 80, 50)), back(View(0, 0, 70, 50));
    LayOutSheetViews({{2, front2.get()}, {4, back.get()}}, 0);
    // The widest view is now 80, so the gap is 8 and the back view starts at 80 + 8. With no right
    // view its column is not kept free.
    EXPECT_DOUBLE_EQ(LowerLeft(back.get()).x, 88) << "column 2 right after the front view and the gap";
}

// A service that makes one line of a size that grows with each run, its extent reported.
class TestProjection : public CDrawingProjection {
public:
    using CDrawingProjection::CDrawingProjection;
    // Static, so that the count goes on across the objects the factory makes and each view gets a
    // size of its own.
    static inline int s_runs = 0;
    int Project() override
    {
        ++s_runs;
        // Run n draws from the offset to a point 10n further right and 5n higher, so the four
        // views measure 10x5, 20x10, 30x15 and 40x20 and can be told apart in the layout.
        auto* line = new C2DLine;
        line->m_start = C2DPoint(m_dOffsetX, m_dOffsetY);
        line->m_end = C2DPoint(m_dOffsetX + 10.0 * s_runs, m_dOffsetY + 5.0 * s_runs);
        line->SetLayer(m_nLayer);
        // The flag says that the target is really a C2DDataBase; the cast holds only then. Any
        // other target is a plain list and takes the line at its tail.
        if (m_bDatabase) static_cast<C2DDataBase*>(m_pTarget)->Add(line);
        else m_pTarget->AddTail(line);
        // The order is lowest x, lowest y, highest x, highest y, and the flag marks the four
        // values as filled.
        m_extent[0] = line->m_start.x;
        m_extent[1] = line->m_start.y;
        m_extent[2] = line->m_end.x;
        m_extent[3] = line->m_end.y;
        m_bExtentValid = 1;
        return 1;
    }
};

// A free function, because the factory is set by its address.
std::unique_ptr<CDrawingProjection> MakeTestProjection(CModelerView* pView)
{
    return std::make_unique<TestProjection>(pView);
}

class DrawingOutput : public CommandFixture {
protected:
    // The base fixture comes first, since the stone needs its model. The counter starts at 0 for
    // each test; otherwise the sizes would depend on the tests run before.
    void SetUp() override
    {
        CommandFixture::SetUp();
        SetDrawingProjectionFactory(&MakeTestProjection);
        TestProjection::s_runs = 0;
        ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    }
    void TearDown() override
    {
        SetDrawingProjectionFactory(nullptr);
        CommandFixture::TearDown();
    }
    int Nodes() const
    {
        int n = 0;
        for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node)) ++n;
        return n;
    }
    // Goes through the body numbers from 1 and counts those of status 1 only, so numbers in
    // another state do not disturb the comparison.
    int Bodies() const
    {
        int count = 0;
        rbMBodyNumber(rbMCurrent(), &count);
        int live = 0;
        for (int body = 1; body <= count; ++body) live += rbBInStatus(body) == 1 ? 1 : 0;
        return live;
    }
    // The numbers of the bodies the model mirror holds.
    std::vector<int> MirroredBodies() const
    {
        // The numbers are kept in the mirror's order, so the later comparison also notices bodies
        // that changed places.
        std::vector<int> numbers;
        for (CElement* body : m_document->GetDisplayList()->GetModel()->bodies.Elements()) numbers.push_back(body->number);
        return numbers;
    }
};

// The command started with the default values and its list finished, as the wizard's answers take it on.
void RunWithDefaults(CDrawingOutputCommand& command, CModelerView* view)
{
    // Resetting the values keeps one test's choices out of the next. The answers must be queued
    // before this function is called, because the dialogs run within the events.
    command.m_values = tagDrawingOutputValues {};
    command.HandleEvent(view, kEventStart, 0, 0, 0);
    command.HandleEvent(view, kEventFinishList, 0, 0, 0);
}

// The wizard through its pages on the sheet of views (4404) to the end, and the drawing saved at the path.
void AnswerTheSheetWizard(CDialogResponder& responder, const std::string& path)
{
    responder.Then(ID_FILE_EXPORT_DRAWING, [](CDialogDriver& d) {
        // The sheet of views has three pages after this one, which is why three clicks on Next
        // come before Finish.
        d.Click(4404);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZFINISH);
    });
    // The path is captured by value, since the lambda runs after this function has returned.
    responder.Then(IDD_FILE_SAVE, [path](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
}

TEST_F(DrawingOutput, TheDefaultSheetIsWrittenAndTheModelIsAsBefore)
{
    const std::string path = PathOf("sheet.qdw");
    // The state is recorded before the command, as the output may change the model while it works.
    const int nodes = Nodes(), bodies = Bodies();
    const std::vector<int> mirrored = MirroredBodies();
    CDialogResponder responder;
    AnswerTheSheetWizard(responder, path);
    {
        // The braces destroy the command before the counts are compared, so anything its
        // destructor puts back is included.
        CDrawingOutputCommand command;
        RunWithDefaults(command, m_view);
        EXPECT_EQ(TestProjection::s_runs, 4) << "top, front, right and the current view";
        const C2DDataBase& overlay = m_document->GetOverlay();
        ASSERT_EQ(overlay.GetCount(), 4);
        // The overlay is read while the command still exists. Its elements are the groups of the
        // views, in the order top, front, right, current.
        std::vector<Corner> corners;
        for (POSITION p = overlay.GetHeadPosition(); p;)
            corners.push_back(LowerLeft(static_cast<C2DGroup*>(overlay.GetNext(p))));
        // Sizes 10x5, 20x10, 30x15 and 40x20: gap 4; columns 1 (width 20) at 0 and 2 (width 40) at 24; rows
        // middle (height 15) at 0 and top at 19.
        EXPECT_DOUBLE_EQ(corners[0].x, 0);
        EXPECT_DOUBLE_EQ(corners[0].y, 19 + 7.5) << "the top view above the middle row, centred in its row of 20";
        EXPECT_DOUBLE_EQ(corners[1].x, 0);
        // The front view is 10 high in a row of 15 and yet stays at the foot of the row; it is not
        // centred.
        EXPECT_DOUBLE_EQ(corners[1].y, 0);
        // The right view is 30 wide in the column of 40 that the current view sets, so it moves in
        // by 5.
        EXPECT_DOUBLE_EQ(corners[2].x, 24 + 5);
        EXPECT_DOUBLE_EQ(corners[3].x, 24);
        EXPECT_DOUBLE_EQ(corners[3].y, 19);
    }
    EXPECT_EQ(Nodes(), nodes) << "the history as before";
    EXPECT_EQ(Bodies(), bodies);
    EXPECT_EQ(MirroredBodies(), mirrored) << "the mirror holds no body of the views' frames";
    CDR2D_Kernel kernel;
    CString error;
    ASSERT_TRUE(ReadQdwFile(path.c_str(), kernel, error)) << error;
    int lines = 0;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) lines += pEntity->GetType() == 2 ? 1 : 0;
    // One line for each of the four views, counted in the file and not in the overlay.
    EXPECT_EQ(lines, 4);
    EXPECT_EQ(g_cSystemSettings.m_anQdwDrawType[6], 2);
}

TEST_F(CommandFixture, DrawingOutputOntoThePlaneDrawsTheBlocksOutlineFromTheOrigin)
{
    // The first argument is 50 where the other tests pass 0, and still the drawing is expected to
    // begin at 0.
    ASSERT_GT(AddStone(50, 100, 50, 30), 0);
    int nodes = 0;
    for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node)) ++nodes;
    const std::string path = PathOf("plan.qdw");
    CDialogResponder responder;
    responder.Then(ID_FILE_EXPORT_DRAWING, [](CDialogDriver& d) {
        // This kind has a page for the plane, so three steps lead to Finish; button 5207 chooses
        // the plane on the way.
        d.Click(4401);
        d.Click(ID_WIZNEXT);
        d.Click(5207);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZNEXT);
        d.Click(ID_WIZFINISH);
    });
    responder.Then(IDD_FILE_SAVE, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, path.c_str());
        d.Click(IDOK);
    });
    CDrawingOutputCommand command;
    RunWithDefaults(command, m_view);
    // The limits start beyond any coordinate, so the first point read replaces them all.
    double lowest[2] = {1e300, 1e300}, highest[2] = {-1e300, -1e300};
    int lines = 0;
    for (POSITION p = m_document->GetOverlay().GetHeadPosition(); p;) {
        // In this kind the lines lie directly in the overlay and not in a group for each view.
        // Elements of another type are passed over.
        auto* line = dynamic_cast<C2DLine*>(m_document->GetOverlay().GetNext(p));
        if (!line) continue;
        ++lines;
        for (const C2DPoint& q : {line->m_start, line->m_end}) {
            lowest[0] = std::min(lowest[0], q.x);
            lowest[1] = std::min(lowest[1], q.y);
            highest[0] = std::max(highest[0], q.x);
            highest[1] = std::max(highest[1], q.y);
        }
    }
    // A rectangle needs four lines; more are allowed, since an outline may be drawn in pieces. The
    // box below therefore decides about the size.
    EXPECT_GE(lines, 4);
    EXPECT_NEAR(lowest[0], 0, 1e-6);
    EXPECT_NEAR(lowest[1], 0, 1e-6);
    // The block is 100 by 50 seen from above; its height of 30 does not show in this plane.
    EXPECT_NEAR(highest[0] - lowest[0], 100, 1e-6);
    EXPECT_NEAR(highest[1] - lowest[1], 50, 1e-6);
    int after = 0;
    for (void* node = trGetCurrentNode(); node; node = trGetParentNode(node)) ++after;
    EXPECT_EQ(after, nodes);
    CDR2D_Kernel kernel;
    CString error;
    ASSERT_TRUE(ReadQdwFile(path.c_str(), kernel, error)) << error;
    int read = 0;
    for (CDR2D_Entity* pEntity : kernel.GetEntities()) read += pEntity->GetType() == DR2D_TYPE_LINE ? 1 : 0;
    // The overlay and the file are compared by number, so a line lost in writing or reading is
    // noticed.
    EXPECT_EQ(read, lines) << "the drawing holds every line of the outline";
}

// The size of the lines of a group of a drawing read back: width and height of their box, and their count.
struct ViewLines {
    int count = 0;
    double width = 0, height = 0;
};

// Looks at the direct children only and does not go down into groups within the group.
ViewLines LinesOf(const CDR2D_Group& group)
{
    ViewLines lines;
    double lowest[2] = {1e300, 1e300}, highest[2] = {-1e300, -1e300};
    for (const CDR2D_Entity* pEntity : group.GetChildren()) {
        if (pEntity->GetType() != DR2D_TYPE_LINE) continue;
        ++lines.count;
        Geo2dPoint ends[2];
        pEntity->GetStartPoint(&ends[0]);
        pEntity->GetEndPoint(&ends[1]);
        for (const Geo2dPoint& q : ends) {
            lowest[0] = std::min(lowest[0], q.x);
            lowest[1] = std::min(lowest[1], q.y);
            highest[0] = std::max(highest[0], q.x);
            highest[1] = std::max(highest[1], q.y);
        }
    }
    // Without a line the limits are still at their starting values and would give a size of about
    // -2e300; such a group keeps width and height 0.
    if (lines.count) {
        lines.width = highest[0] - lowest[0];
        lines.height = highest[1] - lowest[1];
    }
    return lines;
}

TEST_F(CommandFixture, TheSheetOfTheRealProjectionReadsBackWithTheBlocksOutlineInEveryView)
{
    // No factory is set in this test, so the views come from the real projection.
    ASSERT_GT(AddStone(0, 100, 50, 30), 0);
    const std::string path = PathOf("views.qdw");
    CDialogResponder responder;
    AnswerTheSheetWizard(responder, path);
    {
        CDrawingOutputCommand command;
        RunWithDefaults(command, m_view);
    }
    CDR2D_Kernel kernel;
    CString error;
    ASSERT_TRUE(ReadQdwFile(path.c_str(), kernel, error)) << error;
    std::vector<ViewLines> views;
    // Only groups without an owner are views; a group inside another would otherwise add a view to
    // the list and shift those after it.
    for (CDR2D_Entity* pEntity : kernel.GetEntities())
        if (pEntity->GetType() == DR2D_TYPE_GROUP && !pEntity->GetOwnerGroup())
            views.push_back(LinesOf(*static_cast<CDR2D_Group*>(pEntity)));
    ASSERT_EQ(views.size(), 4u) << "top, front, right and the current view";
    // The block is 100 wide, 50 deep and 30 high.
    const struct {
        const char* view;
        double width, height;
    } outlines[] = {{"top", 100, 50}, {"front", 100, 30}, {"right", 50, 30}};
    // The first three views look along the axes, so their sizes follow from the block. The fourth
    // depends on the view's direction and is checked by its number of lines alone.
    for (std::size_t i = 0; i < std::size(outlines); ++i) {
        EXPECT_GE(views[i].count, 4) << outlines[i].view;
        EXPECT_NEAR(views[i].width, outlines[i].width, 1e-6) << outlines[i].view;
        EXPECT_NEAR(views[i].height, outlines[i].height, 1e-6) << outlines[i].view;
    }
    // Seen at a slant, a box has an outline of six edges; seen straight on, it would have four.
    EXPECT_GE(views[3].count, 6) << "the current view shows the block's silhouette";
}

}  // namespace
