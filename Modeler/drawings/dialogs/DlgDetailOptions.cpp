/*
 * Translates between the stored defaults of the processing drawings and the zero-based indices of
 * four radio groups. FromDefaults runs before the dialog opens and ToDefaults after it is
 * accepted; the two must stay each other's inverse.
 */
#include "DlgDetailOptions.h"

#include "DataExchange.h"
#include "stone/StoneSettings.h"

CDlgDetailOptions::CDlgDetailOptions(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgDetailOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // DDX_Radio counts from the given button to the end of its group, so each of these ids must
    // start a group in the template.
    DDX_Radio(pDX, 4401, m_nLayoutChoice);
    DDX_Radio(pDX, 4411, m_nHideChoice);
    DDX_Radio(pDX, 4421, m_nViewChoice);
    DDX_Radio(pDX, 4423, m_nPaperChoice);
}

void CDlgDetailOptions::FromDefaults(const CStoneSettings& s)
{
    switch (s.DetailUseLayout) {
    case 1: m_nLayoutChoice = 0; break;
    case 2: m_nLayoutChoice = 1; break;
    case 3: m_nLayoutChoice = 2; break;
    case 6: m_nLayoutChoice = 4; break;
    case 9: m_nLayoutChoice = 5; break;
    // A value without a button, such as 5, shows as choice 3 and is written back as 4.
    default: m_nLayoutChoice = 3; break;
    }
    // Types 0 to 3 move up by one because choice 0 stands for none, which ToDefaults stores as 4.
    m_nHideChoice = s.DetailHideType >= 0 && s.DetailHideType <= 3 ? s.DetailHideType + 1 : 0;
    m_nViewChoice = s.DetailType;
    if (s.DetailPaperDir == 0 || s.DetailPaperDir == 1) m_nPaperChoice = 1 - s.DetailPaperDir;
}

void CDlgDetailOptions::ToDefaults(CStoneSettings& s) const
{
    // Indexed by the choice: choice 4 gives 6 parts, as in the switch of FromDefaults.
    static const int kLayouts[] = {1, 2, 3, 4, 6, 9};
    s.DetailUseLayout = m_nLayoutChoice >= 0 && m_nLayoutChoice <= 5 ? kLayouts[m_nLayoutChoice] : 4;
    s.DetailHideType = m_nHideChoice >= 1 && m_nHideChoice <= 4 ? m_nHideChoice - 1 : 4;
    s.DetailType = m_nViewChoice;
    if (m_nPaperChoice == 0 || m_nPaperChoice == 1) s.DetailPaperDir = 1 - m_nPaperChoice;
}
