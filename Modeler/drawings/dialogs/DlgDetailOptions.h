// CDlgDetailOptions: the defaults that new rows of the processing drawings take, as four choices: parts per sheet
// (1, 2, 3, 4, 6, 9), hidden lines (none, dotted, dashed, one-dot and two-dot chain), isometric or three views,
// lying or upright sheet.
#pragma once

#include "Dialog.h"

class CStoneSettings;

class CDlgDetailOptions : public CDialog {
public:
    static constexpr UINT kTemplate = 1631;

    explicit CDlgDetailOptions(CWnd* pParent = nullptr);

    // The choices from the stone settings' defaults, and back (a value without a choice keeps the other side's).
    void FromDefaults(const CStoneSettings& settings);
    void ToDefaults(CStoneSettings& settings) const;

    int m_nLayoutChoice = 0;
    int m_nHideChoice = 4;
    int m_nViewChoice = 0;
    int m_nPaperChoice = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
