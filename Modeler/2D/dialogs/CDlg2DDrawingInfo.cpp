/*
 * Edits a drawing's name, project folder, scale, paper, dates, revisions and project fields. The
 * caller runs SetData, then the dialog, then GetData, which hands the values back and writes the
 * project fields into the attribute array that SetData was given. In between, the members are the
 * working copy: most handlers read the controls with UpdateData(TRUE), change members and show
 * them with UpdateData(FALSE). OK checks the dates and makes the project folder before the dialog
 * closes.
 */
#include "2D/CDlg2DDrawingInfo.h"

#include "CDlg2DInfoList.h"
#include "2D/CDr2dObj.h"
#include "Cp932.h"
#include "DataExchange.h"
#include "shell/DlgSelFolder.h"
#include "2D/Dr2dSheet.h"
#include "MessageService.h"
#include "RegularFile.h"
#include "shell/SystemSettings.h"
#include "WinApp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <ctime>
#include <filesystem>
#include <sstream>

namespace {

// The index is the paper form code, which is also the button's offset from 7104: button 7107 is
// code 3, 420 by 297. Each size has its long side as the width, the landscape form that
// ApplyPaperSize expects.
constexpr PaperSize kPaperSizes[12] = {{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}, {210, 148},
                                       {1456, 1028}, {1028, 728}, {728, 514}, {514, 368}, {364, 257}, {257, 182}};
// One past the last table code, and the offset of the custom button 7116 in the same radio group.
// It must stay equal to the length of the table.
constexpr int kCustomPaper = 12;

constexpr const char* kFrontage = "間口";
constexpr const char* kDepth = "奥行";

// The text member of a stone project field by its attribute name; null for the two lengths and others.
CString* FieldText(CDlg2DDrawingInfo& dialog, const char* name)
{
    // The pointers lead into the dialog passed in, so SetData writes a field and GetData reads it
    // through the same table.
    const struct {
        const char* name;
        CString* text;
    } fields[] = {{"施主名", &dialog.m_strOwner},           {"霊園名", &dialog.m_strCemetery},
                  {"施工場所住所", &dialog.m_strAddress},   {"墓石タイプ", &dialog.m_strStoneType},
                  {"色・材質", &dialog.m_strColour},        {"見積価格", &dialog.m_strPrice},
                  {"施工年", &dialog.m_construction[0]},    {"施工月", &dialog.m_construction[1]},
                  {"施工日", &dialog.m_construction[2]},    {"改修年", &dialog.m_renovation[0]},
                  {"改修月", &dialog.m_renovation[1]},      {"改修日", &dialog.m_renovation[2]}};
    for (const auto& field : fields)
        if (std::strcmp(field.name, name) == 0) return field.text;
    return nullptr;
}

// The fields GetData writes back. A name that FieldText does not know is handled there as a
// length, so a new text field has to be added to both tables.
constexpr const char* kWrittenFields[] = {"施主名", "霊園名", "施工場所住所", kFrontage, kDepth, "墓石タイプ",
                                          "色・材質", "見積価格", "施工年", "施工月", "施工日", "改修年",
                                          "改修月", "改修日"};

CString WithoutTrailingSeparator(CString path)
{
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    // The size test above leaves a lone slash alone, so the file system root does not become an
    // empty path; "/a//" gives "/a".
    return path;
}

bool EndsWithQdw(const CString& name)
{
    // A shorter name would make the substr below start before the beginning of the string.
    if (name.size() < 4) return false;
    std::string tail = name.substr(name.size() - 4);
    // The ending is compared in lower case, so "plan.QDW" passes too.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".qdw";
}

void CurrentDate(UINT date[3])
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 0 become year 2000 and month 1.
    date[0] = UINT(local.tm_year + 1900);
    date[1] = UINT(local.tm_mon + 1);
    date[2] = UINT(local.tm_mday);
}

// The boxes for year, month and day have ids in a row from firstId. The limits are checked part by
// part, so 30 February passes here and is caught by IsCalendarDate in OnOK.
void DDX_Date(CDataExchange* pDX, int firstId, UINT date[3])
{
    const UINT lows[3] = {1900, 1, 1};
    const UINT highs[3] = {9999, 12, 31};
    for (int part = 0; part < 3; ++part) {
        DDX_Text(pDX, firstId + part, date[part]);
        DDV_MinMaxUInt(pDX, date[part], lows[part], highs[part]);
    }
}

void DDX_Name(CDataExchange* pDX, int id, CString& text, int bytes)
{
    DDX_Text(pDX, id, text);
    DDV_MaxChars(pDX, text, bytes);
}

CString ProgramFolder()
{
    return std::filesystem::path(AfxGetModuleFileName().c_str()).parent_path().string();
}

}  // namespace

PaperSize StandardPaperSize(int code)
{
    // A code outside 0 to 11, the custom code 12 included, gives the first size of the table.
    return code >= 0 && code < kCustomPaper ? kPaperSizes[code] : kPaperSizes[0];
}

// Path separators are among the refused characters, so an accepted name is a single path
// component. An empty name passes; CheckNames gives it a meaning of its own.
bool IsPlainFileName(const CString& name)
{
    if (name == "." || name == "..") return false;
    return name.find_first_of("/\\:,;*?<>|\"") == std::string::npos;
}

bool IsCalendarDate(UINT year, UINT month, UINT day)
{
    // The month is tested before it is used as an index into the table below.
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr UINT kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A century is a leap year only when 400 divides it: 29 February passes for 2000 and fails for
    // 1900.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

// Reads one attribute name per line from ExAttrib.txt in the folder, in file order, skipping blank
// lines and keeping repeated names.
std::vector<CString> ReadUserAttributeNames(const CString& folder)
{
    std::vector<CString> names;
    std::string bytes;
    AfxReadRegularFile((std::filesystem::path(folder.c_str()) / "ExAttrib.txt").c_str(), bytes);
    std::istringstream file(std::move(bytes));
    std::string line;
    while (std::getline(file, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
        if (line.empty()) continue;
        // The line is trimmed as CP932 bytes before conversion. The second byte of a CP932
        // character is 0x40 or higher, so it cannot be mistaken for a space, tab or carriage
        // return.
        const CString name = Utf8FromCp932(line);
        // These two names are left out because OnAttributes puts them at the head of its list
        // itself.
        if (name != "作者名" && name != "図面番号") names.push_back(name);
    }
    return names;
}

CDlg2DDrawingInfo::CDlg2DDrawingInfo(CWnd* pParent) : CDialog(1350, pParent)
{
    // Both dates start as today and stay so unless SetData replaces them.
    CurrentDate(m_firstDate);
    CurrentDate(m_secondDate);
}

BEGIN_MESSAGE_MAP(CDlg2DDrawingInfo, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, 7104, 7115, OnPaperSize)
    ON_BN_CLICKED(7116, OnCustomPaper)
    ON_BN_CLICKED(7117, OnLandscape)
    ON_BN_CLICKED(7118, OnPortrait)
    ON_BN_CLICKED(4201, OnRecallDefaults)
    ON_BN_CLICKED(4202, OnRegisterDefaults)
    ON_BN_CLICKED(4203, OnBrowseFolder)
    ON_BN_CLICKED(7090, OnRevisions)
    ON_BN_CLICKED(7091, OnAttributes)
    ON_EN_CHANGE(7092, OnFolderNameChange)
    ON_EN_CHANGE(7093, OnDrawingNameChange)
END_MESSAGE_MAP()

void CDlg2DDrawingInfo::SetData(UINT titleId, const CString& path, UINT scaleNumerator, UINT scaleDenominator,
                                int paperForm, int paperDirection, double paperWidth, double paperHeight,
                                const int firstDate[3], const int secondDate[3], const CStringArray& revisions,
                                AttributePairArray& attributes)
{
    m_nTitleId = titleId;
    // The data folder serves as the root when the path has no slash.
    m_strRootFolder = WithoutTrailingSeparator(g_cSystemSettings.m_strDataFolder);
    const std::size_t last = path.find_last_of('/');
    if (last != std::string::npos) {
        // A path that ends in a slash names no drawing, and the name members are left as they
        // were.
        if (last + 1 < path.size()) {
            m_strDrawingName = path.substr(last + 1);
            if (EndsWithQdw(m_strDrawingName)) m_strDrawingName.resize(m_strDrawingName.size() - 4);
            // Kept so that GetData has a name to fall back on if the user clears the box.
            m_strDefaultName = m_strDrawingName;
        }
        const CString folder = path.substr(0, last);
        m_strRootFolder = folder;
        m_strFolderName.Empty();
        const std::size_t inner = folder.find_last_of('/');
        if (inner != std::string::npos) {
            const CString name = folder.substr(inner + 1);
            std::error_code error;
            // A folder counts as a project folder when it holds a .csv file of its own name. For
            // /data/Abc/plan.qdw with /data/Abc/Abc.csv present, the root becomes /data, the
            // folder name Abc and the drawing name plan. Without that file the root stays
            // /data/Abc and the folder name is empty.
            const std::filesystem::path marker = std::filesystem::path(folder.c_str()) / (name + ".csv").c_str();
            // With the error_code argument a failed lookup counts as no marker file instead of
            // throwing.
            if (!name.IsEmpty() && std::filesystem::is_regular_file(marker, error)) {
                m_strRootFolder = folder.substr(0, inner);
                m_strFolderName = name;
            }
        }
    }
    for (const AttributePair& pair : attributes) {
        if (CString* text = FieldText(*this, pair.name.c_str())) {
            *text = pair.value;
        } else if (pair.name == kFrontage || pair.name == kDepth) {
            // The two lengths arrive as text and are held in the display unit while the dialog
            // runs; GetData converts them back. Text that is not a number reads as 0.
            double value = std::atof(pair.value.c_str());
            g_cSystemSettings.ToDisplayUnit(value);
            (pair.name == kFrontage ? m_dFrontage : m_dDepth) = value;
        }
    }
    m_nScaleNumerator = scaleNumerator;
    m_nScaleDenominator = scaleDenominator;
    m_nPaperForm = paperForm;
    m_nPaperDirection = paperDirection;
    m_dPaperWidth = paperWidth;
    m_dPaperHeight = paperHeight;
    for (int part = 0; part < 3; ++part) {
        m_firstDate[part] = UINT(firstDate[part]);
        m_secondDate[part] = UINT(secondDate[part]);
    }
    m_revisions.assign(revisions.begin(), revisions.end());
    // The address is kept, not a copy: OnAttributes and GetData change the caller's array, which
    // must live until GetData has run.
    m_pAttributes = &attributes;
}

void CDlg2DDrawingInfo::GetData(CString& path, UINT& scaleNumerator, UINT& scaleDenominator, int& paperForm,
                                int& paperDirection, double& paperWidth, double& paperHeight, int firstDate[3],
                                int secondDate[3], CStringArray& revisions)
{
    // From here the member holds the whole folder path instead of a name under the root, so
    // GetData is meant to run once for each SetData.
    m_strFolderName = ProjectFolder();
    if (m_strDrawingName.IsEmpty()) m_strDrawingName = m_strDefaultName;
    path = m_strFolderName + "/" + m_strDrawingName + ".qdw";
    if (m_pAttributes) {
        for (const char* name : kWrittenFields) {
            CString value;
            if (const CString* text = FieldText(*this, name)) {
                value = *text;
            } else {
                // A name without a text member is one of the two lengths.
                double length = std::strcmp(name, kFrontage) == 0 ? m_dFrontage : m_dDepth;
                g_cSystemSettings.FromDisplayUnit(length);
                // %g keeps six significant digits, so 1234.5678 is stored as 1234.57.
                value = FormatString("%g", length);
            }
            // An attribute already in the array keeps its place and gets the new value; a missing
            // one is added at the end. Other attributes are not touched.
            auto found = std::find_if(m_pAttributes->begin(), m_pAttributes->end(),
                                      [name](const AttributePair& pair) { return pair.name == name; });
            if (found != m_pAttributes->end())
                found->value = value;
            else
                m_pAttributes->push_back({name, value});
        }
    }
    scaleNumerator = m_nScaleNumerator;
    scaleDenominator = m_nScaleDenominator;
    paperForm = m_nPaperForm;
    paperDirection = m_nPaperDirection;
    paperWidth = m_dPaperWidth;
    paperHeight = m_dPaperHeight;
    for (int part = 0; part < 3; ++part) {
        firstDate[part] = int(m_firstDate[part]);
        secondDate[part] = int(m_secondDate[part]);
    }
    revisions.assign(m_revisions.begin(), m_revisions.end());
}

CString CDlg2DDrawingInfo::ProjectFolder() const
{
    // An empty folder name means the root itself. Root /data with name Abc gives /data/Abc.
    return WithoutTrailingSeparator(m_strFolderName.IsEmpty() ? m_strRootFolder : CString(m_strRootFolder + "/" + m_strFolderName));
}

BOOL CDlg2DDrawingInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    Dr2dOpenDialog(*this, m_nTitleId);
    // The width and height boxes take input only for the custom form; the paper handlers keep to
    // the same rule.
    EnableCustomSize(m_nPaperForm == kCustomPaper);
    CheckNames();
    return TRUE;
}

void CDlg2DDrawingInfo::DoDataExchange(CDataExchange* pDX)
{
    // A refused value ends the exchange at that point and makes UpdateData return FALSE. Members
    // exchanged earlier have their new values by then, and the later ones keep the old.
    DDX_Name(pDX, 7092, m_strFolderName, 260);
    DDX_Name(pDX, 7093, m_strDrawingName, 255);
    DDX_Text(pDX, 7094, m_nScaleNumerator);
    DDV_MinMaxUInt(pDX, m_nScaleNumerator, 1, 100);
    DDX_Text(pDX, 7095, m_nScaleDenominator);
    DDV_MinMaxUInt(pDX, m_nScaleDenominator, 1, 100000);
    DDX_Radio(pDX, 7104, m_nPaperForm);
    // Index 0 is landscape, button 7117, and 1 is portrait, button 7118.
    DDX_Radio(pDX, 7117, m_nPaperDirection);
    DDX_Text(pDX, 7096, m_dPaperWidth);
    DDX_Text(pDX, 7097, m_dPaperHeight);
    DDX_Date(pDX, 7098, m_firstDate);
    DDX_Date(pDX, 7101, m_secondDate);
    DDX_Name(pDX, 4101, m_strOwner, 255);
    DDX_Name(pDX, 4102, m_strCemetery, 255);
    DDX_Text(pDX, 4103, m_strAddress);
    DDX_Text(pDX, 4104, m_dFrontage);
    DDX_Text(pDX, 4105, m_dDepth);
    for (int part = 0; part < 3; ++part) {
        DDX_Text(pDX, 4106 + part, m_construction[part]);
        DDX_Text(pDX, 4109 + part, m_renovation[part]);
    }
    DDX_Text(pDX, 4112, m_strStoneType);
    DDX_Text(pDX, 4113, m_strColour);
    DDX_Text(pDX, 4114, m_strPrice);
}

void CDlg2DDrawingInfo::EnableCustomSize(bool enable)
{
    for (int id : {7096, 7097})
        if (CWnd* box = GetDlgItem(id)) box->EnableWindow(enable ? TRUE : FALSE);
}

void CDlg2DDrawingInfo::CheckNames()
{
    // Empty names are allowed: no folder name stands for the root, and GetData replaces an empty
    // drawing name with the default. The members are tested, not the boxes, so the change handlers
    // copy the box first.
    const bool ok = (m_strFolderName.IsEmpty() || IsPlainFileName(m_strFolderName)) &&
                    (m_strDrawingName.IsEmpty() || IsPlainFileName(m_strDrawingName));
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(ok ? TRUE : FALSE);
}

void CDlg2DDrawingInfo::OnFolderNameChange()
{
    GetDlgItemText(7092, m_strFolderName);
    CheckNames();
}

void CDlg2DDrawingInfo::OnDrawingNameChange()
{
    GetDlgItemText(7093, m_strDrawingName);
    CheckNames();
}

// Sets form, direction and size together so that they agree. Code 4 gives 297 by 210 in landscape
// and 210 by 297 in portrait. For a code outside the table the given width and height are taken
// unswapped.
void CDlg2DDrawingInfo::ApplyPaperSize(int code, bool landscape, double width, double height)
{
    m_nPaperForm = code;
    m_nPaperDirection = landscape ? 0 : 1;
    if (code >= 0 && code < kCustomPaper) {
        const PaperSize size = kPaperSizes[code];
        m_dPaperWidth = landscape ? size.width : size.height;
        m_dPaperHeight = landscape ? size.height : size.width;
    } else {
        m_dPaperWidth = width;
        m_dPaperHeight = height;
    }
}

void CDlg2DDrawingInfo::OnPaperSize(UINT nId)
{
    // What the user has typed is read in first; the UpdateData(FALSE) at the end would otherwise
    // write the old members over it.
    if (!UpdateData(TRUE)) return;
    EnableCustomSize(false);
    ApplyPaperSize(int(nId) - 7104, m_nPaperDirection == 0, m_dPaperWidth, m_dPaperHeight);
    UpdateData(FALSE);
}

void CDlg2DDrawingInfo::OnCustomPaper()
{
    if (!UpdateData(TRUE)) return;
    EnableCustomSize(true);
    // Nothing is written to the boxes, so the size of the last form stays there as a start for
    // editing.
    m_nPaperForm = kCustomPaper;
}

void CDlg2DDrawingInfo::OnLandscape()
{
    if (!UpdateData(TRUE)) return;
    m_nPaperDirection = 0;
    // A custom size keeps its width and height; only the direction is recorded.
    if (m_nPaperForm == kCustomPaper) return;
    ApplyPaperSize(m_nPaperForm, true, m_dPaperWidth, m_dPaperHeight);
    UpdateData(FALSE);
}

void CDlg2DDrawingInfo::OnPortrait()
{
    if (!UpdateData(TRUE)) return;
    m_nPaperDirection = 1;
    if (m_nPaperForm == kCustomPaper) return;
    ApplyPaperSize(m_nPaperForm, false, m_dPaperWidth, m_dPaperHeight);
    UpdateData(FALSE);
}

void CDlg2DDrawingInfo::OnRecallDefaults()
{
    Dr2dDrawingDefaults read;
    g_cDr2dObj.ReadDrawingInfoSettings(read);
    m_nScaleNumerator = UINT(read.scaleNumerator);
    m_nScaleDenominator = UINT(read.scaleDenominator);
    // The stored width and height count only for a code outside the table; a standard code takes
    // its size from kPaperSizes.
    ApplyPaperSize(read.paperCode, read.orientation == 0, read.paperWidth, read.paperHeight);
    EnableCustomSize(m_nPaperForm == kCustomPaper);
    UpdateData(FALSE);
}

void CDlg2DDrawingInfo::OnRegisterDefaults()
{
    if (!UpdateData(TRUE)) return;
    Dr2dDrawingDefaults written;
    written.scaleNumerator = int(m_nScaleNumerator);
    written.scaleDenominator = int(m_nScaleDenominator);
    written.paperCode = m_nPaperForm;
    written.orientation = m_nPaperDirection;
    written.paperWidth = m_dPaperWidth;
    written.paperHeight = m_dPaperHeight;
    // The defaults are written at once, so a later Cancel does not take them back.
    g_cDr2dObj.WriteDrawingInfoSettings(written);
}

void CDlg2DDrawingInfo::OnBrowseFolder()
{
    CString start = ProjectFolder();
    if (start.IsEmpty() || start.back() != '/') start += "/";
    CDlgSelFolder folders(21074, this);
    // The folder picker leaves its choice in start, which is read again below.
    if (folders.DoModalWith(start) != IDOK) return;
    const CString root = m_strRootFolder + "/";
    CString chosen = start;
    // A folder below the root is shown relative to it, so /data/Abc/ under /data becomes Abc; the
    // prefix is compared without regard to case. The root itself or a folder elsewhere goes into
    // the box as a full path, whose slashes make CheckNames turn OK off.
    if (chosen.size() <= root.size() || strncasecmp(chosen.c_str(), root.c_str(), root.size()) != 0) {
        SetDlgItemText(7092, WithoutTrailingSeparator(chosen).c_str());
        return;
    }
    chosen = chosen.substr(root.size());
    if (!chosen.IsEmpty() && chosen.back() == '/') chosen.pop_back();
    SetDlgItemText(7092, chosen.c_str());
}

void CDlg2DDrawingInfo::OnRevisions()
{
    if (!UpdateData(TRUE)) return;
    std::vector<CString> labels;
    // The labels count from 1, so the revision at index 0 is shown as 1.
    for (std::size_t i = 0; i < m_revisions.size(); ++i) labels.push_back(FormatString("%d", int(i) + 1));
    InfoListPages pages = MakeInfoListPages(labels, m_revisions);
    CDlg2DInfoList list(pages, 1);
    if (list.DoModal() != IDOK) return;
    std::vector<CString> values;
    // Only the values are read back, because the labels are just row numbers.
    ReadInfoListPages(pages, nullptr, &values);
    m_revisions.assign(values.begin(), values.end());
}

// The list offers the built-in names and those of the program folder's file, with the values remembered;
// Cancel leaves the drawing's attributes as they were.
void CDlg2DDrawingInfo::OnAttributes()
{
    // The pointer is null until SetData has run, and there is then nothing to edit.
    if (!UpdateData(TRUE) || !m_pAttributes) return;
    std::vector<CString> names = {"作者名", "図面番号"};
    for (const CString& name : ReadUserAttributeNames(ProgramFolder())) names.push_back(name);
    std::vector<CString> values(names.size());
    // Values are matched to the listed names by exact text; a listed name the drawing does not
    // have starts empty.
    for (const AttributePair& pair : *m_pAttributes)
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == pair.name) values[i] = pair.value;
    InfoListPages pages = MakeInfoListPages(names, values);
    CDlg2DInfoList list(pages, 0);
    if (list.DoModal() != IDOK) return;
    std::vector<CString> newNames;
    std::vector<CString> newValues;
    ReadInfoListPages(pages, &newNames, &newValues);
    // The array is rebuilt from the list alone. GetData later adds the project fields again from
    // the members.
    m_pAttributes->clear();
    for (std::size_t i = 0; i < newNames.size(); ++i) m_pAttributes->push_back({newNames[i], newValues[i]});
}

// Every value is checked before the project folder is made, so a refused value leaves no folder behind.
void CDlg2DDrawingInfo::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Each date is paired with the id of its year box. 29 February 2001 passes the limits in
    // DDX_Date but fails here; the year is then selected and given the focus, and the dialog stays
    // open.
    for (const auto& [date, yearBox] : {std::pair{m_firstDate, 7098}, std::pair{m_secondDate, 7101}}) {
        if (IsCalendarDate(date[0], date[1], date[2])) continue;
        const int box = yearBox;
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(box))) {
            edit->SetSel(0, -1);
            edit->SetFocus();
        }
        return;
    }
    const std::filesystem::path folder(ProjectFolder().c_str());
    std::error_code error;
    // A folder that already exists is used as it is.
    if (!std::filesystem::is_directory(folder, error)) {
        error.clear();
        // create_directory makes one level only, so the root must exist already. It also returns
        // false without an error when it made nothing, and both cases keep the dialog open.
        if (!std::filesystem::create_directory(folder, error) || error) {
            AfxMessageBox("物件フォルダが作成できません", MB_OK);
            return;
        }
    }
    EndDialog(IDOK);
}
