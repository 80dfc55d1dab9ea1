// Report lists on QTreeWidget: columns, rows with data, selection and focus, state images from an
// image list. Every change of a row's state, the program's or the user's, tells the parent
// LVN_ITEMCHANGED with the old and new states; clicks tell NM_CLICK and NM_DBLCLK, right clicks
// NM_RCLICK when the button is released (row -1 outside the rows).
#include "ControlKinds.h"
#include "Resources.h"

#include <QHeaderView>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kStateImageRole = Qt::UserRole + 2;   // the state image's index plus one, 0 none
constexpr int kKnownStateRole = Qt::UserRole + 3;   // the state last told to the parent

CWnd* WindowOf(QWidget* widget)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

}  // namespace

struct CImageList::Images {
    std::vector<QPixmap> pictures;
    int cx = 0;
    int cy = 0;
};

CImageList::CImageList() : m_images(std::make_unique<Images>()) {}
CImageList::~CImageList() = default;

BOOL CImageList::Create(UINT nBitmapID, int cx, int, COLORREF crMask)
{
    const AfxBitmapResource* bitmap = AfxFindBitmapResource(nBitmapID);
    if (!bitmap || cx <= 0) return FALSE;
    QImage image;
    if (!image.loadFromData(bitmap->encoded.data(), int(bitmap->encoded.size()))) return FALSE;
    image = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb mask = qRgb(int(crMask & 0xFF), int((crMask >> 8) & 0xFF), int((crMask >> 16) & 0xFF));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (mask & 0xFFFFFF)) image.setPixel(x, y, 0);
    m_images->pictures.clear();
    m_images->cx = cx;
    m_images->cy = image.height();
    for (int x = 0; x + cx <= image.width(); x += cx)
        m_images->pictures.push_back(QPixmap::fromImage(image.copy(x, 0, cx, image.height())));
    return TRUE;
}

int CImageList::GetImageCount() const { return int(m_images->pictures.size()); }

BOOL CImageList::GetImageSize(int& cx, int& cy) const
{
    cx = m_images->cx;
    cy = m_images->cy;
    return m_images->cx > 0;
}

namespace {

class ReportProc : public AfxControlProc {
public:
    explicit ReportProc(QTreeWidget* tree) : m_tree(tree) {}

    // Tells the parent of every row whose state differs from the one it last heard of.
    void TellChanges(CWnd* wnd)
    {
        for (int row = 0; row < m_tree->topLevelItemCount(); ++row) {
            QTreeWidgetItem* item = m_tree->topLevelItem(row);
            const UINT now = StateOf(item);
            const UINT known = item->data(0, kKnownStateRole).toUInt();
            if (now == known) continue;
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
        Clicked(wnd, item, column, code, m_tree->viewport()->mapFromGlobal(QCursor::pos()));
    }
    void Clicked(CWnd* wnd, QTreeWidgetItem* item, int column, UINT code, QPoint at)
    {
        NMLISTVIEW record;
        record.iItem = item ? m_tree->indexOfTopLevelItem(item) : -1;
        record.iSubItem = column;
        record.ptAction = POINT{at.x(), at.y()};
        AfxNotifyParent(wnd, code, record.hdr);
    }

    UINT StateOf(QTreeWidgetItem* item) const
    {
        UINT state = 0;
        if (item->isSelected()) state |= LVIS_SELECTED;
        if (m_tree->currentItem() == item) state |= LVIS_FOCUSED;
        return state | INDEXTOSTATEIMAGEMASK(item->data(0, kStateImageRole).toUInt());
    }

    // A press selects and focuses the row under it, as the user's click does.
    bool Handle(CWnd* wnd, UINT message, WPARAM, LPARAM lParam, LRESULT&) override
    {
        if (message != WM_LBUTTONDOWN) return false;
        QTreeWidgetItem* item = m_tree->itemAt(QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        if (!item) return true;
        {
            const QSignalBlocker blocker(m_tree);
            m_tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        TellChanges(wnd);
        Clicked(wnd, item, 0, NM_CLICK);
        return true;
    }

    QTreeWidget* m_tree;
    CImageList* m_stateImages = nullptr;
    DWORD m_extendedStyle = 0;
};

// Tells the list's parent of right clicks in the rows' area.
class RightClickFilter : public QObject {
public:
    RightClickFilter(QTreeWidget* tree, ReportProc* report) : QObject(tree), m_tree(tree), m_report(report) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::MouseButtonRelease) return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton) return false;
        const QPoint at = mouse->position().toPoint();
        QTreeWidgetItem* item = m_tree->itemAt(at);
        m_report->Clicked(WindowOf(m_tree), item, item ? m_tree->columnAt(at.x()) : 0, NM_RCLICK, at);
        return false;
    }

private:
    QTreeWidget* m_tree;
    ReportProc* m_report;
};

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

void ShowStateImage(ReportProc* proc, QTreeWidgetItem* item)
{
    const int index = int(item->data(0, kStateImageRole).toUInt()) - 1;
    const CImageList* images = proc->m_stateImages;
    if (images && index >= 0 && index < images->GetImageCount())
        item->setIcon(0, QIcon(images->GetImages().pictures[std::size_t(index)]));
    else
        item->setIcon(0, QIcon());
}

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
        if (!wnd || !AfxWindowAccess::HandlesMessage(wnd, message)) return false;
        const QPoint at = mouse->position().toPoint();
        AfxCallWindowProc(wnd, message, MK_LBUTTON, MAKELPARAM(at.x(), at.y()));
        return true;
    }

private:
    QTreeWidget* m_tree;
};

}  // namespace

AfxMadeControl AfxMakeListView(DWORD style, QWidget* parent)
{
    auto* tree = new AfxControlWidget<QTreeWidget>(parent);
    tree->setRootIsDecorated(false);
    tree->setUniformRowHeights(true);
    tree->setColumnCount(0);
    tree->setHeaderHidden(style & LVS_NOCOLUMNHEADER);
    tree->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                   : QAbstractItemView::ExtendedSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->viewport()->installEventFilter(new ViewportPresses(tree));
    auto proc = std::make_unique<ReportProc>(tree);
    ReportProc* report = proc.get();
    tree->control = std::move(proc);
    QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree, [tree, report] { report->TellChanges(WindowOf(tree)); });
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree, [tree, report] { report->TellChanges(WindowOf(tree)); });
    QObject::connect(tree, &QTreeWidget::itemClicked, tree, [tree, report](QTreeWidgetItem* item, int column) {
        report->Clicked(WindowOf(tree), item, column, NM_CLICK);
    });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [tree, report](QTreeWidgetItem* item, int column) {
        report->Clicked(WindowOf(tree), item, column, NM_DBLCLK);
    });
    tree->viewport()->installEventFilter(new RightClickFilter(tree, report));
    return {tree, std::make_unique<CListCtrl>()};
}

int CListCtrl::InsertColumn(int nCol, const char* heading, int nFormat, int nWidth)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return -1;
    const int count = tree->columnCount();
    const int at = std::clamp(nCol, 0, count);
    QStringList labels;
    for (int i = 0; i < count; ++i) labels << tree->headerItem()->text(i);
    labels.insert(at, QString::fromUtf8(heading ? heading : ""));
    tree->setColumnCount(count + 1);
    tree->setHeaderLabels(labels);
    const Qt::Alignment alignment = nFormat == LVCFMT_CENTER  ? Qt::AlignHCenter
                                    : nFormat == LVCFMT_RIGHT ? Qt::AlignRight
                                                              : Qt::AlignLeft;
    tree->headerItem()->setTextAlignment(at, int(alignment | Qt::AlignVCenter));
    tree->headerItem()->setData(at, Qt::UserRole, int(alignment));
    if (nWidth >= 0) tree->setColumnWidth(at, nWidth);
    return at;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    QTreeWidget* tree = TreeOf(this);
    return tree ? tree->columnWidth(nCol) : 0;
}

int CListCtrl::InsertItem(int nItem, const char* text)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return -1;
    const int at = std::clamp(nItem, 0, tree->topLevelItemCount());
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::fromUtf8(text ? text : ""));
    for (int column = 0; column < tree->columnCount(); ++column)
        item->setTextAlignment(column, tree->headerItem()->data(column, Qt::UserRole).toInt() | Qt::AlignVCenter);
    {
        const QSignalBlocker blocker(tree);
        tree->insertTopLevelItem(at, item);
    }
    return at;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    delete tree->takeTopLevelItem(nItem);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return FALSE;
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

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR data)
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    tree->topLevelItem(nItem)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return 0;
    return DWORD_PTR(tree->topLevelItem(nItem)->data(0, kDataRole).toULongLong());
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    ReportProc* proc = ProcOf(this);
    if (!proc || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount()) return FALSE;
    QTreeWidget* tree = proc->m_tree;
    QTreeWidgetItem* item = tree->topLevelItem(nItem);
    {
        const QSignalBlocker blocker(tree);
        if (nMask & LVIS_FOCUSED) {
            if (nState & LVIS_FOCUSED) tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
            else if (tree->currentItem() == item) tree->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
        }
        if (nMask & LVIS_SELECTED) {
            if ((nState & LVIS_SELECTED) && tree->selectionMode() == QAbstractItemView::SingleSelection)
                tree->clearSelection();
            item->setSelected(nState & LVIS_SELECTED);
        }
        if (nMask & LVIS_STATEIMAGEMASK) {
            item->setData(0, kStateImageRole, (nState & LVIS_STATEIMAGEMASK) >> 12);
            ShowStateImage(proc, item);
        }
    }
    tree->viewport()->update();
    proc->TellChanges(this);
    return TRUE;
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount()) return 0;
    return proc->StateOf(proc->m_tree->topLevelItem(nItem)) & nMask;
}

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
    if (!tree || nItem < 0 || nItem >= tree->topLevelItemCount()) return FALSE;
    tree->scrollToItem(tree->topLevelItem(nItem));
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int nItem, RECT* rect, UINT nCode) const
{
    ReportProc* proc = ProcOf(this);
    if (!proc || !rect || nItem < 0 || nItem >= proc->m_tree->topLevelItemCount()) return FALSE;
    QRect row = proc->m_tree->visualItemRect(proc->m_tree->topLevelItem(nItem));
    int iconWidth = 0;
    int iconHeight = 0;
    if (proc->m_stateImages) proc->m_stateImages->GetImageSize(iconWidth, iconHeight);
    // The state image stands left of the row's icon, which the lists here do not show.
    if (nCode == LVIR_ICON) row = QRect(row.left() + iconWidth, row.top(), 0, row.height());
    if (nCode == LVIR_LABEL) row.setLeft(row.left() + iconWidth);
    *rect = RECT{row.left(), row.top(), row.right() + 1, row.bottom() + 1};
    return TRUE;
}

int CListCtrl::HitTest(CPoint point) const
{
    QTreeWidget* tree = TreeOf(this);
    if (!tree) return -1;
    QTreeWidgetItem* item = tree->itemAt(QPoint(point.x, point.y));
    return item ? tree->indexOfTopLevelItem(item) : -1;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    ReportProc* proc = ProcOf(this);
    if (!proc) return 0;
    const DWORD previous = proc->m_extendedStyle;
    proc->m_extendedStyle = dwNewStyle;
    proc->m_tree->setAllColumnsShowFocus(dwNewStyle & LVS_EX_FULLROWSELECT);
    proc->m_tree->setStyleSheet((dwNewStyle & LVS_EX_GRIDLINES) ? "QTreeView::item { border: 1px solid #d0d0d0; }" : "");
    return previous;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    ReportProc* proc = ProcOf(this);
    return proc ? proc->m_extendedStyle : 0;
}

CImageList* CListCtrl::SetImageList(CImageList* imageList, int nImageListType)
{
    ReportProc* proc = ProcOf(this);
    if (!proc || nImageListType != LVSIL_STATE) return nullptr;
    CImageList* previous = proc->m_stateImages;
    proc->m_stateImages = imageList;
    int cx = 0;
    int cy = 0;
    if (imageList && imageList->GetImageSize(cx, cy)) proc->m_tree->setIconSize(QSize(cx, cy));
    for (int row = 0; row < proc->m_tree->topLevelItemCount(); ++row) ShowStateImage(proc, proc->m_tree->topLevelItem(row));
    return previous;
}
