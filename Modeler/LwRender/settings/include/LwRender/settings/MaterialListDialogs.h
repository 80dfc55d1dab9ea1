// The material lists of the stones (template 1609), rows of an owner-drawn report list 4601 with the
// thumbnails of their materials (bitmap 12006 where none is set), the renders among them made one a
// message once the rows have been drawn. A right click in the list steps the
// thumbnail size (32 more up to 128, then 32), a column click sorts by it (descending first, then
// ascending), button 4201 or a double click gives the selected rows a material chosen in the material
// catalogue; a row whose material equals the chosen one stays unchanged. The dialogs change nothing in
// the model: their commands read the rows after OK.
//
// CDlgMaterialAssign lists the model's groups (mode 0) or shells (mode 1, radios 4401 and 4402) whose
// body has shells, each with its material ("未設定" without one). CMaterialReplaceDialog ("質感置換")
// lists each distinct material of the model's faces once, with its replacement beside it.
#pragma once

#include "Controls.h"
#include "Dialog.h"
#include "LwRender/settings/MaterialThumbnails.h"
#include "renderdata/RenderMaterialProperty.h"

#include <memory>
#include <optional>
#include <vector>

class CBody;
class CShell;
class IRenderMaterialTarget;

class CMaterialListDialog : public CDialog {
public:
    explicit CMaterialListDialog(CWnd* pParent = nullptr) : CDialog(1609, pParent) {}

    IRenderMaterialTarget* m_pOwner = nullptr;
    int m_nThumbnailSize = 64;
    int m_nSortDirection = 1;
    // How many previews the thumbnails rendered.
    int RenderedThumbnails() const { return m_pThumbnails ? m_pThumbnails->Renders() : 0; }

protected:
    struct Column {
        const char* heading;
        int width;   // 0: the thumbnail size
    };
    virtual std::vector<Column> Columns() const = 0;
    virtual int RowCount() const = 0;
    virtual std::vector<ThumbnailRowCell> CellsOf(int row) const = 0;
    // The shown rows sorted by the column (less: the comparison of two rows, ignoring case).
    virtual void SortBy(int column) = 0;
    // The material the catalogue starts from and what the chosen one does to a selected row.
    virtual const CRenderMaterialProperty& StartOf(int row) const = 0;
    virtual void Assign(int row, const CRenderMaterialProperty& chosen) = 0;
    virtual const char* NoSelectionText() const = 0;

    BOOL OnInitDialog() override;
    void OnChoose();
    void OnDoubleClick(NMHDR*, LRESULT*);
    void OnRightClick(NMHDR*, LRESULT*);
    void OnColumnClick(NMHDR* header, LRESULT*);
    LRESULT OnDrawItem(WPARAM, LPARAM lParam);
    LRESULT OnRenderNextThumbnail(WPARAM, LPARAM);
    // The columns made again and the rows listed in their shown order.
    void FillList();
    // The row's texts shown again.
    void RefreshRow(int row);
    void SetThumbnailSize(int size);
    CMaterialThumbnails& Thumbnails();

    CListCtrl m_list;
    CImageList m_rowHeight;
    std::unique_ptr<CMaterialThumbnails> m_pThumbnails;
    // A render of the thumbnails is on its way.
    bool m_bRendering = false;

    DECLARE_MESSAGE_MAP()
};

struct tagMaterialAssignRow {
    CString name;
    const CBody* group = nullptr;
    const CShell* shell = nullptr;
    std::shared_ptr<CImageBitmap> thumbnail;
    std::unique_ptr<CRenderMaterialProperty> material;
    int changed = 0;
};

class CDlgMaterialAssign : public CMaterialListDialog {
public:
    explicit CDlgMaterialAssign(CWnd* pParent = nullptr) : CMaterialListDialog(pParent) {}

    // 0: groups, 1: shells; set before the run, read after it.
    int m_nMode = 0;
    std::vector<std::unique_ptr<tagMaterialAssignRow>> m_shellRows;
    std::vector<std::unique_ptr<tagMaterialAssignRow>> m_groupRows;

protected:
    std::vector<Column> Columns() const override;
    int RowCount() const override { return int(m_shown.size()); }
    std::vector<ThumbnailRowCell> CellsOf(int row) const override;
    void SortBy(int column) override;
    const CRenderMaterialProperty& StartOf(int row) const override { return *m_shown[std::size_t(row)]->material; }
    void Assign(int row, const CRenderMaterialProperty& chosen) override;
    const char* NoSelectionText() const override { return "対象とするシェル又はグループを選択してください"; }

    BOOL OnInitDialog() override;
    void OnGroups();
    void OnShells();
    void BuildRows();
    // The rows of the mode in their shown order: the last built first.
    void ShowMode();

    std::vector<tagMaterialAssignRow*> m_shown;

    DECLARE_MESSAGE_MAP()
};

struct tagMaterialChangeRow {
    std::shared_ptr<CImageBitmap> before;
    std::shared_ptr<CImageBitmap> after;
    std::unique_ptr<CRenderMaterialProperty> current;
    std::unique_ptr<CRenderMaterialProperty> replacement;
    int changed = 0;
};

class CMaterialReplaceDialog : public CMaterialListDialog {
public:
    explicit CMaterialReplaceDialog(CWnd* pParent = nullptr) : CMaterialListDialog(pParent) { m_nThumbnailSize = 96; }

    // The replacement of the first changed row whose material equals the one given.
    std::optional<CRenderMaterialProperty> FindReplacement(const CRenderMaterialProperty& material) const;

    std::vector<std::unique_ptr<tagMaterialChangeRow>> m_rows;

protected:
    std::vector<Column> Columns() const override;
    int RowCount() const override { return int(m_shown.size()); }
    std::vector<ThumbnailRowCell> CellsOf(int row) const override;
    void SortBy(int column) override;
    const CRenderMaterialProperty& StartOf(int row) const override { return *m_shown[std::size_t(row)]->replacement; }
    void Assign(int row, const CRenderMaterialProperty& chosen) override;
    const char* NoSelectionText() const override { return "対象とする質感を選択してください"; }

    BOOL OnInitDialog() override;

    std::vector<tagMaterialChangeRow*> m_shown;
};
