// The user's roads through the program's windows: the last document window closed and a file chosen from
// the recent list, with the main frame's title following; a document reopened in the display mode it was
// saved in; the windows of a first start; the about box.
#include "AfxRes.h"
#include "CommandIds.h"
#include "panels/DlgAbout.h"
#include "DialogResponder.h"
#include "Lib/GLViewport.h"
#include "Gdi.h"
#include "ResourceIds.h"
#include "StoneRoad.h"

#include <GL/gl.h>

namespace {

class WindowRoad : public StoneRoad {
protected:
    // The waiting messages, then the windows that went, as the program's loop lets them go.
    void Settle()
    {
        Pump();
        m_app->OnIdle(0);   // titles follow when the program is idle
    }

    CString FrameTitle() const
    {
        CString title;
        m_frame->GetWindowText(title);
        return title;
    }
};

TEST_F(WindowRoad, AFileFromTheRecentListOpensAfterTheLastDocumentWindowWasClosed)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string path = PathOf("kerb.wjl");
    ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
    m_document->SetPathName(path.c_str());   // the file goes on the recent list
    Settle();
    EXPECT_EQ(FrameTitle(), "Kiravel - [kerb.wjl]") << "the maximised document window names itself";

    m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
    Settle();
    ASSERT_EQ(m_frame->MDIGetActive(), nullptr);
    EXPECT_EQ(FrameTitle(), "Kiravel") << "no document is named once its window is closed";

    m_frame->PostMessage(WM_COMMAND, ID_FILE_MRU_FILE1, 0);
    Settle();
    CModelerDoc* reopened = m_app->GetActiveModelerDoc();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetPathName(), path);
    EXPECT_NE(m_frame->MDIGetActive(), nullptr);
    EXPECT_EQ(FrameTitle(), "Kiravel - [kerb.wjl]");
}

// 閉じる on the standard toolbar closes the saved document's window; the save question comes only for changes.
TEST_F(WindowRoad, TheCloseButtonClosesTheDocumentWindow)
{
    ASSERT_GT(AddStone(0), 0);
    const std::string path = PathOf("kerb.wjl");
    ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
    m_document->SetPathName(path.c_str());
    m_document->SetModifiedFlag(FALSE);
    Settle();

    ClickToolbarButton(39200, ID_FILE_CLOSE);
    Settle();
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);
    EXPECT_EQ(m_app->GetActiveModelerDoc(), nullptr);
}

TEST_F(WindowRoad, ADocumentReopensInTheDisplayModeItWasSavedIn)
{
    const struct {
        UINT command;
        int mode;
        int edgesOnShading;   // the viewport's option 1
    } cases[] = {{ID_VIEW_SHADED, 4, 0}, {35033, 8, 0}, {35070, 1, 1}, {35030, 1, 0}};
    ASSERT_GT(AddStone(0), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        m_frame->PostMessage(WM_COMMAND, c.command, 0);   // the View menu's item
        Pump();
        ASSERT_EQ(m_view->GetViewMode(), c.mode);
        ASSERT_EQ(m_view->GetViewport()->GetOption(1), c.edgesOnShading);
        const std::string path = PathOf(FormatString("command%u.wjl", c.command).c_str());
        ASSERT_TRUE(m_document->OnSaveDocument(path.c_str()));
        m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
        Settle();

        m_document = dynamic_cast<CModelerDoc*>(m_app->OpenDocumentFile(path.c_str()));
        ASSERT_NE(m_document, nullptr);
        m_view = m_app->GetActiveModelerView();
        ASSERT_NE(m_view, nullptr);
        EXPECT_EQ(m_view->GetViewMode(), c.mode);
        EXPECT_EQ(m_view->GetViewport()->GetOption(1), c.edgesOnShading);
        if (c.mode != 4) continue;
        ClickToolbarButton(kDisplayBar, ID_VIEW_FIT_ALL);
        const Picture shaded = Grab(m_view);
        ExpectShadedStoneInTheMiddle(shaded, shaded.At(shaded.width - 3, 3));
    }
}

TEST_F(WindowRoad, OnAFirstStartTheMainWindowAndItsFirstDocumentWindowOpenMaximized)
{
    Pump();
    EXPECT_TRUE(m_frame->IsZoomed());
    CMDIChildWnd* first = m_frame->MDIGetActive();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsZoomed());
    // The status bar is inside the window, below the document window.
    CRect frame;
    m_frame->GetWindowRect(&frame);
    CRect status;
    m_frame->m_wndStatusBar.GetWindowRect(&status);
    CRect document;
    first->GetWindowRect(&document);
    EXPECT_LE(status.bottom, frame.bottom);
    EXPECT_LE(document.bottom, status.top);
}

TEST(MainFramePlacement, TheMainWindowOpensMaximizedAsItClosedOrWithoutAStoredRectangle)
{
    const struct {
        RECT stored;
        int maximized;
        bool opensMaximized;
    } cases[] = {
        {{0, 0, 0, 0}, 0, true},   // a first start
        {{100, 50, 700, 550}, 0, false},
        {{100, 50, 700, 550}, 1, true},
        {{100, 50, 100, 550}, 0, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CMainFrame::OpensMaximized(c.stored, c.maximized), c.opensMaximized) << c.stored.right;
}

TEST_F(WindowRoad, TheAboutBoxNamesTheProgramItsVersionAndTheLibrariesItRunsOn)
{
    CDialogResponder responder;
    responder.Then(IDD_ABOUT, [](CDialogDriver& d) {
        EXPECT_EQ(d.Caption(), "バージョン情報");
        EXPECT_EQ(CDlgAbout::VersionText(), "Kiravel  Version 5.10.0");
        const CString notice = CDlgAbout::NoticeText();
        for (const char* library : {"Qt 6.", "Open CASCADE 7.", "Embree 3."})
            EXPECT_NE(notice.find(library), CString::npos) << notice;
        EXPECT_NE(notice.find("法律で禁じられています。"), CString::npos) << notice;
        d.Key(VK_RETURN);
    });
    m_frame->PostMessage(WM_COMMAND, ID_APP_ABOUT, 0);   // Help -> バージョン情報
    Pump();
    EXPECT_EQ(responder.Runs(), std::vector<UINT>{IDD_ABOUT});
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u) << "the command ended with the box";
}

// The box takes its picture's size, the picture stretched over its client area, with OK at the bottom right, and draws the version and the notice
// yellow outlined in dark blue in their bands above the button.
TEST_F(WindowRoad, TheAboutBoxDrawsItsTextsOverItsPicture)
{
    CBitmap picture;
    ASSERT_TRUE(picture.LoadBitmap(IDB_ABOUT));
    BITMAP size;
    picture.GetBitmap(&size);
    CDialogResponder responder;
    responder.Then(IDD_ABOUT, [&](CDialogDriver& d) {
        auto& box = static_cast<CDlgAbout&>(d.Dialog());
        CRect window;
        box.GetWindowRect(&window);
        EXPECT_EQ(window.Width(), size.bmWidth);
        EXPECT_EQ(window.Height(), size.bmHeight);
        CRect client;
        box.GetClientRect(&client);
        CRect ok;
        box.GetDlgItem(IDOK)->GetWindowRect(&ok);
        box.ScreenToClient(&ok);
        EXPECT_EQ(ok.right, client.right - ok.Height());
        EXPECT_EQ(ok.top, client.bottom - ok.Height() * 3 / 2);
        const CRect version = box.VersionBand();
        const CRect notice = box.NoticeBand();
        EXPECT_EQ(version.bottom, notice.top);
        EXPECT_EQ(notice.Height(), version.Height() * 5 / 2);
        EXPECT_EQ(notice.bottom + version.Height() / 2, ok.top);

        const Picture shown = Grab(&box);
        const auto count = [&](const CRect& band, COLORREF colour) {
            int n = 0;
            for (int y = band.top; y < band.bottom; ++y)
                for (int x = band.left; x < band.right; ++x) n += shown.At(x, y) == colour ? 1 : 0;
            return n;
        };
        for (const CRect& band : {version, notice}) {
            EXPECT_GT(count(band, RGB(255, 255, 64)), 20) << band.top;
            EXPECT_GT(count(band, RGB(0, 0, 128)), 20) << band.top;
        }
        d.Key(VK_RETURN);
    });
    m_frame->PostMessage(WM_COMMAND, ID_APP_ABOUT, 0);
    Pump();
    EXPECT_EQ(responder.Runs(), std::vector<UINT>{IDD_ABOUT});
}

// A right double click on the box lists the active document's rendering context; without a 3D document
// nothing opens.
TEST_F(WindowRoad, TheAboutBoxListsTheRenderingContextOnARightDoubleClick)
{
    const struct {
        const char* what;
        bool document;
    } cases[] = {{"a 3D document", true}, {"no document", false}};
    CGLViewport* context = m_document->GetOffscreenViewport();
    ASSERT_TRUE(context->BeginGL());
    const CString vendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
    context->EndGL();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.document) {
            m_frame->MDIGetActive()->SendMessage(WM_CLOSE);
            Settle();
            ASSERT_EQ(m_app->GetActiveModelerDoc(), nullptr);
        }
        CString listed;
        CDialogResponder responder;
        responder.Then(IDD_ABOUT, [&](CDialogDriver& d) {
            d.Mouse(WM_RBUTTONDBLCLK, {20, 20});
            d.Key(VK_RETURN);
        });
        responder.Then(IDD_RESULT_TEXT, [&](CDialogDriver& d) {
            listed = d.Text(4101);
            d.Key(VK_RETURN);
        });
        m_frame->PostMessage(WM_COMMAND, ID_APP_ABOUT, 0);
        Pump();
        if (!c.document) {
            EXPECT_EQ(responder.Runs(), std::vector<UINT>{IDD_ABOUT});
            continue;
        }
        EXPECT_EQ(responder.Runs(), (std::vector<UINT>{IDD_ABOUT, IDD_RESULT_TEXT}));
        EXPECT_EQ(listed.find("OpenGL Information\r\n  VENDOR     : " + vendor + "\r\n"), 0u) << listed;
        for (const char* line : {"  RENDERER   : ", "  VERSION    : ", "  EXTENSIONS : ", "  DEPTH_BITS : "})
            EXPECT_NE(listed.find(line), CString::npos) << line;
    }
}

}  // namespace
