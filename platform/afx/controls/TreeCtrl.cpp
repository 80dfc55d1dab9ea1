// The tree control on QTreeWidget. Qt's own changes of the current item and of an item's
// expansion (keys, the expand indicator) are put back quietly and made again through the parent's
// notices, so that the parent sees the old state while it is asked and may refuse the change.
#include "TreeCtrl.h"

#include "ControlKinds.h"
#include "Cp932.h"
#include "ImageListImages.h"
#include "WindowWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

// Keeps the tree's items in a QTreeWidget and its rules in a TreeProc, which the widget holds as
// its control. A handle is the item pointer itself, and what Qt has no field for (parameter,
// images, colour, whether it was ever opened) lies in data roles of the item. The CTreeCtrl
// methods look up the proc and the item, and give an empty result when either is missing. Mouse
// presses, keys and SelectItem meet in Select, and openings and closings in ChangeExpansion; both
// ask the parent, change the widget with its signals blocked, and then report the new state.
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {

// The item's parameter, kept as an unsigned 64-bit number. An item that never had one reads as 0,
// since an absent role converts to 0.
constexpr int kDataRole = Qt::UserRole + 1;
// Set whenever the item is opened through SetExpandedQuietly and cleared by TVE_COLLAPSERESET.
// Expand reads it to decide whether the parent is told.
constexpr int kExpandedOnceRole = Qt::UserRole + 2;
constexpr int kImageRole = Qt::UserRole + 3;           // index into the normal list, -1 none
constexpr int kSelectedImageRole = Qt::UserRole + 4;
constexpr int kStateImageRole = Qt::UserRole + 5;      // 1-based into the state list, 0 none
constexpr int kTextColourRole = Qt::UserRole + 6;      // COLORREF, absent: the tree's colour
constexpr int kLabelMargin = 3;   // on either side of a label's text

// The TVI_ constants are marker values, not addresses, so they must become null before the cast.
// Any other handle is taken as a pointer unchecked: a handle whose item was deleted must not be
// passed in.
QTreeWidgetItem* ItemOf(HTREEITEM handle)
{
    if (!handle || handle == TVI_ROOT || handle == TVI_FIRST || handle == TVI_LAST) return nullptr;
    return reinterpret_cast<QTreeWidgetItem*>(handle);
}

HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }

// The CWnd behind a widget, or null when the widget is no window site. Callers pass the result on
// to the parent notices or cast it to CTreeCtrl.
CWnd* WindowOf(QWidget* widget)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

// The state and rules of one tree, shared by the widget, its delegate and the CTreeCtrl methods.
// The image lists are borrowed pointers, while the label edit is owned here.
class TreeProc : public AfxControlProc {
public:
    explicit TreeProc(QTreeWidget* tree) : m_tree(tree) {}

    // The image lists belong to the window's owner, which may go before the widget's last layout pass.
    bool Handle(CWnd*, UINT message, WPARAM, LPARAM, LRESULT&) override
    {
        if (message == WM_DESTROY) m_normalImages = m_stateImages = nullptr;
        return false;
    }

    // The states of the mask only: a tree's refill asks a few of every item's.
    UINT StateOf(QTreeWidgetItem* item, UINT mask = ~0u) const
    {
        UINT state = 0;
        if ((mask & TVIS_SELECTED) && item->isSelected()) state |= TVIS_SELECTED;
        if ((mask & TVIS_EXPANDED) && item->isExpanded()) state |= TVIS_EXPANDED;
        if ((mask & TVIS_EXPANDEDONCE) && item->data(0, kExpandedOnceRole).toBool()) state |= TVIS_EXPANDEDONCE;
        if ((mask & TVIS_BOLD) && item->font(0).bold()) state |= TVIS_BOLD;
        if (mask & TVIS_STATEIMAGEMASK)
            state |= INDEXTOSTATEIMAGEMASK(UINT(item->data(0, kStateImageRole).toInt()) & 0xF);
        return state & mask;
    }

    // Fills a notice's item record. A null item gives a blank record with mask 0, which is how a
    // selection notice says that there was no old item or is no new one.
    void Describe(TVITEM& out, QTreeWidgetItem* item) const
    {
        out = TVITEM();
        if (!item) return;
        out.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
        out.hItem = HandleOf(item);
        out.state = StateOf(item);
        out.stateMask = TVIS_SELECTED | TVIS_EXPANDED | TVIS_EXPANDEDONCE | TVIS_BOLD | TVIS_STATEIMAGEMASK;
        out.lParam = LPARAM(item->data(0, kDataRole).toULongLong());
    }

    // Makes the item current and the sole selected one, or clears both for null. Only the tree's
    // own signals are blocked, so the currentItemChanged handler does not run again from here,
    // while the view still follows its selection model.
    void SetCurrentQuietly(QTreeWidgetItem* item)
    {
        const QSignalBlocker blocker(m_tree);
        if (item) {
            m_tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
        } else {
            m_tree->clearSelection();
            m_tree->setCurrentItem(nullptr);
        }
    }

    // Opens or closes without reaching the itemExpanded and itemCollapsed handlers, which would
    // otherwise call back into ChangeExpansion. Opening also marks the item as opened once;
    // closing leaves that mark alone.
    void SetExpandedQuietly(QTreeWidgetItem* item, bool expanded)
    {
        const QSignalBlocker blocker(m_tree);
        item->setExpanded(expanded);
        if (expanded) item->setData(0, kExpandedOnceRole, true);
    }

    // Selects the item after asking the parent; false when it refused.
    bool Select(QTreeWidgetItem* item, UINT action)
    {
        QTreeWidgetItem* old = m_tree->currentItem();
        // A current item that is not selected is only the caret, so it counts as no old selection.
        // Choosing that same item then still goes through the notices.
        if (old && !old->isSelected()) old = nullptr;
        if (item == old) return true;
        CWnd* wnd = WindowOf(m_tree);
        NMTREEVIEW record;
        record.action = action;
        Describe(record.itemOld, old);
        Describe(record.itemNew, item);
        // A nonzero answer refuses, and nothing has been changed yet, so there is nothing to undo.
        if (AfxNotifyParent(wnd, TVN_SELCHANGING, record.hdr)) return false;
        SetCurrentQuietly(item);
        // Both records are filled again because their state bits have moved: TVIS_SELECTED was in
        // itemOld while the parent was asked and is in itemNew now.
        Describe(record.itemOld, old);
        Describe(record.itemNew, item);
        AfxNotifyParent(wnd, TVN_SELCHANGED, record.hdr);
        return true;
    }

    // Opens or closes the item, asking the parent first when notify; false when it refused.
    bool ChangeExpansion(QTreeWidgetItem* item, bool expand, bool notify)
    {
        // An item already in the wanted state counts as success and sends no notices.
        if (item->isExpanded() == expand) return true;
        CWnd* wnd = WindowOf(m_tree);
        NMTREEVIEW record;
        record.action = expand ? TVE_EXPAND : TVE_COLLAPSE;
        Describe(record.itemNew, item);
        if (notify && AfxNotifyParent(wnd, TVN_ITEMEXPANDING, record.hdr)) return false;
        // The hook runs before the item closes and regardless of notify, so a derived tree can
        // still act on the children while they are open.
        if (!expand)
            if (auto* tree = dynamic_cast<CTreeCtrl*>(wnd)) tree->OnTreeCollapsing(HandleOf(item));
        SetExpandedQuietly(item, expand);
        Describe(record.itemNew, item);
        if (notify) AfxNotifyParent(wnd, TVN_ITEMEXPANDED, record.hdr);
        return true;
    }

    // Ends the label edit: the parent hears the typed text, or null when cancelled.
    bool EndEdit(bool cancel)
    {
        if (!m_edit) return false;
        CString typed;
        m_edit->GetWindowText(typed);
        QTreeWidgetItem* item = m_editing;
        // The edit goes first: the parent's answer may start another one.
        std::unique_ptr<CEdit> edit = std::move(m_edit);
        m_editing = nullptr;
        // Moving the focus away may run the callback given in EditLabel. That callback tests
        // m_edit, which is already null here, so the same edit cannot end twice.
        m_tree->setFocus(Qt::OtherFocusReason);
        edit->DestroyWindow();
        NMTVDISPINFO info;
        Describe(info.item, item);
        info.item.mask |= TVIF_TEXT;
        info.item.pszText = cancel ? nullptr : typed.data();
        // The count includes the terminating zero: a typed "abc" gives 4.
        info.item.cchTextMax = cancel ? 0 : int(typed.size()) + 1;
        if (AfxNotifyParent(WindowOf(m_tree), TVN_ENDLABELEDIT, info.hdr) && !cancel)
            item->setText(0, QString::fromStdString(typed));
        return true;
    }

    // True when the item is the other or lies below it.
    static bool Within(QTreeWidgetItem* item, QTreeWidgetItem* other)
    {
        for (; item; item = item->parent())
            if (item == other) return true;
        return false;
    }

    // The widths of the two image columns before every label (0 without a list).
    int StateWidth() const { return ListWidth(m_stateImages); }
    int ImageWidth() const { return ListWidth(m_normalImages); }
    // Gives 0 for a null list or one whose size cannot be read, so a missing list takes no room in
    // painting, size hints and hit tests alike.
    static int ListWidth(CImageList* list)
    {
        int cx = 0, cy = 0;
        return list && list->GetImageSize(cx, cy) ? cx : 0;
    }
    static int ListHeight(CImageList* list)
    {
        int cx = 0, cy = 0;
        return list && list->GetImageSize(cx, cy) ? cy : 0;
    }
    // Where the label starts in a row whose cell starts at left.
    int LabelLeft(int left) const { return left + StateWidth() + ImageWidth(); }

    QTreeWidget* m_tree;
    QRubberBand* m_frame = nullptr;   // the selection frame, made when first shown
    CImageList* m_normalImages = nullptr;
    CImageList* m_stateImages = nullptr;
    std::unique_ptr<CEdit> m_edit;
    QTreeWidgetItem* m_editing = nullptr;
    // TVC_BYKEYBOARD only while keyPressEvent runs Qt's own handling; the currentItemChanged
    // handler passes it to Select.
    UINT m_action = TVC_UNKNOWN;   // how the change Qt is making came about
    // The current item as the parent's answer left it, while Qt may still select another after telling
    // of its change.
    QTreeWidgetItem* m_settled = nullptr;
    // Set when the currentItemChanged handler has run, which tells keyPressEvent that m_settled
    // holds an outcome to restore.
    bool m_settling = false;
};

// Draws a row as the tree control does: the state image, the item's image, then the label, the label alone
// highlighted when selected.
class TreeDelegate : public QStyledItemDelegate {
public:
    TreeDelegate(TreeProc* proc, QObject* parent) : QStyledItemDelegate(parent), m_proc(proc) {}

    // Column widths come from the lists and not from the item, so labels of one level line up even
    // where an item has no image. With two 16-pixel lists and a cell starting at 20, the state
    // image is at 20, the item's image at 36 and the label at 52.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QTreeWidget* tree = m_proc->m_tree;
        QTreeWidgetItem* item = tree->itemFromIndex(index);
        if (!item) return;
        const QRect cell = option.rect;
        int x = cell.left();
        // Captures x by reference, so each call draws at the column reached so far. A null picture
        // draws nothing, and others are centred in the height of the row.
        const auto drawImage = [&](CImageList* list, int image) {
            const QImage picture = AfxImageOfList(list ? list->GetSafeHandle() : nullptr, image);
            if (!picture.isNull())
                painter->drawImage(QPoint(x, cell.top() + (cell.height() - picture.height()) / 2), picture);
        };
        const int state = item->data(0, kStateImageRole).toInt();
        // The stored state index counts from 1 with 0 for none, while the list counts from 0:
        // state 1 draws image 0.
        if (state > 0) drawImage(m_proc->m_stateImages, state - 1);
        x += m_proc->StateWidth();
        const QVariant image = item->data(0, kImageRole);
        if (image.isValid()) drawImage(m_proc->m_normalImages, image.toInt());
        x += m_proc->ImageWidth();
        const QFont font = item->font(0);
        const QFontMetrics metrics(font);
        // Must stay the same width as in GetItemRect, or the highlight and the area that HitTest
        // calls the label drift apart. A text 50 pixels wide gives a label of 56, with 3 free on
        // either side.
        const QRect label(x, cell.top(), metrics.horizontalAdvance(item->text(0)) + 2 * kLabelMargin, cell.height());
        QColor text = option.palette.color(QPalette::Text);
        if (item->isSelected()) {
            painter->fillRect(label, option.palette.color(QPalette::Highlight));
            // The highlight colour wins over the item's own text colour, which shows again once
            // the item is no longer selected.
            text = option.palette.color(QPalette::HighlightedText);
        } else if (const QVariant colour = item->data(0, kTextColourRole); colour.isValid()) {
            const COLORREF c = COLORREF(colour.toUInt());
            text = QColor(GetRValue(c), GetGValue(c), GetBValue(c));
        }
        painter->save();
        painter->setFont(font);
        painter->setPen(text);
        painter->drawText(label.adjusted(kLabelMargin, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, item->text(0));
        painter->restore();
    }

    // Adds up the same columns and margins as paint, so a row is wide enough for what is drawn.
    // The height is the largest of the text plus 2 and the two list heights: text of 15 with
    // 16-pixel images gives 17.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QTreeWidgetItem* item = m_proc->m_tree->itemFromIndex(index);
        const QFontMetrics metrics(item ? item->font(0) : option.font);
        const int width = m_proc->StateWidth() + m_proc->ImageWidth() +
                          metrics.horizontalAdvance(item ? item->text(0) : QString()) + 2 * kLabelMargin;
        const int height = std::max({metrics.height() + 2, TreeProc::ListHeight(m_proc->m_stateImages),
                                     TreeProc::ListHeight(m_proc->m_normalImages)});
        return QSize(width, height);
    }

private:
    TreeProc* m_proc;
};

// The tree's widget: presses and double clicks go through the parent's notices before anything
// changes; keys move and open items as Qt does, told to the parent as keyboard changes.
class TreeWidget : public AfxControlWidget<QTreeWidget> {
public:
    using AfxControlWidget<QTreeWidget>::AfxControlWidget;
    TreeProc* proc = nullptr;

    // Whether the point lies on the item's expand indicator.
    bool OnButton(QTreeWidgetItem* item, QPoint at) const
    {
        const QRect rect = visualItemRect(item);
        return item->childCount() > 0 && at.x() < rect.left() && at.x() >= rect.left() - indentation();
    }

    // A tree with several selected items takes the event itself; true when it did.
    bool Forward(UINT message, QMouseEvent* event)
    {
        auto* tree = dynamic_cast<CTreeCtrl*>(WindowOf(this));
        if (!tree || selectionMode() != QAbstractItemView::MultiSelection) return false;
        const QPoint at = event->position().toPoint();
        return tree->OnTreeMouse(message, AfxMouseFlags(event->buttons(), event->modifiers()), CPoint(at.x(), at.y()));
    }

protected:
    // Qt's own handler is not called, so a left press selects only through Select. The order
    // matters: first a multiple-selection tree may take the press, then the parent may take it by
    // a nonzero answer to NM_CLICK, and only then does the indicator or the selection act.
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint at = event->position().toPoint();
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
            QTreeWidgetItem* hit = itemAt(at);
            // The expand indicator keeps its own work.
            if (!(hit && OnButton(hit, at) && event->button() == Qt::LeftButton) &&
                Forward(event->button() == Qt::LeftButton ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, event))
                return;
        }
        if (event->button() != Qt::LeftButton) return;   // right presses select nothing
        QTreeWidgetItem* item = itemAt(at);
        NMHDR click;
        if (AfxNotifyParent(WindowOf(this), NM_CLICK, click)) return;
        // The parent has heard of the click by now, even on empty space; there is just no item to
        // act on.
        if (!item) return;
        if (OnButton(item, at)) {
            // A press on the indicator opens or closes the item and leaves the selection as it is.
            proc->ChangeExpansion(item, !item->isExpanded(), true);
            return;
        }
        setFocus(Qt::MouseFocusReason);
        proc->Select(item, TVC_BYMOUSE);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) &&
            Forward(event->button() == Qt::LeftButton ? WM_LBUTTONUP : WM_RBUTTONUP, event))
            return;
        if (event->button() != Qt::RightButton) return;
        NMHDR click;
        AfxNotifyParent(WindowOf(this), NM_RCLICK, click);
    }
    // The base handler is not called, so Qt starts no drag selection of its own, and the tree's
    // answer makes no difference here.
    void mouseMoveEvent(QMouseEvent* event) override { Forward(WM_MOUSEMOVE, event); }
    // Toggles an item with children unless the parent answers NM_DBLCLK with nonzero. Qt's own
    // opening on a double click is switched off in AfxMakeTreeView; otherwise the item would be
    // toggled twice.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) return;
        QTreeWidgetItem* item = itemAt(event->position().toPoint());
        NMHDR click;
        if (AfxNotifyParent(WindowOf(this), NM_DBLCLK, click) || !item || item->childCount() == 0) return;
        proc->ChangeExpansion(item, !item->isExpanded(), true);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        auto* tree = dynamic_cast<CTreeCtrl*>(WindowOf(this));
        if (tree && selectionMode() == QAbstractItemView::MultiSelection &&
            tree->OnTreeKey(AfxVirtualKeyOf(event->key()), AfxMouseFlags(Qt::NoButton, event->modifiers())))
            return;
        proc->m_action = TVC_BYKEYBOARD;
        // Cleared first so that a result left by an earlier change is not taken for one of this
        // key.
        proc->m_settling = false;
        AfxControlWidget<QTreeWidget>::keyPressEvent(event);
        proc->m_action = TVC_UNKNOWN;
        // Qt may finish its own selection after the handler has returned. Restoring the settled
        // item here makes the parent's refusal, or a choice it made during the notice, hold.
        if (proc->m_settling) proc->SetCurrentQuietly(proc->m_settled);
        proc->m_settling = false;
    }
};

// Gives null before the window is created and for a window whose control is not a tree. The
// methods rely on this to do nothing in those cases.
TreeProc* ProcOf(const CWnd* wnd)
{
    AfxWindowSite* site = wnd && wnd->m_hWnd ? AfxSiteOf(wnd->m_hWnd) : nullptr;
    return site ? dynamic_cast<TreeProc*>(site->control.get()) : nullptr;
}

// The tree's proc and the item of the handle, when both are there.
struct Found {
    TreeProc* proc;
    QTreeWidgetItem* item;
    explicit operator bool() const { return proc && item; }
};
Found Find(const CWnd* wnd, HTREEITEM handle) { return {ProcOf(wnd), ItemOf(handle)}; }

}  // namespace

// The widget's control member owns the proc; the delegate, the widget's proc member and the
// handlers hold plain pointers to it. The delegate is a child of the tree, and the tree is the
// context of the connections, so those end with it.
AfxMadeControl AfxMakeTreeView(DWORD style, QWidget* parent)
{
    auto* tree = new TreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setColumnCount(1);
    tree->setRootIsDecorated(style & TVS_LINESATROOT);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    // Labels are edited through EditLabel, which asks the parent first, so Qt's own editors stay
    // off.
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setExpandsOnDoubleClick(false);
    auto proc = std::make_unique<TreeProc>(tree);
    TreeProc* treeProc = proc.get();
    tree->proc = treeProc;
    tree->setItemDelegate(new TreeDelegate(treeProc, tree));
    tree->control = std::move(proc);
    // Qt's own changes: put back, then made through the parent's notices.
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [treeProc](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                         // The handler puts the old item back before Select asks, so that
                         // GetSelectedItem called from within the notice still gives the old one.
                         // Select then makes the change for good or leaves the old state.
                         treeProc->SetCurrentQuietly(previous);
                         treeProc->Select(current, treeProc->m_action);
                         treeProc->m_settled = treeProc->m_tree->currentItem();
                         treeProc->m_settling = true;
                     });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, [treeProc](QTreeWidgetItem* item) {
        // Closing again first is also what lets ChangeExpansion work: it returns at once when the
        // item already has the wanted state.
        treeProc->SetExpandedQuietly(item, false);
        treeProc->ChangeExpansion(item, true, true);
    });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, [treeProc](QTreeWidgetItem* item) {
        treeProc->SetExpandedQuietly(item, true);
        treeProc->ChangeExpansion(item, false, true);
    });
    return {tree, std::make_unique<CTreeCtrl>()};
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, "SysTreeView32", nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(const char* lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return nullptr;
    QTreeWidgetItem* parent = ItemOf(hParent);
    if (!parent) parent = proc->m_tree->invisibleRootItem();
    // The end of the parent's children is the default place, used for TVI_LAST, for null and for
    // an item that lies under another parent.
    int at = parent->childCount();
    if (hInsertAfter == TVI_FIRST) at = 0;
    else if (QTreeWidgetItem* after = ItemOf(hInsertAfter); after && after->parent() == ItemOf(hParent))
        at = parent->indexOfChild(after) + 1;
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
    // Without the blocker, a current item that Qt sets as a result of the insertion would reach
    // the parent as a selection change.
    const QSignalBlocker blocker(proc->m_tree);
    parent->insertChild(at, item);
    return HandleOf(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    // The edit must end while the item still exists, because EndEdit describes it to the parent.
    if (TreeProc::Within(found.proc->m_editing, found.item)) found.proc->EndEdit(true);
    // Deleting the selected item, or one above it, leaves no selection.
    if (TreeProc::Within(found.proc->m_tree->currentItem(), found.item)) found.proc->SetCurrentQuietly(nullptr);
    const QSignalBlocker blocker(found.proc->m_tree);
    delete found.item;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return FALSE;
    proc->EndEdit(true);
    const QSignalBlocker blocker(proc->m_tree);
    proc->m_tree->clear();
    return TRUE;
}

UINT CTreeCtrl::GetCount() const
{
    // Counts the items of every level, whether their parents are open or closed.
    TreeProc* proc = ProcOf(this);
    UINT count = 0;
    if (proc)
        for (QTreeWidgetItemIterator it(proc->m_tree); *it; ++it) ++count;
    return count;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = ProcOf(this) ? ItemOf(hItem) : nullptr;
    return item ? CString(item->text(0).toStdString()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, const char* lpszItem)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    found.item->setText(0, QString::fromUtf8(lpszItem ? lpszItem : ""));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = ProcOf(this) ? ItemOf(hItem) : nullptr;
    return item ? DWORD_PTR(item->data(0, kDataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    found.item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(dwData));
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    Found found = Find(this, hItem);
    return found ? found.proc->StateOf(found.item, nStateMask) : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    // Only the bold and state image bits are applied, each only when its bit is in the mask. Bold
    // is kept in the item's font, which paint, the size hint and GetItemRect measure with.
    if (nStateMask & TVIS_BOLD) {
        QFont font = found.item->font(0);
        font.setBold(nState & TVIS_BOLD);
        found.item->setFont(0, font);
    }
    // Shifting by 12 turns the mask form back into the index: 0x3000 stores 3.
    if (nStateMask & TVIS_STATEIMAGEMASK) found.item->setData(0, kStateImageRole, int((nState & TVIS_STATEIMAGEMASK) >> 12));
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    found.item->setData(0, kImageRole, nImage);
    found.item->setData(0, kSelectedImageRole, nSelectedImage);
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    // An item whose images were never set gives -1 for both, unlike a stored 0, which is the first
    // image.
    const QVariant image = found.item->data(0, kImageRole);
    const QVariant selected = found.item->data(0, kSelectedImageRole);
    nImage = image.isValid() ? image.toInt() : -1;
    nSelectedImage = selected.isValid() ? selected.toInt() : -1;
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return nullptr;
    CImageList** slot = nImageListType == TVSIL_STATE    ? &proc->m_stateImages
                        : nImageListType == TVSIL_NORMAL ? &proc->m_normalImages
                                                         : nullptr;
    if (!slot) return nullptr;
    // The lists are not copied or owned: the caller must keep the new one alive while it is set,
    // and gets the previous pointer back.
    CImageList* previous = std::exchange(*slot, pImageList);
    // Column widths and row heights depend on the lists, so the rows must be laid out again and
    // not just repainted.
    proc->m_tree->doItemsLayout();
    proc->m_tree->viewport()->update();
    return previous;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return nullptr;
    return nImageListType == TVSIL_STATE ? proc->m_stateImages : nImageListType == TVSIL_NORMAL ? proc->m_normalImages : nullptr;
}

BOOL CTreeCtrl::SetItemTextColor(HTREEITEM hItem, COLORREF color)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    // An invalid variant removes the item's own colour, and paint falls back to the palette.
    found.item->setData(0, kTextColourRole, color == CLR_NONE ? QVariant() : QVariant(uint(color)));
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(const TVSORTCB* pSort)
{
    TreeProc* proc = ProcOf(this);
    if (!proc || !pSort || !pSort->lpfnCompare) return FALSE;
    QTreeWidgetItem* parent = pSort->hParent == TVI_ROOT || !pSort->hParent ? proc->m_tree->invisibleRootItem()
                                                                             : ItemOf(pSort->hParent);
    if (!parent) return FALSE;
    const QSignalBlocker blocker(proc->m_tree);
    QTreeWidgetItem* current = proc->m_tree->currentItem();
    std::vector<std::pair<QTreeWidgetItem*, bool>> children;   // with their expanded state, which a take loses
    for (QTreeWidgetItem* child : parent->takeChildren()) children.emplace_back(child, child->isExpanded());
    // The callback gets the two items' parameters and not their handles, and a negative result
    // puts the first one ahead. The sort is stable, so children that compare equal keep their
    // order.
    std::stable_sort(children.begin(), children.end(), [pSort](const auto& a, const auto& b) {
        const LPARAM left = LPARAM(a.first->data(0, kDataRole).toULongLong());
        const LPARAM right = LPARAM(b.first->data(0, kDataRole).toULongLong());
        return pSort->lpfnCompare(left, right, pSort->lParam) < 0;
    });
    QList<QTreeWidgetItem*> ordered;
    for (const auto& child : children) ordered.append(child.first);
    parent->addChildren(ordered);
    for (const auto& child : children) child.first->setExpanded(child.second);
    if (current) proc->m_tree->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    return TRUE;
}

BOOL CTreeCtrl::GetItem(TVITEM* pItem) const
{
    Found found = Find(this, pItem ? pItem->hItem : nullptr);
    if (!found) return FALSE;
    if ((pItem->mask & TVIF_TEXT) && pItem->pszText && pItem->cchTextMax > 0) {
        // The text is first cut by its CP932 length, then shortened in the loop until its stored
        // bytes number fewer than cchTextMax. With cchTextMax 8 at most 7 bytes remain, so the
        // copy fits together with its terminating zero.
        CString text = Cp932Truncate(found.item->text(0).toStdString(), pItem->cchTextMax - 1);
        // The buffer counts bytes of the text as it is kept.
        while (!text.empty() && int(text.size()) >= pItem->cchTextMax)
            text = Cp932Truncate(text, std::max(0, Cp932Length(text) - 1));
        std::memcpy(pItem->pszText, text.c_str(), text.size() + 1);
    }
    // The state is read only for the bits the caller set in stateMask, so a stateMask of 0 gives
    // 0.
    if (pItem->mask & TVIF_STATE) pItem->state = found.proc->StateOf(found.item, pItem->stateMask);
    if (pItem->mask & TVIF_PARAM) pItem->lParam = LPARAM(found.item->data(0, kDataRole).toULongLong());
    return TRUE;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    TreeProc* proc = ProcOf(this);
    return proc ? HandleOf(proc->m_tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    return found ? HandleOf(found.item->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    if (!found) return nullptr;
    // Top-level items have a null parent in Qt; their siblings are found under the invisible root.
    // For the last sibling child() is asked past the end and gives null.
    QTreeWidgetItem* parent = found.item->parent() ? found.item->parent() : found.proc->m_tree->invisibleRootItem();
    return HandleOf(parent->child(parent->indexOfChild(found.item) + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    if (!found) return nullptr;
    QTreeWidgetItem* parent = found.item->parent() ? found.item->parent() : found.proc->m_tree->invisibleRootItem();
    const int index = parent->indexOfChild(found.item);
    return index > 0 ? HandleOf(parent->child(index - 1)) : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    return found ? HandleOf(found.item->parent()) : nullptr;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    return found && found.item->childCount() > 0;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    if (nCode & TVE_COLLAPSERESET) {
        QTreeWidgetItem* current = found.proc->m_tree->currentItem();
        // The current item is dropped only when it lies below this one and is about to be deleted.
        // If this item is the current one it stays selected.
        if (current != found.item && TreeProc::Within(current, found.item)) found.proc->SetCurrentQuietly(nullptr);
        found.proc->SetExpandedQuietly(found.item, false);
        const QSignalBlocker blocker(found.proc->m_tree);
        qDeleteAll(found.item->takeChildren());
        // With the mark gone, the next Expand notifies the parent again, which gives it the chance
        // to fill the children anew.
        found.item->setData(0, kExpandedOnceRole, false);
        return TRUE;
    }
    if (found.item->childCount() == 0) return FALSE;
    // TVE_TOGGLE is 3 and covers both TVE_COLLAPSE (1) and TVE_EXPAND (2), so the mask picks the
    // action out of the code and drops other flags. A code with neither bit is refused below.
    const UINT action = nCode & TVE_TOGGLE;
    const bool expand = action == TVE_TOGGLE ? !found.item->isExpanded() : action == TVE_EXPAND;
    if (action == 0) return FALSE;
    // The parent hears of an item's first expansion only.
    const bool notify = !found.item->data(0, kExpandedOnceRole).toBool();
    return found.proc->ChangeExpansion(found.item, expand, notify);
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    TreeProc* proc = ProcOf(this);
    QTreeWidgetItem* item = proc ? proc->m_tree->currentItem() : nullptr;
    // The current item may be a bare caret after SetCaretItem or SetItemSelected, so it counts
    // only while it is selected.
    return item && item->isSelected() ? HandleOf(item) : nullptr;
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    TreeProc* proc = ProcOf(this);
    // A null handle clears the selection, and this too goes through the notices. The result is
    // FALSE when the parent refuses.
    return proc && proc->Select(ItemOf(hItem), TVC_UNKNOWN);
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    // Every ancestor must be open before the item has a place in the view. This goes through
    // Expand, so a parent not opened before is announced and may be refused; scrolling is tried in
    // any case.
    for (QTreeWidgetItem* parent = found.item->parent(); parent; parent = parent->parent())
        Expand(HandleOf(parent), TVE_EXPAND);
    found.proc->m_tree->scrollToItem(found.item);
    return TRUE;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, RECT* lpRect, BOOL bTextOnly) const
{
    Found found = Find(this, hItem);
    if (!found || !lpRect) return FALSE;
    QTreeWidget* tree = found.proc->m_tree;
    const QRect row = tree->visualItemRect(found.item);
    // An item under a closed parent has no rectangle, and the call fails without writing to
    // lpRect.
    if (!row.isValid()) return FALSE;
    if (bTextOnly) {
        // Must agree with the label that paint draws. A QRect's bottom() is its last row while a
        // RECT ends one past it, hence the added 1: a row of height 18 at 40 has bottom() 57 and
        // gives 58.
        const int width = QFontMetrics(found.item->font(0)).horizontalAdvance(found.item->text(0)) + 2 * kLabelMargin;
        const int left = found.proc->LabelLeft(row.left());
        *lpRect = RECT{left, row.top(), left + width, row.bottom() + 1};
    } else {
        *lpRect = RECT{0, row.top(), tree->viewport()->width(), row.bottom() + 1};
    }
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TreeProc* proc = ProcOf(this);
    QTreeWidgetItem* item = proc ? proc->m_tree->itemAt(QPoint(pt.x, pt.y)) : nullptr;
    UINT flags = TVHT_NOWHERE;
    if (item) {
        CRect label;
        GetItemRect(HandleOf(item), &label, TRUE);
        const int cellLeft = proc->m_tree->visualItemRect(item).left();
        const int stateRight = cellLeft + proc->StateWidth();
        // The indicator is tested first because it lies left of the cell and would otherwise pass
        // for indent. With a cell at 20 and two 16-pixel lists, x of 40 is the icon when the item
        // has an image set and indent when it has none; from 52 on it is the label.
        if (static_cast<TreeWidget*>(proc->m_tree)->OnButton(item, QPoint(pt.x, pt.y))) flags = TVHT_ONITEMBUTTON;
        else if (pt.x >= cellLeft && pt.x < stateRight && item->data(0, kStateImageRole).toInt() > 0)
            flags = TVHT_ONITEMSTATEICON;
        else if (pt.x >= stateRight && pt.x < label.left && item->data(0, kImageRole).isValid()) flags = TVHT_ONITEMICON;
        else if (pt.x < label.left) flags = TVHT_ONITEMINDENT;
        else if (pt.x < label.right) flags = TVHT_ONITEMLABEL;
        else flags = TVHT_ONITEMRIGHT;
    }
    if (pFlags) *pFlags = flags;
    return HandleOf(item);
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM hItem)
{
    Found found = Find(this, hItem);
    if (!found) return nullptr;
    TreeProc* proc = found.proc;
    // An edit still open is finished as accepted before the new one begins, since there is one
    // m_edit and one m_editing.
    proc->EndEdit(false);
    CString label(found.item->text(0).toStdString());
    NMTVDISPINFO info;
    proc->Describe(info.item, found.item);
    info.item.mask |= TVIF_TEXT;
    info.item.pszText = label.data();
    info.item.cchTextMax = int(label.size()) + 1;
    // A nonzero answer refuses the edit before anything is opened or scrolled.
    if (AfxNotifyParent(this, TVN_BEGINLABELEDIT, info.hdr)) return nullptr;
    // Must come before GetItemRect, which fails for an item hidden under a closed parent.
    EnsureVisible(hItem);
    CRect place;
    if (!GetItemRect(hItem, &place, TRUE)) return nullptr;
    QWidget* viewport = proc->m_tree->viewport();
    place.right = std::max<LONG>(place.right + 4 * kLabelMargin, viewport->width());
    proc->m_edit = AfxOpenLabelEdit(viewport, label, place, [proc](QWidget* edit) {
        // The widget is compared so that a late call from an earlier edit does not end the one
        // that is open now.
        if (proc->m_edit && AfxWidgetOf(proc->m_edit->m_hWnd) == edit) proc->EndEdit(false);
    });
    proc->m_editing = found.item;
    return proc->m_edit.get();
}

CEdit* CTreeCtrl::GetEditControl() const
{
    TreeProc* proc = ProcOf(this);
    return proc ? proc->m_edit.get() : nullptr;
}

BOOL CTreeCtrl::EndEditLabelNow(BOOL bCancel)
{
    TreeProc* proc = ProcOf(this);
    return proc && proc->EndEdit(bCancel);
}

BOOL CTreeCtrl::PreTranslateMessage(MSG* pMsg)
{
    TreeProc* proc = ProcOf(this);
    // Only keys aimed at the open label edit are taken; other messages go on as usual.
    if (!proc || !proc->m_edit || pMsg->message != WM_KEYDOWN || pMsg->hwnd != proc->m_edit->m_hWnd) return FALSE;
    if (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_ESCAPE) return FALSE;
    // Return accepts the text and Escape cancels it. The TRUE afterwards marks the key as used,
    // whatever the parent answered about the label.
    proc->EndEdit(pMsg->wParam == VK_ESCAPE);
    return TRUE;
}

void CTreeCtrl::SetMultipleSelection(BOOL bMultiple)
{
    if (TreeProc* proc = ProcOf(this))
        proc->m_tree->setSelectionMode(bMultiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
}

void CTreeCtrl::ShowSelectionFrame(const RECT* lpRect)
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return;
    if (!lpRect) {
        if (proc->m_frame) proc->m_frame->hide();
        return;
    }
    // The frame is made once as a child of the viewport, which deletes it, and it uses the
    // viewport's coordinates.
    if (!proc->m_frame) proc->m_frame = new QRubberBand(QRubberBand::Rectangle, proc->m_tree->viewport());
    // A QRect built from two points includes the second one, while a RECT leaves out its right and
    // bottom edge: left 10 and right 30 give points 10 and 29, a width of 20.
    proc->m_frame->setGeometry(QRect(QPoint(lpRect->left, lpRect->top), QPoint(lpRect->right - 1, lpRect->bottom - 1)));
    proc->m_frame->show();
    proc->m_frame->raise();
}

CSize CTreeCtrl::GetScrollPosition() const
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return CSize(0, 0);
    return CSize(proc->m_tree->horizontalScrollBar()->value(), proc->m_tree->verticalScrollBar()->value());
}

void CTreeCtrl::ScrollLines(int dx, int dy)
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return;
    // A step is the bar's own single step, negative for left or up, and setValue keeps the result
    // within the bar's range.
    for (auto [bar, steps] : {std::pair{proc->m_tree->horizontalScrollBar(), dx}, {proc->m_tree->verticalScrollBar(), dy}})
        if (steps) bar->setValue(bar->value() + steps * bar->singleStep());
}

BOOL CTreeCtrl::IsMultipleSelection() const
{
    TreeProc* proc = ProcOf(this);
    return proc && proc->m_tree->selectionMode() == QAbstractItemView::MultiSelection;
}

BOOL CTreeCtrl::SetItemSelected(HTREEITEM hItem, BOOL bSelected)
{
    Found found = Find(this, hItem);
    if (!found) return FALSE;
    // Changes this item's selection alone: the current item stays where it is and the parent gets
    // no notice.
    const QSignalBlocker blocker(found.proc->m_tree);
    found.item->setSelected(bSelected);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetCaretItem() const
{
    TreeProc* proc = ProcOf(this);
    return proc ? HandleOf(proc->m_tree->currentItem()) : nullptr;
}

BOOL CTreeCtrl::SetCaretItem(HTREEITEM hItem)
{
    TreeProc* proc = ProcOf(this);
    if (!proc) return FALSE;
    const QSignalBlocker blocker(proc->m_tree);
    QTreeWidgetItem* item = ItemOf(hItem);
    const QModelIndex index = item ? proc->m_tree->indexFromItem(item) : QModelIndex();
    // NoUpdate moves the caret without touching which items are selected, unlike
    // SetCurrentQuietly. A null handle leaves no caret.
    proc->m_tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    return TRUE;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    TreeProc* proc = ProcOf(this);
    return proc ? HandleOf(proc->m_tree->topLevelItem(0)) : nullptr;
}

// Visible here means that the ancestors are open, not that the row is scrolled into view. An open
// item is followed by its first child, others by the next sibling, or by that of the nearest
// ancestor that has one: with A open over A1 and A2 and then B, A2 leads to B.
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    if (!found) return nullptr;
    // Walked on the items, not on the view's layout, which may not be made yet.
    QTreeWidgetItem* item = found.item;
    if (item->isExpanded() && item->childCount() > 0) return HandleOf(item->child(0));
    for (; item; item = item->parent()) {
        QTreeWidgetItem* parent = item->parent() ? item->parent() : found.proc->m_tree->invisibleRootItem();
        const int next = parent->indexOfChild(item) + 1;
        if (next < parent->childCount()) return HandleOf(parent->child(next));
    }
    return nullptr;
}

// The reverse of GetNextVisibleItem: a first child leads to its parent, others to the last open
// descendant of the sibling before. With A open over A1 and A2 and then B, B leads to A2. The
// first top-level item gives null.
HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM hItem) const
{
    Found found = Find(this, hItem);
    if (!found) return nullptr;
    QTreeWidgetItem* parent = found.item->parent() ? found.item->parent() : found.proc->m_tree->invisibleRootItem();
    const int index = parent->indexOfChild(found.item);
    if (index == 0) return HandleOf(found.item->parent());
    QTreeWidgetItem* item = parent->child(index - 1);
    while (item->isExpanded() && item->childCount() > 0) item = item->child(item->childCount() - 1);
    return HandleOf(item);
}

// The default answers FALSE leave mouse and keys to the widget's ordinary handling. A derived tree
// that returns nonzero takes the event, and is asked only in multiple selection.
BOOL CTreeCtrl::OnTreeMouse(UINT, UINT, CPoint) { return FALSE; }
BOOL CTreeCtrl::OnTreeKey(UINT, UINT) { return FALSE; }
void CTreeCtrl::OnTreeCollapsing(HTREEITEM) {}
