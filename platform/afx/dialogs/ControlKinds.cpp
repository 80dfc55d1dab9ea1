// The control kinds by window class name, the statics, and what all controls share: notifying the
// parent and the radio groups of the child order.
#include "ControlKinds.h"

#include "Gdi.h"
#include "WindowWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>

#include <algorithm>
#include <cstring>
#include <strings.h>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {

// A static shows its text; "&" marks a mnemonic ("&&" a plain "&").
QString StaticText(const char* text)
{
    QString shown;
    const QString source = QString::fromUtf8(text ? text : "");
    for (qsizetype i = 0; i < source.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&Red" gives "Red", "A&&B" gives
        // "A&B". A single "&" at the very end has nothing to mark and is shown.
        if (source[i] == u'&' && i + 1 < source.size()) ++i;
        shown += source[i];
    }
    return shown;
}

// Carries out the text messages of a static on its label, and holds the text and picture that the
// label switches between.
class StaticProc : public AfxControlProc {
public:
    StaticProc(QLabel* label, DWORD style) : m_label(label), m_style(style) {}

    bool Handle(CWnd*, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_SETTEXT:
            m_text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            // Frames, owner-drawn and bitmap statics keep the text for WM_GETTEXT but do not show
            // it.
            if (!IsFrame()) m_label->setText(StaticText(m_text.c_str()));
            result = TRUE;
            return true;
        case WM_GETTEXTLENGTH: result = LRESULT(m_text.size()); return true;
        case WM_GETTEXT:
            result = LRESULT(AfxCopyText(m_text, reinterpret_cast<char*>(lParam), std::size_t(wParam)));
            return true;
        default: return false;
        }
    }

private:
    bool IsFrame() const
    {
        const DWORD kind = m_style & SS_TYPEMASK;
        return kind == SS_BLACKFRAME || kind == SS_ETCHEDFRAME || kind == SS_OWNERDRAW || kind == SS_BITMAP;
    }
public:
    void ShowPicture(const QImage& picture)
    {
        m_picture = picture;
        // A label shows either text or a pixmap, so a null picture is the way back to the stored
        // text.
        if (picture.isNull()) m_label->setText(StaticText(m_text.c_str()));
        else m_label->setPixmap(QPixmap::fromImage(picture));
    }
    const QImage& Picture() const { return m_picture; }
    void SetTextColor(COLORREF color)
    {
        // Only the text role is changed in a copy of the label's palette; the other colours stay.
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, QColor(GetRValue(color), GetGValue(color), GetBValue(color)));
        m_label->setPalette(palette);
    }

private:
    QLabel* m_label;
    DWORD m_style;
    std::string m_text;
    QImage m_picture;
};

// Gives null for a null object, one without a window, or a control of another kind; the CStatic
// members then do nothing or report a size of 0 by 0.
StaticProc* StaticProcOf(const CWnd* wnd)
{
    AfxWindowSite* site = wnd && wnd->m_hWnd ? AfxSiteOf(wnd->m_hWnd) : nullptr;
    return site ? dynamic_cast<StaticProc*>(site->control.get()) : nullptr;
}

}  // namespace

std::unique_ptr<CEdit> AfxOpenLabelEdit(QWidget* parent, const CString& label, const RECT& place,
                                        std::function<void(QWidget* edit)> leave)
{
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL;
    AfxMadeControl made = AfxMakeControl("EDIT", label.c_str(), style, parent);
    // The cast relies on the "EDIT" kind making a CEdit. The caller owns the object returned,
    // while the widget belongs to its Qt parent.
    std::unique_ptr<CEdit> edit(static_cast<CEdit*>(made.object.release()));
    AfxPlaceControl(made.widget, place);
    // The object must be bound to the widget before SetSel below, which works through the object's
    // window.
    AfxAttachControl(*edit, made.widget, 0, style);
    made.widget->show();
    made.widget->setFocus(Qt::OtherFocusReason);
    edit->SetSel(0, -1);
    QWidget* widget = made.widget;
    // The widget is the context of this connection, so watching the focus stops when the edit is
    // destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, widget, [parent, widget, leave](QWidget* old, QWidget*) {
        if (old != widget) return;
        // Puts leave off until the focus change has been dealt with, so that it may close the edit
        // without pulling it from under Qt. With the parent as context, nothing is called once the
        // parent is gone.
        QTimer::singleShot(0, parent, [widget, leave] { leave(widget); });
    });
    return edit;
}

void CStatic::SetTextColor(COLORREF color)
{
    if (StaticProc* proc = StaticProcOf(this)) proc->SetTextColor(color);
}

void CStatic::SetBitmap(const CBitmap* bitmap)
{
    StaticProc* proc = StaticProcOf(this);
    if (!proc) return;
    BITMAP info;
    // Without a bitmap, or with one that cannot describe itself, the picture is dropped and the
    // text returns.
    if (!bitmap || !bitmap->GetBitmap(&info)) {
        proc->ShowPicture(QImage());
        return;
    }
    // Four bytes a pixel leave no padding at the end of a row, so the bits can be copied in one
    // block: a 10 by 5 picture asks for 200 bytes.
    QImage picture(info.bmWidth, info.bmHeight, QImage::Format_RGB32);
    bitmap->GetBitmapBits(DWORD(picture.sizeInBytes()), picture.bits());
    // The bits come with their fourth byte 0, which an RGB32 picture must keep at 255 to be drawn opaque.
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] |= 0xFF000000u;
    }
    proc->ShowPicture(picture);
}

SIZE CStatic::GetBitmapSize() const
{
    const StaticProc* proc = StaticProcOf(this);
    if (!proc || proc->Picture().isNull()) return SIZE{0, 0};
    return SIZE{proc->Picture().width(), proc->Picture().height()};
}

// The alignment and frame come from the style, and the proc is put on the site before returning,
// because AfxMakeControl sends the template's text to it.
AfxMadeControl AfxMakeStatic(DWORD style, QWidget* parent)
{
    auto* label = new AfxControlWidget<QLabel>(parent);
    const DWORD kind = style & SS_TYPEMASK;
    if (kind == SS_CENTER) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else if (kind == SS_RIGHT) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    else label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SS_SUNKEN lies outside the type bits, so it is tested on the whole style and can add a frame
    // to a text static.
    if (kind == SS_BLACKFRAME || kind == SS_ETCHEDFRAME || (style & SS_SUNKEN))
        label->setFrameStyle(QFrame::Box | (kind == SS_ETCHEDFRAME ? QFrame::Sunken : QFrame::Plain));
    // Only these three kinds break long lines; the others keep their text on one line.
    label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    label->control = std::make_unique<StaticProc>(label, style);
    return {label, std::make_unique<CStatic>()};
}

void AfxTellScroll(QWidget* control, bool vertical, UINT code, int position)
{
    auto* site = dynamic_cast<AfxWindowSite*>(control);
    CWnd* wnd = site ? site->wnd : nullptr;
    CWnd* parent = wnd ? wnd->GetParent() : nullptr;
    if (!parent) return;
    // The code goes in the low word and the position in the high word: code 5 at position 300
    // gives 0x012C0005. Only 16 bits of the position fit.
    parent->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(int(code), position),
                        reinterpret_cast<LPARAM>(wnd->m_hWnd));
}

// Finds the maker by the class name, then applies what the kinds share: enabled state, focus
// policy and first text. A null name is taken as an empty one, which matches no kind, so the
// result has a null widget.
AfxMadeControl AfxMakeControl(const char* className, const char* text, DWORD style, QWidget* parent)
{
    AfxMadeControl made;
    const char* name = className ? className : "";
    if (!strcasecmp(name, "EDIT")) made = AfxMakeEdit(style, parent);
    else if (!strcasecmp(name, "BUTTON")) made = AfxMakeButton(style, parent);
    else if (!strcasecmp(name, "STATIC")) made = AfxMakeStatic(style, parent);
    else if (!strcasecmp(name, "COMBOBOX")) made = AfxMakeComboBox(style, parent);
    else if (!strcasecmp(name, "LISTBOX")) made = AfxMakeListBox(style, parent);
    else if (!strcasecmp(name, "SysListView32")) made = AfxMakeListView(style, parent);
    else if (!strcasecmp(name, "SysTreeView32")) made = AfxMakeTreeView(style, parent);
    else if (!strcasecmp(name, "msctls_progress32")) made = AfxMakeProgress(style, parent);
    else if (!strcasecmp(name, "msctls_trackbar32")) made = AfxMakeSlider(style, parent);
    else if (!strcasecmp(name, "msctls_updown32")) made = AfxMakeSpin(style, parent);
    else if (!strcasecmp(name, "SysTabControl32")) made = AfxMakeTabControl(style, parent);
    else if (!strcasecmp(name, "SCROLLBAR")) made = AfxMakeScrollBar(style, parent);
    if (!made.widget) return made;
    made.widget->setEnabled(!(style & WS_DISABLED));
    // Without WS_TABSTOP the widget keeps the focus policy Qt gave its kind, rather than losing
    // the focus altogether.
    made.widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : made.widget->focusPolicy());
    auto* site = dynamic_cast<AfxWindowSite*>(made.widget);
    if (site && site->control && text && *text) {
        LRESULT ignored = 0;
        // The template's text, before the control has a window object: no notification.
        site->control->Handle(nullptr, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), ignored);
    }
    return made;
}

void AfxPlaceControl(QWidget* widget, const RECT& place)
{
    int height = place.bottom - place.top;
    // A place 100 high with a size hint of 24 gives a box 24 high; a place lower than the hint is
    // kept.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) height = std::min(height, combo->sizeHint().height());
    widget->setGeometry(place.left, place.top, place.right - place.left, height);
    // Comes after setGeometry, which would otherwise undo the alignment of an up-down control.
    AfxAlignToBuddy(widget);
}

void AfxAttachControl(CWnd& object, QWidget* widget, UINT nID, DWORD style)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    if (!site) return;
    // The object bound before loses its handle, so two objects never claim the same widget; this
    // lets a program's own object take over from the one made with the control.
    if (site->wnd && site->wnd != &object) site->wnd->m_hWnd = nullptr;
    site->wnd = &object;
    object.m_hWnd = AfxHandleOf(widget);
    object.SetDlgCtrlID(int(nID));
    AfxWindowAccess::SetStyle(object, style);
}

BOOL AfxCreateControl(CWnd& control, const char* className, const char* text, DWORD style, const RECT& rect,
                      CWnd* parent, UINT nID)
{
    // An object that already has a window is refused, as is a parent that has none yet.
    if (control.m_hWnd || !parent || !parent->m_hWnd) return FALSE;
    // The control becomes a child of the parent's client widget, where AfxChildWindows looks for
    // it. The object made along with the widget is not used: the caller's control is bound
    // instead.
    AfxMadeControl made = AfxMakeControl(className, text, style, AfxClientWidget(AfxWidgetOf(parent->m_hWnd)));
    if (!made.widget) return FALSE;
    AfxPlaceControl(made.widget, rect);
    AfxAttachControl(control, made.widget, nID, style);
    if (style & WS_VISIBLE) made.widget->show();
    else made.widget->hide();
    return TRUE;
}

// Does nothing for a control without a window or a parent, so a change made before the control is
// attached is not reported. The parent has handled the message when the call returns.
void AfxNotifyParent(CWnd* control, UINT code)
{
    if (!control || !control->m_hWnd) return;
    CWnd* parent = control->GetParent();
    if (!parent) return;
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(control->GetDlgCtrlID(), int(code)),
                        reinterpret_cast<LPARAM>(control->m_hWnd));
}

// The header is the first part of a longer record for many codes, so the parent gets the whole
// record by its address. The parent's answer is returned, or 0 when there is no parent to ask.
LRESULT AfxNotifyParent(CWnd* control, UINT code, NMHDR& header)
{
    if (!control || !control->m_hWnd) return 0;
    CWnd* parent = control->GetParent();
    if (!parent) return 0;
    header.hwndFrom = control->m_hWnd;
    header.idFrom = UINT_PTR(control->GetDlgCtrlID());
    header.code = code;
    return parent->SendMessage(WM_NOTIFY, WPARAM(control->GetDlgCtrlID()), reinterpret_cast<LPARAM>(&header));
}

// Keeps the order of Qt's child list, which the radio groups depend on, and leaves out children
// without a site or a bound window.
std::vector<CWnd*> AfxChildWindows(const CWnd* parent)
{
    std::vector<CWnd*> children;
    if (!parent || !parent->m_hWnd) return children;
    for (QObject* child : AfxClientWidget(AfxWidgetOf(parent->m_hWnd))->children())
        if (auto* site = dynamic_cast<AfxWindowSite*>(child); site && site->wnd) children.push_back(site->wnd);
    return children;
}

// Walks back from the button to the start of its group, then forward to the next one. With
// children A, B, C, D and WS_GROUP on A and D, button C steps back to A and gives A, B, C.
std::vector<CWnd*> AfxRadioGroupOf(CWnd* button)
{
    const std::vector<CWnd*> children = AfxChildWindows(button ? button->GetParent() : nullptr);
    std::size_t at = 0;
    while (at < children.size() && children[at] != button) ++at;
    // A button not found among the children, or a null one, is a group of its own, so the caller
    // always gets at least one entry.
    if (at == children.size()) return {button};
    // When no control before the button has WS_GROUP, the group starts at the first child.
    std::size_t first = at;
    while (first > 0 && !(children[first]->GetStyle() & WS_GROUP)) --first;
    std::vector<CWnd*> group{children[first]};
    for (std::size_t i = first + 1; i < children.size() && !(children[i]->GetStyle() & WS_GROUP); ++i)
        group.push_back(children[i]);
    return group;
}
