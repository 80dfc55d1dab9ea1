// The environment editor's background page (template 1476) and foreground page (template 1483): the
// type of the part (combo 6003), the panel of that type inside control 6002, a preview of the part alone
// over control 6026, and buttons to reset the part (8027) and register it in the catalogue (6093). A
// page edits the part the owning command holds; every change the panels make marks the page's preview
// and the sheet's out of date.
//
// Registering asks for the group and name (CDlgCatalogSave); an image background takes its own copy of
// the picture (name.jpg for a ".jpg", else name.bmp), any other part a render of its preview as
// name.bmp; then name.mat. A picture that cannot be copied is told and nothing is written; a part
// stored again under its own name and group keeps its picture as it is.
//
// The compact sheet's pages (background 1475, foreground 1482) are the big pages' kinds on a template of the
// preview alone: no type and no panels, so an exchange carries only the preview's two flags.
#pragma once

#include "LwRender/settings/EnvironmentPanels.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "LwRender/settings/RenderTypePage.h"

class CRenderEnvironment;

class CRenderEnvironmentPage : public CRenderTypePage {
public:
    explicit CRenderEnvironmentPage(UINT nIDTemplate) : CRenderTypePage(nIDTemplate) {}

protected:
    virtual CRenderEnvironment* PreviewEnvironment() = 0;
    virtual int KeepsPrimitives() const = 0;
    void PrepareRenderer(CRenderPreviewRenderer& renderer) override;
    void PreparePanel(CRenderBaseCategory& panel) override;
};

class CRenderEnvironmentPage_Background : public CRenderEnvironmentPage {
public:
    CRenderEnvironmentPage_Background();

protected:
    CRenderProperty& Part() override;
    int& TypeOfPart() override;
    std::vector<Choice> Choices() const override;
    void ApplyPart() override;
    const char* PreviewFile() const override { return "_Background.tmp"; }
    CRenderEnvironment* PreviewEnvironment() override;
    int KeepsPrimitives() const override { return 1; }
    const char* KindFolder() const override;
    BOOL WritePicture(CRenderProperty& copy, const CString& folder, const CString& name) override;
    std::unique_ptr<CRenderProperty> CopyOfPart() override;
    int SaveItem(CRenderProperty& copy, const CString& path) override;
    BOOL OnInitDialog() override;
};

class CRenderEnvironmentPage_Foreground : public CRenderEnvironmentPage {
public:
    CRenderEnvironmentPage_Foreground();

protected:
    CRenderProperty& Part() override;
    int& TypeOfPart() override;
    std::vector<Choice> Choices() const override;
    void ApplyPart() override;
    const char* PreviewFile() const override { return "_Foreground.tmp"; }
    CRenderEnvironment* PreviewEnvironment() override;
    int KeepsPrimitives() const override { return 0; }
    const char* KindFolder() const override;
    std::unique_ptr<CRenderProperty> CopyOfPart() override;
    int SaveItem(CRenderProperty& copy, const CString& path) override;
};

// The compact form of an environment page: its preview renders once the owner has applied everything.
template <class Big>
class CRenderEnvironmentPageSmall : public Big {
public:
    explicit CRenderEnvironmentPageSmall(UINT nIDTemplate)
    {
        this->m_nIDTemplate = nIDTemplate;
        this->m_panels.clear();
    }

protected:
    void OnRenderPreview() override
    {
        this->m_pOwner->ApplyAll();
        Big::OnRenderPreview();
    }
};

using CRenderEnvironmentPageSmall_Background = CRenderEnvironmentPageSmall<CRenderEnvironmentPage_Background>;
using CRenderEnvironmentPageSmall_Foreground = CRenderEnvironmentPageSmall<CRenderEnvironmentPage_Foreground>;
