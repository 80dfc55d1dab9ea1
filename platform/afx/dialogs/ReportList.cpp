// Report lists on QTreeWidget: columns, rows with data, selection and focus, state images from an
// image list. Every change of a row's state, the program's or the user's, tells the parent
// LVN_ITEMCHANGED with the old and new states; clicks tell NM_CLICK and NM_DBLCLK, right clicks
// NM_RCLICK when the button is released (row -1 outside the rows), a row pressed and moved LVN_BEGINDRAG.
#include "ControlKinds.h"
#include "Cp932.h"
#include "GdiDevice.h"
#include "ImageListImages.h"
#include "RangeControls.h"
#include "Resources.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>
#include <vector>
#include <cstring>
#include <utility>

namespace {

// The roles are kept on column 0 of a row. A role never set reads as 0, which is why the image
// roles hold the index plus one: 0 can then mean no image.
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kStateImageRole = Qt::UserRole + 2;   // the state image's index plus one, 0 none
// TellChanges compares StateOf with this value and then stores the new one, so a change is told
// once, however many signals it causes.
constexpr int kKnownStateRole = Qt::UserRole + 3;   // the state last told to the parent
constexpr int kImageRole = kAfxListImageRole;       // the image's index plus one, 0 none
constexpr int kShownStateRole = Qt::UserRole + 5;   // the cut, drop-highlight and overlay bits
// The widget has no state of its own for these bits. SetItemState stores them under
// kShownStateRole and StateOf adds them to the selection and focus it reads from the tree.
constexpr UINT kShownStates = LVIS_CUT | LVIS_DROPHILITED | LVIS_OVERLAYMASK;

// Null when the widget is null or is not a window site, so callers test the result before they use
// it.
CWnd* WindowOf(QWidget* widget)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

// The text into a buffer of the given bytes, cut on a character boundary.
void CopyText(const QString& shown, char* buffer, int bytes)
{
    // One byte is held back for the terminating zero, so bytes must be at least 1; GetColumn and
    // GetItem check that before they call. The text is UTF-8, in which a character can take more
    // bytes than in code page 932: two kanji are 4 bytes there but 6 here. The first cut can
    // therefore still be too long for the buffer, and the loop takes characters off until the
    // UTF-8 text fits.
    CString text = Cp932Truncate(shown.toStdString(), bytes - 1);
    // The buffer counts bytes of the text as it is kept.
    while (!text.empty() && int(text.size()) >= bytes) text = Cp932Truncate(text, std::max(0, Cp932Length(text) - 1));
    // After the loop the text is shorter than bytes or empty, so the text and its zero fit the
    // buffer.
    std::memcpy(buffer, text.c_str(), text.size() + 1);
}

}  // namespace

namespace {

// The state of one list beyond what the tree itself holds. The tree's site owns this object
// through its control member, and the CListCtrl methods reach it by ProcOf. Selection and focus
// are not copied here: StateOf reads them from the tree each time.
class ReportProc : public AfxControlProc {
public:
    explicit ReportProc(QTreeWidget* tree) : m_tree(tree) {}

    // Tells the parent of every row whose state differs from the one it last heard of.
    void TellChanges(CWnd* wnd)
    {
        // Every row is compared, since one click can change several. The count is read again on
        // each pass and the item is not touched after the parent was told, so a handler that
        // removes rows leaves no stale pointer in use here.
        for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = m_tree->topLevelItem(row);
            const UINT now = StateOf(item);
            const UINT known = item->data(0, kKnownStateRole).toUInt();
            if (now == known) continue;
            // Stored before the parent hears of it: a handler that changes a state runs
            // TellChanges again from inside, and this change must not be told a second time. It is
            // stored without a window too, so the change is not told later.
            item->setData(0, kKnownStateRole, now);
            if (!wnd) continue;
            NMLISTVIEW record;
            record.iItem = row;
            record.uNewState = now;
            record.uOldState = known;
            record.uChanged = LVIF_STATE;
            record.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
            AfxNotifyParent(wnd, LVN_ITEMCHANGED, record.hdr);
        }
    }

    void Clicked(CWnd* wnd, QTreeWidgetItem* item, int column, UINT code)
    {
        // The tree's and the icon view's click signals carry no position, so the pointer's present
        // place is taken, in the coordinates of the rows' area.
        Clicked(wnd, item, column, code, RowsViewport()->mapFromGlobal(QCursor::pos()));
    }

    // Where the rows are shown: the icon view's area in icon view.
    QWidget* RowsViewport() const { return m_icons ? m_icons->viewport() : m_tree->viewport(); }

    // The row at a point of the rows' area, or null.
    QTreeWidgetItem* ItemAt(QPoint at) const
    {
        if (!m_icons) return m_tree->itemAt(at);
        // The icon view shows the tree's own model, so its row number is the top-level row number
        // in the tree.
        const QModelIndex index = m_icons->indexAt(at);
        return index.isValid() ? m_tree->topLevelItem(index.row()) : nullptr;
    }

    // The row's place in the rows' area: its line, or its icon's cell.
    QRect RowRect(QTreeWidgetItem* item) const
    {
        if (!m_icons) return m_tree->visualItemRect(item);
        return m_icons->visualRect(m_tree->model()->index(m_tree->indexOfTopLevelItem(item), 0));
    }
    void Clicked(CWnd* wnd, QTreeWidgetItem* item, int column, UINT code, QPoint at)
    {
        NMLISTVIEW record;
        // A null item gives row -1. A click on a column's heading comes this way too: row -1, with
        // the column in iSubItem.
        record.iItem = item ? m_tree->indexOfTopLevelItem(item) : -1;
        record.iSubItem = column;
        record.ptAction = POINT{at.x(), at.y()};
        AfxNotifyParent(wnd, code, record.hdr);
    }

    // Puts the state together from its sources: the stored bits, the tree's selection, its current
    // item and the state image, whose number lies from bit 12 up. A selected and focused row with
    // state image 2 gives 0x2000 | 0x2 | 0x1 = 0x2003.
    UINT StateOf(QTreeWidgetItem* item) const
    {
        UINT state = item->data(0, kShownStateRole).toUInt();
        if (item->isSelected()) state |= LVIS_SELECTED;
        if (m_tree->currentItem() == item) state |= LVIS_FOCUSED;
        return state | INDEXTOSTATEIMAGEMASK(item->data(0, kStateImageRole).toUInt());
    }

    // The colour messages; a press selects and focuses the row under it, as the user's click does.
    bool Handle(CWnd* wnd, UINT message, WPARAM, LPARAM lParam, LRESULT& result) override
    {
        // Picks the member the message sets; null means it is no colour message, and the press is
        // looked at next.
        COLORREF* colour = message == LVM_SETBKCOLOR       ? &m_background
                           : message == LVM_SETTEXTCOLOR   ? &m_text
                           : message == LVM_SETTEXTBKCOLOR ? &m_textBackground
                                                           : nullptr;
        if (colour) {
            *colour = COLORREF(lParam);
            m_tree->viewport()->update();
            result = TRUE;
            return true;
        }
        // Answering false leaves the message to the handling that follows this one.
        if (message != WM_LBUTTONDOWN) return false;
        const QPoint at(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        QTreeWidgetItem* item = ItemAt(at);
        // A press that comes as a message alone has not passed DragStarts, so the start of a
        // possible drag is noted here. A press beside the rows notes -1, and no drag can start
        // from it.
        NotePress(item, at);
        // A press beside the rows counts as handled, but leaves the selection as it is and tells
        // no click.
        if (!item) return true;
        {
            // With the tree's signals held back, selection and focus change together and
            // TellChanges tells each row once. When the click moves from row 0 to row 2, the
            // parent hears row 0 going from 3 to 0 and row 2 from 0 to 3, not selection and focus
            // apart.
            const QSignalBlocker blocker(m_tree);
            m_tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        TellChanges(wnd);
        Clicked(wnd, item, 0, NM_CLICK);
        return true;
    }

    // Ends the label edit: the parent hears the typed text (null when cancelled) and decides whether the row
    // takes it.
    bool EndEdit(bool cancel)
    {
        // False when no edit is open, so callers need not ask first.
        if (!m_edit) return false;
        CString typed;
        m_edit->GetWindowText(typed);
        const int row = m_editRow;
        // The member is emptied before the focus moves. Taking the focus from the edit can call
        // the function EditLabel gave it, which calls EndEdit again; it finds m_edit null there
        // and does nothing, so the parent hears one end only.
        std::unique_ptr<CEdit> edit = std::move(m_edit);
        m_editRow = -1;
        m_tree->setFocus(Qt::OtherFocusReason);
        edit->DestroyWindow();
        NMLVDISPINFO info;
        info.item.mask = LVIF_TEXT;
        info.item.iItem = row;
        // Points into the local text, so the pointer holds only while the notification runs. The
        // size in the next line counts the terminating zero.
        info.item.pszText = cancel ? nullptr : typed.data();
        info.item.cchTextMax = cancel ? 0 : int(typed.size()) + 1;
        // Null when the row is gone by now; the parent is still told, but no text is set.
        QTreeWidgetItem* item = m_tree->topLevelItem(row);
        if (AfxNotifyParent(WindowOf(m_tree), LVN_ENDLABELEDIT, info.hdr) && !cancel && item)
            item->setText(0, QString::fromStdString(typed));
        return true;
    }

    // The row a left press lies on, -1 for none, and where it was: a drag starts from there.
    void NotePress(QTreeWidgetItem* item, QPoint at)
    {
        // The row's number is kept, not its item, because the item may be deleted before the
        // pointer moves. Passing a null item also serves to call off a drag.
        m_pressedRow = item ? m_tree->indexOfTopLevelItem(item) : -1;
        m_pressAt = at;
    }

    // Not owned: the tree owns this object, so the pointer holds as long as the object lives.
    QTreeWidget* m_tree;
    int m_pressedRow = -1;
    // In the coordinates of the rows' area, as the mouse events of that area give them.
    QPoint m_pressAt;
    QListView* m_icons = nullptr;   // the icon view, in icon view only
    // The label edit while one is open, owned here; EditLabel returns a bare pointer to it, which
    // ends with EndEdit. m_editRow is its row and is -1 again once the edit ends.
    std::unique_ptr<CEdit> m_edit;
    int m_editRow = -1;
    // The three image lists belong to the caller. They are never deleted here, so each must
    // outlive the list control or be replaced through SetImageList first.
    CImageList* m_stateImages = nullptr;
    CImageList* m_smallImages = nullptr;
    CImageList* m_normalImages = nullptr;
    bool m_ownerDrawn = false;   // LVS_OWNERDRAWFIXED: the parent draws the rows
    // The spacing last asked for, kept in report view too, so that SetIconSpacing can return the
    // old one.
    CSize m_spacing{0, 0};
    // Kept just as it was given, so GetExtendedStyle also returns the bits that change nothing in
    // the tree.
    DWORD m_extendedStyle = 0;
    COLORREF m_background = GetSysColor(COLOR_WINDOW);
    COLORREF m_text = GetSysColor(COLOR_WINDOWTEXT);
    COLORREF m_textBackground = GetSysColor(COLOR_WINDOW);
};

// Tells the list's parent of right clicks in the rows' area.
class RightClickFilter : public QObject {
public:
    RightClickFilter(QTreeWidget* tree, ReportProc* report) : QObject(tree), m_tree(tree), m_report(report) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The release counts and not the press. Answering false throughout lets the view handle
        // the event as well.
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) return false;
        const QPoint at = mouse->position().toPoint();
        QTreeWidgetItem* item = m_report->ItemAt(at);
        // The icon view has no columns, and a click beside the rows belongs to none: both give 0.
        const int column = item && !m_report->m_icons ? m_tree->columnAt(at.x()) : 0;
        m_report->Clicked(WindowOf(m_tree), item, column, NM_RCLICK, at);
        return false;
    }

private:
    QTreeWidget* m_tree;
    QPointer<QWidget> m_viewport;
    ReportProc* m_report;
};

// The list's widget: a drag of rows the parent starts takes the mouse from the view's own selecting drag, so
// that the view neither scrolls after the pointer nor extends the selection while the drag runs.
class ReportTree : public AfxControlWidget<QTreeWidget> {
public:
    using AfxControlWidget<QTreeWidget>::AfxControlWidget;

    // stopAutoScroll and setState are protected in Qt's item views, so DragStarts needs this class
    // to reach them. Setting NoState ends the view's own selecting drag.
    void EndSelectingDrag()
    {
        stopAutoScroll();
        setState(NoState);
    }
};

// Tells the list's parent once of a row pressed with the left button and moved the drag distance; the press
// comes here or, when the list's window takes its presses, through the window's handling.
class DragStarts : public QObject {
public:
    DragStarts(QTreeWidget* tree, ReportProc* report) : QObject(tree), m_tree(tree), m_report(report) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease &&
            event->type() != QEvent::MouseMove)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint at = mouse->position().toPoint();
        if (event->type() == QEvent::MouseButtonPress) {
            // A press of another button notes no row, which also calls off a drag that the left
            // button had made ready.
            m_report->NotePress(mouse->button() == Qt::LeftButton ? m_report->ItemAt(at) : nullptr, at);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            m_report->NotePress(nullptr, at);
        } else if (m_report->m_pressedRow >= 0 && (mouse->buttons() & Qt::LeftButton) &&
                   (at - m_report->m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
            // The rows may have been made again since the press: the row is found by its place.
            QTreeWidgetItem* item = m_tree->topLevelItem(m_report->m_pressedRow);
            // Reached when the way from the press, sideways plus downwards, is at least the drag
            // distance: with a distance of 10, a move by 6 and 4 gets here and one by 6 and 3 does
            // not. The press point is copied first because NotePress overwrites it; the parent is
            // told where the drag began, not where the pointer is now.
            const QPoint from = m_report->m_pressAt;
            // Called off before the parent is told, so further moves of the same press, even those
            // arriving while the handler runs, start no second drag.
            m_report->NotePress(nullptr, at);
            if (!item) return false;
            // The cast holds because AfxMakeListView installs this filter with a ReportTree.
            static_cast<ReportTree*>(m_tree)->EndSelectingDrag();
            m_report->Clicked(WindowOf(m_tree), item, 0, LVN_BEGINDRAG, from);
            // The view does not get this move, which would otherwise go on with its selection.
            return true;
        }
        return false;
    }

private:
    QTreeWidget* m_tree;
    ReportProc* m_report;
};

// Null for a null window, for a window not made yet and for a control of another kind. The list's
// methods begin with this or with TreeOf, so before the window exists they answer their failure
// value and do nothing.
ReportProc* ProcOf(const CWnd* wnd)
{
    AfxWindowSite* site = wnd && wnd->m_hWnd ? AfxSiteOf(wnd->m_hWnd) : nullptr;
    return site ? dynamic_cast<ReportProc*>(site->control.get()) : nullptr;
}

QTreeWidget* TreeOf(const CWnd* wnd)
{
    ReportProc* proc = ProcOf(wnd);
    return proc ? proc->m_tree : nullptr;
}

// The row's pictures before its label: the state image, then the small image (owner-drawn lists
// draw their own).
void ShowRowImages(ReportProc* proc, QTreeWidgetItem* item)
{
    const CImageList* states = proc->m_stateImages;
    const CImageList* smalls = proc->m_ownerDrawn ? nullptr : proc->m_smallImages;
    // The role holds the index plus one, so a row without a state image asks for index -1. A null
    // picture is taken as nothing to draw.
    const QImage state = states ? AfxImageOfList(states->GetSafeHandle(), int(item->data(0, kStateImageRole).toUInt()) - 1)
                                : QImage();
    const QImage small = smalls ? AfxImageOfList(smalls->GetSafeHandle(), item->data(0, kImageRole).toInt() - 1)
                                : QImage();
    // Without any picture the icon is removed, so an old one does not stay on a row whose image
    // was taken away.
    if (state.isNull() && small.isNull()) {
        item->setIcon(0, QIcon());
        return;
    }
    int stateWidth = 0, smallWidth = 0, stateHeight = 0, smallHeight = 0;
    // The widths come from the lists, not from the pictures found, so a row lacking one of them
    // keeps its place free and the labels stay in line. With 16-wide lists the small image is
    // drawn at 16 in a 32-wide picture, whether or not the row has a state image.
    if (states) states->GetImageSize(stateWidth, stateHeight);
    if (smalls) smalls->GetImageSize(smallWidth, smallHeight);
    QImage row(stateWidth + smallWidth, std::max(stateHeight, smallHeight), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it must be filled before anything is drawn on it.
    row.fill(Qt::transparent);
    QPainter painter(&row);
    if (!state.isNull()) painter.drawImage(0, 0, state);
    if (!small.isNull()) painter.drawImage(stateWidth, 0, small);
    // The painter has to finish with the image before the image is turned into a pixmap.
    painter.end();
    item->setIcon(0, QIcon(QPixmap::fromImage(row)));
}

// An owner-drawn row is as high as the small images, as its owner draws them in it.
void FitOwnerDrawnRow(ReportProc* proc, QTreeWidgetItem* item)
{
    // Without small images the row keeps the tree's own height. The null test is needed because
    // InsertItem passes on the result of ProcOf as it comes.
    int cx = 0, cy = 0;
    if (proc && proc->m_smallImages && proc->m_smallImages->GetImageSize(cx, cy)) item->setSizeHint(0, QSize(0, cy));
}

// The icon size of the rows, the state and small images side by side, and each row's pictures.
// Owner-drawn rows draw their pictures themselves; their small images' size sets the rows' height.
void FitRowImages(ReportProc* proc)
{
    int stateWidth = 0, smallWidth = 0, stateHeight = 0, smallHeight = 0;
    if (proc->m_stateImages) proc->m_stateImages->GetImageSize(stateWidth, stateHeight);
    if (proc->m_smallImages) proc->m_smallImages->GetImageSize(smallWidth, smallHeight);
    // A 16 by 16 state image beside a 32 by 32 small image makes 48 by 32. In an owner-drawn list
    // the state images do not count.
    const QSize size = proc->m_ownerDrawn ? QSize(smallWidth, smallHeight)
                                          : QSize(stateWidth + smallWidth, std::max(stateHeight, smallHeight));
    // A size with no width or no height is passed over, so the tree keeps its earlier icon size
    // when the images are taken away.
    if (!size.isEmpty()) proc->m_tree->setIconSize(size);
    for (int row = 0; row < proc->m_tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = proc->m_tree->topLevelItem(row);
        ShowRowImages(proc, item);
        if (proc->m_ownerDrawn) FitOwnerDrawnRow(proc, item);
    }
}

// An owner-drawn list: its parent draws the rows it shows into a picture of the rows' area.
class OwnerDrawing : public QObject {
public:
    OwnerDrawing(QTreeWidget* tree, ReportProc* report)
        : QObject(tree), m_tree(tree), m_viewport(tree->viewport()), m_report(report)
    {
    }

    // Events also arrive while the list is being destroyed, when the list itself may no longer be
    // asked for anything: the viewport is known by its own guarded pointer.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // The selection looks different with and without the focus.
            if (watched == m_tree && m_viewport) m_viewport->update();
            return false;
        }
        // The filter sits on the tree and on its viewport; only the viewport's paint events are
        // taken over, and all else goes its usual way.
        if (event->type() != QEvent::Paint || !m_viewport || watched != m_viewport.data()) return false;
        CWnd* list = WindowOf(m_tree);
        CWnd* parent = list ? list->GetParent() : nullptr;
        QWidget* viewport = m_tree->viewport();
        CDC dc;
        // Without a parent to draw the rows, or without a picture to draw in, the tree paints
        // itself. The size is at least 1 by 1, so an empty viewport asks for no empty picture.
        if (!parent || !dc.CreateMemoryDC(std::max(viewport->width(), 1), std::max(viewport->height(), 1))) return false;
        dc.FillSolidRect(CRect(0, 0, viewport->width(), viewport->height()), m_report->m_background);
        int total = 0;
        // A row is drawn across all columns, whether or not they fit the viewport.
        for (int column = 0; column < m_tree->columnCount(); ++column) total += m_tree->columnWidth(column);
        for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = m_tree->topLevelItem(row);
            const QRect rect = m_tree->visualItemRect(item);
            // The rows lie in their order down the list: none after one below the viewport shows.
            if (rect.isValid() && rect.top() >= viewport->height()) break;
            // Rows scrolled out above the viewport are skipped, but the loop goes on, since later
            // ones may show.
            if (!rect.isValid() || !rect.intersects(viewport->rect())) continue;
            const UINT state = m_report->StateOf(item);
            DRAWITEMSTRUCT draw;
            draw.CtlType = ODT_LISTVIEW;
            draw.CtlID = UINT(list->GetDlgCtrlID());
            draw.itemID = UINT(row);
            draw.itemAction = ODA_DRAWENTIRE;
            // The list's state bits are turned into the bits a WM_DRAWITEM handler expects; the
            // cut, drop-highlight and image bits are not passed on here.
            draw.itemState = ((state & LVIS_SELECTED) ? ODS_SELECTED : 0) | ((state & LVIS_FOCUSED) ? ODS_FOCUS : 0);
            draw.hwndItem = list->m_hWnd;
            // The device context lives only for this paint event, so the one who draws must not
            // keep the handle.
            draw.hDC = dc.GetSafeHdc();
            // QRect's bottom is the last line inside, RECT's the first line outside, hence the +
            // 1: a row at 20 that is 16 high has bottom() 35 and gets 36.
            draw.rcItem = RECT{rect.left() - m_tree->header()->offset(), rect.top(),
                               rect.left() - m_tree->header()->offset() + total, rect.bottom() + 1};
            draw.itemData = ULONG_PTR(item->data(0, kDataRole).toULongLong());
            // A CListCtrl draws through its virtual DrawItem, so a derived class can draw its own
            // rows; the base method passes the structure to the parent. A window of another class
            // has no such method, and the parent gets the message straight away.
            if (auto* control = dynamic_cast<CListCtrl*>(list)) control->DrawItem(&draw);
            else parent->SendMessage(WM_DRAWITEM, WPARAM(draw.CtlID), reinterpret_cast<LPARAM>(&draw));
        }
        // The viewport is painted once, when all rows are in the picture, so no half-drawn state
        // shows.
        QPainter painter(viewport);
        painter.drawImage(0, 0, dc.GetSafeHdc()->image);
        // Answering true keeps the tree from painting its own rows over the picture.
        return true;
    }

private:
    QTreeWidget* m_tree;
    QPointer<QWidget> m_viewport;
    ReportProc* m_report;
};

}  // namespace

namespace {

// The rows lie in the list's viewport: its button presses reach the list's window when the window's
// handlers take them.
class ViewportPresses : public QObject {
public:
    ViewportPresses(QTreeWidget* tree) : QObject(tree), m_tree(tree) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        const UINT message = event->type() == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        CWnd* wnd = WindowOf(m_tree);
        // When the window has no handler for the message, the tree gets the mouse event and does
        // the selecting and its click signal itself.
        if (!wnd || !AfxWindowAccess::HandlesMessage(wnd, message)) return false;
        const QPoint at = mouse->position().toPoint();
        AfxCallWindowProc(wnd, message, MK_LBUTTON, MAKELPARAM(at.x(), at.y()));
        // The tree never sees an event taken here. For a press, its selection and NM_CLICK then
        // come from ReportProc::Handle, if the window's handler lets the message go on to it.
        return true;
    }

private:
    QTreeWidget* m_tree;
};

}  // namespace

AfxMadeControl AfxMakeListView(DWORD style, QWidget* parent)
{
    auto* tree = new ReportTree(parent);
    tree->setRootIsDecorated(false);
    // One height serves all rows, so owner-drawn rows cannot differ in height from one another.
    tree->setUniformRowHeights(true);
    // A new QTreeWidget has one column already; it is taken away so that InsertColumn counts from
    // none.
    tree->setColumnCount(0);
    tree->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    tree->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The filters are children of the tree and go with it. Qt runs the filter installed last
    // first, so DragStarts and RightClickFilter see a mouse event before this one can take it.
    // Keep that order: installed after them, this filter would hide presses and releases from
    // DragStarts.
    tree->viewport()->installEventFilter(new ViewportPresses(tree));
    auto proc = std::make_unique<ReportProc>(tree);
    // The bare pointer stays good after the move, since the tree's site owns the object from then
    // on.
    ReportProc* report = proc.get();
    tree->control = std::move(proc);
    // Selection and focus have a signal each, and both lead to TellChanges; the second call tells
    // only what the first did not. The window is looked up at each signal, not captured, so the
    // handler uses the one the widget has at that time.
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [tree, report] { report->TellChanges(WindowOf(tree)); });
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [tree, report] { report->TellChanges(WindowOf(tree)); });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [tree, report](QTreeWidgetItem* item, int column) {
        report->Clicked(WindowOf(tree), item, column, NM_CLICK);
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree, report](QTreeWidgetItem* item, int column) {
        report->Clicked(WindowOf(tree), item, column, NM_DBLCLK);
    });
    tree->viewport()->installEventFilter(new RightClickFilter(tree, report));
    tree->viewport()->installEventFilter(new DragStarts(tree, report));
    // Qt sends sectionClicked only for a header whose sections can be clicked.
    tree->header()->setSectionsClickable(true);
    // A column given no width is not shown, as in the system's list.
    tree->header()->setMinimumSectionSize(0);
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree, [tree, report](int column) {
        report->Clicked(WindowOf(tree), nullptr, column, LVN_COLUMNCLICK, QPoint());
    });
    // The list hears its own scrolling, as the system's list does.
    QObject::connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, tree, [tree](int value) {
        // The position has the 16 bits of the high word, so a larger value is cut: 70000 arrives
        // as 4464. A handler that needs the full value must ask the scroll bar.
        if (CWnd* wnd = WindowOf(tree)) wnd->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, value), 0);
    });
    QObject::connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, tree, [tree](int value) {
        if (CWnd* wnd = WindowOf(tree)) wnd->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, value), 0);
    });
    if ((style & LVS_TYPEMASK) == LVS_ICON) {
        // The rows' labels are the one column an icon view shows.
        tree->setColumnCount(1);
        tree->setHeaderHidden(true);
        // The view gets the address of m_normalImages, not its present value, which is still null.
        // A list set later can thus be found there, and SetImageList need only lay out and
        // repaint.
        report->m_icons = AfxMakeIconView(tree, &report->m_normalImages);
        QListView* icons = report->m_icons;
        // The icon view has a viewport of its own, so the filters are installed there again, in
        // the same order as on the tree's.
        icons->viewport()->installEventFilter(new ViewportPresses(tree));
        icons->viewport()->installEventFilter(new RightClickFilter(tree, report));
        icons->viewport()->installEventFilter(new DragStarts(tree, report));
        // The tree's own click signals do not come from the icon view, so its signals are
        // connected too. The row number is the same in both, and the column is 0.
        QObject::connect(icons, &QListView::clicked, tree, [tree, report](const QModelIndex& index) {
            report->Clicked(WindowOf(tree), tree->topLevelItem(index.row()), 0, NM_CLICK);
        });
        QObject::connect(icons, &QListView::doubleClicked, tree, [tree, report](const QModelIndex& index) {
            report->Clicked(WindowOf(tree), tree->topLevelItem(index.row()), 0, NM_DBLCLK);
        });
    }
    report->m_ownerDrawn = (style & LVS_OWNERDRAWFIXED) != 0;
    if (style & LVS_OWNERDRAWFIXED) {
        // The parent draws the rows across the columns' widths as they are set.
        tree->header()->setStretchLastSection(false);
        // One filter watches two objects: the viewport for painting, and the tree for the focus,
        // which changes how the selection looks.
        auto* drawing = new OwnerDrawing(tree, report);
        tree->viewport()->installEventFilter(drawing);
        tree->installEventFilter(drawing);
    }
    return {tree, std::make_unique<CListCtrl>()};
}

// Returns the place the column really got, or -1 without a window. A place past the end appends,
// and a negative one goes to the front.
int CListCtrl::InsertColumn(int nCol, const char* heading, int nFormat, int nWidth)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return -1;
    const int count = tree->columnCount();
    const int at = std::clamp(nCol, 0, count);
    QStringList labels;
    // Qt adds new columns at the end only, so the headings are collected, the new one is put in
    // its place and all are set again.
    for (int i = 0; i < count; ++i) labels << tree->headerItem()->text(i);
    labels.insert(at, QString::fromUtf8(heading ? heading : ""));
    tree->setColumnCount(count + 1);
    tree->setHeaderLabels(labels);
    const Qt::Alignment alignment = nFormat == LVCFMT_CENTER  ? Qt::AlignHCenter
                                    : nFormat == LVCFMT_RIGHT ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    tree->headerItem()->setTextAlignment(at, int(alignment | Qt::AlignVCenter));
    // The horizontal alignment is kept apart from what is shown: InsertItem gives it to the cells
    // of new rows and GetColumn turns it back into a format.
    tree->headerItem()->setData(at, Qt::UserRole, int(alignment));
    // A negative width leaves the column at the header's default width.
    if (nWidth >= 0) tree->setColumnWidth(at, nWidth);
    return at;
}

// Qt drops columns from the end only, so everything behind the deleted column moves one place to
// the left before the last column goes.
BOOL CListCtrl::DeleteColumn(int nCol)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nCol < 0 || nCol >= tree->columnCount()) return FALSE;
    const int count = tree->columnCount();
    QStringList labels;
    std::vector<int> widths;
    for (int i = 0; i < count; ++i) {
        if (i == nCol) continue;
        labels << tree->headerItem()->text(i);
        widths.push_back(tree->columnWidth(i));
    }
    for (int row = 0; row < tree->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        // Deleting column 1 of 4 copies the text of 2 to 1 and of 3 to 2, and column 3 is then
        // dropped. The row's data and images are kept on column 0 and stay with the row, even when
        // column 0 is the one deleted.
        for (int column = nCol; column + 1 < count; ++column) item->setText(column, item->text(column + 1));
    }
    tree->setColumnCount(count - 1);
    tree->setHeaderLabels(labels);
    // The widths belong to places, not to headings, and must be moved too: from 50, 80, 30 without
    // the middle one Qt leaves 50 and 80, and this makes it 50 and 30.
    for (int i = 0; i < int(widths.size()); ++i) tree->setColumnWidth(i, widths[std::size_t(i)]);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    QTreeWidget* tree = TreeOf(this);
    return tree ? tree->columnWidth(nCol) : 0;
}

// In a sorted list the row may land elsewhere than nItem, so the image goes to the row the other
// overload reports. An nImage of -1 is stored as 0, which means none.
int CListCtrl::InsertItem(int nItem, const char* text, int nImage)
{
    const int at = InsertItem(nItem, text);
    if (ReportProc* proc = ProcOf(this); proc && at >= 0) {
        QTreeWidgetItem* item = proc->m_tree->topLevelItem(at);
        item->setData(0, kImageRole, nImage + 1);
        ShowRowImages(proc, item);
    }
    return at;
}

// Returns the row's place, or -1 without a window. nItem counts only in an unsorted list, where it
// is kept between the first row and the end.
int CListCtrl::InsertItem(int nItem, const char* text)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return -1;
    int at = std::clamp(nItem, 0, tree->topLevelItemCount());
    const DWORD style = GetStyle();
    if (const DWORD sorted = style & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        // After the rows that come first by label, ignoring case; the rows are in that order, so the place is
        // found by halving.
        const QString label = QString::fromUtf8(text ? text : "");
        int first = 0, last = tree->topLevelItemCount();
        while (first < last) {
            const int middle = first + (last - first) / 2;
            const int order = QString::compare(tree->topLevelItem(middle)->text(0), label, Qt::CaseInsensitive);
            // A row goes behind those with an equal label. Putting "c" into "a", "C", "e" in
            // ascending order: the middle row "C" is equal, so first becomes 2; "e" comes later,
            // so last becomes 2, and the new row lands at 2. If both sort styles are set,
            // ascending wins.
            if (sorted & LVS_SORTASCENDING ? order > 0 : order < 0) last = middle;
            else first = middle + 1;
        }
        at = first;
    }
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromUtf8(text ? text : ""));
    // Cells take the alignment their columns have at this moment, so columns should be inserted
    // before rows.
    for (int column = 0; column < tree->columnCount(); ++column)
        item->setTextAlignment(column, tree->headerItem()->data(column, Qt::UserRole).toInt() | Qt::AlignVCenter);
    // The check box is given to a row when it is inserted: set LVS_EX_CHECKBOXES before adding
    // rows, as SetExtendedStyle does not touch those already there. The state must be set as well
    // as the flag, because Qt draws a box only for an item that has a check state.
    if (GetExtendedStyle() & LVS_EX_CHECKBOXES) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    if (style & LVS_OWNERDRAWFIXED) FitOwnerDrawnRow(ProcOf(this), item);
    {
        // The parent is told nothing of the insertion. The tree owns the item from here on.
        const QSignalBlocker blocker(tree);
        tree->insertTopLevelItem(at, item);
    }
    return at;
}

// Opens an edit over the row's label. The parent may forbid it by a nonzero answer to
// LVN_BEGINLABELEDIT. The result is null when no edit was opened; otherwise it stays owned by the
// list and must not be deleted or kept beyond the end of the edit.
CEdit* CListCtrl::EditLabel(int nItem)
{
    ReportProc* proc = ProcOf(this);
    if (!proc || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount()) return nullptr;
    // An edit still open ends first and offers its text, so the parent hears its LVN_ENDLABELEDIT
    // before the new LVN_BEGINLABELEDIT.
    proc->EndEdit(false);
    QTreeWidgetItem* item = proc->m_tree->topLevelItem(nItem);
    CString label(item->text(0).toStdString());
    NMLVDISPINFO info;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = nItem;
    info.item.pszText = label.data();
    info.item.cchTextMax = int(label.size()) + 1;
    if (AfxNotifyParent(this, LVN_BEGINLABELEDIT, info.hdr)) return nullptr;
    // Scrolled before the row is measured: the rectangle is in the viewport's coordinates, which
    // scrolling changes.
    proc->m_tree->scrollToItem(item);
    RECT place{};
    if (!GetItemRect(nItem, &place, LVIR_LABEL)) return nullptr;
    proc->m_edit = AfxOpenLabelEdit(proc->m_tree->viewport(), label, place, [proc](QWidget* edit) {
        // Only the edit that is open now may end itself this way. A late call from one already
        // taken out of m_edit finds null or another widget and is ignored.
        if (proc->m_edit && AfxWidgetOf(proc->m_edit->m_hWnd) == edit) proc->EndEdit(false);
    });
    proc->m_editRow = nItem;
    return proc->m_edit.get();
}

// The cell's rectangle in the viewport, for report view only, as icons have no cells. It is not
// cut to the visible part: in a list scrolled sideways the left edge can be negative.
BOOL CListCtrl::GetCellRect(int nItem, int nSubItem, RECT* rect) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc || proc->m_icons || !rect || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount() || nSubItem < 0 ||
        nSubItem >= proc->m_tree->columnCount())
        return FALSE;
    QTreeWidget* tree = proc->m_tree;
    const QRect row = tree->visualItemRect(tree->topLevelItem(nItem));
    const int left = tree->header()->sectionViewportPosition(nSubItem);
    *rect = RECT{left, row.top(), left + tree->header()->sectionSize(nSubItem), row.bottom() + 1};
    return TRUE;
}

// Unlike EditLabel, this tells the parent nothing and does not write the text back. The caller
// owns the edit, reads it, and stores the text with SetItemText if it wants it. leave may be
// empty.
std::unique_ptr<CEdit> CListCtrl::OpenCellEdit(int nItem, int nSubItem, std::function<void()> leave)
{
    ReportProc* proc = ProcOf(this);
    RECT place{};
    if (!proc || !GetCellRect(nItem, nSubItem, &place)) return nullptr;
    const CString text = GetItemText(nItem, nSubItem);
    return AfxOpenLabelEdit(proc->m_tree->viewport(), text, place, [leave](QWidget*) {
        if (leave) leave();
    });
}

CEdit* CListCtrl::GetEditControl() const
{
    ReportProc* proc = ProcOf(this);
    return proc ? proc->m_edit.get() : nullptr;
}

void CListCtrl::CancelEditLabel()
{
    if (ReportProc* proc = ProcOf(this)) proc->EndEdit(true);
}

// While a label is edited, Enter takes the text and Esc drops it. TRUE stops the key there, so it
// does not go on to a dialog as its OK or Cancel.
BOOL CListCtrl::PreTranslateMessage(MSG* pMsg)
{
    ReportProc* proc = ProcOf(this);
    // Keys count only when they are meant for the open edit itself; all others go their usual way.
    if (!proc || !proc->m_edit || pMsg->message != WM_KEYDOWN || pMsg->hwnd != proc->m_edit->m_hWnd) return FALSE;
    if (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE) return FALSE;
    proc->EndEdit(pMsg->wParam == VK_ESCAPE);
    return TRUE;
}

BOOL CListCtrl::GetCheck(int nItem) const
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    QTreeWidgetItem* item = tree->topLevelItem(nItem);
    // A row without a check box answers FALSE, just like an unchecked one.
    return (item->flags() & Qt::ItemIsUserCheckable) && item->checkState(0) == Qt::Checked;
}

BOOL CListCtrl::SetCheck(int nItem, BOOL bCheck)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    QTreeWidgetItem* item = tree->topLevelItem(nItem);
    // SetCheck gives no row a check box; one that was inserted without it is refused.
    if (!(item->flags() & Qt::ItemIsUserCheckable)) return FALSE;
    item->setCheckState(0, bCheck ? Qt::Checked : Qt::Unchecked);
    return TRUE;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    // takeTopLevelItem hands the item over to the caller, who must delete it. The tree's signals
    // stay on here: when the focused row goes, Qt makes another one current and the parent hears
    // of that through TellChanges.
    delete tree->takeTopLevelItem(nItem);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return FALSE;
    // Emptying the list would otherwise tell of selection and focus changes; the parent hears none
    // of them. The columns and image lists stay.
    const QSignalBlocker blocker(tree);
    tree->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    QTreeWidget* tree = TreeOf(this);
    return tree ? tree->topLevelItemCount() : 0;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, const char* text)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount() || nSubItem < 0) return FALSE;
    tree->topLevelItem(nItem)->setText(nSubItem, QString::fromUtf8(text ? text : ""));
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return CString();
    return CString(tree->topLevelItem(nItem)->text(nSubItem).toStdString());
}

// The value is kept as a 64-bit number, so a pointer fits. What it points to stays the caller's
// and is not freed when the row is deleted.
BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR data)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    tree->topLevelItem(nItem)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

// 0 can mean a row that does not exist, data never set, or a stored 0.
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return 0;
    return DWORD_PTR(tree->topLevelItem(nItem)->data(0, kDataRole).toULongLong());
}

// Changes only the states named in nMask, to their values in nState. The parent is told at the
// end, once for each row whose state really differs, so setting a state again tells nothing.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    ReportProc* proc = ProcOf(this);
    if (!proc || nItem < -1 || nItem >= proc->m_tree->topLevelItemCount()) return FALSE;
    QTreeWidget* tree = proc->m_tree;
    // Row -1: every row.
    const int first = nItem < 0 ? 0 : nItem;
    // For row -1 in an empty list last is -1, the loop does not run and the answer is TRUE.
    const int last = nItem < 0 ? tree->topLevelItemCount() - 1 : nItem;
    const QSignalBlocker blocker(tree);
    for (int row = first; row <= last; ++row) {
        QTreeWidgetItem* item = tree->topLevelItem(row);
        if (nMask & LVIS_FOCUSED) {
            // NoUpdate moves the focus alone; without it setCurrentItem would select the row too.
            // When row -1 is given the focus, it ends on the last row, as only one row can have
            // it.
            if (nState & LVIS_FOCUSED) tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
            else if (tree->currentItem() == item) tree->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        }
        if (nMask & LVIS_SELECTED) {
            // Selecting an item from the program does not drop the others, so in a
            // single-selection list they are cleared first. With row -1 that leaves just the last
            // row selected.
            if ((nState & LVIS_SELECTED) && tree->selectionMode() == QAbstractItemView::SingleSelection)
                tree->clearSelection();
            item->setSelected(nState & LVIS_SELECTED);
        }
        if (nMask & LVIS_STATEIMAGEMASK) {
            // Moves the number down from bit 12: 0x2000 stores 2, the second image of the state
            // list; 0 takes the image away.
            item->setData(0, kStateImageRole, (nState & LVIS_STATEIMAGEMASK) >> 12);
            ShowRowImages(proc, item);
        }
        if (nMask & kShownStates) {
            const UINT shown = item->data(0, kShownStateRole).toUInt();
            // Bits outside the mask keep their value. A cut row (4) given the drop highlight (mask
            // 8, state 8) becomes (4 & ~8) | 8 = 12.
            item->setData(0, kShownStateRole, (shown & ~(nMask & kShownStates)) | (nState & nMask & kShownStates));
        }
    }
    tree->viewport()->update();
    // Called by hand because the blocked signals told nothing, and because state images and the
    // stored bits have no signal leading here.
    proc->TellChanges(this);
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount()) return 0;
    return proc->StateOf(proc->m_tree->topLevelItem(nItem)) & nMask;
}

// Searches behind nItem, so -1 starts at the first row, which is also the lowest value allowed. A
// row must meet both flags when both are given; with neither, the next row is returned. Passing
// each result back in walks through all selected rows until -1 ends the walk.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc) return -1;
    for (int row = nItem + 1; row < proc->m_tree->topLevelItemCount(); ++row) {
        const UINT state = proc->StateOf(proc->m_tree->topLevelItem(row));
        if ((UINT(nFlags) & LVNI_SELECTED) && !(state & LVIS_SELECTED)) continue;
        if ((UINT(nFlags) & LVNI_FOCUSED) && !(state & LVIS_FOCUSED)) continue;
        return row;
    }
    return -1;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    QTreeWidget* tree = TreeOf(this);
    // TreeOf goes through ProcOf, so proc is not null whenever tree is not.
    ReportProc* proc = ProcOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    if (proc->m_icons) proc->m_icons->scrollTo(tree->model()->index(nItem, 0));
    else tree->scrollToItem(tree->topLevelItem(nItem));
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* rect, UINT nCode) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc || !rect || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount()) return FALSE;
    QTreeWidget* tree = proc->m_tree;
    const QRect row = proc->RowRect(tree->topLevelItem(nItem));
    if (proc->m_icons) {
        // Until a normal image list is set, icons are measured as 32 by 32.
        int cx = 32, cy = 32;
        if (proc->m_normalImages) proc->m_normalImages->GetImageSize(cx, cy);
        const QRect image = AfxIconImageRect(row, QSize(cx, cy));
        // The label's part is given the height that the cell has left below the picture.
        const QRect part = nCode == LVIR_ICON    ? image
                           : nCode == LVIR_LABEL ? AfxIconLabelRect(row, QSize(cx, cy), row.bottom() - image.bottom())
                                                 : row;
        *rect = RECT{part.left(), part.top(), part.right() + 1, part.bottom() + 1};
        return TRUE;
    }
    const int left = row.left() - tree->header()->offset();
    int total = 0;
    for (int column = 0; column < tree->columnCount(); ++column) total += tree->columnWidth(column);
    int stateWidth = 0, smallWidth = 0, height = 0;
    if (proc->m_stateImages) proc->m_stateImages->GetImageSize(stateWidth, height);
    if (proc->m_smallImages) proc->m_smallImages->GetImageSize(smallWidth, height);
    // The small image follows the state image; a list without small images has an empty one there.
    const int iconLeft = left + stateWidth;
    // With state and small images 16 wide, a first column of 120 and the row starting at 0, the
    // icon is 16 to 32 and the label 32 to 120. Without small images the icon is empty and the
    // label starts at 16. The label ends with the first column; any other code gives the row
    // across all columns.
    const int iconWidth = proc->m_smallImages ? smallWidth : 0;
    switch (nCode) {
    case LVIR_ICON: *rect = RECT{iconLeft, row.top(), iconLeft + iconWidth, row.bottom() + 1}; break;
    case LVIR_LABEL:
        *rect = RECT{iconLeft + iconWidth, row.top(), left + tree->columnWidth(0), row.bottom() + 1};
        break;
    default: *rect = RECT{left, row.top(), left + total, row.bottom() + 1}; break;
    }
    return TRUE;
}

BOOL CListCtrl::Update(int nItem)
{
    QTreeWidget* tree = TreeOf(this);
    ReportProc* proc = ProcOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    QRect row = proc->RowRect(tree->topLevelItem(nItem));
    if (!proc->m_icons) {
        // A tree row's rectangle covers its first column only, so it is widened to the whole
        // viewport and the other cells are repainted too.
        row.setLeft(0);
        row.setRight(tree->viewport()->width());
    }
    proc->RowsViewport()->update(row);
    return TRUE;
}

BOOL CListCtrl::RedrawItems(int nFirst, int nLast)
{
    BOOL redrawn = TRUE;
    // A row that does not exist makes the answer FALSE, but the rest are still repainted. An empty
    // range answers TRUE.
    for (int item = nFirst; item <= nLast; ++item) redrawn &= Update(item);
    return redrawn;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nCol < 0 || nCol >= tree->columnCount()) return FALSE;
    // A negative width becomes 0, which hides the column, as the header's smallest section size is
    // 0.
    tree->setColumnWidth(nCol, std::max(cx, 0));
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    QTreeWidget* tree = TreeOf(this);
    return tree ? tree->columnCount() : 0;
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || !pColumn || nCol < 0 || nCol >= tree->columnCount()) return FALSE;
    // Only the fields named in the mask are filled in; the others are left as the caller had them.
    if (pColumn->mask & LVCF_WIDTH) pColumn->cx = tree->columnWidth(nCol);
    if (pColumn->mask & LVCF_FMT) {
        // Reads the alignment InsertColumn stored. A column without one, such as the single column
        // of icon view, counts as left.
        const int alignment = tree->headerItem()->data(nCol, Qt::UserRole).toInt();
        pColumn->fmt = (alignment & Qt::AlignRight) ? LVCFMT_RIGHT : (alignment & Qt::AlignHCenter) ? LVCFMT_CENTER : LVCFMT_LEFT;
    }
    // A buffer without room is passed over, since CopyText needs at least the byte for the
    // terminating zero.
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText && pColumn->cchTextMax > 0)
        CopyText(tree->headerItem()->text(nCol), pColumn->pszText, pColumn->cchTextMax);
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc || !pItem || pItem->iItem < 0 || pItem->iItem >= proc->m_tree->topLevelItemCount() || pItem->iSubItem < 0)
        return FALSE;
    QTreeWidgetItem* item = proc->m_tree->topLevelItem(pItem->iItem);
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0)
        CopyText(item->text(pItem->iSubItem), pItem->pszText, pItem->cchTextMax);
    // Undoes the plus one of the role: a row without an image gives -1.
    if (pItem->mask & LVIF_IMAGE) pItem->iImage = item->data(0, kImageRole).toInt() - 1;
    if (pItem->mask & LVIF_STATE) pItem->state = proc->StateOf(item) & pItem->stateMask;
    if (pItem->mask & LVIF_PARAM) pItem->lParam = LPARAM(item->data(0, kDataRole).toULongLong());
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || !pItem || pItem->iItem < 0 || pItem->iItem >= tree->topLevelItemCount() || pItem->iSubItem < 0)
        return FALSE;
    QTreeWidgetItem* item = tree->topLevelItem(pItem->iItem);
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText) item->setText(pItem->iSubItem, QString::fromUtf8(pItem->pszText));
    if (pItem->mask & LVIF_IMAGE) {
        item->setData(0, kImageRole, pItem->iImage + 1);
        ShowRowImages(ProcOf(this), item);
    }
    if (pItem->mask & LVIF_PARAM) item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(ULONG_PTR(pItem->lParam)));
    // Comes after the data is stored, because TellChanges puts the row's data into its record:
    // when both change in one call, the parent hears the new value. A handler may remove the row,
    // so the item must not be used after this; Update goes by number and checks it.
    if (pItem->mask & LVIF_STATE) SetItemState(pItem->iItem, pItem->state, pItem->stateMask);
    Update(pItem->iItem);
    return TRUE;
}

// Returns the caller's own pointer, or null when no list of that kind is set.
CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc) return nullptr;
    switch (nImageListType) {
    case LVSIL_STATE: return proc->m_stateImages;
    case LVSIL_SMALL: return proc->m_smallImages;
    case LVSIL_NORMAL: return proc->m_normalImages;
    default: return nullptr;
    }
}

COLORREF CListCtrl::GetBkColor() const
{
    ReportProc* proc = ProcOf(this);
    return proc ? proc->m_background : GetSysColor(COLOR_WINDOW);
}

COLORREF CListCtrl::GetTextColor() const
{
    ReportProc* proc = ProcOf(this);
    return proc ? proc->m_text : GetSysColor(COLOR_WINDOWTEXT);
}

COLORREF CListCtrl::GetTextBkColor() const
{
    ReportProc* proc = ProcOf(this);
    return proc ? proc->m_textBackground : GetSysColor(COLOR_WINDOW);
}

// The colours are set by message, so a window that handles these messages sees the change;
// ReportProc::Handle stores the value and repaints.
BOOL CListCtrl::SetBkColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETBKCOLOR, 0, LPARAM(cr))); }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETTEXTCOLOR, 0, LPARAM(cr))); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return BOOL(SendMessage(LVM_SETTEXTBKCOLOR, 0, LPARAM(cr))); }

// The point is in the coordinates of the rows' area. The answer is -1 beside the rows, and the
// column plays no part.
int CListCtrl::HitTest(CPoint point) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc) return -1;
    QTreeWidgetItem* item = proc->ItemAt(QPoint(point.x, point.y));
    return item ? proc->m_tree->indexOfTopLevelItem(item) : -1;
}

CSize CListCtrl::SetIconSpacing(int cx, int cy)
{
    ReportProc* proc = ProcOf(this);
    if (!proc) return CSize(0, 0);
    const CSize previous = std::exchange(proc->m_spacing, CSize(cx, cy));
    // Unless both are above 0 the grid is switched off, and each icon takes the room its own size
    // needs.
    if (proc->m_icons) proc->m_icons->setGridSize(cx > 0 && cy > 0 ? QSize(cx, cy) : QSize());
    return previous;
}

CSize CListCtrl::SetIconSpacing(CSize size) { return SetIconSpacing(size.cx, size.cy); }

// Lays the icons out again at once; a report list has nothing to arrange and answers FALSE. The
// argument makes no difference.
BOOL CListCtrl::Arrange(UINT)
{
    ReportProc* proc = ProcOf(this);
    if (!proc || !proc->m_icons) return FALSE;
    proc->m_icons->doItemsLayout();
    proc->m_icons->viewport()->update();
    return TRUE;
}

int CListCtrl::FindItem(LVFINDINFO* pFindInfo, int nStart) const
{
    QTreeWidget* tree = TreeOf(this);
    // Rows are sought by label only; a search that asks for neither text flag finds nothing.
    if (!tree || !pFindInfo || !(pFindInfo->flags & (LVFI_STRING | LVFI_PARTIAL))) return -1;
    const QString sought = QString::fromUtf8(pFindInfo->psz ? pFindInfo->psz : "");
    // The start row itself is left out and the search does not go round to the top, so -1 searches
    // the whole list.
    for (int row = std::max(nStart + 1, 0); row < tree->topLevelItemCount(); ++row) {
        const QString label = tree->topLevelItem(row)->text(0);
        // Upper and lower case are the same here: "ab" finds "ABC" with LVFI_PARTIAL, but without
        // it only a label such as "AB".
        const bool found = (pFindInfo->flags & LVFI_PARTIAL) ? label.startsWith(sought, Qt::CaseInsensitive)
                                                             : label.compare(sought, Qt::CaseInsensitive) == 0;
        if (found) return row;
    }
    return -1;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    ReportProc* proc = ProcOf(this);
    if (!proc) return 0;
    const DWORD previous = proc->m_extendedStyle;
    // The new style replaces the old one whole, so to add a bit, combine it with GetExtendedStyle
    // first. It is stored before the return for owner-drawn lists, so that they report it as well.
    proc->m_extendedStyle = dwNewStyle;
    proc->m_tree->setAllColumnsShowFocus(dwNewStyle & LVS_EX_FULLROWSELECT);
    // An owner-drawn list's rows are drawn by its owner, grid lines and all: the item rule would only restyle the
    // list and its children again.
    if (proc->m_ownerDrawn) return previous;
    // An item rule of a style sheet takes the selection's colours off the style: they are given back here.
    proc->m_tree->setStyleSheet((dwNewStyle & LVS_EX_GRIDLINES)
                                    ? "QTreeView::item { border: 1px solid #d0d0d0; }"
                                      "QTreeView::item:selected { background: palette(highlight);"
                                      " color: palette(highlighted-text); }"
                                    : "");
    return previous;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    ReportProc* proc = ProcOf(this);
    return proc ? proc->m_extendedStyle : 0;
}

// Returns the list set before, which the caller still owns. Null can also mean an unknown kind or
// a list without a window.
CImageList* CListCtrl::SetImageList(CImageList* imageList, int nImageListType)
{
    ReportProc* proc = ProcOf(this);
    if (proc && nImageListType == LVSIL_NORMAL) {
        CImageList* previous = std::exchange(proc->m_normalImages, imageList);
        // In report view the normal images are only remembered; nothing there shows them.
        if (proc->m_icons) {
            proc->m_icons->doItemsLayout();
            proc->m_icons->viewport()->update();
        }
        return previous;
    }
    if (proc && nImageListType == LVSIL_SMALL) {
        CImageList* previous = std::exchange(proc->m_smallImages, imageList);
        // Each row holds a finished picture made from the image lists, not a link to them, so all
        // rows are made anew when a list changes.
        FitRowImages(proc);
        // The small images set the height of owner-drawn rows, so the rows must be placed again
        // and not just repainted.
        if (proc->m_ownerDrawn) proc->m_tree->doItemsLayout();
        proc->m_tree->viewport()->update();
        return previous;
    }
    if (!proc || nImageListType != LVSIL_STATE) return nullptr;
    CImageList* previous = std::exchange(proc->m_stateImages, imageList);
    FitRowImages(proc);
    return previous;
}

// The default drawing of an owner-drawn row: the parent gets WM_DRAWITEM. A derived class that
// draws its rows itself overrides this, and the parent then hears nothing unless the base method
// is called.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, WPARAM(lpDrawItemStruct->CtlID), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}
