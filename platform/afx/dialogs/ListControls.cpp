// Combo boxes (drop-down lists, drop-downs with an edit, sorted or not) and list boxes. The user's
// choice tells the parent CBN_SELCHANGE then CBN_SELENDOK (LBN_SELCHANGE for lists); typing into a
// combo's edit tells CBN_EDITCHANGE; the program's selection is silent.
#include "ControlKinds.h"
#include "Cp932.h"
#include "GdiDevice.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QStylePainter>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The role that holds the program's own number for an item, kept apart from Qt::UserRole. An item
// that was never given one reads back as 0, because an empty QVariant converts to 0.
constexpr int kItemDataRole = Qt::UserRole + 1;

// Finds the window object behind a Qt widget by a cross-cast to its site. The result is null for a
// widget that is no site, so the drawing code below tests it before use.
CWnd* WindowOf(QWidget* widget)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

// Where a text goes in a sorted list of texts, after its equals.
template <class TextAt>
int SortedPosition(int count, const std::string& text, TextAt textAt)
{
    // Walks up to the first greater text, which presumes the list is already in order. Adding "b"
    // to a, b, b, c passes three entries and gives 3, so equal texts keep the order in which they
    // were added.
    int at = 0;
    while (at < count && Cp932CompareNoCase(textAt(at), text) <= 0) ++at;
    return at;
}

// The first item after start (wrapping round) whose text equals the text or, unless exact, starts
// with it; letters of either case.
template <class TextAt>
int FindText(int count, int startAfter, const std::string& text, bool exact, TextAt textAt)
{
    const QString wanted = QString::fromStdString(text);
    // With three items and startAfter 1 the steps try 2, 0 and then 1, so the starting item itself
    // comes last. Any negative start counts as -1 and begins at item 0. An empty list never enters
    // the loop, so the modulo never sees a zero count.
    for (int step = 1; step <= count; ++step) {
        const int index = ((startAfter < 0 ? -1 : startAfter) + step) % count;
        const QString candidate = QString::fromStdString(textAt(index));
        if (exact ? candidate.compare(wanted, Qt::CaseInsensitive) == 0
                  : candidate.startsWith(wanted, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

// Answers the combo box messages by working on the Qt widget. The state it adds is what QComboBox
// does not keep in the platform's sense: whether the edit was typed into since the last selection,
// the length limit, and the last text that limit let through.
class ComboProc : public AfxControlProc {
public:
    ComboProc(QComboBox* combo, DWORD style) : m_combo(combo), m_sorted(style & CBS_SORT) {}

    // Runs when the user picks an item. m_edited has to be cleared before the parent is told,
    // since a handler of CBN_SELCHANGE that asks CB_GETCURSEL would otherwise get CB_ERR.
    void UserChose(CWnd* wnd)
    {
        if (beforeChoice) beforeChoice();
        m_edited = false;
        AfxNotifyParent(wnd, CBN_SELCHANGE);
        AfxNotifyParent(wnd, CBN_SELENDOK);
    }
    void UserTyped(CWnd* wnd)
    {
        // The limit is measured by Cp932Length and not in QString's characters; 0 means no limit.
        // With a limit of 4 and "abcd" accepted, typing "e" puts "abcd" back and the parent hears
        // nothing.
        if (m_limit > 0 && Cp932Length(CString(m_combo->lineEdit()->text().toStdString())) > m_limit) {
            const QSignalBlocker blocker(m_combo->lineEdit());
            m_combo->lineEdit()->setText(m_accepted);
            return;
        }
        m_accepted = m_combo->lineEdit()->text();
        // The typed text need no longer be that of the current item, so CB_GETCURSEL answers
        // CB_ERR from here until the next choice or selection.
        m_edited = true;
        AfxNotifyParent(wnd, CBN_EDITCHANGE);
    }

    bool Handle(CWnd*, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        const auto textAt = [this](int i) { return m_combo->itemText(i).toStdString(); };
        // Only the messages that carry a text follow this pointer. For the others lParam is an
        // output buffer or a plain number and must not be read through it. A null text counts as
        // an empty one.
        const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        const int count = m_combo->count();
        switch (message) {
        case WM_SETTEXT:
            if (m_combo->isEditable()) {
                // Setting the text from the program raises no signal of the edit, and the new text
                // becomes the one UserTyped falls back to when a later keystroke exceeds the
                // limit.
                const QSignalBlocker blocker(m_combo->lineEdit());
                m_combo->lineEdit()->setText(QString::fromUtf8(text));
                m_accepted = m_combo->lineEdit()->text();
            }
            result = TRUE;
            return true;
        case WM_GETTEXTLENGTH: result = LRESULT(ShownText().size()); return true;
        case WM_GETTEXT:
            result = LRESULT(AfxCopyText(ShownText(), reinterpret_cast<char*>(lParam), std::size_t(wParam)));
            return true;
        case CB_ADDSTRING:
        case CB_INSERTSTRING: {
            // An insertion index beyond the end is cut to the count and a negative one appends:
            // with three items both 10 and -1 give 3. Sorting applies to CB_ADDSTRING alone; an
            // insertion keeps the place asked for.
            int at = message == CB_INSERTSTRING && int(wParam) >= 0 ? std::min(int(wParam), count) : count;
            if (message == CB_ADDSTRING && m_sorted) at = SortedPosition(count, text, textAt);
            Silently([&] {
                // A first entry selects nothing, as in the platform's list, and the edit keeps its text.
                const bool noneChosen = m_combo->currentIndex() < 0;
                // Taken before the insertion, because selecting an item and then none again
                // replaces the edit's text; without this copy, filling the list would wipe what
                // the user had typed.
                const QString typed = m_combo->isEditable() ? m_combo->lineEdit()->text() : QString();
                m_combo->insertItem(at, QString::fromUtf8(text));
                if (!noneChosen) return;
                m_combo->setCurrentIndex(-1);
                if (m_combo->isEditable()) m_combo->lineEdit()->setText(typed);
            });
            result = at;
            return true;
        }
        case CB_DELETESTRING:
            if (int(wParam) < 0 || int(wParam) >= count) {
                result = CB_ERR;
                return true;
            }
            Silently([&] { m_combo->removeItem(int(wParam)); });
            result = m_combo->count();
            return true;
        case CB_RESETCONTENT: Silently([&] { m_combo->clear(); }); return true;
        case CB_GETCOUNT: result = count; return true;
        // Qt keeps its current index while the user types, so m_edited decides whether that index
        // still counts as a selection.
        case CB_GETCURSEL: result = m_edited ? CB_ERR : m_combo->currentIndex(); return true;
        case CB_SETCURSEL: {
            // Each index outside the list, -1 included, removes the selection. The answer is then
            // CB_ERR even when removing it was what the caller wanted.
            const int index = int(wParam) >= 0 && int(wParam) < count ? int(wParam) : -1;
            Select(index);
            result = index < 0 ? CB_ERR : index;
            return true;
        }
        case CB_GETLBTEXTLEN:
            result = int(wParam) >= 0 && int(wParam) < count ? LRESULT(textAt(int(wParam)).size()) : CB_ERR;
            return true;
        case CB_GETLBTEXT:
            if (int(wParam) < 0 || int(wParam) >= count) {
                result = CB_ERR;
                return true;
            }
            // The message carries no buffer size, so the text's length plus one for the terminator
            // is taken as its room. The caller must have asked CB_GETLBTEXTLEN first and allocated
            // that much, as GetLBText does.
            result = LRESULT(AfxCopyText(textAt(int(wParam)), reinterpret_cast<char*>(lParam),
                                         textAt(int(wParam)).size() + 1));
            return true;
        case CB_FINDSTRING:
        case CB_FINDSTRINGEXACT:
            // FindText reports no match as -1, the value of CB_ERR, so its result can be passed on
            // as it is.
            result = count ? FindText(count, int(wParam), text, message == CB_FINDSTRINGEXACT, textAt) : CB_ERR;
            return true;
        case CB_SELECTSTRING: {
            // Matches by the beginning of the text, as CB_FINDSTRING does. When nothing matches,
            // the present selection and the edit's text stay as they were.
            const int index = count ? FindText(count, int(wParam), text, false, textAt) : -1;
            if (index >= 0) Select(index);
            result = index;
            return true;
        }
        case CB_GETITEMDATA:
            result = int(wParam) >= 0 && int(wParam) < count
                         ? LRESULT(m_combo->itemData(int(wParam), kItemDataRole).toULongLong())
                         : CB_ERR;
            return true;
        case CB_SETITEMDATA:
            if (int(wParam) < 0 || int(wParam) >= count) {
                result = CB_ERR;
                return true;
            }
            m_combo->setItemData(int(wParam), QVariant::fromValue<qulonglong>(qulonglong(lParam)), kItemDataRole);
            return true;
        case CB_LIMITTEXT: m_limit = int(wParam); result = TRUE; return true;
        // itemHeight is set only for an owner-drawn combo, whose object is asked for the height;
        // the others answer with the height of their font.
        case CB_GETITEMHEIGHT: result = itemHeight ? itemHeight() : m_combo->fontMetrics().height(); return true;
        case CB_SHOWDROPDOWN:
            if (wParam) m_combo->showPopup();
            else m_combo->hidePopup();
            result = TRUE;
            return true;
        case CB_GETDROPPEDSTATE: result = m_combo->view()->isVisible() ? TRUE : FALSE; return true;
        default: return false;
        }
    }

private:
    // Makes a change on the program's behalf with the signals of the combo and of its edit held
    // back until it is done. A drop-down list has no edit; QSignalBlocker accepts the null pointer
    // and does nothing.
    template <class F>
    void Silently(F change)
    {
        const QSignalBlocker blocker(m_combo);
        const QSignalBlocker editBlocker(m_combo->lineEdit());
        change();
    }
    // The program's way to select, used by CB_SETCURSEL and CB_SELECTSTRING. It ends the typed
    // state and takes the edit's new text as the accepted one, so a later keystroke over the limit
    // restores this selection's text and not an older one.
    void Select(int index)
    {
        Silently([&] {
            m_combo->setCurrentIndex(index);
            if (m_combo->isEditable() && index < 0) m_combo->lineEdit()->clear();
        });
        m_edited = false;
        if (m_combo->isEditable()) m_accepted = m_combo->lineEdit()->text();
    }
    // An editable combo shows whatever its edit holds, whether or not an item has that text. A
    // drop-down list shows its current item, or an empty text when none is chosen.
    std::string ShownText() const
    {
        if (m_combo->isEditable()) return m_combo->lineEdit()->text().toStdString();
        return m_combo->currentIndex() >= 0 ? m_combo->currentText().toStdString() : std::string();
    }

public:
    // Runs before the parent hears of a choice.
    std::function<void()> beforeChoice;
    // The items' height, where the box's class decides it.
    std::function<int()> itemHeight;

private:
    QComboBox* m_combo;
    bool m_sorted;
    // True from the user's typing until an item is chosen or selected.
    bool m_edited = false;
    int m_limit = 0;
    // The last text of the edit that was within the limit.
    QString m_accepted;
};

// Answers the list box messages on a QListWidget. Presses and double clicks handled here notify
// the parent, while the remaining messages work with the widget's signals blocked.
class ListBoxProc : public AfxControlProc {
public:
    ListBoxProc(QListWidget* list, DWORD style)
        : m_list(list), m_sorted(style & LBS_SORT), m_ownerDrawn(style & LBS_OWNERDRAWFIXED)
    {
    }

    // The height given to the rows of an owner-drawn list through their size hints;
    // LB_SETITEMHEIGHT keeps it at 1 or more.
    int m_itemHeight = 16;

    // The row under a point of the list's client area, -1 when none.
    int RowAt(LPARAM lParam) const
    {
        // The point counts from the list's own corner, but itemAt wants it from the viewport,
        // which lies inside the frame. With the viewport at (1, 1), the point (5, 20) becomes (4,
        // 19).
        const QPoint at = QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)) - m_list->viewport()->geometry().topLeft();
        const QListWidgetItem* item = m_list->itemAt(at);
        return item ? m_list->row(item) : -1;
    }

    bool Handle(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        // The default handling of presses a list's own handlers passed on.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
            // This part comes before the general signal blocker because it acts for the user: the
            // parent must hear of it. A press on the row that is already current, or below the
            // rows, only takes the focus.
            const int row = RowAt(lParam);
            if (message == WM_LBUTTONDBLCLK) {
                if (row >= 0) AfxNotifyParent(wnd, LBN_DBLCLK);
            } else if (row >= 0 && row != m_list->currentRow()) {
                {
                    // AfxMakeListBox ties currentRowChanged to LBN_SELCHANGE. Without the blocker
                    // the parent would be told twice, once by the signal and once by the call
                    // below.
                    const QSignalBlocker blocker(m_list);
                    m_list->setCurrentRow(row);
                }
                AfxNotifyParent(wnd, LBN_SELCHANGE);
            }
            m_list->setFocus();
            result = 0;
            return true;
        }
        const auto textAt = [this](int i) { return m_list->item(i)->text().toStdString(); };
        const char* text = lParam ? reinterpret_cast<const char*>(lParam) : "";
        const int count = m_list->count();
        const int index = int(wParam);
        const bool valid = index >= 0 && index < count;
        // Stays in force until Handle returns, so selecting, filling or clearing the list from the
        // program sends no LBN_SELCHANGE through the currentRowChanged connection.
        const QSignalBlocker blocker(m_list);
        switch (message) {
        case LB_ADDSTRING:
        case LB_INSERTSTRING: {
            int at = message == LB_INSERTSTRING && index >= 0 ? std::min(index, count) : count;
            if (message == LB_ADDSTRING && m_sorted) at = SortedPosition(count, text, textAt);
            m_list->insertItem(at, QString::fromUtf8(text));
            // Only the height of the hint matters, since OwnerDrawnRows gives each row the
            // viewport's full width. A new row needs the hint at once, or it would get the style's
            // height instead of the one that was set.
            if (m_ownerDrawn) m_list->item(at)->setSizeHint(QSize(1, m_itemHeight));
            result = at;
            return true;
        }
        case LB_DELETESTRING:
            // takeItem removes the row from the list and hands its ownership over, so it has to be
            // deleted here.
            if (valid) delete m_list->takeItem(index);
            result = valid ? m_list->count() : LB_ERR;
            return true;
        case LB_RESETCONTENT: m_list->clear(); return true;
        case LB_GETCOUNT: result = count; return true;
        case LB_GETCURSEL: result = m_list->currentRow(); return true;
        case LB_SETCURSEL:
            // An invalid index takes away the current row, and clearSelection then drops the rows
            // still marked selected, which in a multiple-selection list do not depend on the
            // current one.
            m_list->setCurrentRow(valid ? index : -1);
            if (!valid) m_list->clearSelection();
            result = valid ? index : LB_ERR;
            return true;
        case LB_GETSEL: {
            // The row travels in lParam for LB_GETSEL and LB_SETSEL, as GetSel and SetSel send it,
            // so the index and valid computed above from wParam do not apply to these two.
            const int row = int(lParam);
            result = row >= 0 && row < count ? (m_list->item(row)->isSelected() ? 1 : 0) : LB_ERR;
            return true;
        }
        case LB_SETSEL: {
            const int row = int(lParam);
            // A negative row addresses the whole list: SetSel(-1, FALSE) deselects every row.
            for (int i = 0; i < count; ++i)
                if (row < 0 || i == row) m_list->item(i)->setSelected(wParam != 0);
            return true;
        }
        case LB_GETTEXTLEN: result = valid ? LRESULT(textAt(index).size()) : LB_ERR; return true;
        case LB_GETTEXT:
            result = valid ? LRESULT(AfxCopyText(textAt(index), reinterpret_cast<char*>(lParam), textAt(index).size() + 1))
                           : LB_ERR;
            return true;
        case LB_FINDSTRINGEXACT: result = count ? FindText(count, index, text, true, textAt) : LB_ERR; return true;
        case LB_GETITEMDATA:
            result = valid ? LRESULT(m_list->item(index)->data(kItemDataRole).toULongLong()) : LB_ERR;
            return true;
        case LB_SETITEMDATA:
            if (valid) m_list->item(index)->setData(kItemDataRole, QVariant::fromValue<qulonglong>(qulonglong(lParam)));
            result = valid ? 0 : LB_ERR;
            return true;
        case LB_GETITEMRECT: {
            if (!valid || !lParam) {
                result = LB_ERR;
                return true;
            }
            // The rows lie in the viewport, inside the list's frame, across its width.
            const QRect viewport = m_list->viewport()->geometry();
            // Moves the rectangle from the viewport's to the list's coordinates. QRect's right and
            // bottom are the last pixels inside, RECT's the first ones outside, hence the + 1.
            // With the viewport at (1, 1) and rows 16 high, row 2 of an unscrolled list covers 32
            // to 47 there and is reported as top 33, bottom 49.
            const QRect rect = m_list->visualItemRect(m_list->item(index)).translated(viewport.topLeft());
            *reinterpret_cast<RECT*>(lParam) = RECT{viewport.left(), rect.top(), viewport.right() + 1, rect.bottom() + 1};
            result = 1;
            return true;
        }
        case LB_SETITEMHEIGHT:
            // The height comes in the low word; 0 is raised to 1 so that a row never vanishes.
            // Existing rows of an owner-drawn list are changed too, and later ones take the value
            // when they are added.
            m_itemHeight = std::max(int(LOWORD(lParam)), 1);
            if (m_ownerDrawn)
                for (int i = 0; i < count; ++i) m_list->item(i)->setSizeHint(QSize(1, m_itemHeight));
            result = 0;
            return true;
        case LB_GETITEMHEIGHT: result = m_itemHeight; return true;
        case LB_ITEMFROMPOINT: {
            const int row = RowAt(lParam);
            // Outside the rows the high word is 1 and the low word names the last row, or 0 in an
            // empty list. With five rows a point below them gives MAKELONG(4, 1), which
            // ItemFromPoint takes apart again.
            result = row >= 0 ? LRESULT(row) : LRESULT(MAKELONG(std::max(count - 1, 0), 1));
            return true;
        }
        default: return false;
        }
    }

private:
    QListWidget* m_list;
    bool m_sorted;
    bool m_ownerDrawn;
};

// An owner-drawn list box: its object paints the rows into a picture of the viewport, which is then
// shown; left presses and double clicks reach the list's window when its handlers take them.
class OwnerDrawnRows : public QObject {
public:
    // The filter is a child of the list and goes with it. The viewport is held by a QPointer
    // because it is destroyed separately: an event that arrives afterwards finds null instead of a
    // dangling pointer.
    explicit OwnerDrawnRows(QListWidget* list) : QObject(list), m_list(list), m_viewport(list->viewport()) {}

    // Installed on both the list and its viewport, so it first has to tell which of them the event
    // is for. Returning false leaves the event to Qt; returning true means it has been dealt with
    // here.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's invalidation repaints the list's frame: the rows inside it are drawn again too.
        if (watched == m_list && event->type() == QEvent::Paint) {
            // Only schedules a paint of the viewport, which comes back to this filter as an event
            // of its own. The list's paint goes on, so the frame is still drawn.
            if (m_viewport) m_viewport->update();
            return false;
        }
        if (!m_viewport || watched != m_viewport.data()) return false;
        auto* box = dynamic_cast<CListBox*>(WindowOf(m_list));
        if (!box) return false;
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return false;
            const UINT message = event->type() == QEvent::MouseButtonPress ? WM_LBUTTONDOWN : WM_LBUTTONDBLCLK;
            // Without a handler in the list's class the press goes on to Qt, which selects the row
            // and raises the signals that notify the parent.
            if (!AfxWindowAccess::HandlesMessage(box, message)) return false;
            // The reverse of the shift in RowAt: with the viewport at (1, 1), a press at (4, 19)
            // in it is sent as (5, 20). The two have to stay in step, or a press passed on by the
            // handler would find the wrong row.
            const QPoint at = mouse->position().toPoint() + m_viewport->geometry().topLeft();
            AfxCallWindowProc(box, message, MK_LBUTTON, MAKELPARAM(at.x(), at.y()));
            // Qt must not see the press as well, or it would change the selection on its own even
            // where the handler decided against it.
            return true;
        }
        if (event->type() != QEvent::Paint) return false;
        QWidget* viewport = m_list->viewport();
        CDC dc;
        // A viewport without width or height still asks for a picture of one pixel. If no picture
        // can be made, the paint is left to Qt.
        if (!dc.CreateMemoryDC(std::max(viewport->width(), 1), std::max(viewport->height(), 1))) return false;
        dc.FillSolidRect(CRect(0, 0, viewport->width(), viewport->height()), GetSysColor(COLOR_WINDOW));
        for (int row = 0; row < m_list->count(); ++row) {
            QListWidgetItem* item = m_list->item(row);
            const QRect rect = m_list->visualItemRect(item);
            // Rows scrolled out of view are skipped, so DrawItem is called only for those that
            // show at least in part.
            if (!rect.isValid() || !rect.intersects(viewport->rect())) continue;
            DRAWITEMSTRUCT draw;
            draw.CtlType = ODT_LISTBOX;
            draw.CtlID = UINT(box->GetDlgCtrlID());
            draw.itemID = UINT(row);
            draw.itemAction = ODA_DRAWENTIRE;
            draw.itemState = (item->isSelected() ? ODS_SELECTED : 0) |
                             (row == m_list->currentRow() && m_list->hasFocus() ? ODS_FOCUS : 0);
            draw.hwndItem = box->m_hWnd;
            draw.hDC = dc.GetSafeHdc();
            draw.rcItem = RECT{0, rect.top(), viewport->width(), rect.bottom() + 1};
            draw.itemData = ULONG_PTR(item->data(kItemDataRole).toULongLong());
            box->DrawItem(&draw);
        }
        // The finished picture is shown in one go after the rows are drawn. The event ends here,
        // since Qt's own painting of the rows would cover it.
        QPainter painter(viewport);
        painter.drawImage(0, 0, dc.GetSafeHdc()->image);
        return true;
    }

private:
    QListWidget* m_list;
    QPointer<QWidget> m_viewport;
};

// The drawing side of an owner-drawn combo box: its object draws each item, and the selection field, into a
// picture of the item's size that the widget then shows.
class OwnerDrawing {
public:
    explicit OwnerDrawing(QComboBox* combo) : m_combo(combo) {}

    // The height every item has, asked of the object the first time it is needed.
    int ItemHeight()
    {
        // A negative value means not asked yet. As long as the combo has no window object the
        // font's height serves and is not stored, so the object is still asked once it is there.
        if (m_itemHeight >= 0) return m_itemHeight;
        auto* box = dynamic_cast<CComboBox*>(WindowOf(m_combo));
        if (!box) return m_combo->fontMetrics().height();
        MEASUREITEMSTRUCT measure;
        measure.CtlType = ODT_COMBOBOX;
        measure.CtlID = UINT(box->GetDlgCtrlID());
        measure.itemWidth = UINT(m_combo->width());
        // Set beforehand, so that the font's height remains when neither the object nor its parent
        // fills in another.
        measure.itemHeight = UINT(m_combo->fontMetrics().height());
        box->MeasureItem(&measure);
        m_itemHeight = int(measure.itemHeight);
        return m_itemHeight;
    }

    // Draws the item (-1: none) in the place of the painter's device.
    void Draw(QPainter& painter, const QRect& place, int item, UINT state, bool listItem)
    {
        auto* box = dynamic_cast<CComboBox*>(WindowOf(m_combo));
        CDC dc;
        if (!box || place.width() <= 0 || place.height() <= 0 || !dc.CreateMemoryDC(place.width(), place.height()))
            return;
        dc.FillSolidRect(CRect(0, 0, place.width(), place.height()), GetSysColor(COLOR_WINDOW));
        UINT action = ODA_DRAWENTIRE;
        // Remembers for each list item whether it was last drawn selected. Item 2 drawn first
        // unselected grows the table to three entries and stores 0 with ODA_DRAWENTIRE; drawn next
        // as selected it differs and gets ODA_SELECT; drawn selected once more it is
        // ODA_DRAWENTIRE again. The selection field leaves the table alone.
        if (listItem && item >= 0) {
            if (std::size_t(item) >= m_drawnSelected.size()) m_drawnSelected.resize(std::size_t(item) + 1, -1);
            const int selected = (state & ODS_SELECTED) ? 1 : 0;
            if (m_drawnSelected[std::size_t(item)] >= 0 && m_drawnSelected[std::size_t(item)] != selected)
                action = ODA_SELECT;
            m_drawnSelected[std::size_t(item)] = selected;
        }
        DRAWITEMSTRUCT draw;
        draw.CtlType = ODT_COMBOBOX;
        draw.CtlID = UINT(box->GetDlgCtrlID());
        draw.itemID = UINT(item);
        draw.itemAction = action;
        draw.itemState = state;
        draw.hwndItem = box->m_hWnd;
        draw.hDC = dc.GetSafeHdc();
        // The object draws from (0, 0) of a picture of the item's size, which is then placed at
        // the item's position. That picture starts out blank each time, so DrawItem has to draw
        // the whole item even for ODA_SELECT.
        draw.rcItem = RECT{0, 0, place.width(), place.height()};
        draw.itemData = item >= 0 ? ULONG_PTR(m_combo->itemData(item, kItemDataRole).toULongLong()) : 0;
        box->DrawItem(&draw);
        painter.drawImage(place.topLeft(), dc.GetSafeHdc()->image);
    }
    // The list changed: no item has been drawn yet.
    void Forget() { m_drawnSelected.clear(); }

private:
    QComboBox* m_combo;
    int m_itemHeight = -1;
    std::vector<int> m_drawnSelected;   // per item: 1 last drawn selected, 0 not, -1 never drawn
};

// The delegate that sends the painting and the height of the dropped list's items to the combo's
// OwnerDrawing. It does not own that object, which is a member of the combo that is also the
// delegate's parent.
class OwnerDrawnItems : public QStyledItemDelegate {
public:
    OwnerDrawnItems(QComboBox* combo, OwnerDrawing* drawing) : QStyledItemDelegate(combo), m_drawing(drawing) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Translates Qt's state into the platform's bits. The disabled bit works the other way
        // round: it is set when State_Enabled is missing.
        const UINT state = ((option.state & QStyle::State_Selected) ? ODS_SELECTED : 0) |
                           ((option.state & QStyle::State_HasFocus) ? ODS_FOCUS : 0) |
                           ((option.state & QStyle::State_Enabled) ? 0 : ODS_DISABLED);
        m_drawing->Draw(*painter, option.rect, index.row(), state, true);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), m_drawing->ItemHeight());
    }

private:
    OwnerDrawing* m_drawing;
};

// A combo box whose empty list still drops, as the platform's list does: an empty list under the field that Esc or
// a click elsewhere closes. Esc in it closes only the list; with nothing dropped it would be the dialog's Cancel.
class DropDownCombo : public AfxControlWidget<QComboBox> {
public:
    using AfxControlWidget<QComboBox>::AfxControlWidget;

    void showPopup() override
    {
        // QComboBox drops nothing when it has no items, so only a filled list goes to the base.
        if (count() > 0) {
            AfxControlWidget<QComboBox>::showPopup();
            return;
        }
        if (!m_emptyList) {
            // Made at the first need and reused after that. As a Qt::Popup it closes itself on Esc
            // or a click outside, and as the combo's child it is deleted with it.
            m_emptyList = new QFrame(this, Qt::Popup);
            m_emptyList->setFrameShape(QFrame::Box);
            m_emptyList->setAutoFillBackground(true);
            m_emptyList->setBackgroundRole(QPalette::Base);
        }
        // A popup is placed in screen coordinates, hence mapToGlobal. It is as wide as the combo
        // and one text line plus 4 high: under a combo of 120 by 22 at (300, 200) with a font 15
        // high it lies at (300, 222), 120 by 19.
        m_emptyList->setGeometry(QRect(mapToGlobal(QPoint(0, height())), QSize(width(), fontMetrics().height() + 4)));
        m_emptyList->show();
    }
    void hidePopup() override
    {
        // Either list may be the one that is open, so both are told to close.
        if (m_emptyList) m_emptyList->hide();
        AfxControlWidget<QComboBox>::hidePopup();
    }

private:
    QPointer<QFrame> m_emptyList;
};

// A combo whose items and selection field are drawn by its window object. The same OwnerDrawing
// serves the delegate in the dropped list and paintEvent in the field, so both use one measured
// height.
class OwnerDrawnCombo : public DropDownCombo {
public:
    explicit OwnerDrawnCombo(QWidget* parent) : DropDownCombo(parent), drawing(this)
    {
        setItemDelegate(new OwnerDrawnItems(this, &drawing));
        // The drawn states are kept by item number. Once rows go, the numbers belong to other
        // items, and an old state would wrongly turn a first drawing into ODA_SELECT.
        QObject::connect(model(), &QAbstractItemModel::modelReset, this, [this] { drawing.Forget(); });
        QObject::connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { drawing.Forget(); });
    }

    OwnerDrawing drawing;

    // Has the object draw the chosen item as the selected, focused field. The image is thrown
    // away: what counts is that DrawItem has run before the parent is notified. The visible field
    // is painted later by paintEvent.
    void DrawChosen()
    {
        if (currentIndex() < 0) return;
        QImage field(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
        QPainter painter(&field);
        drawing.Draw(painter, field.rect(), currentIndex(), ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS, false);
    }

protected:
    // The frame and the arrow as the style draws them, the selection field by the object.
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The style gets neither text nor icon, so it draws only the frame and the arrow and
        // nothing shows beneath the object's drawing.
        option.currentText.clear();
        option.currentIcon = QIcon();
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        const UINT state = ODS_COMBOBOXEDIT | (hasFocus() ? ODS_SELECTED | ODS_FOCUS : 0) | (isEnabled() ? 0 : ODS_DISABLED);
        // With nothing chosen the object is not called and the field stays as the style drew it.
        if (currentIndex() >= 0) drawing.Draw(painter, field, currentIndex(), state, false);
    }
};

}  // namespace

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, "COMBOBOX", "", dwStyle, rect, pParentWnd, nID);
}

// By default the drawing is passed to the parent, with the control's id in wParam. SendMessage
// returns only when the parent is done, so the structure may live on the caller's stack and its
// picture is complete afterwards.
void CComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_DRAWITEM, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(lpDrawItemStruct));
}

// Passed on in the same way; the parent writes the height into the structure itself, from which
// ItemHeight reads it after the call.
void CComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_MEASUREITEM, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(lpMeasureItemStruct));
}

AfxMadeControl AfxMakeComboBox(DWORD style, QWidget* parent)
{
    auto* combo = (style & CBS_OWNERDRAWFIXED) ? new OwnerDrawnCombo(parent) : new DropDownCombo(parent);
    // The two low bits form one number, not two flags: CBS_DROPDOWNLIST is 3 and contains the bits
    // of both CBS_SIMPLE and CBS_DROPDOWN, so the kind has to be compared as a whole.
    const DWORD kind = style & 0x3;
    combo->setEditable(kind == CBS_DROPDOWN || kind == CBS_SIMPLE);
    // Otherwise Enter in the edit would make QComboBox add the typed text to the list as a new
    // item.
    if (combo->isEditable()) combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    auto proc = std::make_unique<ComboProc>(combo, style);
    // The handlers below need the proc after its ownership has moved to combo->control. Moving the
    // unique_ptr leaves the object where it is, so this pointer holds as long as the combo keeps
    // that control.
    ComboProc* kindProc = proc.get();
    if (auto* owner = dynamic_cast<OwnerDrawnCombo*>(combo)) {
        // As the platform's list does, the chosen item is drawn selected in the field before the parent hears.
        kindProc->beforeChoice = [owner] {
            owner->DrawChosen();
            owner->update();
        };
        kindProc->itemHeight = [owner] { return owner->drawing.ItemHeight(); };
    }
    combo->control = std::move(proc);
    // activated comes from the user's choice, also when the same item is picked again, and not
    // from setCurrentIndex. Likewise textEdited comes from typing and not from setText, which
    // keeps the program's changes silent.
    QObject::connect(combo, &QComboBox::activated, combo, [combo, kindProc] { kindProc->UserChose(WindowOf(combo)); });
    if (combo->isEditable())
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                         [combo, kindProc] { kindProc->UserTyped(WindowOf(combo)); });
    return {combo, std::make_unique<CComboBox>()};
}

AfxMadeControl AfxMakeListBox(DWORD style, QWidget* parent)
{
    auto* list = new AfxControlWidget<QListWidget>(parent);
    list->setSelectionMode((style & LBS_MULTIPLESEL) ? QAbstractItemView::MultiSelection
                                                     : QAbstractItemView::SingleSelection);
    list->control = std::make_unique<ListBoxProc>(list, style);
    if (style & LBS_OWNERDRAWFIXED) {
        list->setUniformItemSizes(true);
        auto* rows = new OwnerDrawnRows(list);
        // The viewport's events bring the rows' painting and the mouse; the list's own tell when
        // its frame is repainted. OwnerDrawnRows needs both.
        list->viewport()->installEventFilter(rows);
        list->installEventFilter(rows);
    }
    // Reports the changes Qt makes for the user's mouse and keys; those made in
    // ListBoxProc::Handle are blocked from coming here. A press or double click that
    // OwnerDrawnRows passes to the list's class does not reach Qt, so it is not reported a second
    // time.
    QObject::connect(list, &QListWidget::currentRowChanged, list,
                     [list] { AfxNotifyParent(WindowOf(list), LBN_SELCHANGE); });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                     [list] { AfxNotifyParent(WindowOf(list), LBN_DBLCLK); });
    return {list, std::make_unique<CListBox>()};
}

namespace {
// The members below go through the window's messages, so a call and a message sent directly get
// the same treatment. The result is cast to T: CB_ERR and LB_ERR stay -1 as an int but become the
// largest value as a DWORD_PTR.
template <class T>
T Send(const CWnd* wnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return T(::SendMessage(wnd->m_hWnd, message, wParam, lParam));
}
// A null text is sent as an empty one, so AddString with null adds an empty item.
LPARAM TextParam(const char* text) { return reinterpret_cast<LPARAM>(text ? text : ""); }
}  // namespace

int CComboBox::AddString(const char* text) { return Send<int>(this, CB_ADDSTRING, 0, TextParam(text)); }
int CComboBox::InsertString(int nIndex, const char* text)
{
    return Send<int>(this, CB_INSERTSTRING, WPARAM(nIndex), TextParam(text));
}
// Returns the number of items left, or CB_ERR for an index outside the list.
int CComboBox::DeleteString(UINT nIndex) { return Send<int>(this, CB_DELETESTRING, nIndex); }
void CComboBox::ResetContent() { SendMessage(CB_RESETCONTENT); }
int CComboBox::GetCount() const { return Send<int>(this, CB_GETCOUNT); }
int CComboBox::GetCurSel() const { return Send<int>(this, CB_GETCURSEL); }
int CComboBox::SetCurSel(int nSelect) { return Send<int>(this, CB_SETCURSEL, WPARAM(nSelect)); }
int CComboBox::GetLBTextLen(int nIndex) const { return Send<int>(this, CB_GETLBTEXTLEN, WPARAM(nIndex)); }
void CComboBox::GetLBText(int nIndex, CString& text) const
{
    // The length is asked first to size the buffer: "abc" gives 3, a buffer of 4 with the
    // terminator, and 3 characters copied. An index outside the list leaves the caller's text
    // empty.
    const int length = GetLBTextLen(nIndex);
    text.clear();
    if (length < 0) return;
    std::string buffer(std::size_t(length) + 1, '\0');
    Send<int>(this, CB_GETLBTEXT, WPARAM(nIndex), reinterpret_cast<LPARAM>(buffer.data()));
    text.assign(buffer.data(), std::size_t(length));
}
// Pass -1 to search from the first item; the search wraps round and compares beginnings without
// regard to case.
int CComboBox::FindString(int nStartAfter, const char* text) const
{
    return Send<int>(this, CB_FINDSTRING, WPARAM(nStartAfter), TextParam(text));
}
int CComboBox::FindStringExact(int nIndexStart, const char* text) const
{
    return Send<int>(this, CB_FINDSTRINGEXACT, WPARAM(nIndexStart), TextParam(text));
}
int CComboBox::SelectString(int nStartAfter, const char* text)
{
    return Send<int>(this, CB_SELECTSTRING, WPARAM(nStartAfter), TextParam(text));
}
// An index outside the list gives DWORD_PTR(-1), which cannot be told from a stored -1.
DWORD_PTR CComboBox::GetItemData(int nIndex) const { return Send<DWORD_PTR>(this, CB_GETITEMDATA, WPARAM(nIndex)); }
int CComboBox::SetItemData(int nIndex, DWORD_PTR data)
{
    return Send<int>(this, CB_SETITEMDATA, WPARAM(nIndex), LPARAM(data));
}
// The index has no influence, as all items share one height.
int CComboBox::GetItemHeight(int nIndex) const { return Send<int>(this, CB_GETITEMHEIGHT, WPARAM(nIndex)); }
// Affects later typing only: neither the text already in the edit nor one set by the program is
// shortened. 0 lifts the limit.
BOOL CComboBox::LimitText(int nMaxChars) { return Send<BOOL>(this, CB_LIMITTEXT, WPARAM(nMaxChars)); }
void CComboBox::ShowDropDown(BOOL bShowIt) { Send<BOOL>(this, CB_SHOWDROPDOWN, WPARAM(bShowIt)); }
BOOL CComboBox::GetDroppedState() const { return Send<BOOL>(this, CB_GETDROPPEDSTATE); }

// Takes a picture of the rows of an open list. Both sizes are set to 0 first, so a handle that is
// no combo box, or one whose list is closed, gives no pixels and 0 by 0.
std::vector<COLORREF> AfxGrabDroppedListPixels(HWND combo, int* width, int* height)
{
    *width = *height = 0;
    auto* box = combo ? qobject_cast<QComboBox*>(AfxWidgetOf(combo)) : nullptr;
    if (!box || !box->view()->isVisible()) return {};
    QAbstractItemView* list = box->view();
    QRect rows = list->viewport()->rect();
    const QModelIndex first = list->indexAt(QPoint(0, 0));
    // Starts the picture at the top edge of the row found in the viewport's corner; with no row
    // there the whole viewport is taken.
    if (first.isValid()) rows.setTop(list->visualRect(first).top());
    return AfxPixelsOf(list->viewport()->grab(rows).toImage(), width, height);
}

int CListBox::AddString(const char* text) { return Send<int>(this, LB_ADDSTRING, 0, TextParam(text)); }
int CListBox::InsertString(int nIndex, const char* text)
{
    return Send<int>(this, LB_INSERTSTRING, WPARAM(nIndex), TextParam(text));
}
int CListBox::DeleteString(UINT nIndex) { return Send<int>(this, LB_DELETESTRING, nIndex); }
void CListBox::ResetContent() { SendMessage(LB_RESETCONTENT); }
int CListBox::GetCount() const { return Send<int>(this, LB_GETCOUNT); }
int CListBox::GetCurSel() const { return Send<int>(this, LB_GETCURSEL); }
int CListBox::SetCurSel(int nSelect) { return Send<int>(this, LB_SETCURSEL, WPARAM(nSelect)); }
int CListBox::GetSel(int nIndex) const { return Send<int>(this, LB_GETSEL, 0, LPARAM(nIndex)); }
int CListBox::SetSel(int nIndex, BOOL bSelect) { return Send<int>(this, LB_SETSEL, WPARAM(bSelect), LPARAM(nIndex)); }
void CListBox::GetText(int nIndex, CString& text) const
{
    // The same two steps as in CComboBox::GetLBText: the length first, then the text into a buffer
    // with room for its terminator.
    const int length = Send<int>(this, LB_GETTEXTLEN, WPARAM(nIndex));
    text.clear();
    if (length < 0) return;
    std::string buffer(std::size_t(length) + 1, '\0');
    Send<int>(this, LB_GETTEXT, WPARAM(nIndex), reinterpret_cast<LPARAM>(buffer.data()));
    text.assign(buffer.data(), std::size_t(length));
}
int CListBox::FindStringExact(int nIndexStart, const char* text) const
{
    return Send<int>(this, LB_FINDSTRINGEXACT, WPARAM(nIndexStart), TextParam(text));
}
DWORD_PTR CListBox::GetItemData(int nIndex) const { return Send<DWORD_PTR>(this, LB_GETITEMDATA, WPARAM(nIndex)); }
int CListBox::SetItemData(int nIndex, DWORD_PTR data)
{
    return Send<int>(this, LB_SETITEMDATA, WPARAM(nIndex), LPARAM(data));
}
// The rectangle is in the list's client coordinates. A null rect or an index outside the list
// gives LB_ERR and writes nothing.
int CListBox::GetItemRect(int nIndex, RECT* rect) const
{
    return Send<int>(this, LB_GETITEMRECT, WPARAM(nIndex), reinterpret_cast<LPARAM>(rect));
}
// The height applies to the whole list whatever the index.
int CListBox::SetItemHeight(int nIndex, UINT cyItemHeight)
{
    return Send<int>(this, LB_SETITEMHEIGHT, WPARAM(nIndex), MAKELPARAM(cyItemHeight, 0));
}
int CListBox::GetItemHeight(int nIndex) const { return Send<int>(this, LB_GETITEMHEIGHT, WPARAM(nIndex)); }
UINT CListBox::ItemFromPoint(CPoint point, BOOL& bOutside) const
{
    const UINT result = Send<UINT>(this, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
    // The high word is the flag and the low word the row. For a point outside a list of five rows
    // this gives 4 with bOutside TRUE, so callers must check bOutside before trusting the row.
    bOutside = HIWORD(result) ? TRUE : FALSE;
    return LOWORD(result);
}
// Unlike the combo's, it does not ask the parent: an owner-drawn list whose class does not
// override it shows only the window colour that OwnerDrawnRows fills in.
void CListBox::DrawItem(LPDRAWITEMSTRUCT) {}
