// CDlgProjectInfo: the project of a 3D document: the root and project folders, the model name, the donor,
// the cemetery, the dates and the twelve project items (site address, frontage, depth, stone type, colour and
// material, price, construction and renovation dates). It edits a copy of the document's information; OK
// makes the project folder and writes its record, stores the copy and the new path in the document and
// sends a changed site size to the kernel.
#pragma once

#include "Dialog.h"
#include "Lib/InfModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CModelerDoc;

// What an OK put on disk: the folders it made, deepest first, and the record file with the bytes it held before
// (none when it was new), so that a road cancelled after the OK can take it back.
struct CProjectFolderWrite {
    std::vector<std::string> madeFolders;
    std::string record;
    std::optional<std::string> formerRecord;
};

// The record gets its former bytes back, or goes when it was new; then the folders made for it go, if empty.
void TakeBackProjectFolder(const CProjectFolderWrite& write);

class CDlgProjectInfo : public CDialog {
public:
    explicit CDlgProjectInfo(CWnd* pParent = nullptr);
    ~CDlgProjectInfo() override;

    // Runs the dialog for the document; the dialog's result (IDOK on success). The calling mode is set
    // before: 0 a new document, 1 the project information command, 2 a save.
    int RunForDocument(CModelerDoc* document, int commandId);

    int m_nMode = 0;
    CString m_strRoot;
    CString m_strProjectFolder;
    CString m_strModelName;
    // Set by OK when it made the project folder or wrote its record.
    std::optional<CProjectFolderWrite> m_written;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnEditChange(UINT id);
    void OnRootFolder();
    void OnUnitMenu();
    void OnUnit(UINT id);

    DECLARE_MESSAGE_MAP()

private:
    // root/[project folder/]model name + extension
    CString ModelPath(const CString& extension) const;
    void SetItemValue(int item, const CString& value);
    void ShowUnitLabels();
    void ShowSiteSize();
    // OK is enabled exactly when the names hold no forbidden character, the site has a size and no item
    // holds a comma (which is reported).
    void Validate();

    std::unique_ptr<CInfModel> m_info;
    int m_items[12];
    double m_dFrontageRead = 0.0;
    double m_dFrontageTyped = 0.0;
    double m_dDepthRead = 0.0;
    double m_dDepthTyped = 0.0;
    int m_nCommand = 0;
    CModelerDoc* m_pDoc = nullptr;
    int m_bUpdating = 0;
    int m_bShowingSite = 0;
};
