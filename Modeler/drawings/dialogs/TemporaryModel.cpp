#include "TemporaryModel.h"

#include "FrameWnd.h"
#include "ModelerApp.h"
#include "ModelerDoc.h"
#include "DocTemplate.h"
#include "ModelerView.h"

CTemporaryModel::CTemporaryModel()
{
    CModelerApp* app = GetModelerApp();
    if (!app || !app->m_pTemplate3D) return;
    m_pDocument = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->OpenDocumentFile(nullptr, FALSE));
    if (!m_pDocument) return;
    for (POSITION position = m_pDocument->GetFirstViewPosition(); position && !m_pView;)
        m_pView = dynamic_cast<CModelerView*>(m_pDocument->GetNextView(position));
    m_pFrame = m_pView ? m_pView->GetParentFrame() : nullptr;
}

void CTemporaryModel::MakeCurrent() const
{
    if (!m_pView) return;
    GetModelerApp()->SetActiveModelerView(m_pView);
    m_pDocument->SelectModel(0);
}

void CTemporaryModel::Close(CModelerView* pProjectView)
{
    if (m_pDocument) {
        m_pDocument->SetModifiedFlag(FALSE);
        if (m_pFrame) m_pFrame->SendMessage(WM_CLOSE);
    }
    m_pDocument = nullptr;
    m_pView = nullptr;
    m_pFrame = nullptr;
    if (pProjectView) {
        GetModelerApp()->SetActiveModelerView(pProjectView);
        if (CModelerDoc* pProject = pProjectView->GetDocument()) pProject->SelectModel(0);
    }
}
