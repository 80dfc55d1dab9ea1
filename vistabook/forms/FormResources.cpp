// The menu and accelerators of the browser window, registered under the resource set "Vistabook".
#include "Resources.h"
#include "VistabookResource.h"

namespace {

using K = AfxMenuEntryKind;

// Each popup runs to its end entry, so the two must stay paired. The text after the tab only shows
// the key; kMainKeys makes it work.
const AfxMenuEntry kMainMenu[] = {
    {K::popup, 0, "ファイル(&F)"},
    {K::item, ID_MNU_FILE1, "プロパティ(&P)..."},
    {K::separator, 0, nullptr},
    {K::item, ID_MNU_FILE9, "終了(&Q)...\tCtrl+Q"},
    {K::end, 0, nullptr},
    {K::popup, 0, "設定(&S)"},
    {K::item, ID_MNU_SET1, "物件フォルダ設定(&S)..."},
    {K::item, ID_MNU_SET2, "表示ファイル設定(&V)..."},
    {K::end, 0, nullptr},
    {K::popup, 0, "ヘルプ(&H)"},
    {K::item, ID_MNU_HELP1, "バージョン情報(&A)..."},
    {K::end, 0, nullptr},
};

const AfxAccelerator kMainKeys[] = {{FVIRTKEY | FCONTROL, 'Q', ID_MNU_FILE9}};

// Both resources carry the id that CMainForm::CreateForm passes to LoadFrame.
const AfxMenuResource kMainMenuResource{IDR_VISTABOOK_MAIN, kMainMenu};
const AfxAcceleratorResource kMainKeysResource{IDR_VISTABOOK_MAIN, kMainKeys};

// These objects register the tables as they are constructed, before main runs.
const AfxResourceRegistration s_menu(kVistabookResourceSet, kMainMenuResource);
const AfxResourceRegistration s_keys(kVistabookResourceSet, kMainKeysResource);

}  // namespace
