// Progress bars: a QProgressBar that keeps its position within its range.
#include "ControlKinds.h"

#include <QProgressBar>

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

namespace {

class ProgressProc : public AfxControlProc {
public:
    explicit ProgressProc(QProgressBar* bar) : m_bar(bar) {}

    bool Handle(CWnd*, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override
    {
        switch (message) {
        case PBM_SETRANGE: {
            // The answer is the former range, lower limit in the low word, so it has to be taken
            // before setRange.
            result = MAKELPARAM(m_bar->minimum(), m_bar->maximum());
            // The cast to short brings back the sign of a 16-bit limit: a low word of 0xFFF6 is
            // -10, not 65526.
            const int lower = short(LOWORD(std::uintptr_t(lParam)));
            const int upper = short(LOWORD(std::uintptr_t(lParam) >> 16));
            // An upper limit below the lower one collapses the range onto the lower: 50 and 10
            // give 50 to 50.
            m_bar->setRange(lower, std::max(lower, upper));
            return true;
        }
        case PBM_SETPOS:
            // After a reset, QProgressBar holds a value one below its minimum, and a range change
            // that excludes the value causes such a reset. Callers get the minimum instead.
            result = m_bar->value() < m_bar->minimum() ? m_bar->minimum() : m_bar->value();
            // QProgressBar ignores a value outside its range, so 150 on a range of 0 to 100 is
            // clamped and shows as 100.
            m_bar->setValue(std::clamp(int(wParam), m_bar->minimum(), m_bar->maximum()));
            return true;
        case PBM_GETPOS:
            result = m_bar->value() < m_bar->minimum() ? m_bar->minimum() : m_bar->value();
            return true;
        default: return false;
        }
    }

private:
    QProgressBar* m_bar;
};

}  // namespace

AfxMadeControl AfxMakeProgress(DWORD, QWidget* parent)
{
    auto* bar = new AfxControlWidget<QProgressBar>(parent);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->control = std::make_unique<ProgressProc>(bar);
    return {bar, std::make_unique<CProgressCtrl>()};
}

void CProgressCtrl::SetRange(short nLower, short nUpper)
{
    SendMessage(PBM_SETRANGE, 0, MAKELPARAM(nLower, nUpper));
}

int CProgressCtrl::SetPos(int nPos)
{
    return int(SendMessage(PBM_SETPOS, WPARAM(nPos), 0));
}

int CProgressCtrl::GetPos() const
{
    return int(const_cast<CProgressCtrl*>(this)->SendMessage(PBM_GETPOS, 0, 0));
}
