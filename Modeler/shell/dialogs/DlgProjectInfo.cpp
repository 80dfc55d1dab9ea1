/*
 * Edits a document's project information: folder, model name, dates, site size and twelve text
 * items. RunForDocument copies the document's record into m_info, the edit handlers change only
 * that copy, and the record is written back after OK. OnOK creates the project folder and its
 * record file, and notes in m_written what it changed so that TakeBackProjectFolder can undo it.
 * Site lengths are held in millimetres and converted only for the edits. Two flags tell edits
 * filled by code from edits typed by the user.
 */
#include "shell/DlgProjectInfo.h"

#include "CommandIds.h"
#include "DataExchange.h"
#include "FileReplace.h"
#include "shell/DlgSelFolder.h"
#include "shell/FilePreviewDialog.h"
#include "Menu.h"
#include "MessageService.h"
#include "shell/ModelerAppServices.h"
#include "shell/ModelerDoc.h"
#include "shell/PanelSupport.h"
#include "ProjectRecord.h"
#include "RegularFile.h"
#include "shell/SystemSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace {

constexpr UINT kTemplate = 1523;
constexpr UINT kUnitMenu = 175;
constexpr UINT kFolderTitle = 21074;
constexpr int kFrontageEdit = 4113;
constexpr int kDepthEdit = 4114;
// The menu ids run from 37318 to 37323 without a gap; the message map and the index into
// kUnitOfItem both depend on that.
constexpr int kFirstUnitItem = 37318;

// The item edits in item order.
constexpr int kItemEdits[12] = {4112, 4113, 4114, 4121, 4122, 4123, 4115, 4116, 4117, 4118, 4119, 4120};
// The unit menu's items in menu order, with the unit index each sets: mm, cm, m, 分, 寸, 尺.
constexpr int kUnitOfItem[6] = {0, 2, 3, 4, 1, 5};

// A path made only of separators becomes empty: "/" gives "". Callers add their own "/"
// afterwards.
CString WithoutTrailingSeparator(CString text)
{
    while (!text.empty() && (text.back() == '/' || text.back() == '\\')) text.pop_back();
    return text;
}

bool EndsWithNoCase(const CString& text, const char* tail)
{
    const CString end(tail);
    if (text.size() < end.size()) return false;
    // The cast matters for bytes above 127, as in Japanese text: a negative char passed to tolower
    // is undefined.
    return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b)); });
}

// The folder and those above it that are not there yet, deepest first.
std::vector<std::string> MissingFolders(const std::filesystem::path& folder)
{
    // With only /data present, /data/a/b gives "/data/a/b" and then "/data/a".
    // TakeBackProjectFolder needs this order, since a folder can be removed only after those
    // inside it.
    std::vector<std::string> missing;
    std::error_code error;
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, error); at = at.parent_path()) {
        missing.push_back(at.string());
        // The parent of a root is the root itself, so without this break a root that is not there
        // would loop for ever.
        if (at == at.parent_path()) break;
    }
    return missing;
}

}  // namespace

// Puts back the former record, or removes the new one where there was none. That comes before the
// folders, because a folder that still holds a file is not removed.
void TakeBackProjectFolder(const CProjectFolderWrite& write)
{
    std::error_code error;
    if (write.formerRecord)
        AfxWriteFileReplacing(write.record.c_str(), write.formerRecord->data(), write.formerRecord->size());
    else
        std::filesystem::remove(write.record, error);
    // remove() leaves a folder that holds anything else.
    for (const std::string& folder : write.madeFolders) std::filesystem::remove(folder, error);
}

BEGIN_MESSAGE_MAP(CDlgProjectInfo, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, 4101, 4123, OnEditChange)
    ON_BN_CLICKED(4201, OnRootFolder)
    ON_BN_CLICKED(4202, OnUnitMenu)
    ON_COMMAND_RANGE(37318, 37323, OnUnit)
END_MESSAGE_MAP()

CDlgProjectInfo::CDlgProjectInfo(CWnd* pParent) : CDialog(kTemplate, pParent)
{
    // -1 means that m_info->items has no entry for this item yet; SetItemValue adds one when it is
    // needed.
    std::fill(std::begin(m_items), std::end(m_items), -1);
}

void CDlgProjectInfo::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The year, month and day edits of both dates. OnEditChange takes their text as it is typed,
    // so this check at OK is what stops other input.
    for (int id : {4105, 4106, 4107, 4109, 4110, 4111}) DDV_HoldsWholeNumber(pDX, id);
    // A site size left empty is not given.
    for (int id : {kFrontageEdit, kDepthEdit})
        if (CWnd* edit = GetDlgItem(id); edit && edit->GetWindowTextLength() > 0) DDV_HoldsNumber(pDX, id);
}

CDlgProjectInfo::~CDlgProjectInfo() = default;

// Returns IDCANCEL for a null document or one without a record. A cancelled dialog drops the
// working copy, so the edits never reach the record.
int CDlgProjectInfo::RunForDocument(CModelerDoc* document, int commandId)
{
    if (!document || !document->GetInfModel()) return IDCANCEL;
    m_nCommand = commandId;
    m_pDoc = document;
    CInfModel& record = *document->GetInfModel();
    record.ReadFromModel();
    m_info = std::make_unique<CInfModel>(record);
    CString extension = ".wjl";
    if (!record.path.IsEmpty()) {
        CString model = std::filesystem::path(document->GetPathName().c_str()).filename().string();
        if (EndsWithNoCase(model, ".q3d")) extension = ".q3d";
        // Both extensions have four characters, so "house.q3d" becomes "house" while extension
        // keeps ".q3d" for ModelPath.
        if (EndsWithNoCase(model, ".q3d") || EndsWithNoCase(model, ".wjl")) model.resize(model.size() - 4);
        m_strModelName = model;
        SplitProjectPath(document->GetPathName(), m_strRoot, m_strProjectFolder);
        m_strRoot = WithoutTrailingSeparator(m_strRoot);
    } else {
        m_strRoot = WithoutTrailingSeparator(g_cSystemSettings.m_strDataFolder);
        m_strProjectFolder.Empty();
        m_strModelName = document->GetTitle();
    }
    const int result = int(DoModal());
    if (result == IDOK) {
        // Validate accepts an empty model name, so the document's title stands in, without its
        // extension if it has one.
        if (m_strModelName.IsEmpty()) {
            m_strModelName = document->GetTitle();
            if (m_strModelName.size() > 4 && EndsWithNoCase(m_strModelName, extension.c_str()))
                m_strModelName.resize(m_strModelName.size() - 4);
        }
        m_info->path = ModelPath(extension);
        m_info->projectName = m_strProjectFolder;
        m_info->inProject = 1;
        record.Copy(*m_info);
        document->SetPathName(m_info->path.c_str(), FALSE);
        // The site command runs only when a side differs by more than dbEps from the value read at
        // the start. Both values are millimetres, so a mere change of display unit does not set it
        // off.
        if (std::fabs(m_dFrontageTyped - m_dFrontageRead) > dbEps || std::fabs(m_dDepthTyped - m_dDepthRead) > dbEps)
            document->ExecuteCommand(
                FormatString("#F{FID[1]} #l{%f} #l{%f} $SetFSite;敷地設定", m_dFrontageTyped, m_dDepthTyped), 1, 0);
    }
    // From here OnEditChange returns at once, since it tests m_info first.
    m_info.reset();
    return result;
}

// Root "/data", folder "site/" and name "house" with ".wjl" give "/data/site/house.wjl"; an empty
// folder gives "/data/house.wjl".
CString CDlgProjectInfo::ModelPath(const CString& extension) const
{
    const CString folder = WithoutTrailingSeparator(m_strProjectFolder);
    return m_strRoot + "/" + (folder.IsEmpty() ? CString() : folder + "/") + m_strModelName + extension;
}

// Adds the named entry on first use and remembers its index. These indexes hold only as long as
// nothing is removed from m_info->items.
void CDlgProjectInfo::SetItemValue(int item, const CString& value)
{
    if (m_items[item] < 0) {
        m_items[item] = m_info->items.Add(CItemText(kProjectItemNames[item], ""));
    }
    m_info->items[std::size_t(m_items[item])].value = value;
}

BOOL CDlgProjectInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    // Filling an edit raises its change message, so OnEditChange runs while the dialog is being
    // set up. The flag holds back Validate until the fields are complete, but values are still
    // taken over, which is how the typed site size gets its start.
    m_bUpdating = 1;
    SetDlgItemText(4108, m_strRoot.c_str());
    SetDlgItemText(4101, m_strProjectFolder.c_str());
    SetDlgItemText(4102, m_strModelName.c_str());
    SetDlgItemText(4103, m_info->text3.c_str());
    SetDlgItemText(4104, m_info->text2.c_str());
    const struct {
        int control;
        int value;
    } dates[] = {{4105, m_info->createdDate.year}, {4106, m_info->createdDate.month}, {4107, m_info->createdDate.day},
                 {4109, m_info->savedDate.year},   {4110, m_info->savedDate.month},   {4111, m_info->savedDate.day}};
    for (const auto& date : dates) SetDlgItemText(date.control, FormatString("%d", date.value).c_str());
    for (int control : {4121, 4122, 4123})
        if (CEdit* edit = dynamic_cast<CEdit*>(GetDlgItem(control))) edit->LimitText(256);
    for (int i = 0; i < 12; ++i) {
        // The index is found before the edit is filled, so the change message finds the entry and
        // adds no second one. Of two entries with the same name the later one counts.
        for (std::size_t n = 0; n < m_info->items.size(); ++n)
            if (m_info->items[n].name == kProjectItemNames[i]) m_items[i] = int(n);
        if (m_items[i] < 0) continue;
        const CString value = m_info->items[std::size_t(m_items[i])].value;
        if (kItemEdits[i] == kFrontageEdit || kItemEdits[i] == kDepthEdit) {
            // The length is remembered as read, for the comparison in RunForDocument, and only
            // then converted to the display unit.
            double length = ReadDouble(value);
            (kItemEdits[i] == kFrontageEdit ? m_dFrontageRead : m_dDepthRead) = length;
            ToDisplayUnit(length);
            SetDlgItemText(kItemEdits[i], FormatString("%g", length).c_str());
        } else {
            SetDlgItemText(kItemEdits[i], value.c_str());
        }
    }
    ShowUnitLabels();
    // A new document is not asked for its site size, and Validate leaves out the size check for
    // this command too.
    if (m_nCommand == ID_FILE_NEW) {
        for (int control : {4005, 4006, kFrontageEdit, kDepthEdit})
            if (CWnd* window = GetDlgItem(control)) window->ShowWindow(SW_HIDE);
        SetDlgItemText(IDOK, "次へ＞");
    } else if (m_nCommand == ID_FILE_SAVE_AS) {
        if (CWnd* button = GetDlgItem(4202)) button->ShowWindow(SW_HIDE);
    }
    if (m_nMode == 1 || m_nMode == 2)
        if (CWnd* model = GetDlgItem(4102)) model->EnableWindow(FALSE);
    Validate();
    // In mode 2 the site size can be seen but not changed.
    if (m_nMode == 2)
        for (int control : {kFrontageEdit, kDepthEdit})
            if (CWnd* window = GetDlgItem(control)) window->EnableWindow(FALSE);
    m_bUpdating = 0;
    return TRUE;
}

void CDlgProjectInfo::ShowUnitLabels()
{
    SetDlgItemText(4202, ("単位[" + g_cSystemSettings.UnitSymbol() + "]").c_str());
    SetDlgItemText(4005, ("間口[" + g_cSystemSettings.UnitSymbol() + "]").c_str());
    SetDlgItemText(4006, ("奥行[" + g_cSystemSettings.UnitSymbol() + "]").c_str());
}

void CDlgProjectInfo::ShowSiteSize()
{
    // The earlier value is put back at the end, so a call made during an update does not end that
    // update.
    const int guard = m_bUpdating;
    m_bUpdating = 1;
    // Makes OnEditChange ignore the new texts. They are rounded to six digits: 12345.678 mm shows
    // as 12345.7, and reading that back would change the stored length.
    m_bShowingSite = 1;
    double frontage = m_dFrontageTyped;
    double depth = m_dDepthTyped;
    ToDisplayUnit(frontage);
    ToDisplayUnit(depth);
    SetDlgItemText(kFrontageEdit, FormatString("%g", frontage).c_str());
    SetDlgItemText(kDepthEdit, FormatString("%g", depth).c_str());
    m_bShowingSite = 0;
    m_bUpdating = guard;
}

void CDlgProjectInfo::OnEditChange(UINT id)
{
    // There is no working copy outside RunForDocument. 4108 shows the root folder, which
    // OnRootFolder sets itself.
    if (!m_info || id == 4108) return;
    CString text;
    GetDlgItemText(int(id), text);
    switch (id) {
    case 4101: m_strProjectFolder = text; break;
    case 4102: m_strModelName = text; break;
    case 4103: m_info->text3 = text; break;
    case 4104: m_info->text2 = text; break;
    // The date cases return instead of breaking, because Validate does not look at dates.
    case 4105: m_info->createdDate.year = ReadInt(text); return;
    case 4106: m_info->createdDate.month = ReadInt(text); return;
    case 4107: m_info->createdDate.day = ReadInt(text); return;
    case 4109: m_info->savedDate.year = ReadInt(text); return;
    case 4110: m_info->savedDate.month = ReadInt(text); return;
    case 4111: m_info->savedDate.day = ReadInt(text); return;
    case kFrontageEdit:
    case kDepthEdit: {
        if (m_bShowingSite) return;   // the same millimetres in another unit
        double length = ReadDouble(text);
        FromDisplayUnit(length);
        (id == kFrontageEdit ? m_dFrontageTyped : m_dDepthTyped) = length;
        // 1 and 2 are the places of these two edits in kItemEdits. The item text holds
        // millimetres, whatever unit is displayed.
        const int item = id == kFrontageEdit ? 1 : 2;
        SetItemValue(item, FormatString("%f", length));
        break;
    }
    default:
        for (int i = 0; i < 12; ++i)
            if (kItemEdits[i] == int(id)) SetItemValue(i, text);
        break;
    }
    if (!m_bUpdating) Validate();
}

// Decides whether OK can be pressed. The folder name must be allowed, the model name may be empty
// or must be allowed, and both site sides must exceed dbEps unless the document is new.
void CDlgProjectInfo::Validate()
{
    bool ok = IsAllowedProjectName(m_strProjectFolder);
    // In these modes the model name opens for editing only once the folder name is allowed.
    if (m_nMode == 1 || m_nMode == 2)
        if (CWnd* model = GetDlgItem(4102)) model->EnableWindow(ok ? TRUE : FALSE);
    if (!m_strModelName.IsEmpty() && !IsAllowedProjectName(m_strModelName)) ok = false;
    if (m_nCommand != ID_FILE_NEW && (m_dFrontageTyped <= dbEps || m_dDepthTyped <= dbEps)) ok = false;
    bool comma = m_info->text3.Find(',') >= 0 || m_info->text2.Find(',') >= 0;
    // Stops at the first comma found, so one call shows at most one message.
    for (int i = 0; i < 12 && !comma; ++i)
        if (m_items[i] >= 0 && m_info->items[std::size_t(m_items[i])].value.Find(',') >= 0) comma = true;
    if (comma) {
        AfxMessageBox("入力項目中にカンマは使用できません。", MB_OK);
        ok = false;
    }
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok ? TRUE : FALSE);
}

void CDlgProjectInfo::OnRootFolder()
{
    CDlgSelFolder dialog(kFolderTitle, this);
    CString folder = m_strRoot;
    if (dialog.DoModalWith(folder) != IDOK) return;
    // ModelPath puts its own "/" after the root, so a trailing one from the folder dialog is taken
    // off.
    m_strRoot = WithoutTrailingSeparator(folder);
    SetDlgItemText(4108, m_strRoot.c_str());
}

void CDlgProjectInfo::OnUnitMenu()
{
    CMenu menu;
    if (!menu.LoadMenu(kUnitMenu)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    // Compares unit indexes and not menu places: unit 4 ticks the fourth item, 37321.
    for (int i = 0; i < 6; ++i)
        popup->CheckMenuItem(UINT(kFirstUnitItem + i),
                             kUnitOfItem[i] == g_cSystemSettings.m_nUnitType ? MF_CHECKED : MF_UNCHECKED);
    RECT rect{};
    GetDlgItem(4202)->GetWindowRect(&rect);
    popup->TrackPopupMenu(0, (rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2, this);
}

// The message map passes only 37318 to 37323, so the index stays within 0 to 5: 37319 is place 1
// and sets unit 2.
void CDlgProjectInfo::OnUnit(UINT id)
{
    g_cSystemSettings.SetUnit(kUnitOfItem[id - kFirstUnitItem]);
    ShowUnitLabels();
    // The lengths themselves stay as they are; only their texts are written again. For a new
    // document those edits are hidden.
    if (m_nCommand != ID_FILE_NEW) ShowSiteSize();
}

void CDlgProjectInfo::OnOK()
{
    // Runs the checks in DoDataExchange; a failed one leaves the dialog open with nothing written.
    if (!UpdateData(TRUE)) return;
    if (!m_strModelName.IsEmpty()) {
        const CString path = ModelPath(".wjl");
        // Comes before the folder work, so a refused name leaves no folder or record behind.
        if (RefuseNameOfOpenDocument(path.c_str(), m_pDoc)) return;
    }
    // Without a project folder nothing is created on disk, and m_written is not set.
    if (!m_strProjectFolder.IsEmpty() && !EndsWithNoCase(m_strModelName, ".d")) {
        const CString folder = m_strRoot + "/" + WithoutTrailingSeparator(m_strProjectFolder);
        CProjectFolderWrite written;
        // Has to be collected before create_directories, since afterwards these folders exist and
        // could not be told from older ones.
        written.madeFolders = MissingFolders(folder.c_str());
        std::error_code error;
        if (!std::filesystem::is_directory(folder.c_str(), error) &&
            !std::filesystem::create_directories(folder.c_str(), error)) {
            AfxMessageBox("物件フォルダが作成できません", MB_OK);
            return;
        }
        written.record = ProjectRecordFile(folder);
        // Keeps the old content before WriteProjectRecord replaces it. If no record could be read,
        // formerRecord stays unset and taking back deletes the file.
        if (std::string former; AfxReadRegularFile(written.record.c_str(), former) == 0)
            written.formerRecord = std::move(former);
        CString model = m_strModelName.IsEmpty() && m_pDoc ? m_pDoc->GetTitle() : m_strModelName;
        WriteProjectRecord(folder, ProjectRecordLine(*m_info, model));
        // Handed over only at the end, so a failed folder creation leaves m_written as it was.
        m_written = std::move(written);
    }
    EndDialog(IDOK);
}
