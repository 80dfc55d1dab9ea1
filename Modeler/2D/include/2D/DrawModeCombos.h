// The owner-drawn boxes of the drawing-mode bar and their toolbar buttons: the layer box (the usable draw
// layers of a drawing by number, each with its colour), the pen width box (bitmaps 11084-11088) and the pen
// type box (bitmaps 11089-11096, which the pen type dialogs of the settings use too).
//
// Each box keeps the value of the item it last drew selected; its button reads that value when a choice ends
// with OK (CBN_SELENDOK) and makes it the current one, then gives the keyboard focus back to the active 2D view.
// The boxes hold no strings: an item is its value, as item data. A button made on a toolbar sets its box's item
// height to the toolbar's row height less 6 before the box's window exists.
#pragma once

#include "BCGToolBar.h"
#include "Controls.h"

class CDR2D_Kernel;
class CDR2D_Layer;

// The pen types in the order the pen type box lists them: solid, dotted, short dashed, long dashed, short
// one-dot chain, long one-dot chain, short two-dot chain, long two-dot chain.
constexpr int kPenTypeOrder[8] = {0, 2, 1, 5, 3, 6, 4, 7};
// The bitmap that shows the pen type (0-7); 0 for a value outside.
UINT PenTypeBitmap(int nPenType);
// The bitmap that shows the pen width (1-5); 0 for a value outside.
UINT PenWidthBitmap(int nPenWidth);

class CPenTypeComboBox : public CComboBox {
public:
    CPenTypeComboBox() = default;

    // Adds the eight pen types in the order of kPenTypeOrder.
    void FillTypes();
    // Selects the first item whose pen type is selectedPenType; the selection stays when none is.
    void SelectComboItemByData();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    int selectedPenType = -1;   // the pen type of the item last drawn selected
    int itemHeight = 0;
};

class CPenWidthComboBox : public CComboBox {
public:
    // Adds the widths 1 to 5.
    void FillWidths();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    int m_nSelected = -1;   // the width of the item last drawn selected
    int m_nItemHeight = 0;
};

class CLayerComboBox : public CComboBox {
public:
    // The usable draw layers of the store in number order, the store's current layer then the selected one;
    // empty without a store.
    void FillLayers(CDR2D_Kernel* pKernel);
    // Selects the item of the selected layer; the selection stays when no item holds it.
    void SelectComboItemByData();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    CDR2D_Kernel* GetKernel() const { return m_pKernel; }

    CDR2D_Layer* m_pSelected = nullptr;   // the layer of the item last drawn selected
    int m_nItemHeight = 0;

private:
    CDR2D_Kernel* m_pKernel = nullptr;
};

// The style of the three boxes: a drop-down list of owner-drawn items of fixed height without strings,
// scrolling sideways by itself.
constexpr DWORD kDrawModeComboStyle = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_AUTOHSCROLL;

class CLayerComboBoxButton : public CBCGToolbarComboBoxButton {
public:
    CLayerComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
        : CBCGToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth)
    {
    }
    CBCGToolbarButton* CreateCopy() const override { return new CLayerComboBoxButton(*this); }
    // A choice makes the layer current in one undo step "作図モード".
    BOOL NotifyCommand(int iNotifyCode) override;
    CLayerComboBox* GetLayerBox() const { return static_cast<CLayerComboBox*>(GetComboBox()); }

protected:
    CComboBox* CreateComboWindow(CWnd* pWndParent, const CRect& rect) override;
};

class CPenWidthComboBoxButton : public CBCGToolbarComboBoxButton {
public:
    CPenWidthComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
        : CBCGToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth)
    {
    }
    CBCGToolbarButton* CreateCopy() const override { return new CPenWidthComboBoxButton(*this); }
    BOOL NotifyCommand(int iNotifyCode) override;
    CPenWidthComboBox* GetWidthBox() const { return static_cast<CPenWidthComboBox*>(GetComboBox()); }

protected:
    CComboBox* CreateComboWindow(CWnd* pWndParent, const CRect& rect) override;
};

class CPenTypeComboBoxButton : public CBCGToolbarComboBoxButton {
public:
    CPenTypeComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth)
        : CBCGToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth)
    {
    }
    CBCGToolbarButton* CreateCopy() const override { return new CPenTypeComboBoxButton(*this); }
    BOOL NotifyCommand(int iNotifyCode) override;
    CPenTypeComboBox* GetTypeBox() const { return static_cast<CPenTypeComboBox*>(GetComboBox()); }

protected:
    CComboBox* CreateComboWindow(CWnd* pWndParent, const CRect& rect) override;
};
