// The IGES library: the open and save dialogs of IGES files, the read record's weld step and tolerances
// on a panel after the open dialog, and both records kept in the library's own profile section.
#include "Dialog.h"
#include "Controls.h"
#include "DataExchange.h"
#include "FileDialog.h"
#include "plugins/IgesRecords.h"
#include "Resources.h"
#include "WinApp.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kSection = "QpIGES";
constexpr const char* kFilter = "IGES ファイル (*.igs;*.iges)|*.igs;*.iges|すべてのファイル (*.*)|*.*||";
constexpr UINT kReadOptions = 7902;
constexpr int kWeld = 1001;
constexpr int kTolerance1 = 1002;
constexpr int kTolerance2 = 1003;
constexpr int kTolerance3 = 1004;
constexpr int kWeldLength = 1005;

constexpr DWORD kControl = WS_CHILD | WS_VISIBLE;
constexpr DWORD kEdit = kControl | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;

const AfxDialogControl kControls[] = {
    {0, "STATIC", "許容誤差 1:", kControl | SS_LEFT, 8, 10, 60, 8},
    {kTolerance1, "EDIT", "", kEdit, 72, 8, 60, 12},
    {0, "STATIC", "許容誤差 2:", kControl | SS_LEFT, 8, 26, 60, 8},
    {kTolerance2, "EDIT", "", kEdit, 72, 24, 60, 12},
    {0, "STATIC", "許容誤差 3:", kControl | SS_LEFT, 8, 42, 60, 8},
    {kTolerance3, "EDIT", "", kEdit, 72, 40, 60, 12},
    {kWeld, "BUTTON", "読み込み後に面を縫い合わせる", kControl | WS_TABSTOP | BS_AUTOCHECKBOX, 8, 60, 130, 10},
    {0, "STATIC", "縫い合わせの距離:", kControl | SS_LEFT, 20, 76, 70, 8},
    {kWeldLength, "EDIT", "", kEdit, 92, 74, 40, 12},
    {IDOK, "BUTTON", "OK", kControl | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 30, 96, 50, 14},
    {IDCANCEL, "BUTTON", "キャンセル", kControl | WS_TABSTOP | BS_PUSHBUTTON, 84, 96, 50, 14},
};
const AfxDialogTemplate kTemplate = {kReadOptions, "IGES 読み込みの設定", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 142,
                                     118, "ＭＳ Ｐゴシック", 9, kControls};
// Registers the template under the name "QPIGES", the same name QpIGES_ShowReadDialog opens its
// resource scope with; the two strings must stay equal.
const AfxResourceRegistration s_template("QPIGES", kTemplate);

// These three hold the library's state between calls. The dialogs, the Set functions and the
// profile loader write them; the Get functions and the profile writer read them. Opening and
// saving share the one path, so the dialog accepted last decides it.
IgesReadParams s_read;
IgesWriteParams s_write;
CString s_path;

// The panel works on its own copy of the read record, taken when the dialog object is constructed.
// s_read changes only when the caller copies m_params back after OK, so Cancel discards the edits.
class CReadOptionsDialog : public CDialog {
public:
    CReadOptionsDialog() : CDialog(kReadOptions) {}
    IgesReadParams m_params = s_read;

protected:
    // Runs in both directions: filling the controls, the local copies carry the record's values
    // out; reading them, DDX overwrites the copies and the assignments at the end store them in
    // the record.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        // The record is packed as the kit lays it out: its members are exchanged through aligned copies.
        double tolerance1 = m_params.tolerance1, tolerance2 = m_params.tolerance2;
        double tolerance3 = m_params.tolerance3, weldLength2 = m_params.weldLength2;
        int weld = m_params.weld;
        DDX_Text(pDX, kTolerance1, tolerance1);
        // A DDV check must directly follow the DDX of its own control, because a failed check puts
        // the focus on the control exchanged last. A failed check also leaves this function, so
        // m_params is not half updated.
        DDV_MinMaxDouble(pDX, tolerance1, 1e-7, 10.0);
        DDX_Text(pDX, kTolerance2, tolerance2);
        DDV_MinMaxDouble(pDX, tolerance2, 1e-7, 10.0);
        DDX_Text(pDX, kTolerance3, tolerance3);
        DDV_MinMaxDouble(pDX, tolerance3, 1e-7, 10.0);
        DDX_Check(pDX, kWeld, weld);
        DDX_Text(pDX, kWeldLength, weldLength2);
        DDV_MinMaxDouble(pDX, weldLength2, 1e-7, 100.0);
        m_params.tolerance1 = tolerance1;
        m_params.tolerance2 = tolerance2;
        m_params.tolerance3 = tolerance3;
        m_params.weld = weld;
        m_params.weldLength2 = weldLength2;
    }
};

// Reads a positive number stored as text. The whole text has to be a number: "0.05" gives 0.05,
// while "0.05mm" stops at the "m" and gives the fallback, as do an empty entry, zero and a
// negative value.
double ProfileDouble(const char* entry, double fallback)
{
    const CString text = AfxGetApp()->GetProfileString(kSection, entry, "");
    if (text.IsEmpty()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && value > 0 ? value : fallback;
}

}  // namespace

#define QP_EXPORT extern "C" __attribute__((visibility("default")))

QP_EXPORT int QpIGES_ShowReadDialog(int)
{
    // Template 7902 is looked up while this scope is open, so the scope has to outlive the options
    // panel.
    AfxResourceSetScope scope("QPIGES");
    CFileDialog dialog(TRUE, "igs", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, kFilter);
    dialog.m_ofn.lpstrTitle = "IGES ファイルの読み込み";
    if (dialog.DoModal() != IDOK) return 0;
    CReadOptionsDialog options;
    // Nothing is stored until both dialogs are accepted: a Cancel here leaves the earlier path and
    // parameters in place, although a file was already chosen.
    if (options.DoModal() != IDOK) return 0;
    s_read = options.m_params;
    s_path = dialog.GetPathName();
    return 1;
}

// Asks only for the path; s_write is left as QpIGES_SetParams last set it.
QP_EXPORT int QpIGES_ShowWriteDialog()
{
    CFileDialog dialog(FALSE, "igs", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, kFilter);
    dialog.m_ofn.lpstrTitle = "IGES ファイルの書き出し";
    if (dialog.DoModal() != IDOK) return 0;
    s_path = dialog.GetPathName();
    return 1;
}

QP_EXPORT void QpIGES_GetParams(IgesReadParams* read, IgesWriteParams* write)
{
    if (read) *read = s_read;
    if (write) *write = s_write;
}

QP_EXPORT void QpIGES_SetParams(const IgesReadParams* read, const IgesWriteParams* write)
{
    // A record is taken only if its size member holds the expected byte count, 112 for reading and
    // 60 for writing. A null or mismatched record is skipped without a report, and the other one
    // is still taken.
    if (read && read->size == 112) s_read = *read;
    if (write && write->size == 60) s_write = *write;
}

QP_EXPORT int QpIGES_Is3D()
{
    return 1;
}

QP_EXPORT const char* QpIGES_GetPathName()
{
    // The pointer refers to s_path's own text, so a caller has to copy it before the next call
    // that changes the path. No path is reported as null, not as an empty string.
    return s_path.IsEmpty() ? nullptr : s_path.c_str();
}

QP_EXPORT void QpIGES_SetPathName(const char* path)
{
    s_path = path ? path : "";
}

QP_EXPORT void QpIGES_LoadProfile(const char*)
{
    if (!AfxGetApp()) return;
    // Any nonzero entry counts as 1, so the flag holds only 0 or 1 after loading.
    s_read.weld = AfxGetApp()->GetProfileInt(kSection, "Weld", 0) ? 1 : 0;
    s_read.tolerance1 = ProfileDouble("Tolerance1", 0.001);
    s_read.tolerance2 = ProfileDouble("Tolerance2", 0.001);
    s_read.tolerance3 = ProfileDouble("Tolerance3", 0.001);
    s_read.weldLength2 = ProfileDouble("WeldLength", 0.1);
}

QP_EXPORT void QpIGES_SaveProfile(const char*)
{
    if (!AfxGetApp()) return;
    AfxGetApp()->WriteProfileInt(kSection, "Weld", s_read.weld);
    const std::pair<const char*, double> values[] = {{"Tolerance1", s_read.tolerance1},
                                                     {"Tolerance2", s_read.tolerance2},
                                                     {"Tolerance3", s_read.tolerance3},
                                                     {"WeldLength", s_read.weldLength2}};
    // Nine significant digits are written without a unit, so ProfileDouble can read the text to
    // its end: 0.001 is stored as "0.001". The entry names must match those in QpIGES_LoadProfile.
    for (const auto& [entry, value] : values)
        AfxGetApp()->WriteProfileString(kSection, entry, FormatString("%.9g", value).c_str());
}
