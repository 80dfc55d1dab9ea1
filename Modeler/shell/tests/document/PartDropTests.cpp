// Parts dropped on the view: fixed and variable parts put into the model at the drop point, what a part program
// may not do refused, and no model, frame or working file left behind; the preview while a part is dragged.
#include "DocumentFixture.h"

#include "Lib/Camera.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplaySettings.h"
#include "Lib/GLViewport.h"
#include "Lib/Grid.h"
#include "KernelText.h"
#include "Lib/MirrorModel.h"
#include "PartsDragData.h"
#include "Shelfbook.h"
#include "shell/SystemSettings.h"
#include "ViewPixels.h"

namespace {

class PartDropTest : public DocumentFixture {
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // Free drop points: the snaps of the pick filter are a case of their own.
        m_filter = m_app->GetPickFilter(0);
        m_app->SetPickFilter(0, 0);
        m_stone = AddStone(0, 600, 300, 200);
        ASSERT_GT(m_stone, 0);
        m_view->FitToModel();
        m_view->Redraw();
    }

    void TearDown() override
    {
        m_app->SetPickFilter(m_filter, 0);
        DocumentFixture::TearDown();
    }

    // Drops the paths at the screen point of the model point; the live bodies made.
    std::vector<int> Drop(const std::vector<CString>& paths, CCoord at)
    {
        const std::vector<int> before = LiveBodies();
        std::vector<BYTE> block;
        EXPECT_TRUE(WritePartsDragBlock(paths, block));
        COleDataObject data;
        data.SetData(PartsFileFormat(), block);
        const CPoint point = m_view->GetViewport()->ModelToScreen(at);
        EXPECT_NE(m_view->OnDragEnter(&data, 0, point), DROPEFFECT_NONE);
        EXPECT_NE(m_view->OnDragOver(&data, 0, point), DROPEFFECT_NONE);
        EXPECT_TRUE(m_view->OnDrop(&data, DROPEFFECT_COPY, point));
        return BodiesMadeSince(before);
    }

    // A fixed part: a model of its own holding one block like the stone, written by the kit.
    std::string WriteFixedPart(const char* name)
    {
        const std::string path = PathOf(name);
        const int model = rbMCurrent();
        for (const std::string& text :
             {std::string("#F{FID[1]} #m{2} $F2h $defrmdl $selrmdl $pop;"),
              std::string("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;"),
              std::string("#c{Coord[0,0,0]} #l{600} #l{300} #l{200} $Block;"),
              "#f{" + *KernelQuote(path) + "} $getrmdl2 $write1;",
              "#M{MID[" + std::to_string(model) + "]} $selrmdl $delrmdl;"})
            EXPECT_TRUE(m_document->ExecuteCommand(text.c_str(), 0, 0)) << text;
        EXPECT_EQ(rbMCurrent(), model);
        return path;
    }

    static std::vector<int> LiveModels()
    {
        std::vector<int> models;
        for (int m = 1; m <= 64; ++m)
            if (rbMInStatus(m) == 1) models.push_back(m);
        dbErrCode = 0;
        return models;
    }

    std::vector<std::string> TemporaryFiles() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_root / "temp"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // The drag preview's mode ("Simulation" and the display list's drawing of it); the test's own set back.
    void SetSimulation(int mode)
    {
        g_cSystemSettings.m_bSimulation = mode;
        g_displaySettings.dragPreviewStyle = mode;
    }

    std::vector<COLORREF> Grab(int& width, int& height) { return GrabView(m_view, width, height); }

    int m_stone = 0;
    int m_filter = 0;
    int m_simulation = g_cSystemSettings.m_bSimulation;
    int m_style = g_displaySettings.dragPreviewStyle;
};

// Sets the preview's settings back.
class PartDragTest : public PartDropTest {
protected:
    void TearDown() override
    {
        SetSimulation(m_simulation);
        g_displaySettings.dragPreviewStyle = m_style;
        PartDropTest::TearDown();
    }
};

TEST_F(PartDropTest, FixedAndVariablePartsLandWhereTheyAreDropped)
{
    const std::string fixed = WriteFixedPart("台石.wjf");
    const int model = rbMCurrent();
    const std::string variable = PathOf("台石.wjp");
    ASSERT_TRUE(m_document->ExecuteCommand(("$getfrm2 #f{" + *KernelQuote(variable) + "} $save1;").c_str(), 0, 0));
    ASSERT_TRUE(std::filesystem::exists(fixed));
    ASSERT_TRUE(std::filesystem::exists(variable));
    const std::array<double, 4> stone = VolumeAndCentre(m_stone);
    const std::vector<int> models = LiveModels();
    const int frame = rbFCurrent();

    for (const std::string& path : {fixed, variable}) {
        SCOPED_TRACE(path);
        const std::vector<int> made = Drop({path.c_str()}, CCoord(1000, 0, 0));
        ASSERT_EQ(made.size(), 1u);
        const std::array<double, 4> part = VolumeAndCentre(made[0]);
        EXPECT_NEAR(part[0] / stone[0], 1.0, 1e-6);
        EXPECT_NEAR(part[1], stone[1] + 1000, 10.0) << "at the drop point, within the pick's reach";
        EXPECT_NEAR(part[2], stone[2], 10.0);
        EXPECT_NEAR(part[3], stone[3], 1e-6);
        EXPECT_EQ(LiveModels(), models) << "the part's model is deleted";
        EXPECT_EQ(rbMCurrent(), model);
        EXPECT_EQ(rbFCurrent(), frame);
        EXPECT_TRUE(TemporaryFiles().empty());
        EXPECT_EQ(m_shelfbook.m_listRecent.front(), path);
    }
    EXPECT_EQ(Drop({fixed.c_str(), variable.c_str()}, CCoord(-1000, 0, 0)).size(), 2u) << "every path of the data";

    // The newest part is the first recent item of the catalogue's section when the program has ended, the
    // pane's sizes are there when its window closed.
    const std::string section = SettingsAfterClose("Shelfbook");
    ASSERT_FALSE(section.empty());
    EXPECT_NE(section.find("RecentItem0=" + variable), std::string::npos);
    EXPECT_NE(section.find("Register items=2"), std::string::npos);
    for (const char* size : {"HorzX=", "HorzY=", "VertX=", "VertY=", "FloatX=", "FloatY=", "tWide="})
        EXPECT_NE(section.find(size), std::string::npos) << size << " of the catalogue's pane";
}

// The drop point is a picked point: the pick filter's grid snap puts the part on a grid point, without
// it the part lands at the cursor; the running command hears nothing of the drag.
TEST_F(PartDropTest, TheDropPointIsSnappedAsAPickedPoint)
{
    const std::string fixed = WriteFixedPart("台石.wjf");
    const std::array<double, 4> stone = VolumeAndCentre(m_stone);
    CGrid grid = m_view->GetGrid();
    grid.m_dSpacingX = grid.m_dSpacingY = 100.0;
    m_view->SetGrid(grid);
    const struct {
        const char* what;
        int filter;
        double x, y;        // where the part's centre lands, beside the stone's
        double tolerance;   // the cursor's reach in the view
    } cases[] = {
        {"free point", 0x0, 1030, 40, 10.0},
        {"grid snap", 0x2, 1000, 0, 1e-6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_app->SetPickFilter(c.filter, 0);
        const std::vector<int> made = Drop({fixed.c_str()}, CCoord(1030, 40, 0));
        ASSERT_EQ(made.size(), 1u);
        const std::array<double, 4> part = VolumeAndCentre(made[0]);
        EXPECT_NEAR(part[1] - stone[1], c.x, c.tolerance);
        EXPECT_NEAR(part[2] - stone[2], c.y, c.tolerance);
        EXPECT_NEAR(m_view->GetCursorPoint().x, c.x, c.tolerance) << "the status bar shows the drop point";
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    }
}

TEST_F(PartDropTest, RefusedOrUnknownPartsChangeNothing)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"writes.wjp", "#f{\"" + PathOf("stolen.wjf") + "\"} $getrmdl2 $write1;"},
        {"history.wjp", "$undo;"},
        {"garbage.wjp", "this is no part program"},
        {"notes.txt", "#c{Coord[0,0,0]}"},
        {"missing.wjf", ""},
    };
    const std::vector<int> models = LiveModels();
    const int frame = rbFCurrent();
    const int model = rbMCurrent();
    const double volume = VolumeAndCentre(m_stone)[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.text.empty()) WriteFileBytes(PathOf(c.name), std::vector<BYTE>(c.text.begin(), c.text.end()));
        m_messages.Clear();
        EXPECT_TRUE(Drop({PathOf(c.name).c_str()}, CCoord(1000, 0, 0)).empty());
        EXPECT_EQ(LiveModels(), models);
        EXPECT_EQ(rbMCurrent(), model);
        EXPECT_EQ(rbFCurrent(), frame);
        EXPECT_NEAR(VolumeAndCentre(m_stone)[0], volume, 1e-6);
        EXPECT_TRUE(TemporaryFiles().empty());
    }
    EXPECT_FALSE(std::filesystem::exists(PathOf("stolen.wjf")));
}

TEST_F(PartDropTest, DataThatAreNoPathListPlaceNothing)
{
    const std::vector<int> before = LiveBodies();
    for (const std::vector<BYTE>& bytes : {std::vector<BYTE>{}, std::vector<BYTE>{0x05, 0x00, 0x03, 'a'}}) {
        COleDataObject data;
        data.SetData(PartsFileFormat(), bytes);
        EXPECT_TRUE(m_view->OnDrop(&data, DROPEFFECT_COPY, CPoint(10, 10)));
    }
    EXPECT_EQ(LiveBodies(), before);
}

// While a part is dragged over the view its stone box's edges (1) or its faces (2) follow the cursor; the
// placement the preview was made of is taken back, and leaving the view takes the preview away.
TEST_F(PartDragTest, DraggedPartIsPreviewedAtTheCursorAndLeavesTheModelAsItWas)
{
    const std::string fixed = WriteFixedPart("台石.wjf");
    CCamera camera = m_view->GetCamera();
    camera.SetTarget(CCoord(1500, 0, 100));
    camera.SetOrbit(-60, 30, camera.GetDistance());
    camera.projection = 0;
    camera.viewSize = 4000;
    camera.UpdateEye();
    m_view->SetCamera(camera);
    CGLViewport* viewport = m_view->GetViewport();
    std::vector<BYTE> block;
    ASSERT_TRUE(WritePartsDragBlock({fixed.c_str()}, block));
    COleDataObject data;
    data.SetData(PartsFileFormat(), block);
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        SetSimulation(mode);
        int width = 0, height = 0;
        m_view->Redraw();
        const std::vector<COLORREF> plain = Grab(width, height);
        ASSERT_GT(width * height, 0);
        const CPoint point = viewport->ModelToScreen(CCoord(1800, 0, 0));
        void* node = trGetCurrentNode();
        const std::vector<int> bodies = LiveBodies();
        const std::vector<int> models = LiveModels();
        const int frame = rbFCurrent();
        const BOOL modified = m_document->IsModified();
        const std::size_t mirrored = m_document->GetDisplayList()->GetModel()->bodies.Elements().size();

        EXPECT_NE(m_view->OnDragEnter(&data, 0, point), DROPEFFECT_NONE);
        EXPECT_NE(m_view->OnDragOver(&data, 0, point), DROPEFFECT_NONE);
        const std::vector<COLORREF> shown = Grab(width, height);
        EXPECT_EQ(trGetCurrentNode(), node) << "the placement is taken back";
        EXPECT_EQ(LiveBodies(), bodies);
        EXPECT_EQ(LiveModels(), models) << "the part's model is deleted";
        EXPECT_EQ(rbFCurrent(), frame);
        EXPECT_EQ(m_document->IsModified(), modified);
        EXPECT_EQ(m_document->GetDisplayList()->GetModel()->bodies.Elements().size(), mirrored)
            << "the mirror holds no body of the trial";
        EXPECT_EQ(m_document->GetDisplayList()->m_nDragLists > 0, mode == 2);

        // The changed pixels, all within the part's box at the cursor: the part placed at the origin is the
        // stone, a block of the same sizes.
        const std::array<double, 4> centre = VolumeAndCentre(m_stone);
        const std::array<double, 6> box = {centre[1] - 300, centre[2] - 150, centre[3] - 100,
                                           centre[1] + 300, centre[2] + 150, centre[3] + 100};
        const auto [inside, outside] =
            ChangedAroundBox(plain, shown, width, height, viewport, box, m_view->GetCursorPoint());
        EXPECT_GT(inside, 0) << "the part at the cursor";
        // The faces' drag lists also change how the other stones are shaded: only the box's edges are checked so.
        if (mode == 1) {
            EXPECT_EQ(outside, 0);
        }

        m_view->OnDragLeave();
        EXPECT_EQ(m_document->GetDisplayList()->m_nDragLists, 0);
        if (mode == 1) {
            EXPECT_EQ(Grab(width, height), plain) << "the outline is gone";
        }
        EXPECT_EQ(trGetCurrentNode(), node);
        EXPECT_EQ(LiveBodies(), bodies);
        EXPECT_EQ(LiveModels(), models);
    }
}

// A part that cannot be placed makes no preview and takes back nothing of the user's own steps; a drop after a
// preview places the part once.
TEST_F(PartDragTest, FailedPreviewKeepsTheUsersStepAndADropPlacesOnePart)
{
    const std::string fixed = WriteFixedPart("台石.wjf");
    const std::string garbage = PathOf("garbage.wjp");
    const std::string text = "this is no part program";
    WriteFileBytes(garbage, std::vector<BYTE>(text.begin(), text.end()));
    for (const int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        SetSimulation(mode);
        const int stone = AddStone(2000, 100, 100, 100);
        ASSERT_GT(stone, 0);
        void* node = trGetCurrentNode();
        const std::vector<int> bodies = LiveBodies();
        const std::vector<int> models = LiveModels();
        for (const std::string& path : {garbage, PathOf("missing.wjf")}) {
            SCOPED_TRACE(path);
            EXPECT_EQ(m_document->BeginPartDrag(path.c_str()), 0);
            EXPECT_EQ(m_document->DragPart(m_view, CCoord(1000, 0, 0)), 0) << "no preview to move";
            EXPECT_EQ(trGetCurrentNode(), node) << "the user's last step stays";
            EXPECT_EQ(LiveBodies(), bodies);
            EXPECT_EQ(LiveModels(), models);
            EXPECT_TRUE(TemporaryFiles().empty());
        }
        const std::vector<int> made = Drop({fixed.c_str()}, CCoord(1000, 0, 0));
        EXPECT_EQ(made.size(), 1u);
        EXPECT_EQ(LiveModels(), models);
        EXPECT_EQ(m_document->GetDisplayList()->m_nDragLists, 0) << "the drop ends the preview";
    }
}

}  // namespace
