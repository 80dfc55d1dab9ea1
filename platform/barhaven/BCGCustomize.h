// The library's customisation dialog for one set of toolbars: every bar of the set listed by its title, shown
// or hidden, reset to its default buttons; user toolbars made, renamed and deleted; the buttons of the chosen
// bar listed, removed one by one and added from the commands offered, listed by name. Changes take effect at
// once; the customisation profile keeps the user toolbars when it is saved.
#pragma once

#include "Dialog.h"

#include <vector>

class CBCGToolBar;
class CToolbarManager;

constexpr UINT IDD_BCGBARRES_CUSTOMIZE = 61600;
constexpr UINT IDD_BCGBARRES_TOOLBAR_NAME = 61601;

class CBCGToolbarCustomize : public CDialog {
public:
    // The commands offered for the buttons; those without a name are left out.
    CBCGToolbarCustomize(CToolbarManager* pManager, const std::vector<UINT>& commands, CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void OnBarChange();
    void OnShow();
    void OnNewBar();
    void OnRenameBar();
    void OnDeleteBar();
    void OnResetBar();
    void OnButtonChange();
    void OnRemoveButton();
    void OnCommandChange();
    void OnAddButton();

    DECLARE_MESSAGE_MAP()

private:
    CBCGToolBar* SelectedBar() const;
    void FillBars(UINT select);
    void FillButtons();
    void UpdateControls();

    CToolbarManager* m_pManager;
    std::vector<UINT> m_commands;   // by name
};

// The name of a toolbar, typed; OK while it is not empty.
class CBCGToolbarNameDlg : public CDialog {
public:
    explicit CBCGToolbarNameDlg(const char* lpszName, CWnd* pParent = nullptr);
    CString m_strName;

protected:
    BOOL OnInitDialog() override;
    void OnNameChange();

    DECLARE_MESSAGE_MAP()
};
