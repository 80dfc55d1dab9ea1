/*
 * Builds a 2D toolbar with the layer, pen width and pen type boxes, a layer name text and two
 * settings buttons, and keeps it in step with the drawing. SetButtons, OnReset and LoadState end
 * alike: PlaceBoxes puts the special buttons over plain ones, the layout is adjusted, and Refresh
 * fills them. Refresh takes the layers from the kernel it is given and the pen values from
 * g_cDr2dObj, and stores that kernel for later refills. Between refills the update handlers enable
 * the items and keep the layer name matching the layer box.
 */
#include "2D/C2dDrawModeBar.h"

#include "2D/CDR2D_Kernel.h"
#include "2D/CDR2D_Layer.h"
#include "2D/CDr2dObj.h"
#include "2D/CDr2dView.h"
#include "CommandIds.h"
#include "framework/CommandManager.h"
#include "2D/DrawModeCombos.h"
#include "ImageHash.h"
#include "shell/MainFrame.h"
#include "Resources.h"
#include "shell/ToolbarManager2D.h"
#include "WinApp.h"

IMPLEMENT_DYNAMIC(C2dDrawModeBar, CBCGToolBar)

BEGIN_MESSAGE_MAP(C2dDrawModeBar, CBCGToolBar)
    ON_UPDATE_COMMAND_UI(37614, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(37615, OnUpdateLayerName)
    ON_UPDATE_COMMAND_UI(37616, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(37617, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(37521, OnUpdateCommand)
    ON_UPDATE_COMMAND_UI(37552, OnUpdateCommand)
END_MESSAGE_MAP()

namespace {

// The index of the bar in the 2D set.
constexpr int kBarIndex = 11;

TBBUTTON Record(UINT id)
{
    TBBUTTON record{};
    record.idCommand = int(id);
    record.fsState = TBSTATE_ENABLED;
    record.fsStyle = TBSTYLE_BUTTON;
    return record;
}

// Null when the item under the id is of another type. PlaceBoxes reads that as a plain button
// still to be replaced; the other callers pass the item over.
template <class Button>
Button* ButtonOf(const CBCGToolBar& bar, UINT id)
{
    return dynamic_cast<Button*>(bar.GetButton(bar.CommandToIndex(id)));
}

// An active view of another kind counts as none, so the bar is then disabled.
CDr2dView* ActiveDrawingView()
{
    return g_cDr2dObj.m_pActiveView ? dynamic_cast<CDr2dView*>(g_cDr2dObj.m_pActiveView) : nullptr;
}

}  // namespace

// The arguments are ignored: the bar has a fixed set of six. All start as plain buttons, since the
// boxes can only replace items already on the bar.
BOOL C2dDrawModeBar::SetButtons(const TBBUTTON*, int)
{
    const TBBUTTON records[] = {Record(ID_2D_LAYER_BOX),    Record(ID_2D_LAYER_NAME),    Record(ID_2D_PEN_WIDTH_BOX),
                                Record(ID_2D_PEN_TYPE_BOX), Record(ID_2D_DRAW_SETTINGS), Record(ID_2D_LAYER_SETTINGS)};
    if (!CBCGToolBar::SetButtons(records, 6)) return FALSE;
    // The two settings buttons show their image and their name.
    for (UINT id : {ID_2D_DRAW_SETTINGS, ID_2D_LAYER_SETTINGS}) {
        CBCGToolbarButton* button = GetButton(CommandToIndex(id));
        CString text;
        AfxLoadString(id, text);
        // The caption is the string up to its first line break, so "Layers\nLayer settings" would
        // give "Layers"; a string without a break is used whole.
        button->m_strText = text.substr(0, text.find('\n'));
        button->m_iImage = g_ImageHash.GetImageOfCommand(id);
    }
    PlaceBoxes();
    // Copied after PlaceBoxes, so the default set holds the boxes and the captions rather than the
    // plain records.
    m_defaultButtons = CopyOf(m_buttons);
    AdjustLayout();
    if (m_pKernel) Refresh(m_pKernel);
    return TRUE;
}

void C2dDrawModeBar::OnReset()
{
    CBCGToolBar::OnReset();
    PlaceBoxes();
    AdjustLayout();
    if (m_pKernel) Refresh(m_pKernel);
}

BOOL C2dDrawModeBar::LoadState(const char* lpszProfileName, int nIndex, UINT uiID)
{
    const BOOL loaded = CBCGToolBar::LoadState(lpszProfileName, nIndex, uiID);
    if (loaded) {
        PlaceBoxes();
        AdjustLayout();
        // Called even with a null kernel, unlike in OnReset: the layer box is then emptied and the
        // pen boxes still get their values.
        Refresh(m_pKernel);
    }
    return loaded;
}

// Can be called repeatedly: an item already of the right type is left alone, so its box and
// contents survive and only plain buttons are replaced.
void C2dDrawModeBar::PlaceBoxes()
{
    const auto image = [](UINT id) { return g_ImageHash.GetImageOfCommand(id); };
    if (!ButtonOf<CLayerComboBoxButton>(*this, ID_2D_LAYER_BOX))
        ReplaceButton(ID_2D_LAYER_BOX,
                      CLayerComboBoxButton(ID_2D_LAYER_BOX, image(ID_2D_LAYER_BOX), kDrawModeComboStyle, 100));
    if (!ButtonOf<CBCGToolbarStaticButton>(*this, ID_2D_LAYER_NAME))
        ReplaceButton(ID_2D_LAYER_NAME, CBCGToolbarStaticButton(ID_2D_LAYER_NAME, 150));
    if (!ButtonOf<CPenWidthComboBoxButton>(*this, ID_2D_PEN_WIDTH_BOX))
        ReplaceButton(ID_2D_PEN_WIDTH_BOX, CPenWidthComboBoxButton(ID_2D_PEN_WIDTH_BOX, image(ID_2D_PEN_WIDTH_BOX),
                                                                   kDrawModeComboStyle, 50));
    if (!ButtonOf<CPenTypeComboBoxButton>(*this, ID_2D_PEN_TYPE_BOX))
        ReplaceButton(ID_2D_PEN_TYPE_BOX,
                      CPenTypeComboBoxButton(ID_2D_PEN_TYPE_BOX, image(ID_2D_PEN_TYPE_BOX), kDrawModeComboStyle, 100));
}

// A null kernel empties the layer box and is stored as such. The order matters: the layer box is
// filled and its item selected first, because the name text is read from that selection. With
// nothing selected the name keeps its former text.
void C2dDrawModeBar::Refresh(CDR2D_Kernel* pKernel)
{
    CLayerComboBox* layers = nullptr;
    if (auto* button = ButtonOf<CLayerComboBoxButton>(*this, ID_2D_LAYER_BOX); button && button->GetLayerBox()) {
        layers = button->GetLayerBox();
        layers->FillLayers(pKernel);
        layers->SelectComboItemByData();
    }
    if (auto* name = ButtonOf<CBCGToolbarStaticButton>(*this, ID_2D_LAYER_NAME); name && name->GetStatic()) {
        const int selected = layers ? layers->GetCurSel() : -1;
        if (selected >= 0)
            if (const auto* pLayer = reinterpret_cast<const CDR2D_Layer*>(layers->GetItemData(selected)))
                name->SetText(pLayer->GetName().c_str());
    }
    if (auto* button = ButtonOf<CPenWidthComboBoxButton>(*this, ID_2D_PEN_WIDTH_BOX); button && button->GetWidthBox()) {
        button->GetWidthBox()->m_nSelected = g_cDr2dObj.m_nPenWidth;
        // Widths are listed from 1 in steps of one, so width 3 is at index 2.
        button->GetWidthBox()->SetCurSel(g_cDr2dObj.m_nPenWidth - 1);
    }
    if (auto* button = ButtonOf<CPenTypeComboBoxButton>(*this, ID_2D_PEN_TYPE_BOX); button && button->GetTypeBox()) {
        button->GetTypeBox()->selectedPenType = g_cDr2dObj.m_nPenType;
        button->GetTypeBox()->SelectComboItemByData();
    }
    m_pKernel = pKernel;
}

// The layer box holds bare layer pointers as item data, so they must be dropped when their kernel
// goes. Another kernel's end changes nothing here.
void C2dDrawModeBar::OnKernelDestroyed(CDR2D_Kernel* pKernel)
{
    if (pKernel && pKernel == m_pKernel) Refresh(nullptr);
}

// Null as soon as one link is absent: the application, a main frame of the expected type, its
// toolbar manager, or a bar of this class at the index.
C2dDrawModeBar* C2dDrawModeBar::Find()
{
    CWinApp* app = AfxGetApp();
    auto* frame = app ? dynamic_cast<CMainFrame*>(app->m_pMainWnd) : nullptr;
    CToolbarManager2D* manager = frame ? frame->GetToolbarManager2D() : nullptr;
    return manager ? dynamic_cast<C2dDrawModeBar*>(manager->GetToolBarAt(kBarIndex)) : nullptr;
}

BOOL C2dDrawModeBar::IsDisabledNow()
{
    const CDr2dView* pView = ActiveDrawingView();
    return !pView || CCommandManager::GetCurrentId() == 36006 || pView->IsInPrintPreview();
}

void C2dDrawModeBar::OnUpdateCommand(CCmdUI* pCmdUI)
{
    if (IsDisabledNow()) pCmdUI->Enable(FALSE);
    // The settings buttons are enabled as their commands are.
    else if (pCmdUI->m_nID == ID_2D_DRAW_SETTINGS || pCmdUI->m_nID == ID_2D_LAYER_SETTINGS) pCmdUI->ContinueRouting();
    else pCmdUI->Enable(TRUE);
}

// Follows the box's m_pSelected, which changes as items are drawn selected, so the name can change
// while the user moves through the open list, before a layer is made current.
void C2dDrawModeBar::OnUpdateLayerName(CCmdUI* pCmdUI)
{
    auto* layers = ButtonOf<CLayerComboBoxButton>(*this, ID_2D_LAYER_BOX);
    auto* name = ButtonOf<CBCGToolbarStaticButton>(*this, ID_2D_LAYER_NAME);
    const CLayerComboBox* box = layers ? layers->GetLayerBox() : nullptr;
    const CDR2D_Layer* pSelected = box && box->GetKernel() ? box->m_pSelected : nullptr;
    // A layer the drawing no longer holds is not asked for its name.
    bool held = false;
    // Only addresses are compared here; the layer is read once it is found in the kernel's list,
    // as the stored pointer may have outlived it.
    if (pSelected)
        for (const CDR2D_Layer* pLayer : box->GetKernel()->GetDrawLayers()) held = held || pLayer == pSelected;
    if (held && name && name->GetStatic()) {
        const CString text = pSelected->GetName();
        CString shown;
        name->GetStatic()->GetWindowText(shown);
        // Update handlers run again and again, so the text is set only when it differs, which
        // spares needless repainting.
        if (shown != text) name->SetText(text.c_str());
    }
    OnUpdateCommand(pCmdUI);
}
