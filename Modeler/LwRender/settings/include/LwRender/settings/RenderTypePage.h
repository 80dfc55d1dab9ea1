// CRenderTypePage: what the settings pages that edit one property by its type share (the environment's
// background and foreground pages, the material's aspect pages): the type combo 6003 over one panel
// per type inside control 6002, a preview over control 6026, reset (8027) and registering the property
// in the catalogue (6093). A type without an entry in the combo shows under the entry the kind says
// (none by default) and stays as it is until the user picks an entry; a type without a panel shows
// none. Every change marks the page's preview and the page above's out of date. A template without the type
// combo makes a page of the preview alone.
#pragma once

#include "Controls.h"
#include "PropertySheet.h"
#include "LwRender/settings/RenderBaseCategory.h"
#include "LwRender/settings/RenderPreviewHost.h"
#include "LwRender/RenderPreviewMaterialWnd.h"

#include <memory>
#include <vector>

class CRenderProperty;
class IRenderSettingsTarget;

class CRenderTypePage : public CPropertyPage, public CRenderPreviewHost {
public:
    explicit CRenderTypePage(UINT nIDTemplate);
    ~CRenderTypePage() override;

    // Made inside the sheet's tab control from the page's template.
    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void Exchange(BOOL save);
    // The panel of the type shown, the others hidden.
    void ShowPanel();
    // The combo's new choice: the old type's panel saves, the type changes and applies, every panel loads.
    virtual void OnTypeChange();
    // When ready: TRUE marks the preview out of date, FALSE repaints it; then the page above's previews.
    void RepaintPreview(BOOL changed) override;
    // The panel of the type, or null.
    CRenderBaseCategory* PanelOf(int type);

    IRenderSettingsTarget* m_pOwner = nullptr;
    int m_bReady = 0;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

protected:
    struct Choice {
        const char* text;
        int type;
    };
    // What the kinds of page differ in.
    virtual CRenderProperty& Part() = 0;
    virtual int& TypeOfPart() = 0;
    virtual std::vector<Choice> Choices() const = 0;
    // The entry a type is shown under; -1 for none.
    virtual int ShownTypeOf(int type) const;
    virtual void ApplyPart() = 0;
    // What the preview renders, and the temporary file its picture goes into.
    virtual void PrepareRenderer(CRenderPreviewRenderer& renderer) = 0;
    virtual const char* PreviewFile() const = 0;
    virtual const char* KindFolder() const = 0;
    // The panel given what it edits before it is made.
    virtual void PreparePanel(CRenderBaseCategory& panel) = 0;
    // The guides off and on again around a change of what the page edits; nothing by default.
    virtual void GuidesOff() {}
    virtual void GuidesOn() {}
    // Writes the registered copy's picture; FALSE (after telling why) when nothing may be written. The
    // default renders the preview into name.bmp.
    virtual BOOL WritePicture(CRenderProperty& copy, const CString& folder, const CString& name);
    // A copy of the part that the kind writes as its item file.
    virtual std::unique_ptr<CRenderProperty> CopyOfPart() = 0;
    virtual int SaveItem(CRenderProperty& copy, const CString& path) = 0;
    // Whether registering under a name in use asks first (declining asks for the name again).
    virtual BOOL AsksBeforeOverwriting() const { return FALSE; }
    void AddPanel(int type, std::unique_ptr<CRenderBaseCategory> panel);
    void SelectShownType();

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTypeSelected();
    virtual void OnRenderPreview();
    void OnReset();
    void OnRegister();

    CComboBox m_type;
    std::vector<std::pair<int, std::unique_ptr<CRenderBaseCategory>>> m_panels;

    DECLARE_MESSAGE_MAP()
};
