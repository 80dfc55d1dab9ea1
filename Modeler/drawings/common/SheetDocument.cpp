/*
 * Opens the 2D document for a generated sheet and writes it to disk once it is filled.
 * CreateSheetDocument makes the document through the application, picks it up from the active MDI
 * frame, binds it to the model and gives it a free path and paper data. SaveSheetDocument later
 * uses the path set there, so the create call comes first.
 */
#include "SheetDocument.h"

#include "2D/CChildFrame2D.h"
#include "2D/CDr2dDoc.h"
#include "2D/CDr2dView.h"
#include "Lib/InfModel.h"
#include "shell/MainFrame.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "stone/PartsList.h"
#include "SheetNaming.h"
#include "shell/SystemSettings.h"

CDr2dDoc* CreateSheetDocument(CModelerDoc* pModel, const char* kind, int nPaperCode, int nOrientation,
                              double dPaperWidth, double dPaperHeight, CString& path)
{
    CModelerAppServices* pApp = GetModelerAppServices();
    if (!pApp || !g_pMainFrame) return nullptr;
    pApp->NewDrawingDocument();
    auto* pFrame = dynamic_cast<CChildFrame2D*>(g_pMainFrame->MDIGetActive());
    CDr2dView* pView = pFrame ? pFrame->GetDrawingView() : nullptr;
    CDr2dDoc* pDoc = pView ? pView->GetDocument() : nullptr;
    // Without a model the document goes back as it is, and path keeps the caller's value.
    if (!pDoc || !pModel) return pDoc;
    if (pDoc->GetModelerDoc() != pModel) {
        // The document leaves its former model's list before it joins the new one, so that two
        // models do not both list it.
        if (CModelerDoc* pOther = pDoc->GetModelerDoc()) pOther->RemoveDr2dDoc(pDoc);
        pDoc->SetModelerDoc(pModel);
        pModel->AddDr2dDoc(pDoc);
    }
    CString folder;
    if (CInfModel* pInfo = pModel->GetModelInfo()) {
        pInfo->ReadFromModel();
        pInfo->GetDocumentFolder(folder);
    }
    if (folder.IsEmpty()) folder = g_cSystemSettings.m_strDataFolder;
    // FirstFreeSheetPath joins folder and file name without a separator, so "C:/work" must become
    // "C:/work/" here.
    if (!folder.IsEmpty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
    path = FirstFreeSheetPath(folder, g_cPartsList.m_strProject, kind);
    CDR2D_Kernel& kernel = pDoc->GetKernel();
    kernel.SetPathName(path);
    pDoc->SetPathName(path.c_str(), TRUE);
    kernel.SetScale(1, 1);
    kernel.SetPaperCode(nPaperCode);
    kernel.SetOrientation(nOrientation);
    kernel.SetPaperWidth(dPaperWidth);
    kernel.SetPaperHeight(dPaperHeight);
    pView->RefreshAfterDocument();
    return pDoc;
}

int SaveSheetDocument(CDr2dDoc& document)
{
    CDr2dView* pView = nullptr;
    // Views of another class cast to null and are passed over; the loop ends at the first drawing
    // view.
    for (POSITION pos = document.GetFirstViewPosition(); pos && !pView;)
        pView = dynamic_cast<CDr2dView*>(document.GetNextView(pos));
    if (pView) pView->RefreshAfterDocument();
    // After a failed save the modified flag stays as it was, so the document does not pass for
    // saved.
    if (document.OnSaveDocument(document.GetPathName().c_str())) document.SetModifiedFlag(FALSE);
    return pView ? 1 : 0;
}
