// CDlgSkinningEnds: the condition at the start (radios 4401-4403 for 0-2) and at the end (4404-4406) of a skin
// surface. It always opens on 0 and 0, whatever the caller put in.
#pragma once

#include "Dialog.h"

class CDlgSkinningEnds : public CDialog {
public:
    explicit CDlgSkinningEnds(CWnd* pParent = nullptr);

    int m_nStart = 0;
    int m_nEnd = 0;

protected:
    BOOL OnInitDialog() override;
    void OnStart(UINT nID);
    void OnEnd(UINT nID);

    DECLARE_MESSAGE_MAP()
};
