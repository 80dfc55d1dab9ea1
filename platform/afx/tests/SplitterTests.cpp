// The dynamic splitter: the first view from the creation context, rows and columns split off as new
// views of the same document and deleted again, the panes' places, and bars dragged by the mouse.
#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "Resources.h"
#include "SplitterWnd.h"
#include "View.h"
#include "WinApp.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>

#include <set>
#include <vector>

namespace {

// Opens a document through a template into an MDI child whose client area is a splitter, then
// checks the panes, the document's views and the frame's active view after splits, deletions and
// drags. Both ids are also keys in the fixture's string table.
constexpr UINT kTemplateId = 720;
constexpr UINT kMainId = 721;

// Neither loads nor saves. OpenDocumentFile(nullptr) makes a new document and so does not go
// through OnOpenDocument.
class SplitDoc : public CDocument {
    DECLARE_DYNCREATE(SplitDoc)
public:
    BOOL OnOpenDocument(const char*) override { return FALSE; }
    BOOL DoSave(const char*, BOOL) override { return FALSE; }
};
IMPLEMENT_DYNCREATE(SplitDoc, CDocument)

class SplitView : public CView {
    DECLARE_DYNCREATE(SplitView)
public:
    // Each pane must be updated exactly once at its start, whether it came with the frame or from
    // a split.
    int initialUpdates = 0;
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override { ++initialUpdates; }
};
IMPLEMENT_DYNCREATE(SplitView, CView)

class SplitChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(SplitChild)
public:
    CSplitterWnd splitter;

protected:
    // The splitter takes the place of the frame's single view, with at most two rows and two
    // columns and panes no smaller than 10 x 10. Passing pContext on is what gives it the view
    // class and the document.
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        return splitter.Create(this, 2, 2, CSize(10, 10), pContext);
    }
};
IMPLEMENT_DYNCREATE(SplitChild, CMDIChildWnd)

class SplitApp : public CWinApp {
public:
    SplitApp() : CWinApp("SplitterTests") {}
};

class SplitterTest : public ::testing::Test {
protected:
    // The order matters: the template must be added before a document can be opened from it, and
    // the main frame must exist and be set as m_pMainWnd before opening puts a child frame into
    // it.
    void SetUp() override
    {
        ASSERT_TRUE(AfxWinInit());
        m_app.AddDocTemplate(new CMultiDocTemplate(kTemplateId, RUNTIME_CLASS(SplitDoc), RUNTIME_CLASS(SplitChild),
                                                   RUNTIME_CLASS(SplitView)));
        m_main = new CMDIFrameWnd;
        ASSERT_TRUE(m_main->LoadFrame(kMainId));
        m_app.m_pMainWnd = m_main;
        m_main->ShowWindow(SW_SHOW);
        POSITION position = m_app.GetFirstDocTemplatePosition();
        m_document = m_app.GetNextDocTemplate(position)->OpenDocumentFile(nullptr);
        ASSERT_NE(m_document, nullptr);
        m_child = dynamic_cast<SplitChild*>(m_main->MDIGetActive());
        ASSERT_NE(m_child, nullptr);
        m_child->MoveWindow(0, 0, 420, 320);
    }
    void TearDown() override
    {
        // Closing the main frame takes the child frame, the document and the views with it. The
        // pointer is null when SetUp stopped before setting it.
        if (m_app.m_pMainWnd) m_app.m_pMainWnd->SendMessage(WM_CLOSE);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CSplitterWnd& Splitter() { return m_child->splitter; }
    // A set, because the order in which the document keeps its views does not matter here.
    // GetNextView moves the position on and leaves it null after the last view, which ends the
    // loop.
    std::set<CView*> DocumentViews()
    {
        std::set<CView*> views;
        for (POSITION position = m_document->GetFirstViewPosition(); position;)
            views.insert(m_document->GetNextView(position));
        return views;
    }
    // Window rectangles come in screen coordinates; brought into the splitter's client area they
    // compare directly with split positions and with its client rectangle.
    CRect PaneRect(int row, int col)
    {
        CRect rect;
        CWnd* pane = Splitter().GetPane(row, col);
        pane->GetWindowRect(&rect);
        Splitter().ScreenToClient(&rect);
        return rect;
    }

    // Declared before m_app: members are built in order and destroyed in reverse, so the strings
    // are there before the application and outlast it.
    AfxStringTableRegistration m_strings{"SplitterTests",
                                         {{kTemplateId, "\nSplit\nSplit\n\n\nSplit.Document\nSplit Document"},
                                          {kMainId, "Splitter"}}};
    SplitApp m_app;
    CMDIFrameWnd* m_main = nullptr;
    CDocument* m_document = nullptr;
    SplitChild* m_child = nullptr;
};

TEST_F(SplitterTest, TheFirstPaneIsTheFramesActiveViewAndFillsTheClientInsideItsBorder)
{
    CSplitterWnd& splitter = Splitter();
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    auto* first = dynamic_cast<SplitView*>(splitter.GetPane(0, 0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST));
    EXPECT_EQ(m_child->GetActiveView(), first);
    EXPECT_EQ(first->initialUpdates, 1);
    EXPECT_EQ(DocumentViews(), (std::set<CView*>{first}));
    CRect client;
    splitter.GetClientRect(&client);
    const int border = CSplitterWnd::kPaneBorder;
    EXPECT_EQ(PaneRect(0, 0), CRect(border, border, client.right - border, client.bottom - border));
}

TEST_F(SplitterTest, SplittingAddsViewsOfTheDocumentAndDeletingRemovesThem)
{
    CSplitterWnd& splitter = Splitter();
    CRect client;
    splitter.GetClientRect(&client);
    auto* first = dynamic_cast<CView*>(splitter.GetPane(0, 0));

    // The column is split first, so the row split has two columns to fill: one view becomes two,
    // then four.
    ASSERT_TRUE(splitter.SplitColumn(client.Width() / 2));
    ASSERT_TRUE(splitter.SplitRow(client.Height() / 2));
    EXPECT_FALSE(splitter.SplitRow(client.Height() / 2));   // two rows at most
    EXPECT_EQ(splitter.GetRowCount(), 2);
    EXPECT_EQ(splitter.GetColumnCount(), 2);
    std::set<CView*> views;
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) {
            auto* view = dynamic_cast<SplitView*>(splitter.GetPane(row, col));
            ASSERT_NE(view, nullptr) << row << "," << col;
            // Ids step by 16 for a row and by 1 for a column, so pane (1, 1) has the first id plus
            // 17.
            EXPECT_EQ(view->GetDlgCtrlID(), int(AFX_IDW_PANE_FIRST) + row * 16 + col);
            EXPECT_EQ(view->GetDocument(), m_document);
            EXPECT_EQ(view->initialUpdates, 1);
            views.insert(view);
        }
    EXPECT_EQ(DocumentViews(), views);

    // The panes sit side by side, a bar apart, inside their borders.
    const int border = CSplitterWnd::kPaneBorder, bar = CSplitterWnd::kSplitterBar;
    // A split position counts the first pane with its borders. For a split at x the pane spans
    // from border to x - border, the bar follows at x, and the next pane starts at x + bar +
    // border.
    EXPECT_EQ(PaneRect(0, 0), CRect(border, border, client.Width() / 2 - border, client.Height() / 2 - border));
    EXPECT_EQ(PaneRect(1, 1), CRect(client.Width() / 2 + bar + border, client.Height() / 2 + bar + border,
                                    client.right - border, client.bottom - border));

    // Deleting the first column moves the second one into its place.
    CWnd* secondColumnTop = splitter.GetPane(0, 1);
    splitter.DeleteColumn(0);
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    EXPECT_EQ(splitter.GetPane(0, 0), secondColumnTop);
    // The first view went with its column, so the pointer serves only as a key to look up and must
    // not be followed.
    EXPECT_EQ(DocumentViews().count(first), 0u);
    EXPECT_EQ(DocumentViews().size(), 2u);
    EXPECT_NE(splitter.GetActivePane(), nullptr);
    splitter.DeleteRow(1);
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(DocumentViews(), (std::set<CView*>{dynamic_cast<CView*>(secondColumnTop)}));
    // One pane is left, so the frame must name that one as active, wherever the activity was
    // before.
    EXPECT_EQ(m_child->GetActiveView(), secondColumnTop);
}

TEST_F(SplitterTest, ASplitLeavingAPaneBelowTheSmallestSizeIsRefused)
{
    CSplitterWnd& splitter = Splitter();
    CRect client;
    splitter.GetClientRect(&client);
    // The 10 from the splitter's Create call plus a border on either side. The first refused split
    // leaves the left pane one pixel short; the second leaves the right one width - position - bar
    // = smallest - 1.
    const int smallest = 10 + 2 * CSplitterWnd::kPaneBorder;
    EXPECT_FALSE(splitter.SplitColumn(smallest - 1));
    EXPECT_FALSE(splitter.SplitColumn(client.Width() - CSplitterWnd::kSplitterBar - smallest + 1));
    EXPECT_EQ(splitter.GetColumnCount(), 1);
    EXPECT_TRUE(splitter.SplitColumn(smallest));
}

TEST_F(SplitterTest, DraggingABarMovesItAndLettingGoPastTheSmallestSizeDeletesThePane)
{
    CSplitterWnd& splitter = Splitter();
    CRect client;
    splitter.GetClientRect(&client);
    ASSERT_TRUE(splitter.SplitRow(100));
    // The bar begins right below the 100 pixels of the first row, so this point is one pixel into
    // it.
    const int bar = 100 + 1;
    // The press starts the drag, so it must come before the moves.
    splitter.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, bar));
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, 150));
    int height = 0, smallest = 0;
    splitter.GetRowInfo(0, height, smallest);
    // The bar's top goes to the mouse's y itself, 150, and not to 149: the pixel between the bar's
    // top and the point pressed is not carried over. GetRowInfo gives the height without the
    // borders.
    EXPECT_EQ(height, 150 - 2 * CSplitterWnd::kPaneBorder);
    // Dragged near the bottom, the bar stops while the button is held...
    splitter.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, client.bottom - 2));
    EXPECT_EQ(splitter.GetRowCount(), 2);
    // ...and the lower row goes when it is let go there.
    CWnd* top = splitter.GetPane(0, 0);
    // Two pixels above the bottom leave the lower row less than its smallest height. The release
    // decides on the deletion, which is why the row count was still 2 during the move.
    splitter.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(50, client.bottom - 2));
    EXPECT_EQ(splitter.GetRowCount(), 1);
    EXPECT_EQ(splitter.GetPane(0, 0), top);
    EXPECT_EQ(DocumentViews().size(), 1u);
}

}  // namespace
