#include "shell/FilePreviewOpenDialog.h"

#include "shell/FilePreviews.h"
#include "Helper.h"
#include "ResourceIds.h"

#include <algorithm>
#include <filesystem>

IMPLEMENT_DYNAMIC(CFilePreviewOpenDialog, CFileDialogEx)

BEGIN_MESSAGE_MAP(CFilePreviewOpenDialog, CFileDialogEx)
    ON_BN_CLICKED(IDC_NO_HISTORY, OnNoHistory)
    ON_BN_CLICKED(IDC_NO_PROJECT_INFO, OnNoProjectInfo)
END_MESSAGE_MAP()

namespace {

constexpr int kAreaHeight = 101;
constexpr int kBoxWidth = 200;
constexpr int kBoxHeight = 15;

const char* const kProjectCaptions[kProjectRows] = {
    "施工名", "霊園名", "施工場所住所", "間口", "奥行", "墓石タイプ", "色・材質", "見積価格", "施工日", "改修日",
};

}  // namespace

CFilePreviewOpenDialog::CFilePreviewOpenDialog(BOOL bOpenFileDialog, const char* defExt, const char* fileName,
                                               DWORD flags, const char* filter, CWnd* pParentWnd)
    : CFileDialogEx(bOpenFileDialog, defExt, fileName, flags, filter, pParentWnd)
{
}

BOOL CFilePreviewOpenDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // The preview area goes below the dialog's own controls, as wide as its client area; the grown
    // window is then placed.
    RECT client{};
    GetClientRect(&client);
    RECT window{};
    GetWindowRect(&window);
    const int top = client.bottom;
    const int width = client.right;
    int areaHeight = kAreaHeight;

    RECT types{};
    if (CWnd* typeBox = GetDlgItem(IDC_FILE_TYPE)) {
        typeBox->GetWindowRect(&types);
        ScreenToClient(&types);
    }
    const int margin = 10;
    const int previewLeft = width - margin - kPreviewSide;
    if (!CreatePreviewAt(*this, m_preview, "BitmapButton", top, kPreviewSide, kPreviewSide)) return FALSE;
    m_preview.SetBitmap(IDB_NO_PREVIEW);

    int boxesBottom = top;
    if (m_bShowHistoryBox) {
        AfxCreateControl(m_noHistory, "BUTTON", "履歴を読み込まない(&H)",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                         RECT{types.left, top, types.left + kBoxWidth, top + kBoxHeight}, this, IDC_NO_HISTORY);
        m_noHistory.SetCheck(m_bNoHistory ? 1 : 0);
        boxesBottom = top + kBoxHeight;
    }
    if (m_bShowProjectInfoBox) {
        const int boxTop = boxesBottom + 4;
        AfxCreateControl(m_noProjectInfo, "BUTTON", "物件情報を読み込まない(&I)",
                         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
                         RECT{types.left, boxTop, types.left + kBoxWidth, boxTop + kBoxHeight}, this,
                         IDC_NO_PROJECT_INFO);
        m_noProjectInfo.SetCheck(m_bNoProjectInfo ? 1 : 0);
        boxesBottom = boxTop + kBoxHeight;
    }
    if (m_bShowProjectInfo) {
        const int listTop = boxesBottom > top ? boxesBottom + 8 : top;
        const int listRight = previewLeft - margin;
        const int listHeight = 18 * kProjectRows + 4;
        AfxCreateControl(m_projectInfo, "SysListView32", "",
                         WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER,
                         RECT{10, listTop, listRight, listTop + listHeight}, this, IDC_PROJECT_INFO);
        m_projectInfo.SetExtendedStyle(LVS_EX_GRIDLINES);
        m_projectInfo.InsertColumn(0, "", LVCFMT_LEFT, 100);
        m_projectInfo.InsertColumn(1, "", LVCFMT_LEFT, listRight - 10 - 100 - 2);
        for (int row = 0; row < kProjectRows; ++row) m_projectInfo.InsertItem(row, kProjectCaptions[row]);
        areaHeight = std::max(areaHeight, listTop + listHeight - top + 5);
    }
    SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + areaHeight,
                 SWP_NOMOVE | SWP_NOZORDER);
    PlaceWindowNearCursor(this, -1);
    OnTypeChange();
    return TRUE;
}

void CFilePreviewOpenDialog::OnTypeChange()
{
    if (m_noHistory.m_hWnd) m_noHistory.EnableWindow(m_ofn.nFilterIndex == 1 || m_ofn.nFilterIndex == 2);
    if (m_noProjectInfo.m_hWnd) m_noProjectInfo.EnableWindow(m_ofn.nFilterIndex == 1);
}

void CFilePreviewOpenDialog::OnFileNameChange()
{
    if (!m_bOpenFileDialog) return;
    ShowPreview(m_strSelected.c_str());
    if (m_bShowProjectInfo) ShowProjectInfo(m_strSelected.c_str());
}

void CFilePreviewOpenDialog::ShowPreview(const char* path)
{
    if (!ShowFilePreview(path, m_preview)) m_preview.SetBitmap(IDB_NO_PREVIEW);
}

void CFilePreviewOpenDialog::ShowProjectInfo(const char* path)
{
    const std::filesystem::path picked(path);
    const std::array<CString, kProjectRows> rows =
        ReadProjectRecord(picked.parent_path().string().c_str(), picked.filename().string().c_str());
    for (int row = 0; row < kProjectRows; ++row) m_projectInfo.SetItemText(row, 1, rows[std::size_t(row)].c_str());
}

void CFilePreviewOpenDialog::OnNoHistory() { m_bNoHistory = m_noHistory.GetCheck() == 1; }

void CFilePreviewOpenDialog::OnNoProjectInfo() { m_bNoProjectInfo = m_noProjectInfo.GetCheck() == 1; }
