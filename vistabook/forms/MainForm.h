// The browser window frmMain: a frame with the menus, holding the panel of the search fields, the
// project tree, the thumbnail sheet and the status line. Sizes are twips, 15 to a pixel.
#pragma once

#include "Dialog.h"
#include "DisplayKinds.h"
#include "FrameWnd.h"
#include "InputHistory.h"
#include "ProjectSearch.h"
#include "ThumbSheet.h"
#include "TreeCtrl.h"

#include <array>

class CMagnifyForm;

class CMainPanel : public CDialog {
public:
    // The search over the project root with the panel's criteria; the hits fill the tree.
    void SearchProjects();
    // The selected project's files on the sheet.
    void LoadThumbnails();
    // Places the controls for a tree of that width (twips).
    void LayoutControls(int treeWidth);
    // "数値を指定してください。" for a field that is neither empty nor a number (the focus kept there);
    // otherwise the field's text trimmed and narrowed. FALSE when refused.
    BOOL CheckNumericField(int id);
    // The criteria as the fields hold them.
    SearchCriteria ReadCriteria() const;

    CTreeCtrl& Tree() { return m_tree; }
    CThumbSheet& Sheet() { return m_sheet; }
    CString GetStatusText() const;
    int GetSelectedThumb() const { return m_sheet.GetSelected(); }
    const std::array<InputHistory, 5>& Histories() const { return m_histories; }
    // The enlarged preview of the file in a window of its own, in the unit of the search panel.
    CMagnifyForm* ShowMagnified(const CString& path);
    // Reloads the display kinds; refills the sheet when a project is shown.
    void ReloadDisplayKinds(bool refill);

protected:
    BOOL BuildWindow(CWnd* owner) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    void OnSearch();
    void OnOutput();
    void OnThumbProperties();
    void OnTreeSelChanged(NMHDR* header, LRESULT* result);
    void OnNumericKillFocus(UINT id);
    void OnSize(UINT type, int cx, int cy);

    DECLARE_MESSAGE_MAP()

private:
    void SetStatus(const CString& text);
    void AddControlTwips(int id, const char* className, const char* text, DWORD style, int left, int top, int width,
                         int height);
    void MoveTwips(int id, int left, int top, int width, int height);

    CTreeCtrl m_tree;
    CThumbSheet m_sheet;
    std::array<InputHistory, 5> m_histories;
    DisplayKinds m_kinds;
    int m_treeWidth = 2655;
    bool m_layingOut = false;
    bool m_checking = false;
};

class CMainForm : public CFrameWnd {
public:
    // Makes the window with its panel; FALSE when it cannot be made.
    BOOL CreateForm();
    CMainPanel& Panel() { return m_panel; }

    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    void OnClose();
    void OnProperties();
    void OnUpdateProperties(CCmdUI* pCmdUI);
    void OnExit();
    void OnSetRoot();
    void OnDisplaySettings();
    void OnAbout();

    DECLARE_MESSAGE_MAP()

private:
    CMainPanel m_panel;
};
