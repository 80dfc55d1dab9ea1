// The view layouts of the processing drawings: named placements of up to nine views on a 3 x 3 grid, each cell a
// view and its hidden lines. CDlgLayoutList manages the stone settings' list (register, edit, delete), CDlgLayoutApply
// picks one for the selected parts, CDlgLayoutEdit edits the cells of one from a grid template. One template.
#pragma once

#include "AfxString.h"
#include "panels/BitmapButton.h"
#include "Controls.h"
#include "Dialog.h"

#include <array>

class CStoneLayout;

// A cell: view code (37604-37610 a view, 37612 no view, 37613 outside the grid) and hidden-line type.
using LayoutCells = std::array<std::array<int, 2>, 9>;

constexpr int kLayoutNoView = 37612;
constexpr int kLayoutOutside = 37613;

// The name a cell's code shows: the view's name, "出力なし" for a cell without a view, else empty.
CString LayoutViewName(int code);
// The name of a hidden-line type: -1 "実線" to 4 "なし".
CString LayoutLineName(int type);
// The picture of a cell's code: the view's own, else the one of a cell without a view.
UINT LayoutViewPicture(int code);
// The code a click on a cell's picture gives: no view, front, back, plan, bottom, right, left, isometric, and round
// again; any other code becomes no view.
int LayoutNextView(int code);

class CDlgLayoutList : public CDialog {
public:
    static constexpr UINT kTemplate = 1630;

    explicit CDlgLayoutList(CWnd* pParent = nullptr);

    int m_nSelected = -1;
    LayoutCells m_cells;
    int m_bRowsChanged = 0;
    CComboBox m_combo;
    CBitmapButton m_pictures[9];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The cells as their controls show them, read-only.
    virtual void ShowCells();
    virtual void OnSelectionChange();
    void OnComboChange() { OnSelectionChange(); }
    void OnRegister();
    void OnEdit();
    void OnDelete();
    void FillWithLayouts();
    void EnableLayoutButtons();
    // The layout at the index of the stone settings' list, null outside it.
    static CStoneLayout* LayoutAt(int index);

    DECLARE_MESSAGE_MAP()
};

class CDlgLayoutApply : public CDlgLayoutList {
public:
    explicit CDlgLayoutApply(CWnd* pParent = nullptr) : CDlgLayoutList(pParent) {}

protected:
    BOOL OnInitDialog() override;
};

class CDlgLayoutEdit : public CDlgLayoutList {
public:
    explicit CDlgLayoutEdit(CWnd* pParent = nullptr);

    // The grid templates: a name and the cells of its grid.
    static const char* TemplateName(int index);
    static LayoutCells TemplateCells(int index);
    // The template of a layout: the number of its last cell inside the grid, -1 when none is.
    static int TemplateOf(const LayoutCells& cells);

    int m_bNew = 1;
    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void ShowCells() override;
    void OnSelectionChange() override;
    void OnViewButton(UINT nId);
    void OnLineButton(UINT nId);
    void OnViewCommand(UINT nId);
    void OnLineCommand(UINT nId);
    void OnPictureButton(UINT nId);

    DECLARE_MESSAGE_MAP()

private:
    int m_nMenuCell = -1;
};
