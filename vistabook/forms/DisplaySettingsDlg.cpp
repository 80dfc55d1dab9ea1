/*
 * Builds the dialog in code from the settings' display kinds, one row a kind, and on OK stores the
 * ticks as a bit mask. A kind's index in m_kinds ties together its row, its control ids and its
 * bit, so the order must not change while the dialog is open.
 */
#include "DisplaySettingsDlg.h"

#include "AppState.h"
#include "Controls.h"
#include "NarrowText.h"
#include "SettingsFile.h"
#include "TwipsRect.h"
#include "VistabookResource.h"

#include <cstdint>

namespace {

constexpr int kFormWidth = 4800;

}  // namespace

CDisplaySettingsDlg::CDisplaySettingsDlg(CWnd* parent)
{
    m_pParentWnd = parent;
    m_nRunId = IDD_DISPSET;
}

BOOL CDisplaySettingsDlg::BuildWindow(CWnd* owner)
{
    m_kinds = LoadDisplayKinds(false);
    const int count = int(m_kinds.kinds.size());
    if (!BuildShell(owner, "表示ファイル設定", WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ Ｐゴシック", 9, FALSE))
        return FALSE;
    MoveWindow(TwipsRect(0, 0, kFormWidth, FormHeight(count)));
    AddControl(UINT(-1), "STATIC", "検索結果で表示するファイルを選択してください。", WS_CHILD | WS_VISIBLE,
               TwipsRect(240, 200, 4300, 255));
    for (int i = 0; i < count; ++i) {
        const CString entry = TrimBlanks(m_kinds.kinds[size_t(i)]);
        const size_t space = entry.find(' ');
        CString extension = entry, description;
        if (space != CString::npos) {
            extension = TrimBlanks(entry.substr(0, space));
            for (char& c : extension) c = char(std::tolower(static_cast<unsigned char>(c)));
            // Lower-casing keeps the length, so extension.size() still marks where the description
            // begins: "BMP Picture" gives "bmp" and "Picture". An entry without a space is shown
            // whole, with no description.
            description = TrimBlanks(entry.substr(extension.size()));
        }
        const int top = 600 + 360 * i;
        // The two id ranges start 100 apart, which leaves room for 100 rows.
        AddControl(UINT(IDC_CHK_DISP + i), "BUTTON", extension.c_str(),
                   WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, TwipsRect(360, top, 1300, 255));
        AddControl(UINT(IDC_LBL_DISP + i), "STATIC", description.c_str(), WS_CHILD | WS_VISIBLE,
                   TwipsRect(1800, top + 85, 2800, 255));
    }
    // The buttons follow the last row: with 5 kinds it starts at 2040 and they start at 2520, in a
    // form 3390 high.
    const int buttons = 720 + 360 * count;
    AddControl(IDOK, "BUTTON", "設定(&S)", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
               TwipsRect(1920, buttons, 1215, 375));
    AddControl(IDCANCEL, "BUTTON", "キャンセル(&C)", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
               TwipsRect(3240, buttons, 1215, 375));
    for (int i = 0; i < count; ++i) CheckDlgButton(IDC_CHK_DISP + i, m_kinds.shown[size_t(i)] ? 1 : 0);
    return TRUE;
}

void CDisplaySettingsDlg::OnOK()
{
    uint32_t mask = 0;
    // The mask has 32 bits, and a shift by 32 would be undefined. Ticks on kinds 0 and 2 give 1 +
    // 4 = 5.
    for (int i = 0; i < int(m_kinds.kinds.size()) && i < 32; ++i)
        if (IsDlgButtonChecked(IDC_CHK_DISP + i)) mask |= 1u << i;
    WriteIniValue("Vistabook", "DispExValue", std::to_string(mask).c_str());
    AppState().DialogParameter = 1;
    CDialog::OnOK();
}
