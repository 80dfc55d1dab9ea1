// Up-down controls: two arrow buttons that step a position within a range, tell the parent, and
// show the position in a buddy edit.
#include "ControlKinds.h"
#include "RangeControls.h"

#include <QBoxLayout>
#include <QPointer>
#include <QToolButton>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace {

class UpDownWidget : public AfxControlWidget<QWidget> {
public:
    using AfxControlWidget<QWidget>::AfxControlWidget;
};

// The cast goes sideways from QWidget to the window site. A null widget, one that is no site and a
// site without a window object all give null.
CWnd* WindowOf(QWidget* widget)
{
    auto* site = dynamic_cast<AfxWindowSite*>(widget);
    return site ? site->wnd : nullptr;
}

// The number as the buddy shows it: groups of three digits parted by commas unless asked not to.
std::string BuddyText(int value, bool thousands)
{
    // Widened before abs, because the lowest int has no positive counterpart in an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    if (thousands)
        for (int at = int(digits.size()) - 3; at > 0; at -= 3) digits.insert(std::size_t(at), ",");
    return value < 0 ? "-" + digits : digits;
}

// The buddy's text as a number; false when it is none.
bool ReadBuddy(const CString& text, int& value)
{
    // Commas are dropped wherever they stand, which undoes the grouping of BuddyText.
    std::string plain;
    for (char c : std::string(text.c_str()))
        if (c != ',') plain += c;
    const std::size_t start = plain.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    char* end = nullptr;
    const long read = std::strtol(plain.c_str() + start, &end, 10);
    // The whole rest must be digits with an optional sign: "12a" is refused, and so is "12 " with
    // a trailing blank.
    if (end == plain.c_str() + start || *end != '\0') return false;
    value = int(read);
    return true;
}

// Keeps the range and the last accepted position, while the buddy's text may hold something newer
// that the user typed. Position takes that text in, SetPosition writes it out, and Step uses both
// around the messages to the parent.
class UpDownProc : public AfxControlProc {
public:
    UpDownProc(UpDownWidget* widget, DWORD style, QWidget* buddy) : m_widget(widget), m_style(style), m_buddy(buddy) {}

    // The lower end may be the greater number. Comparisons and clamps go through Lowest and
    // Highest, since std::clamp needs its bounds in order.
    int Lowest() const { return std::min(m_lower, m_upper); }
    int Highest() const { return std::max(m_lower, m_upper); }

    // The position, read back from the buddy first when it shows it.
    int Position(bool* failed)
    {
        if (failed) *failed = false;
        CWnd* buddy = Buddy();
        // Without UDS_SETBUDDYINT or a buddy the text is not consulted, and that does not count as
        // a failure.
        if (!(m_style & UDS_SETBUDDYINT) || !buddy) return m_pos;
        CString text;
        buddy->GetWindowText(text);
        int value = 0;
        // Text that is no number or lies out of range leaves m_pos as it was: with a range of 0 to
        // 100 and position 40, "250" gives 40 and sets failed.
        if (ReadBuddy(text, value) && value >= Lowest() && value <= Highest()) m_pos = value;
        else if (failed) *failed = true;
        return m_pos;
    }

    // Clamps first, so the buddy shows the position really taken. No scroll message is sent from
    // here; that is left to Step, for the user's arrows.
    void SetPosition(int value)
    {
        m_pos = std::clamp(value, Lowest(), Highest());
        if (CWnd* buddy = Buddy(); buddy && (m_style & UDS_SETBUDDYINT))
            buddy->SetWindowText(BuddyText(m_pos, !(m_style & UDS_NOTHOUSANDS)).c_str());
    }

    // An arrow pressed: +1 toward the upper end, -1 toward the lower.
    void Step(int direction)
    {
        CWnd* wnd = WindowOf(m_widget);
        // Reads the buddy first, so an arrow steps from a number just typed.
        const int from = Position(nullptr);
        // On a reversed range the up arrow has to count down to approach the upper end: with lower
        // 100 and upper 0 it goes from 40 to 39.
        const int delta = m_upper >= m_lower ? direction : -direction;
        NMUPDOWN record;
        record.iPos = from;
        record.iDelta = delta;
        // The parent is asked before anything changes, and a nonzero answer cancels the step. It
        // may also alter iDelta in the record, so the next line reads the step from there and not
        // from delta.
        if (wnd && AfxNotifyParent(wnd, UDN_DELTAPOS, record.hdr)) return;
        int to = from + record.iDelta;
        if (to < Lowest() || to > Highest()) {
            // Wrapping lands on the opposite end and carries no remainder: on 0 to 10, a step of 5
            // from 8 gives 0. Without UDS_WRAP it stops at 10.
            if (!(m_style & UDS_WRAP)) to = std::clamp(to, Lowest(), Highest());
            else to = to < Lowest() ? Highest() : Lowest();
        }
        // At an end without wrapping nothing has changed, so the buddy is not rewritten and no
        // scroll message goes out.
        if (to == from) return;
        SetPosition(to);
        CWnd* parent = wnd ? wnd->GetParent() : nullptr;
        if (!parent) return;
        const UINT message = (m_style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
        // Sent after SetPosition, so the parent's handler finds the new position in place. The
        // message has only 16 bits for it: 70000 arrives as 4464, and a parent with a larger range
        // has to ask with UDM_GETPOS32.
        parent->SendMessage(message, MAKEWPARAM(int(SB_THUMBPOSITION), m_pos), reinterpret_cast<LPARAM>(wnd->m_hWnd));
        parent->SendMessage(message, MAKEWPARAM(int(SB_ENDSCROLL), m_pos), reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }

    CWnd* Buddy() const { return m_buddy ? WindowOf(m_buddy) : nullptr; }

    // Beside the buddy, inside its old place, as wide as the control is.
    void AlignToBuddy()
    {
        // Each call takes the width off the buddy's present place, so a second call for the same
        // buddy narrows it again.
        if (!m_buddy || !(m_style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
        const QRect place = m_buddy->geometry();
        // Limited to the buddy's width, so that what remains for the buddy is not negative.
        const int width = std::min(m_widget->width(), place.width());
        if (m_style & UDS_ALIGNRIGHT) {
            m_buddy->setGeometry(place.x(), place.y(), place.width() - width, place.height());
            // QRect::right is the last pixel inside, hence the + 1. For a buddy at 10 that is 100
            // wide and a control of 16, the buddy keeps 84 and the control starts at 109 + 1 - 16
            // = 94.
            m_widget->setGeometry(place.right() + 1 - width, place.y(), width, place.height());
        } else {
            m_buddy->setGeometry(place.x() + width, place.y(), place.width() - width, place.height());
            m_widget->setGeometry(place.x(), place.y(), width, place.height());
        }
    }

    bool Handle(CWnd*, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case WM_SETTEXT: {
            // A template's text "lower,upper" is the range.
            const std::string text = lParam ? reinterpret_cast<const char*>(lParam) : "";
            const std::size_t comma = text.find(',');
            if (comma != std::string::npos) {
                m_lower = std::atoi(text.substr(0, comma).c_str());
                m_upper = std::atoi(text.substr(comma + 1).c_str());
                // As with every range change here, the position is brought back inside at once,
                // while the buddy's text stays until the next SetPosition.
                m_pos = std::clamp(m_pos, Lowest(), Highest());
            }
            result = TRUE;
            return true;
        }
        case UDM_SETRANGE:
            // The upper end travels in the low word and the lower end in the high word, both
            // signed 16-bit numbers. UDM_GETRANGE packs them the same way.
            m_upper = short(LOWORD(std::uintptr_t(lParam)));
            m_lower = short(HIWORD(std::uintptr_t(lParam)));
            m_pos = std::clamp(m_pos, Lowest(), Highest());
            return true;
        case UDM_GETRANGE: result = MAKELPARAM(m_upper, m_lower); return true;
        case UDM_SETRANGE32:
            m_lower = int(wParam);
            m_upper = int(lParam);
            m_pos = std::clamp(m_pos, Lowest(), Highest());
            return true;
        case UDM_GETRANGE32:
            // Either pointer may be null when the caller wants only one end.
            if (wParam) *reinterpret_cast<int*>(wParam) = m_lower;
            if (lParam) *reinterpret_cast<int*>(lParam) = m_upper;
            return true;
        case UDM_SETPOS:
        case UDM_SETPOS32:
            // The old position is taken from m_pos before the write, without reading the buddy.
            result = m_pos;
            SetPosition(int(lParam));
            return true;
        case UDM_GETPOS: {
            bool failed = false;
            const int position = Position(&failed);
            // The low word is the position and the word above it is 1 on failure. A position of -1
            // comes back as 65535; UDM_GETPOS32 keeps the sign and reports failure separately.
            result = LRESULT(LOWORD(std::uintptr_t(position)) | (failed ? 0x10000 : 0));
            return true;
        }
        case UDM_GETPOS32: {
            bool failed = false;
            result = Position(&failed);
            if (lParam) *reinterpret_cast<BOOL*>(lParam) = failed;
            return true;
        }
        case UDM_SETBUDDY: {
            // The previous buddy is the result, so it has to be read before m_buddy is replaced.
            result = reinterpret_cast<LRESULT>(Buddy() ? Buddy()->m_hWnd : nullptr);
            m_buddy = AfxWidgetOf(reinterpret_cast<HWND>(wParam));
            AlignToBuddy();
            return true;
        }
        case UDM_GETBUDDY: result = reinterpret_cast<LRESULT>(Buddy() ? Buddy()->m_hWnd : nullptr); return true;
        default: return false;
        }
    }

private:
    UpDownWidget* m_widget;
    DWORD m_style;
    // Becomes null by itself when the buddy's widget is destroyed, and Buddy then answers null.
    QPointer<QWidget> m_buddy;
    // The initial range is reversed, so until a range is set the up arrow counts down toward 0.
    int m_lower = 100;
    int m_upper = 0;
    int m_pos = 0;
};

// The window made last among the parent's children: the buddy of an automatic one.
QWidget* LastWindowIn(QWidget* parent)
{
    const QObjectList& children = parent->children();
    // Qt appends new children at the end, so the search runs backward. Children without a window
    // object are passed over.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* site = dynamic_cast<AfxWindowSite*>(*child); site && site->wnd) return static_cast<QWidget*>(*child);
    return nullptr;
}

}  // namespace

AfxMadeControl AfxMakeSpin(DWORD style, QWidget* parent)
{
    // Looked up before the new widget joins the same parent, so the search cannot find the control
    // itself.
    QWidget* buddy = (style & UDS_AUTOBUDDY) ? LastWindowIn(parent) : nullptr;
    auto* widget = new UpDownWidget(parent);
    auto proc = std::make_unique<UpDownProc>(widget, style, buddy);
    UpDownProc* upDown = proc.get();
    widget->control = std::move(proc);
    const bool across = style & UDS_HORZ;
    // The up button is added first: right to left puts it on the right, top to bottom puts it on
    // top.
    auto* layout = new QBoxLayout(across ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom, widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const auto& [name, arrow, direction] :
         {std::tuple{"up", across ? Qt::RightArrow : Qt::UpArrow, 1}, {"down", across ? Qt::LeftArrow : Qt::DownArrow, -1}}) {
        auto* button = new QToolButton(widget);
        button->setObjectName(name);
        button->setArrowType(arrow);
        // While a button is held Qt repeats clicked, and each repeat is a full Step with its own
        // question to the parent.
        button->setAutoRepeat(true);
        // The keyboard focus stays where it is, for instance in the buddy edit, while an arrow is
        // clicked.
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(button);
        // A lambda cannot capture a structured binding before C++20, but it can capture this plain
        // copy.
        const int step = direction;
        QObject::connect(button, &QToolButton::clicked, widget, [upDown, step] { upDown->Step(step); });
    }
    return {widget, std::make_unique<CSpinButtonCtrl>()};
}

// AfxMakeSpin knows no rectangle and so does not align; this is for use once the control and its
// buddy have their places. Any other kind of widget, or null, is left alone.
void AfxAlignToBuddy(QWidget* widget)
{
    auto* site = dynamic_cast<UpDownWidget*>(widget);
    if (auto* proc = site ? dynamic_cast<UpDownProc*>(site->control.get()) : nullptr) proc->AlignToBuddy();
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, "msctls_updown32", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// Hands back the packed result of UDM_GETPOS, failure bit included.
int CSpinButtonCtrl::GetPos() const { return int(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETPOS)); }

int CSpinButtonCtrl::GetPos32(BOOL* pbError) const
{
    return int(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(pbError)));
}

int CSpinButtonCtrl::SetPos(int nPos) { return int(SendMessage(UDM_SETPOS, 0, LPARAM(nPos))); }
int CSpinButtonCtrl::SetPos32(int nPos) { return int(SendMessage(UDM_SETPOS32, 0, LPARAM(nPos))); }
void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SendMessage(UDM_SETRANGE, 0, MAKELPARAM(nUpper, nLower)); }
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, WPARAM(nLower), LPARAM(nUpper)); }

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    const auto range = std::uintptr_t(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETRANGE));
    // The casts to short bring back the sign of negative ends. Ends beyond 16 bits need
    // GetRange32.
    nUpper = short(LOWORD(range));
    nLower = short(HIWORD(range));
}

void CSpinButtonCtrl::GetRange32(int& nLower, int& nUpper) const
{
    const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&nLower),
                                                    reinterpret_cast<LPARAM>(&nUpper));
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    return CWnd::FromHandle(
        reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(pWndBuddy ? pWndBuddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(const_cast<CSpinButtonCtrl*>(this)->SendMessage(UDM_GETBUDDY)));
}
