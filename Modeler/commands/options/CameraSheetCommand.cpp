#include "CameraSheetCommand.h"

#include "DocTemplate.h"
#include "Document.h"
#include "FrameWnd.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "OpenViews.h"
#include "shell/SheetCamera.h"
#include "WinApp.h"

namespace {

// The frames of every document's views but the one document's.
void EnableOtherFrames(const CDocument* own, BOOL enable)
{
    CWinApp* app = AfxGetApp();
    if (!app) return;
    for (POSITION t = app->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* docTemplate = app->GetNextDocTemplate(t);
        for (POSITION d = docTemplate ? docTemplate->GetFirstDocPosition() : nullptr; d;) {
            CDocument* document = docTemplate->GetNextDoc(d);
            if (!document || document == own) continue;
            for (POSITION v = document->GetFirstViewPosition(); v;)
                if (CView* view = document->GetNextView(v))
                    if (CFrameWnd* frame = view->GetParentFrame()) frame->EnableWindow(enable);
        }
    }
}

}  // namespace

CCommand36002::CCommand36002(int id) : CModelCommand(id) {}

CCommand36002::~CCommand36002()
{
    CloseSheet();
}

int CCommand36002::OnCommand()
{
    ShowPrompt(20843);
    if (!m_pView) return 0;
    m_pCameraSheet = std::make_unique<CSheetCamera>(UINT(m_nID));
    m_pCameraSheet->m_camera = m_pView->GetCamera();
    m_pCameraSheet->m_pView = m_pView;
    m_pSheetView = m_pView;
    m_pView->SaveCamera();
    if (!m_pCameraSheet->Create(m_pView)) {
        m_pCameraSheet.reset();
        m_pView->RestorePreviousCamera();
        return 0;
    }
    m_pCameraSheet->ShowWindow(SW_SHOW);
    EnableOtherFrames(m_pDoc, FALSE);
    return 1;
}

int CCommand36002::HandleEvent(CModelerView* view, unsigned code, long a, long b, long c)
{
    if (code != kEventCameraMoved) return CModelCommand::HandleEvent(view, code, a, b, c);
    if (m_pCameraSheet && view && view == m_pSheetView) {
        m_pCameraSheet->m_camera = view->GetCamera();
        m_pCameraSheet->RefreshEyepoint();
    }
    return 0;
}

void CCommand36002::OnCancel()
{
    if (m_pCameraSheet && m_pCameraSheet->m_bNotConfirmed && DocumentOfOpenView(m_pSheetView)) {
        m_pSheetView->RestorePreviousCamera();
        m_pSheetView->Redraw();
    }
    CloseSheet();
    CModelCommand::OnCancel();
}

void CCommand36002::CloseSheet()
{
    if (!m_pCameraSheet) return;
    if (m_pCameraSheet->m_hWnd) m_pCameraSheet->DestroyWindow();
    m_pCameraSheet.reset();
    EnableOtherFrames(m_pDoc, TRUE);
}
