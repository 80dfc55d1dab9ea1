// The image picker frmTumb: drives, folders and a sheet of a folder's pictures; OK hands the chosen
// path to the wizard through AppState().CurrentFilePath. The mode (AppState().DialogParameter) picks the
// start folder and the kinds listed.
#pragma once

#include "Dialog.h"
#include "ThumbSheet.h"

#include <vector>

constexpr UINT IDD_TUMB = 203;
constexpr int IDC_PICK_FILE = 7000;     // txtFile
constexpr int IDC_PICK_DRIVE = 7001;    // ListDrv
constexpr int IDC_PICK_FOLDER = 7002;   // ListDir
constexpr int IDC_PICK_SHEET = 7003;
constexpr int IDC_PICK_STATUS = 7006;   // stBar

// The picture kinds of a mode: 60 for 0, 61 (with 3D documents) for 1, 62 (with 2D drawings) for 2, else none.
unsigned PickerKinds(int mode);

class CImagePicker : public CDialog {
public:
    explicit CImagePicker(CWnd* owner);

    const CString& Folder() const { return m_folder; }
    CThumbSheet& Sheet() { return m_sheet; }
    // Shows the folder: the folder list along its path and its sub-folders, the sheet of its pictures.
    void ChangeFolder(const CString& folder);

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnDriveChanged();
    void OnFolderChosen();
    DECLARE_MESSAGE_MAP()

private:
    void FillFolderList();
    void LoadThumbnails();

    int m_mode = 0;
    CString m_folder;
    std::vector<CString> m_drives;
    std::vector<CString> m_folderPaths;   // the folder list's entries
    CThumbSheet m_sheet;
    bool m_filling = false;
};
