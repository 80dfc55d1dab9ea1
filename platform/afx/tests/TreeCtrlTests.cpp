// The tree control on a dialog template, driven by id: items with their data, selection and
// expansion by the program, the mouse and the keys with the parent's notices in order (and its
// refusals), the first item selected when the tree takes the focus without a selection, label
// editing ended by Enter, Esc or leaving the edit, without ending the dialog.
#include "DataExchange.h"
#include "Dialog.h"
#include "DialogResponder.h"
#include "Resources.h"
#include "TreeCtrl.h"

#include <QTreeWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kTreeTemplate = 60201;
// The two trees need different ids, because the message map picks the handler by notice code and
// control id.
constexpr int kTreeId = 4601;
constexpr int kMadeId = 4602;
// The tree comes first and is a tab stop, so it receives the focus when the dialog opens; the
// opening selection that Run checks depends on this. TVS_EDITLABELS is what permits label editing.
const AfxDialogControl kTreeControls[] = {
    {kTreeId, "SysTreeView32", "",
     WS_VISIBLE | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS, 5, 5, 150, 100},
    {1, "BUTTON", "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 5, 110, 40, 14},
    {2, "BUTTON", "Cancel", WS_VISIBLE | WS_TABSTOP, 50, 110, 40, 14},
};
const AfxDialogTemplate kTree = {kTreeTemplate, "Tree", WS_POPUP | WS_CAPTION, 0, 0, 160, 130, nullptr, 9,
                                 kTreeControls};
// A static object, so the template is registered before a test body runs and a TreeDialog can name
// it by id alone.
const AfxResourceRegistration s_tree("KORVEN", kTree);

using Log = std::vector<std::string>;

// Logs each notice with the label of the items it names and the selection as the tree answers it
// then; refuses what the test asks it to.
class TreeDialog : public CDialog {
public:
    TreeDialog() : CDialog(kTreeTemplate) {}

    CTreeCtrl tree;
    // Filled in by OnInitDialog: a and b are top-level items, a1 and a2 are children of a in that
    // order. The handles are valid only while the dialog's tree holds the items.
    HTREEITEM a = nullptr, a1 = nullptr, a2 = nullptr, b = nullptr;
    Log log;
    // The flags are copied into the notice results. A nonzero result refuses a selection, an
    // expansion or the start of an edit, but accepts the text at the end of one, hence the
    // opposite sense of acceptLabel.
    bool refuseSelection = false;
    bool refuseExpansion = false;
    bool refuseEdit = false;
    bool acceptLabel = true;

    BOOL OnInitDialog() override
    {
        // Must come first: the base class runs the data exchange that attaches the tree member to
        // its control, and without that there is no window to insert into.
        CDialog::OnInitDialog();
        a = tree.InsertItem("a");
        b = tree.InsertItem("b");
        a2 = tree.InsertItem("a2", a);
        // Inserted after a2, yet TVI_FIRST puts it ahead, so the order of insertion and the order
        // in the tree differ.
        a1 = tree.InsertItem("a1", a, TVI_FIRST);
        // Distinct values let the log show that a notice carries the data of the item it names.
        // Spelling out the first pair fixes the element type for the other braces.
        for (auto [item, data] : {std::pair{a, 1}, {a1, 11}, {a2, 12}, {b, 2}}) tree.SetItemData(item, DWORD_PTR(data));
        // TRUE leaves the choice of the initial focus to the dialog, which gives it to the tree.
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kTreeId, tree); }

    // A notice may name no item, as when nothing was selected before; the opening notice is
    // therefore logged as "changing ->a", with "-" for the missing old item.
    std::string Label(const TVITEM& item) const { return item.hItem ? tree.GetItemText(item.hItem) : "-"; }
    // Asks the tree itself instead of the notice, so a log line shows whether the selection had
    // already moved when the handler ran.
    std::string Selected() const { return tree.GetSelectedItem() ? tree.GetItemText(tree.GetSelectedItem()) : "-"; }
    static std::string How(UINT action)
    {
        return action == TVC_BYMOUSE ? "mouse" : action == TVC_BYKEYBOARD ? "key" : "program";
    }

    // Runs before the selection moves, so "now" must still show the old item. A nonzero result
    // keeps it there, and then no changed notice may follow.
    void OnSelChanging(NMHDR* header, LRESULT* result)
    {
        const auto* tv = reinterpret_cast<NMTREEVIEW*>(header);
        log.push_back("changing " + Label(tv->itemOld) + ">" + Label(tv->itemNew) + " " + How(tv->action) +
                      " now " + Selected());
        *result = refuseSelection;
    }
    // The data is read from the notice's lParam, not fetched by handle, which checks that the tree
    // fills that field.
    void OnSelChanged(NMHDR* header, LRESULT*)
    {
        const auto* tv = reinterpret_cast<NMTREEVIEW*>(header);
        log.push_back("changed " + Label(tv->itemOld) + ">" + Label(tv->itemNew) + " " + How(tv->action) + " now " +
                      Selected() + " data " + std::to_string(tv->itemNew.lParam));
    }
    void OnExpanding(NMHDR* header, LRESULT* result)
    {
        const auto* tv = reinterpret_cast<NMTREEVIEW*>(header);
        // Read while the notice is being handled, so it shows the state before the change:
        // "expanding a closed", "collapsing a open".
        const bool open = tree.GetItemState(tv->itemNew.hItem, TVIS_EXPANDED) != 0;
        log.push_back(std::string(tv->action == TVE_EXPAND ? "expanding " : "collapsing ") + Label(tv->itemNew) +
                      (open ? " open" : " closed"));
        *result = refuseExpansion;
    }
    void OnExpanded(NMHDR* header, LRESULT*)
    {
        const auto* tv = reinterpret_cast<NMTREEVIEW*>(header);
        log.push_back(std::string(tv->action == TVE_EXPAND ? "expanded " : "collapsed ") + Label(tv->itemNew));
    }
    void OnClick(NMHDR*, LRESULT*) { log.push_back("click"); }
    void OnMadeChanged(NMHDR* header, LRESULT*)
    {
        // Logs no label, because the item belongs to the other tree, which this dialog has no
        // member for.
        log.push_back("made changed, data " + std::to_string(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.lParam));
    }
    void OnBeginEdit(NMHDR* header, LRESULT* result)
    {
        const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
        log.push_back(std::string("begin ") + info->item.pszText + " data " + std::to_string(info->item.lParam));
        *result = refuseEdit;
    }
    // A null text means the edit was cancelled. It must be tested first, since appending a null
    // pointer to a std::string is undefined.
    void OnEndEdit(NMHDR* header, LRESULT* result)
    {
        const auto* info = reinterpret_cast<NMTVDISPINFO*>(header);
        log.push_back(std::string("end ") + (info->item.pszText ? info->item.pszText : "(cancelled)"));
        *result = acceptLabel;
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TreeDialog, CDialog)
    ON_NOTIFY(TVN_SELCHANGING, kTreeId, OnSelChanging)
    ON_NOTIFY(TVN_SELCHANGED, kTreeId, OnSelChanged)
    ON_NOTIFY(TVN_ITEMEXPANDING, kTreeId, OnExpanding)
    ON_NOTIFY(TVN_ITEMEXPANDED, kTreeId, OnExpanded)
    ON_NOTIFY(NM_CLICK, kTreeId, OnClick)
    ON_NOTIFY(TVN_SELCHANGED, kMadeId, OnMadeChanged)
    ON_NOTIFY(TVN_BEGINLABELEDIT, kTreeId, OnBeginEdit)
    ON_NOTIFY(TVN_ENDLABELEDIT, kTreeId, OnEndEdit)
END_MESSAGE_MAP()

QTreeWidget* WidgetOf(const CTreeCtrl& tree)
{
    // Here the window handle is a QWidget pointer in disguise. The result is null if the widget is
    // not a QTreeWidget, and the handle must belong to an existing window.
    return qobject_cast<QTreeWidget*>(reinterpret_cast<QWidget*>(tree.m_hWnd));
}

// A point of the item in the dialog's client area: on its label, or on its expand indicator.
CPoint InDialog(TreeDialog& dialog, HTREEITEM item, bool onButton = false)
{
    CRect label;
    // TRUE asks for the rectangle of the label alone and not the whole row, so its left edge can
    // serve as the reference for both points.
    EXPECT_TRUE(dialog.tree.GetItemRect(item, &label, TRUE));
    QPoint at(label.left + 4, (label.top + label.bottom) / 2);
    // The indicator lies in the indentation just left of the label, so half an indentation back
    // hits its middle: with a label at 40 and an indentation of 20, x is 30.
    if (onButton) at.rx() = label.left - WidgetOf(dialog.tree)->indentation() / 2;
    UINT flags = 0;
    // Confirms that the point hits the intended part of the item, so a change in layout fails here
    // and not as a puzzling log in the test.
    EXPECT_EQ(dialog.tree.HitTest(CPoint(at.x(), at.y()), &flags), item);
    EXPECT_EQ(flags, onButton ? TVHT_ONITEMBUTTON : TVHT_ONITEMLABEL);
    // Item rectangles are relative to the tree's viewport, while the driver's mouse calls are
    // given a point in the dialog.
    const QPoint inDialog = WidgetOf(dialog.tree)->viewport()->mapTo(reinterpret_cast<QWidget*>(dialog.m_hWnd), at);
    return CPoint(inDialog.x(), inDialog.y());
}

class TreeCtrlTest : public ::testing::Test {
protected:
    // Runs before each test, so initialization has to succeed when repeated. A fatal failure here
    // skips the test body.
    void SetUp() override { ASSERT_TRUE(AfxWinInit()); }

    // Runs the dialog with the answer, which must leave the dialog open; OK then ends it.
    void Run(TreeDialog& dialog, const std::function<void(CDialogDriver&)>& answer)
    {
        // Registered before DoModal, which does not return until the dialog has ended. The lambda
        // runs inside that call, so capturing Run's parameters by reference is sound.
        responder.Then(kTreeTemplate, [&](CDialogDriver& d) {
            // Taking the focus without a selection, the tree selected its first item.
            EXPECT_EQ(dialog.log, (Log{"changing ->a program now -", "changed ->a program now a data 1"}));
            EXPECT_EQ(dialog.tree.GetSelectedItem(), dialog.a);
            // Drops the opening notices, so an expected log holds only what the answer itself
            // caused.
            dialog.log.clear();
            answer(d);
            // Enter and Esc would normally press a dialog button, so an answer that sends them has
            // to prove they were used up by the tree or its edit.
            EXPECT_TRUE(dialog.IsWindowVisible());
            d.Click(IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }

    CMessageRecorder messages;
    CDialogResponder responder;
};

TEST_F(TreeCtrlTest, ItemsKeepTheirPlaceAndData)
{
    TreeDialog dialog;
    Run(dialog, [&](CDialogDriver&) {
        CTreeCtrl& tree = dialog.tree;
        EXPECT_EQ(tree.GetCount(), 4u);
        EXPECT_EQ(tree.GetRootItem(), dialog.a);
        EXPECT_EQ(tree.GetNextSiblingItem(dialog.a), dialog.b);
        EXPECT_EQ(tree.GetPrevSiblingItem(dialog.b), dialog.a);
        EXPECT_EQ(tree.GetChildItem(dialog.a), dialog.a1);   // inserted first
        EXPECT_EQ(tree.GetNextSiblingItem(dialog.a1), dialog.a2);
        EXPECT_EQ(tree.GetNextSiblingItem(dialog.a2), nullptr);
        EXPECT_EQ(tree.GetParentItem(dialog.a2), dialog.a);
        EXPECT_EQ(tree.GetParentItem(dialog.a), nullptr);
        EXPECT_TRUE(tree.ItemHasChildren(dialog.a));
        EXPECT_FALSE(tree.ItemHasChildren(dialog.b));

        // The third argument names the sibling to insert after, so the new item lands between a1
        // and a2.
        const HTREEITEM between = tree.InsertItem("between", dialog.a, dialog.a1);
        EXPECT_EQ(tree.GetNextSiblingItem(dialog.a1), between);
        EXPECT_EQ(tree.GetNextSiblingItem(between), dialog.a2);

        // Room for three characters and the terminator: "between" comes back as "bet", cut but
        // still terminated.
        char text[4] = {};
        TVITEM item;
        // The mask says which fields are requested; those not named are left uninitialized here
        // and must not be read.
        item.mask = TVIF_TEXT | TVIF_PARAM;
        item.hItem = between;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        ASSERT_TRUE(tree.GetItem(&item));
        EXPECT_STREQ(text, "bet");
        // No data was set for this item, and the default is 0.
        EXPECT_EQ(item.lParam, 0);
        EXPECT_EQ(tree.GetItemData(dialog.a2), 12u);

        // Collapsing with a reset drops the children and the memory of the first expansion.
        tree.InsertItem("b1", dialog.b);
        // The child inserted just above gives b something to expand.
        ASSERT_TRUE(tree.Expand(dialog.b, TVE_EXPAND));
        EXPECT_EQ(tree.GetItemState(dialog.b, TVIS_EXPANDED | TVIS_EXPANDEDONCE), TVIS_EXPANDED | TVIS_EXPANDEDONCE);
        ASSERT_TRUE(tree.Expand(dialog.b, TVE_COLLAPSE | TVE_COLLAPSERESET));
        EXPECT_FALSE(tree.ItemHasChildren(dialog.b));
        EXPECT_EQ(tree.GetItemState(dialog.b, TVIS_EXPANDED | TVIS_EXPANDEDONCE), 0u);
        // a, a1, between, a2 and b remain; b1 went with the reset.
        EXPECT_EQ(tree.GetCount(), 5u);

        // A selected child goes with its parent; the other items and their data stay.
        ASSERT_TRUE(tree.SelectItem(dialog.a2));
        ASSERT_TRUE(tree.DeleteItem(dialog.a));
        EXPECT_EQ(tree.GetCount(), 1u);
        // Deleting a also removes a1, between and a2. The selection on a2 becomes empty and does
        // not move to b.
        EXPECT_EQ(tree.GetSelectedItem(), nullptr);
        EXPECT_EQ(tree.GetRootItem(), dialog.b);
        EXPECT_EQ(tree.GetItemData(dialog.b), 2u);
        // From here on the handles kept in the dialog name deleted items, so only the root is
        // queried.
        ASSERT_TRUE(tree.DeleteAllItems());
        EXPECT_EQ(tree.GetRootItem(), nullptr);
    });
}

TEST_F(TreeCtrlTest, SelectionTellsTheParentBeforeAndAfterAndMayBeRefused)
{
    struct Case {
        const char* name;
        bool refuse;
        std::function<void(TreeDialog&, CDialogDriver&)> act;
        Log expected;
        const char* selected;
    };
    // Each row begins with a selected and the log empty. A click is reported before the selection
    // notices, even when the selection is then refused.
    const Case cases[] = {
        {"program", false, [](TreeDialog& t, CDialogDriver&) { t.tree.SelectItem(t.b); },
         {"changing a>b program now a", "changed a>b program now b data 2"}, "b"},
        {"click", false,
         [](TreeDialog& t, CDialogDriver& d) { d.Mouse(WM_LBUTTONDOWN, InDialog(t, t.b)); },
         {"click", "changing a>b mouse now a", "changed a>b mouse now b data 2"}, "b"},
        {"key down", false,
         [](TreeDialog& t, CDialogDriver& d) {
             // Keys go to the window with the focus, so the tree has to hold it before the key is
             // sent.
             t.tree.SetFocus();
             d.Key(VK_DOWN);
         },
         {"changing a>b key now a", "changed a>b key now b data 2"}, "b"},
        {"refused click", true,
         [](TreeDialog& t, CDialogDriver& d) { d.Mouse(WM_LBUTTONDOWN, InDialog(t, t.b)); },
         {"click", "changing a>b mouse now a"}, "a"},
        {"refused key", true,
         [](TreeDialog& t, CDialogDriver& d) {
             t.tree.SetFocus();
             d.Key(VK_DOWN);
         },
         {"changing a>b key now a"}, "a"},
        {"the selected item again", false, [](TreeDialog& t, CDialogDriver&) { t.tree.SelectItem(t.a); }, {}, "a"},
    };
    // A new dialog for each row keeps selection and flags from leaking into the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeDialog dialog;
        Run(dialog, [&](CDialogDriver& d) {
            // Set only now, since the opening selection has already happened; set earlier, it
            // would have refused that one and failed the check in Run.
            dialog.refuseSelection = c.refuse;
            c.act(dialog, d);
            EXPECT_EQ(dialog.log, c.expected);
            EXPECT_EQ(dialog.Selected(), c.selected);
            // The state is masked with TVIS_SELECTED, so it equals either that flag or 0. Checking
            // a in every row also shows that it loses the flag once b is selected.
            const UINT aSelected = std::string(c.selected) == "a" ? TVIS_SELECTED : 0u;
            EXPECT_EQ(dialog.tree.GetItemState(dialog.a, TVIS_SELECTED), aSelected);
        });
    }
}

TEST_F(TreeCtrlTest, ExpansionTellsTheParentBeforeAndAfterAndMayBeRefused)
{
    struct Case {
        const char* name;
        bool refuse;
        std::function<void(TreeDialog&, CDialogDriver&)> act;
        Log expected;
        bool open;
    };
    // Gives the tree the focus for the key rows, then clears the log so that notices from this
    // preparation are not counted.
    const auto selectA = [](TreeDialog& t) {
        t.tree.SelectItem(t.a);
        t.tree.SetFocus();
        t.log.clear();
    };
    const Case cases[] = {
        {"program", false, [](TreeDialog& t, CDialogDriver&) { t.tree.Expand(t.a, TVE_EXPAND); },
         {"expanding a closed", "expanded a"}, true},
        {"program refused", true, [](TreeDialog& t, CDialogDriver&) { EXPECT_FALSE(t.tree.Expand(t.a, TVE_EXPAND)); },
         {"expanding a closed"}, false},
        // Only the first expansion by the program is told.
        {"program again", false,
         [](TreeDialog& t, CDialogDriver&) {
             // The first call sends both notices and marks the item as expanded once. The collapse
             // is silent, and the toggle opens it again silently, so two log entries remain and
             // the item ends open.
             t.tree.Expand(t.a, TVE_EXPAND);
             t.tree.Expand(t.a, TVE_COLLAPSE);
             t.tree.Expand(t.a, TVE_TOGGLE);
         },
         {"expanding a closed", "expanded a"}, true},
        {"click on the button", false,
         [](TreeDialog& t, CDialogDriver& d) { d.Mouse(WM_LBUTTONDOWN, InDialog(t, t.a, true)); },
         {"click", "expanding a closed", "expanded a"}, true},
        {"click refused", true,
         [](TreeDialog& t, CDialogDriver& d) { d.Mouse(WM_LBUTTONDOWN, InDialog(t, t.a, true)); },
         {"click", "expanding a closed"}, false},
        {"key right then left", false,
         [selectA](TreeDialog& t, CDialogDriver& d) {
             // Unlike calls from the program, the keys report a collapse too, so this row expects
             // four notices and a closed item.
             selectA(t);
             d.Key(VK_RIGHT);
             d.Key(VK_LEFT);
         },
         {"expanding a closed", "expanded a", "collapsing a open", "collapsed a"}, false},
        {"key right refused", true,
         [selectA](TreeDialog& t, CDialogDriver& d) {
             selectA(t);
             d.Key(VK_RIGHT);
         },
         {"expanding a closed"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeDialog dialog;
        Run(dialog, [&](CDialogDriver& d) {
            dialog.refuseExpansion = c.refuse;
            c.act(dialog, d);
            EXPECT_EQ(dialog.log, c.expected);
            // The state flag and the Qt widget are checked separately, so a refusal that updates
            // one but not the other is caught. Top-level item 0 is a.
            EXPECT_EQ(dialog.tree.GetItemState(dialog.a, TVIS_EXPANDED) != 0, c.open);
            EXPECT_EQ(WidgetOf(dialog.tree)->topLevelItem(0)->isExpanded(), c.open);
        });
    }
}

TEST_F(TreeCtrlTest, ALabelEditEndsWithEnterOrEscAndTheDialogStaysOpen)
{
    struct Case {
        const char* name;
        bool refuseEdit;
        bool acceptLabel;
        UINT key;
        Log expected;
        const char* label;
    };
    // A parent that refuses the new text still gets the end notice with "renamed", but the label
    // stays "a". Key 0 means no key is sent, and the edit ends by losing the focus.
    const Case cases[] = {
        {"enter, taken", false, true, VK_RETURN, {"begin a data 1", "end renamed"}, "renamed"},
        {"enter, refused by the parent", false, false, VK_RETURN, {"begin a data 1", "end renamed"}, "a"},
        {"esc", false, true, VK_ESCAPE, {"begin a data 1", "end (cancelled)"}, "a"},
        {"focus leaves the edit", false, true, 0, {"begin a data 1", "end renamed"}, "renamed"},
        {"no edit", true, true, 0, {"begin a data 1"}, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TreeDialog dialog;
        Run(dialog, [&](CDialogDriver& d) {
            dialog.refuseEdit = c.refuseEdit;
            dialog.acceptLabel = c.acceptLabel;
            // Returns null when the parent refuses the begin notice; in that row nothing after the
            // begin notice may be logged.
            CEdit* edit = dialog.tree.EditLabel(dialog.a);
            EXPECT_EQ(edit == nullptr, c.refuseEdit);
            // Also holds for a refused edit, where both sides are null.
            EXPECT_EQ(dialog.tree.GetEditControl(), edit);
            if (edit) {
                CString shown;
                // The edit must open with the current label, not empty.
                edit->GetWindowText(shown);
                EXPECT_EQ(shown, "a");
                edit->SetWindowText("renamed");
                if (c.key) {
                    d.Key(c.key);
                } else {
                    // Moves the focus to Cancel without pressing it, so the edit ends but the
                    // dialog does not.
                    dialog.GetDlgItem(IDCANCEL)->SetFocus();
                    // Lets pending events run before the results are checked.
                    d.Pump();
                }
                // Once the edit has ended the tree no longer offers it, so the edit pointer is not
                // used beyond this point.
                EXPECT_EQ(dialog.tree.GetEditControl(), nullptr);
            }
            EXPECT_EQ(dialog.log, c.expected);
            EXPECT_EQ(dialog.tree.GetItemText(dialog.a), c.label);
            // Neither renaming nor cancelling may touch the item's data.
            EXPECT_EQ(dialog.tree.GetItemData(dialog.a), 1u);
        });
    }
}

TEST_F(TreeCtrlTest, ATreeMadeInAWindowTellsThatWindow)
{
    TreeDialog dialog;
    // Declared outside the answer so that the object still exists when DoModal destroys the
    // dialog, which is the parent of its window.
    CTreeCtrl made;
    Run(dialog, [&](CDialogDriver&) {
        ASSERT_TRUE(made.Create(WS_VISIBLE | TVS_HASBUTTONS, CRect(0, 0, 100, 60), &dialog, kMadeId));
        // The lookup by id must yield this very object, not a temporary wrapper around the same
        // window.
        EXPECT_EQ(dialog.GetDlgItem(kMadeId), &made);
        const HTREEITEM item = made.InsertItem("made");
        // Set before the selection, because the notice carries the data the item has at that
        // moment.
        made.SetItemData(item, 7);
        EXPECT_TRUE(made.SelectItem(item));
        EXPECT_EQ(made.GetSelectedItem(), item);
        // One entry only: the map has no changing handler for this id, and the template's tree
        // must not report a selection made in the other one.
        EXPECT_EQ(dialog.log, (Log{"made changed, data 7"}));
    });
}

}  // namespace
