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
#pragma once

#include "Controls.h"
#include "EnvironmentPanels.h"
#include "PropertySheet.h"
#include "RenderPreviewHost.h"
#include "RenderPreviewMaterialWnd.h"

#include <memory>
#include <vector>

class CRenderEnvironment;
class CRenderProperty;
class CStoneCommand;

class CRenderEnvironmentPage : public CPropertyPage, public CRenderPreviewHost {
public:
    explicit CRenderEnvironmentPage(UINT nIDTemplate);
    ~CRenderEnvironmentPage() override;

    // Made inside the sheet's tab control from the page's template.
    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    // The combo's new choice: the old type's panel saves, the type changes, every panel loads.
    virtual void OnTypeChange();
    // When ready: TRUE marks the preview out of date, FALSE repaints it; then the sheet's previews.
    void RepaintPreview(BOOL changed) override;
    void Exchange(BOOL save);
    // The panel of the part's type shown, the others hidden; type 0 hides them all.
    void ShowPanel();

    CStoneCommand* m_pOwner = nullptr;
    int m_bReady = 0;

protected:
    struct Choice {
        const char* text;
        int type;
    };
    // What the kinds of page differ in.
    virtual CRenderProperty& Part() = 0;
    virtual int& TypeOfPart() = 0;
    virtual std::vector<Choice> Choices() const = 0;
    virtual void ApplyPart() = 0;
    virtual const char* PreviewFile() const = 0;
    virtual CRenderEnvironment* PreviewEnvironment() = 0;
    virtual int KeepsPrimitives() const = 0;
    virtual const char* KindFolder() const = 0;
    // Writes the registered copy's picture; FALSE (after telling why) when nothing may be written.
    virtual BOOL WritePicture(CRenderProperty& copy, const CString& folder, const CString& name);
    // A copy of the part that the kind writes as its item file.
    virtual std::unique_ptr<CRenderProperty> CopyOfPart() = 0;
    virtual int SaveItem(CRenderProperty& copy, const CString& path) = 0;
    void AddPanel(int type, std::unique_ptr<CRenderEnvironmentCategory> panel);
    CRenderEnvironmentCategory* PanelOf(int type);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTypeSelected();
    void OnRenderPreview();
    void OnReset();
    void OnRegister();

    CComboBox m_type;
    std::vector<std::pair<int, std::unique_ptr<CRenderEnvironmentCategory>>> m_panels;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

    DECLARE_MESSAGE_MAP()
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
