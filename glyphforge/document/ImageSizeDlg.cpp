#include "ImageSizeDlg.h"

#include "Controls.h"
#include "DataExchange.h"
#include "GlyphForgeResource.h"
#include "ImageFiles.h"

#include <cstdio>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CImageSizeDlg, CDialog)
    ON_EN_CHANGE(IDC_IMAGE_WIDTH, OnChangeWidth)
    ON_EN_CHANGE(IDC_IMAGE_HEIGHT, OnChangeHeight)
END_MESSAGE_MAP()

namespace {

constexpr int kSideDigits = 12;

}  // namespace

bool IsImageSide(int side)
{
    return side >= 1 && side <= kMaxImageSide;
}

CImageSizeDlg::CImageSizeDlg(CWnd* pParentWnd) : CDialog(IDD_IMAGE_SIZE, pParentWnd) {}

void CImageSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (UINT id : {IDC_IMAGE_WIDTH, IDC_IMAGE_HEIGHT}) DDV_HoldsNumber(pDX, int(id));
}

BOOL CImageSizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SendDlgItemMessage(IDC_IMAGE_UNIT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("ﾋﾟｸｾﾙ"));
    SendDlgItemMessage(IDC_IMAGE_UNIT, CB_SETCURSEL, 0);
    if (CWnd* unit = GetDlgItem(IDC_IMAGE_UNIT)) unit->EnableWindow(FALSE);
    SendDlgItemMessage(IDC_IMAGE_WIDTH, EM_LIMITTEXT, kSideDigits);
    SendDlgItemMessage(IDC_IMAGE_HEIGHT, EM_LIMITTEXT, kSideDigits);
    const int width = m_nWidth;
    const int height = m_nHeight;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", double(width));
    SetDlgItemText(IDC_IMAGE_WIDTH, text);
    std::snprintf(text, sizeof text, "%.1f", double(height));
    SetDlgItemText(IDC_IMAGE_HEIGHT, text);
    m_nWidth = width;
    m_nHeight = height;
    EnableOk();
    return TRUE;
}

int CImageSizeDlg::ReadSide(UINT id) const
{
    CString text;
    GetDlgItemText(id, text);
    // Twelve digits overflow an int: anything past the largest side counts as too large.
    const double value = std::strtod(text.c_str(), nullptr);
    if (!(value < double(kMaxImageSide) + 1)) return kMaxImageSide + 1;
    if (!(value > -1)) return 0;
    return int(value);
}

void CImageSizeDlg::OnChangeWidth()
{
    m_nWidth = ReadSide(IDC_IMAGE_WIDTH);
    EnableOk();
}

void CImageSizeDlg::OnChangeHeight()
{
    m_nHeight = ReadSide(IDC_IMAGE_HEIGHT);
    EnableOk();
}

void CImageSizeDlg::EnableOk()
{
    if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(IsImageSide(m_nWidth) && IsImageSide(m_nHeight));
}
