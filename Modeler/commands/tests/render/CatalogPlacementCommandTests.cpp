// The catalogue placement command on a tree catalogue the tests build under a fresh data folder: the tree
// chosen and sized in the placement panel is placed at each picked point with the next number, the
// render of the view shows it, and without a choice the command ends at once. Asking for a new tree
// type registers it and brings the catalogue back.
#include "CatalogPlacementCommand.h"
#include "CommandFixture.h"
#include "framework/CommandManager.h"
#include "Controls.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplayListDocument.h"
#include "ImageBitmap.h"
#include "ImageFiles.h"
#include "LwRender/LwRender.h"
#include "shell/ModelerDoc.h"
#include "shell/PanelSupport.h"
#include "renderdata/RenderDataSettings.h"
#include "LwRender/RenderOutput.h"
#include "renderdata/RenderTreeProperty.h"
#include "framework/SheetParam.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The list of tree types in the catalogue dialog 1406.
constexpr int kList = 6089;

// Points the global data folder at a fresh one holding a catalogue with a single tree type, and
// answers the dialogs the command opens. Trees are placed through the command's parameter sheet,
// as typed points, so the tests need no exact mouse positions for them.
class CatalogPlacementCommandTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // Kept so that TearDown can put the global folder back for tests that run later.
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_root / "data").string().c_str();
        m_group = m_root / "data" / "Catalog" / kCatalogTree / "庭";
        fs::create_directories(m_group);
        // A pine: green leaves, the corners in magenta, the key colour that stays clear.
        m_picture = (m_root / "pine-source.bmp").string();
        CImageBitmap picture;
        std::vector<BYTE> pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                // Of the 16 pixels the four corners are magenta and the other twelve green. Both
                // colours have equal first and third bytes, so the order of red and blue does not
                // matter here.
                const bool corner = (x == 0 || x == 3) && (y == 0 || y == 3);
                pixels.insert(pixels.end(), {BYTE(corner ? 255 : 0), BYTE(corner ? 0 : 220), BYTE(corner ? 255 : 0)});
            }
        ASSERT_TRUE(picture.SetDib(4, 4, pixels));
        ASSERT_TRUE(picture.SaveBmp(m_picture.c_str()));
        CRenderTreeCatalogEntry pine;
        pine.name = "松";
        pine.picture.SetBaseFolder(g_strDataFolder);
        pine.picture.SetFullPath(m_picture.c_str());
        // Puts the pine into the group folder, where the catalogue dialog finds it as its first
        // entry.
        ASSERT_TRUE(pine.WriteThumbnail(m_group.string().c_str()));
    }
    void TearDown() override
    {
        // A failed ASSERT leaves a test with the command still running. It is ended here while the
        // data folder and the document it works with are still in place.
        if (CCommandManager::GetCurrentId() == 37006) Cancel();
        g_strDataFolder = m_previousData;
        CommandFixture::TearDown();
    }

    static void ChooseFirst(CDialogDriver& d)
    {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        // The fatal check leaves this helper before an item that does not exist is selected.
        ASSERT_GE(list.GetItemCount(), 1);
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // The catalogue's first tree, then the placement panel's size and angle.
    void AnswerChoice(const char* size, const char* angle)
    {
        // Both answers are queued before Execute, in the order the dialogs open: the catalogue,
        // then the placement panel.
        responder.Then(1406, [](CDialogDriver& d) {
            EXPECT_EQ(d.Caption(), "樹木ﾃﾝﾌﾟﾚｰﾄ");
            EXPECT_EQ(d.Text(8033), "樹木種追加");
            EXPECT_FALSE(d.IsVisible(8031));
            ChooseFirst(d);
            d.Click(IDOK);
        });
        // The two pointers are captured, not the texts, so they must stay valid until the panel
        // opens; the tests pass string literals.
        responder.Then(1569, [size, angle](CDialogDriver& d) {
            d.Type(4104, size);
            d.Type(4105, angle);
            d.Click(IDOK);
        });
    }
    void PickPoint(const CCoord& at)
    {
        CModelCommand* command = CCommandManager::GetCommand(0);
        ASSERT_NE(command, nullptr);
        ASSERT_NE(command->GetSheet(), nullptr);
        // The point is written into the sheet first and announced afterwards under the same item
        // number, because the command finds the coordinates in the sheet when the event arrives.
        command->GetSheet()->SetCoordinate(257, at.x, at.y, at.z);
        command->HandleEvent(m_view, kEventParamInput, 257, 0, 0);
    }
    void Cancel() { CCommandManager::DispatchEvent(m_view, kEventCancel, 1, 0, 0); }
    // A reference to the document's own list, so its size and contents follow what the command
    // places.
    std::vector<std::unique_ptr<CRenderTreeProperty>>& Trees() { return m_document->GetSceneLists().trees; }

    // The share of clearly green pixels in a render of the view.
    double GreenShare(const char* name)
    {
        // The name goes into the file's name, so two renders in one test do not overwrite each
        // other.
        const std::string path = PathOf((std::string(name) + ".bmp").c_str());
        EXPECT_EQ(m_document->RenderToFile(m_view, kRenderOutputBmp, path.c_str(), 160, 120), 1);
        CImageBitmap image;
        EXPECT_TRUE(image.LoadBmp(path.c_str()));
        int green = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                // Rows begin at multiples of the stride, which can be longer than three bytes per
                // pixel, so the row offset must not be worked out from the width.
                const BYTE* p = &image.DibBits()[std::size_t(y) * DibStride(image.GetWidth()) + std::size_t(x) * 3];
                // Green has to be above 100 and lead both other channels by more than 60: the
                // leaves' (0, 220, 0) counts, a grey of (128, 128, 128) does not.
                if (p[1] > 100 && p[1] > p[0] + 60 && p[1] > p[2] + 60) ++green;
            }
        return double(green) / (double(image.GetWidth()) * image.GetHeight());
    }

    CString m_previousData;
    fs::path m_group;
    std::string m_picture;
    CDialogResponder responder;
};

TEST_F(CatalogPlacementCommandTest, EachPickPlacesTheChosenTreeWithTheNextNumber)
{
    AnswerChoice("1500", "90");
    EXPECT_EQ(CCommandManager::Execute(37006), 1);
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(CCommandManager::GetCurrentId(), 37006u) << "waiting for points";
    PickPoint(CCoord(100, 200, 0));
    PickPoint(CCoord(-400, 0, 50));
    ASSERT_EQ(Trees().size(), 2u);
    double height = 1500;   // typed in the display unit
    // Converts in place, so from here on the value is in the model's unit, like the sizes it is
    // compared with.
    FromDisplayUnit(height);
    struct Expected {
        int id;
        CCoord at;
    };
    const Expected expected[] = {{1, CCoord(100, 200, 0)}, {2, CCoord(-400, 0, 50)}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CRenderTreeProperty& tree = *Trees()[i];
        EXPECT_EQ(tree.id, expected[i].id);
        EXPECT_TRUE(tree.location.IsEqual(expected[i].at));
        // The one typed size is used for the three axes alike.
        EXPECT_TRUE(tree.size.IsEqual(CCoord(height, height, height)));
        // The angle is typed in degrees and kept in radians: 90 becomes pi / 2.
        EXPECT_NEAR(tree.rotation, 1.5707963f, 1e-5);
        EXPECT_EQ(tree.templateName, "松");
        EXPECT_EQ(tree.imagePath, m_picture) << "the picture the type was registered from";
        EXPECT_EQ(fs::path(tree.itemPath.c_str()), m_group / "松.mat");
        EXPECT_EQ(tree.enabled, 1);
        EXPECT_EQ(tree.selected, 1);
        EXPECT_NE(tree.GetGuideNumber(), 0) << "its guide shows while the command runs";
    }
    auto* command = dynamic_cast<CCatalogPlacementCommand*>(CCommandManager::GetCommand(0));
    ASSERT_NE(command, nullptr);
    // The trees are copies with their own points; placing them must not move the template they
    // were made from.
    EXPECT_TRUE(command->GetTemplate().location.IsEqual(CCoord())) << "the template waits at the origin";
    Cancel();
    for (const auto& tree : Trees()) EXPECT_EQ(tree->GetGuideNumber(), 0) << "guides hidden at the end";
}

TEST_F(CatalogPlacementCommandTest, WithoutAChoiceTheCommandEndsAndPlacesNothing)
{
    struct Case {
        const char* what;
        bool chooseTree;
    };
    for (const Case& c : {Case{"catalogue cancelled", false}, Case{"placement cancelled", true}}) {
        SCOPED_TRACE(c.what);
        responder.Then(1406, [&](CDialogDriver& d) {
            if (!c.chooseTree) {
                d.Click(IDOK);   // nothing chosen: the catalogue stays open
                EXPECT_TRUE(d.IsVisible(IDOK));
                d.Click(IDCANCEL);
                return;
            }
            ChooseFirst(d);
            d.Click(IDOK);
        });
        // Queued just for the case that gets as far as the placement panel. In the other case the
        // answer would stay unused and Pending() would not reach 0.
        if (c.chooseTree) responder.Then(1569, [](CDialogDriver& d) { d.Click(IDCANCEL); });
        EXPECT_EQ(CCommandManager::Execute(37006), 1);
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
        EXPECT_TRUE(Trees().empty());
    }
}

TEST_F(CatalogPlacementCommandTest, ANewTreeTypeIsRegisteredAndTheCatalogueComesBack)
{
    // Three dialogs are answered in turn: the catalogue, the new type's panel opened by this
    // button, and the catalogue again.
    responder.Then(1406, [](CDialogDriver& d) { d.Click(8033); });
    responder.Then(1533, [&](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "樹木タイプ追加");
        d.Type(8220, "杉");
        d.Type(8221, m_picture.c_str());
        // OK can be used once both the name and the picture have been entered.
        EXPECT_TRUE(d.IsEnabled(IDOK));
        d.Click(IDOK);
    });
    responder.Then(1406, [](CDialogDriver& d) {
        auto& list = *static_cast<CListCtrl*>(d.Dialog().GetDlgItem(kList));
        EXPECT_EQ(list.GetItemCount(), 2) << "the new type beside the pine";
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(CCommandManager::Execute(37006), 1);
    EXPECT_EQ(responder.Pending(), 0);
    // The new type lands in the same group folder as the pine, as an item file with its picture
    // beside it.
    EXPECT_TRUE(fs::exists(m_group / "杉.mat"));
    EXPECT_TRUE(fs::exists(m_group / "杉.bmp"));
}

TEST_F(CatalogPlacementCommandTest, ThePlacedTreeShowsInTheRenderOfTheView)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    // A slab of 2000 by 2000 centred on the origin, 50 thick from z -50 up to 0, so a tree placed
    // at the origin stands on its top.
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[-1000,-1000,-50]} #l{2000} #l{2000} #l{50} $Block;", 1, 0));
    // The camera is changed as a copy and takes effect with SetCamera. UpdateEye comes after the
    // target and the orbit, since the eye follows from both.
    CCamera camera = m_view->GetCamera();
    camera.SetTarget(CCoord(0.0, 0.0, 0.0));
    camera.SetOrbit(-90, 10, camera.GetDistance());
    camera.UpdateEye();
    m_view->SetCamera(camera);
    ASSERT_TRUE(m_view->FitToModel());
    m_view->GetLwRender()->SetDispMode(80);
    // Exactly zero, so green found in the second render can come from the tree alone.
    EXPECT_EQ(GreenShare("without"), 0.0) << "nothing green before the tree";

    AnswerChoice("20", "0");
    ASSERT_EQ(CCommandManager::Execute(37006), 1);
    PickPoint(CCoord(0, 0, 0));
    // The command ends before the render, so its guides are hidden and the share measures the tree
    // itself.
    Cancel();
    ASSERT_EQ(Trees().size(), 1u);
    // Of the 160 * 120 = 19200 pixels, 2 per cent are 384.
    EXPECT_GT(GreenShare("with"), 0.02) << "the tree's leaves stand in the picture";
}

TEST_F(CatalogPlacementCommandTest, TreesAloneShowInTheRenderOnTheBackground)
{
    CCamera camera = m_view->GetCamera();
    // No block is built here, so the camera is set by hand, with a fixed distance of 3000 and its
    // target above the tree's foot, instead of being fitted to the model.
    camera.SetTarget(CCoord(0.0, 0.0, 300.0));
    camera.SetOrbit(-90, 10, 3000.0);
    camera.UpdateEye();
    m_view->SetCamera(camera);
    m_view->GetLwRender()->SetDispMode(80);
    AnswerChoice("20", "0");
    ASSERT_EQ(CCommandManager::Execute(37006), 1);
    PickPoint(CCoord(0, 0, 0));
    Cancel();
    ASSERT_EQ(Trees().size(), 1u);
    EXPECT_GT(GreenShare("alone"), 0.02) << "a model of trees only renders its trees";
}

TEST_F(CatalogPlacementCommandTest, TheTemplateStandsAtTheCursorAndATreeUnderTheFreePointerIsLit)
{
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,-50]} #l{2000} #l{2000} #l{50} $Block;", 1, 0));
    AnswerChoice("40", "0");
    ASSERT_EQ(CCommandManager::Execute(37006), 1);
    LookAt(CCoord(0.0, 0.0, 0.0), 30);
    double tall = 40;   // typed in the display unit
    FromDisplayUnit(tall);
    CGLViewport* viewport = m_view->GetViewport();
    // The pixel of a point raised by the given height, used for a trunk's foot, middle and top.
    const auto screen = [&](const CCoord& at, double up) { return viewport->ModelToScreen(at.Plus(CCoord(0, 0, up))); };
    // Through the view, which takes the cursor's point on the work plane.
    const auto move = [&](const CPoint& to) { m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y)); };
    // Sets a cursor and returns its handle, so that later checks can compare handles with
    // GetCursor().
    const auto cursorOfKind = [&](int kind) {
        m_app->SetCursorKind(kind);
        return GetCursor();
    };
    // The order counts: the arrow is asked for last and is therefore the cursor in force when the
    // moves begin.
    const HCURSOR drag = cursorOfKind(4), arrow = cursorOfKind(1);
    const CCoord a(-600.0, 0.0, 0.0), b(600.0, 300.0, 0.0);
    int width = 0, height = 0;

    // The template's guide stands at the cursor's point: there the feedback differs from the view without it.
    CModelCommand* command = CCommandManager::GetCommand(0);
    ASSERT_NE(command, nullptr);
    move(screen(a, 0));
    CCoord at;
    // The command's own point is used from here on, not a, because the way through a whole pixel
    // and the work plane can shift it a little.
    command->GetLastPoint(at);
    const std::vector<COLORREF> shown = Grab(m_view, width, height);
    CCommandManager::DrawFeedback(m_view, 0);
    const std::vector<COLORREF> hidden = Grab(m_view, width, height);
    // Compares two grabs along the line from the foot to half the tree's height. More than 10
    // changed pixels mean that a trunk was drawn there, not just a stray dot.
    EXPECT_GT(ChangedAlong(hidden, shown, width, height, screen(at, 0), screen(at, tall / 2)), 10) << "its trunk";
    CCommandManager::DrawFeedback(m_view, 1);
    EXPECT_EQ(ChangedAlong(shown, Grab(m_view, width, height), width, height, screen(at, 0), screen(at, tall / 2)), 0)
        << "drawn again the same";

    // A placed tree's guide under the free pointer is drawn lit and the cursor tells it; away, neither.
    PickPoint(b);
    ASSERT_EQ(Trees().size(), 1u);
    // Back to a, so the reference picture below holds the placed tree unlit and the template at
    // the same place as in the later comparisons.
    move(screen(a, 0));
    const std::vector<COLORREF> unlit = Grab(m_view, width, height);
    EXPECT_NE(GetCursor(), drag);
    // The second round shows that lighting and unlighting leave nothing behind that would stop
    // them from working again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A second move over it keeps it lit.
        move(screen(b, tall));
        move(screen(b, tall));
        EXPECT_GT(ChangedAlong(unlit, Grab(m_view, width, height), width, height, screen(b, 0), screen(b, tall / 2)), 10)
            << "the lower half of its trunk, clear of the template at the cursor";
        EXPECT_EQ(GetCursor(), drag);
        move(screen(a, 0));
        // No pixel may differ from the reference: the light has to go completely when the pointer
        // leaves.
        EXPECT_EQ(ChangedAlong(unlit, Grab(m_view, width, height), width, height, screen(b, 0), screen(b, tall / 2)), 0);
        EXPECT_EQ(GetCursor(), arrow);
    }
    Cancel();
}

}  // namespace
