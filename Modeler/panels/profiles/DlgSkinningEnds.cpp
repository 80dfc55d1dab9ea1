#include "panels/DlgSkinningEnds.h"

#include "shell/PanelSupport.h"
#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgSkinningEnds, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4403, OnStart)
    ON_CONTROL_RANGE(BN_CLICKED, 4404, 4406, OnEnd)
END_MESSAGE_MAP()

CDlgSkinningEnds::CDlgSkinningEnds(CWnd* pParent) : CDialog(IDD_SKINNING_ENDS, pParent) {}

BOOL CDlgSkinningEnds::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_nStart = 0;
    m_nEnd = 0;
    CheckRadioButton(4401, 4403, 4401);
    CheckRadioButton(4404, 4406, 4404);
    return TRUE;
}

void CDlgSkinningEnds::OnStart(UINT nID)
{
    m_nStart = int(nID) - 4401;
}

void CDlgSkinningEnds::OnEnd(UINT nID)
{
    m_nEnd = int(nID) - 4404;
}
