// The application's run-time services: pick state, the open models, the active document, the 3D
// document's start and end, and the splash window.
#include "AppFixture.h"
#include "shell/ChildFrame.h"
#include "Lib/DisplayList.h"
#include "KitModel.h"
#include "shell/MainFrame.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "WindowDC.h"

#include <chrono>
#include <thread>

namespace {

TEST(PickState, AMaskKeepsTheModeItHoldsAndOtherwiseSwitches)
{
    struct Case {
        int mode;
        int mask;
        int given;
        int result;
    };
    const Case cases[] = {
        {4, 127, 8, 4},    // the mask holds face picking
        {4, 12, 8, 4},
        {4, 8 | 16, 8, 8}, // it does not: the given mode
        {0, 127, 16, 16},  // no mode at all has no bit in common
    };
    for (const Case& c : cases) {
        CModelerApp app;
        app.SetPickModeBits(c.mode);
        app.SetPickMode(c.mask, c.given);
        EXPECT_EQ(app.GetPickMode(), c.result) << c.mask;
        EXPECT_EQ(app.GetPickModeMask(), c.mask);
    }
    // Side 0 follows the running command's kind; no command runs, so it is the 3D side.
    CModelerApp app;
    app.SetPickFilter(5, 0);
    app.SetPickFilter(7, 2);
    EXPECT_EQ(app.GetPickFilter(1), 5);
    EXPECT_EQ(app.GetPickFilter(0), 5);
    EXPECT_EQ(app.GetPickFilter(2), 7);
}

CModelerDoc* ActiveDocument(CModelerApp& app)
{
    return app.GetActiveModelerDoc();
}

// Deletes a model a test made beside the active document's, whose model becomes current again.
void DeleteModelBesideTheActiveDocument(CModelerApp& app, int model)
{
    g_pcFormcore->ioInputObject(FormatString("#M{MID[%d]} $selrmdl; #M{MID[%d]} $delrmdl;",
                                             ActiveDocument(app)->GetKernelModel(), model).c_str());
}

TEST_F(AppFixture, ANewDocumentHoldsTheDefaultBodyAndItsModelGoesWithIt)
{
    ASSERT_TRUE(Start());
    CModelerDoc* document = ActiveDocument(*m_app);
    ASSERT_NE(document, nullptr);
    const int model = document->GetKernelModel();
    EXPECT_GT(model, 1);
    EXPECT_EQ(rbMInStatus(model), 1);
    EXPECT_EQ(rbMBodyNumber(model), 1);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetTitle(), "Kiravel1");
    EXPECT_EQ(m_app->FindModelDocument(model), document);
    EXPECT_EQ(m_app->AddModelDisplayList(document->GetDisplayList()), 0);   // listed already

    auto* frame = dynamic_cast<CChildFrame*>(g_pMainFrame->MDIGetActive());
    ASSERT_NE(frame, nullptr);
    m_messages.Clear();
    frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(m_messages.Texts().empty());
    EXPECT_NE(rbMInStatus(model), 1);
    EXPECT_EQ(m_app->FindModelDocument(model), nullptr);
    EXPECT_EQ(m_app->GetActiveModelerView(), nullptr);
}

TEST_F(AppFixture, OpenModelsAreListedOncePerModel)
{
    ASSERT_TRUE(Start());
    CDisplayList first;
    CDisplayList second;
    CDisplayList other;
    first.SetModel(1);
    second.SetModel(1);
    EXPECT_EQ(m_app->AddModelDisplayList(&first), 1);
    EXPECT_EQ(m_app->AddModelDisplayList(&second), 0);
    EXPECT_EQ(m_app->RemoveModelDisplayList(&second), 1);   // the entry of its model goes
    EXPECT_EQ(m_app->RemoveModelDisplayList(&first), 0);
}

TEST_F(AppFixture, ADocumentThatGoesWithoutClosingLeavesTheOpenModels)
{
    ASSERT_TRUE(Start());
    auto document = std::make_unique<CModelerDoc>();
    ASSERT_TRUE(document->OnNewDocument());
    const int model = document->GetKernelModel();
    document.reset();
    // A later list of that model is listed anew, and no entry points at the list that went.
    CDisplayList later;
    later.SetModel(model);
    EXPECT_EQ(m_app->AddModelDisplayList(&later), 1);
    EXPECT_EQ(m_app->RemoveModelDisplayList(&later), 1);
    DeleteModelBesideTheActiveDocument(*m_app, model);
}

TEST_F(AppFixture, ANewDocumentsWorldFrameIsTheStandardOneWhateverPlaneAnotherWorksOn)
{
    ASSERT_TRUE(Start());
    CModelerDoc* first = ActiveDocument(*m_app);
    ASSERT_NE(first, nullptr);
    // The open document works on a plane facing the front, away from its origin.
    ASSERT_TRUE(first->ExecuteCommand("#h{Plane[[100,0,0],[0,-1,0],[1,0,0]]} $deffrm1 $selfrm $pop;", 0, 0));
    auto second = std::make_unique<CModelerDoc>();
    ASSERT_TRUE(second->OnNewDocument());
    const int model = second->GetKernelModel();
    ASSERT_EQ(rbMCurrent(), model);
    dbMatrix toModel;
    rbFMatrix(1, toModel, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(toModel[i], i % 5 == 0 ? 1.0 : 0.0, 1e-12) << i;
    second.reset();
    DeleteModelBesideTheActiveDocument(*m_app, model);
}

TEST_F(AppFixture, ActivatingTheActiveDocumentDoesNotSelectItsModelAgain)
{
    ASSERT_TRUE(Start());
    CModelerDoc* document = ActiveDocument(*m_app);
    ASSERT_NE(document, nullptr);
    const int own = document->GetKernelModel();
    // Another model becomes the kernel's current one.
    ASSERT_NE(g_pcFormcore->ioInputObject("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $defrmdl $selrmdl;"), nullptr);
    const int other = rbMCurrent();
    ASSERT_NE(other, own);
    EXPECT_EQ(m_app->SetActiveModelerDoc(document), document);
    EXPECT_EQ(rbMCurrent(), other);
    m_app->SetActiveModelerDoc(nullptr);
    EXPECT_EQ(m_app->SetActiveModelerDoc(document), nullptr);
    EXPECT_EQ(rbMCurrent(), own);
    g_pcFormcore->ioInputObject(FormatString("#M{MID[%d]} $delrmdl;", other).c_str());
}

// A parent for the splash, which records the key messages it receives.
class KeyRecorder : public CWnd {
public:
    std::vector<UINT> keys;
    LRESULT OnKey(WPARAM key, LPARAM)
    {
        keys.push_back(UINT(key));
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyRecorder, CWnd)
    ON_MESSAGE(WM_KEYDOWN, OnKey)
    ON_MESSAGE(WM_KEYUP, OnKey)
END_MESSAGE_MAP()

void PumpFor(int milliseconds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        AfxPumpMessage();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(AppFixture, TheSplashShowsYellowTextOutlinedInNavyAndGoesAtAKeyPressItTakes)
{
    KeyRecorder parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
    CSplashWnd::ShowSplashScreen(&parent);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);   // not enabled

    CSplashWnd::EnableSplashScreen(TRUE);
    CSplashWnd::ShowSplashScreen(&parent);
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    {
        CClientDC dc(splash);
        int yellow = 0;
        int navy = 0;
        for (int y = 184; y < 320; ++y)
            for (int x = 0; x < 480; ++x) {
                const COLORREF pixel = dc.GetPixel(x, y);
                yellow += pixel == RGB(255, 255, 64);
                navy += pixel == RGB(0, 0, 128);
            }
        EXPECT_GT(yellow, 50);
        EXPECT_GT(navy, yellow);   // the outline surrounds every stroke
    }

    parent.PostMessage(WM_KEYUP, 'A');
    PumpFor(30);
    EXPECT_EQ(CSplashWnd::Current(), splash);
    EXPECT_EQ(parent.keys, std::vector<UINT>{'A'});
    parent.PostMessage(WM_KEYDOWN, 'B');
    PumpFor(30);
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
    EXPECT_EQ(parent.keys, std::vector<UINT>{'A'});   // the press that hid it was taken

    CSplashWnd::ShowSplashScreen(&parent);
    ASSERT_NE(CSplashWnd::Current(), nullptr);
    PumpFor(1300);   // its second is up
    EXPECT_EQ(CSplashWnd::Current(), nullptr);
}

TEST(MainFramePlacement, AStoredRectangleComesBackOntoTheWorkArea)
{
    const RECT area{0, 0, 1000, 800};
    struct Case {
        RECT stored;
        RECT placed;
    };
    const Case cases[] = {
        {{100, 50, 700, 550}, {100, 50, 700, 550}},
        {{2000, 50, 2600, 550}, {0, 0, 600, 500}},     // a monitor that is gone
        {{-300, 50, 300, 550}, {0, 0, 600, 500}},
        {{100, 50, 100, 550}, {100, 50, 1100, 550}},   // no width: the work area's
        {{100, 50, 1500, 1550}, {100, 50, 1100, 850}}, // larger than the work area
    };
    for (const Case& c : cases) {
        const RECT placed = CMainFrame::PlaceInWorkArea(c.stored, area);
        EXPECT_TRUE(placed.left == c.placed.left && placed.top == c.placed.top && placed.right == c.placed.right &&
                    placed.bottom == c.placed.bottom)
            << c.stored.left << "," << c.stored.top << " -> " << placed.left << "," << placed.top << ","
            << placed.right << "," << placed.bottom;
    }
}

}  // namespace
