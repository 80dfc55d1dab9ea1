// Scroll bars on QScrollBar: the range, page and position the program sets, and the parent told of the
// user's scrolling with WM_VSCROLL or WM_HSCROLL; the bar shows only the positions the parent sets.
#include "ControlKinds.h"
#include "RangeControls.h"

#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollBar, CWnd)

namespace {

class ScrollBarProc : public AfxControlProc {
public:
    ScrollBarProc(AfxControlWidget<QScrollBar>* bar, DWORD style) : m_bar(bar), m_style(style) {}

    void Tell(UINT code, int position)
    {
        auto* site = dynamic_cast<AfxWindowSite*>(static_cast<QWidget*>(m_bar));
        CWnd* wnd = site ? site->wnd : nullptr;
        CWnd* parent = wnd ? wnd->GetParent() : nullptr;
        if (!parent) return;
        const UINT message = (m_style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        parent->SendMessage(message, MAKEWPARAM(int(code), position), reinterpret_cast<LPARAM>(wnd->m_hWnd));
    }

    // The user's action: the bar goes back to the position the program set, and the parent decides.
    void ActionTriggered(int action)
    {
        const int position = m_bar->sliderPosition();
        {
            const QSignalBlocker blocker(m_bar);
            m_bar->setSliderPosition(m_info.nPos);
        }
        UINT code = SB_THUMBTRACK;
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: code = SB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: code = SB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: code = SB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: code = SB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: code = SB_TOP; break;
        case QAbstractSlider::SliderToMaximum: code = SB_BOTTOM; break;
        case QAbstractSlider::SliderMove: code = SB_THUMBTRACK; break;
        default: return;
        }
        Tell(code, code == SB_THUMBTRACK ? position : 0);
        if (code != SB_THUMBTRACK) Tell(SB_ENDSCROLL, 0);
    }

    bool Handle(CWnd*, UINT message, WPARAM, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case SBM_SETSCROLLINFO: {
            const auto* info = reinterpret_cast<const SCROLLINFO*>(lParam);
            if (!info) return true;
            if (info->fMask & SIF_RANGE) {
                m_info.nMin = info->nMin;
                m_info.nMax = info->nMax;
            }
            if (info->fMask & SIF_PAGE) m_info.nPage = info->nPage;
            if (info->fMask & SIF_POS) m_info.nPos = info->nPos;
            Show();
            result = m_info.nPos;
            return true;
        }
        case SBM_GETSCROLLINFO: {
            auto* info = reinterpret_cast<SCROLLINFO*>(lParam);
            if (!info) return true;
            const UINT mask = info->fMask;
            if (mask & SIF_RANGE) {
                info->nMin = m_info.nMin;
                info->nMax = m_info.nMax;
            }
            if (mask & SIF_PAGE) info->nPage = m_info.nPage;
            if (mask & SIF_POS) info->nPos = m_info.nPos;
            result = TRUE;
            return true;
        }
        case SBM_SETPOS:
            result = m_info.nPos;
            m_info.nPos = int(lParam);
            Show();
            return true;
        case SBM_GETPOS: result = m_info.nPos; return true;
        default: return false;
        }
    }

private:
    void Show()
    {
        const int last = std::max(m_info.nMin, m_info.nMax - int(m_info.nPage));
        m_info.nPos = std::clamp(m_info.nPos, m_info.nMin, last);
        const QSignalBlocker blocker(m_bar);
        m_bar->setRange(m_info.nMin, last);
        m_bar->setPageStep(std::max(1, int(m_info.nPage)));
        m_bar->setValue(m_info.nPos);
    }

    AfxControlWidget<QScrollBar>* m_bar;
    DWORD m_style;
    SCROLLINFO m_info;
};

}  // namespace

AfxMadeControl AfxMakeScrollBar(DWORD style, QWidget* parent)
{
    auto* bar = new AfxControlWidget<QScrollBar>((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    auto proc = std::make_unique<ScrollBarProc>(bar, style);
    ScrollBarProc* scroll = proc.get();
    bar->control = std::move(proc);
    QObject::connect(bar, &QScrollBar::actionTriggered, bar, [scroll](int action) { scroll->ActionTriggered(action); });
    return {bar, std::make_unique<CScrollBar>()};
}

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, "SCROLLBAR", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CScrollBar::SetScrollInfo(const SCROLLINFO* info, BOOL)
{
    SendMessage(SBM_SETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info));
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(SCROLLINFO* info, UINT mask) const
{
    if (!info) return FALSE;
    info->fMask = mask;
    return BOOL(const_cast<CScrollBar*>(this)->SendMessage(SBM_GETSCROLLINFO, 0, reinterpret_cast<LPARAM>(info)));
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    return int(SendMessage(SBM_SETPOS, 0, LPARAM(nPos)));
}

int CScrollBar::GetScrollPos() const
{
    return int(const_cast<CScrollBar*>(this)->SendMessage(SBM_GETPOS));
}
