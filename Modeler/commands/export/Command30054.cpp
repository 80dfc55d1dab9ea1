/*
 * Asks for the target file and has the document's display list write itself there as VRML.
 * EndExportWriting runs even without a display list, because AskExportTarget has already set the
 * busy cursor.
 */
#include "Command30054.h"

#include "framework/CommandHost.h"
#include "framework/CommandManager.h"
#include "Lib/DisplayList.h"
#include "ExportTarget.h"

namespace {

constexpr int kVrmlFileKind = 18;
constexpr int kVrmlFilterKind = 17;
constexpr UINT kTitle = 20306;

}  // namespace

int CCommand30054::OnCommand()
{
    CString path;
    if (AskExportTarget(*this, kVrmlFileKind, kVrmlFilterKind, kTitle, path)) {
        if (m_pDoc && GetCommandDocument()->GetDisplayList()) GetCommandDocument()->GetDisplayList()->WriteVrml(path);
        EndExportWriting();
    }
    CCommandManager::EndCommand();
    return 0;
}
