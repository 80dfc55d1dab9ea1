#include "SearchModeCommand.h"

#include "framework/CommandManager.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/SheetSearch.h"
#include "shell/SystemSettings.h"

namespace {

constexpr int kSide3D = 1;
constexpr int kSide2D = 2;

}  // namespace

int CCommand36000::OnCommand()
{
    CModelerAppServices* app = GetModelerAppServices();
    ShowPrompt(20843);
    const bool twoD = CCommandManager::GetCurrentKind() == 2;
    CSheetSearch sheet{UINT(m_nID)};
    if (app) {
        sheet.m_dwSearch2D = DWORD(app->GetPickFilter(kSide2D));
        sheet.m_dwSearch3D = DWORD(app->GetPickFilter(kSide3D));
    }
    sheet.m_nPickPixel = g_cSystemSettings.m_nPickPixel;
    const INT_PTR result = sheet.DoModalOnPage(twoD ? 0 : 1);
    if (result == IDOK) {
        if (app) {
            app->SetPickFilter(int(sheet.m_dwSearch2D), kSide2D);
            app->SetPickFilter(int(sheet.m_dwSearch3D), kSide3D);
        }
        g_cSystemSettings.m_nPickPixel = sheet.m_nPickPixel;
    }
    if (result == IDOK || result == kSearchApplied)
        CCommandManager::SetPickFlags(int(twoD ? sheet.m_dwSearch2D : sheet.m_dwSearch3D));
    CCommandManager::EndCommand();
    return 0;
}
