#include "drawings/DlgPaperSize.h"

#include "Controls.h"
#include "DataExchange.h"
#include "shell/PanelSupport.h"

#include <cstdlib>

namespace {

constexpr int kWidthEdit = 4101;
constexpr int kHeightEdit = 4102;
constexpr int kFirstPreset = 4401;

struct Preset {
    double width, height;
};
constexpr Preset kPresets[6] = {{420, 297}, {297, 210}, {210, 148}, {514, 368}, {364, 257}, {257, 182}};

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPaperSize, CDialog)
    ON_COMMAND_RANGE(4401, 4407, OnPreset)
    ON_EN_CHANGE(4101, OnSizeChanged)
    ON_EN_CHANGE(4102, OnSizeChanged)
END_MESSAGE_MAP()

CDlgPaperSize::CDlgPaperSize(CWnd* pParent) : CDialog(kTemplate, pParent) {}

void CDlgPaperSize::PresetSize(int index, double& width, double& height)
{
    if (index < 0 || index >= kCustomPreset) return;
    width = kPresets[index].width;
    height = kPresets[index].height;
}

int CDlgPaperSize::PaperCodeOf(int index)
{
    return index < 3 ? index + 3 : index + 6;
}

void CDlgPaperSize::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, kFirstPreset, m_nPreset);
    DDX_Text(pDX, kWidthEdit, m_dWidth);
    DDX_Text(pDX, kHeightEdit, m_dHeight);
}

BOOL CDlgPaperSize::OnInitDialog()
{
    CDialog::OnInitDialog();
    PlacePanel(this);
    EnableSizeEdits(m_nPreset == kCustomPreset);
    OnSizeChanged();
    return TRUE;
}

void CDlgPaperSize::EnableSizeEdits(BOOL bEnable)
{
    for (int id : {kWidthEdit, kHeightEdit})
        if (CWnd* pEdit = GetDlgItem(id)) pEdit->EnableWindow(bEnable);
}

void CDlgPaperSize::OnPreset(UINT nId)
{
    m_nPreset = int(nId) - kFirstPreset;
    if (m_nPreset == kCustomPreset) {
        EnableSizeEdits(TRUE);
        return;
    }
    PresetSize(m_nPreset, m_dWidth, m_dHeight);
    SetDlgItemText(kWidthEdit, FormatString("%g", m_dWidth).c_str());
    SetDlgItemText(kHeightEdit, FormatString("%g", m_dHeight).c_str());
    EnableSizeEdits(FALSE);
}

void CDlgPaperSize::OnSizeChanged()
{
    // Both sizes must be at least 1 mm, not only the one just typed.
    bool ok = true;
    for (int id : {kWidthEdit, kHeightEdit}) {
        CString text;
        GetDlgItemText(id, text);
        if (std::atof(text.c_str()) < 1.0) ok = false;
    }
    if (CWnd* pOk = GetDlgItem(IDOK)) pOk->EnableWindow(ok ? TRUE : FALSE);
}
