// Scroll bars on QScrollBar: the range, page and position the program sets, and the parent told of
// the user's actions, which leave the position to the parent.
#include "ControlKinds.h"
#include "ScrollBar.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

// Each request from the program arrives as an SBM_ message, whether sent directly or by a
// CScrollBar method, and every change goes through Apply, which corrects the values and copies
// them to the QScrollBar. User actions come the other way, as Qt signals that become scroll codes
// for the parent. The stored m_info holds the true position; Qt's slider position may differ from
// it only while an action or a drag is under way. A parent that ignores the codes therefore sees
// the thumb return to where it was.
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

class ScrollBarProc : public AfxControlProc {
public:
    ScrollBarProc(QScrollBar* bar, DWORD style) : m_bar(bar), m_style(style) {}

    void Tell(UINT code, int position = 0) { AfxTellScroll(m_bar, (m_style & SBS_VERT) != 0, code, position); }

    // Qt has moved the thumb for the action already: it goes back to the position, which only the
    // parent changes.
    void ActionTriggered(int action)
    {
        // SliderMove also comes without the thumb held, for a wheel turn or when Qt settles the
        // thumb after a release; the thumb then returns to nPos and no code is sent. During a drag
        // it is left alone, as Dragged reports the movement.
        if (action == QAbstractSlider::SliderMove) {
            if (!m_bar->isSliderDown()) m_bar->setSliderPosition(m_info.nPos);
            return;
        }
        // Qt takes its value from the slider position after this signal, so the reset must come
        // before the parent is told: a position the parent sets in its handler then stands.
        m_bar->setSliderPosition(m_info.nPos);
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: Tell(SB_LINEDOWN); break;
        case QAbstractSlider::SliderSingleStepSub: Tell(SB_LINEUP); break;
        case QAbstractSlider::SliderPageStepAdd: Tell(SB_PAGEDOWN); break;
        case QAbstractSlider::SliderPageStepSub: Tell(SB_PAGEUP); break;
        case QAbstractSlider::SliderToMinimum: Tell(SB_TOP); break;
        case QAbstractSlider::SliderToMaximum: Tell(SB_BOTTOM); break;
        default: return;
        }
        Tell(SB_ENDSCROLL);
    }

    void Dragged(int position)
    {
        // Stored before the parent is told, so that a handler asking for SIF_TRACKPOS gets the
        // full int; the high word of wParam holds only 16 bits.
        m_info.nTrackPos = position;
        Tell(SB_THUMBTRACK, position);
    }

    void Released()
    {
        // Read before any Tell, since a handler that sets the position moves the slider too.
        const int position = m_bar->sliderPosition();
        m_info.nTrackPos = position;
        Tell(SB_THUMBPOSITION, position);
        Tell(SB_ENDSCROLL);
    }

    bool Handle(CWnd*, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case SBM_SETSCROLLINFO: {
            const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (info) Apply(*info);
            result = m_info.nPos;
            return true;
        }
        case SBM_GETSCROLLINFO: {
            auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
            result = info != nullptr;
            if (!info) return true;
            if (info->fMask & SIF_RANGE) {
                info->nMin = m_info.nMin;
                info->nMax = m_info.nMax;
            }
            if (info->fMask & SIF_PAGE) info->nPage = m_info.nPage;
            if (info->fMask & SIF_POS) info->nPos = m_info.nPos;
            // With the thumb not held, the last drag is out of date, so the position stands in for
            // it.
            if (info->fMask & SIF_TRACKPOS) info->nTrackPos = m_bar->isSliderDown() ? m_info.nTrackPos : m_info.nPos;
            return true;
        }
        case SBM_SETPOS: {
            // Taken before Apply overwrites it, as the caller gets the old position back.
            result = m_info.nPos;
            SCROLLINFO info;
            info.fMask = SIF_POS;
            info.nPos = int(wParam);
            Apply(info);
            return true;
        }
        case SBM_GETPOS: result = m_info.nPos; return true;
        case SBM_SETRANGE: {
            SCROLLINFO info;
            info.fMask = SIF_RANGE;
            info.nMin = int(wParam);
            info.nMax = int(lParam);
            Apply(info);
            result = m_info.nPos;
            return true;
        }
        case SBM_GETRANGE:
            if (auto* lowest = reinterpret_cast<int*>(wParam)) *lowest = m_info.nMin;
            if (auto* highest = reinterpret_cast<int*>(lParam)) *highest = m_info.nMax;
            return true;
        case SBM_ENABLE_ARROWS:
            m_bar->setEnabled(wParam != ESB_DISABLE_BOTH);
            result = TRUE;
            return true;
        default: return false;
        }
    }

    // Range and page are stored before the position is clamped, so one call can set all three.
    // With range 0 to 99 and page 10 the limit is 90, and a position of 95 becomes 90. The clamp
    // runs whatever the mask, so a narrower range alone can also move the position.
    void Apply(const SCROLLINFO& info)
    {
        if (info.fMask & SIF_RANGE) {
            m_info.nMin = info.nMin;
            // A maximum below the minimum is raised to it, leaving a range of one position.
            m_info.nMax = std::max(info.nMin, info.nMax);
        }
        const UINT length = UINT(m_info.nMax - m_info.nMin + 1);
        if (info.fMask & SIF_PAGE) m_info.nPage = std::min(info.nPage, length);
        if (info.fMask & SIF_POS) m_info.nPos = info.nPos;
        m_info.nPos = std::clamp(m_info.nPos, m_info.nMin, Limit());
        // If the thumb is held, setValue would emit sliderMoved and so send the parent another
        // SB_THUMBTRACK from within its own call.
        const QSignalBlocker blocker(m_bar);
        m_bar->setRange(m_info.nMin, Limit());
        m_bar->setPageStep(std::max(1, int(m_info.nPage)));
        m_bar->setValue(m_info.nPos);
        if (info.fMask & SIF_DISABLENOSCROLL) m_bar->setEnabled(Limit() > m_info.nMin);
    }

    // A page of 0 counts as 1, so range 0 to 99 without a page reaches 99. The result is never
    // below nMin, which std::clamp in Apply relies on.
    int Limit() const { return std::max(m_info.nMin, m_info.nMax - std::max(int(m_info.nPage), 1) + 1); }

private:
    QScrollBar* m_bar;
    DWORD m_style;
    SCROLLINFO m_info;
};

}  // namespace

AfxMadeControl AfxMakeScrollBar(DWORD style, QWidget* parent)
{
    auto* bar = new AfxControlWidget<QScrollBar>((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    // Without tracking, setSliderPosition moves only the thumb; with it, each reset in
    // ActionTriggered would change the value and trigger a further SliderMove.
    bar->setTracking(false);
    bar->setSingleStep(1);
    auto proc = std::make_unique<ScrollBarProc>(bar, style);
    // Kept for the lambdas below, as ownership passes to bar->control.
    ScrollBarProc* scroll = proc.get();
    bar->control = std::move(proc);
    {
        SCROLLINFO empty;
        empty.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        // Replaces Qt's own default range and page step with 0 to 0 and a page of 0, so widget and
        // m_info agree from the start.
        scroll->Apply(empty);
    }
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [scroll](int action) { scroll->ActionTriggered(action); });
    QObject::connect(bar, &QScrollBar::sliderMoved, bar, [scroll](int position) { scroll->Dragged(position); });
    QObject::connect(bar, &QScrollBar::sliderReleased, bar, [scroll] { scroll->Released(); });
    return {bar, std::make_unique<CScrollBar>()};
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, "SCROLLBAR", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

int CScrollBar::SetScrollInfo(LPCSCROLLINFO lpScrollInfo, BOOL)
{
    return int(SendMessage(SBM_SETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpScrollInfo)));
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    if (!lpScrollInfo) return FALSE;
    // nMask replaces whatever mask the caller had put in the structure; fields outside it keep
    // their values.
    lpScrollInfo->fMask = nMask;
    return BOOL(const_cast<CScrollBar*>(this)->SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(lpScrollInfo)));
}

int CScrollBar::GetScrollPos() const { return int(const_cast<CScrollBar*>(this)->SendMessage(SBM_GETPOS)); }
int CScrollBar::SetScrollPos(int nPos, BOOL) { return int(SendMessage(SBM_SETPOS, WPARAM(nPos))); }

void CScrollBar::GetScrollRange(int* lpMinPos, int* lpMaxPos) const
{
    const_cast<CScrollBar*>(this)->SendMessage(SBM_GETRANGE, reinterpret_cast<WPARAM>(lpMinPos),
                                               reinterpret_cast<LPARAM>(lpMaxPos));
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL) { SendMessage(SBM_SETRANGE, WPARAM(nMinPos), LPARAM(nMaxPos)); }

int CScrollBar::GetScrollLimit() const
{
    SCROLLINFO info;
    GetScrollInfo(&info, SIF_RANGE | SIF_PAGE);
    // The same sum as ScrollBarProc::Limit, worked out from the fetched values; if nothing fills
    // info, its zeros give 0.
    return std::max(info.nMin, info.nMax - std::max(int(info.nPage), 1) + 1);
}

BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags) { return BOOL(SendMessage(SBM_ENABLE_ARROWS, WPARAM(nArrowFlags))); }
void CScrollBar::ShowScrollBar(BOOL bShow) { ShowWindow(bShow ? SW_SHOW : SW_HIDE); }
