/*
 * Turns a path into a loaded model by chaining plug-in translation and kernel read, and turns the
 * translator's error number into the message shown. A path that is no regular file is refused
 * first, so the plug-in is not called for it.
 */
#include "DxfFileReader.h"

#include "AfxException.h"
#include "DocumentReaders.h"
#include "DxfReader.h"
#include "Helper.h"
#include "MessageService.h"
#include "shell/ModelerDoc.h"
#include "plugins/PlugInManager.h"
#include "RegularFile.h"
#include "TemporaryKernelFile.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kDxfVersionErrors[] = {8, 286};
constexpr int kDxfTooLargeError = 5;   // the DXF library's refusal of a file past the reader's bounds

}  // namespace

int ReadDxfFile(CModelerDoc& document, const char* path)
{
    // The library tells only that it could not read: a folder or pipe is named as what it is.
    if (const int kind = AfxNotRegularFileError(path)) {
        const CFileException error(CFileException::ErrnoToCause(kind), kind, path);
        AfxMessageBox(error.GetErrorText().c_str(), MB_OK | MB_ICONEXCLAMATION);
        return 0;
    }
    CQpDXF* dxf = g_pPlugInManager ? g_pPlugInManager->GetDXF() : nullptr;
    const CTemporaryKernelFile temporary("IMP");
    // Stays 0 when the plug-in is missing or there is no temporary path, because && then skips
    // DoTranslate; the general failure message follows.
    int error = 0;
    const int translated = dxf && dxf->IsLoaded() && !temporary.Path().IsEmpty() &&
                           dxf->DoTranslate(0, path, temporary.Path().c_str(), &error);
    int read = 0;
    if (translated) {
        // The original path goes along with the temporary one. A read that fails returns its
        // result without a message from here.
        read = document.ReadKernelFile(temporary.Path().c_str(), document.GetModelDisplayList(), path);
    } else if (error == kDxfTooLargeError) {
        ShowPathMessage(path, DxfBoundsMessage().c_str());
    } else {
        const bool version = std::find(std::begin(kDxfVersionErrors), std::end(kDxfVersionErrors), error) !=
                             std::end(kDxfVersionErrors);
        AfxMessageBox(version ? "対応していないバージョンのファイルです。" : "DXFファイルの読み込みに失敗しました。",
                      MB_OK | MB_ICONEXCLAMATION);
    }
    return read;
}
