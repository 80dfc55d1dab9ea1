// The profile the view hands to its linked 3D model.
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "KitCore.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "2D/ProfileWord.h"

namespace {

constexpr UINT kMessageNoBody = 51037;
constexpr UINT kMessageFailed = 22800;

}  // namespace

// The list, plane and reference point wait in members while ExecuteCommand runs, and the model's
// word reads them back from the view through GetProfileParams and the profile list. A selection
// that expands to nothing returns before any of them changes.
void CDr2dView::SendProfile(int nCommandId, const CDR2D_DisplayPoint& reference, const CObList& selection, int nPlane)
{
    std::vector<CDR2D_Entity*> entities;
    ExpandSelection(selection, entities, 0);
    if (entities.empty()) return;
    m_listProfile.assign(entities.begin(), entities.end());
    m_nProfileOption = nPlane;
    m_dProfileX = reference.GetX();
    m_dProfileY = reference.GetY();
    CDr2dDoc* pDoc = GetDocument();
    if (CModelerDoc* pModel = pDoc ? pDoc->GetModelerDoc() : nullptr) {
        const int errorEnable = pModel->IsErrorEnable();
        pModel->SetErrorEnable(1);
        const int done = pModel->ExecuteCommand("$Sc2DPro;プロファイル", 1, nCommandId);
        pModel->SetErrorEnable(errorEnable);
        // The low two bits of the error code are its level: a word that fails with 0x3C2 in the
        // low bits gives 0x3C2 & 3 = 2 and lands here.
        if (!done || (dbErrCode & 3) >= 2) {
            MessageBeep(MB_OK);
            const int group = (pModel->GetErrorCode() >> 10) & 0xFFF;
            AfxMessageBox(group == kProfileNoBody || group == kProfileNoView ? kMessageNoBody : kMessageFailed,
                          MB_OK | MB_ICONEXCLAMATION);
            pModel->ClearStack();
        }
    }
    // The list holds bare entity pointers, so it is emptied once the word has run.
    m_listProfile.clear();
}

void CDr2dView::GetProfileParams(int* pPlane, double* pX, double* pY) const
{
    if (pPlane) *pPlane = m_nProfileOption;
    if (pX) *pX = m_dProfileX;
    if (pY) *pY = m_dProfileY;
}
