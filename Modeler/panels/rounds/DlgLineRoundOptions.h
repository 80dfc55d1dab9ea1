// CDlgLineRoundOptions: the control line of a line round: its mode (check 8068), given by a coordinate
// (check 4302), and its axis (radios 4401-4403 as 0-2; any other value shows as 0).
#pragma once

#include "Dialog.h"

class CDlgLineRoundOptions : public CDialog {
public:
    explicit CDlgLineRoundOptions(CWnd* pParent = nullptr);

    int m_bMode = 0;
    int m_bCoordinate = 0;
    int m_nAxis = 2;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
