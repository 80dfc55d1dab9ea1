// The seal's panels, pages, window and colour-pick dialog on a seal command that logs what they ask of
// it: sizes that keep a ratio, the fit of a picture into the placed box, masks and reversed pictures
// written from a picture, origins that hold no number, the pick's zoom and scrolling, and the window's
// opening and close.
#include "DialogResponder.h"
#include "Helper.h"
#include "ImageBitmap.h"
#include "LwRender/settings/ImageColorPickDialog.h"
#include "ImageFiles.h"
#include "MessageService.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "renderdata/RenderMaterialPropertyTransparency.h"
#include "LwRender/settings/SealHolder.h"
#include "LwRender/settings/SealImageFiles.h"
#include "LwRender/settings/SealImagePanel.h"
#include "SealReducedPanels.h"
#include "ColorDialog.h"
#include "SettingsFixture.h"
#include "commands/StoneAttributeCommand.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace {

// Runs the seal's panels, pick dialog and window against a command whose property copies the tests
// set up and read back directly. A test fills the colour, texture space or transparency copy,
// opens a panel on the command inside a host dialog, types and clicks through a driver, then
// checks boxes, copies and the files written. Dialogs are modal, so an answer has to be queued on
// the responder before the call or click that opens its dialog. Pictures live in a folder made for
// the running test, and the global data folder points inside it until the test ends.
class SealOwner : public CStoneAttributeCommand {
public:
    SealOwner() : CStoneAttributeCommand(37002) {}
    std::vector<std::string> log;
    void HideGuides() override { log.push_back("HideGuides"); }
    void BeginGuideEdit(int) override { log.push_back("BeginGuideEdit"); }
    void OnHolderClosed() override
    {
        log.push_back("OnHolderClosed");
        // The command outlives the window, so it drops its pointer once the window reports that it
        // has closed.
        m_pHolder = nullptr;
    }
};

// A picture of the size whose pixels the painter gives (x, y from the top-left corner).
COLORREF PixelOf(const fs::path& path, int x, int y)
{
    CBitmapMask picture;
    // A start value that no test expects, so a failed read also fails the caller's comparison. The
    // checks here are EXPECT because ASSERT cannot be used in a function that returns a value.
    COLORREF colour = 0xABCDEF;
    EXPECT_TRUE(picture.Load(path.string().c_str()));
    EXPECT_TRUE(picture.PixelAt(x, y, colour));
    return colour;
}

class SealPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_folder = FreshTestFolder("seal");
        // The data folder is a global shared by all tests in the process, so the old value is kept
        // here and put back in TearDown.
        m_previousData = g_strDataFolder;
        g_strDataFolder = (m_folder / "data").string().c_str();
    }
    void TearDown() override
    {
        g_strDataFolder = m_previousData;
        fs::remove_all(m_folder);
    }

    // The panel made inside a host's control 6002, the answer run on it.
    template <class Panel>
    void Run(Panel& panel, const std::function<void(CDialogDriver&, CountingHost&)>& answer)
    {
        // The panel gets its owner before its window is created, so whatever it should show on
        // opening must be in the owner's copies before this call. The window is destroyed again
        // before the host closes.
        RunInHost(responder, owner, panel, 6002, answer);
    }

    SealOwner owner;
    CDialogResponder responder;
    CMessageRecorder messages;
    fs::path m_folder;
    CString m_previousData;
};

TEST_F(SealPanelTest, TheLockKeepsThePicturesRatioAndAZeroLeavesTheOtherSide)
{
    // A reference to the command's own working copy, not a duplicate: what the test sets here the
    // panel sees, and what the panel stores can be read here.
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
    struct Case {
        const char* name;
        float ratio, width, height;
        int field;           // the box typed into
        const char* typed;
        const char* other;   // the other box afterwards
    };
    // The ratio is height divided by width. At 0.5 a width of 200 gives 200 × 0.5 = 100, and a
    // height of 100 gives 100 / 0.5 = 200. A typed 0 or a ratio of 0 cannot give a usable other
    // side, so that side stays, or becomes 1 if it was 0 as well.
    const Case cases[] = {
        {"width 200 at ratio 0.5", 0.5f, 100, 50, 6013, "200", "100.000"},
        {"height 100 at ratio 0.5", 0.5f, 100, 50, 6010, "100", "200.000"},
        {"width 0 keeps the height", 0.5f, 100, 50, 6013, "0", "50.000"},
        {"width 0 without a height gives 1", 0.5f, 100, 0, 6013, "0", "1.000"},
        {"a ratio of 0 keeps the height", 0.0f, 100, 50, 6013, "80", "50.000"},
        {"a ratio of 0 keeps the width", 0.0f, 100, 50, 6010, "80", "100.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        space.m_fImageAspect = c.ratio;
        space.m_fWidth = c.width;
        space.m_fHeight = c.height;
        space.m_bKeepAspect = 1;
        CRenderSealCategory_Seal_Image3 panel;
        Run(panel, [&](CDialogDriver& d, CountingHost& page) {
            d.Type(c.field, c.typed);
            // Box 6013 is the width and 6010 the height; the one not typed into is read.
            EXPECT_EQ(d.Text(c.field == 6013 ? 6010 : 6013), c.other);
            EXPECT_GE(page.repaints, 1) << "the page hears of the change";
        });
    }
}

TEST_F(SealPanelTest, AnOriginThatHoldsNoNumberIsNotTakenAndTheStoreRefusesItByName)
{
    CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
    // The whole text has to be a finite number: a decimal comma, a unit after the digits, a lone
    // sign, an empty box and "nan" all leave the 7 set before. Sign and exponent forms are taken,
    // so "1e3" gives 1000.
    const struct {
        const char* typed;
        bool taken;
        float x;
    } cases[] = {
        {"abc", false, 7}, {"1,5", false, 7}, {"12mm", false, 7}, {"", false, 7}, {"nan", false, 7},
        {"-", false, 7},   {"-3.5", true, -3.5f}, {"1e3", true, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.Clear();
        space.m_vCenter = CVector3f(7.0f, 0.0f, 0.0f);
        CRenderSealCategory_Seal_Image3 panel;
        Run(panel, [&](CDialogDriver& d, CountingHost&) {
            d.Type(6017, c.typed);
            EXPECT_FLOAT_EQ(space.m_vCenter.x, c.x);
            // Typing has already written a good value into the copy, so another value is put there
            // first. Afterwards the typed number shows that the exchange stored it, and a
            // remaining 5 shows that it stored nothing.
            space.m_vCenter.x = 5;
            panel.Exchange(TRUE);
            if (c.taken) {
                EXPECT_TRUE(messages.Texts().empty());
                EXPECT_FLOAT_EQ(space.m_vCenter.x, c.x) << "stored";
                // Leaves the answer only; the host still destroys the panel and closes.
                return;
            }
            EXPECT_EQ(messages.Texts(), std::vector<CString>{"「原点 X」に数値を入力してください。"});
            EXPECT_EQ(d.FocusId(), 6017);
            EXPECT_FLOAT_EQ(space.m_vCenter.x, 5) << "nothing stored";
        });
    }
}

TEST_F(SealPanelTest, FitScalesThePictureIntoTheBoxItWasPlacedIn)
{
    struct Case {
        int width, height;
        const char* fitWidth;
        const char* fitHeight;
    };
    // The smaller of the two scales wins, so the picture fits whole into 300 × 200. For 600 × 300
    // they are 0.5 and 0.667, giving 300 × 150; for 300 × 600 they are 1 and 0.333, giving 100 ×
    // 200.
    const Case cases[] = {{600, 300, "300.000", "150.000"}, {300, 600, "100.000", "200.000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const fs::path picture = m_folder / "seal.bmp";
        WritePicture(picture, c.width, c.height, [](int, int) { return RGB(0, 0, 0); });
        CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
        colour.type = CRenderMaterialPropertyColor::kWrappedImage;
        colour.imagePath.SetFullPath(picture.string().c_str());
        CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
        // This is the placed box. It must be set before the panel opens, because opening replaces
        // the width in the copy with the picture's, while the fit still works from these sizes and
        // this origin.
        space.m_fWidth = 300;
        space.m_fHeight = 200;
        space.m_vCenter = CVector3f(10.0f, 20.0f, 30.0f);
        CRenderSealCategory_Seal_Image3 panel;
        Run(panel, [&](CDialogDriver& d, CountingHost&) {
            EXPECT_FLOAT_EQ(space.m_fWidth, float(c.width)) << "opening takes the picture's pixels";
            EXPECT_EQ(d.Text(6013), "300.000") << "the box still shows the placed size";
            // Moves the origin away from 10, so that the return to it after the fit can be seen.
            d.Type(6017, "500");
            d.Click(4201);
            EXPECT_EQ(d.Text(6013), c.fitWidth);
            EXPECT_EQ(d.Text(6010), c.fitHeight);
            EXPECT_EQ(d.Text(6017), "10.000") << "back at the placed origin";
        });
    }

    // A picture that does not read leaves the sizes as they are.
    const fs::path broken = m_folder / "broken.bmp";
    std::ofstream(broken) << "BM not a picture";
    owner.GetColorCopy()->imagePath.SetFullPath(broken.string().c_str());
    // A width that neither the earlier cases nor a picture would give, so it shows that both the
    // opening and the fit click left it alone.
    owner.GetTextureSpaceCopy()->m_fWidth = 70;
    CRenderSealCategory_Seal_Image3 panel;
    Run(panel, [&](CDialogDriver& d, CountingHost&) {
        d.Click(4201);
        EXPECT_FLOAT_EQ(owner.GetTextureSpaceCopy()->m_fWidth, 70.0f);
    });
}

TEST_F(SealPanelTest, APickedColourBecomesTheMaskOfThePicture)
{
    // kamon.bmp: red on the left half, white on the right.
    const fs::path picture = m_folder / "kamon.bmp";
    // Columns 0 to 3 are red and 4 to 7 white, so the pixels read below at x 1 and x 6 lie well
    // inside each half.
    WritePicture(picture, 8, 4, [](int x, int) { return x < 4 ? RGB(255, 0, 0) : RGB(255, 255, 255); });
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    colour.imagePath.SetFullPath(picture.string().c_str());
    CRenderMaterialPropertyTransparency& transparency = *owner.GetTransparencyCopy();
    CRenderSealCategory_Seal_Image3 panel;
    Run(panel, [&](CDialogDriver& d, CountingHost&) {
        // The pick dialog opens on red; OK takes it.
        responder.Then(1405, [](CDialogDriver& pick) {
            EXPECT_EQ(pick.Check(8109), BST_CHECKED);
            pick.Click(IDOK);
        });
        d.Click(6081);
    });
    const fs::path mask = m_folder / "kamon.transff.bmp";
    ASSERT_TRUE(fs::exists(mask));
    EXPECT_EQ(PixelOf(mask, 1, 1), RGB(0, 0, 0)) << "black where red";
    EXPECT_EQ(PixelOf(mask, 6, 1), RGB(255, 255, 255));
    // Besides writing the file, the pick has to switch the transparency to a picture, point it at
    // the mask and keep the cut colour, with channels from 0 to 1 instead of 0 to 255.
    EXPECT_EQ(transparency.type, CRenderMaterialPropertyTransparency::kWrappedImage);
    EXPECT_EQ(std::string(transparency.imagePath.GetFullPath()), mask.string());
    EXPECT_FLOAT_EQ(transparency.colour.r, 1.0f);
    EXPECT_FLOAT_EQ(transparency.colour.g, 0.0f);
    EXPECT_FLOAT_EQ(transparency.colour.b, 0.0f);

    // A damaged picture is not read as one: the pick changes nothing.
    const fs::path damaged = m_folder / "damaged.bmp";
    // The signature is right and there are enough bytes for the usual headers, but the header
    // fields hold nonsense, so a check of the first two letters alone would let this file through.
    std::ofstream(damaged, std::ios::binary) << "BM" << std::string(60, '\x7f');
    colour.imagePath.SetFullPath(damaged.string().c_str());
    // The first half of the test left a picture type here; without the reset the check below could
    // not tell a refused pick from a taken one.
    transparency.type = CRenderMaterialPropertyTransparency::kNone;
    CRenderSealCategory_Seal_Image3 again;
    Run(again, [&](CDialogDriver& d, CountingHost&) {
        responder.Then(1405, [](CDialogDriver& pick) { pick.Click(IDOK); });
        d.Click(6081);
    });
    EXPECT_EQ(transparency.type, CRenderMaterialPropertyTransparency::kNone);
    EXPECT_FALSE(fs::exists(m_folder / "damaged.transff.bmp"));
}

TEST_F(SealPanelTest, TheReversedPictureSwapsOnlyBlackAndWhiteInsideTheSealCatalogue)
{
    const fs::path picture = m_folder / "kamon.bmp";
    // Blue and yellow are each other's inverse, and grey 128 would invert to 127, so a plain
    // inversion of the picture would fail on the last three pixels.
    const COLORREF colours[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(128, 128, 128), RGB(0, 0, 255), RGB(255, 255, 0)};
    WritePicture(picture, 5, 1, [&](int x, int) { return colours[x]; });
    CRenderMaterialPropertyColor colour;
    colour.imagePath.SetFullPath(picture.string().c_str());
    colour.name = "kamon";
    colour.secondText = "家紋";
    ASSERT_EQ(MakeReversedImage(colour), 1);
    // The path is built from the data folder, the seal catalogue, the colour's second text as
    // group folder and its name as file name. Both texts therefore become parts of a path, which
    // is why the cases below restrict them.
    const fs::path reversed = m_folder / "data" / "Catalog" / "シール" / "家紋" / "kamon.rev.bmp";
    EXPECT_EQ(std::string(colour.reversedImagePath.GetFullPath()), reversed.string());
    const COLORREF expected[] = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(128, 128, 128), RGB(0, 0, 255), RGB(255, 255, 0)};
    for (int x = 0; x < 5; ++x) EXPECT_EQ(PixelOf(reversed, x, 0), expected[x]) << x;

    // Names that would leave the seal folder are refused, and nothing is written.
    struct Case {
        const char* group;
        const char* name;
    };
    // A parent folder as group, a separator of either kind in group or name, and an empty name
    // each give an empty path, and the picture maker then returns 0.
    const Case refused[] = {{"..", "kamon"}, {"a/b", "kamon"}, {"家紋", "../kamon"}, {"家紋", "a\\b"}, {"家紋", ""}};
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.group) + " " + c.name);
        EXPECT_TRUE(SealReversedPath(c.group, c.name).IsEmpty());
        CRenderMaterialPropertyColor other;
        other.imagePath.SetFullPath(picture.string().c_str());
        other.secondText = c.group;
        other.name = c.name;
        EXPECT_EQ(MakeReversedImage(other), 0);
    }

    // The reverse check stays off when no reversed picture could be written.
    CRenderMaterialPropertyColor& working = *owner.GetColorCopy();
    working.type = CRenderMaterialPropertyColor::kWrappedImage;
    working.imagePath.SetFullPath(picture.string().c_str());
    // An empty name has no reversed path, as in the last refused case, so the click cannot produce
    // a picture and the check has to fall back.
    working.name = "";
    CRenderSealCategory_Seal_Image3 panel;
    Run(panel, [&](CDialogDriver& d, CountingHost&) {
        d.Click(6204);
        EXPECT_EQ(d.Check(6204), BST_UNCHECKED);
    });
    EXPECT_EQ(working.reverseBlackAndWhite, 0);
}

TEST_F(SealPanelTest, ThePlacementPanelKeepsTheRatioThePlaneHad)
{
    struct Case {
        const char* name;
        float width, height;
        const char* typed;
        const char* height_after;
    };
    // The ratio comes from the plane as it was on opening: 100 / 200 = 0.5, so a width of 50 gives
    // 25. A width of 0 yields no ratio, and the height becomes 1.
    const Case cases[] = {
        {"200 × 100, width 50", 200, 100, "50", "25.000"},
        {"a plane of width 0", 0, 100, "30", "1.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRenderMaterialPropertyTextureSpace& space = *owner.GetTextureSpaceCopy();
        space.m_fWidth = c.width;
        space.m_fHeight = c.height;
        space.m_bKeepAspect = 1;
        // A stored ratio far from the plane's own. If the panel used it, a width of 50 would give
        // a height of 350.
        space.m_fImageAspect = 7.0f;
        CRenderSealCategory_TextureSpace_ArbitraryPlane panel;
        panel.m_pTextureSpace = &space;
        Run(panel, [&](CDialogDriver& d, CountingHost&) {
            d.Type(6013, c.typed);
            EXPECT_EQ(d.Text(6010), c.height_after);
            // Two clicks take the lock off and put it on again, the moment at which a ratio could
            // be computed anew.
            d.Click(8034);
            d.Click(8034);
        });
        EXPECT_FLOAT_EQ(space.m_fImageAspect, 7.0f) << "the lock never recomputes a stored ratio";
    }
}

TEST_F(SealPanelTest, ThePickDialogTakesThePixelUnderTheClickAtEachZoom)
{
    const fs::path picture = m_folder / "grid.bmp";
    // Each pixel's colour holds its own coordinates, so the picked colour proves which pixel was
    // read. The largest channel is 63 × 4 = 252, which still fits a byte.
    WritePicture(picture, 64, 64, [](int x, int y) { return RGB(x * 4, y * 4, 7); });
    struct Case {
        int zoomButton;
        int x, y;   // the pixel a click at frame point (10, 10) picks
    };
    // The same frame point falls on different pixels: 10 frame pixels cover 40 picture pixels at
    // quarter size, 20 at half, 10 at full size and 5 at double.
    const Case cases[] = {{6100, 40, 40}, {6101, 20, 20}, {6086, 10, 10}, {6087, 5, 5}, {6102, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoomButton);
        CImageColorPickDialog dialog;
        dialog.m_strImagePath = picture.string().c_str();
        // A colour other than red, so that the red seen on opening must come from the dialog
        // itself.
        dialog.m_crPicked = RGB(1, 2, 3);
        responder.Then(1405, [&](CDialogDriver& d) {
            EXPECT_EQ(dialog.m_crPicked, RGB(255, 0, 0)) << "opening starts on red";
            EXPECT_EQ(d.Check(8109), BST_CHECKED);
            d.Click(c.zoomButton);
            CRect frame;
            d.Dialog().GetDlgItem(6085)->GetWindowRect(&frame);
            CPoint point(frame.left + 10, frame.top + 10);
            // The frame's rectangle is in screen coordinates, while the pick expects a point in
            // the dialog's client coordinates.
            d.Dialog().ScreenToClient(&point);
            EXPECT_EQ(dialog.PickAt(point), 1);
            d.Click(IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), IDOK);
        // The result is read from the dialog object after its window has closed; these members
        // outlast the window.
        EXPECT_EQ(dialog.m_nPickedX, c.x);
        EXPECT_EQ(dialog.m_nPickedY, c.y);
        EXPECT_EQ(dialog.m_crPicked, RGB(c.x * 4, c.y * 4, 7));
    }

    // Beyond the picture's pixels, or outside the frame, nothing is picked; OK at once gives red.
    CImageColorPickDialog small;
    const fs::path tiny = m_folder / "tiny.bmp";
    WritePicture(tiny, 4, 4, [](int, int) { return RGB(0, 255, 0); });
    small.m_strImagePath = tiny.string().c_str();
    responder.Then(1405, [&](CDialogDriver& d) {
        CRect frame;
        d.Dialog().GetDlgItem(6085)->GetWindowRect(&frame);
        // The first point is inside the frame but past the 4 × 4 picture, the second 5 pixels to
        // the right of the frame. Both must return 0 and leave the starting red, although the
        // picture is green throughout.
        for (CPoint point : {CPoint(frame.left + 30, frame.top + 30), CPoint(frame.right + 5, frame.top + 2)}) {
            d.Dialog().ScreenToClient(&point);
            EXPECT_EQ(small.PickAt(point), 0);
        }
        d.Click(IDOK);
    });
    ASSERT_EQ(small.DoModal(), IDOK);
    EXPECT_EQ(small.m_crPicked, RGB(255, 0, 0));
}

TEST_F(SealPanelTest, ScrollCodesStayInsideTheRange)
{
    struct Case {
        const char* name;
        int position;
        UINT code;
        UINT thumb;
        int after;
    };
    // With a maximum of 10 the last position is 9. A line moves by 1 and a page by 2 here, so a
    // page down from 9 stops at 9 and a page up from 1 stops at 0. Code 8 ends a scroll and moves
    // nothing.
    const Case cases[] = {
        {"line up at the top", 0, TB_LINEUP, 0, 0},
        {"line down", 3, TB_LINEDOWN, 0, 4},
        {"line down at the last", 9, TB_LINEDOWN, 0, 9},
        {"page down", 3, TB_PAGEDOWN, 0, 5},
        {"page down past the end", 9, TB_PAGEDOWN, 0, 9},
        {"page up", 5, TB_PAGEUP, 0, 3},
        {"page up past the top", 1, TB_PAGEUP, 0, 0},
        {"thumb", 0, TB_THUMBTRACK, 6, 6},
        {"top", 7, TB_TOP, 0, 0},
        {"bottom", 0, TB_BOTTOM, 0, 9},
        {"end of scrolling", 4, 8, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CImageColorPickDialog::Scroll scroll;
        scroll.maximum = 10;
        scroll.position = c.position;
        CImageColorPickDialog::ApplyScrollCode(scroll, c.code, c.thumb);
        EXPECT_EQ(scroll.position, c.after);
    }
}

TEST_F(SealPanelTest, TheWindowOpensOnTheBigPageAtTheLowerLeftAndItsCloseBoxTakesTheGuideOffFirst)
{
    CRenderMaterialPropertyColor& colour = *owner.GetColorCopy();
    // The colour and the plane start with types the seal page does not keep, so the types checked
    // after opening show what the page changed.
    colour.type = CRenderMaterialPropertyColor::kPlain;
    owner.GetTextureSpaceCopy()->m_nType = CRenderMaterialPropertyTextureSpace::kAutoAxis;
    CDialog parent(kHostTemplate);
    auto* holder = new CRenderSealHolder;
    holder->SetOwner(&owner);
    // The link runs both ways: the window calls its owner, and the owner holds the window until
    // OnHolderClosed clears the pointer.
    owner.m_pHolder = holder;
    const int placement = GetPlacementMode();
    responder.Then(kHostTemplate, [&](CDialogDriver& d) {
        ASSERT_TRUE(holder->Create(&parent));
        holder->ShowWindow(SW_SHOW);
        RECT area, window;
        ASSERT_TRUE(GetWorkAreaOfWindow(holder, &area));
        ASSERT_TRUE(holder->GetWindowRect(&window));
        EXPECT_EQ(window.left, area.left == 0 ? 1 : area.left) << "a left edge of 0 becomes 1";
        EXPECT_EQ(window.bottom, area.bottom);
        EXPECT_EQ(GetPlacementMode(), placement) << "the placement mode given back";
        EXPECT_EQ(colour.type, CRenderMaterialPropertyColor::kWrappedImage) << "the seal page makes a picture";
        EXPECT_EQ(owner.GetTextureSpaceCopy()->m_nType, CRenderMaterialPropertyTextureSpace::kArbitraryPlane);
        EXPECT_EQ(holder->m_nMode, 0);
        EXPECT_TRUE(holder->m_big.IsWindowVisible());
        EXPECT_FALSE(holder->m_small.IsWindowVisible());
        CDialogDriver big(holder->m_big);
        EXPECT_FALSE(big.IsVisible(6025)) << "no size switch on the big page";
        holder->SetPageMode(1);
        EXPECT_TRUE(holder->m_small.IsWindowVisible());
        EXPECT_FALSE(holder->m_big.IsWindowVisible());
        holder->SetPageMode(0);
        EXPECT_TRUE(holder->m_big.IsWindowVisible());
        // Opening and switching pages may log calls too; clearing leaves those of the close alone.
        owner.log.clear();
        // Sending, unlike posting, returns after the message is handled, so the log is complete on
        // the next line. The guide call has to come before the closed notice, after which the
        // owner no longer knows the window.
        holder->SendMessage(WM_CLOSE);
        EXPECT_EQ(owner.log, (std::vector<std::string>{"BeginGuideEdit", "OnHolderClosed"}));
        d.Click(IDCANCEL);
    });
    parent.DoModal();
}

}  // namespace

namespace {

TEST_F(SealPanelTest, TheReducedPanelsMaskTheColourTheyAreGiven)
{
    const fs::path picture = m_folder / "crest.bmp";
    WritePicture(picture, 6, 3, [](int x, int) { return x < 2 ? RGB(0, 0, 255) : RGB(255, 255, 255); });
    CRenderMaterialPropertyTransparency& transparency = *owner.GetTransparencyCopy();
    const fs::path mask = m_folder / "cresttras.bmp";

    // The first takes the colour from the colour dialog, its button live only with the check on.
    CRenderSealCategory_Seal_Image first;
    Run(first, [&](CDialogDriver& d, CountingHost&) {
        EXPECT_EQ(d.Text(6082), "") << "the panel does not load the picture";
        EXPECT_FALSE(d.IsEnabled(8026));
        d.Type(6082, picture.string().c_str());
        EXPECT_EQ(owner.GetColorCopy()->type, CRenderMaterialPropertyColor::kWrappedImage);
        // In this panel 6081 is the check that enables the colour button 8026; in the second panel
        // the same id opens the pick dialog.
        d.Click(6081);
        EXPECT_TRUE(d.IsEnabled(8026));
        AnswerColour(responder, "0", "0", "255");
        d.Click(8026);
    });
    ASSERT_TRUE(fs::exists(mask));
    EXPECT_EQ(PixelOf(mask, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(mask, 4, 0), RGB(255, 255, 255));
    EXPECT_EQ(transparency.type, CRenderMaterialPropertyTransparency::kWrappedImage);
    EXPECT_FLOAT_EQ(transparency.colour.b, 1.0f);
    // Both panels write the mask under the same name, so the first file must go before the second
    // panel's can be recognised by its existence.
    fs::remove(mask);

    // The second reads the colour at the picked pixel and sizes the plane to a picture it takes.
    transparency.type = CRenderMaterialPropertyTransparency::kNone;
    // Neither side of the 6 × 3 picture, so a width of 6 afterwards must come from the picture.
    owner.GetTextureSpaceCopy()->m_fWidth = 1;
    CRenderSealCategory_Seal_Image2 second;
    Run(second, [&](CDialogDriver& d, CountingHost&) {
        EXPECT_EQ(d.Text(6082), picture.string()) << "the colour's picture";
        // The box already shows this path, so it is emptied first and the path then arrives as a
        // change.
        d.Type(6082, "");
        d.Type(6082, picture.string().c_str());
        EXPECT_FLOAT_EQ(owner.GetTextureSpaceCopy()->m_fWidth, 6.0f);
        EXPECT_FLOAT_EQ(owner.GetTextureSpaceCopy()->m_fHeight, 3.0f);
        responder.Then(1405, [](CDialogDriver& pick) {
            auto& dialog = static_cast<CImageColorPickDialog&>(pick.Dialog());
            // Sets the picked pixel without a click, leaving the dialog's picked colour alone. The
            // panel must look up pixel (4, 1) in the picture, which is white, so this mask is the
            // reverse of the first: black at x 4, white at x 0.
            dialog.m_nPickedX = 4;
            dialog.m_nPickedY = 1;
            pick.Click(IDOK);
        });
        d.Click(6081);
    });
    ASSERT_TRUE(fs::exists(mask));
    EXPECT_EQ(PixelOf(mask, 4, 0), RGB(0, 0, 0)) << "white, the picked pixel's colour, is cut";
    EXPECT_EQ(PixelOf(mask, 0, 0), RGB(255, 255, 255));
}

}  // namespace
