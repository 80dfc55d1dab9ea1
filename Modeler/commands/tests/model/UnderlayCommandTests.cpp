// The underlay commands through the view: a picture loaded onto the site's frame and placed by a click,
// shown and hidden, moved and deleted, and what they say when no frame holds one.
#include "CommandFixture.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "FileDialog.h"
#include "Lib/Frame.h"
#include "Lib/GLViewport.h"
#include "ImageBitmap.h"
#include "Lib/MirrorModel.h"
#include "Lib/UnderlayImage.h"

#include <algorithm>
#include <fstream>

namespace {

class UnderlayCommandTest : public CommandFixture {
protected:
    CFrame* Site() const { return m_document->GetDisplayList()->GetModel()->FindFrame(1); }

    // A click in the view on the site's X axis, halfway along it: the frame's pick.
    void PickSite()
    {
        CGLViewport* viewport = m_view->GetViewport();
        const double axis = viewport->ScreenExtentToModel(0.2, 1);
        Click(viewport->ModelToScreen(CCoord(axis / 2, 0, 0)));
    }

    void Click(CPoint at)
    {
        m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        m_view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
        m_view->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        for (int i = 0; i < 3; ++i) AfxPumpMessage();
    }

    std::string WhitePicture()
    {
        CImageBitmap image;
        EXPECT_TRUE(image.SetDib(400, 200, std::vector<BYTE>(std::size_t(1200) * 200, 255)));
        const std::string path = PathOf("sketch.bmp");
        EXPECT_TRUE(image.SaveBmp(path.c_str()));
        return path;
    }
};

}  // namespace

TEST_F(UnderlayCommandTest, WithoutAnUnderlayOnlyLoadingStarts)
{
    for (int id : {36110, 36111, 36112}) {
        m_messages.Clear();
        CCommandManager::Execute(UINT(id));
        EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"下絵がありません。"})) << id;
        EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << id;
    }
    m_messages.Clear();
    CCommandManager::Execute(36109);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_EQ(CCommandManager::GetCurrentId(), 36109u);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(0), 20784);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

TEST_F(UnderlayCommandTest, APictureIsPlacedOnTheFrameShownHiddenMovedAndDeleted)
{
    m_view->SetStandardView(1);
    m_view->Redraw();
    CGLViewport* viewport = m_view->GetViewport();
    // Points go where the cursor is, snapped to nothing.
    const int searchMode = m_app->GetPickFilter(1);
    m_app->SetPickFilter(0, 1);
    // The work-plane point under a model point's pixel.
    const auto underCursor = [&](const CCoord& point) {
        const CPoint pixel = viewport->ModelToScreen(point);
        return viewport->CursorPoint(pixel.x, pixel.y);
    };
    const std::string picture = WhitePicture();

    // Loaded onto the site and placed with its centre where the user clicks.
    CDialogResponder responder;
    responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
        d.Type(IDC_FILE_NAME, picture.c_str());
        d.Click(IDOK);
    });
    CCommandManager::Execute(36109);
    PickSite();
    EXPECT_EQ(responder.Pending(), 0);
    ASSERT_EQ(CCommandManager::GetEntryPrompt(0), 20608);
    EXPECT_EQ(Site()->GetUnderlay(), nullptr) << "not attached while it is placed";
    const CCoord target = underCursor(CCoord(30, 10, 0));
    Click(viewport->ModelToScreen(CCoord(30, 10, 0)));
    ASSERT_NE(Site()->GetUnderlay(), nullptr);
    const CUnderlayImage& placed = *Site()->GetUnderlay();
    EXPECT_EQ(placed.displayWidth, 400);
    EXPECT_NEAR(placed.positionX, target.x, 1e-3);
    EXPECT_NEAR(placed.positionY, target.y, 1e-3);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(0), 20784) << "the next frame";
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    // The view shows the white picture over its footprint (less the grid lines drawn over it).
    const auto whitePixels = [&] {
        m_view->Redraw();
        for (int i = 0; i < 5; ++i) AfxPumpMessage();
        int width = 0, height = 0;
        const std::vector<COLORREF> pixels = AfxGrabWindowPixels(m_view->m_hWnd, &width, &height);
        return std::count(pixels.begin(), pixels.end(), RGB(255, 255, 255));
    };
    const CPoint lowerLeft = viewport->ModelToScreen(CCoord(target.x - 200, target.y - 100, 0));
    const CPoint upperRight = viewport->ModelToScreen(CCoord(target.x + 200, target.y + 100, 0));
    const long footprint = long(upperRight.x - lowerLeft.x) * long(lowerLeft.y - upperRight.y);
    ASSERT_GT(footprint, 50);
    EXPECT_GT(whitePixels(), footprint / 2);
    EXPECT_LT(whitePixels(), footprint * 3 / 2);

    // Shown or hidden: twice leaves it shown.
    CCommandManager::Execute(36111);
    PickSite();
    EXPECT_EQ(Site()->IsUnderlayShown(), 0);
    EXPECT_EQ(whitePixels(), 0);
    PickSite();
    EXPECT_EQ(Site()->IsUnderlayShown(), 1);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);

    // Moved: Esc while it follows the mouse leaves it where the mouse last was, and the command starts
    // again at its frame pick.
    CCommandManager::Execute(36112);
    PickSite();
    ASSERT_EQ(CCommandManager::GetEntryPrompt(0), 20607);
    EXPECT_EQ(Site()->GetUnderlay(), nullptr);
    const CCoord moved = underCursor(CCoord(-20, -15, 0));
    const CPoint movedPixel = viewport->ModelToScreen(CCoord(-20, -15, 0));
    m_view->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(movedPixel.x, movedPixel.y));
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(CCommandManager::GetEntryPrompt(0), 20784);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
    ASSERT_NE(Site()->GetUnderlay(), nullptr);
    EXPECT_NEAR(Site()->GetUnderlay()->positionX, moved.x, 1e-3);
    EXPECT_NEAR(Site()->GetUnderlay()->positionY, moved.y, 1e-3);

    // Cancelling the file dialog on a frame with an underlay moves that one; so does a picture that cannot be
    // read, after saying so.
    const std::string broken = PathOf("broken.bmp");
    std::ofstream(broken) << "BM not a picture";
    const struct {
        const char* what;
        const char* typed;   // null: cancelled
        std::vector<CString> told;
    } answers[] = {
        {"cancelled", nullptr, {}},
        {"unreadable", broken.c_str(), {CString("ﾌｧｲﾙの読み込みに失敗しました。\n" + broken)}},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.what);
        m_messages.Clear();
        responder.Then(IDD_FILE_OPEN, [&](CDialogDriver& d) {
            if (!a.typed) return d.Click(IDCANCEL);
            d.Type(IDC_FILE_NAME, a.typed);
            d.Click(IDOK);
        });
        CCommandManager::Execute(36109);
        PickSite();
        EXPECT_EQ(responder.Pending(), 0);
        EXPECT_EQ(m_messages.Texts(), a.told);
        EXPECT_EQ(CCommandManager::GetEntryPrompt(0), 20608);
        EXPECT_EQ(Site()->GetUnderlay(), nullptr) << "taken out of the frame while it moves";
        m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
        m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
        ASSERT_NE(Site()->GetUnderlay(), nullptr);
        EXPECT_EQ(Site()->GetUnderlay()->path, picture);
        EXPECT_TRUE(Site()->GetUnderlay()->HasPicture());
    }

    // Deleted.
    CCommandManager::Execute(36110);
    PickSite();
    EXPECT_EQ(Site()->GetUnderlay(), nullptr);
    m_view->SendMessage(WM_KEYDOWN, VK_ESCAPE);
    m_messages.Clear();
    CCommandManager::Execute(36110);
    EXPECT_EQ(m_messages.Texts(), (std::vector<CString>{"下絵がありません。"}));
    m_app->SetPickFilter(searchMode, 1);
}
