// The environment editor's sheet (template 1468): tabs "背景" and "前景" (control 6000) with the
// background and foreground pages, and a preview of the whole environment over control 6091. Its OK,
// "登録", registers the environment in the catalogue (its item and a render of the preview as its
// picture) and then asks the holder to close through OK, also when the save dialog was cancelled; its
// Cancel asks the holder to close through cancel. The tab shown at opening is the one last used.
#pragma once

#include "LwRender/settings/EnvironmentPages.h"
#include "TabCtrl.h"

class CRenderEnvironment;
class CRenderSettingsHolder;

class CRenderEnvironmentSheet_Big : public CPropertyPage, public CRenderPreviewHost {
public:
    CRenderEnvironmentSheet_Big();
    ~CRenderEnvironmentSheet_Big() override;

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
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTabChange(NMHDR* header, LRESULT* result);
    void OnRenderPreview();
    // The holder this sheet lies in (the parent of its parent window).
    CRenderSettingsHolder* Holder();
    CRenderEnvironment& Environment();

    CTabCtrl m_tabs;
    CRenderEnvironmentPage_Background m_background;
    CRenderEnvironmentPage_Foreground m_foreground;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

    DECLARE_MESSAGE_MAP()
};
