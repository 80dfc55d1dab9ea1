/*
 * Opens a 3D document out of sight, fills it with a variable part and closes it again. Opening
 * takes the document out of the template's list and closing puts it back first, so the two calls
 * belong together. The model, body and frame numbers reported for a part hold only within that
 * document.
 */
#include "PartPreviewDocument.h"

#include "DocTemplate.h"
#include "FolderEntries.h"
#include "FrameWnd.h"
#include "Helper.h"
#include "KernelText.h"
#include "KitModel.h"
#include "framework/LiveBodies.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/ModelerView.h"
#include "shell/PartFiles.h"

#include <optional>

CModelerDoc* OpenPreviewDocument()
{
    CModelerAppServices* app = GetModelerAppServices();
    if (!app || !app->m_pTemplate3D) return nullptr;
    auto* document = dynamic_cast<CModelerDoc*>(app->m_pTemplate3D->OpenDocumentFile(nullptr, FALSE));
    if (document) app->m_pTemplate3D->RemoveDocument(document);
    return document;
}

CModelerView* FirstModelerView(CDocument& document)
{
    POSITION at = document.GetFirstViewPosition();
    return at ? dynamic_cast<CModelerView*>(document.GetNextView(at)) : nullptr;
}

void ClosePreviewDocument(CModelerDoc* document)
{
    CModelerAppServices* app = GetModelerAppServices();
    if (!document || !app) return;
    // The document is listed again before its window closes, so the close runs the framework's
    // usual way; the cleared modified flag keeps it from asking to save.
    app->m_pTemplate3D->AddDocument(document);
    document->SetModifiedFlag(FALSE);
    CModelerView* view = FirstModelerView(*document);
    if (view) app->SetActiveModelerView(view);
    if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr) frame->SendMessage(WM_CLOSE);
}

int PartFrameOf(int body)
{
    int frames = 0;
    int* list = body ? rbBFrame(body, &frames) : nullptr;
    int frame = 0;
    for (int i = 0; i < frames && !frame; ++i) {
        dbMatrix first, second;
        rbFMatrix(list[i], first, second);
        if (clSameMatrix(first, second) == 1) frame = list[i];
    }
    if (!frame && frames > 0) frame = list[0];
    db_Free(list);
    return frame;
}

bool RunVariablePartIn(CModelerDoc& document, const CString& path, PreviewPart& part)
{
    part = {};
    const CString copy = MakeWorkingCopy(path);
    const std::optional<std::string> file = copy.IsEmpty() ? std::nullopt : KernelQuote(copy.c_str());
    bool read = false;
    if (file) {
        // The default body goes first, so the highest live body found afterwards comes from the
        // part.
        document.ExecuteCommand("#B{BID[1]} #m{0} $delbd;", 1, 0);
        read = document.ExecuteCommand(FormatString("#F{FID[1]} #f{%s} #m{0} $call1;", file->c_str()), 1, 0) != 0;
    }
    // The working copy is removed whether the call succeeded or not, ahead of the early return.
    if (!copy.IsEmpty()) RemovePath(copy.c_str());
    if (!read) return false;
    part.model = rbMCurrent();
    part.body = HighestLiveBody();
    part.frame = PartFrameOf(part.body);
    return part.frame != 0;
}
