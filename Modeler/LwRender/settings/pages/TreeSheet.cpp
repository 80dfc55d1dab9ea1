/*
 * Lets the user choose one of the scene's trees, edit its type, position, height and rotation, and
 * preview it. The sheet holds the list, the preview window and an inner page with the value boxes.
 * Sheet and page reach the trees through one target, which may be null and is asked again for the
 * current item whenever one is needed. Typed values go straight into that item, after which its
 * work copy is reloaded. The m_bInitialised flags keep the handlers quiet while controls are being
 * filled.
 */
#include "LwRender/settings/TreeSheet.h"

#include "DataExchange.h"
#include "MessageService.h"
#include "PageControls.h"
#include "shell/PanelSupport.h"
#include "LwRender/settings/RenderSettingsHolder.h"
#include "LwRender/settings/RenderSettingsTarget.h"
#include "renderdata/RenderTreeProperty.h"
#include "SceneSheetParts.h"
#include "renderdata/TreeTypes.h"

#include <cmath>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CRenderTreePage, CPropertyPage)
    ON_CBN_SELCHANGE(8219, OnTypeChange)
    ON_CONTROL_RANGE(EN_CHANGE, 8201, 8207, OnValueChange)
    ON_WM_HSCROLL()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRenderTreeSheet, CPropertyPage)
    ON_NOTIFY(NM_CLICK, 8210, OnListClick)
    ON_NOTIFY(NM_DBLCLK, 8210, OnListDoubleClick)
    ON_BN_CLICKED(8212, OnDeleteTree)
    ON_BN_CLICKED(8214, OnRenderPreview)
END_MESSAGE_MAP()

namespace {

constexpr int kRotationEdit = 8207;
// Position x, y, z, height, rotation.
constexpr int kNumberEdits[] = {8201, 8204, 8205, 8206, kRotationEdit};

// The parameter is a copy, so converting it in place leaves the tree's stored millimetres alone.
void ShowLength(CDialog& page, int id, double millimetres)
{
    ToDisplayUnit(millimetres);
    ShowFixed(page, id, millimetres);
}

}  // namespace

// ---- Page ----------------------------------------------------------------------------------------------------

CRenderTreePage::CRenderTreePage() : CPropertyPage(1531) {}

BOOL CRenderTreePage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    AfxSubclassDlgItem(m_types, 8219, this);
    AfxSubclassDlgItem(m_rotation, 8208, this);
    m_rotation.SetRange(0, 360);
    Exchange(FALSE);
    return TRUE;
}

// Rebuilds the combo box from the renderer's type list, then selects the current tree's type. With
// no tree the list is filled but nothing is selected; a null type list adds no entries.
void CRenderTreePage::FillTypes()
{
    const CRenderTreeProperty* tree = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    m_types.ResetContent();
    int32_t count = 0;
    const char* const* types = LiSimpleTreeGetTypes(&count);
    for (int32_t index = 0; types && index < count; ++index) m_types.AddString(types[index]);
    if (!tree) return;
    // A type the renderer does not know yet is registered from the tree's picture.
    if (m_types.FindStringExact(-1, tree->templateName.c_str()) < 0 && !tree->templateName.IsEmpty() &&
        EnsureTreeType(tree->templateName, tree->imagePath))
        m_types.AddString(tree->templateName.c_str());
    // A name that is still not in the list gives -1 here, which clears the selection.
    m_types.SetCurSel(m_types.FindStringExact(-1, tree->templateName.c_str()));
}

// Uses the owner and its current item without a test, so Exchange calls it only after finding
// both.
void CRenderTreePage::ShowValues()
{
    const CRenderTreeProperty* tree = m_pOwner->GetCurrentItem();
    SetDlgItemText(8209, tree->name.c_str());
    ShowLength(*this, 8201, tree->location.x);
    ShowLength(*this, 8204, tree->location.y);
    ShowLength(*this, 8205, tree->location.z);
    ShowLength(*this, 8206, tree->size.z);
    ShowFixed(*this, kRotationEdit, tree->rotation);
    m_rotation.SetPos(int(tree->rotation));
}

// Saving copies the type and the numbers into the tree without reloading the work copy. A box
// whose text is no number is passed over, and the tree keeps its old value for it.
void CRenderTreePage::Exchange(BOOL save)
{
    if (!m_hWnd) return;
    CRenderTreeProperty* tree = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    if (save) {
        if (!m_bInitialised || !tree) return;
        CString type;
        if (m_types.GetCurSel() >= 0) m_types.GetLBText(m_types.GetCurSel(), type);
        tree->templateName = type;
        for (int id : kNumberEdits) TakeEdit(*tree, id);
        return;
    }
    // Setting the texts below raises EN_CHANGE, and OnValueChange must ignore it while the boxes
    // are only partly filled. With no tree the flag stays off, so later edits are ignored as well.
    m_bInitialised = 0;
    if (!tree) return;
    FillTypes();
    ShowValues();
    m_bInitialised = 1;
}

void CRenderTreePage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int id : kNumberEdits) DDV_HoldsNumber(pDX, id);
}

// Reads one box into the field its id stands for. Text that is no number, or an unknown id,
// returns FALSE and changes nothing.
BOOL CRenderTreePage::TakeEdit(CRenderTreeProperty& tree, int id)
{
    CString text;
    GetDlgItemText(id, text);
    double value = 0;
    if (!AfxReadNumberText(text, value)) return FALSE;
    switch (id) {
    case 8201:
    case 8204:
    case 8205:
        FromDisplayUnit(value);
        (id == 8201 ? tree.location.x : id == 8204 ? tree.location.y : tree.location.z) = value;
        return TRUE;
    case 8206:
        // The sign is dropped and the one height sets all three dimensions: -3000 typed while
        // millimetres are displayed gives a size of (3000, 3000, 3000).
        value = std::fabs(value);
        FromDisplayUnit(value);
        tree.size = CCoord(value, value, value);
        return TRUE;
    case kRotationEdit: tree.rotation = float(value); return TRUE;
    default: return FALSE;
    }
}

// The value goes into the tree first, so the guide and the reloaded work copy are built from the
// new number.
void CRenderTreePage::OnValueChange(UINT nID)
{
    CRenderTreeProperty* tree = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    if (!m_bInitialised || !tree || !TakeEdit(*tree, int(nID))) return;
    tree->UpdateGuide();
    m_pOwner->ReloadWorkCopy();
}

void CRenderTreePage::OnTypeChange()
{
    CRenderTreeProperty* tree = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr;
    if (!m_bInitialised || !tree || m_types.GetCurSel() < 0) return;
    m_types.GetLBText(m_types.GetCurSel(), tree->templateName);
    m_pOwner->ReloadWorkCopy();
}

// Only the box is written here. Its EN_CHANGE leads to OnValueChange, which stores the angle and
// reloads the work copy, so dragging to 90 takes the same path as typing 90.
void CRenderTreePage::OnHScroll(UINT, UINT, CWnd* pScrollBar)
{
    if (!m_bInitialised || !pScrollBar || pScrollBar->m_hWnd != m_rotation.m_hWnd) return;
    ShowFixed(*this, kRotationEdit, m_rotation.GetPos());
}

// ---- Sheet ---------------------------------------------------------------------------------------------------

CRenderTreeSheet::CRenderTreeSheet() : CPropertyPage(1530), m_pPreview(std::make_unique<CRenderPreviewMaterialWnd>()) {}

CRenderTreeSheet::~CRenderTreeSheet() = default;

// The page and the preview renderer keep their own copies of the pointer, so all three must change
// together.
void CRenderTreeSheet::SetOwner(ITreePlacementTarget* owner)
{
    m_pOwner = owner;
    m_page.SetOwner(owner);
    m_pPreview->renderer.owner = owner;
}

// The holder is expected two windows up. The result is null when there is no parent or the window
// there is of another type, and callers test for that.
CRenderSettingsHolder* CRenderTreeSheet::Holder()
{
    CWnd* place = GetParent();
    return dynamic_cast<CRenderSettingsHolder*>(place ? place->GetParent() : nullptr);
}

// The list gets its icons and column before FillItemList adds rows, and the page window exists
// before Exchange loads it. The flag goes on last, so handlers that test it do nothing during
// set-up.
BOOL CRenderTreeSheet::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    AfxSubclassDlgItem(m_list, 8210, this);
    m_page.Create(GetDlgItem(8217));
    // SWP_NOMOVE is not given, so this also moves the page to the top left corner of its parent.
    m_page.SetWindowPos(&wndTop, 0, 0, 0, 0, SWP_NOSIZE);
    m_page.ShowWindow(SW_SHOW);
    MakeSceneListAndPreview(this, m_list, m_icons, *m_pPreview, 8214, "_Tree.tmp");
    if (m_pOwner) m_pOwner->FillItemList(m_list);
    m_page.Exchange(FALSE);
    m_bInitialised = 1;
    return TRUE;
}

// The preview has one window but its two state flags belong to the tree. Saving puts them into the
// current item and loading fetches them back, so a save has to come before the selection changes
// and a load after it.
void CRenderTreeSheet::Exchange(BOOL save)
{
    if (CRenderTreeProperty* tree = m_pOwner ? m_pOwner->GetCurrentItem() : nullptr) {
        if (save) {
            tree->previewUpToDate = m_pPreview->upToDate;
            tree->previewHasImage = m_pPreview->hasImage;
        } else {
            m_pPreview->upToDate = tree->previewUpToDate;
            m_pPreview->hasImage = tree->previewHasImage;
        }
    }
    if (m_bInitialised) m_page.Exchange(save);
}

void CRenderTreeSheet::ShowPanel()
{
    m_page.ShowWindow(SW_SHOW);
}

void CRenderTreeSheet::RepaintPreview(BOOL clear)
{
    if (!m_bInitialised) return;
    if (clear) m_pPreview->MarkOutOfDate();
    else m_pPreview->Invalidate();
}

void CRenderTreeSheet::RefreshList()
{
    if (m_pOwner && m_list.m_hWnd) m_pOwner->FillItemList(m_list);
}

// The owner is given the row's item data, not the row number. With no row selected the click does
// nothing.
void CRenderTreeSheet::OnListClick(NMHDR*, LRESULT*)
{
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (!m_bInitialised || row < 0 || !m_pOwner) return;
    m_pPreview->MarkOutOfDate();
    m_pOwner->SelectItem(int(m_list.GetItemData(row)), FALSE);
}

void CRenderTreeSheet::OnListDoubleClick(NMHDR*, LRESULT*)
{
    if (m_bInitialised && m_pOwner) m_pOwner->ToggleTreeOn(m_list);
}

// When the list is empty after the deletion, the user is told that no trees are registered and the
// holder is asked to close.
void CRenderTreeSheet::OnDeleteTree()
{
    if (!m_bInitialised || !m_pOwner) return;
    m_pOwner->DeleteSelectedTree(m_list);
    if (m_list.GetItemCount() > 0) return;
    AfxMessageBox("樹木が登録されていません", MB_OK);
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}

void CRenderTreeSheet::OnRenderPreview()
{
    if (m_bInitialised) m_pPreview->Render(0);
}

// UpdateData runs the page's number checks, and a box that fails them keeps the sheet open. The
// base OnOK is not called; closing is left to the holder.
void CRenderTreeSheet::OnOK()
{
    if (m_bInitialised && !m_page.UpdateData(TRUE)) return;
    if (CRenderSettingsHolder* holder = Holder()) holder->ConfirmAndClose();
}
