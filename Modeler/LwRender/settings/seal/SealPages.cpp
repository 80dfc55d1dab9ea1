/*
 * Runs the pages of a seal settings dialog in a big and a small form, moving values between their
 * controls and the working copies handed out by m_pOwner. A property page holds the tabs, its own
 * preview and its sub-pages. Exchange passes down from it to the sub-page of the current type,
 * while RepaintPreview passes up from a sub-page and marks the preview above as stale. m_pOwner
 * must be set before a page is created, since OnInitDialog reads the copies at once. Type changes
 * made by the user, and resets, happen between HideGuides and ShowGuides.
 */
#include "LwRender/settings/SealPages.h"

#include "DataExchange.h"
#include "Helper.h"
#include "PageControls.h"
#include "LwRender/settings/RenderCatalogKinds.h"
#include "renderdata/RenderMaterialProperty.h"
#include "renderdata/RenderMaterialPropertyColor.h"
#include "renderdata/RenderMaterialPropertyDecal.h"
#include "renderdata/RenderMaterialPropertyTextureSpace.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "LwRender/settings/SealHolder.h"

namespace {

constexpr int kPanelPlace = 6002;
constexpr int kKind = 6003;
constexpr int kPreviewPlace = 6026;
constexpr int kWholePreviewPlace = 6091;
constexpr int kBigTabs = 6000;
constexpr int kSmallTabs = 6021;
constexpr int kReset = 8027;
constexpr int kCatalogueChoose = 6027;
constexpr int kCatalogueSave = 6093;
constexpr int kToSmall = 6025;
constexpr int kToBig = 6023;
// These two are values kept in the decal's type, not tab positions: the small page inserts the
// placement tab at index 1 but gives it the value 2. Compare them with SelectedValue, not with a
// tab index.
constexpr int kSealTab = 0;
constexpr int kPlacementTab = 2;

// The holder of a page made inside its control 6002.
CRenderSealHolder* HolderOf(CWnd* page)
{
    CWnd* place = page->GetParent();
    // Gives null when the page has no parent or the grandparent is another kind of window, so
    // callers test the result before using it.
    return dynamic_cast<CRenderSealHolder*>(place ? place->GetParent() : nullptr);
}

// A sub-page's tab control is its parent; the property page is the tab control's parent.
CRenderSealPage* PageAbove(CWnd* page)
{
    CWnd* tabs = page->GetParent();
    return dynamic_cast<CRenderSealPage*>(tabs ? tabs->GetParent() : nullptr);
}

// The page inside a tab control at the first tab's place.
void PlaceInTabs(CRenderSealPage& page, CTabCtrl& tabs, const CRect& first)
{
    // Creating the page runs its OnInitDialog before this call returns, so the caller must already
    // have given the page its owner.
    page.Create(&tabs);
    // The zero width and height are ignored because of SWP_NOSIZE, so the page keeps its template
    // size. A first tab with left 2 and bottom 20 puts the page at (4, 22), just below the row of
    // tabs.
    page.SetWindowPos(nullptr, first.left + 2, first.bottom + 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    page.ShowWindow(SW_SHOW);
}

// The chosen tab or kind against the property's type: stored into it, or chosen from it; the panel shown
// follows, the guides taken off meanwhile.
template <class Choice>
void ExchangeChoice(CRenderSealPage& page, Choice& choice, int& type, BOOL store, int (*selected)(Choice&),
                    void (*select)(Choice&, int), CRenderMaterialPropertyTextureSpace* guide)
{
    const int value = selected(choice);
    // When control and property already agree, the guides and the panel are left alone, which
    // avoids needless flicker on an ordinary exchange.
    if (value == type) return;
    page.m_pOwner->HideGuides();
    if (store) type = value;
    else select(choice, type);
    // ShowPanel reads the type from the owner's copy, so it has to come after the type is settled.
    page.ShowPanel();
    if (guide) guide->UpdateGuide();
    page.m_pOwner->ShowGuides();
}

}  // namespace

// ---- the shared page ----------------------------------------------------------------------------------------

CRenderSealPage::CRenderSealPage(UINT nIDTemplate)
    : CPropertyPage(nIDTemplate), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>())
{
}

// Defined here rather than left implicit; the page owns its preview through m_pPreview, which is
// destroyed with it.
CRenderSealPage::~CRenderSealPage() = default;

// Needs m_pOwner and an existing page window. The renderer gets plain pointers to the owner and
// the material, so both must outlive the preview. The big and small seal pages pass the same file
// name and the same material.
void CRenderSealPage::SetUpPreview(int placeId, CRenderMaterialProperty* material, const char* fileName)
{
    m_pPreview->renderer.owner = m_pOwner;
    m_pPreview->renderer.currentMaterial = material;
    MakeTempPath(m_pPreview->imagePath, fileName);
    m_pPreview->Create(nullptr, "", WS_CHILD | WS_VISIBLE, PlaceOf(this, placeId), this, 1);
    m_pPreview->ShowWindow(SW_SHOW);
    // Moves the preview above its sibling controls, so that the control marking its place does not
    // cover it; position and size stay as created.
    m_pPreview->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Storing copies the window's two flags into the property, loading copies them back. This lets a
// page that loads later know whether a picture exists and whether it still matches the settings.
void CRenderSealPage::ExchangePreviewFlags(CRenderProperty& property, BOOL store)
{
    if (store) {
        property.previewUpToDate = m_pPreview->upToDate;
        property.previewHasImage = m_pPreview->hasImage;
    } else {
        m_pPreview->upToDate = property.previewUpToDate;
        m_pPreview->hasImage = property.previewHasImage;
    }
}

// The shared page has no values of its own to move. Derived pages take TRUE as controls into
// copies and FALSE as copies into controls.
void CRenderSealPage::Exchange(BOOL) {}

// With clear set, the picture is marked as no longer matching the settings; otherwise the window
// is just drawn again.
void CRenderSealPage::RepaintPreview(BOOL clear)
{
    // m_bReady is raised at the end of OnInitDialog, so calls made while the controls are still
    // being set up stop here, before the preview window is touched.
    if (!m_bReady) return;
    if (clear) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
    if (!IsSubPage()) return;
    // The page above always gets TRUE: whatever happened on the sub-page, the preview of the whole
    // material no longer counts as current, even if the sub-page's own picture does.
    if (CRenderSealPage* above = PageAbove(this)) above->RepaintPreview(TRUE);
}

void CRenderSealPage::OnRenderPreview()
{
    m_pPreview->Render(0);
}

// ---- the seal page ------------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CRenderSealPage_Seal, CPropertyPage)

BEGIN_MESSAGE_MAP(CRenderSealPage_Seal, CRenderSealPage)
    ON_CBN_SELCHANGE(kKind, OnKindChange)
    ON_BN_CLICKED(kPreviewPlace, OnRenderPreview)
    ON_BN_CLICKED(kReset, OnReset)
END_MESSAGE_MAP()

CRenderSealPage_Seal::CRenderSealPage_Seal() : CRenderSealPage(1412) {}

void CRenderSealPage_Seal::DoDataExchange(CDataExchange* pDX)
{
    CRenderSealPage::DoDataExchange(pDX);
    DDX_Control(pDX, kKind, m_kind);
}

BOOL CRenderSealPage_Seal::OnInitDialog()
{
    CRenderSealPage::OnInitDialog();
    CRenderMaterialPropertyColor& colour = *m_pOwner->GetColorCopy();
    CRenderMaterialPropertyTextureSpace& space = *m_pOwner->GetTextureSpaceCopy();
    // The type is forced before the controls are filled, so the combo box's single entry and the
    // property agree from the start.
    colour.type = CRenderMaterialPropertyColor::kWrappedImage;
    const int row = m_kind.InsertString(0, "シール");
    // The type is kept as item data, so later code compares kinds by value and does not depend on
    // the row's position.
    m_kind.SetItemData(row, CRenderMaterialPropertyColor::kWrappedImage);
    // The panel's pointers are set before Create because its initialisation runs inside that call.
    m_panel.m_pOwner = m_pOwner;
    m_panel.m_pColor = &colour;
    m_panel.Create(GetDlgItem(kPanelPlace));
    m_panel.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    m_panel.ShowWindow(SW_SHOW);
    SetUpPreview(kPreviewPlace, m_pOwner->GetColorPreviewMaterial(), "_Color.tmp");
    space.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    // The guide is recomputed after the type is set, so that it describes the plane now in force,
    // and before the texture space is applied.
    space.UpdateGuide();
    m_pOwner->ApplyTextureSpace(1);
    m_kind.SetCurSel(0);
    ShowPanel();
    for (int id : {kCatalogueChoose, kCatalogueSave}) {
        // Disabled as well as hidden, because a hidden button can still be reached by its access
        // key while it is enabled.
        GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(id)->ShowWindow(SW_HIDE);
    }
    m_bReady = 1;
    return TRUE;
}

// Visibility follows the type in the colour copy, not the combo box, so callers must store the new
// type first.
void CRenderSealPage_Seal::ShowPanel()
{
    m_panel.ShowWindow(m_pOwner->GetColorCopy()->type == CRenderMaterialPropertyColor::kWrappedImage ? SW_SHOW : SW_HIDE);
}

void CRenderSealPage_Seal::Exchange(BOOL store)
{
    CRenderMaterialPropertyColor& colour = *m_pOwner->GetColorCopy();
    CRenderMaterialPropertyTextureSpace& space = *m_pOwner->GetTextureSpaceCopy();
    // The window's flags go to two places when storing: the preview material and the texture
    // space. When loading, the texture space is read second and so decides: with upToDate 1 in the
    // material and 0 in the space, the window ends with 0.
    ExchangePreviewFlags(*m_pOwner->GetColorPreviewMaterial(), store);
    if (store) ExchangePreviewFlags(space, TRUE);
    else {
        m_pPreview->upToDate = space.previewUpToDate;
        m_pPreview->hasImage = space.previewHasImage;
    }
    ExchangeChoice<CComboBox>(*this, m_kind, colour.type, store, SelectedData, SelectData, &space);
    // Tested after ExchangeChoice, so the type compared here is the one just stored or loaded, and
    // a panel of another type is not read into the copies.
    if (colour.type == CRenderMaterialPropertyColor::kWrappedImage) m_panel.UpdateData(store);
    if (space.m_nType == CRenderMaterialPropertyTextureSpace::kArbitraryPlane) m_panel.Exchange(store);
}

void CRenderSealPage_Seal::OnKindChange()
{
    CRenderMaterialPropertyColor& colour = *m_pOwner->GetColorCopy();
    const int kind = SelectedData(m_kind);
    if (kind == colour.type) return;
    // The panel is stored while the old type still stands; after the change its fields would
    // belong to a kind no longer chosen.
    if (colour.type == CRenderMaterialPropertyColor::kWrappedImage) m_panel.UpdateData(TRUE);
    m_pOwner->HideGuides();
    colour.type = kind;
    ShowPanel();
    m_pOwner->ShowGuides();
    m_panel.UpdateData(FALSE);
}

void CRenderSealPage_Seal::OnReset()
{
    // The guides come off before the reset, while the copies still hold the placement they were
    // drawn with, and go back on with the reset values.
    m_pOwner->HideGuides();
    m_pOwner->GetColorCopy()->Reset();
    m_pOwner->GetTextureSpaceCopy()->Reset();
    m_pOwner->ShowGuides();
    // Loads the reset values and preview flags into the controls. The repaint after it passes
    // FALSE, so those loaded flags are kept instead of being overwritten as out of date.
    Exchange(FALSE);
    RepaintPreview(FALSE);
}

// ---- the big property page ----------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CRenderSealPage_Property, CPropertyPage)

BEGIN_MESSAGE_MAP(CRenderSealPage_Property, CRenderSealPage)
    ON_NOTIFY(TCN_SELCHANGE, kBigTabs, OnTabChange)
    ON_BN_CLICKED(kToSmall, OnSmall)
END_MESSAGE_MAP()

CRenderSealPage_Property::CRenderSealPage_Property() : CRenderSealPage(1457) {}

void CRenderSealPage_Property::DoDataExchange(CDataExchange* pDX)
{
    CRenderSealPage::DoDataExchange(pDX);
    DDX_Control(pDX, kBigTabs, m_tabs);
}

BOOL CRenderSealPage_Property::OnInitDialog()
{
    CRenderSealPage::OnInitDialog();
    CRenderMaterialPropertyDecal& decal = *m_pOwner->GetDecalCopy();
    InsertTab(m_tabs, 0, "文字／家紋", kSealTab);
    CRect first;
    m_tabs.GetItemRect(0, &first);
    // The sub-page needs its owner before PlaceInTabs creates it, since its OnInitDialog
    // dereferences m_pOwner.
    m_seal.m_pOwner = m_pOwner;
    PlaceInTabs(m_seal, m_tabs, first);
    SetUpPreview(kWholePreviewPlace, m_pOwner->GetDecalPreviewMaterial(), "_Material.tmp");
    SelectValue(m_tabs, decal.type);
    ShowPanel();
    // The sub-page was created but not yet loaded, so its fields are filled here when its tab is
    // the current one.
    if (decal.type == kSealTab) m_seal.Exchange(FALSE);
    for (int id : {6092, 6032}) GetDlgItem(id)->ShowWindow(SW_HIDE);
    GetDlgItem(kToSmall)->EnableWindow(FALSE);
    GetDlgItem(kToSmall)->ShowWindow(SW_HIDE);
    m_bReady = 1;
    return TRUE;
}

// Works from the outside in: its own preview flags, then the tab, then the sub-page that belongs
// to the resulting type. No guide is passed to ExchangeChoice, because changing tabs does not
// alter the texture space.
void CRenderSealPage_Property::Exchange(BOOL store)
{
    CRenderMaterialPropertyDecal& decal = *m_pOwner->GetDecalCopy();
    ExchangePreviewFlags(*m_pOwner->GetDecalPreviewMaterial(), store);
    ExchangeChoice<CTabCtrl>(*this, m_tabs, decal.type, store, SelectedValue, SelectValue, nullptr);
    if (decal.type == kSealTab) m_seal.Exchange(store);
}

void CRenderSealPage_Property::OnTypeChange()
{
    CRenderMaterialPropertyDecal& decal = *m_pOwner->GetDecalCopy();
    const int value = SelectedValue(m_tabs);
    if (value == decal.type) return;
    // Fields of the seal tab are saved before decal.type changes; the load at the end would
    // otherwise replace what the user typed with the older values in the copies.
    if (decal.type == kSealTab) m_seal.Exchange(TRUE);
    m_pOwner->HideGuides();
    decal.type = value;
    ShowPanel();
    m_pOwner->ShowGuides();
    m_seal.Exchange(FALSE);
}

void CRenderSealPage_Property::ShowPanel()
{
    const int type = m_pOwner->GetDecalCopy()->type;
    // A type other than these two leaves the sub-page as it was, shown or hidden.
    if (type == kSealTab) m_seal.ShowWindow(SW_SHOW);
    else if (type == kPlacementTab) m_seal.ShowWindow(SW_HIDE);
}

void CRenderSealPage_Property::OnTabChange(NMHDR*, LRESULT* result)
{
    // TCN_SELCHANGE arrives after the tab control has moved to the new tab, so SelectedValue in
    // OnTypeChange already gives the new choice.
    OnTypeChange();
    *result = 0;
}

void CRenderSealPage_Property::OnSmall()
{
    // Mode 1 is the small form and 0 the big one, as OnBig shows. Without a holder the click does
    // nothing.
    if (CRenderSealHolder* holder = HolderOf(this)) holder->SetPageMode(1);
}

void CRenderSealPage_Property::OnOK()
{
    // The base handler is not called: the page sits inside the holder's window, so confirming is
    // left to the holder, as cancelling is in OnCancel.
    if (CRenderSealHolder* holder = HolderOf(this)) holder->ConfirmAndClose();
}

void CRenderSealPage_Property::OnCancel()
{
    if (CRenderSealHolder* holder = HolderOf(this)) holder->CancelAndClose();
}

// ---- the texture-space page ---------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CRenderSealPage_TextureSpace, CPropertyPage)

BEGIN_MESSAGE_MAP(CRenderSealPage_TextureSpace, CRenderSealPage)
    ON_CBN_SELCHANGE(kKind, OnKindChange)
    ON_BN_CLICKED(kPreviewPlace, OnRenderMapping)
    ON_BN_CLICKED(kReset, OnReset)
END_MESSAGE_MAP()

CRenderSealPage_TextureSpace::CRenderSealPage_TextureSpace() : CRenderSealPage(1464) {}

void CRenderSealPage_TextureSpace::DoDataExchange(CDataExchange* pDX)
{
    CRenderSealPage::DoDataExchange(pDX);
    DDX_Control(pDX, kKind, m_kind);
}

BOOL CRenderSealPage_TextureSpace::OnInitDialog()
{
    CRenderSealPage::OnInitDialog();
    CRenderMaterialPropertyTextureSpace& space = *m_pOwner->GetTextureSpaceCopy();
    const int row = m_kind.AddString("位置・方向");
    m_kind.SetItemData(row, CRenderMaterialPropertyTextureSpace::kArbitraryPlane);
    // Owner and property must be in place before Create, which runs the panel's own initialisation
    // and its first load.
    m_panel.m_pOwner = m_pOwner;
    m_panel.m_pTextureSpace = &space;
    m_panel.Create(GetDlgItem(kPanelPlace));
    m_panel.SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    m_panel.ShowWindow(SW_SHOW);
    SetUpPreview(kPreviewPlace, m_pOwner->GetTextureSpacePreviewMaterial(), "_TextureSpace.tmp");
    space.m_nType = CRenderMaterialPropertyTextureSpace::kArbitraryPlane;
    m_kind.SetCurSel(0);
    ShowPanel();
    m_pOwner->ApplyTextureSpace(1);
    m_bReady = 1;
    return TRUE;
}

// The texture space serves as both the value edited and the keeper of the preview flags. It is
// also passed as the guide, so a change of kind recomputes the guide before it is shown again.
void CRenderSealPage_TextureSpace::Exchange(BOOL store)
{
    CRenderMaterialPropertyTextureSpace& space = *m_pOwner->GetTextureSpaceCopy();
    ExchangePreviewFlags(space, store);
    ExchangeChoice<CComboBox>(*this, m_kind, space.m_nType, store, SelectedData, SelectData, &space);
    if (space.m_nType == CRenderMaterialPropertyTextureSpace::kArbitraryPlane) m_panel.Exchange(store);
}

void CRenderSealPage_TextureSpace::OnTypeChange()
{
    CRenderMaterialPropertyTextureSpace& space = *m_pOwner->GetTextureSpaceCopy();
    const int kind = SelectedData(m_kind);
    if (kind == space.m_nType) return;
    // Saves the panel under the kind being left, before that kind is overwritten.
    if (space.m_nType == CRenderMaterialPropertyTextureSpace::kArbitraryPlane) m_panel.Exchange(TRUE);
    m_pOwner->HideGuides();
    space.m_nType = kind;
    // Recomputing the guide and applying the space happen while the guides are hidden, so the old
    // and new shapes are not drawn together.
    space.UpdateGuide();
    m_pOwner->ApplyTextureSpace(1);
    ShowPanel();
    m_pOwner->ShowGuides();
    m_panel.Exchange(FALSE);
}

void CRenderSealPage_TextureSpace::ShowPanel()
{
    const int type = m_pOwner->GetTextureSpaceCopy()->m_nType;
    // Kinds above kParent leave the panel's visibility unchanged; of the rest, just the arbitrary
    // plane shows it.
    if (type > CRenderMaterialPropertyTextureSpace::kParent) return;
    m_panel.ShowWindow(type == CRenderMaterialPropertyTextureSpace::kArbitraryPlane ? SW_SHOW : SW_HIDE);
}

void CRenderSealPage_TextureSpace::OnKindChange()
{
    OnTypeChange();
    // Marks this preview and the one above as out of date even when OnTypeChange returned early
    // because the same kind was picked again.
    RepaintPreview(TRUE);
}

void CRenderSealPage_TextureSpace::OnRenderMapping()
{
    // Unlike OnRenderPreview, the mapping preview first has the owner apply its settings, so the
    // render starts after that step.
    m_pOwner->ApplyAll();
    m_pPreview->Render(0);
}

void CRenderSealPage_TextureSpace::OnReset()
{
    m_pOwner->HideGuides();
    m_pOwner->GetTextureSpaceCopy()->Reset();
    m_pOwner->ShowGuides();
    Exchange(FALSE);
    RepaintPreview(FALSE);
}

// ---- the small pages ----------------------------------------------------------------------------------------

IMPLEMENT_DYNCREATE(CRenderSealPageSmall_Seal, CPropertyPage)

BEGIN_MESSAGE_MAP(CRenderSealPageSmall_Seal, CRenderSealPage)
    ON_BN_CLICKED(kPreviewPlace, OnRenderPreview)
END_MESSAGE_MAP()

CRenderSealPageSmall_Seal::CRenderSealPageSmall_Seal() : CRenderSealPage(1445) {}

BOOL CRenderSealPageSmall_Seal::OnInitDialog()
{
    CRenderSealPage::OnInitDialog();
    SetUpPreview(kPreviewPlace, m_pOwner->GetColorPreviewMaterial(), "_Color.tmp");
    m_bReady = 1;
    return TRUE;
}

// The small seal page has no editable values, so storing or loading it means just the preview
// flags.
void CRenderSealPageSmall_Seal::Exchange(BOOL store)
{
    ExchangePreviewFlags(*m_pOwner->GetColorPreviewMaterial(), store);
}

IMPLEMENT_DYNCREATE(CRenderSealPageSmall_TextureSpace, CPropertyPage)

BEGIN_MESSAGE_MAP(CRenderSealPageSmall_TextureSpace, CRenderSealPage)
    ON_BN_CLICKED(kPreviewPlace, OnRenderMapping)
    ON_BN_CLICKED(kCatalogueChoose, OnCatalogue)
END_MESSAGE_MAP()

CRenderSealPageSmall_TextureSpace::CRenderSealPageSmall_TextureSpace() : CRenderSealPage(1465) {}

BOOL CRenderSealPageSmall_TextureSpace::OnInitDialog()
{
    CRenderSealPage::OnInitDialog();
    SetUpPreview(kPreviewPlace, m_pOwner->GetTextureSpacePreviewMaterial(), "_TextureSpace.tmp");
    m_pOwner->ApplyTextureSpace(1);
    m_bReady = 1;
    return TRUE;
}

void CRenderSealPageSmall_TextureSpace::Exchange(BOOL store)
{
    ExchangePreviewFlags(*m_pOwner->GetTextureSpaceCopy(), store);
}

void CRenderSealPageSmall_TextureSpace::OnRenderMapping()
{
    m_pOwner->ApplyAll();
    m_pPreview->Render(0);
}

// Lets the user pick a catalogue entry on a separate copy of the texture space. Cancelling
// therefore leaves the owner's copy untouched; OK copies the whole choice back.
void CRenderSealPageSmall_TextureSpace::OnCatalogue()
{
    CRenderCatalogPanel_TextureSpace panel(this);
    panel.m_pOwner = m_pOwner;
    panel.m_property.CopyFrom(*m_pOwner->GetTextureSpaceCopy());
    if (panel.DoModal() != IDOK) return;
    CRenderMaterialPropertyTextureSpace& space = *m_pOwner->GetTextureSpaceCopy();
    space.CopyFrom(panel.m_property);
    const CString item = panel.m_property.itemPath;
    const std::size_t dot = item.rfind('.');
    // The picture is expected beside the entry under the same name: the text after the last dot is
    // replaced, so "plane.v2.dat" gives "plane.v2.bmp", and a name without a dot, "plane", gives
    // "plane.bmp".
    m_pPreview->SetImageFile(((dot == CString::npos ? item : CString(item.substr(0, dot))) + ".bmp").c_str());
    // The flags are set on the space first because Exchange(FALSE) copies them from there into the
    // preview window. Setting them on the window alone would be undone by that load.
    space.previewUpToDate = 1;
    space.previewHasImage = 1;
    Exchange(FALSE);
    RepaintPreview(FALSE);
}

IMPLEMENT_DYNCREATE(CRenderSealPageSmall_Property, CPropertyPage)

BEGIN_MESSAGE_MAP(CRenderSealPageSmall_Property, CRenderSealPage)
    ON_NOTIFY(TCN_SELCHANGE, kSmallTabs, OnTabChange)
    ON_BN_CLICKED(kToBig, OnBig)
END_MESSAGE_MAP()

CRenderSealPageSmall_Property::CRenderSealPageSmall_Property() : CRenderSealPage(1458) {}

void CRenderSealPageSmall_Property::DoDataExchange(CDataExchange* pDX)
{
    CRenderSealPage::DoDataExchange(pDX);
    DDX_Control(pDX, kSmallTabs, m_tabs);
}

BOOL CRenderSealPageSmall_Property::OnInitDialog()
{
    CRenderSealPage::OnInitDialog();
    const int type = m_pOwner->GetDecalCopy()->type;
    InsertTab(m_tabs, 0, "文字／家紋", kSealTab);
    InsertTab(m_tabs, 1, "位置・方向", kPlacementTab);
    CRect first;
    m_tabs.GetItemRect(0, &first);
    m_seal.m_pOwner = m_pOwner;
    PlaceInTabs(m_seal, m_tabs, first);
    m_textureSpace.SetProperty(m_pOwner);
    // Both sub-pages are created at the same spot; ShowPanel then leaves one of them visible for
    // the current type.
    PlaceInTabs(m_textureSpace, m_tabs, first);
    SetUpPreview(kWholePreviewPlace, m_pOwner->GetDecalPreviewMaterial(), "_Material.tmp");
    SelectValue(m_tabs, type);
    ShowPanel();
    // Just the sub-page of the current type is loaded now; OnTypeChange loads both when the user
    // switches tabs.
    if (type == kSealTab) m_seal.Exchange(FALSE);
    else if (type == kPlacementTab) m_textureSpace.Exchange(FALSE);
    GetDlgItem(6092)->ShowWindow(SW_HIDE);
    m_bReady = 1;
    return TRUE;
}

void CRenderSealPageSmall_Property::Exchange(BOOL store)
{
    CRenderMaterialPropertyDecal& decal = *m_pOwner->GetDecalCopy();
    ExchangePreviewFlags(*m_pOwner->GetDecalPreviewMaterial(), store);
    ExchangeChoice<CTabCtrl>(*this, m_tabs, decal.type, store, SelectedValue, SelectValue, nullptr);
    if (decal.type == kSealTab) m_seal.Exchange(store);
    else if (decal.type == kPlacementTab) m_textureSpace.Exchange(store);
}

void CRenderSealPageSmall_Property::OnTypeChange()
{
    CRenderMaterialPropertyDecal& decal = *m_pOwner->GetDecalCopy();
    const int value = SelectedValue(m_tabs);
    if (value == decal.type) return;
    m_pOwner->HideGuides();
    decal.type = value;
    ShowPanel();
    m_pOwner->ShowGuides();
    // Both sub-pages are reloaded whichever is shown, so their preview windows match the flags
    // held in the copies.
    m_seal.Exchange(FALSE);
    m_textureSpace.Exchange(FALSE);
}

void CRenderSealPageSmall_Property::ShowPanel()
{
    const int type = m_pOwner->GetDecalCopy()->type;
    // For a type without a tab here, both sub-pages keep their visibility rather than both being
    // hidden.
    if (type != kSealTab && type != kPlacementTab) return;
    m_seal.ShowWindow(type == kSealTab ? SW_SHOW : SW_HIDE);
    m_textureSpace.ShowWindow(type == kPlacementTab ? SW_SHOW : SW_HIDE);
}

void CRenderSealPageSmall_Property::OnTabChange(NMHDR*, LRESULT* result)
{
    OnTypeChange();
    *result = 0;
}

void CRenderSealPageSmall_Property::OnBig()
{
    if (CRenderSealHolder* holder = HolderOf(this)) holder->SetPageMode(0);
}

void CRenderSealPageSmall_Property::OnOK()
{
    if (CRenderSealHolder* holder = HolderOf(this)) holder->ConfirmAndClose();
}

void CRenderSealPageSmall_Property::OnCancel()
{
    if (CRenderSealHolder* holder = HolderOf(this)) holder->CancelAndClose();
}
