// The material window's pages. CRenderMaterialPage_Property (1440) shows the edited material's aspect
// pages under the tabs "模様・色", "反射", "凹凸", "透過" and "ﾏｯﾋﾟﾝｸﾞ方法" (the tab last shown is the
// material's page code), a preview of the whole material over control 6091, and registers the material in the
// catalogue ("登録": its item and picture, then the holder's OK).
//
// An aspect page (colour 1412, reflectance 1415, bump 1416, transparency 1414) edits the owning
// command's working copy of its aspect: the type (combo 6003) with one panel per type inside control
// 6002, a preview of the aspect's preview material over control 6026, reset (8027), a pick from the
// aspect's catalogue (6027) and registering the aspect there (6093). The mapping-method page (1417)
// shows the panel of the material's mapping type and offers neither a type choice nor the catalogue:
// a material keeps the mapping it has. A stored type without an entry
// in the combo (a constant or mirror reflectance, a plain, eroded, square or image transparency) shows the entry the type is drawn under and stays as it is until the user
// picks an entry. Registering an image type copies its picture beside the item (name.jpg for a
// ".jpg", else name.bmp; a copy that fails is told and nothing is written, a picture already in
// place is left as it is); any other type takes a render of its preview as name.bmp. An existing
// name asks before it is overwritten; declining asks for the name again.
#pragma once

#include "MaterialPanels.h"
#include "RenderTypePage.h"
#include "TextureSpacePanels.h"
#include "TabCtrl.h"

#include <memory>
#include <vector>

class CRenderCatalogPanel;
class CRenderMaterialProperty;
class CRenderProperty;
class CStoneAttributeCommand;

class CRenderMaterialAspectPage : public CRenderTypePage {
public:
    explicit CRenderMaterialAspectPage(UINT nIDTemplate) : CRenderTypePage(nIDTemplate) {}

    void SetOwner(CStoneAttributeCommand* owner);

protected:
    CStoneAttributeCommand* Owner() const;
    virtual CRenderMaterialProperty* PreviewMaterial() = 0;
    // The picture of an image type, or null for the other types.
    virtual CPathString* ImageOf(CRenderProperty& aspect) = 0;
    virtual std::unique_ptr<CRenderCatalogPanel> MakeCatalogue() = 0;
    // The catalogue's held aspect, read after its OK.
    virtual void TakeFromCatalogue(CRenderCatalogPanel& catalogue) = 0;

    void PrepareRenderer(CRenderPreviewRenderer& renderer) override;
    void PreparePanel(CRenderBaseCategory& panel) override;
    void GuidesOff() override;
    void GuidesOn() override;
    BOOL WritePicture(CRenderProperty& copy, const CString& folder, const CString& name) override;
    BOOL AsksBeforeOverwriting() const override { return TRUE; }
    void OnRenderPreview() override;
    void OnCatalogue();

    DECLARE_MESSAGE_MAP()
};

#define MATERIAL_ASPECT_PAGE(name, ...)                                                            \
    class name : public CRenderMaterialAspectPage {                                             \
    public:                                                                                     \
        name();                                                                                 \
                                                                                                \
    protected:                                                                                  \
        CRenderProperty& Part() override;                                                       \
        int& TypeOfPart() override;                                                             \
        std::vector<Choice> Choices() const override;                                           \
        int ShownTypeOf(int type) const override;                                               \
        void ApplyPart() override;                                                              \
        CRenderMaterialProperty* PreviewMaterial() override;                                    \
        const char* PreviewFile() const override;                                               \
        const char* KindFolder() const override;                                                \
        CPathString* ImageOf(CRenderProperty& aspect) override;                                 \
        std::unique_ptr<CRenderCatalogPanel> MakeCatalogue() override;                          \
        void TakeFromCatalogue(CRenderCatalogPanel& catalogue) override;                        \
        std::unique_ptr<CRenderProperty> CopyOfPart() override;                                 \
        int SaveItem(CRenderProperty& copy, const CString& path) override;                      \
        __VA_ARGS__                                                                             \
    }

MATERIAL_ASPECT_PAGE(CRenderMaterialPage_Color);
MATERIAL_ASPECT_PAGE(CRenderMaterialPage_Reflectance);
MATERIAL_ASPECT_PAGE(CRenderMaterialPage_Bump);
MATERIAL_ASPECT_PAGE(CRenderMaterialPage_Transparency);
MATERIAL_ASPECT_PAGE(CRenderMaterialPage_TextureSpace, BOOL OnInitDialog() override;);

#undef MATERIAL_ASPECT_PAGE

class CRenderMaterialPage_Property : public CPropertyPage, public CRenderPreviewHost {
public:
    // The page codes of the tabs.
    static constexpr int kColorPage = 0;
    static constexpr int kReflectancePage = 1;
    static constexpr int kTextureSpacePage = 2;
    static constexpr int kBumpPage = 3;
    static constexpr int kTransparencyPage = 4;

    CRenderMaterialPage_Property();
    ~CRenderMaterialPage_Property() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(CStoneAttributeCommand* owner) { m_pOwner = owner; }
    void Exchange(BOOL save);
    void ShowPanel();
    // A tab chosen: the old page saves, the code changes, every page loads.
    void OnTypeChange();
    void RepaintPreview(BOOL changed) override;
    void UpdateSubPages();
    // The aspect page of the page code, or null.
    CRenderMaterialAspectPage* PageOf(int code);

    CStoneAttributeCommand* m_pOwner = nullptr;
    int m_bReady = 0;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnTabChange(NMHDR* header, LRESULT* result);
    void OnRenderPreview();
    CRenderMaterialProperty& Material();

    CTabCtrl m_tabs;
    CRenderMaterialPage_Color m_color;
    CRenderMaterialPage_Reflectance m_reflectance;
    CRenderMaterialPage_Bump m_bump;
    CRenderMaterialPage_Transparency m_transparency;
    CRenderMaterialPage_TextureSpace m_textureSpace;

    DECLARE_MESSAGE_MAP()
};
