#include "CDlg2DText.h"

#include "2D/CDR2D_Text.h"
#include "CDlg2DTextAttr.h"
#include "DataExchange.h"
#include "2D/Dr2dHost.h"
#include "2D/Dr2dSheet.h"

namespace {

constexpr double kRadiansToDegrees = 57.29577951308232;
constexpr double kDegreesToRadians = 0.017453292519943295;

}  // namespace

CDlg2DText::CDlg2DText(CWnd* pParent) : CDialog(1328, pParent) {}

BEGIN_MESSAGE_MAP(CDlg2DText, CDialog)
    ON_BN_CLICKED(4201, OnAttributes)
END_MESSAGE_MAP()

int CDlg2DText::DoModalWith(UINT commandId, const CString& text, CDR2D_Text* pEditedText)
{
    m_nCommandId = commandId;
    m_strText = text;
    m_pEditedText = pEditedText;
    return int(DoModal());
}

BOOL CDlg2DText::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nCommandId);
    return TRUE;
}

void CDlg2DText::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, 4101, m_strText);
    DDX_Check(pDX, 4301, m_bAngleByMouse);
}

// Sizes on paper: the edited text's divided by the drawing scale and multiplied back.
void CDlg2DText::OnAttributes()
{
    CDlg2DTextAttr dialog;
    CDR2D_Text* pText = m_pEditedText;
    const double scale = Dr2dHost::Current().GetActiveScale() > 0.0 ? Dr2dHost::Current().GetActiveScale() : 1.0;
    if (pText) {
        dialog.m_dHeight = pText->GetCharHeight() / scale;
        dialog.m_dWidth = pText->GetCharWidth() / scale;
        dialog.m_dPitch = pText->GetCharSpacing() / scale;
        dialog.m_dAngle = pText->GetAngle() * kRadiansToDegrees;
        dialog.m_nAngleFlag = 0;
        dialog.m_bVertical = pText->IsVertical() ? 1 : 0;
        dialog.m_bBold = pText->IsBold() ? 1 : 0;
        dialog.m_bItalic = pText->IsItalic() ? 1 : 0;
        dialog.m_strFont = pText->GetFontName();
    } else {
        dialog.SetValues(g_cDr2dObj.m_text);
    }
    dialog.m_bShiftJisOnly = g_cDr2dObj.m_text.shiftJis;
    if (dialog.DoModal() != IDOK) return;
    if (!pText) {
        dialog.GetValues(g_cDr2dObj.m_text);
        return;
    }
    pText->Set(*pText->GetString(), dialog.m_dHeight * scale, dialog.m_dWidth * scale, dialog.m_dPitch * scale,
               dialog.m_dAngle * kDegreesToRadians, dialog.m_bVertical, dialog.m_bBold, dialog.m_bItalic,
               pText->GetOrigin(), dialog.m_strFont);
    if (!dialog.m_bVertical) pText->SetSecondVertical(0);
    m_bAngleByMouse = dialog.m_nAngleFlag;
    CheckDlgButton(4301, m_bAngleByMouse ? 1 : 0);
}
