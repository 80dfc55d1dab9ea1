/*
 * Lends a 3D view to a dialog and takes it back, and makes a throwaway document when the dialog
 * needs a model of its own. EmbedView returns the former parent, which the caller keeps and passes
 * to ReleaseView. Both embedding and closing switch the application's active view and select model
 * 0 of its document, so kernel calls that follow work on that model.
 */
#include "TemporaryModel.h"

#include "FrameWnd.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "DocTemplate.h"
#include "shell/ModelerView.h"

#include <algorithm>

namespace {

constexpr int kSwitchesOn[] = {0, 1, 2, 5, 6, 14, 16, 17};

}  // namespace

CWnd* EmbedView(CModelerView& view, CWnd& dialog, const RECT& place)
{
    CWnd* pHome = view.SetParent(&dialog);
    view.MoveWindow(place);
    view.ResetCamera();
    // Each switch from 0 to 20 is set explicitly, so none keeps the state the view had before.
    for (int i = 0; i <= 20; ++i)
        view.SetDisplaySwitch(i, std::find(std::begin(kSwitchesOn), std::end(kSwitchesOn), i) != std::end(kSwitchesOn));
    view.FitToModel();
    view.ShowWindow(SW_SHOW);
    view.EnableWindow(FALSE);
    GetModelerAppServices()->SetActiveModelerView(&view);
    view.GetDocument()->SelectModel(0);
    return pHome;
}

void ReleaseView(CModelerView& view, CWnd* pHome, CFrameWnd* pFrame)
{
    view.GetDocument()->SetModifiedFlag(FALSE);
    view.EnableWindow(TRUE);
    view.SetParent(pHome ? pHome : pFrame);
}

CTemporaryModel::CTemporaryModel()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (!app || !app->m_pTemplate3D) return;
    // A null name makes a new document and FALSE keeps its window hidden.
    m_pDocument = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->OpenDocumentFile(nullptr, FALSE));
    if (!m_pDocument) return;
    for (POSITION position = m_pDocument->GetFirstViewPosition(); position && !m_pView;)
        m_pView = dynamic_cast<CModelerView*>(m_pDocument->GetNextView(position));
    m_pFrame = m_pView ? m_pView->GetParentFrame() : nullptr;
}

void CTemporaryModel::MakeCurrent() const
{
    if (!m_pView) return;
    GetModelerAppServices()->SetActiveModelerView(m_pView);
    m_pDocument->SelectModel(0);
}

void CTemporaryModel::Close(CModelerView* pProjectView)
{
    if (m_pDocument) {
        // The flag is cleared first because closing the frame of a modified document would ask
        // about saving.
        m_pDocument->SetModifiedFlag(FALSE);
        if (m_pFrame) m_pFrame->SendMessage(WM_CLOSE);
    }
    // With the pointers cleared, the destructor's Close after an explicit one does nothing.
    m_pDocument = nullptr;
    m_pView = nullptr;
    m_pFrame = nullptr;
    if (pProjectView) {
        GetModelerAppServices()->SetActiveModelerView(pProjectView);
        if (CModelerDoc* pProject = pProjectView->GetDocument()) pProject->SelectModel(0);
    }
}
