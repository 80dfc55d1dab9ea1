// Buttons: push buttons (owner-drawn ones among them), check boxes (two and three states), radio
// buttons and group boxes. A click tells the parent BN_CLICKED; the program's BM_SETCHECK is
// silent. Radio buttons are exclusive within their group of the dialog's child order (WS_GROUP),
// not within Qt's parent.
#include "ControlKinds.h"
#include "GdiDevice.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

QString ButtonText(const char* text) { return QString::fromUtf8(text ? text : ""); }

// Reaches the window site beside the Qt base of the widget. The window is looked up at each click,
// because it is bound after the widget is made and can be replaced later.
CWnd* WindowOf(QWidget* widget)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

// Carries out the window messages on whichever Qt widget the style chose. m_button is null for a
// group box, which is no QAbstractButton, so the button steps test it first.
class ButtonProc : public AfxControlProc {
public:
    ButtonProc(QWidget* widget, DWORD style)
        : m_widget(widget), m_button(qobject_cast<QAbstractButton*>(widget)), m_style(style)
    {
    }

    // The type bits hold one number, not flags, so they are masked and compared as a whole.
    DWORD Kind() const { return m_style & BS_TYPEMASK; }

    // The user's click, after Qt changed the check state by its own rules.
    void Clicked(CWnd* wnd)
    {
        // The automatic check boxes need no step here, since Qt has already moved them to their
        // next state.
        switch (Kind()) {
        case BS_CHECKBOX:
        case BS_RADIOBUTTON:
        // Qt has toggled the widget by now, so the state kept at the press is put back. An
        // unchecked BS_CHECKBOX is stored as unchecked, checked by Qt and unchecked again here
        // before the parent hears of the click.
        case BS_3STATE: SetCheck(m_checkBeforeClick); break;   // only the program checks these
        case BS_AUTORADIOBUTTON: CheckInGroup(wnd); break;
        default: break;
        }
        // Sent after the check state is settled, so a handler that asks for it gets the final one.
        AfxNotifyParent(wnd, BN_CLICKED);
    }
    // Must run before Qt toggles the button, which happens at the release; Clicked relies on the
    // value kept here.
    void Pressed() { m_checkBeforeClick = Check(); }

    bool Handle(CWnd* wnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_SETTEXT:
            // The text is kept as given, with its "&" marks, so WM_GETTEXT returns the same bytes
            // whatever the widget shows.
            m_text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            if (m_button) m_button->setText(ButtonText(m_text.c_str()));
            else if (auto* box = qobject_cast<QGroupBox*>(m_widget)) box->setTitle(ButtonText(m_text.c_str()));
            result = TRUE;
            return true;
        case WM_GETTEXTLENGTH: result = LRESULT(m_text.size()); return true;
        case WM_GETTEXT:
            result = LRESULT(AfxCopyText(m_text, reinterpret_cast<char*>(lParam), std::size_t(wParam)));
            return true;
        case BM_GETCHECK: result = LRESULT(Check()); return true;
        case BM_SETCHECK: SetCheck(UINT(wParam)); return true;
        // The pushed bit is added to the check state: a checked button held down gives 1 | 4 = 5.
        case BM_GETSTATE: result = LRESULT(Check() | (m_button && m_button->isDown() ? BST_PUSHED : 0)); return true;
        case BM_SETSTATE:
            // Changes only the look: setDown emits neither pressed nor clicked, so the parent is
            // told nothing.
            if (m_button) m_button->setDown(wParam != 0);
            return true;
        case BM_CLICK:
            // Qt's click emits pressed and clicked, so the connected Pressed and Clicked run as
            // they do for the mouse.
            if (m_button && m_button->isEnabled()) m_button->click();
            return true;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // setDown emits no pressed signal, so the check state is recorded by hand for Clicked
            // to use.
            if (m_button) {
                Pressed();
                m_button->setDown(true);
            }
            return true;
        case WM_LBUTTONUP:
            // A release counts only after a press. Outside the button's rectangle it raises the
            // button without a click.
            if (m_button && m_button->isDown()) {
                m_button->setDown(false);
                if (m_button->rect().contains(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))) Clicked(wnd);
            }
            return true;
        default: return false;
        }
    }

private:
    UINT Check() const
    {
        // A check box is asked for its three-way state, because isChecked is also true of a
        // partially checked box.
        if (auto* box = qobject_cast<QCheckBox*>(m_widget)) {
            switch (box->checkState()) {
            case Qt::Checked: return BST_CHECKED;
            case Qt::PartiallyChecked: return BST_INDETERMINATE;
            default: return BST_UNCHECKED;
            }
        }
        return m_button && m_button->isCheckable() && m_button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    }

    void SetCheck(UINT check)
    {
        const QSignalBlocker blocker(m_widget);
        if (auto* box = qobject_cast<QCheckBox*>(m_widget)) {
            // On a box without a third state BST_INDETERMINATE ends up as checked, since it is not
            // BST_UNCHECKED.
            box->setCheckState(check == BST_INDETERMINATE && box->isTristate() ? Qt::PartiallyChecked
                               : check != BST_UNCHECKED                       ? Qt::Checked
                                                                              : Qt::Unchecked);
        } else if (m_button && m_button->isCheckable()) {
            m_button->setChecked(check != BST_UNCHECKED);
        }
    }

    // Clears the other automatic radio buttons of the group through their own ButtonProc, so no
    // parent gets a BN_CLICKED for them.
    void CheckInGroup(CWnd* wnd)
    {
        for (CWnd* other : AfxRadioGroupOf(wnd)) {
            if (other == wnd) continue;
            auto* site = other->m_hWnd ? AfxSiteOf(other->m_hWnd) : nullptr;
            // Other kinds of control in the group give null here, and the Kind test below leaves
            // check boxes and BS_RADIOBUTTON buttons as they are.
            auto* proc = site ? dynamic_cast<ButtonProc*>(site->control.get()) : nullptr;
            if (proc && proc->Kind() == BS_AUTORADIOBUTTON) proc->SetCheck(BST_UNCHECKED);
        }
        // Qt toggles a checked radio button off when it is clicked again, as auto-exclusion is
        // off; this checks it again.
        SetCheck(BST_CHECKED);
    }

    QWidget* m_widget;
    QAbstractButton* m_button;
    DWORD m_style;
    std::string m_text;
    UINT m_checkBeforeClick = BST_UNCHECKED;
};

// An owner-drawn push button: its object draws it into the control's client image, which the widget
// then shows.
class OwnerDrawnButton : public AfxControlWidget<QPushButton> {
public:
    using AfxControlWidget<QPushButton>::AfxControlWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        AfxFitSurface(*this, this);
        if (auto* button = dynamic_cast<CButton*>(wnd)) {
            CDC dc;
            // The surface is swapped into the device context, not copied, so DrawItem draws on the
            // surface itself. The second swap must come before dc goes out of scope, and lentTo
            // names the borrower in between.
            std::swap(dc.GetSafeHdc()->image, surface);
            lentTo = dc.GetSafeHdc();
            DRAWITEMSTRUCT item;
            item.CtlType = ODT_BUTTON;
            item.CtlID = UINT(button->GetDlgCtrlID());
            item.itemAction = ODA_DRAWENTIRE;
            // The states are combined as bits: a pressed button with the focus has ODS_SELECTED |
            // ODS_FOCUS.
            item.itemState = (isDown() ? ODS_SELECTED : 0) | (hasFocus() ? ODS_FOCUS : 0) |
                             (isEnabled() ? 0 : ODS_DISABLED);
            item.hwndItem = button->m_hWnd;
            item.hDC = dc.GetSafeHdc();
            item.rcItem = RECT{0, 0, width(), height()};
            button->DrawItem(&item);
            std::swap(dc.GetSafeHdc()->image, surface);
            lentTo = nullptr;
        }
        invalid = QRegion();
        QPainter painter(this);
        painter.drawImage(0, 0, surface);
    }
};

}  // namespace

// Chooses the widget by the button type, then gives its site a ButtonProc and joins Qt's signals
// to it. Types without a case of their own become push buttons.
AfxMadeControl AfxMakeButton(DWORD style, QWidget* parent)
{
    QWidget* widget;
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: {
        auto* box = new AfxControlWidget<QCheckBox>(parent);
        box->setTristate((style & BS_TYPEMASK) == BS_3STATE || (style & BS_TYPEMASK) == BS_AUTO3STATE);
        widget = box;
        break;
    }
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: {
        auto* radio = new AfxControlWidget<QRadioButton>(parent);
        // Besides grouping by Qt's parent, auto-exclusion refuses to uncheck the checked button of
        // a group, so SetCheck(BST_UNCHECKED) would have no effect in CheckInGroup.
        radio->setAutoExclusive(false);
        widget = radio;
        break;
    }
    case BS_GROUPBOX: widget = new AfxControlWidget<QGroupBox>(parent); break;
    case BS_OWNERDRAW: {
        auto* push = new OwnerDrawnButton(parent);
        // In a QDialog Qt makes push buttons auto-default, so one with the focus would become the
        // default button.
        push->setAutoDefault(false);
        widget = push;
        break;
    }
    default: {
        auto* push = new AfxControlWidget<QPushButton>(parent);
        push->setAutoDefault(false);
        push->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        widget = push;
        break;
    }
    }
    auto proc = std::make_unique<ButtonProc>(widget, style);
    // The site takes ownership of the proc in the next step; this plain pointer stays for the
    // signal handlers. The widget is their context object, so the connections end with it.
    ButtonProc* button = proc.get();
    dynamic_cast<AfxWindowSite*>(widget)->control = std::move(proc);
    if (auto* qbutton = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(qbutton, &QAbstractButton::pressed, widget, [button] { button->Pressed(); });
        QObject::connect(qbutton, &QAbstractButton::clicked, widget,
                         [widget, button] { button->Clicked(WindowOf(widget)); });
    }
    return {widget, std::make_unique<CButton>()};
}

// The object holds no check state of its own: these calls go as messages to ButtonProc, which
// reads or sets the widget.
int CButton::GetCheck() const { return int(::SendMessage(m_hWnd, BM_GETCHECK, 0, 0)); }
void CButton::SetCheck(int nCheck) { SendMessage(BM_SETCHECK, WPARAM(nCheck)); }
UINT CButton::GetState() const { return UINT(::SendMessage(m_hWnd, BM_GETSTATE, 0, 0)); }
void CButton::SetState(BOOL bHighlight) { SendMessage(BM_SETSTATE, WPARAM(bHighlight)); }
DWORD CButton::GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }
// Draws nothing by itself; an owner-drawn button's class overrides it, and OwnerDrawnButton calls
// it at each paint.
void CButton::DrawItem(LPDRAWITEMSTRUCT) {}
