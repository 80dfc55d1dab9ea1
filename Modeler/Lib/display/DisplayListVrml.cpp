// CDisplayList: the VRML 1.0 export of the model. The display list writes the header and the outer
// Separator; the mirror's model, bodies, shells and loops write the nested blocks.
#include "DisplayList.h"

#include "KitScopes.h"
#include "MessageService.h"
#include "MirrorModel.h"

#include <cstdio>

int CDisplayList::ExportVrml(const CString& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        AfxMessageBox("ファイルを作成できません。", MB_OK);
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
    const bool written = std::ferror(file) == 0;
    if (std::fclose(file) != 0 || !written) {
        AfxMessageBox("ファイルに書き込めません。", MB_OK);
        return 0;
    }
    return result;
}
