/*
 * Turns a press of button 4201 to 4204 into m_nChoice and ends the dialog with IDOK; the choice is
 * set before the dialog ends, so the caller can read it afterwards.
 */
#include "panels/DlgNewDocumentChoice.h"

#include "ResourceIds.h"

BEGIN_MESSAGE_MAP(CDlgNewDocumentChoice, CDialog)
    ON_COMMAND_RANGE(4201, 4204, OnChoose)
END_MESSAGE_MAP()

CDlgNewDocumentChoice::CDlgNewDocumentChoice(CWnd* pParent) : CDialog(IDD_NEW_DOCUMENT_CHOICE, pParent) {}

void CDlgNewDocumentChoice::OnChoose(UINT nID)
{
    switch (nID) {
    case 4201: m_nChoice = kWithProjectInfo; break;
    case 4202: m_nChoice = kWithoutProjectInfo; break;
    case 4203: m_nChoice = kOpenExisting; break;
    case 4204: m_nChoice = kFromTemplate; break;
    default: return;
    }
    EndDialog(IDOK);
}
