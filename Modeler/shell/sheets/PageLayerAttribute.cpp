#include "shell/PageLayerAttribute.h"

IMPLEMENT_DYNAMIC(CPageLayerAttribute, CPropertyPage)

BEGIN_MESSAGE_MAP(CPageLayerAttribute, CPropertyPage)
    ON_CONTROL_RANGE(BN_CLICKED, 4401, 4404, OnStyle)
    ON_CONTROL_RANGE(BN_CLICKED, 4405, 4408, OnWidth)
END_MESSAGE_MAP()

namespace {

// The button of a code in the group starting at first: codes 2 to 4 their own, any other the first.
int ButtonOf(int first, int code)
{
    return code >= 2 && code <= 4 ? first + code - 1 : first;
}

}  // namespace

CPageLayerAttribute::CPageLayerAttribute() : CPropertyPage(IDD) {}

BOOL CPageLayerAttribute::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CheckRadioButton(4401, 4404, ButtonOf(4401, m_nLineStyle));
    CheckRadioButton(4405, 4408, ButtonOf(4405, m_nLineWidth));
    return TRUE;
}

void CPageLayerAttribute::OnStyle(UINT nID)
{
    m_nLineStyle = int(nID) - 4400;
}

void CPageLayerAttribute::OnWidth(UINT nID)
{
    m_nLineWidth = int(nID) - 4404;
}
