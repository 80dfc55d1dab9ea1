// Toolbars: buttons from definition rows, docking in rows beside and below other bars, floating and
// docking back, what buttons show, commands to the owner and their enabled state from its route.
#include "BarhavenFixture.h"
#include "Gdi.h"
#include "ImageHash.h"
#include "MenuBar.h"

#include <QBuffer>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>

namespace barhaven_test {
namespace {

// Checks toolbars from two sides: the toolbar classes' own account of rows, indexes and buttons,
// and what the Qt widgets behind them really show. Bars come from definition rows, are docked or
// floated through the frame, and are laid out before anything is measured. ButtonIds and
// ButtonWidget lead from a bar to its entries and widgets. The owner classes are local windows
// whose message maps receive commands and enable or check buttons, so a test takes its owner off
// the bar before that window goes.
constexpr UINT kOpen = 1001, kSave = 1002, kPrint = 1003, kCut = 1004;

// Separators become 0, the same notation as in the definition rows, so the result can be compared
// with a row directly.
std::vector<int> ButtonIds(CBCGToolBar* toolBar)
{
    std::vector<int> ids;
    for (int i = 0; i < toolBar->GetCount(); ++i)
        ids.push_back(toolBar->GetButton(i)->IsSeparator() ? 0 : int(toolBar->GetButton(i)->m_nID));
    return ids;
}

// Finds a button's widget by the command ID kept in its "afxCommand" property, or gives null if
// the bar has none. The tests ask again after a layout instead of keeping the pointer.
QToolButton* ButtonWidget(CBCGToolBar* toolBar, UINT id)
{
    for (QToolButton* button : AfxWidgetOf(toolBar->m_hWnd)->findChildren<QToolButton*>())
        if (button->property("afxCommand").toUInt() == id) return button;
    return nullptr;
}

TEST_F(BarhavenTest, ARowGivesTheToolbarItsTitleButtonsAndSeparatorsAndResetBringsThemBack)
{
    CBCGToolBar* toolBar = MakeToolBar({39300, "Standard", TRUE, {kOpen, kSave, 0, kPrint}});
    CString title;
    toolBar->GetWindowText(title);
    EXPECT_EQ(title, "Standard");
    EXPECT_EQ(ButtonIds(toolBar), (std::vector<int>{int(kOpen), int(kSave), 0, int(kPrint)}));
    EXPECT_EQ(toolBar->GetButton(0)->m_strText, "Open a file");   // the string after its line break
    // Four entries take the indexes 0 to 3, so index 4 is just past the end and gives null.
    EXPECT_EQ(toolBar->GetButton(4), nullptr);

    // The argument is an index and not a command: entry 2 is the separator. Three entries remain,
    // so the insertions below append at 3 and 4.
    EXPECT_TRUE(toolBar->RemoveButton(2));
    EXPECT_EQ(toolBar->InsertButton(CBCGToolbarButton(kCut, -1, "Cut")), 3);
    EXPECT_EQ(toolBar->InsertSeparator(), 4);
    EXPECT_EQ(ButtonIds(toolBar), (std::vector<int>{int(kOpen), int(kSave), int(kPrint), int(kCut), 0}));
    // Reset goes back to the definition row: the removed separator returns, and the added Cut and
    // the last separator go.
    toolBar->OnReset();
    EXPECT_EQ(ButtonIds(toolBar), (std::vector<int>{int(kOpen), int(kSave), 0, int(kPrint)}));
}

TEST_F(BarhavenTest, DockedBesideABarJoinsItsRowAndDockedBelowStartsTheNextRow)
{
    CBCGToolBar* first = MakeToolBar({39301, "First", TRUE, {kOpen, kSave}});
    CBCGToolBar* beside = MakeToolBar({39302, "Beside", TRUE, {kPrint}});
    CBCGToolBar* below = MakeToolBar({39303, "Below", TRUE, {kCut}});
    m_frame->DockControlBar(first, AFX_IDW_DOCKBAR_TOP);
    // The first bar must be laid out before it is measured, since both target rectangles are
    // derived from its place on screen.
    m_frame->RecalcLayout();
    const CRect other = ScreenRect(first);
    // The target starts at the middle of the first bar and at the same top. With a bar from 0 to
    // 60 it spans 30 to 70: it overlaps, but the new bar is expected to land to the right of the
    // first one.
    const CRect besideRect(other.left + other.Width() / 2, other.top, other.left + other.Width() / 2 + 40,
                           other.top + other.Height());
    m_frame->DockControlBar(beside, AFX_IDW_DOCKBAR_TOP, &besideRect);
    // Moved down by half a bar height, the target asks for the next row: for a bar from 0 to 30 it
    // spans 15 to 45.
    const CRect belowRect(other.left, other.top + other.Height() / 2, other.left + 40,
                          other.top + other.Height() / 2 + other.Height());
    m_frame->DockControlBar(below, AFX_IDW_DOCKBAR_TOP, &belowRect);
    m_frame->RecalcLayout();

    struct Expected {
        CBCGToolBar* bar;
        int row;
        int index;
    };
    for (const Expected& e : {Expected{first, 0, 0}, Expected{beside, 0, 1}, Expected{below, 1, 0}}) {
        UINT dockBar = 0;
        int row = -1, index = -1;
        ASSERT_TRUE(AfxGetToolBarPlace(e.bar, dockBar, row, index));
        EXPECT_EQ(dockBar, AFX_IDW_DOCKBAR_TOP);
        EXPECT_EQ(row, e.row);
        EXPECT_EQ(index, e.index);
    }
    // The places above are the toolbar code's own account; these lines check that the windows
    // really stand that way on screen.
    EXPECT_EQ(ScreenRect(beside).top, ScreenRect(first).top);
    EXPECT_GE(ScreenRect(beside).left, ScreenRect(first).right);
    EXPECT_GE(ScreenRect(below).top, ScreenRect(first).bottom);
    EXPECT_EQ(ScreenRect(below).left, ScreenRect(first).left);
}

TEST_F(BarhavenTest, NewBarsStackInRowsAndABarMovedAcrossLeavesTheOtherSidesAsTheyWere)
{
    // Made in turn, each bar starts a new row on the top, below the ones before it.
    CBCGToolBar* top1 = MakeToolBar({39301, "Top 1", TRUE, {kOpen}});
    CBCGToolBar* top2 = MakeToolBar({39302, "Top 2", TRUE, {kSave}});
    CBCGToolBar* left = MakeToolBar({39303, "Left", TRUE, {kPrint}});
    CBCGToolBar* bottom = MakeToolBar({39304, "Bottom", TRUE, {kCut}});
    m_frame->RecalcLayout();
    EXPECT_GE(ScreenRect(top2).top, ScreenRect(top1).bottom);
    EXPECT_GE(ScreenRect(left).top, ScreenRect(top2).bottom);
    m_frame->DockControlBar(left, AFX_IDW_DOCKBAR_LEFT);
    m_frame->DockControlBar(bottom, AFX_IDW_DOCKBAR_BOTTOM);
    // Measured before the second top bar moves, to show later that a change on the other sides
    // leaves the bottom bar's height alone.
    const CRect bottomBefore = ScreenRect(bottom);
    // The second top bar goes to the left beside the bar there; the top keeps its first row, the bottom its bar.
    const CRect leftRect = ScreenRect(left);
    // The target begins 2 pixels inside the left bar's right edge and reaches 30 beyond it. At a
    // side dock bar the rows are columns, so a bar placed beside another gets row 1, index 0, and
    // not row 0, index 1.
    const CRect besideLeft(leftRect.right - 2, leftRect.top, leftRect.right + 30, leftRect.bottom);
    m_frame->DockControlBar(top2, AFX_IDW_DOCKBAR_LEFT, &besideLeft);
    m_frame->RecalcLayout();

    struct Expected {
        CBCGToolBar* bar;
        UINT dockBar;
        int row;
        int index;
    };
    for (const Expected& e : {Expected{top1, AFX_IDW_DOCKBAR_TOP, 0, 0}, Expected{left, AFX_IDW_DOCKBAR_LEFT, 0, 0},
                              Expected{top2, AFX_IDW_DOCKBAR_LEFT, 1, 0},
                              Expected{bottom, AFX_IDW_DOCKBAR_BOTTOM, 0, 0}}) {
        UINT dockBar = 0;
        int row = -1, index = -1;
        ASSERT_TRUE(AfxGetToolBarPlace(e.bar, dockBar, row, index)) << e.row;
        EXPECT_EQ(dockBar, e.dockBar);
        EXPECT_EQ(row, e.row);
        EXPECT_EQ(index, e.index);
    }
    // Qt shows them so: the moved bar stands right of the left bar, upright, and nothing lies under the top row.
    auto* moved = qobject_cast<QToolBar*>(AfxWidgetOf(top2->m_hWnd));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->orientation(), Qt::Vertical);
    EXPECT_GE(ScreenRect(top2).left, ScreenRect(left).right);
    EXPECT_GE(ScreenRect(left).top, ScreenRect(top1).bottom);
    // Fewer than 4 pixels may lie between the top row and the left bar. If the moved bar had left
    // an empty row behind, the gap would be as high as a bar.
    EXPECT_LT(ScreenRect(left).top, ScreenRect(top1).bottom + 4);
    EXPECT_EQ(ScreenRect(bottom).Height(), bottomBefore.Height());
    EXPECT_TRUE(top2->IsVisible());
    EXPECT_TRUE(bottom->IsVisible());
}

TEST_F(BarhavenTest, AFloatedBarLeavesItsRowAndDocksBackWhereItWas)
{
    CBCGToolBar* first = MakeToolBar({39301, "First", TRUE, {kOpen}});
    CBCGToolBar* second = MakeToolBar({39302, "Second", TRUE, {kSave}});
    m_frame->DockControlBar(first, AFX_IDW_DOCKBAR_LEFT);
    m_frame->DockControlBar(second, AFX_IDW_DOCKBAR_LEFT);
    m_frame->FloatControlBar(first, CPoint(300, 200));
    EXPECT_TRUE(first->IsFloating());
    EXPECT_EQ(first->GetDockBarID(), AFX_IDW_DOCKBAR_FLOAT);
    EXPECT_TRUE(first->IsVisible());
    UINT dockBar = 0;
    int row = -1, index = -1;
    // A floating bar stands in no row, so asking for its place fails, while its dock bar ID still
    // answers AFX_IDW_DOCKBAR_FLOAT.
    EXPECT_FALSE(AfxGetToolBarPlace(first, dockBar, row, index));
    ASSERT_TRUE(AfxGetToolBarPlace(second, dockBar, row, index));
    EXPECT_EQ(row, 0);   // the floated bar's row is gone

    // ToggleDocking takes the side from m_uMRUDockID. The bar was last docked on the left, so
    // ending up on the right shows that this field decides.
    first->m_pDockContext->m_uMRUDockID = AFX_IDW_DOCKBAR_RIGHT;
    first->m_pDockContext->ToggleDocking();
    EXPECT_FALSE(first->IsFloating());
    EXPECT_EQ(first->GetDockBarID(), AFX_IDW_DOCKBAR_RIGHT);
    // The mask leaves only the side bits, which must follow the new dock bar.
    EXPECT_EQ(first->GetBarStyle() & CBRS_ALIGN_ANY, CBRS_ALIGN_RIGHT);
    EXPECT_TRUE(first->IsVisible());
}

TEST_F(BarhavenTest, ButtonsShowTheirImageTheirTextOrBothAndAButtonWithoutImageShowsItsText)
{
    // Two 16 × 15 images side by side, registered as a bitmap of the test.
    QImage strip(32, 15, QImage::Format_RGB32);
    // The strip is 32 pixels wide, which makes two images of 16. One plain colour will do, as only
    // the presence of a picture is tested.
    strip.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    strip.save(&buffer, "PNG");
    const std::vector<unsigned char> bytes(png.begin(), png.end());
    const AfxBitmapResource resource{7601, bytes};
    // The bytes, the resource and this registration are locals declared in that order, so the
    // registration is dropped before the data it refers to.
    const AfxResourceRegistration registration("BarhavenTests", resource);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(7601));
    // Returns the index of the first image added. The image list is shared by all toolbars and may
    // already hold some, so the test counts from this index and not from 0.
    const int first = CBCGToolBar::AddImage(&bitmap, RGB(240, 240, 240));
    ASSERT_GE(first, 0);
    EXPECT_EQ(CBCGToolBar::GetImagesCount(), first + 2);
    // Only Open gets an image. Save stays without one and so covers the fallback to text.
    g_ImageHash.Set(kOpen, first, FALSE);
    EXPECT_EQ(g_ImageHash.GetImageOfCommand(kOpen), first);
    EXPECT_EQ(g_ImageHash.GetImageOfCommand(kSave), -1);

    CBCGToolBar* toolBar = MakeToolBar({39304, "Modes", TRUE, {kOpen, kSave}});
    struct Case {
        UINT id;
        BOOL image;
        BOOL text;
        Qt::ToolButtonStyle style;
    };
    // The flags state a wish and the style is the outcome: Save with the image flag alone still
    // shows its text, because otherwise the button would be empty.
    const Case cases[] = {
        {kOpen, TRUE, FALSE, Qt::ToolButtonIconOnly},
        {kOpen, FALSE, TRUE, Qt::ToolButtonTextOnly},
        {kOpen, TRUE, TRUE, Qt::ToolButtonTextBesideIcon},
        {kSave, TRUE, FALSE, Qt::ToolButtonTextOnly},   // nothing to show but its text
        {kSave, TRUE, TRUE, Qt::ToolButtonTextOnly},
    };
    for (const Case& c : cases) {
        CBCGToolbarButton* button = toolBar->GetButton(c.id == kOpen ? 0 : 1);
        button->m_bImage = c.image;
        button->m_bText = c.text;
        // Changed flags reach the widget only with a layout, so the widget is looked up
        // afterwards.
        toolBar->AdjustLayout();
        QToolButton* widget = ButtonWidget(toolBar, c.id);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->toolButtonStyle(), c.style) << c.id << c.image << c.text;
        // The icon must be gone wherever only text is shown, also for Open, which has an image but
        // is told not to show it.
        EXPECT_EQ(widget->icon().isNull(), c.style == Qt::ToolButtonTextOnly) << c.id;
        EXPECT_EQ(widget->toolTip().toStdString(), c.id == kOpen ? "Open a file" : "Save the file");
    }

    // The menus show the same picture: the command's action, which its menu items share, holds it.
    CBCGToolBar::ShowImagesInMenus();
    EXPECT_FALSE(AfxCommandAction(kOpen)->icon().isNull());
    EXPECT_TRUE(AfxCommandAction(kSave)->icon().isNull());
    // The image table is global, so it is emptied to keep later tests from finding a picture for
    // Open.
    g_ImageHash.Clear();
}

class CommandOwner : public CWnd {
public:
    std::vector<UINT> commands;
    // Read by the update handler each time the bar asks, so a change shows only after the next
    // update message.
    BOOL canSave = FALSE;
    void OnOpen() { commands.push_back(kOpen); }
    void OnSave() { commands.push_back(kSave); }
    void OnUpdateSave(CCmdUI* ui) { ui->Enable(canSave); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CommandOwner, CWnd)
    ON_COMMAND(kOpen, OnOpen)
    ON_COMMAND(kSave, OnSave)
    ON_UPDATE_COMMAND_UI(kSave, OnUpdateSave)
END_MESSAGE_MAP()

TEST_F(BarhavenTest, ButtonsSendTheirCommandToTheOwnerWhoseRouteEnablesThemWhenIdle)
{
    CommandOwner owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 10, 10)));
    CBCGToolBar* toolBar = MakeToolBar({39305, "Owned", TRUE, {kOpen, kSave, kPrint}});
    // Commands and update requests now go to this window. It has no entry for kPrint at all, which
    // gives the test a button that nobody handles.
    toolBar->SetOwner(&owner);
    toolBar->AdjustLayout();
    m_frame->DockControlBar(toolBar, AFX_IDW_DOCKBAR_TOP);

    // The idle message is sent directly instead of waiting for the loop to become idle. Its TRUE
    // asks that commands without a handler be disabled.
    toolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(ButtonWidget(toolBar, kOpen)->isEnabled());
    EXPECT_FALSE(ButtonWidget(toolBar, kSave)->isEnabled());    // its update handler says so
    EXPECT_FALSE(ButtonWidget(toolBar, kPrint)->isEnabled());   // nobody handles it
    owner.canSave = TRUE;
    toolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(ButtonWidget(toolBar, kSave)->isEnabled());

    // A disabled QToolButton ignores click(), so Save can be recorded only because the second
    // update enabled it.
    ButtonWidget(toolBar, kOpen)->click();
    ButtonWidget(toolBar, kSave)->click();
    RunLoopFor(20);
    EXPECT_EQ(owner.commands, (std::vector<UINT>{kOpen, kSave}));
    // The owner is a local window and the bar lives on in the frame, so the link is cut before the
    // owner is destroyed.
    toolBar->SetOwner(nullptr);
}

// An owner whose handler checks the print command when told to, and which hears the fly-by messages.
class CheckingOwner : public CWnd {
public:
    int printChecked = 0;
    // Each entry is the message and its wParam, in order of arrival: the command ID when a text is
    // to be set, 0 when it is taken back.
    std::vector<std::pair<UINT, WPARAM>> flyBy;
    // Does nothing on purpose of the check: a click must not change printChecked, so only the
    // update handler decides how the button looks.
    void OnPrint() {}
    void OnUpdatePrint(CCmdUI* ui)
    {
        ui->Enable(TRUE);
        ui->SetCheck(printChecked);
    }
    LRESULT OnSetMessageString(WPARAM wParam, LPARAM)
    {
        flyBy.emplace_back(WM_SETMESSAGESTRING, wParam);
        return 0;
    }
    LRESULT OnPopMessageString(WPARAM wParam, LPARAM)
    {
        flyBy.emplace_back(WM_POPMESSAGESTRING, wParam);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CheckingOwner, CWnd)
    ON_COMMAND(kPrint, OnPrint)
    ON_UPDATE_COMMAND_UI(kPrint, OnUpdatePrint)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_POPMESSAGESTRING, OnPopMessageString)
END_MESSAGE_MAP()

TEST_F(BarhavenTest, AButtonAndItsMenuItemShowACheckOnlyWhileTheHandlerChecksIt)
{
    CheckingOwner owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 10, 10)));
    CBCGToolBar* toolBar = MakeToolBar({39306, "Checked", TRUE, {kPrint}});
    toolBar->SetOwner(&owner);
    toolBar->AdjustLayout();
    m_frame->DockControlBar(toolBar, AFX_IDW_DOCKBAR_TOP);
    struct Case {
        int checked;
        bool checkable;
    };
    // What the window shows of the button, as painted.
    const auto shown = [&] {
        // Lets the loop run first, so that a pending repaint is done before the picture is taken.
        RunLoopFor(20);
        QToolButton* widget = ButtonWidget(toolBar, kPrint);
        // grabWindow cuts its area out of the whole top-level window, so the button's corner is
        // translated into that window's coordinates.
        const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
        return widget->screen()->grabWindow(widget->window()->winId(), at.x(), at.y(), widget->width(),
                                            widget->height()).toImage();
    };
    std::vector<QImage> pictures;
    // The last case repeats the first, so that its picture can be compared with the one taken
    // before the check.
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{0, false}}) {
        owner.printChecked = c.checked;
        toolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        QToolButton* widget = ButtonWidget(toolBar, kPrint);
        // The shared action is what a menu item of the command shows: no box unless checked.
        EXPECT_EQ(AfxCommandAction(kPrint)->isCheckable(), c.checkable) << c.checked;
        // The button is checkable only while checked. A QToolButton that stayed checkable would
        // toggle itself at each click, whatever the handler says.
        EXPECT_EQ(widget->isCheckable(), c.checkable) << c.checked;
        EXPECT_EQ(widget->isChecked(), c.checked != 0) << c.checked;
        pictures.push_back(shown());
    }
    // The button is painted pressed while checked and up again once the check goes.
    EXPECT_TRUE(pictures[1] != pictures[0]) << "a checked button looks as an unchecked one";
    // The images must match pixel for pixel, which catches a button whose state is right but which
    // was not painted again.
    EXPECT_TRUE(pictures[2] == pictures[0]) << "the button still shows pressed";
    // A click on an unchecked command's button leaves it up.
    ButtonWidget(toolBar, kPrint)->click();
    RunLoopFor(20);
    // The click sends the command, but the owner's handler leaves the check at 0, so the button
    // must not stay down.
    EXPECT_FALSE(ButtonWidget(toolBar, kPrint)->isChecked());
    toolBar->SetOwner(nullptr);
}

TEST_F(BarhavenTest, FlyByHelpTellsTheOwnerWhichButtonTheMouseIsOver)
{
    CheckingOwner owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 10, 10)));
    using Heard = std::vector<std::pair<UINT, WPARAM>>;
    // Exactly one message on entering and one on leaving. The mouse route moves twice over the
    // same button, and the second move must not be announced again.
    const Heard overSaveThenGone = {{WM_SETMESSAGESTRING, kSave}, {WM_POPMESSAGESTRING, 0}};
    struct Case {
        const char* route;
        DWORD style;
        Heard heard;
    };
    const Case cases[] = {
        {"the button's own events", CBRS_FLYBY, overSaveThenGone},
        {"the bar's mouse messages", CBRS_FLYBY, overSaveThenGone},
        {"the button's own events", 0, {}},
        {"the bar's mouse messages", 0, {}},
    };
    // Each case makes a bar of its own in the same frame, so the ID counts up: 39307 to 39310 for
    // the four cases.
    UINT barId = 39307;
    for (const Case& c : cases) {
        CBCGToolBar* toolBar = MakeToolBar({barId++, "Fly-by", TRUE, {kOpen, kSave}});
        toolBar->SetOwner(&owner);
        // For the cases with style 0 this changes nothing, and the owner is then expected to hear
        // nothing.
        toolBar->SetBarStyle(toolBar->GetBarStyle() | c.style);
        m_frame->DockControlBar(toolBar, AFX_IDW_DOCKBAR_TOP);
        m_frame->RecalcLayout();
        toolBar->AdjustLayout();
        RunLoopFor(20);
        // Drops whatever was heard while the bar was being docked and laid out, so only the
        // simulated mouse counts.
        owner.flyBy.clear();
        if (std::string(c.route) == "the button's own events") {
            QEvent enter(QEvent::Enter);
            QEvent leave(QEvent::Leave);
            // sendEvent delivers at once, so the owner's record is complete without running the
            // loop.
            QCoreApplication::sendEvent(ButtonWidget(toolBar, kSave), &enter);
            QCoreApplication::sendEvent(ButtonWidget(toolBar, kSave), &leave);
        } else {
            CRect save;
            toolBar->GetItemRect(1, &save);
            // An empty rectangle would put the point below on no button at all, and the failure
            // would be hard to trace.
            ASSERT_GT(save.Width(), 0);
            // Aims at the middle of Save: for an item from 24 to 48, x is 36, and the second move
            // to 37 is still inside.
            const int x = save.left + save.Width() / 2;
            const int y = save.top + save.Height() / 2;
            toolBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
            toolBar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x + 1, y));
            toolBar->SendMessage(WM_MOUSELEAVE);
        }
        EXPECT_EQ(owner.flyBy, c.heard) << c.route << " " << c.style;
        // The tooltip text does not depend on the fly-by style; it is there in all four cases.
        EXPECT_EQ(toolBar->GetButtonToolTip(1), "Save the file");
        toolBar->SetOwner(nullptr);
    }
}

// A combo button of the test: counts the boxes it makes and keeps the last notification.
class CountingComboButton : public CBCGToolbarComboBoxButton {
public:
    // The counter belongs to the test and is passed as a pointer, so the button handed in and the
    // copy kept by the toolbar count into the same number.
    CountingComboButton(UINT id, int* made) : CBCGToolbarComboBoxButton(id, -1, CBS_DROPDOWNLIST, 90), m_made(made) {}
    // The toolbar keeps a copy of the button it is given. Without this override the copy would be
    // a plain combo button and the counting would be lost.
    CBCGToolbarButton* CreateCopy() const override { return new CountingComboButton(*this); }
    // Notes the code and passes it on, so the base class still handles the selection.
    BOOL NotifyCommand(int iNotifyCode) override
    {
        codes.push_back(iNotifyCode);
        return CBCGToolbarComboBoxButton::NotifyCommand(iNotifyCode);
    }
    std::vector<int> codes;

protected:
    // A newly made box is empty, so the strings are added each time one is created. A failed
    // creation is passed on as null and not counted.
    CComboBox* CreateComboWindow(CWnd* pWndParent, const CRect& rect) override
    {
        CComboBox* box = CBCGToolbarComboBoxButton::CreateComboWindow(pWndParent, rect);
        if (box) {
            box->AddString("one");
            box->AddString("two");
            ++*m_made;
        }
        return box;
    }

private:
    int* m_made;
};

TEST_F(BarhavenTest, ComboAndTextButtonsShowWindowsOfTheirOwnThatComeBackWithEveryLayout)
{
    CBCGToolBar* toolBar = MakeToolBar({39306, "Boxes", TRUE, {kOpen, kSave, kPrint}});
    int made = 0;
    // The result is the number of buttons replaced and not an index: the next call also gives 1,
    // although Print stands at index 2.
    EXPECT_EQ(toolBar->ReplaceButton(kSave, CountingComboButton(kSave, &made)), 1);
    EXPECT_EQ(toolBar->ReplaceButton(kPrint, CBCGToolbarStaticButton(kPrint, 120, "first")), 1);
    EXPECT_EQ(toolBar->CommandToIndex(kPrint), 2);
    EXPECT_EQ(toolBar->CommandToIndex(kCut), -1);
    toolBar->AdjustLayout();
    // Taken from the toolbar after the replacement, because the objects passed in were
    // temporaries.
    auto* combo = dynamic_cast<CountingComboButton*>(toolBar->GetButton(1));
    auto* field = dynamic_cast<CBCGToolbarStaticButton*>(toolBar->GetButton(2));
    ASSERT_NE(combo, nullptr) << "the copy keeps its class";
    ASSERT_NE(field, nullptr);
    ASSERT_NE(combo->GetComboBox(), nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(combo->GetComboBox()->GetDlgCtrlID(), int(kSave));
    EXPECT_EQ(combo->GetComboBox()->GetParent(), toolBar);
    // The 90 given to the button's constructor is the width of the box, and the item's rectangle
    // on the bar must agree with it.
    EXPECT_EQ(AfxWidgetOf(combo->GetComboBox()->m_hWnd)->width(), 90);
    CRect place;
    toolBar->GetItemRect(1, &place);
    EXPECT_EQ(place.Width(), 90);

    // The user's choice reaches the button; the button keeps it over a new layout.
    auto* widget = qobject_cast<QComboBox*>(AfxWidgetOf(combo->GetComboBox()->m_hWnd));
    widget->setCurrentIndex(1);
    // QComboBox emits activated only for a choice by the user and not for setCurrentIndex, so the
    // test emits it itself.
    emit widget->activated(1);
    EXPECT_EQ(combo->codes, (std::vector<int>{int(CBN_SELCHANGE), int(CBN_SELENDOK)}));
    EXPECT_EQ(combo->GetCurSel(), 1);
    toolBar->AdjustLayout();
    // The layout made a second box. Its selection can only come from the button, which kept index
    // 1, and the widget pointer taken earlier is not used from here on.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(combo->GetComboBox()->GetCurSel(), 1);

    CString text;
    field->GetStatic()->GetWindowText(text);
    EXPECT_EQ(text, "first");
    // The new text must reach the window now on show and also be kept by the button, since the
    // layout below shows it again. GetStatic is asked each time for the current window.
    field->SetText("second");
    field->GetStatic()->GetWindowText(text);
    EXPECT_EQ(text, "second");
    toolBar->AdjustLayout();
    field->GetStatic()->GetWindowText(text);
    EXPECT_EQ(text, "second");

    // The owner's route enables the box's window as it does a tool button.
    CommandOwner owner;
    ASSERT_TRUE(owner.CreateTopLevel("owner", CRect(0, 0, 10, 10)));
    toolBar->SetOwner(&owner);
    m_frame->DockControlBar(toolBar, AFX_IDW_DOCKBAR_TOP);
    owner.canSave = FALSE;
    // canSave is FALSE, so the update handler for kSave turns off the combo box's own widget; the
    // second round turns it on again.
    toolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_FALSE(AfxWidgetOf(combo->GetComboBox()->m_hWnd)->isEnabled());
    owner.canSave = TRUE;
    toolBar->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    EXPECT_TRUE(AfxWidgetOf(combo->GetComboBox()->m_hWnd)->isEnabled());
    toolBar->SetOwner(nullptr);
}

}  // namespace
}  // namespace barhaven_test
