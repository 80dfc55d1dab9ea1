/*
 * Keeps a stack of scripted responders, linked through g_current and m_previous, and plays their
 * queued answers against live dialogs. AnswerRun takes the front entry, checks its dialog id and
 * hands the answer a CDialogDriver, which finds controls by id and acts on their Qt widgets.
 * Values are set through widget calls or window messages, while keys and pointer actions become Qt
 * events sent synchronously to a receiver. A script that does not fit the run aborts the process.
 */
#include "DialogResponder.h"

#include "ControlKinds.h"
#include "Dialog.h"
#include "WindowWidget.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Top of the responder stack: the innermost live responder, or null. A plain global without a
// lock, so responders belong to one thread.
CDialogResponder* g_current = nullptr;

[[noreturn]] void Fail(UINT runId, const char* why)
{
    std::fprintf(stderr, "Modal run of dialog %u: %s.\n", runId, why);
    std::fflush(stderr);
    std::abort();
}

// Null for a null window and for one without a handle, so callers that accept such windows test
// the result.
QWidget* WidgetOf(const CWnd* wnd) { return wnd && wnd->m_hWnd ? AfxWidgetOf(wnd->m_hWnd) : nullptr; }

int KeyOf(UINT vk)
{
    // Virtual key codes of letters and digits equal their ASCII codes, so the distance from 'A' or
    // '0' carries over: 'C' gives Key_A + 2, which is Key_C. A key not listed gives 0, and Key
    // still sends its event with that code.
    if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + int(vk - 'A');
    if (vk >= '0' && vk <= '9') return Qt::Key_0 + int(vk - '0');
    switch (vk) {
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_SPACE: return Qt::Key_Space;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    default: return 0;
    }
}

}  // namespace

CDialogResponder::CDialogResponder() : m_previous(g_current)
{
    g_current = this;
}

CDialogResponder::~CDialogResponder()
{
    // Restores the responder below, so responders must be destroyed in the reverse order of their
    // construction, as nested scopes do.
    g_current = m_previous;
}

CDialogResponder* CDialogResponder::Current()
{
    // An installed responder wins over the environment. This also ends later calls early once
    // s_started exists, because its constructor made it current.
    if (g_current) return g_current;
    const char* answers = std::getenv("KIRAVEL_TEST_ANSWERS");
    if (!answers || !*answers) return nullptr;
    // Made once, it stays current for the rest of the process.
    static CDialogResponder s_started;
    // The static initialiser runs the parser once, so the entries are queued a single time. For
    // "130:1" strtoul stops at the colon, strtol reads 1, and a Click(1) is queued for dialog 130.
    // Parsing stops at the first malformed entry; those queued before it stay.
    static const bool s_filled = [answers] {
        for (const char* at = answers; *at;) {
            char* end = nullptr;
            const unsigned long runId = std::strtoul(at, &end, 10);
            if (end == at || *end != ':') break;
            at = end + 1;
            const long button = std::strtol(at, &end, 10);
            if (end == at) break;
            // The button is captured by value because the answer runs long after this loop has
            // moved on.
            s_started.Then(UINT(runId), [button](CDialogDriver& d) { d.Click(int(button)); });
            at = *end == ',' ? end + 1 : end;
        }
        return true;
    }();
    (void)s_filled;
    return g_current;
}

CDialogResponder& CDialogResponder::Then(UINT runId, Answer answer)
{
    m_answers.push_back({runId, std::move(answer)});
    return *this;
}

void CDialogResponder::AnswerRun(CDialog& dialog)
{
    const UINT runId = dialog.GetRunId();
    if (m_answers.empty()) Fail(runId, "the scripted responder has no answer left");
    // Taken off the queue before it runs: a nested modal run started by the answer enters this
    // method again and must find the next entry at the front. The local copy also keeps the
    // function alive while it executes.
    Entry entry = std::move(m_answers.front());
    m_answers.pop_front();
    if (entry.runId != runId) {
        std::fprintf(stderr, "Modal run of dialog %u: the next answer is for dialog %u.\n", runId, entry.runId);
        std::fflush(stderr);
        std::abort();
    }
    // Recorded before the answer runs, so an outer run stands ahead of the runs nested in it.
    m_runs.push_back(runId);
    // Lets events already waiting take effect before the answer looks at the dialog.
    QCoreApplication::processEvents();
    CDialogDriver driver(dialog);
    entry.answer(driver);
}

UINT CDialogDriver::RunId() const { return m_dialog.GetRunId(); }

CString CDialogDriver::Caption() const
{
    CString caption;
    m_dialog.GetWindowText(caption);
    return caption;
}

CWnd* CDialogDriver::Item(int nID) const
{
    // A wrong id ends the process here, so the other methods use the result without testing it for
    // null.
    CWnd* item = m_dialog.GetDescendantWindow(nID);
    if (!item) {
        std::fprintf(stderr, "Dialog %u has no control %d.\n", m_dialog.GetRunId(), nID);
        std::fflush(stderr);
        std::abort();
    }
    return item;
}

CString CDialogDriver::Text(int nID) const
{
    CString text;
    Item(nID)->GetWindowText(text);
    return text;
}

BOOL CDialogDriver::IsEnabled(int nID) const { return WidgetOf(Item(nID))->isEnabled(); }

BOOL CDialogDriver::IsVisible(int nID) const
{
    // Asks about visibility relative to the dialog: a control counts as visible if nothing between
    // it and the dialog is hidden, even while the dialog itself is not shown.
    return WidgetOf(Item(nID))->isVisibleTo(WidgetOf(&m_dialog));
}

int CDialogDriver::Check(int nID) const { return int(Item(nID)->SendMessage(BM_GETCHECK)); }

int CDialogDriver::FocusId() const
{
    // Qt remembers this widget per window, so the answer does not depend on the dialog being the
    // active window.
    QWidget* focus = WidgetOf(&m_dialog)->focusWidget();
    AfxWindowSite* site = AfxNearestSite(focus);
    return site && site->wnd != &m_dialog ? site->wnd->GetDlgCtrlID() : 0;
}

void CDialogDriver::Type(int nID, const char* text)
{
    QWidget* widget = WidgetOf(Item(nID));
    const QString value = QString::fromUtf8(text ? text : "");
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // Inserting over a full selection replaces the text in one step. In an edit this reaches
        // EditProc::UserChanged, so a value over the limit is refused whole: with a limit of 4,
        // "12345" leaves the old text standing.
        line->selectAll();
        line->insert(value);
    } else if (auto* multi = qobject_cast<QPlainTextEdit*>(widget)) {
        multi->selectAll();
        multi->insertPlainText(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
        {
            // setText never emits textEdited, the signal of a user's typing, so it is emitted by
            // hand below. The blocker keeps the line edit's textChanged from going out as well.
            const QSignalBlocker blocker(combo->lineEdit());
            combo->lineEdit()->setText(value);
        }
        emit combo->lineEdit()->textEdited(value);
    }
}

void CDialogDriver::TypeChars(int nID, const char* text)
{
    CWnd* item = Item(nID);
    WidgetOf(item)->setFocus(Qt::OtherFocusReason);
    // The cast keeps bytes above 0x7F from being sign-extended into a huge WPARAM. An edit reads
    // these bytes as CP932, whereas Type takes UTF-8.
    for (const char* at = text; at && *at; ++at) item->SendMessage(WM_CHAR, WPARAM(static_cast<unsigned char>(*at)), 1);
}

void CDialogDriver::Click(int nID)
{
    QWidget* widget = WidgetOf(Item(nID));
    // QAbstractButton::click ignores a disabled button but would still press a hidden one, hence
    // the visibility test.
    if (!widget->isEnabled() || !widget->isVisibleTo(WidgetOf(&m_dialog))) return;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->click();
}

void CDialogDriver::Choose(int nID, int index)
{
    if (CWnd* control = Item(nID)) AfxUserChoose(*control, index);
}

void AfxUserChoose(CWnd& control, int index)
{
    QWidget* widget = control.m_hWnd ? AfxWidgetOf(control.m_hWnd) : nullptr;
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // setCurrentIndex does not emit activated, the signal of a user's pick, so it follows by
        // hand; it goes out even when the row was already current. A list widget reports its
        // change from setCurrentRow itself.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(index);
    }
}

void CDialogDriver::Slide(int nID, int position)
{
    auto* slider = qobject_cast<QAbstractSlider*>(WidgetOf(Item(nID)));
    if (!slider || !slider->isEnabled()) return;
    slider->setFocus(Qt::MouseFocusReason);
    // Qt emits sliderMoved only while the slider is down, and a slider without tracking takes over
    // its value on release, so the press and the release must enclose the move.
    slider->setSliderDown(true);
    slider->setSliderPosition(position);
    slider->setSliderDown(false);
}

void CDialogDriver::Spin(int nID, int steps)
{
    QWidget* widget = WidgetOf(Item(nID));
    // The arrows are found by their object names. Spin(id, -3) clicks "down" three times; 0 steps
    // click nothing.
    auto* arrow = widget->findChild<QAbstractButton*>(steps > 0 ? "up" : "down");
    if (!arrow || !widget->isEnabled()) return;
    for (int step = 0; step < std::abs(steps); ++step) arrow->click();
}

void CDialogDriver::Key(UINT virtualKey)
{
    // A dropped list holds the keyboard while it is open, as the window system gives it.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = WidgetOf(&m_dialog)->focusWidget();
    if (!target) target = WidgetOf(&m_dialog);
    const int key = KeyOf(virtualKey);
    QString text;
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        text = QString(QChar(virtualKey)).toLower();
    else if (virtualKey == VK_RETURN)
        text = u"\r"_qs;
    else if (virtualKey == VK_ESCAPE)
        text = QString(QChar(0x1B));
    // The press may close the dialog and delete the target, for example on Return or Escape; the
    // guard turns null then and the release is not sent.
    QPointer<QWidget> guard(target);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    if (!guard) return;
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

namespace {

// The Qt event of a button message, at a point of the receiver; a message of no button, none.
std::optional<QMouseEvent> MouseEventOf(UINT message, QPoint local, QPoint global)
{
    QEvent::Type type = QEvent::MouseButtonPress;
    Qt::MouseButton button = Qt::LeftButton;
    switch (message) {
    case WM_LBUTTONDOWN: break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; break;
    case WM_MOUSEMOVE:
        return std::optional<QMouseEvent>(std::in_place, QEvent::MouseMove, QPointF(local), QPointF(global),
                                          Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    case WM_RBUTTONDOWN: button = Qt::RightButton; break;
    case WM_RBUTTONUP:
        type = QEvent::MouseButtonRelease;
        button = Qt::RightButton;
        break;
    case WM_RBUTTONDBLCLK:
        type = QEvent::MouseButtonDblClick;
        button = Qt::RightButton;
        break;
    default: return std::nullopt;
    }
    // Qt's buttons() gives the state after the event: a press includes its button, a release no
    // longer does.
    const Qt::MouseButtons held = type != QEvent::MouseButtonRelease ? Qt::MouseButtons(button) : Qt::NoButton;
    return std::optional<QMouseEvent>(std::in_place, type, QPointF(local), QPointF(global), button, held,
                                      Qt::NoModifier);
}

}  // namespace

void CDialogDriver::Mouse(UINT message, POINT at)
{
    QWidget* dialog = WidgetOf(&m_dialog);
    // childAt gives the deepest visible child under the point; where there is none, the dialog
    // takes the event itself. The position is then mapped into the receiver's own coordinates.
    QWidget* target = dialog->childAt(at.x, at.y);
    if (!target) target = dialog;
    const QPoint local = target->mapFrom(dialog, QPoint(at.x, at.y));
    const QPoint global = dialog->mapToGlobal(QPoint(at.x, at.y));
    if (std::optional<QMouseEvent> event = MouseEventOf(message, local, global))
        QApplication::sendEvent(target, &*event);
}

void CDialogDriver::MouseOn(CWnd& window, UINT message, POINT at)
{
    AfxUserMouse(window, message, at);
}

void AfxUserMouse(CWnd& window, UINT message, POINT at)
{
    QWidget* widget = WidgetOf(&window);
    if (!widget) return;
    QWidget* top = widget->window();
    // Sending to the QWindow lets Qt choose the receiving widget, unlike Mouse, which picks it
    // itself. The handle is null until the native window exists, and nothing is sent then.
    QWindow* handle = top->windowHandle();
    if (!handle) return;
    const QPoint inTop = widget->mapTo(top, QPoint(at.x, at.y));
    const QPoint global = widget->mapToGlobal(QPoint(at.x, at.y));
    // Moves the real pointer too, so code that asks for the cursor position sees the same point as
    // the event.
    QCursor::setPos(global);
    if (std::optional<QMouseEvent> event = MouseEventOf(message, inTop, global))
        QApplication::sendEvent(handle, &*event);
}

void AfxUserMouseOnRows(CWnd& list, UINT message, POINT at)
{
    QWidget* rows = AfxRowsWidget(WidgetOf(&list));
    if (!rows) return;
    const QPoint local(at.x, at.y);
    const QPoint global = rows->mapToGlobal(local);
    QCursor::setPos(global);
    if (message == WM_LBUTTONDBLCLK) {
        // The window system's double click: a click, then the second press as the double click.
        for (UINT part : {UINT(WM_LBUTTONDOWN), UINT(WM_LBUTTONUP), UINT(WM_LBUTTONDBLCLK), UINT(WM_LBUTTONUP)})
            if (std::optional<QMouseEvent> event = MouseEventOf(part, local, global))
                QApplication::sendEvent(rows, &*event);
        return;
    }
    if (std::optional<QMouseEvent> event = MouseEventOf(message, local, global))
        QApplication::sendEvent(rows, &*event);
}

void AfxUserDragRow(CWnd& list, POINT from)
{
    // From {10, 12} the drag goes to {50, 52}. The move carries the held left button, without
    // which it would not count as a drag.
    const POINT to{from.x + 40, from.y + 40};
    AfxUserMouseOnRows(list, WM_LBUTTONDOWN, from);
    AfxUserMouseOnRows(list, WM_MOUSEMOVE, to);
    AfxUserMouseOnRows(list, WM_LBUTTONUP, to);
}

void CDialogDriver::Pump()
{
    QCoreApplication::processEvents();
}

void CDialogDriver::End(int result)
{
    m_dialog.EndDialog(result);
}
