// CTemplateManagerDlg (1633): a browser of stone template folders: the folder's subfolders, then its templates
// (T.str, with T.bmp as a 128 × 128 thumbnail or the no-preview picture), each selected template's description
// (T.txt), jumps to the chosen, parent, template, data, documents and desktop folders, and the deletion of a
// template with its companions (T.wjl, T.wjp, T.bmp, T.txt), each found without regard to case. OK on a
// subfolder opens it; on a template it ends the dialog with that template chosen.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "ImageList.h"

class CTemplateManagerDlg : public CDialog {
public:
    explicit CTemplateManagerDlg(CWnd* pParent = nullptr);

    CString m_strFolder;     // in: the folder to open; kept ending with "/"
    CString m_strTemplate;   // out: the chosen template's path
    BOOL m_bShowAll = TRUE;  // off: templates with a variable part beside them are not listed

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnChooseFolder();
    void OnUp();
    void OnTemplateFolder();
    void OnDataFolder();
    void OnDocuments();
    void OnDesktop();
    void OnDelete();
    void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()

private:
    // Makes the folder current when it exists (its shown name the given one, else its last component).
    void GoTo(const CString& folder, const char* shownName = nullptr);
    void Fill();
    void ShowDescription();
    void UpdateButtons();
    int Selected() const;

    CListCtrl* m_pList = nullptr;
    CEdit m_description;
    CImageList m_images;
};
