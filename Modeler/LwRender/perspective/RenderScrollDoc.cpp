/*
 * Ties a picture window to the model document it was made from and routes the 3D commands that
 * reach that window. A new document takes its picture file name from the model document, or a
 * temporary BMP name when there is none, and the destructor unlinks that name. Commands go to the
 * base class first; what it leaves is enabled here by id and run through CCommandManager.
 */
#include "LwRender/perspective/RenderScrollDoc.h"

#include "CmdTarget.h"
#include "framework/CommandManager.h"
#include "Helper.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "LwRender/RenderOutput.h"
#include "TempFile.h"

#include <unistd.h>

IMPLEMENT_DYNCREATE(CRenderScrollDoc, CDocument)

CRenderScrollDoc::~CRenderScrollDoc()
{
    if (!m_strPictureFile.IsEmpty()) unlink(m_strPictureFile.c_str());
}

BOOL CRenderScrollDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument()) return FALSE;
    if (m_pModelDoc) {
        m_strPictureFile = m_pModelDoc->GetPictureFile();
    } else {
        CString path;
        if (CreateTempFile(path, nullptr, "BMP")) m_strPictureFile = path;
    }
    return TRUE;
}

namespace {

bool IsThreeDCommand(UINT id)
{
    return (id >= 30000 && id <= 39004) || id == 57603 || id == 57604;
}

// Enabled states of the 3D commands in this window (rendering: a render output is open).
BOOL EnabledHere(UINT id, bool rendering)
{
    // All but 37005 work the other way round: available until a render output opens. Ids in
    // neither list, such as 30062, stay disabled here.
    if ((id >= 30058 && id <= 30061) || id == 30066 || id == 30067 || id == 36010 || id == 57602 || id == 57607 ||
        id == 57609)
        return !rendering;
    if (id == 37005) return rendering;
    return FALSE;
}

}  // namespace

BOOL CRenderScrollDoc::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CDocument::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // 57607 and 57609 pass for their enabled state, but are not executed below.
    if (!IsThreeDCommand(nID) && nID != 57607 && nID != 57609) return FALSE;
    CModelerAppServices* app = GetModelerAppServices();
    CModelerView* view = app ? app->GetActiveModelerView() : nullptr;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* state = static_cast<CCmdUI*>(pExtra);
        if (!view) {
            state->Enable(FALSE);
            return TRUE;
        }
        state->Enable(EnabledHere(nID, IsRenderOutputOpen()));
        state->SetCheck(int(nID) == CCommandManager::GetCurrentId() ? 1 : 0);
        return TRUE;
    }
    if (nCode != CN_COMMAND || !IsThreeDCommand(nID)) return FALSE;
    // With handler info given, the framework is asking whether a handler exists, so nothing may
    // run.
    if (pHandlerInfo) return TRUE;
    return CCommandManager::Execute(int(nID)) ? TRUE : FALSE;
}
