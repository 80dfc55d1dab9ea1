/*
 * Implements the pages on which a render material is edited: a page for each of five aspects, and
 * the tabbed pages that hold them beside a preview of the whole material. An aspect page works on
 * the copy its owner hands out, and its ApplyPart sends that copy on through the matching Apply
 * call. The tabbed pages create the sub pages, show the one whose code is stored in the material
 * and pass Exchange on to it, where TRUE saves from the controls and FALSE loads them. SetOwner
 * has to come before a page's window is created, because setting up the dialog already reads the
 * owner.
 */
#include "LwRender/settings/MaterialPages.h"

#include "CatalogPicture.h"
#include "CatalogSaveDialog.h"
#include "LwRender/settings/DecalPages.h"
#include "Lib/DisplayList.h"
#include "renderdata/RenderMaterialPropertyList.h"
#include "DataExchange.h"
#include "Helper.h"
#include "MessageService.h"
#include "PageControls.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialProperty.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "LwRender/settings/TwinHolder.h"


namespace {

constexpr int kMaterialPreviewPlace = 6091;
// The big property page (template 1440) has its tab control under this id, the small one (1439)
// under kSmallTabs.
constexpr int kTabs = 6000;
constexpr int kSmallTabs = 6021;
constexpr int kCatalogue = 6027;
constexpr int kTypeLabel = 4001;

}  // namespace

// ---- the aspect pages ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRenderMaterialAspectPage, CRenderTypePage)
    ON_BN_CLICKED(kCatalogue, OnCatalogue)
END_MESSAGE_MAP()

void CRenderMaterialAspectPage::SetOwner(IRenderMaterialTarget* owner)
{
    m_pOwner = owner;
}

// Gives null while no owner is set. The callers in this file use the result without a test, so
// SetOwner must precede whatever reaches the aspect.
IRenderMaterialTarget* CRenderMaterialAspectPage::Owner() const
{
    // SetOwner takes nothing else; the cast crosses the virtual base.
    return dynamic_cast<IRenderMaterialTarget*>(m_pOwner);
}

void CRenderMaterialAspectPage::PrepareRenderer(CRenderPreviewRenderer& renderer)
{
    // This is the preview material of the one aspect; the tabbed pages point their renderer at the
    // whole material instead.
    renderer.currentMaterial = PreviewMaterial();
}

// The downcast is unchecked, so whatever a page of this kind gives to AddPanel has to derive from
// CRenderMaterialCategory.
void CRenderMaterialAspectPage::PreparePanel(CRenderBaseCategory& panel)
{
    auto& material = static_cast<CRenderMaterialCategory&>(panel);
    material.m_pOwner = Owner();
    // The panel receives the address of the owner's working copy. A catalogue pick therefore has
    // to be written into that object, as TakeAspect does, and must not put another object in its
    // place.
    material.m_pAspect = &Part();
}

void CRenderMaterialAspectPage::GuidesOff()
{
    m_pOwner->HideGuides();
}

void CRenderMaterialAspectPage::GuidesOn()
{
    m_pOwner->ShowGuides();
}

void CRenderMaterialAspectPage::OnRenderPreview()
{
    // Pending edits go to the owner before the render starts; in the other order the picture could
    // show the state before them.
    m_pOwner->ApplyAll();
    m_pPreview->Render(0);
}

// Leaving the catalogue with anything but OK returns before TakeFromCatalogue, so the working copy
// is not written here. After OK the picked values replace those of the working copy and the
// controls are loaded from it.
void CRenderMaterialAspectPage::OnCatalogue()
{
    std::unique_ptr<CRenderCatalogPanel> catalogue = MakeCatalogue();
    catalogue->m_pOwner = m_pOwner;
    if (catalogue->DoModal() != IDOK) return;
    // The guides come down while the aspect still has its old values and go up again once it has
    // the new ones.
    m_pOwner->HideGuides();
    TakeFromCatalogue(*catalogue);
    m_pOwner->ShowGuides();
    // The picture of the picked item serves as the preview, which is why the flags below declare
    // it present and current without a render.
    m_pPreview->SetImageFile(catalogue->m_strSelectedPath.c_str());
    m_pPreview->upToDate = 1;
    m_pPreview->hasImage = 1;
    // The aspect keeps its own pair of flags beside the window's. They are set after
    // TakeFromCatalogue, because its CopyFrom writes the aspect and would otherwise have the last
    // word.
    Part().previewUpToDate = 1;
    Part().previewHasImage = 1;
    Exchange(FALSE);
    RepaintPreview(FALSE);
}

// ImageOf makes the choice: null leaves the picture to the base class, a path has that file copied
// into the catalogue folder under the item's name.
BOOL CRenderMaterialAspectPage::WritePicture(CRenderProperty& copy, const CString& folder, const CString& name)
{
    CPathString* image = ImageOf(copy);
    if (!image) return CRenderTypePage::WritePicture(copy, folder, name);
    CString target;
    if (!CopyCatalogPicture(image->GetFullPath(), folder, name, target)) return FALSE;
    // The passed copy now refers to the picture in the catalogue instead of the user's file. A
    // failed file copy has returned FALSE before this point, with the path unchanged.
    image->SetFullPath(target);
    return TRUE;
}

// ---- the four aspects ------------------------------------------------------------------------------------

namespace {

// The catalogue of the aspect's kind, holding a copy of the aspect.
template <class Panel, class Aspect>
std::unique_ptr<CRenderCatalogPanel> CatalogueOn(const Aspect& aspect)
{
    auto catalogue = std::make_unique<Panel>();
    // The panel owns its copy of the aspect, so a pick made in it has to be carried back by
    // TakeAspect.
    catalogue->m_property.CopyFrom(aspect);
    return catalogue;
}

// The catalogue's aspect into the working copy, which stays bound where it was.
template <class Panel, class Aspect>
void TakeAspect(CRenderCatalogPanel& catalogue, Aspect& aspect)
{
    // These three members say where the aspect belongs, not what it looks like. They are kept
    // across CopyFrom and put back: an aspect with id 7 that takes an item whose id is 0 still has
    // id 7 afterwards.
    auto* displayList = aspect.displayList;
    auto* owner = aspect.owner;
    const int id = aspect.id;
    // The cast holds because the page macro gives the same Panel to CatalogueOn and TakeAspect, so
    // the catalogue is of the class that MakeCatalogue created.
    aspect.CopyFrom(static_cast<Panel&>(catalogue).m_property);
    aspect.displayList = displayList;
    aspect.owner = owner;
    aspect.id = id;
}

}  // namespace

// The overrides that differ between the aspects in names alone. copy and preview name the owner's
// accessors, and typeField names the member holding the type: m_nType for the mapping method, type
// for the other four. The accessors are called afresh at each use, so no pointer to a working copy
// is kept in the page. SaveItem casts unchecked and expects an item of the page's own aspect
// class, such as CopyOfPart makes.
#define ASPECT_PAGE_COMMON(page, AspectClass, Panel, copy, typeField, preview, folder, file)             \
    CRenderProperty& page::Part() { return *Owner()->copy(); }                                            \
    int& page::TypeOfPart() { return Owner()->copy()->typeField; }                                          \
    CRenderMaterialProperty* page::PreviewMaterial() { return Owner()->preview(); }                       \
    const char* page::PreviewFile() const { return file; }                                                \
    const char* page::KindFolder() const { return folder; }                                               \
    std::unique_ptr<CRenderCatalogPanel> page::MakeCatalogue() { return CatalogueOn<Panel>(*Owner()->copy()); } \
    void page::TakeFromCatalogue(CRenderCatalogPanel& catalogue) { TakeAspect<Panel>(catalogue, *Owner()->copy()); } \
    std::unique_ptr<CRenderProperty> page::CopyOfPart() { return std::make_unique<AspectClass>(*Owner()->copy()); } \
    int page::SaveItem(CRenderProperty& item, const CString& path) { return static_cast<AspectClass&>(item).Save(path); }

// ---- pattern and colour

ASPECT_PAGE_COMMON(CRenderMaterialPage_Color, CRenderMaterialPropertyColor, CRenderCatalogPanel_Color, GetColorCopy, type,
                   GetColorPreviewMaterial, kCatalogColour, "_Color.tmp")

CRenderMaterialPage_Color::CRenderMaterialPage_Color() : CRenderMaterialAspectPage(1412)
{
    using Color = CRenderMaterialPropertyColor;
    // Panels are filed by type, so their order here is free; the order of the choices offered to
    // the user is set in Choices.
    AddPanel(Color::kPlain, std::make_unique<CRenderMaterialCategory_Color_Plain>());
    AddPanel(Color::kSimpleWood, std::make_unique<CRenderMaterialCategory_Color_SimpleWood>());
    AddPanel(Color::kWrappedImage, std::make_unique<CRenderMaterialCategory_Color_WrappedImage>());
}

std::vector<CRenderMaterialAspectPage::Choice> CRenderMaterialPage_Color::Choices() const
{
    using Color = CRenderMaterialPropertyColor;
    return {{"単一色", Color::kPlain}, {"イメージ", Color::kWrappedImage}, {"木目", Color::kSimpleWood}};
}

int CRenderMaterialPage_Color::ShownTypeOf(int type) const
{
    // Another pattern is shown under no entry and keeps its type.
    using Color = CRenderMaterialPropertyColor;
    return type == Color::kPlain || type == Color::kWrappedImage || type == Color::kSimpleWood ? type : -1;
}

void CRenderMaterialPage_Color::ApplyPart()
{
    // The wood guide is refreshed in the working copy before that copy is applied. This happens
    // for every pattern, not just for wood.
    Owner()->GetColorCopy()->UpdateWoodGuide();
    Owner()->ApplyColor(TRUE);
}

CPathString* CRenderMaterialPage_Color::ImageOf(CRenderProperty& aspect)
{
    auto& colour = static_cast<CRenderMaterialPropertyColor&>(aspect);
    // The pointer leads into the aspect passed in, which lets WritePicture change the path through
    // it. It must not outlive that aspect.
    return colour.IsWrappedImage() ? &colour.imagePath : nullptr;
}

// ---- reflectance

ASPECT_PAGE_COMMON(CRenderMaterialPage_Reflectance, CRenderMaterialPropertyReflectance, CRenderCatalogPanel_Reflectance,
                   GetReflectanceCopy, type, GetReflectancePreviewMaterial, kCatalogReflectance,
                   "_Reflectance.tmp")

CRenderMaterialPage_Reflectance::CRenderMaterialPage_Reflectance() : CRenderMaterialAspectPage(1415)
{
    using Reflectance = CRenderMaterialPropertyReflectance;
    AddPanel(Reflectance::kConductor, std::make_unique<CRenderMaterialCategory_Reflectance_Conductor>());
    // Constant and mirror have panels although Choices offers neither, since a stored material may
    // still have one of these types.
    AddPanel(Reflectance::kConstant, std::make_unique<CRenderMaterialCategory_Reflectance_Constant>());
    AddPanel(Reflectance::kMatte, std::make_unique<CRenderMaterialCategory_Reflectance_Matte>());
    AddPanel(Reflectance::kMirror, std::make_unique<CRenderMaterialCategory_Reflectance_Mirror>());
    AddPanel(Reflectance::kPlastic, std::make_unique<CRenderMaterialCategory_Reflectance_Plastic>());
    AddPanel(Reflectance::kDielectric, std::make_unique<CRenderMaterialCategory_Reflectance_Dielectric>());
    // Stone is edited with the conductor's panel class, but with an instance of its own, as a
    // panel is handed over by unique_ptr and cannot be shared between two types.
    AddPanel(Reflectance::kStone, std::make_unique<CRenderMaterialCategory_Reflectance_Conductor>());
}

std::vector<CRenderMaterialAspectPage::Choice> CRenderMaterialPage_Reflectance::Choices() const
{
    using Reflectance = CRenderMaterialPropertyReflectance;
    return {{"つや無し", Reflectance::kMatte},
            {"プラスティック", Reflectance::kPlastic},
            {"金属", Reflectance::kConductor},
            {"ｶﾞﾗｽ", Reflectance::kDielectric},
            {"石材", Reflectance::kStone}};
}

int CRenderMaterialPage_Reflectance::ShownTypeOf(int type) const
{
    using Reflectance = CRenderMaterialPropertyReflectance;
    // Maps the two types without an entry to a related one. A stored mirror, for example, is shown
    // as "金属". The stored type is not touched here.
    if (type == Reflectance::kConstant) return Reflectance::kMatte;
    if (type == Reflectance::kMirror) return Reflectance::kConductor;
    return type;
}

void CRenderMaterialPage_Reflectance::ApplyPart()
{
    Owner()->ApplyReflectance(TRUE);
}

CPathString* CRenderMaterialPage_Reflectance::ImageOf(CRenderProperty&)
{
    // No reflectance has a picture file, so WritePicture takes the base class's way for this
    // aspect.
    return nullptr;
}

// ---- bump

ASPECT_PAGE_COMMON(CRenderMaterialPage_Bump, CRenderMaterialPropertyBump, CRenderCatalogPanel_Bump, GetBumpCopy, type,
                   GetBumpPreviewMaterial, kCatalogBump, "_Bump.tmp")

CRenderMaterialPage_Bump::CRenderMaterialPage_Bump() : CRenderMaterialAspectPage(1416)
{
    using Bump = CRenderMaterialPropertyBump;
    AddPanel(Bump::kNone, std::make_unique<CRenderMaterialCategory_Bump_None>());
    AddPanel(Bump::kCasting, std::make_unique<CRenderMaterialCategory_Bump_Casting>());
    AddPanel(Bump::kRough, std::make_unique<CRenderMaterialCategory_Bump_Rough>());
    AddPanel(Bump::kBumpMap, std::make_unique<CRenderMaterialCategory_Bump_WrappedBumpMap>());
}

std::vector<CRenderMaterialAspectPage::Choice> CRenderMaterialPage_Bump::Choices() const
{
    using Bump = CRenderMaterialPropertyBump;
    return {{"なし", Bump::kNone}, {"でこぼこ", Bump::kCasting}, {"ざらざら", Bump::kRough}, {"イメージ", Bump::kBumpMap}};
}

int CRenderMaterialPage_Bump::ShownTypeOf(int type) const
{
    // The four types with a panel are the same four that Choices offers, so a type stands for
    // itself.
    return type;
}

void CRenderMaterialPage_Bump::ApplyPart()
{
    Owner()->ApplyBump(TRUE);
}

CPathString* CRenderMaterialPage_Bump::ImageOf(CRenderProperty& aspect)
{
    auto& bump = static_cast<CRenderMaterialPropertyBump&>(aspect);
    return bump.IsBumpMap() ? &bump.bumpMapPath : nullptr;
}

// ---- transparency

ASPECT_PAGE_COMMON(CRenderMaterialPage_Transparency, CRenderMaterialPropertyTransparency, CRenderCatalogPanel_Transparency,
                   GetTransparencyCopy, type, GetTransparencyPreviewMaterial, kCatalogTransparency,
                   "_Transparency.tmp")

CRenderMaterialPage_Transparency::CRenderMaterialPage_Transparency() : CRenderMaterialAspectPage(1414)
{
    using Transparency = CRenderMaterialPropertyTransparency;
    // Six types have panels while Choices offers two; ShownTypeOf folds the six into those two
    // entries.
    AddPanel(Transparency::kEroded, std::make_unique<CRenderMaterialCategory_Transparency_Eroded>());
    AddPanel(Transparency::kNone, std::make_unique<CRenderMaterialCategory_Transparency_None>());
    AddPanel(Transparency::kPlain, std::make_unique<CRenderMaterialCategory_Transparency_Plain>());
    AddPanel(Transparency::kWrappedImage, std::make_unique<CRenderMaterialCategory_Transparency_WrappedImage>());
    AddPanel(Transparency::kWrappedMask, std::make_unique<CRenderMaterialCategory_Transparency_WrappedMask>());
    AddPanel(Transparency::kWrappedSquare, std::make_unique<CRenderMaterialCategory_Transparency_WrappedSquare>());
}

std::vector<CRenderMaterialAspectPage::Choice> CRenderMaterialPage_Transparency::Choices() const
{
    using Transparency = CRenderMaterialPropertyTransparency;
    return {{"なし", Transparency::kNone}, {"イメージ", Transparency::kWrappedMask}};
}

int CRenderMaterialPage_Transparency::ShownTypeOf(int type) const
{
    using Transparency = CRenderMaterialPropertyTransparency;
    // A mask or square mask is shown as "イメージ", the other types as "なし". A stored kPlain, for
    // example, reads "なし".
    return type == Transparency::kWrappedMask || type == Transparency::kWrappedSquare ? Transparency::kWrappedMask
                                                                                     : Transparency::kNone;
}

void CRenderMaterialPage_Transparency::ApplyPart()
{
    Owner()->ApplyTransparency(TRUE);
}

CPathString* CRenderMaterialPage_Transparency::ImageOf(CRenderProperty& aspect)
{
    auto& transparency = static_cast<CRenderMaterialPropertyTransparency&>(aspect);
    // The stored type is tested here, not the shown one: a square mask shares the mask's entry but
    // gives null, so its picture comes from the base class.
    return transparency.type == CRenderMaterialPropertyTransparency::kWrappedMask ? &transparency.imagePath : nullptr;
}

// ---- mapping method

ASPECT_PAGE_COMMON(CRenderMaterialPage_TextureSpace, CRenderMaterialPropertyTextureSpace, CRenderCatalogPanel_TextureSpace,
                   GetTextureSpaceCopy, m_nType, GetTextureSpacePreviewMaterial, kCatalogTextureSpace,
                   "_TextureSpace.tmp")

CRenderMaterialPage_TextureSpace::CRenderMaterialPage_TextureSpace() : CRenderMaterialAspectPage(1417)
{
    using Space = CRenderMaterialPropertyTextureSpace;
    AddPanel(Space::kArbitraryPlane, std::make_unique<CRenderMaterialCategory_TextureSpace_ArbitraryPlane>());
    AddPanel(Space::kAutoAxis, std::make_unique<CRenderMaterialCategory_TextureSpace_AutoAxis>());
    AddPanel(Space::kCylindrical, std::make_unique<CRenderMaterialCategory_TextureSpace_Cylindrical>());
    AddPanel(Space::kSpherical, std::make_unique<CRenderMaterialCategory_TextureSpace_Spherical>());
}

std::vector<CRenderMaterialAspectPage::Choice> CRenderMaterialPage_TextureSpace::Choices() const
{
    using Space = CRenderMaterialPropertyTextureSpace;
    return {{"立方体", Space::kAutoAxis}, {"平面", Space::kArbitraryPlane}, {"円柱", Space::kCylindrical},
            {"球", Space::kSpherical}};
}

int CRenderMaterialPage_TextureSpace::ShownTypeOf(int type) const
{
    return type;
}

BOOL CRenderMaterialPage_TextureSpace::OnInitDialog()
{
    // Comes first, so that the base class's own setup of the controls cannot follow and undo the
    // hiding below.
    CRenderMaterialAspectPage::OnInitDialog();
    // A material keeps its mapping type; the catalogue of mappings serves the decals.
    for (int id : {6003, 6027, 6093}) {
        // The comparison is true for 6003 alone: the type combo is hidden but stays enabled, while
        // the two buttons are hidden and disabled. Hiding alone would leave a button's keyboard
        // mnemonic working. The results of GetDlgItem are used untested, so the template has to
        // contain these controls.
        GetDlgItem(id)->EnableWindow(id == 6003);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    GetDlgItem(kTypeLabel)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CRenderMaterialPage_TextureSpace::ApplyPart()
{
    // As with the wood guide, the guide is updated in the working copy before the copy is applied.
    Owner()->GetTextureSpaceCopy()->UpdateGuide();
    Owner()->ApplyTextureSpace(TRUE);
}

CPathString* CRenderMaterialPage_TextureSpace::ImageOf(CRenderProperty&)
{
    return nullptr;
}

#undef ASPECT_PAGE_COMMON

// ---- the tabbed pages ------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRenderMaterialTabPage, CPropertyPage)
    ON_NOTIFY(TCN_SELCHANGE, kTabs, OnTabChange)
    ON_NOTIFY(TCN_SELCHANGE, kSmallTabs, OnTabChange)
    ON_BN_CLICKED(kMaterialPreviewPlace, OnRenderPreview)
END_MESSAGE_MAP()

CRenderMaterialTabPage::CRenderMaterialTabPage(UINT nIDTemplate, int tabsId)
    : CPropertyPage(nIDTemplate), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>()), m_nTabsId(tabsId)
{
}

CRenderMaterialTabPage::~CRenderMaterialTabPage() = default;

// Null for a code without a page; the callers test for it.
CRenderMaterialSubPage* CRenderMaterialTabPage::SubPageOf(int code)
{
    // SubPages returns a new list by value, which the loop keeps alive. The pages themselves are
    // members of the derived class and are not owned by the list.
    for (auto& [pageCode, page] : SubPages())
        if (pageCode == code) return page;
    return nullptr;
}

void CRenderMaterialTabPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The id comes from the constructor because the big and the small template number their tab
    // control differently. The message map lists both ids, so one handler serves either page.
    DDX_Control(pDX, m_nTabsId, m_tabs);
}

BOOL CRenderMaterialTabPage::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches m_tabs; tabs can be inserted only after
    // it.
    CPropertyPage::OnInitDialog();
    int index = 0;
    for (const Tab& tab : Tabs()) InsertTab(m_tabs, index++, tab.text, tab.code);
    CRect first;
    // Measured after the tabs are in, and it needs at least one of them.
    m_tabs.GetItemRect(0, &first);
    for (auto& [code, sub] : SubPages()) {
        // The owner is set before the window is made, because the sub page's dialog setup already
        // uses it.
        sub->SetOwner(m_pOwner);
        sub->CreateSubPage(&m_tabs);
        CPropertyPage& page = sub->PageWindow();
        // The pages are children of the tab control, so these are its client coordinates. With a
        // first tab whose left is 2 and bottom is 21, a page is placed at 4, 23.
        page.SetWindowPos(&CWnd::wndTop, first.left + 2, first.bottom + 2, 0, 0, SWP_NOSIZE);
        // The pages are all shown for now; ShowPanel below hides those that do not match the
        // stored code.
        page.ShowWindow(SW_SHOW);
    }
    CRenderMaterialProperty& previewed = Previewed();
    previewed.displayList = m_pOwner->GetDisplayList();
    previewed.owner = m_pOwner->GetMaterialList();
    m_pPreview->renderer.owner = m_pOwner;
    // The renderer keeps the address of the material itself, not a copy, so later edits of the
    // material are there for the next render. The material has to stay in place while the preview
    // may render.
    m_pPreview->renderer.currentMaterial = &previewed;
    MakeTempPath(m_pPreview->imagePath, "_Material.tmp");
    m_pPreview->Create(nullptr, "", WS_CHILD | WS_VISIBLE, PlaceOf(this, kMaterialPreviewPlace), this, 0);
    m_pPreview->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    OnSubPagesMade();
    SelectValue(m_tabs, Code());
    ShowPanel();
    if (CRenderMaterialSubPage* page = SubPageOf(Code())) page->ExchangeSubPage(FALSE);
    for (int id : {6092, 6032, 6025}) {
        // Unlike the mapping page, this tests for null, as the dialog templates served here need
        // not contain these controls.
        if (CWnd* control = GetDlgItem(id)) {
            control->EnableWindow(FALSE);
            control->ShowWindow(SW_HIDE);
        }
    }
    // Set last: repaint and render requests that arrive while the dialog is being built are
    // ignored until the preview window exists.
    m_bReady = 1;
    return TRUE;
}

void CRenderMaterialTabPage::ShowPanel()
{
    CRenderMaterialSubPage* shown = SubPageOf(Code());
    // A code without a page leaves the visible page as it is instead of hiding everything.
    if (!shown) return;
    for (auto& [code, page] : SubPages()) page->PageWindow().ShowWindow(page == shown ? SW_SHOW : SW_HIDE);
}

// Carries the preview flags, the chosen tab and the values of the current page in the direction
// given by save.
void CRenderMaterialTabPage::Exchange(BOOL save)
{
    CRenderProperty& flags = PreviewFlags();
    if (save) {
        flags.previewUpToDate = m_pPreview->upToDate;
        flags.previewHasImage = m_pPreview->hasImage;
    } else {
        m_pPreview->upToDate = flags.previewUpToDate;
        m_pPreview->hasImage = flags.previewHasImage;
    }
    const int tab = SelectedValue(m_tabs);
    // A reference into the edited object: assigning to it below changes the stored page code.
    int& code = Code();
    if (tab != code) {
        m_pOwner->HideGuides();
        // When tab and code disagree, saving trusts the tab and loading trusts the code. With the
        // tab on 3 and a code of 0, a save makes the code 3, while a load puts the tab back to 0.
        // A negative value, from a control without a usable selection, does not overwrite the
        // code.
        if (save && tab >= 0) code = tab;
        else if (!save) SelectValue(m_tabs, code);
        ShowPanel();
        m_pOwner->ShowGuides();
    }
    // The code is read after it may have changed, so the page exchanged is the one now shown.
    if (CRenderMaterialSubPage* page = SubPageOf(code)) page->ExchangeSubPage(save);
}

void CRenderMaterialTabPage::OnTypeChange()
{
    const int tab = SelectedValue(m_tabs);
    int& code = Code();
    if (tab < 0 || tab == code) return;
    // The page being left has to save before the code changes, since the code is what finds it;
    // after the assignment below the lookup would give the new page.
    if (CRenderMaterialSubPage* page = SubPageOf(code)) page->ExchangeSubPage(TRUE);
    m_pOwner->HideGuides();
    code = tab;
    ShowPanel();
    m_pOwner->ShowGuides();
    for (auto& [pageCode, page] : SubPages()) page->ExchangeSubPage(FALSE);
}

void CRenderMaterialTabPage::OnTabChange(NMHDR*, LRESULT*)
{
    OnTypeChange();
}

void CRenderMaterialTabPage::RepaintPreview(BOOL changed)
{
    if (!m_bReady) return;
    // A change makes the picture stale and says so; without one the window is just redrawn and its
    // picture still counts as current.
    if (changed) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
}

void CRenderMaterialTabPage::UpdateSubPages()
{
    for (auto& [code, page] : SubPages()) page->PageWindow().UpdateWindow();
}

void CRenderMaterialTabPage::OnRenderPreview()
{
    if (m_bReady) m_pPreview->Render(0);
}

// The holder is looked for two levels up, as the parent of the page's parent. The result is null
// if a level is absent or the window there is of another class, and the callers test for that.
CRenderSettingsHolder* CRenderMaterialTabPage::Holder()
{
    CWnd* place = GetParent();
    return dynamic_cast<CRenderSettingsHolder*>(place ? place->GetParent() : nullptr);
}

// ---- the property page -----------------------------------------------------------------------------------

CRenderMaterialPage_Property::CRenderMaterialPage_Property()
    : CRenderMaterialPropertyTabs(1440, kTabs), m_decal(std::make_unique<CRenderMaterialPage_Decal>())
{
}

// Defined here, where the decal page is a complete type, as deleting it through m_decal requires.
CRenderMaterialPage_Property::~CRenderMaterialPage_Property() = default;

std::vector<CRenderMaterialTabPage::Tab> CRenderMaterialPage_Property::Tabs() const
{
    // The tabs go by code, not by position: "凹凸" stands third, at index 2, but has code 3, and the
    // last tab, at index 4, has code 2. Whatever reads the tab control has to use the stored code.
    return {{"模様・色", kColorPage}, {"反射", kReflectancePage}, {"凹凸", kBumpPage}, {"透過", kTransparencyPage},
            {"ﾏｯﾋﾟﾝｸﾞ方法", kTextureSpacePage}};
}

std::vector<std::pair<int, CRenderMaterialSubPage*>> CRenderMaterialPage_Property::SubPages()
{
    // The decal page is listed although Tabs gives it no tab here. A material whose code is
    // kDecalPage therefore still finds its page on the big sheet.
    return {{kBumpPage, &m_bump},
            {kColorPage, &m_color},
            {kReflectancePage, &m_reflectance},
            {kTextureSpacePage, &m_textureSpace},
            {kTransparencyPage, &m_transparency},
            {kDecalPage, m_decal.get()}};
}

// Asks for a name and a group, then writes the item and its picture under the same base name:
// "oak" gives "oak.mat" and "oak.bmp". FALSE means the user backed out, and nothing has been
// applied or renamed by then.
BOOL RegisterMaterial(CWnd* page, IRenderMaterialTarget& owner, CRenderPreviewMaterialWnd& preview, bool fromBigPage)
{
    CRenderMaterialProperty& material = *owner.GetMaterial();
    CDlgCatalogSave dialog(page);
    dialog.m_strRootFolder = CatalogKindFolder(kCatalogMaterial);
    dialog.m_strName = material.name;
    dialog.m_strGroupName = material.secondText;
    CString path;
    for (;;) {
        if (dialog.DoModal() != IDOK) return FALSE;
        path = JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".mat");
        if (ConfirmItemOverwrite(path)) break;
        // After a declined overwrite the big page gives up, while the small page opens the dialog
        // again with the entries still in it.
        if (fromBigPage) return FALSE;
    }
    // Applied before the copy is made, so that the saved item includes the pending edits. The
    // reference taken at the top is used again afterwards, so ApplyAll must leave the material
    // object in place.
    owner.ApplyAll();
    CRenderMaterialProperty copy(material);
    copy.name = dialog.m_strName;
    // The edited material takes the new name too, not just the copy that goes to the file.
    material.name = dialog.m_strName;
    const CString picture = JoinPath(dialog.m_strChosenFolder, dialog.m_strName + ".bmp");
    if (!fromBigPage) {
        preview.RenderToFile(picture.c_str());
        copy.SaveItemFile(path);
        return TRUE;
    }
    // The small page has returned by now; the big page also leaves the chosen group and item name
    // with the owner.
    owner.m_strCatalogGroup = dialog.m_strGroupName;
    owner.m_strCatalogItem = dialog.m_strName;
    copy.SaveItemFile(path);
    CRenderMaterialPropertyColor* colour = material.GetColorProperty();
    // A picture the thumbnail writer has no driver for (PNG) gets a render, as any other material.
    if (colour && colour->IsWrappedImage() && colour->WriteThumbnail(picture)) {
        preview.upToDate = 1;
        preview.hasImage = 1;
    } else {
        // Reached by a material without a wrapped image as well as by a thumbnail that could not
        // be written; the test above stops at the first condition that fails.
        preview.RenderToFile(picture.c_str());
    }
    return TRUE;
}

// ---- what the two material pages share -------------------------------------------------------------------

CRenderMaterialAspectPage* CRenderMaterialPropertyTabs::PageOf(int code)
{
    // The decal page is sorted out before the unchecked cast because it is not handled as an
    // aspect page. An unknown code gives null through SubPageOf.
    return code == CRenderMaterialPage_Property::kDecalPage ? nullptr
                                                            : static_cast<CRenderMaterialAspectPage*>(SubPageOf(code));
}

int& CRenderMaterialPropertyTabs::Code()
{
    // The page code lives in the material, so the tab last shown goes with it and a new page opens
    // there.
    return m_pOwner->GetMaterial()->type;
}

CRenderMaterialProperty& CRenderMaterialPropertyTabs::Previewed()
{
    return *m_pOwner->GetMaterial();
}

CRenderProperty& CRenderMaterialPropertyTabs::PreviewFlags()
{
    return *m_pOwner->GetMaterial();
}

void CRenderMaterialPropertyTabs::OnSubPagesMade()
{
    SetDlgItemText(IDOK, "登録");
}

void CRenderMaterialPropertyTabs::OnOK()
{
    // Stores what is in the controls first, because RegisterMaterial works on the material and
    // does not look at the page.
    Exchange(TRUE);
    if (!RegisterMaterial(this, *m_pOwner, *m_pPreview, IsBigPage())) return;
    // Reached after a successful registration; a cancelled one leaves the window open. Closing is
    // the holder's task, so without a holder the page stays.
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

void CRenderMaterialPropertyTabs::OnCancel()
{
    if (CRenderSettingsHolder* holder = Holder()) holder->CancelAndClose();
}

// ---- the small property page ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CRenderMaterialPageSmall_Property, CRenderMaterialPropertyTabs)
    ON_BN_CLICKED(6023, OnBigPage)
END_MESSAGE_MAP()

CRenderMaterialPageSmall_Property::CRenderMaterialPageSmall_Property()
    : CRenderMaterialPropertyTabs(1439, kSmallTabs), m_decal(std::make_unique<CRenderMaterialPageSmall_Decal>())
{
}

CRenderMaterialPageSmall_Property::~CRenderMaterialPageSmall_Property() = default;

std::vector<CRenderMaterialTabPage::Tab> CRenderMaterialPageSmall_Property::Tabs() const
{
    using Big = CRenderMaterialPage_Property;
    return {{"模様・色", Big::kColorPage}, {"反射", Big::kReflectancePage}, {"凹凸", Big::kBumpPage},
            {"透過", Big::kTransparencyPage}, {"ﾃﾞｶｰﾙ", Big::kDecalPage}, {"ﾏｯﾋﾟﾝｸﾞ方法", Big::kTextureSpacePage}};
}

std::vector<std::pair<int, CRenderMaterialSubPage*>> CRenderMaterialPageSmall_Property::SubPages()
{
    using Big = CRenderMaterialPage_Property;
    return {{Big::kBumpPage, &m_bump},
            {Big::kColorPage, &m_color},
            {Big::kReflectancePage, &m_reflectance},
            {Big::kTextureSpacePage, &m_textureSpace},
            {Big::kTransparencyPage, &m_transparency},
            {Big::kDecalPage, m_decal.get()}};
}

void CRenderMaterialPageSmall_Property::OnTypeChange()
{
    // The base class goes first, as it stores the new tab in the code that is tested next; tested
    // earlier, the code would still be that of the page being left.
    CRenderMaterialPropertyTabs::OnTypeChange();
    // The decals are edited on the big page.
    if (Code() == CRenderMaterialPage_Property::kDecalPage) OnBigPage();
}

void CRenderMaterialPageSmall_Property::OnBigPage()
{
    // Under a holder that is not a CRenderTwinHolder, or without one, the cast gives null and
    // nothing happens.
    if (auto* holder = dynamic_cast<CRenderTwinHolder*>(Holder())) holder->SetPageMode(0);
}


