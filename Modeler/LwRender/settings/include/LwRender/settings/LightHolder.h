// CRenderLightHolder (template 1453, "光源詳細設定"): the light editor's window over the 3D view, holding
// the light sheet and its compact form inside its control 6010 (the full sheet shown; the compact one,
// while the holder is collapsed, leads back to it). A heap object: every close tells the command
// OnHolderClosed, where the command forgets it, and the holder deletes itself with its window.
#pragma once

#include "LwRender/settings/LightSheet.h"
#include "LwRender/settings/TwinHolder.h"

class CRenderLightHolder : public CRenderTwinHolder {
public:
    CRenderLightHolder();

    void SetCommand(ILightSetupTarget* command);
    BOOL Create(CWnd* pParent) override;
    // Nonzero: the full sheet's page stores into the current light (not while collapsed); 0: the sheet
    // shown loads from it. The page of the type shown.
    void UpdateFromLight(BOOL save);
    // The preview of the sheet shown out of date.
    void ClearPreview();
    void RefreshList();
    CRenderLightSheet_Big& Sheet() { return m_sheet; }
    CRenderLightSheet_Small& SmallSheet() { return m_small; }

protected:
    CPropertyPage& BigPage() override { return m_sheet; }
    CPropertyPage& SmallPage() override { return m_small; }
    void CreatePage(CPropertyPage& page, CWnd* place) override;
    void ExchangePage(CPropertyPage& page, BOOL save) override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;
    CRenderLightSheet& Shown();

    CRenderLightSheet_Big m_sheet;
    CRenderLightSheet_Small m_small;
};
