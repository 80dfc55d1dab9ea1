#include "HistoryCommands.h"

#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "shell/FileKinds.h"
#include "2D/FilePreview2DDialog.h"
#include "WinApp.h"

namespace {

constexpr int kDrawingFileKind = 10;
constexpr int kDrawingFilterKind = 9;

}  // namespace

IMPLEMENT_DYNCREATE(CReg_Undo, CCmdTarget)
IMPLEMENT_DYNCREATE(CReg_Redo, CCmdTarget)
IMPLEMENT_DYNCREATE(CReg_WakuRead, CCmdTarget)

void CReg_Undo::Start()
{
    BeginWaitCursor();
    if (auto* pView = dynamic_cast<CDr2dView*>(m_pView)) pView->UndoOperation();
    EndWaitCursor();
    EndAndDelete();
}

void CReg_Redo::Start()
{
    BeginWaitCursor();
    if (auto* pView = dynamic_cast<CDr2dView*>(m_pView)) pView->RedoOperation();
    EndWaitCursor();
    EndAndDelete();
}

void CReg_WakuRead::ChooseAndRead()
{
    CString extension;
    GetFileKindExtension(kDrawingFileKind, extension, 0);
    CString filter, pattern;
    GetFileKindFilter(kDrawingFilterKind, filter, pattern);
    filter += "|";
    CWinApp* pApp = AfxGetApp();
    CFilePreview2DDialog dialog(TRUE, extension.c_str(), pattern.c_str(), OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                                filter.c_str(), pApp ? pApp->m_pMainWnd : nullptr);
    const bool chosen = dialog.DoModal() == IDOK;
    const CString path = chosen ? dialog.GetPathName() : CString();
    auto* pView = dynamic_cast<CDr2dView*>(m_pView);
    const UINT nCommandId = UINT(m_nCommandId);
    EndAndDelete();
    if (chosen && pView) pView->ReadFrameDrawingOperation(nCommandId, path.c_str());
}

void RegisterHistoryCommands()
{
    RegisterDrawingCommandClass(37584, &CreateDrawingCommand<CReg_Undo>);
    RegisterDrawingCommandClass(37585, &CreateDrawingCommand<CReg_Redo>);
    RegisterDrawingCommandClass(37582, &CreateDrawingCommand<CReg_WakuRead>);
}
