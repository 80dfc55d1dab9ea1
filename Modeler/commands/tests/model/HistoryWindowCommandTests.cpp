// The design history window on a model of three labelled steps A, B and C in one line below the root: the tree
// drawn with the current node lit, the picks of a node and of a run, the step features a press lights and erases,
// the buttons the picks enable, the texts the buttons send, and the history-window command that runs the dialog
// where it was last closed.
#include "framework/CommandManager.h"
#include "panels/DlgHistoryTree.h"
#include "FontDialog.h"
#include "Gdi.h"
#include "HistoryWindowCommand.h"
#include "panels/HistoryWnd.h"
#include "shell/KernelTextObserver.h"
#include "KitCore.h"
#include "Registry.h"
#include "SolidFixture.h"

#include <functional>
#include <string>

namespace {

class HistoryWindowTest : public SolidFixture {
protected:
    HistoryWindowTest() : SolidFixture(2) {}

    void SetUp() override
    {
        SolidFixture::SetUp();
        GetModelerApp()->SetActiveModelerView(m_view);
        // The blocks need a body with a frame to stand on, so this text comes before the three
        // steps. It adds to the history too, which is why the tests find A by its node and not by
        // counting from the root.
        ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
        // What follows the semicolon of a text becomes the label of its node, so these steps are
        // found again as A, B and C.
        const char* steps[] = {"#c{Coord[0,0,0]} #l{100} #l{50} #l{30} $Block $pop;A",
                               "#c{Coord[300,0,0]} #l{100} #l{50} #l{30} $Block $pop;B",
                               "#c{Coord[600,0,0]} #l{100} #l{50} #l{30} $Block $pop;C"};
        for (const char* step : steps) {
            ASSERT_TRUE(m_document->ExecuteCommand(step, 1, 0));
            // A step that has just run is the current node, so its handle is taken right after it.
            // m_nodes[0], [1] and [2] are therefore A, B and C, and C is current when a test
            // begins.
            m_nodes.push_back(trGetCurrentNode());
        }
        // The stored window place is emptied here and again in TearDown, so a place written by one
        // test, or left from an earlier run, cannot decide where the dialog opens in another.
        CRegistry().WriteRect("Tools\\Command-7918", "Window rect", &kEmpty);
    }
    void TearDown() override
    {
        CRegistry().WriteRect("Tools\\Command-7918", "Window rect", &kEmpty);
        // The application lets go of the view before the base fixture is torn down, so it is not
        // left pointing at the view of a finished test.
        GetModelerApp()->SetActiveModelerView(nullptr);
        SolidFixture::TearDown();
    }

    void* NodeLabelled(const char* label) const
    {
        // The walk goes from the root down through one child each time and does not visit
        // siblings, which is enough for a history in one line. A node may have no label, hence the
        // null test. A null result means that no node on the line has the label.
        for (void* node = trGetRootNode(); node; node = trGetChildNode(node))
            if (trGetLabel(node) && std::string(trGetLabel(node)) == label) return node;
        return nullptr;
    }
    // The centre of the node's box in the tree window.
    static POINT CentreOf(CHistoryWnd& tree, void* node)
    {
        // The window is scanned from the top left in steps of 2, so the first hit is the box's
        // upper left corner to within a pixel, and half the box's size leads to the centre. The
        // scan begins at -1000 because a scrolled tree has boxes left of the window. A node that
        // is not found fails the test and gives (0, 0).
        for (int y = 0; y < 2000; y += 2)
            for (int x = -1000; x < 2000; x += 2)
                if (tree.HitTest(x, y) == node) {
                    const SIZE size = tree.GetNodeSize();
                    return POINT{x + size.cx / 2, y + size.cy / 2};
                }
        ADD_FAILURE() << "no box for the node";
        return POINT{0, 0};
    }
    // The dialog run with the script given it.
    void Run(const std::function<void(CDialogDriver&, CDlgHistoryTree&, CHistoryWnd&)>& script, int end = IDOK)
    {
        // The answer is queued before the dialog runs and is used while RunModal is still on the
        // stack, so the script can be held by reference.
        responder.Then(1006, [&, end](CDialogDriver& d) {
            auto& dialog = static_cast<CDlgHistoryTree&>(d.Dialog());
            ASSERT_NE(dialog.GetTree(), nullptr);
            script(d, dialog, *dialog.GetTree());
            // The script may have closed the dialog itself, so the end button is clicked only
            // while the window still exists.
            if (dialog.m_hWnd) d.Click(end);
        });
        CDlgHistoryTree dialog;
        dialog.RunModal();
    }
    // The mouse message on the tree window, at the centre of the node's box.
    static void Press(CDialogDriver&, CHistoryWnd& tree, void* node, UINT message = WM_LBUTTONDOWN)
    {
        // The place is looked up for each press, because an earlier press or button may have moved
        // the boxes.
        const POINT at = CentreOf(tree, node);
        tree.SendMessage(message, 0, MAKELPARAM(at.x, at.y));
    }

    static constexpr RECT kEmpty{0, 0, 0, 0};
    std::vector<void*> m_nodes;
};

TEST_F(HistoryWindowTest, TheTreeDrawsItsBoxesWithTheCurrentNodeLit)
{
    Run([&](CDialogDriver&, CDlgHistoryTree&, CHistoryWnd& tree) {
        EXPECT_EQ(tree.GetPrimaryNode(), m_nodes[2]) << "the current node is picked";
        CDC dc;
        ASSERT_TRUE(dc.CreateMemoryDC(800, 400));
        // The background is made white first, so a black pixel found below can only come from
        // Paint.
        dc.FillSolidRect(RECT{0, 0, 800, 400}, RGB(255, 255, 255));
        tree.Paint(dc);
        const struct {
            const char* what;
            void* node;
            COLORREF inside;
            bool lineAbove;
        } cases[] = {
            {"the root", trGetRootNode(), GetSysColor(COLOR_WINDOW), false},
            {"A", m_nodes[0], GetSysColor(COLOR_WINDOW), true},
            {"C, the current node", m_nodes[2], GetSysColor(COLOR_HIGHLIGHT), true},
        };
        for (const auto& c : cases) {
            const POINT centre = CentreOf(tree, c.node);
            const SIZE size = tree.GetNodeSize();
            // Taking off the half size gives back the corner that CentreOf found. Two pixels in
            // from it lies the filling, the left edge itself is the outline, and five pixels above
            // the top is where a line from the parent would run.
            const int top = centre.y - size.cy / 2;
            const int left = centre.x - size.cx / 2;
            EXPECT_EQ(dc.GetPixel(left + 2, top + 2), c.inside) << c.what;
            EXPECT_EQ(dc.GetPixel(left, centre.y), RGB(0, 0, 0)) << c.what << ": the box's outline";
            EXPECT_EQ(dc.GetPixel(centre.x, top - 5) == RGB(0, 0, 0), c.lineAbove) << c.what << ": the line above";
        }
    });
}

TEST_F(HistoryWindowTest, PicksEnableTheButtonsThatFitThem)
{
    // C is current: going to it or pruning below it makes no sense, its feature may go.
    ASSERT_TRUE(m_document->ExecuteCommand(CString("#N{NID[") + std::to_string(trGetStage(m_nodes[1])).c_str() + "," +
                                               std::to_string(trGetStep(m_nodes[1])).c_str() + "]} $goto;",
                                           1, 0));
    Run([&](CDialogDriver& d, CDlgHistoryTree&, CHistoryWnd& tree) {
        // The numbers are the expected states of buttons 5093, 5090, 5094, 5449 and OK, with B as
        // the current node. Going is off just for B itself, pruning is on just for C below it, and
        // a step can be removed when it is B or above it. Merging stays off for all four, as one
        // node is no run.
        const struct {
            const char* what;
            void* node;
            UINT message;
            int go, prune, merge, remove, ok;
        } cases[] = {
            {"B, the current node", m_nodes[1], WM_LBUTTONDOWN, 0, 0, 0, 1, 1},
            {"A, above the current node", m_nodes[0], WM_LBUTTONDOWN, 1, 0, 0, 1, 1},
            {"C, below the current node", m_nodes[2], WM_LBUTTONDOWN, 1, 1, 0, 0, 1},
            {"the root", trGetRootNode(), WM_LBUTTONDOWN, 1, 0, 0, 0, 1},
        };
        for (const auto& c : cases) {
            Press(d, tree, c.node, c.message);
            EXPECT_EQ(tree.GetPrimaryNode(), c.node) << c.what;
            EXPECT_EQ(d.IsEnabled(5093), c.go) << c.what;
            EXPECT_EQ(d.IsEnabled(5090), c.prune) << c.what;
            EXPECT_EQ(d.IsEnabled(5094), c.merge) << c.what;
            EXPECT_EQ(d.IsEnabled(5449), c.remove) << c.what;
            EXPECT_EQ(d.IsEnabled(IDOK), c.ok) << c.what;
        }
        // A run from A through B passes the current node: no merge. A run from C upwards is no run.
        Press(d, tree, m_nodes[0]);
        Press(d, tree, m_nodes[2], WM_RBUTTONDOWN);
        // The second node is accepted although the run cannot be merged, so a run that is shown
        // does not mean that its buttons are on. OK is off as well while two nodes are picked.
        EXPECT_EQ(tree.GetSecondNode(), m_nodes[2]);
        EXPECT_FALSE(d.IsEnabled(5094));
        EXPECT_FALSE(d.IsEnabled(IDOK));
        Press(d, tree, m_nodes[2]);
        Press(d, tree, m_nodes[0], WM_RBUTTONDOWN);
        EXPECT_EQ(tree.GetSecondNode(), nullptr);
        // The last press makes the current node the picked one again. Without it C would still be
        // picked when OK is clicked, and the check after the dialog would no longer be about
        // staying in place.
        Press(d, tree, m_nodes[1]);
    });
    EXPECT_EQ(trGetCurrentNode(), m_nodes[1]) << "OK with the current node picked goes nowhere";
}

TEST_F(HistoryWindowTest, TheButtonsSendTheirTextsAndCancelGoesBackUntilAChange)
{
    // Going to A and cancelling: back at C.
    Run([&](CDialogDriver& d, CDlgHistoryTree&, CHistoryWnd& tree) {
        Press(d, tree, m_nodes[0]);
        d.Click(5093);
        // The button goes to the node at once, while the dialog is still open. That is what gives
        // Cancel something to take back.
        EXPECT_EQ(trGetCurrentNode(), m_nodes[0]);
    }, IDCANCEL);
    EXPECT_EQ(trGetCurrentNode(), m_nodes[2]);

    // A double-click goes there; OK keeps it.
    Run([&](CDialogDriver& d, CDlgHistoryTree&, CHistoryWnd& tree) {
        Press(d, tree, m_nodes[1], WM_LBUTTONDBLCLK);
        EXPECT_EQ(trGetCurrentNode(), m_nodes[1]);
    });
    EXPECT_EQ(trGetCurrentNode(), m_nodes[1]);

    // Pruning below B is asked first: No sends nothing, Yes takes C and disables Cancel.
    const struct {
        int answer;
        bool pruned;
    } answers[] = {{IDNO, false}, {IDYES, true}};
    for (const auto& a : answers) {
        // The answer to the question has to be waiting before the dialog runs, because the
        // question appears inside the click on the prune button.
        m_messages.QueueAnswer(a.answer);
        Run([&](CDialogDriver& d, CDlgHistoryTree&, CHistoryWnd& tree) {
            Press(d, tree, m_nodes[2]);
            d.Click(5090);
            // The state of Cancel decides how the round can end: after No it is still on and
            // closes the dialog, after Yes it is off and OK has to be used. No must come first,
            // since after Yes the node of C is gone and could not be pressed.
            EXPECT_EQ(d.IsEnabled(IDCANCEL), !a.pruned);
        }, a.pruned ? IDOK : IDCANCEL);
        EXPECT_EQ(NodeLabelled("C") != nullptr, !a.pruned);
    }
    const std::vector<CString> texts = m_messages.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "指定したノード以下のすべてのノードが削除されます");
}

TEST_F(HistoryWindowTest, APressLightsAStepsFeatureAndOneOnTheRootErasesIt)
{
    const auto node = [](void* n) {
        return "#N{NID[" + std::to_string(trGetStage(n)) + "," + std::to_string(trGetStep(n)) + "]}";
    };
    const std::string a = node(m_nodes[0]);
    const std::string b = node(m_nodes[1]);
    const std::string erase = " $dup $dup $dup $dup $dup $DISP_ERASE";
    const std::string show = " $dup $dup $dup $dup $dup $DISP_ESUB";
    std::vector<std::string> sent;
    // The observer writes into a local list, so the one set before is kept and put back as soon as
    // the dialog is closed. Otherwise later texts would be written to a list that no longer
    // exists.
    const KernelTextObserver before = SetKernelTextObserver([&sent](const CString& text) { sent.push_back(text); });
    Run([&](CDialogDriver& d, CDlgHistoryTree&, CHistoryWnd& tree) {
        Press(d, tree, m_nodes[0]);
        Press(d, tree, m_nodes[1]);
        Press(d, tree, trGetRootNode());
        Press(d, tree, trGetRootNode());
    }, IDCANCEL);
    SetKernelTextObserver(before);
    // Four presses give three texts. A is lit; then A is erased and B lit within one display
    // bracket; then the root erases B. The exact comparison also shows that opening and cancelling
    // the dialog send nothing themselves.
    const std::vector<std::string> expected{
        "$strdis " + a + show + " $enddis;",
        "$strdis " + a + erase + " " + b + show + " $enddis;",
        "$strdis " + b + erase + " $enddis;",
    };
    EXPECT_EQ(sent, expected) << "a second press on the root, with nothing lit, sends nothing";
}

TEST_F(HistoryWindowTest, AMergedRunTakesItsNameAsOneLiteral)
{
    // The name holds a quote, a backslash, a closing brace and a command word. Put into the text
    // as it stands, it could end its literal early and have $undo run, so finding a node with
    // exactly this label proves that it was passed as data.
    const char* name = "a\"b\\c} $undo;";
    responder.Then(1006, [&](CDialogDriver& d) {
        auto& dialog = static_cast<CDlgHistoryTree&>(d.Dialog());
        CHistoryWnd& tree = *dialog.GetTree();
        Press(d, tree, m_nodes[0]);
        Press(d, tree, m_nodes[1], WM_RBUTTONDOWN);
        // The merge is on here because C is the current node and the run from A to B ends above
        // it.
        EXPECT_TRUE(d.IsEnabled(5094));
        d.Click(5094);
        EXPECT_FALSE(d.IsEnabled(IDCANCEL));
        d.Click(IDOK);
    });
    // The name panel opens inside the click on the merge button, so its answer has to be queued
    // before the history dialog runs, just as the outer one is.
    responder.Then(1018, [&](CDialogDriver& d) {
        d.Type(5145, name);
        d.Click(IDOK);
    });
    CDlgHistoryTree dialog;
    dialog.RunModal();
    void* merged = NodeLabelled(name);
    ASSERT_NE(merged, nullptr) << "one node of the name, nothing run from it";
    // The child of the merged node must be C, which shows that A and B became one node and that
    // the rest of the line still hangs below it. If there is no child, the empty text fails the
    // comparison without reading a null label.
    EXPECT_EQ(trGetChildNode(merged) ? std::string(trGetLabel(trGetChildNode(merged))) : std::string(), "C");
}

TEST_F(HistoryWindowTest, AWideTreeStartsScrolledToItsMiddleAndScrollsByWholeColumns)
{
    // Branches beside B from A until the tree is wider than its place.
    const std::string goA = std::string("#N{NID[") + std::to_string(trGetStage(m_nodes[0])) + "," +
                            std::to_string(trGetStep(m_nodes[0])) + "]} $goto;";
    for (int i = 0; i < 12; ++i) {
        // Each new block becomes the current node, so every round has to return to A first.
        // Without that the blocks would form a line downwards and the tree would grow deep, not
        // wide.
        ASSERT_TRUE(m_document->ExecuteCommand(goA.c_str(), 1, 0));
        ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,300,0]} #l{10} #l{10} #l{10} $Block $pop;Branch", 1, 0));
    }
    Run([&](CDialogDriver& d, CDlgHistoryTree& dialog, CHistoryWnd& tree) {
        auto* bar = static_cast<CScrollBar*>(dialog.GetDlgItem(5092));
        ASSERT_TRUE(d.IsVisible(5092));
        SCROLLINFO info;
        bar->GetScrollInfo(&info);
        const int unit = int(tree.GetNodeSize().cx) + 10;
        // The last position follows the Windows rule nMax + 1 - nPage. With columns of 100, nMax
        // 1299 and a page of 500, the width is 1300, the last position 800, the starting one 400
        // and the left origin 10 - 400 = -390.
        const int last = info.nMax + 1 - int(info.nPage);
        EXPECT_EQ((info.nMax + 1) % unit, 0);
        EXPECT_EQ(info.nPos, last / 2) << "in the middle";
        EXPECT_EQ(tree.GetLeftOrigin(), 10 - info.nPos);
        // The steps build on each other, each starting where the one before ended. With the same
        // numbers they give 0, 100, 600, 800 and 800: the page is added to the line already
        // scrolled, and a line down at the end goes no further.
        const struct {
            UINT code;
            int position;
        } steps[] = {
            {SB_TOP, 0},
            {SB_LINEDOWN, unit},
            {SB_PAGEDOWN, std::min(unit + int(info.nPage), last)},
            {SB_BOTTOM, last},
            {SB_LINEDOWN, last},
        };
        for (const auto& step : steps) {
            // Windows sends the notice of a scroll bar to its parent with the bar's handle in
            // lParam, so the message goes to the dialog and not to the bar.
            dialog.SendMessage(WM_HSCROLL, MAKEWPARAM(step.code, 0), reinterpret_cast<LPARAM>(bar->m_hWnd));
            EXPECT_EQ(bar->GetScrollPos(), step.position) << step.code;
            EXPECT_EQ(tree.GetLeftOrigin(), 10 - step.position) << step.code;
        }
        // A narrow history needs no vertical bar.
        EXPECT_FALSE(d.IsVisible(5091));
    });
}

TEST_F(HistoryWindowTest, TheFontButtonTakesTheChosenColourForTheLabels)
{
    responder.Then(1006, [&](CDialogDriver& d) {
        auto& dialog = static_cast<CDlgHistoryTree&>(d.Dialog());
        d.Click(8029);
        // The font dialog runs inside the click before this line, so its answer has already been
        // taken over here. Entry 9 of the colour list is expected to be pure red.
        EXPECT_EQ(dialog.GetTree()->GetTextColor(), RGB(255, 0, 0));
        d.Click(IDOK);
    });
    responder.Then(IDD_CHOOSE_FONT, [](CDialogDriver& d) {
        d.Choose(IDC_FONT_COLOR, 9);
        d.Click(IDOK);
    });
    CDlgHistoryTree dialog;
    dialog.RunModal();
}

TEST_F(HistoryWindowTest, TheCommandOpensWhereTheWindowWasLastClosedAndEndsWithIt)
{
    RECT first{0, 0, 0, 0};
    RECT second{0, 0, 0, 0};
    for (RECT* seen : {&first, &second}) {
        responder.Then(1006, [&, seen](CDialogDriver& d) {
            // The place is read before the window is moved, so the second round sees where the
            // dialog opened by itself. The move is made in the first round only; the pointer tells
            // the rounds apart.
            d.Dialog().GetWindowRect(seen);
            if (seen == &first) d.Dialog().MoveWindow(RECT{40, 60, 540, 460});
            d.Click(IDOK);
        });
        ASSERT_EQ(CCommandManager::Execute(31000), 1);
        EXPECT_NE(CCommandManager::GetCurrentId(), 31000u) << "the command ends with the window";
    }
    // The rectangle given in the first round runs from (40, 60) to (540, 460), so the second
    // opening must have the same corner and a size of 500 by 400.
    EXPECT_EQ(second.left, 40);
    EXPECT_EQ(second.top, 60);
    EXPECT_EQ(second.right - second.left, 500);
    EXPECT_EQ(second.bottom - second.top, 400);
}

}  // namespace
