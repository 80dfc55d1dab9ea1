// Trackbars on QSlider: the range, steps and ticks, silent program writes, and the parent told of
// the user's moves with WM_HSCROLL or WM_VSCROLL once the slider holds the new position.
#include "ControlKinds.h"
#include "RangeControls.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <set>

// The dynamic type information is what lets framework code recognise a CSliderCtrl at run time
// through CWnd's own class checks.
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace {

// The slider's own mouse handling, for a window whose handlers take the mouse and then ask for the
// default processing.
class TrackbarWidget : public AfxControlWidget<QSlider> {
public:
    using AfxControlWidget<QSlider>::AfxControlWidget;

    // The handlers are called by their qualified QSlider names, so no virtual override runs and
    // the made-up event cannot come back as another window message. The point is in the slider's
    // own coordinates; the global one is derived from it.
    void QtMouse(UINT message, QPoint at)
    {
        const QPoint global = mapToGlobal(at);
        switch (message) {
        case WM_LBUTTONDOWN: {
            QMouseEvent event(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QSlider::mousePressEvent(&event);
            break;
        }
        case WM_LBUTTONUP: {
            // Qt's list of held buttons on a release no longer holds the button that went up,
            // hence NoButton beside LeftButton.
            QMouseEvent event(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QSlider::mouseReleaseEvent(&event);
            break;
        }
        default: {
            // The message's key flags are not passed in, so a drag is recognised by the slider's
            // own state: with the thumb held the move carries the left button, otherwise it is a
            // plain hover.
            const Qt::MouseButtons held = isSliderDown() ? Qt::LeftButton : Qt::NoButton;
            QMouseEvent event(QEvent::MouseMove, at, global, Qt::NoButton, held, Qt::NoModifier);
            QSlider::mouseMoveEvent(&event);
            break;
        }
        }
    }
};

// Works in two directions: TBM_ messages become slider calls with signals blocked, and the
// slider's signals become scroll messages to the parent. The slider owns this object through its
// control member, so m_slider is a plain pointer back.
class SliderProc : public AfxControlProc {
public:
    SliderProc(TrackbarWidget* slider, DWORD style) : m_slider(slider), m_style(style) {}

    // Tells the parent of a move with the code.
    void Tell(UINT code)
    {
        // Only the two thumb codes carry the position. For lines, pages and ends the parent gets 0
        // and has to ask with TBM_GETPOS.
        const bool thumb = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
        AfxTellScroll(m_slider, (m_style & TBS_VERT) != 0, code, thumb ? m_slider->value() : 0);
    }

    // Qt emits actionTriggered before the value changes, so telling the parent here would let it
    // read the old position. The code is only remembered, and ValueChanged sends it. An action
    // that changes nothing, such as a page step at the maximum, therefore sends no message.
    void ActionTriggered(int action)
    {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: m_pending = TB_LINEDOWN; break;
        case QAbstractSlider::SliderSingleStepSub: m_pending = TB_LINEUP; break;
        case QAbstractSlider::SliderPageStepAdd: m_pending = TB_PAGEDOWN; break;
        case QAbstractSlider::SliderPageStepSub: m_pending = TB_PAGEUP; break;
        case QAbstractSlider::SliderToMinimum: m_pending = TB_TOP; break;
        case QAbstractSlider::SliderToMaximum: m_pending = TB_BOTTOM; break;
        // SliderMove comes here, the action Qt uses for drags and other direct moves.
        default: m_pending = TB_THUMBTRACK; break;
        }
    }

    // While the thumb is held each change is a TB_THUMBTRACK, and Released sends the end.
    // Otherwise the remembered code goes out and a step is closed at once: a page step from 0 with
    // a page of 20 sends TB_PAGEDOWN and then TB_ENDTRACK, with the slider already at 20.
    void ValueChanged()
    {
        if (m_slider->isSliderDown()) {
            Tell(TB_THUMBTRACK);
            return;
        }
        Tell(m_pending);
        if (m_pending != TB_THUMBTRACK) Tell(TB_ENDTRACK);
    }

    // Runs when the user lets go of the thumb, also when it was pressed and not moved. The final
    // position comes before the end of tracking.
    void Released()
    {
        Tell(TB_THUMBPOSITION);
        Tell(TB_ENDTRACK);
    }

    bool Handle(CWnd*, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        // This branch has to stay above the signal blocker: with signals blocked the drag would
        // still move the slider, but ValueChanged and Released would not run and the parent would
        // hear nothing.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_MOUSEMOVE) {
            // The user's own press and drag: they move the slider and tell the parent.
            m_slider->QtMouse(message, QPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
            return true;
        }
        // Without the blocker TBM_SETPOS, or a range change that pushes the value inward, would
        // reach ValueChanged and be reported as a move by the user.
        const QSignalBlocker blocker(m_slider);
        switch (message) {
        case TBM_GETPOS: result = m_slider->value(); return true;
        case TBM_GETRANGEMIN: result = m_slider->minimum(); return true;
        case TBM_GETRANGEMAX: result = m_slider->maximum(); return true;
        // QSlider keeps the value within the range, so a position past an end stops at that end.
        case TBM_SETPOS: m_slider->setValue(int(lParam)); return true;
        case TBM_SETRANGE:
            // The two ends are packed as signed 16-bit words. The cast to short restores the sign:
            // a low word of 0xFFF6 is -10, not 65526.
            SetRange(short(LOWORD(std::uintptr_t(lParam))), short(HIWORD(std::uintptr_t(lParam))));
            return true;
        // A minimum above the present maximum takes the maximum along: 150 on a range of 0 to 100
        // gives 150 to 150. TBM_SETRANGEMAX mirrors this by pulling the minimum down.
        case TBM_SETRANGEMIN: SetRange(int(lParam), std::max(int(lParam), m_slider->maximum())); return true;
        case TBM_SETRANGEMAX: SetRange(std::min(int(lParam), m_slider->minimum()), int(lParam)); return true;
        case TBM_SETLINESIZE:
            // The old size is read before it is overwritten, because the message returns it.
            result = m_slider->singleStep();
            m_slider->setSingleStep(int(lParam));
            return true;
        case TBM_GETLINESIZE: result = m_slider->singleStep(); return true;
        case TBM_SETPAGESIZE:
            result = m_slider->pageStep();
            // From here on SetRange leaves the page alone.
            m_pageSet = true;
            m_slider->setPageStep(int(lParam));
            return true;
        case TBM_GETPAGESIZE: result = m_slider->pageStep(); return true;
        case TBM_SETTICFREQ:
            // At least 1, because Ticks steps through the range by this amount and a step of 0
            // would not end.
            m_frequency = std::max(1, int(wParam));
            ShowTicks();
            return true;
        case TBM_SETTIC:
            // Both ends count as inside; a tick outside the range is refused with 0.
            result = int(lParam) >= m_slider->minimum() && int(lParam) <= m_slider->maximum();
            if (result) m_ticks.insert(int(lParam));
            return true;
        case TBM_CLEARTICS: m_ticks.clear(); return true;
        case TBM_GETNUMTICS: result = LRESULT(Ticks().size()); return true;
        default: return false;
        }
    }

    // Expects its caller to block the slider's signals, as Handle and AfxMakeSlider do, since a
    // narrower range can change the value. Ticks left outside are dropped. The default page for 0
    // to 100 is 20; for 0 to 3 the division gives 0 and is raised to 1.
    void SetRange(int lowest, int highest)
    {
        m_slider->setRange(lowest, highest);
        for (auto tick = m_ticks.begin(); tick != m_ticks.end();)
            tick = (*tick < lowest || *tick > highest) ? m_ticks.erase(tick) : std::next(tick);
        // The page is a fifth of the range until the program sets one.
        if (!m_pageSet) m_slider->setPageStep(std::max(1, (highest - lowest) / 5));
        ShowTicks();
    }

    // The positions of the ticks, the two ends included.
    std::set<int> Ticks() const
    {
        if (m_style & TBS_NOTICKS) return {};
        // Working on a set merges ticks that coincide. With automatic ticks every 30 on 0 to 100
        // the result is 0, 30, 60, 90 and 100, so TBM_GETNUMTICS answers 5.
        std::set<int> ticks = m_ticks;
        ticks.insert(m_slider->minimum());
        ticks.insert(m_slider->maximum());
        if (m_style & TBS_AUTOTICKS)
            for (int at = m_slider->minimum(); at < m_slider->maximum(); at += m_frequency) ticks.insert(at);
        return ticks;
    }

    void ShowTicks()
    {
        // An interval as long as the range leaves ticks at the two ends only. It must not be 0,
        // which Qt takes as leave to choose an interval from the step sizes.
        const int range = std::max(1, m_slider->maximum() - m_slider->minimum());
        m_slider->setTickInterval((m_style & TBS_AUTOTICKS) ? m_frequency : range);
    }

private:
    TrackbarWidget* m_slider;
    DWORD m_style;
    // The code for the next ValueChanged, set by ActionTriggered.
    UINT m_pending = TB_THUMBTRACK;
    bool m_pageSet = false;
    int m_frequency = 1;
    // Ticks set one by one, kept within the range: checked on insertion and pruned by SetRange.
    std::set<int> m_ticks;
};

}  // namespace

AfxMadeControl AfxMakeSlider(DWORD style, QWidget* parent)
{
    auto* slider = new TrackbarWidget((style & TBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
    // A vertical trackbar has its minimum at the top.
    slider->setInvertedAppearance(style & TBS_VERT);
    // Makes the keys agree with the inverted picture, so that Up moves toward the minimum at the
    // top.
    slider->setInvertedControls(style & TBS_VERT);
    // Tracking makes valueChanged fire during a drag; without it the parent would get no
    // TB_THUMBTRACK until the release.
    slider->setTracking(true);
    // The tests run in order of precedence: no ticks beats both sides, which beats the top.
    slider->setTickPosition((style & TBS_NOTICKS)  ? QSlider::NoTicks
                            : (style & TBS_BOTH)   ? QSlider::TicksBothSides
                            : (style & TBS_TOP)    ? QSlider::TicksAbove
                                                   : QSlider::TicksBelow);
    auto proc = std::make_unique<SliderProc>(slider, style);
    SliderProc* trackbar = proc.get();
    slider->control = std::move(proc);
    {
        const QSignalBlocker blocker(slider);
        trackbar->SetRange(0, 100);
        slider->setSingleStep(1);
        slider->setValue(0);
    }
    // The lambdas hold a plain pointer to the proc, which the slider itself keeps. They are
    // connected after the initial range and value are set.
    QObject::connect(slider, &QSlider::actionTriggered, slider, [trackbar](int action) { trackbar->ActionTriggered(action); });
    QObject::connect(slider, &QSlider::valueChanged, slider, [trackbar] { trackbar->ValueChanged(); });
    QObject::connect(slider, &QSlider::sliderReleased, slider, [trackbar] { trackbar->Released(); });
    return {slider, std::make_unique<CSliderCtrl>()};
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return AfxCreateControl(*this, "msctls_trackbar32", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

int CSliderCtrl::GetPos() const { return int(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPOS)); }
void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, LPARAM(nPos)); }

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const { return int(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return int(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETRANGEMAX)); }

// Goes through two messages, and the intermediate range is valid either way: from 0 to 100 to 200
// to 300 passes through 200 to 200. Only the second message carries the caller's redraw flag.
void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    SetRangeMin(nMin, FALSE);
    SetRangeMax(nMax, bRedraw);
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { SendMessage(TBM_SETRANGEMIN, WPARAM(bRedraw), LPARAM(nMin)); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { SendMessage(TBM_SETRANGEMAX, WPARAM(bRedraw), LPARAM(nMax)); }
int CSliderCtrl::GetLineSize() const { return int(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETLINESIZE)); }
int CSliderCtrl::SetLineSize(int nSize) { return int(SendMessage(TBM_SETLINESIZE, 0, LPARAM(nSize))); }
int CSliderCtrl::GetPageSize() const { return int(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETPAGESIZE)); }
int CSliderCtrl::SetPageSize(int nSize) { return int(SendMessage(TBM_SETPAGESIZE, 0, LPARAM(nSize))); }
void CSliderCtrl::SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, WPARAM(nFreq)); }
BOOL CSliderCtrl::SetTic(int nTic) { return BOOL(SendMessage(TBM_SETTIC, 0, LPARAM(nTic))); }
void CSliderCtrl::ClearTics(BOOL bRedraw) { SendMessage(TBM_CLEARTICS, WPARAM(bRedraw)); }
UINT CSliderCtrl::GetNumTics() const { return UINT(const_cast<CSliderCtrl*>(this)->SendMessage(TBM_GETNUMTICS)); }
