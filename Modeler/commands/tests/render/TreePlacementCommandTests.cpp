// The tree placement command on trees placed in the document: without trees it says so and ends; with
// them the holder lists them, the current one is edited on its page (position, height, rotation; a field
// that holds no number taken by nothing and refused on OK), a double click switches one off and on, delete
// removes one, and deleting the last closes the holder.
#include "CommandFixture.h"
#include "framework/CommandManager.h"
#include "DialogResponder.h"
#include "Lib/DisplayList.h"
#include "Lib/DisplayListDocument.h"
#include "ListClicks.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "shell/PanelSupport.h"
#include "renderdata/RenderTreeProperty.h"
#include "LwRender/settings/TreeHolder.h"
#include "TreePlacementCommand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Control id of the tree list in the sheet; ClickListRow takes it along with the list control
// itself.
constexpr int kList = 8210;

// Opens up the holder pointer the command keeps for itself. The tests read it to reach the sheet
// and, once the command has ended or refused an OK, to see whether the holder is gone (null) or
// still there.
class OpenTreeCommand : public CTreePlacementCommand {
public:
    CRenderTreeHolder* Holder() { return m_pTreeHolder; }
};

class TreePlacementCommandTest : public CommandFixture {
protected:
    // Adds a tree 900 high straight to the document. Reset runs first so that the fields not set
    // here start from their defaults, and the raw pointer is handed over to the display list: the
    // tree turns up in Trees(), whose unique_ptr owns it, so nothing here deletes it.
    void AddTree(const char* name, const CCoord& at, int selected)
    {
        auto* tree = new CRenderTreeProperty;
        tree->Reset();
        tree->name = name;
        tree->location = at;
        tree->size = CCoord(900, 900, 900);
        tree->selected = selected;
        m_document->GetDisplayList()->AddTree(tree);
    }
    // The document's own list, not a copy. Its order is the order of adding and matches the rows
    // of the sheet's list, so row 0 is Trees()[0]. A reference to a tree is good until that tree
    // is deleted.
    std::vector<std::unique_ptr<CRenderTreeProperty>>& Trees() { return m_document->GetSceneLists().trees; }
    // Takes its argument by value because ToDisplayUnit converts in place; the caller's
    // millimetres stay as they were.
    static double Shown(double millimetres)
    {
        ToDisplayUnit(millimetres);
        return millimetres;
    }

    CMessageRecorder messages;
};

TEST_F(TreePlacementCommandTest, WithoutTreesTheCommandSaysSoAndEnds)
{
    // Execute answers 1 although the command ends at once, so the end is told by the current id,
    // which is 0 when no command runs.
    EXPECT_EQ(CCommandManager::Execute(37007), 1);
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"樹木が登録されていません。"});
    EXPECT_EQ(CCommandManager::GetCurrentId(), 0u);
}

TEST_F(TreePlacementCommandTest, TheHolderEditsTheCurrentTree)
{
    AddTree("松", CCoord(100, 0, 0), 0);
    // The second tree is the selected one, so the check below can tell "the selected tree is
    // current" from "the first tree is current".
    AddTree("杉", CCoord(-500, 300, 0), 1);
    OpenTreeCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    CRenderTreeHolder* holder = command.Holder();
    ASSERT_TRUE(holder && holder->m_hWnd);
    CRenderTreeSheet& sheet = holder->Sheet();
    ASSERT_EQ(sheet.m_list.GetItemCount(), 2);
    ASSERT_TRUE(command.GetCurrentItem());
    EXPECT_EQ(command.GetCurrentItem()->name, "杉") << "the selected tree is current";
    for (const auto& tree : Trees()) EXPECT_NE(tree->GetGuideNumber(), 0) << "guides show";
    CDialogDriver page(sheet.m_page);
    EXPECT_EQ(page.Text(8209), "杉");
    // The field holds rounded text in the display unit, so the number is read back and compared
    // within a tolerance.
    EXPECT_NEAR(ReadDouble(page.Text(8201)), Shown(-500), 1e-3);

    // Choosing a row moves the selection as well: the flag passes from the cedar to the pine, so
    // one tree is selected at a time.
    ClickListRow(sheet, sheet.m_list, kList, 0);
    CRenderTreeProperty& pine = *Trees()[0];
    ASSERT_EQ(command.GetCurrentItem(), &pine);
    EXPECT_EQ(pine.selected, 1);
    EXPECT_EQ(Trees()[1]->selected, 0);
    EXPECT_EQ(page.Text(8209), "松");

    // Typing is taken over at each change, so the field passes through states such as a lone "-".
    // The tree must keep its old value, 100, until the text reads as a number.
    page.Type(8201, "-");
    EXPECT_EQ(pine.location.x, 100.0) << "a lone minus is no number yet";
    page.Type(8204, "25");
    EXPECT_NEAR(Shown(pine.location.y), 25.0, 1e-3) << "typed in the display unit";
    // Height sets the three parts of the size together, without the sign: -20 typed gives 20
    // display units, converted to millimetres, in x, y and z.
    page.Type(8206, "-20");
    double height = 20;
    FromDisplayUnit(height);
    EXPECT_TRUE(pine.size.IsEqual(CCoord(height, height, height))) << "a negative height turns positive";
    EXPECT_TRUE(pine.guide.size.IsEqual(pine.size)) << "the guide follows";
    // The slider writes through to the rotation field and to the tree: position 90 shows as
    // "90.000" and is stored as 90 degrees.
    page.Slide(8208, 90);
    EXPECT_EQ(page.Text(8207), "90.000");
    EXPECT_EQ(pine.rotation, 90.0f);
    // The command's work copy has to follow edits made on the page, not just the tree in the
    // document.
    EXPECT_TRUE(command.GetWorkCopy().size.IsEqual(pine.size));

    // Two double clicks on the same row: the first switches the tree off and shows image 6, the
    // second switches it on again and shows image 2. The order of the pairs matters, as the tree
    // starts enabled.
    for (const auto& [enabled, image] : {std::pair{0, 6}, std::pair{1, 2}}) {
        ClickListRow(sheet, sheet.m_list, kList, 0, NM_DBLCLK);
        EXPECT_EQ(pine.enabled, enabled);
        EXPECT_EQ(ImageOf(sheet.m_list, 0), image);
    }
    command.OnCancel();
    EXPECT_EQ(command.Holder(), nullptr);
    for (const auto& tree : Trees()) EXPECT_EQ(tree->GetGuideNumber(), 0) << "guides hidden at the end";
}

TEST_F(TreePlacementCommandTest, AHeightThatHoldsNoNumberIsNotTakenAndOkRefusesItByName)
{
    // The whole text must be a finite number: "1,5" and "12mm" are refused although they begin
    // with one, and "nan" is refused too. For a text that is taken, height is the expected value
    // in display units without its sign; for a refused one it is the 900 millimetres already
    // stored.
    const struct {
        const char* typed;
        bool taken;
        double height;
    } cases[] = {
        {"abc", false, 900}, {"1,5", false, 900}, {"12mm", false, 900}, {"", false, 900}, {"nan", false, 900},
        {"-3.5", true, 3.5}, {"1e3", true, 1000},
    };
    AddTree("松", CCoord(100, 0, 0), 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The tree is shared by the cases, so its size is put back before the command opens;
        // otherwise a refused text would be compared with what an earlier case left.
        Trees()[0]->size = CCoord(900, 900, 900);
        messages.Clear();
        OpenTreeCommand command;
        ASSERT_EQ(command.OnCommand(), 1);
        CRenderTreeHolder* holder = command.Holder();
        ASSERT_TRUE(holder && holder->m_hWnd);
        CRenderTreeSheet& sheet = holder->Sheet();
        CDialogDriver page(sheet.m_page);
        page.Type(8206, c.typed);
        double height = c.height;
        // Converted just for texts that were taken, since 900 is in millimetres already.
        if (c.taken) FromDisplayUnit(height);
        EXPECT_NEAR(Trees()[0]->size.z, height, 1e-9);
        // OK on a good value closes the holder without a message. On a refused text it names the
        // field, puts the focus on it and keeps the holder open, so that branch has to cancel the
        // command before the next case starts a new one.
        CDialogDriver(sheet).Click(IDOK);
        if (c.taken) {
            EXPECT_TRUE(messages.Texts().empty());
            EXPECT_EQ(command.Holder(), nullptr);
            continue;
        }
        EXPECT_EQ(messages.Texts(), std::vector<CString>{"「高さ」に数値を入力してください。"});
        EXPECT_EQ(page.FocusId(), 8206);
        ASSERT_NE(command.Holder(), nullptr) << "the holder stays open";
        command.OnCancel();
        EXPECT_EQ(command.Holder(), nullptr);
    }
}

TEST_F(TreePlacementCommandTest, DeletingTheLastTreeClosesTheHolder)
{
    AddTree("松", CCoord(), 1);
    AddTree("杉", CCoord(), 0);
    OpenTreeCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    CRenderTreeSheet& sheet = command.Holder()->Sheet();
    // Makes the second tree current, so that the delete button removes the cedar and the current
    // tree has to fall back to row 0.
    ClickListRow(sheet, sheet.m_list, kList, 1);
    CDialogDriver(sheet).Click(8212);
    ASSERT_EQ(Trees().size(), 1u);
    EXPECT_EQ(Trees()[0]->name, "松");
    EXPECT_EQ(command.GetCurrentItem(), Trees()[0].get()) << "the row before becomes current";
    EXPECT_TRUE(messages.Texts().empty());
    // This click empties the list and closes the holder, so the sheet is not used after it.
    CDialogDriver(sheet).Click(8212);
    EXPECT_TRUE(Trees().empty());
    // The comparison is exact: this text has no closing full stop, unlike the message given when
    // the command is started without trees.
    EXPECT_EQ(messages.Texts(), std::vector<CString>{"樹木が登録されていません"});
    EXPECT_EQ(command.Holder(), nullptr) << "the holder closed";
}

TEST_F(TreePlacementCommandTest, DraggingATreeMovesItOnTheGroundAndItsPageShowsIt)
{
    AddTree("松", CCoord(-300, -200, 0), 1);
    AddTree("杉", CCoord(200, 150, 0), 0);   // as read from a file: their guides not placed yet
    // A 2000 × 2000 slab under them.
    ASSERT_TRUE(m_document->ExecuteCommand("#h{Plane[[0,0,0],[0,0,1],[1,0,0]]} $deffrm1 $selfrm $pop $defbd $bndfrm;", 1, 0));
    ASSERT_TRUE(m_document->ExecuteCommand("#c{Coord[0,0,-50]} #l{2000} #l{2000} #l{50} $Block;", 1, 0));
    OpenTreeCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    LookAt(CCoord(0.0, 0.0, 0.0), 50);
    CGLViewport* viewport = m_view->GetViewport();
    CRenderTreeProperty& cedar = *Trees()[1];
    const CCoord from = cedar.location;
    // From (200, 150) to (0, 250) on the ground. The length of the move is the root of 200² +
    // 100², about 223.6, the number used for the pixel size below.
    const CCoord to = from.Plus(CCoord(-200.0, 100.0, 0.0));
    const CPoint press = viewport->ModelToScreen(from);
    const CPoint release = viewport->ModelToScreen(to);
    CRect window;
    m_view->GetClientRect(&window);
    ASSERT_TRUE(window.PtInRect(press) && window.PtInRect(release)) << "both places in sight";
    // Millimetres on the ground for one screen pixel along the drag: a move that covers 50 pixels
    // gives about 4.5. Mouse positions are whole pixels, so the places reached are checked within
    // 1.5 of these.
    const double pixel = 223.6 / std::hypot(double(release.x - press.x), double(release.y - press.y));
    // Keeps the tolerance below 30 millimetres; with a coarser view the checks could pass for a
    // tree that had hardly moved.
    ASSERT_LT(pixel, 20.0);

    // The free pointer over the cedar's guide lights it, a part of the feedback, and the cursor tells it.
    m_app->SetCursorKind(4);
    // Remembers the handle of cursor 4 and then sets another cursor, so that finding this handle
    // later proves that the command set it.
    const HCURSOR drag = GetCursor();
    m_app->SetCursorKind(1);
    int width = 0, height = 0;
    // The view before the pointer has touched a guide, as the base for both comparisons.
    const std::vector<COLORREF> unlit = Grab(m_view, width, height);
    // The tree is 900 high, so the line from its foot to this point runs along its guide; changed
    // pixels are counted along that line.
    const CPoint top = viewport->ModelToScreen(from.Plus(CCoord(0.0, 0.0, 900.0)));
    command.HandleEvent(m_view, kEventMouseMove, 0, press.x, press.y);
    EXPECT_EQ(GetCursor(), drag);
    // Feedback is put on for the grab and taken off again before the pointer moves on, so the two
    // states do not mix in the picture.
    command.DrawFeedback(m_view, 1);
    EXPECT_GT(ChangedAlong(unlit, Grab(m_view, width, height), width, height, press, top), 10);
    command.DrawFeedback(m_view, 0);
    // A point in the corner of the view, away from both guides; the cursor and the light must both
    // go.
    command.HandleEvent(m_view, kEventMouseMove, 0, 2, 2);
    EXPECT_NE(GetCursor(), drag);
    command.DrawFeedback(m_view, 1);
    EXPECT_EQ(ChangedAlong(unlit, Grab(m_view, width, height), width, height, press, top), 0) << "off the guide, unlit";
    command.DrawFeedback(m_view, 0);
    command.HandleEvent(m_view, kEventMouseMove, 0, press.x, press.y);

    // The press picks the tree under the pointer, makes it current and takes the selection from
    // the pine before the drag has moved anything.
    EXPECT_EQ(command.HandleEvent(m_view, kEventLButtonDown, 0, press.x, press.y), 1);
    EXPECT_EQ(GetCursor(), drag) << "the drag keeps the cursor";
    EXPECT_EQ(command.GetCurrentItem(), &cedar) << "the grabbed tree becomes current";
    EXPECT_EQ(cedar.selected, 1);
    EXPECT_EQ(Trees()[0]->selected, 0);
    // The held button is told by the MK_LBUTTON flag; the tree itself moves during the drag, not
    // just at the release.
    command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, release.x, release.y);
    EXPECT_NEAR(cedar.location.x, to.x, 1.5 * pixel) << "the tree follows while the button is down";
    command.HandleEvent(m_view, kEventLButtonUp, 0, release.x, release.y);
    EXPECT_NEAR(cedar.location.x, to.x, 1.5 * pixel);
    EXPECT_NEAR(cedar.location.y, to.y, 1.5 * pixel);
    EXPECT_NEAR(cedar.location.z, 0.0, 1e-6) << "on the ground";
    EXPECT_TRUE(cedar.guide.location.IsEqual(cedar.location));
    EXPECT_NE(cedar.GetGuideNumber(), 0) << "the guide is back in the view";
    EXPECT_TRUE(command.GetWorkCopy().location.IsEqual(cedar.location));
    CDialogDriver page(command.Holder()->Sheet().m_page);
    EXPECT_EQ(page.Text(8209), "杉");
    EXPECT_NEAR(ReadDouble(page.Text(8201)), Shown(cedar.location.x), 1e-3);
    EXPECT_NEAR(ReadDouble(page.Text(8204)), Shown(cedar.location.y), 1e-3);

    // Moves without the button, and a press on no guide, move nothing.
    const CCoord placed = cedar.location;
    command.HandleEvent(m_view, kEventMouseMove, 0, press.x, press.y);
    command.HandleEvent(m_view, kEventLButtonDown, 0, 2, 2);
    command.HandleEvent(m_view, kEventMouseMove, MK_LBUTTON, press.x, press.y);
    command.HandleEvent(m_view, kEventLButtonUp, 0, press.x, press.y);
    EXPECT_TRUE(cedar.location.IsEqual(placed));
    command.OnCancel();
}

TEST_F(TreePlacementCommandTest, AddedTreesJoinTheListShownAndCurrent)
{
    AddTree("松", CCoord(), 1);
    OpenTreeCommand command;
    ASSERT_EQ(command.OnCommand(), 1);
    CRenderTreeSheet& sheet = command.Holder()->Sheet();
    CRenderTreeProperty model;
    model.Reset();
    model.name = "梅";
    model.size = CCoord(300, 300, 1200);
    model.selected = 1;
    // Lets the two ways of adding run through the same checks; add returns the id the command gave
    // to the new tree.
    struct Case {
        const char* what;
        std::function<int()> add;
        const char* name;
        double height;
    };
    // An empty name is replaced by 樹木. Trees added by AddItem are 1 high, while the one from the
    // template keeps the template's 1200.
    const Case cases[] = {
        {"by a name", [&] { return command.AddItem("桜"); }, "桜", 1.0},
        {"without a name", [&] { return command.AddItem(""); }, "樹木", 1.0},
        {"from a template", [&] { return command.AddItemFromTemplate(model); }, "梅", 1200.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count before adding is also the row of the new tree: with one tree present the new
        // one goes to row 1 and the list holds two.
        const std::size_t before = Trees().size();
        const int id = c.add();
        ASSERT_EQ(Trees().size(), before + 1);
        CRenderTreeProperty& added = *Trees().back();
        EXPECT_EQ(added.id, id);
        EXPECT_EQ(added.name, c.name);
        EXPECT_EQ(added.size.z, c.height);
        EXPECT_EQ(added.enabled, 1);
        EXPECT_EQ(command.GetCurrentItem(), &added);
        EXPECT_EQ(added.selected, 1);
        // Adding takes the selection from the tree that had it, including the one added by the
        // case before.
        for (const auto& tree : Trees()) EXPECT_EQ(tree->selected, tree.get() == &added ? 1 : 0);
        EXPECT_NE(added.GetGuideNumber(), 0) << "its guide shows";
        ASSERT_EQ(sheet.m_list.GetItemCount(), int(Trees().size())) << "the list shows it";
        EXPECT_EQ(sheet.m_list.GetItemText(int(before), 0), c.name);
        EXPECT_EQ(CDialogDriver(sheet.m_page).Text(8209), c.name);
    }
    EXPECT_EQ(model.selected, 1) << "the template stays as it was";
    command.OnCancel();
}

}  // namespace
