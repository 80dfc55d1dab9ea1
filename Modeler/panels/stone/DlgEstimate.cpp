/*
 * Lists the bodies of the stone model as estimate rows and writes the checked rows, with the
 * customer and site data, to a pair of CSV files. BuildRows merges equal bodies and takes their
 * volume figure from BodyCutCount; the user may then reorder rows and change the check marks. The
 * list control itself holds the data, so OnOK reads the texts and checks back from it. m_pDocument
 * has to be set before the dialog opens, or the list stays empty. A second small dialog only
 * collects two radio choices.
 */
#include "panels/DlgEstimate.h"

#include "Cp932.h"
#include "CsvField.h"
#include "DataExchange.h"
#include "Lib/DisplayList.h"
#include "FileReplace.h"
#include "Lib/InfModel.h"
#include "KernelTolerance.h"
#include "KitModel.h"
#include "MessageService.h"
#include "Lib/MirrorBody.h"
#include "shell/PanelSupport.h"
#include "stone/PartsList.h"
#include "stone/ShellStoneAttributes.h"
#include "stone/StoneDocument.h"
#include "stone/StoneFrames.h"
#include "shell/SystemSettings.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr UINT kOutputTemplate = 1611;
constexpr UINT kLaunchTemplate = 1535;
constexpr int kBodyKind = 2;
constexpr int kSolidShell = 3;
// This is 1 / 30.3, so 303 mm becomes 10.
constexpr double kSunPerMillimetre = 0.033003300330033;

// Compares whole names, so a name that merely begins with 土, such as 土台, still counts as a stone.
bool IsGroundName(const CString& name)
{
    return name == "土" || name == "土盛" || name == "土盛り" || name == "敷地";
}

double Rounded(double value, int kind)
{
    // Goes through the text form so that calculation uses the same digits as the display.
    return std::atof(FormatStoneLength(value, kind).c_str());
}

// A line break inside a value would end the line early for a reader that goes by lines: it is written as a blank.
CString OneLine(CString text)
{
    // Each character is replaced on its own, so a CR LF pair becomes two blanks.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// The value as the field after the ", " separator of these files: a comma or a quote cannot split it, nor can it be
// run as a formula.
CString FieldAfterSeparator(const CString& value)
{
    return "," + CString(CsvFieldAfterBlank(OneLine(value).c_str()));
}

// The last item of the name; empty when there is none.
CString LastItem(const CInfModel& information, const char* name)
{
    CString value;
    for (const CItemText& item : information.items)
        if (item.name == name) value = item.value;
    return value;
}

double ItemInDisplayUnit(const CInfModel* information, const char* name)
{
    // Without model information, or without such an item, the length is 0.
    double length = information ? std::atof(LastItem(*information, name).c_str()) : 0.0;
    ToDisplayUnit(length);
    return length;
}

// A fresh base name "EST" + a unique part in the folder; the placeholder file is removed at once.
CString NewBaseName(const CString& folder)
{
    std::string name = (std::filesystem::path(folder.c_str()) / "ESTXXXXXX").string();
    const int file = mkstemp(name.data());
    // If no unique file can be made, the plain name EST in the same folder is used, and a failure
    // to write there is then reported by WriteLines.
    if (file < 0) return (std::filesystem::path(folder.c_str()) / "EST").string();
    close(file);
    unlink(name.c_str());
    return name;
}

bool WriteLines(const CString& path, const CString& text)
{
    const std::string bytes = Cp932FromUtf8(text.c_str());
    if (AfxWriteFileReplacing(path.c_str(), bytes.data(), bytes.size())) return true;
    AfxMessageBox(("ファイル" + path + "がオープンできません。").c_str(), MB_OK);
    return false;
}

}  // namespace

// Adds up one figure per solid shell from its three extents. Extents of 303, 303 and 606 mm become
// 10, 10 and 20; their product of 2000 times 0.001 gives 2.
double BodyCutCount(IStoneDocument& document, int body)
{
    double total = 0.0;
    int count = 0;
    int* shells = rbBShell(body, &count);
    for (int i = 0; i < count; ++i) {
        if (rbShType(body, shells[i]) != kSolidShell) continue;
        double extents[3] = {0, 0, 0};
        MeasureShellSize(document, body, shells[i], extents, 0, 0);
        double product = 1.0;
        for (double extent : extents) {
            if (std::fabs(extent) > dbEps) extent *= kSunPerMillimetre;
            // Extents are rounded before multiplying, and each shell again before it is added.
            // Rounding only the total would give different figures.
            product *= Rounded(extent, 0);
        }
        total += Rounded(product * 0.001, 1);
    }
    // The shell array from rbBShell belongs to this function and is released after the loop.
    db_Free(shells);
    return total;
}

BEGIN_MESSAGE_MAP(CDlgEstimateOutput, CDialog)
    ON_BN_CLICKED(4201, OnUp)
    ON_BN_CLICKED(4202, OnDown)
END_MESSAGE_MAP()

CDlgEstimateOutput::CDlgEstimateOutput(CWnd* pParent) : CDialog(kOutputTemplate, pParent) {}

void CDlgEstimateOutput::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, 4601, m_list);
}

BOOL CDlgEstimateOutput::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    m_list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    const struct {
        const char* caption;
        int width;
        int format;
    } columns[] = {{"出力ﾁｪｯｸ", 70, LVCFMT_CENTER}, {"名称", 120, LVCFMT_LEFT}, {"材質", 120, LVCFMT_LEFT},
                   {"加工", 120, LVCFMT_LEFT},       {"数量", 40, LVCFMT_LEFT},   {"切数", 80, LVCFMT_LEFT}};
    // The columns must exist before BuildRows sets texts in them. Column 0 carries just the check
    // box.
    for (int i = 0; i < 6; ++i) m_list.InsertColumn(i, columns[i].caption, columns[i].format, columns[i].width);
    BuildRows();
    return TRUE;
}

void CDlgEstimateOutput::BuildRows()
{
    m_list.DeleteAllItems();
    if (!m_pDocument) return;
    CDisplayList* list = m_pDocument->StoneDisplayList();
    int bodies = 0;
    rbMBodyNumber(m_pDocument->StoneModelNumber(), &bodies);
    // Body numbers start at 1. Bodies with another status, without a display element or without
    // shells are passed over.
    for (int body = 1; list && body <= bodies; ++body) {
        if (rbBInStatus(body) != 1) continue;
        auto* mirror = dynamic_cast<CBody*>(list->FindElement(kBodyKind, body, 0));
        if (!mirror || mirror->shells.GetCount() == 0) continue;
        CString name, material, user1, user2;
        GetBodyStoneAttributes(body, name, material, user1, user2);
        if (IsGroundName(name)) continue;
        const double cut = BodyCutCount(*m_pDocument, body);
        int row = 0;
        const int rows = m_list.GetItemCount();
        // Looks for a row with the same name, material and first user value; user2 plays no part.
        // If none matches, row ends equal to rows, which is also the index for the new row.
        while (row < rows && !(m_list.GetItemText(row, 1) == name && m_list.GetItemText(row, 2) == material &&
                               m_list.GetItemText(row, 3) == user1))
            ++row;
        if (row == rows) {
            m_list.InsertItem(row, "");
            m_list.SetItemText(row, 1, name.c_str());
            m_list.SetItemText(row, 2, material.c_str());
            m_list.SetItemText(row, 3, user1.c_str());
            m_list.SetItemText(row, 4, "1");
            m_list.SetItemText(row, 5, FormatStoneLength(cut, 1).c_str());
            // The first body of a group decides the check mark; later ones leave it as it is, even
            // if their visibility differs.
            m_list.SetCheck(row, mirror->visible ? TRUE : FALSE);
        } else {
            m_list.SetItemText(row, 4, FormatString("%d", std::atoi(m_list.GetItemText(row, 4).c_str()) + 1).c_str());
            // Column 5 is the sum for the whole group, not a figure per piece: two bodies of 2
            // show a quantity of 2 and a sum of 4.
            const double sum = std::atof(m_list.GetItemText(row, 5).c_str()) + cut;
            m_list.SetItemText(row, 5, FormatStoneLength(sum, 1).c_str());
        }
    }
}

void CDlgEstimateOutput::SwapRows(int a, int b)
{
    // The check mark is item state and not text, so it is swapped apart from columns 1 to 5.
    const BOOL checkA = m_list.GetCheck(a);
    m_list.SetCheck(a, m_list.GetCheck(b));
    m_list.SetCheck(b, checkA);
    for (int column = 1; column <= 5; ++column) {
        const CString text = m_list.GetItemText(a, column);
        m_list.SetItemText(a, column, m_list.GetItemText(b, column).c_str());
        m_list.SetItemText(b, column, text.c_str());
    }
    // The selection goes to b, where the moved row now is, so pressing the button again moves the
    // same row on.
    m_list.SetItemState(b, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CDlgEstimateOutput::OnUp()
{
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Covers both no selection, which is -1, and the top row.
    if (m_list.GetItemCount() < 2 || selected <= 0) return;
    SwapRows(selected, selected - 1);
}

void CDlgEstimateOutput::OnDown()
{
    const int selected = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0 || selected >= m_list.GetItemCount() - 1) return;
    SwapRows(selected, selected + 1);
}

void CDlgEstimateOutput::OnOK()
{
    const CInfModel* information = m_pDocument ? m_pDocument->StoneModelInfo() : nullptr;
    CString folder;
    // A model without a document folder gets its files in the data folder from the system
    // settings.
    if (!information || !information->GetDocumentFolder(folder)) folder = g_cSystemSettings.m_strDataFolder;
    const CString base = NewBaseName(folder);
    const CString keyFile = base + ".csv";
    const CString partsFile = base + "_m.csv";
    CString keyLines;
    keyLines += "EST_顧客情報_施主名" + FieldAfterSeparator(information ? information->text3 : CString()) + "\r\n";
    keyLines += "EST_墓地情報_墓地名" + FieldAfterSeparator(information ? information->text2 : CString()) + "\r\n";
    keyLines += "EST_墓地情報_住所" + FieldAfterSeparator(information ? LastItem(*information, "施工場所住所") : CString()) +
                "\r\n";
    keyLines += FormatString("EST_墓地情報_間口, %g\r\n", ItemInDisplayUnit(information, "間口"));
    keyLines += FormatString("EST_墓地情報_奥行, %g\r\n", ItemInDisplayUnit(information, "奥行"));
    CString partLines = "名称, 材質, 加工, 数量, 切数\r\n";
    for (int row = 0; row < m_list.GetItemCount(); ++row) {
        if (!m_list.GetCheck(row)) continue;
        // The first field has no separator before it, so it uses CsvField; the others bring their
        // own comma.
        partLines += CsvField(OneLine(m_list.GetItemText(row, 1)).c_str());
        for (int column = 2; column <= 5; ++column) partLines += FieldAfterSeparator(m_list.GetItemText(row, column));
        partLines += "\r\n";
    }
    if (!WriteLines(keyFile, keyLines)) return;
    if (!WriteLines(partsFile, partLines)) {
        // The two files belong together, so the key file is removed when the parts file fails. The
        // dialog stays open in both failure cases.
        std::filesystem::remove(keyFile.c_str());
        return;
    }
    // The paths are set once both files exist, so the caller finds them filled only after a
    // successful OK.
    m_strKeyFile = keyFile;
    m_strPartsFile = partsFile;
    EndDialog(IDOK);
}

CDlgEstimateLaunch::CDlgEstimateLaunch(CWnd* pParent) : CDialog(kLaunchTemplate, pParent) {}

void CDlgEstimateLaunch::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // A radio exchange carries the zero-based position within the group that starts at the given
    // button, not a control id.
    DDX_Radio(pDX, 4401, m_nExit);
    DDX_Radio(pDX, 4403, m_nForm);
}

BOOL CDlgEstimateLaunch::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    return TRUE;
}
