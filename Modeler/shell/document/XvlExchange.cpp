// CModelerDoc: XVL files, opened and saved through the XVL library, which translates between them and a
// temporary kernel file.
#include "shell/ModelerDoc.h"

#include "DocumentReaders.h"
#include "KitModel.h"
#include "MessageService.h"
#include "plugins/PlugInManager.h"
#include "TemporaryKernelFile.h"

namespace {

constexpr int kXvlToKernel = 2;
constexpr int kKernelToXvl = 1;

// The XVL library when it is loaded; otherwise the user is told and the answer is null.
CQpXVL* LoadedXvlOrSay()
{
    CQpXVL* xvl = g_pPlugInManager ? g_pPlugInManager->GetLoadedXVL() : nullptr;
    if (!xvl) AfxMessageBox("現在この機能は利用できません。", MB_OK | MB_ICONEXCLAMATION);
    return xvl;
}

}  // namespace

int CModelerDoc::ImportXvl(const char* path)
{
    CQpXVL* xvl = LoadedXvlOrSay();
    if (!xvl) return 0;
    const CTemporaryKernelFile kernel("XVL");
    if (kernel.Path().IsEmpty() || !xvl->DoTranslate(kXvlToKernel, path, kernel.Path().c_str())) {
        ShowPathMessage(path, "XVLファイルの読み込みに失敗しました。");
        return 0;
    }
    return ReadKernelFile(kernel.Path().c_str(), GetModelDisplayList(), path);
}

BOOL CModelerDoc::ExportXvl(const char* path)
{
    CQpXVL* xvl = LoadedXvlOrSay();
    if (!xvl) return FALSE;
    const CTemporaryKernelFile kernel("XVL");
    if (kernel.Path().IsEmpty() || !WriteKernelFile(kernel.Path().c_str(), 1, path)) return FALSE;
    xvl->SetReduce(1);
    const int translated = xvl->DoTranslate(kKernelToXvl, kernel.Path().c_str(), path);
    if (rbMCurrent() != GetKernelModel()) SelectModel(GetKernelModel());
    if (!translated) ShowPathMessage(path, "XVLファイルの書き込みに失敗しました。");
    return translated != 0;
}
