// CDlgDraftHeight: the height of a draft extrusion (edit 4101, a length) and its corner mode (radios
// 4401 and 4402 for 0 and 1). OK has no rule; the owner uses the height when it is above the kit's
// tolerance in magnitude.
#pragma once

#include "Dialog.h"

class CDlgDraftHeight : public CDialog {
public:
    explicit CDlgDraftHeight(CWnd* pParent = nullptr);

    // The height shown in the display unit while the panel runs, in millimetres before and after.
    INT_PTR DoModalWith();

    double m_dHeight = 0.0;
    int m_nMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnChangeHeight();
    void OnMode0();
    void OnMode1();

    DECLARE_MESSAGE_MAP()
};
