/*
 * Shows one file in a modeless window: BuildWindow makes the empty controls, then OnInitDialog
 * fills them from the file and from the current project's record. The path and the unit are copied
 * from AppState() in the constructor, because other windows reuse those fields while this one
 * stays open. Closing by either route destroys the window, and PostNcDestroy then deletes the
 * object.
 */
#include "MagnifyForm.h"

#include "AppState.h"
#include "Controls.h"
#include "FileAttributes.h"
#include "FileFacts.h"
#include "FileRoutines.h"
#include "ProcessStart.h"
#include "ProjectRecord.h"
#include "TwipsRect.h"
#include "ShellOpen.h"

namespace {

constexpr DWORD kShown = WS_CHILD | WS_VISIBLE;
constexpr DWORD kTab = kShown | WS_TABSTOP;

}  // namespace

// The picture's command and the Open button share one handler.
BEGIN_MESSAGE_MAP(CMagnifyForm, CDialog)
    ON_BN_CLICKED(IDC_BTN_OPEN, OnOpen)
    ON_COMMAND(IDC_PIC_MAGNIFY, OnOpen)
    ON_BN_CLICKED(IDC_BTN_OPEN2, OnOpenInMainProgram)
    ON_BN_CLICKED(IDC_BTN_CLOSE, OnClose)
END_MESSAGE_MAP()

CMagnifyForm::CMagnifyForm(CWnd* owner)
{
    m_pParentWnd = owner;
    m_path = AppState().CurrentFilePath;
    m_unit = AppState().DialogParameter;
}

BOOL CMagnifyForm::CreateForm()
{
    return Create(0, m_pParentWnd);
}

BOOL CMagnifyForm::BuildWindow(CWnd* owner)
{
    if (!BuildShell(owner, kVistabookTitle, WS_POPUP | WS_CAPTION | WS_SYSMENU, "ＭＳ Ｐゴシック", 9, FALSE))
        return FALSE;
    MoveWindow(TwipsRect(0, 0, 9900, 5100));
    if (!m_picture.Create(this, TwipsRect(120, 120, 6000, 4200), IDC_PIC_MAGNIFY)) return FALSE;
    static const char* const kCaptions[] = {"名前", "場所", "サイズ", "作成日時", "更新日時", "アクセス日時"};
    // The six captions line up with two groups of values: three read-only boxes from 2620 and
    // three time labels from 3400. Caption 3 stands at 2650 + 750 = 3400, level with the first
    // time.
    for (int i = 0; i < 6; ++i) AddControl(UINT(-1), "STATIC", kCaptions[i], kShown, TwipsRect(6360, 2650 + 250 * i, 1080, 240));
    for (int i = 0; i < 3; ++i) {
        AddControl(UINT(IDC_TXT_NAME + i), "EDIT", "", kTab | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY,
                   TwipsRect(7440, 2620 + 250 * i, 2340, 250));
        AddControl(UINT(IDC_TIME_CREATED + i), "STATIC", "", kShown, TwipsRect(7440, 3400 + 250 * i, 2340, 240));
    }
    AddControl(IDC_CHK_HIDDEN, "BUTTON", "隠しファイル", kTab | BS_AUTOCHECKBOX, TwipsRect(6360, 4200, 1400, 255));
    AddControl(IDC_CHK_READ, "BUTTON", "", kTab | BS_AUTOCHECKBOX, TwipsRect(7920, 4200, 255, 255));
    AddControl(UINT(-1), "STATIC", "読み取り専用", kShown, TwipsRect(8200, 4215, 1400, 240));
    const CString headings = UnitHeadings(m_unit);
    size_t start = 0;
    for (int i = 0; i < 11; ++i) {
        // The headings come as one comma-separated text; a part with no comma after it runs to the
        // end of the text.
        const size_t comma = headings.find(',', start);
        const CString heading = headings.substr(start, comma == CString::npos ? CString::npos : comma - start);
        start = comma + 1;
        // Heading and value share the row's top, so row 2 stands at 120 + 400 + 20 = 540.
        const int top = 120 + 200 * i + 20;
        AddControl(UINT(IDC_HEADING + i), "STATIC", heading.c_str(), kShown, TwipsRect(6410, top, 1200, 200));
        AddControl(UINT(IDC_LBL_RECORD + i), "STATIC", "", kShown, TwipsRect(7620, top, 2160, 200));
    }
    AddControl(IDC_BTN_OPEN, "BUTTON", "開く(&O)", kTab, TwipsRect(120, 4500, 1215, 375));
    AddControl(IDC_BTN_OPEN2, "BUTTON", "Kiravelで起動", kTab, TwipsRect(1440, 4500, 1500, 375));
    AddControl(IDC_BTN_CLOSE, "BUTTON", "閉じる(&C)", kTab, TwipsRect(8520, 4500, 1215, 375));
    return TRUE;
}

BOOL CMagnifyForm::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString name = LastPathPart(m_path);
    // Compares the last four characters in capitals; a shorter name is taken whole. A .WJL file
    // loses the Open button, a .QDW file keeps both, and any other file loses the button for the
    // main program.
    const CString end = UpperAscii(name.size() >= 4 ? CString(name.substr(name.size() - 4)) : name);
    if (end == ".WJL") GetDlgItem(IDC_BTN_OPEN)->EnableWindow(FALSE);
    else if (end != ".QDW") GetDlgItem(IDC_BTN_OPEN2)->EnableWindow(FALSE);

    const VistabookState& state = AppState();
    // When the facts cannot be read, the name, place, size and times stay blank while the rest is
    // still filled.
    if (const auto facts = ReadFileFacts(m_path)) {
        SetDlgItemText(IDC_TXT_NAME, name.c_str());
        // The place is put together from the current project, not cut from m_path.
        SetDlgItemText(IDC_TXT_PLACE, (state.SearchRoot + state.CurrentProjectFolder + "/").c_str());
        SetDlgItemText(IDC_TXT_SIZE, FormatSizeText(facts->first).c_str());
        SetDlgItemText(IDC_TIME_CREATED, FormatFileTime(facts->second.created).c_str());
        SetDlgItemText(IDC_TIME_CREATED + 1, FormatFileTime(facts->second.written).c_str());
        SetDlgItemText(IDC_TIME_CREATED + 2, FormatFileTime(facts->second.accessed).c_str());
    }
    const DWORD attributes = GetFileAttributes(m_path.c_str());
    // The error value has every bit set, so without this test a missing file would tick both
    // boxes.
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        CheckDlgButton(IDC_CHK_HIDDEN, (attributes & FILE_ATTRIBUTE_HIDDEN) ? 1 : 0);
        CheckDlgButton(IDC_CHK_READ, (attributes & FILE_ATTRIBUTE_READONLY) ? 1 : 0);
    }

    ProjectRecord record;
    LoadProjectRecord(record);
    // A text that is no number gives an empty label instead of a length.
    auto length = [this](const CString& text) {
        const auto value = ParseAmount(text);
        return value ? FormatLength(*value, m_unit) : CString();
    };
    // The order must match the rows of UnitHeadings, since heading and value are paired by index
    // alone. Row 3 has no value, and only width and height are converted to the unit.
    const CString values[11] = {record.Donor, record.Cemetery, record.Address, "",          length(record.Width),
                                length(record.Height), record.Type, record.Material, record.Cost, record.Created,
                                record.Updated};
    for (int i = 0; i < 11; ++i) SetDlgItemText(IDC_LBL_RECORD + i, values[i].c_str());
    m_picture.LoadFitted(m_path);
    return TRUE;
}

void CMagnifyForm::OnOpen()
{
    const int result = AfxShellOpenFile(m_path.c_str());
    // Results below SHELL_OPEN_SUCCEEDED are error codes, and the message text is made from them.
    if (result < SHELL_OPEN_SUCCEEDED) VistabookMessage(ShellOpenErrorText(result), MB_ICONSTOP | MB_OK);
}

void CMagnifyForm::OnOpenInMainProgram()
{
    // The program name is appended directly, so InstallFolder must end in "/". The path is a
    // separate argument, so blanks in it need no quoting.
    if (!AfxStartProcess({AppState().InstallFolder + "korven", m_path}))
        VistabookMessage("Kiravelで開けませんでした。\r\nKiravelを正しくインストールしてからご利用ください。",
                         MB_ICONWARNING | MB_OK);
}

void CMagnifyForm::OnClose()
{
    // PostNcDestroy deletes the object during this call, so nothing may use a member after it.
    DestroyWindow();
}

void CMagnifyForm::OnCancel()
{
    // Replaces the base handler, whose EndDialog is meant for modal dialogs and would not destroy
    // this window.
    DestroyWindow();
}
