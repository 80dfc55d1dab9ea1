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

#include "LwRender/settings/MaterialPanels.h"
#include "LwRender/settings/RenderTypePage.h"
#include "LwRender/settings/TextureSpacePanels.h"
#include "TabCtrl.h"

#include <memory>
#include <vector>

class CRenderCatalogPanel;
class CRenderSettingsHolder;
class CRenderMaterialProperty;
class CRenderProperty;
class IRenderMaterialTarget;

// A page under a tab of a material or decal property page.
class CRenderMaterialSubPage {
public:
    virtual ~CRenderMaterialSubPage() = default;
    virtual CPropertyPage& PageWindow() = 0;
    // Made inside the page's tab control.
    virtual BOOL CreateSubPage(CWnd* parent) = 0;
    virtual void SetOwner(IRenderMaterialTarget* owner) = 0;
    virtual void ExchangeSubPage(BOOL save) = 0;
};

class CRenderMaterialAspectPage : public CRenderTypePage, public CRenderMaterialSubPage {
public:
    explicit CRenderMaterialAspectPage(UINT nIDTemplate) : CRenderTypePage(nIDTemplate) {}

    void SetOwner(IRenderMaterialTarget* owner) override;
    CPropertyPage& PageWindow() override { return *this; }
    BOOL CreateSubPage(CWnd* parent) override { return Create(parent); }
    void ExchangeSubPage(BOOL save) override { Exchange(save); }

protected:
    IRenderMaterialTarget* Owner() const;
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

// What the material's and the decal's property pages share: tabs (each carrying a page code) over one
// sub-page per code, the sub-page of the edited property's code shown (none chosen for a code without a
// tab), a preview of the whole over control 6091 whose two flags travel with a property of the page, a
// tab change saving the old sub-page and loading them all.
class CRenderMaterialTabPage : public CPropertyPage, public CRenderPreviewHost {
public:
    CRenderMaterialTabPage(UINT nIDTemplate, int tabsId);
    ~CRenderMaterialTabPage() override;

    BOOL Create(CWnd* pParent) { return CDialog::Create(m_nIDTemplate, pParent); }
    void SetOwner(IRenderMaterialTarget* owner) { m_pOwner = owner; }
    void Exchange(BOOL save);
    void ShowPanel();
    // A tab chosen: the old sub-page saves, the code changes, every sub-page loads.
    virtual void OnTypeChange();
    void RepaintPreview(BOOL changed) override;
    void UpdateSubPages();
    // The sub-page of the code, or null.
    CRenderMaterialSubPage* SubPageOf(int code);

    IRenderMaterialTarget* m_pOwner = nullptr;
    int m_bReady = 0;
    std::unique_ptr<CRenderPreviewMaterialWnd> m_pPreview;

protected:
    struct Tab {
        const char* text;
        int code;
    };
    // The tabs in their order, and the sub-pages with their codes in the order they are made.
    virtual std::vector<Tab> Tabs() const = 0;
    virtual std::vector<std::pair<int, CRenderMaterialSubPage*>> SubPages() = 0;
    // The code of the sub-page shown, kept in the edited property.
    virtual int& Code() = 0;
    // What the preview renders, and the property its two flags travel with.
    virtual CRenderMaterialProperty& Previewed() = 0;
    virtual CRenderProperty& PreviewFlags() = 0;
    // After the sub-pages and the preview are made.
    virtual void OnSubPagesMade() {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTabChange(NMHDR* header, LRESULT* result);
    void OnRenderPreview();
    // The holder around the page (the parent of its place), or null.
    CRenderSettingsHolder* Holder();

    CTabCtrl m_tabs;
    int m_nTabsId;

    DECLARE_MESSAGE_MAP()
};

// The small form of an aspect page (the kind of the big one on its small template): the aspect's preview
// and its catalogue pick, the working copy applied when it opens; its exchange carries the preview's two
// flags only.
template <class Big>
class CRenderMaterialPageSmall : public Big {
public:
    explicit CRenderMaterialPageSmall(UINT nIDTemplate)
    {
        this->m_nIDTemplate = nIDTemplate;
        this->m_panels.clear();
    }
    void ExchangeSubPage(BOOL save) override
    {
        CRenderProperty& part = this->Part();
        if (save) {
            part.previewUpToDate = this->m_pPreview->upToDate;
            part.previewHasImage = this->m_pPreview->hasImage;
        } else {
            this->m_pPreview->upToDate = part.previewUpToDate;
            this->m_pPreview->hasImage = part.previewHasImage;
        }
    }

protected:
    BOOL OnInitDialog() override
    {
        CRenderMaterialAspectPage::OnInitDialog();
        // A template shared with the seal's small page brings a type list this page does not offer.
        if (CWnd* types = this->GetDlgItem(6003)) {
            types->EnableWindow(FALSE);
            types->ShowWindow(SW_HIDE);
        }
        return TRUE;
    }
};

using CRenderMaterialPageSmall_Color = CRenderMaterialPageSmall<CRenderMaterialPage_Color>;
using CRenderMaterialPageSmall_Reflectance = CRenderMaterialPageSmall<CRenderMaterialPage_Reflectance>;
using CRenderMaterialPageSmall_Bump = CRenderMaterialPageSmall<CRenderMaterialPage_Bump>;
using CRenderMaterialPageSmall_Transparency = CRenderMaterialPageSmall<CRenderMaterialPage_Transparency>;
using CRenderMaterialPageSmall_TextureSpace = CRenderMaterialPageSmall<CRenderMaterialPage_TextureSpace>;

class CRenderMaterialPage_Decal;
class CRenderMaterialPageSmall_Decal;

// Registers the owner's material in the material catalogue from one of its pages ("登録"): group and name
// asked, an existing item asked about, the material and its picture written. From the big page the name
// and group become the owner's catalogue choice and the picture is an image colour's own thumbnail or a
// render; from the small page the picture is always a render, and declining the overwrite asks again. TRUE
// when it was written.
BOOL RegisterMaterial(CWnd* page, IRenderMaterialTarget& owner, CRenderPreviewMaterialWnd& preview, bool fromBigPage);

// What the big and the small material page share: the owner's material edited under the tabs, its page
// code kept in it, its preview's flags travelling with it, "登録" registering it, Cancel closing the holder.
class CRenderMaterialPropertyTabs : public CRenderMaterialTabPage {
public:
    using CRenderMaterialTabPage::CRenderMaterialTabPage;

    // The aspect page of the page code, or null.
    CRenderMaterialAspectPage* PageOf(int code);

protected:
    virtual bool IsBigPage() const = 0;
    int& Code() override;
    CRenderMaterialProperty& Previewed() override;
    CRenderProperty& PreviewFlags() override;
    void OnSubPagesMade() override;
    void OnOK() override;
    void OnCancel() override;
};

class CRenderMaterialPage_Property : public CRenderMaterialPropertyTabs {
public:
    // The page codes of the tabs.
    static constexpr int kColorPage = 0;
    static constexpr int kReflectancePage = 1;
    static constexpr int kTextureSpacePage = 2;
    static constexpr int kBumpPage = 3;
    static constexpr int kTransparencyPage = 4;
    static constexpr int kDecalPage = 5;

    CRenderMaterialPage_Property();
    ~CRenderMaterialPage_Property() override;

    CRenderMaterialPage_Decal& DecalPage() { return *m_decal; }

protected:
    bool IsBigPage() const override { return true; }
    std::vector<Tab> Tabs() const override;
    std::vector<std::pair<int, CRenderMaterialSubPage*>> SubPages() override;

    CRenderMaterialPage_Color m_color;
    CRenderMaterialPage_Reflectance m_reflectance;
    CRenderMaterialPage_Bump m_bump;
    CRenderMaterialPage_Transparency m_transparency;
    CRenderMaterialPage_TextureSpace m_textureSpace;
    std::unique_ptr<CRenderMaterialPage_Decal> m_decal;
};

// The small material page (1439): six tabs, the decals' among them, over preview-only pages; its size
// button (6023) and its decal tab switch the holder to the big page.
class CRenderMaterialPageSmall_Property : public CRenderMaterialPropertyTabs {
public:
    CRenderMaterialPageSmall_Property();
    ~CRenderMaterialPageSmall_Property() override;

    void OnTypeChange() override;

protected:
    bool IsBigPage() const override { return false; }
    std::vector<Tab> Tabs() const override;
    std::vector<std::pair<int, CRenderMaterialSubPage*>> SubPages() override;
    void OnBigPage();

    CRenderMaterialPageSmall_Color m_color{1445};
    CRenderMaterialPageSmall_Reflectance m_reflectance{1443};
    CRenderMaterialPageSmall_Bump m_bump{1441};
    CRenderMaterialPageSmall_Transparency m_transparency{1444};
    CRenderMaterialPageSmall_TextureSpace m_textureSpace{1442};
    std::unique_ptr<CRenderMaterialPageSmall_Decal> m_decal;

    DECLARE_MESSAGE_MAP()
};
