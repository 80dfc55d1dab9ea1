// The environment editor's sheets: tabs "背景" and "前景" with a background and a foreground page, and a
// preview of the whole environment over control 6091. The tab shown at opening is the one last used.
//
// The full sheet (template 1468, tabs 6000) holds the pages with their panels. Its OK, "登録", registers the
// environment in the catalogue (its item and a render of the preview as its picture) and then asks the
// holder to close through OK, also when the save dialog was cancelled; its Cancel asks the holder to close
// through cancel.
//
// The compact sheet (template 1469, tabs 6021) holds pages of the previews alone; its OK closes the holder
// through OK without registering, and its button 6023 asks the environment holder for the full sheet. The
// environment holder never makes it.
#pragma once

#include "LwRender/settings/EnvironmentPages.h"
#include "TabCtrl.h"

class CRenderEnvironment;
class CRenderSettingsHolder;

// What both sheets share: the tabs over the two pages and the environment's preview.
class CRenderEnvironmentSheet : public CPropertyPage, public CRenderPreviewHost {
public:
    ~CRenderEnvironmentSheet() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void Exchange(BOOL save);
    // The page of the environment's page field shown, the other hidden.
    void ShowPanel();
    // The tab chosen: the old page saves, the field changes, both pages load.
    void OnTypeChange();
    void RepaintPreview(BOOL changed) override;
    void UpdateSubPages();

    IRenderSettingsTarget* m_pOwner = nullptr;
    int m_bReady = 0;

protected:
    CRenderEnvironmentSheet(UINT nIDTemplate, int tabsId);
    virtual CRenderEnvironmentPage& BackgroundPage() = 0;
    virtual CRenderEnvironmentPage& ForegroundPage() = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;
    void OnTabChange(NMHDR* header, LRESULT* result);
    void OnRenderPreview();
    // The holder this sheet lies in (the parent of its parent window).
    CRenderSettingsHolder* Holder();
    CRenderEnvironment& Environment();
    // The page of the environment's page field, or null.
    CRenderEnvironmentPage* PageOfField();

    CTabCtrl m_tabs;
    int m_nTabsId;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

    DECLARE_MESSAGE_MAP()
};

class CRenderEnvironmentSheet_Big : public CRenderEnvironmentSheet {
public:
    CRenderEnvironmentSheet_Big();

protected:
    CRenderEnvironmentPage& BackgroundPage() override { return m_background; }
    CRenderEnvironmentPage& ForegroundPage() override { return m_foreground; }
    BOOL OnInitDialog() override;
    void OnOK() override;

    CRenderEnvironmentPage_Background m_background;
    CRenderEnvironmentPage_Foreground m_foreground;
};

class CRenderEnvironmentSheet_Small : public CRenderEnvironmentSheet {
public:
    CRenderEnvironmentSheet_Small();

protected:
    CRenderEnvironmentPage& BackgroundPage() override { return m_background; }
    CRenderEnvironmentPage& ForegroundPage() override { return m_foreground; }
    void OnOK() override;
    void OnFullSheet();

    CRenderEnvironmentPageSmall_Background m_background{1475};
    CRenderEnvironmentPageSmall_Foreground m_foreground{1482};

    DECLARE_MESSAGE_MAP()
};
