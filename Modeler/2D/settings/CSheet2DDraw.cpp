/*
 * Edits pen settings and the layers of a drawing, for either its draw layers or its guide layers.
 * EditSettings loads the line page from the global settings and gives the layer page copies of the
 * drawing's layers, so edits in the list leave the drawing alone until IDOK. Apply then pairs
 * copies with source layers by position, carries the differences over and adds the layers made in
 * the sheet. For that pairing the copies must keep the source order, new ones go to the end, and a
 * deleted one stays in place with its in-use flag cleared.
 */
#include "2D/CSheet2DDraw.h"

#include "2D/CDR2D_Entity.h"
#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "CDlg2DLayerProperties.h"
#include "2D/CDr2dObj.h"
#include "CSheet2DLType.h"
#include "ColorDialog.h"
#include "CommandIds.h"
#include "Document.h"
#include "2D/Dr2dHost.h"
#include "2D/Geo2d.h"
#include "MessageService.h"

#include <algorithm>

namespace {

// Guide layers carry this top bit in their number inside the drawing, while the page works with
// the number without it: 0x80000003 there is 3 here.
constexpr unsigned kGuideBit = 0x80000000u;
constexpr int kLayerList = 7030;

// Pattern, width and unit buttons with the value each stands for.
constexpr int kPatternOfButton[8] = {0, 1, 3, 4, 2, 5, 6, 7};   // 4401 ... 4408
constexpr int kUnitOfButton[6] = {3, 2, 0, 5, 1, 4};            // 4414 ... 4419

// The index in the table is the offset from the first button: pattern 2 is at index 4, so it gives
// 4401 + 4 = 4405. A value that is not in the table gives the first button.
int ButtonOf(const int* values, int count, int first, int value)
{
    for (int i = 0; i < count; ++i)
        if (values[i] == value) return first + i;
    return first;
}

// The entity count and the in-use flag are left out, because Apply handles both separately.
bool SameFields(const CDR2D_Layer& a, const CDR2D_Layer& b)
{
    return a.GetNumber() == b.GetNumber() && a.GetName() == b.GetName() && a.GetColor() == b.GetColor() &&
           a.IsVisible() == b.IsVisible() && a.m_nFlag == b.m_nFlag && a.m_bOwnScale == b.m_bOwnScale &&
           a.m_nScaleNumerator == b.m_nScaleNumerator && a.m_nScaleDenominator == b.m_nScaleDenominator;
}

}  // namespace

// ---- the line page

CPage2DLineType::CPage2DLineType() : CPropertyPage(1301) {}

BEGIN_MESSAGE_MAP(CPage2DLineType, CPropertyPage)
    ON_BN_CLICKED(4201, OnDashTable)
    ON_BN_CLICKED(4202, OnPenWidths)
END_MESSAGE_MAP()

BOOL CPage2DLineType::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    CheckDlgButton(ButtonOf(kPatternOfButton, 8, 4401, m_nLinePattern), 1);
    // Widths 1 to 5 belong to buttons 4409 to 4413, so width 3 checks 4411. A width outside that
    // range checks 4409, the button of width 1.
    CheckDlgButton(m_nLineWidth >= 1 && m_nLineWidth <= 5 ? 4408 + m_nLineWidth : 4409, 1);
    if (m_nCommandId == ID_2D_LAYER_SETTINGS) {
        for (int id = 4414; id <= 4419; ++id)
            if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
        if (CWnd* label = GetDlgItem(4001)) label->ShowWindow(SW_HIDE);
    } else {
        // A unit without a button checks none, and OnOK then keeps it.
        for (int i = 0; i < 6; ++i)
            if (kUnitOfButton[i] == m_nInputUnit) CheckDlgButton(4414 + i, 1);
    }
    return TRUE;
}

void CPage2DLineType::OnOK()
{
    // Pattern 0 and width 1 are the results when no button of their group is checked.
    m_nLinePattern = 0;
    for (int i = 0; i < 8; ++i)
        if (IsDlgButtonChecked(4401 + i)) m_nLinePattern = kPatternOfButton[i];
    m_nLineWidth = 1;
    for (int width = 1; width <= 5; ++width)
        if (IsDlgButtonChecked(4408 + width)) m_nLineWidth = width;
    // The unit buttons are hidden under this command and none was checked from the value, so the
    // unit stays as it was given.
    if (m_nCommandId == ID_2D_LAYER_SETTINGS) return;
    for (int i = 0; i < 6; ++i)
        if (IsDlgButtonChecked(4414 + i)) m_nInputUnit = kUnitOfButton[i];
}

void CPage2DLineType::OnDashTable()
{
    CSheet2DLType sheet(1301, this, 0);
    sheet.EditDashTable();
}

void CPage2DLineType::OnPenWidths()
{
    CDlg2DPenWidths dialog(this);
    dialog.EditPenWidths();
}

// ---- the picture buttons

void CBitmapFaceButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!dc) return;
    CRect face(lpDrawItemStruct->rcItem);
    dc->FillSolidRect(face, GetSysColor(COLOR_BTNFACE));
    const bool pressed = lpDrawItemStruct->itemState & ODS_SELECTED;
    dc->DrawEdge(&face, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    BITMAP info{};
    // A button without a loaded bitmap ends here with just its face and edge. In guide mode that
    // applies to the third and fourth buttons.
    if (!m_bitmap.GetBitmap(&info)) return;
    CDC source;
    if (!source.CreateCompatibleDC(dc)) return;
    CBitmap* old = source.SelectObject(&m_bitmap);
    const int shift = pressed ? 1 : 0;
    // The bitmap is centred and moves by one pixel while pressed: on a face from 0 to 40 a width
    // of 16 starts at 12, or at 13 when pressed.
    dc->BitBlt((face.left + face.right - info.bmWidth) / 2 + shift, (face.top + face.bottom - info.bmHeight) / 2 + shift,
               info.bmWidth, info.bmHeight, &source, 0, 0, SRCCOPY);
    // The old bitmap goes back before the memory DC is destroyed, so that m_bitmap is no longer
    // selected and can be used for the next drawing.
    source.SelectObject(old);
}

// ---- the layer page

CPage2DLayer::CPage2DLayer() : CPropertyPage(1310) {}

BEGIN_MESSAGE_MAP(CPage2DLayer, CPropertyPage)
    ON_MESSAGE(WM_LAYER_LIST_PART, OnListPart)
    ON_MESSAGE(WM_LAYER_LIST_OPEN, OnListOpen)
    ON_BN_CLICKED(4201, OnShowAll)
    ON_BN_CLICKED(4202, OnShowCurrentOnly)
    ON_BN_CLICKED(4203, OnListAll)
    ON_BN_CLICKED(4204, OnListNone)
    ON_BN_CLICKED(4205, OnProperties)
    ON_BN_CLICKED(4206, OnNewLayer)
    ON_BN_CLICKED(4207, OnDelete)
    ON_BN_CLICKED(5141, OnRecall)
    ON_BN_CLICKED(5142, OnRegister)
END_MESSAGE_MAP()

BOOL CPage2DLayer::OnInitDialog()
{
    AfxSubclassDlgItem(m_list, kLayerList, this);
    for (int i = 0; i < 4; ++i) AfxSubclassDlgItem(m_buttons[i], UINT(4201 + i), this);
    CPropertyPage::OnInitDialog();
    // Guide mode has no use for buttons 4203 and 4204, which set m_nFlag on the layers. They get
    // no picture and are hidden further down.
    const int buttons = IsGuideMode() ? 2 : 4;
    for (int i = 0; i < buttons; ++i) {
        m_buttons[i].m_bitmap.LoadBitmap(UINT(11076 + i));
        m_buttons[i].Invalidate();
    }
    if (!IsGuideMode()) {
        m_list.ShowUsableColumn(TRUE);
        m_list.ShowScaleColumn(TRUE);
    }
    if (m_list.m_hWnd) m_list.SetItemHeight(0, 16);
    m_list.SetCurrentLayer(m_pCurrentLayer);
    FillList();
    if (IsGuideMode()) {
        if (CWnd* label = GetDlgItem(4001)) label->ShowWindow(SW_HIDE);
        SetDlgItemText(4002, "色");
        for (int id : {4203, 4204, 4003})
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// The value from the list is compared as an address with the page's own layers before anything is
// read through it. A null or outdated pointer, or a layer that was deleted on the page, therefore
// gives null.
CDR2D_Layer* CPage2DLayer::LayerInUse(LPARAM lParam) const
{
    const auto* wanted = reinterpret_cast<const CDR2D_Layer*>(lParam);
    for (const auto& layer : m_layers)
        if (layer.get() == wanted && layer->IsInUse()) return layer.get();
    return nullptr;
}

void CPage2DLayer::FillList()
{
    if (!m_list.m_hWnd) return;
    m_list.ResetContent();
    // Deleted layers are still in m_layers, so they have to be skipped here.
    for (const auto& layer : m_layers)
        if (layer->IsInUse()) AddEntry(layer.get());
}

int CPage2DLayer::EntryOf(const CDR2D_Layer* pLayer) const
{
    for (int i = 0; i < m_list.GetCount(); ++i)
        if (reinterpret_cast<const CDR2D_Layer*>(m_list.GetItemData(i)) == pLayer) return i;
    return -1;
}

void CPage2DLayer::RemoveEntry(const CDR2D_Layer* pLayer)
{
    if (const int entry = EntryOf(pLayer); entry >= 0) m_list.DeleteString(UINT(entry));
}

void CPage2DLayer::AddEntry(CDR2D_Layer* pLayer)
{
    // Padding to five digits makes text order equal to number order where the list sorts: 00002
    // comes before 00010, while plain 2 would come after 10. The returned position is where the
    // entry landed, and the layer pointer is attached there.
    const int entry = m_list.AddString(FormatString("%05d", pLayer->GetNumber()).c_str());
    if (entry >= 0) m_list.SetItemData(entry, DWORD_PTR(pLayer));
}

LRESULT CPage2DLayer::OnListPart(WPARAM wParam, LPARAM lParam)
{
    // The high word of wParam names the list and the low word the part of the row that was
    // clicked; lParam is the layer. Clicks that are refused return before the refresh at the end.
    if (HIWORD(wParam) != kLayerList) return 0;
    CDR2D_Layer* pLayer = LayerInUse(lParam);
    if (!pLayer) return 0;
    switch (LOWORD(wParam)) {
    case 0:
        // A hidden layer cannot be made current by a click, and the visibility part in turn
        // refuses to hide the current layer.
        if (pLayer == m_pCurrentLayer || !pLayer->IsVisible()) return 0;
        m_pCurrentLayer = pLayer;
        m_list.SetCurrentLayer(pLayer);
        break;
    case 2:
        if (pLayer == m_pCurrentLayer) return 0;
        pLayer->SetVisible(pLayer->IsVisible() ? 0 : 1);
        break;
    case 4: ChooseColour(pLayer); break;
    case 5: pLayer->m_nFlag = pLayer->m_nFlag ? 0 : 1; break;
    default: return 0;
    }
    m_list.Refresh();
    return 0;
}

LRESULT CPage2DLayer::OnListOpen(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != kLayerList) return 0;
    if (CDR2D_Layer* pLayer = LayerInUse(lParam)) EditLayer(pLayer);
    return 0;
}

void CPage2DLayer::ChooseColour(CDR2D_Layer* pLayer)
{
    CColorDialog dialog(pLayer->GetColor(), 0, this);
    if (dialog.DoModal() == IDOK) pLayer->SetColor(dialog.GetColor());
}

void CPage2DLayer::OnShowAll()
{
    for (const auto& layer : m_layers)
        if (layer->IsInUse()) layer->SetVisible(1);
    m_list.Refresh();
}

void CPage2DLayer::OnShowCurrentOnly()
{
    // The current layer is passed over, not switched on, so it keeps the visibility it has.
    for (const auto& layer : m_layers)
        if (layer->IsInUse() && layer.get() != m_pCurrentLayer) layer->SetVisible(0);
    m_list.Refresh();
}

void CPage2DLayer::OnListAll()
{
    for (const auto& layer : m_layers)
        if (layer->IsInUse()) layer->m_nFlag = 1;
    m_list.Refresh();
}

void CPage2DLayer::OnListNone()
{
    for (const auto& layer : m_layers)
        if (layer->IsInUse()) layer->m_nFlag = 0;
    m_list.Refresh();
}

void CPage2DLayer::OnProperties()
{
    const int entry = m_list.GetCurSel();
    if (entry < 0) return;
    if (CDR2D_Layer* pLayer = LayerInUse(LPARAM(m_list.GetItemData(entry)))) EditLayer(pLayer);
}

void CPage2DLayer::OnNewLayer()
{
    EditLayer(nullptr);
}

void CPage2DLayer::OnDelete()
{
    const int entry = m_list.GetCurSel();
    // Null results when nothing is selected as well as when the entry's layer is no longer in use.
    CDR2D_Layer* pLayer = entry >= 0 ? LayerInUse(LPARAM(m_list.GetItemData(entry))) : nullptr;
    if (!pLayer) return;
    // Apply skips deleted copies before it looks for the current layer, so deleting the current
    // one would leave it with no layer to make current.
    if (pLayer == m_pCurrentLayer) {
        AfxMessageBox("作図ﾚｲﾔは削除できません", MB_OK);
        return;
    }
    // The count was taken when the sheet opened. An empty layer is deleted without a question.
    if (pLayer->m_nEntityCount != 0 &&
        AfxMessageBox("このレイヤの図形も削除されます!!\nレイヤを消去しますか？", MB_YESNO) == IDNO)
        return;
    // Clearing the flag instead of erasing the element keeps the later copies at the positions by
    // which Apply pairs them. The drawing itself loses the layer and its entities on IDOK.
    pLayer->SetInUse(0);
    RemoveEntry(pLayer);
}

// The properties of the layer, or a new layer without one.
void CPage2DLayer::EditLayer(CDR2D_Layer* pLayer)
{
    // Deleted layers do not count, so their numbers can be proposed again: with 1, 2 and 5 in use
    // the proposal is 6, and with none in use it is 1.
    int highest = 0;
    for (const auto& layer : m_layers)
        if (layer->IsInUse()) highest = std::max(highest, layer->GetNumber());
    CDlg2DLayerProperties dialog(this);
    dialog.m_nCommandId = m_nCommandId;
    if (pLayer) {
        dialog.SetFromLayer(*pLayer);
    } else {
        dialog.m_bNew = 1;
        dialog.m_nNumber = highest + 1;
        dialog.m_nScaleNumerator = m_nDrawingNumerator;
        dialog.m_nScaleDenominator = m_nDrawingDenominator;
        dialog.m_color = g_cDr2dObj.m_newLayerColor;
        dialog.m_bShown = 1;
        dialog.m_bListed = 1;
    }
    if (dialog.DoModal() != IDOK) return;
    if (!pLayer) {
        // A number the list shows already: that layer takes the dialog's values.
        for (int i = 0; i < m_list.GetCount() && !pLayer; ++i) {
            // The list holds layers in use, so the number of a deleted layer does not match and
            // leads to a new layer. A match ends the loop and continues below as an edit of that
            // layer.
            auto* listed = reinterpret_cast<CDR2D_Layer*>(m_list.GetItemData(i));
            if (listed && listed->GetNumber() == dialog.m_nNumber) pLayer = listed;
        }
    }
    if (!pLayer) {
        auto layer = std::make_unique<CDR2D_Layer>(dialog.m_nNumber, dialog.m_strName, dialog.m_color);
        layer->SetVisible(dialog.m_bShown);
        layer->m_nFlag = dialog.m_bListed;
        layer->m_nScaleNumerator = dialog.m_nScaleNumerator;
        layer->m_nScaleDenominator = dialog.m_nScaleDenominator;
        // The two terms are compared one by one, not as a quotient: 2/4 counts as a layer's own
        // scale when the drawing has 1/2.
        layer->m_bOwnScale = dialog.m_nScaleNumerator != m_nDrawingNumerator ||
                             dialog.m_nScaleDenominator != m_nDrawingDenominator;
        // The entry must be added before the move, which leaves this pointer empty. The address
        // stored in the list stays valid, as moving the owner does not move the layer.
        AddEntry(layer.get());
        m_layers.push_back(std::move(layer));
        return;
    }
    // The entry's text is made from the number when it is added, so it is taken out before the
    // number changes and added again afterwards.
    RemoveEntry(pLayer);
    // The edited layer takes its number over from any other layer that has it.
    for (const auto& layer : m_layers)
        if (layer.get() != pLayer && layer->IsInUse() && layer->GetNumber() == dialog.m_nNumber) {
            // Clearing the flag leaves m_layers unchanged, so the loop can go on and the pairing
            // in Apply holds.
            layer->SetInUse(0);
            RemoveEntry(layer.get());
        }
    pLayer->SetNumber(dialog.m_nNumber);
    pLayer->SetName(dialog.m_strName);
    pLayer->SetVisible(dialog.m_bShown);
    pLayer->SetColor(dialog.m_color);
    pLayer->m_nFlag = dialog.m_bListed;
    pLayer->m_nScaleNumerator = dialog.m_nScaleNumerator;
    pLayer->m_nScaleDenominator = dialog.m_nScaleDenominator;
    pLayer->m_bOwnScale = dialog.m_nScaleNumerator != m_nDrawingNumerator ||
                          dialog.m_nScaleDenominator != m_nDrawingDenominator;
    AddEntry(pLayer);
    m_list.Refresh();
}

void CPage2DLayer::OnRecall()
{
    CObList read;
    if (IsGuideMode())
        g_cDr2dObj.GetGuideLayerList(read);
    else
        g_cDr2dObj.GetDrawLayerList(read);
    const CDR2D_Layer* marked = m_list.GetCurrentLayer();
    // Empty layers make room for the stored ones. Those with entities stay, and so does the layer
    // marked as current, which must not disappear from under the page.
    for (const auto& layer : m_layers)
        if (layer->IsInUse() && layer->m_nEntityCount <= 0 && layer.get() != marked) layer->SetInUse(0);
    // Matches are sought among the layers present before reading. Layers appended by this loop are
    // beyond this bound, so a later one read does not overwrite them.
    const std::size_t before = m_layers.size();
    for (POSITION pos = read.GetHeadPosition(); pos;) {
        // The list holds plain pointers, and each object is taken into ownership here. It either
        // moves into m_layers or is freed at the end of the pass.
        std::unique_ptr<CDR2D_Layer> layer(static_cast<CDR2D_Layer*>(read.GetNext(pos)));
        // A stored ratio of 1:1 is taken as no scale of its own and replaced by the drawing's. In
        // a drawing at 1:50 it becomes 1:50, while a stored 1:20 stays and is marked as the
        // layer's own.
        if (layer->m_nScaleNumerator == 1 && layer->m_nScaleDenominator == 1) {
            layer->m_nScaleNumerator = m_nDrawingNumerator;
            layer->m_nScaleDenominator = m_nDrawingDenominator;
        }
        layer->m_bOwnScale = layer->m_nScaleNumerator != m_nDrawingNumerator ||
                             layer->m_nScaleDenominator != m_nDrawingDenominator;
        // The guide bit has to go before the search, as the numbers on the page are without it.
        if (IsGuideMode()) layer->SetNumber(int(unsigned(layer->GetNumber()) & ~kGuideBit));
        // A page layer of the number, one in use first, takes the read fields; the count of its entities
        // stays its own, as the deletion's question needs it.
        CDR2D_Layer* match = nullptr;
        for (std::size_t i = 0; i < before; ++i) {
            CDR2D_Layer* candidate = m_layers[i].get();
            if (candidate->GetNumber() != layer->GetNumber()) continue;
            if (!match || (candidate->IsInUse() && !match->IsInUse())) match = candidate;
        }
        if (match) {
            const int entities = match->m_nEntityCount;
            match->CopyFrom(*layer);
            match->m_nEntityCount = entities;
        } else {
            m_layers.push_back(std::move(layer));
        }
    }
    FillList();
}

void CPage2DLayer::OnRegister()
{
    CObList layers;
    // The list borrows the layers from m_layers, which still owns them. Deleted ones are included,
    // and guide numbers are passed without the guide bit.
    for (const auto& layer : m_layers) layers.AddTail(layer.get());
    if (IsGuideMode())
        g_cDr2dObj.WriteGuideLayerList(layers);
    else
        g_cDr2dObj.WriteDrawLayerList(layers);
    layers.RemoveAll();
}

// ---- the sheet

CSheet2DDraw::CSheet2DDraw(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
    : CDr2dSheet(nIDCaption, pParentWnd, iSelectPage), m_nCommandId(nIDCaption)
{
    // The start page given to EditSettings follows this order: 0 is the line page and 1 the layer
    // page.
    AddPage(&m_linePage);
    AddPage(&m_layerPage);
    m_layerPage.m_nCommandId = int(nIDCaption);
}

void CSheet2DDraw::SetDrawing(CDR2D_Kernel* pDrawing, CDR2D_DisplayList* pList, CDocument* pDocument)
{
    // The sheet keeps these pointers without owning them. They must be set before EditSettings and
    // stay valid until it returns; without a drawing just the global settings are edited.
    m_pDrawing = pDrawing;
    m_pDisplayList = pList;
    m_pDocument = pDocument;
}

std::vector<CDR2D_Layer*> CSheet2DDraw::SourceLayers() const
{
    if (!m_pDrawing) return {};
    return IsGuideMode() ? m_pDrawing->GetGuideLayers() : m_pDrawing->GetDrawLayers();
}

int CSheet2DDraw::EditSettings(UINT iStartPage)
{
    CDr2dObj& obj = g_cDr2dObj;
    m_linePage.m_nCommandId = int(m_nCommandId);
    if (IsGuideMode()) {
        m_linePage.m_nLinePattern = obj.m_nGuidePenType;
        m_linePage.m_nLineWidth = obj.m_nGuidePenWidth;
    } else {
        m_linePage.m_nLinePattern = obj.m_nPenType;
        m_linePage.m_nLineWidth = obj.m_nPenWidth;
        m_linePage.m_nInputUnit = obj.GetInputUnit();
    }
    // The counts must be up to date before the layers are copied, because the deletion's question
    // and the recall rely on the count in each copy.
    if (m_pDrawing) m_pDrawing->CountLayerEntities();
    // The same vector goes to Apply after the dialog, so both sides of the pairing come from one
    // snapshot of the layers.
    const std::vector<CDR2D_Layer*> sources = SourceLayers();
    const CDR2D_Layer* current =
        m_pDrawing ? (IsGuideMode() ? m_pDrawing->GetCurrentGuideLayer() : m_pDrawing->GetCurrentLayer()) : nullptr;
    m_layerPage.m_layers.clear();
    m_layerPage.m_pCurrentLayer = nullptr;
    for (CDR2D_Layer* source : sources) {
        auto copy = std::make_unique<CDR2D_Layer>(0, "", 0);
        copy->CopyFrom(*source);
        // The drawing's current layer is recognised by the source's address and remembered as the
        // matching copy. Apply translates it back.
        if (source == current) m_layerPage.m_pCurrentLayer = copy.get();
        if (IsGuideMode()) copy->SetNumber(int(unsigned(copy->GetNumber()) & ~kGuideBit));
        m_layerPage.m_layers.push_back(std::move(copy));
    }
    m_layerPage.m_nDrawingNumerator = m_pDrawing ? m_pDrawing->GetScaleNumerator() : 1;
    m_layerPage.m_nDrawingDenominator = m_pDrawing ? m_pDrawing->GetScaleDenominator() : 1;
    SetActivePage(int(iStartPage));
    const int result = int(DoModal());
    if (result == IDOK) Apply(sources);
    // The pointer refers into the copies, so it is cleared before they are freed, after a cancel
    // as well.
    m_layerPage.m_pCurrentLayer = nullptr;
    m_layerPage.m_layers.clear();
    return result;
}

void CSheet2DDraw::Apply(const std::vector<CDR2D_Layer*>& sources)
{
    CDr2dObj& obj = g_cDr2dObj;
    const bool guide = IsGuideMode();
    // The global settings are written even when there is no drawing; the rest needs one.
    if (guide) {
        obj.m_nGuidePenType = m_linePage.m_nLinePattern;
        obj.m_nGuidePenWidth = m_linePage.m_nLineWidth;
    } else {
        obj.m_nPenType = m_linePage.m_nLinePattern;
        obj.m_nPenWidth = m_linePage.m_nLineWidth;
        obj.SetInputUnit(m_linePage.m_nInputUnit);
    }
    CDR2D_Kernel* drawing = m_pDrawing;
    if (!drawing) return;
    const char* stepName = guide ? "補助線設定" : "作図設定";
    // These track different things: stepOpen is set for removed or added layers and a new current
    // layer, which form one history step, while changed notes edits of layer fields, which open no
    // step.
    bool stepOpen = false;
    bool changed = false;
    // Called just before each change that belongs to the step. The first call sets the mark, later
    // ones do nothing, and without such a change no step arises.
    const auto openStep = [&] {
        if (stepOpen) return;
        drawing->SetHistoryMark(stepName);
        stepOpen = true;
    };
    const auto makeCurrent = [&](CDR2D_Layer* layer) {
        CDR2D_Layer* now = guide ? drawing->GetCurrentGuideLayer() : drawing->GetCurrentLayer();
        // Setting the same layer again would open a history step for nothing.
        if (layer == now) return;
        openStep();
        if (guide)
            drawing->SetCurrentGuideLayer(layer);
        else
            drawing->SetCurrentLayer(layer);
    };
    const auto& copies = m_layerPage.m_layers;
    const std::size_t paired = std::min(sources.size(), copies.size());
    for (std::size_t i = 0; i < paired; ++i) {
        CDR2D_Layer* source = sources[i];
        CDR2D_Layer* copy = copies[i].get();
        if (!copy->IsInUse() && source->IsInUse()) {
            openStep();
            if (guide)
                drawing->RemoveGuideLayer(source, 0);
            else
                drawing->RemoveDrawLayer(source, 0);
            // The source keeps its fields, so nothing from the deleted copy is carried over.
            continue;
        }
        // The ratios must be compared while the source still has its old one, since CopyFrom
        // replaces it below.
        if (copy->m_nScaleNumerator != source->m_nScaleNumerator ||
            copy->m_nScaleDenominator != source->m_nScaleDenominator) {
            ScaleToRatio(1.0, &copy->m_nScaleNumerator, &copy->m_nScaleDenominator);
            // Both ratios are turned into denominator over numerator, with terms below 1 raised to
            // 1 to avoid division by zero. Going from 1:50 to 1:100 gives 50 / 100, so the factor
            // passed on is 0.5.
            const double from = double(std::max(source->m_nScaleDenominator, 1)) / std::max(source->m_nScaleNumerator, 1);
            const double to = double(std::max(copy->m_nScaleDenominator, 1)) / std::max(copy->m_nScaleNumerator, 1);
            drawing->ScaleLayerEntities(source, from / to);
        }
        // The guide bit returns before the comparison. Without it each guide layer would look
        // changed and would lose the bit in the drawing.
        if (guide) copy->SetNumber(int(unsigned(copy->GetNumber()) | kGuideBit));
        // This has to come before CopyFrom, after which the two would no longer differ.
        if (!SameFields(*source, *copy)) changed = true;
        const int entities = source->m_nEntityCount;
        source->CopyFrom(*copy);
        source->m_nEntityCount = entities;
        if (copy == m_layerPage.m_pCurrentLayer) makeCurrent(source);
    }
    for (std::size_t i = paired; i < copies.size(); ++i) {
        CDR2D_Layer* copy = copies[i].get();
        // A layer that was made and deleted again within the sheet does not reach the drawing.
        if (!copy->IsInUse()) continue;
        // The drawing gets an object of its own, because the page's copy is freed when
        // EditSettings ends.
        auto* layer = new CDR2D_Layer(0, "", 0);
        layer->CopyFrom(*copy);
        openStep();
        if (guide) {
            layer->SetNumber(int(unsigned(layer->GetNumber()) | kGuideBit));
            drawing->AddGuideLayer(layer, 0);
        } else {
            drawing->AddDrawLayer(layer, 0);
        }
        if (copy == m_layerPage.m_pCurrentLayer) makeCurrent(layer);
    }
    // The order matters: entities leave the display list while the drawing still holds them, then
    // they are removed, and the mark is closed last so that the removal is part of the step.
    if (stepOpen) {
        // The entities of the layers that went leave the drawing in the same step.
        for (CDR2D_Entity* entity : drawing->GetEntities()) {
            const CDR2D_Layer* layer = entity->GetLayer();
            if (layer && !layer->IsInUse() && m_pDisplayList) entity->RemoveFromDisplayList(m_pDisplayList);
        }
        drawing->RemoveEntitiesOfRemovedLayers();
        drawing->CloseHistoryMark();
    }
    // Edits of layer fields mark the document as modified too, although they leave no history
    // step.
    if ((stepOpen || changed) && m_pDocument) m_pDocument->SetModifiedFlag(TRUE);
    if (!guide) Dr2dHost::Current().OnCurrentLayerChanged(drawing);
    if (m_pDocument) m_pDocument->UpdateAllViews(nullptr);
}
