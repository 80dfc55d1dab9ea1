// CDisplayList: the VRML 1.0 export of the model. The display list writes the header and the outer
// Separator; the mirror's model, bodies, shells and loops write the nested blocks.
#include "Lib/DisplayList.h"

#include "AfxException.h"
#include "FileReplace.h"
#include "Lib/KitScopes.h"
#include "MessageService.h"
#include "Lib/MirrorModel.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The text written to a stream in memory; it replaces the file only once it is whole.
struct MemoryText {
    char* data = nullptr;
    std::size_t size = 0;
    ~MemoryText() { std::free(data); }
};

}  // namespace

int CDisplayList::ExportVrml(const CString& path)
{
    MemoryText text;
    std::FILE* file = open_memstream(&text.data, &text.size);
    if (!file) {
        AfxMessageBox(CString("ファイル「" + path + "」を作成できません。").c_str(), MB_OK);
        return 0;
    }
    std::fprintf(file, "%s", "#VRML V1.0 ascii\n\n");
    std::fprintf(file, "%s", "Separator {\n");
    int result = 1;
    if (m_pModel) {
        const ModelCoordinates modelCoordinates;
        const PushedModel pushed(m_pModel->number);
        result = m_pModel->WriteVrml(this, file);
    }
    std::fprintf(file, "}\n");
    const bool composed = std::ferror(file) == 0;
    int osError = 0;
    if (std::fclose(file) != 0 || !composed || !AfxWriteFileReplacing(path.c_str(), text.data, text.size, &osError)) {
        CString message = "ファイル「" + path + "」に書き込めません。";
        if (osError) message += "\n" + CFileException(CFileException::ErrnoToCause(osError), osError, path).GetErrorText();
        AfxMessageBox(message.c_str(), MB_OK);
        return 0;
    }
    return result;
}
