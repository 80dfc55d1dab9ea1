// CDlgView35028: the section plane's options. The reference of the frame-select panel (radios
// 5207-5212, positions 0-5: normal to the work frame's x, y or z axis, a face, an edge, three
// points), "Reverse" (5219), "Select Frame" (5220, for positions 0-2) and what is cut (radios 4401
// the whole model, 4402 picked elements).
#pragma once

#include "panels/DlgFrameSelect.h"

class CDlgView35028 : public CDlgFrameSelect {
public:
    explicit CDlgView35028(CWnd* pParent = nullptr);

    INT_PTR DoModalWith(int position, int reverse, int selectFrame, int mode);

    int m_nMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
