// CSheetView: the modal sheet of how one 3D view and its document show the model: the view mode with the
// tessellation values, the display switches and the grid, the display attributes of the element kinds, and the
// dialog position, display precision and compass size. Every page loads its values from a configuration file and
// saves them to one.
#pragma once

#include "Lib/Attribute.h"
#include "widgets/ColorButton.h"
#include "PropertySheet.h"

class CModelerDoc;
class CModelerView;
class CSheetView;

// A page of the view sheet: becoming active records its index as the sheet's start page.
class CViewSheetPage : public CPropertyPage {
    DECLARE_DYNAMIC(CViewSheetPage)
public:
    CViewSheetPage(UINT nIDTemplate, UINT nIDCaption, int index);
    BOOL OnSetActive() override;

protected:
    CSheetView* Sheet() const;
    CModelerView* View() const;
    void Changed();

    int m_nIndex;
};

class CPageViewMode : public CViewSheetPage {
    DECLARE_DYNCREATE(CPageViewMode)
public:
    CPageViewMode();

    // The values from the view, its viewport and the current tessellation parameters.
    void ReadView(CModelerView* view);
    BOOL OnApply() override;

    int m_nViewMode = 1;
    int m_n3DWireExtension = 0;
    int m_n2DWireExtension = 0;
    int m_bAlphaBlend = 0;
    int m_nPolyMode = 1;
    int m_nPolyNumber = 8;
    double m_dPolyTolerance = 3.03;

protected:
    BOOL OnInitDialog() override;
    void ShowValues();
    void OnMode();
    void OnCheck(UINT nID);
    void OnTessellation();
    void OnLoad();
    void OnSave();
    DECLARE_MESSAGE_MAP()
};

// Display switches as stored; index 4, 11-13 and 18 have no box on the page.
constexpr int kViewDisplaySwitches = 19;

class CPageDispMode : public CViewSheetPage {
    DECLARE_DYNCREATE(CPageDispMode)
public:
    CPageDispMode();

    void ReadView(CModelerView* view);
    BOOL OnApply() override;

    int m_anSwitch[kViewDisplaySwitches] = {};
    int m_bGrid = 0;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void ShowValues();
    void EnableRoleOrigins();
    void OnLoad();
    void OnSave();
};

constexpr int kAttributeItems = 16;

class CPageAttribute : public CViewSheetPage {
    DECLARE_DYNCREATE(CPageAttribute)
public:
    CPageAttribute();

    void ReadView(CModelerView* view);
    BOOL OnApply() override;
    // The display-list kind shown as that item.
    static int KindOf(int item);

    CAttribute m_attribute[kAttributeItems];
    int m_nItem = 0;

protected:
    BOOL OnInitDialog() override;
    void ShowItem();
    void OnItem();
    void OnColor();
    void OnStyle(UINT nID);
    void OnWidth(UINT nID);
    void OnLoad();
    void OnSave();
    DECLARE_MESSAGE_MAP()

    CColorButton m_colorButton;
};

class CPageDispOption : public CViewSheetPage {
    DECLARE_DYNCREATE(CPageDispOption)
public:
    CPageDispOption();

    void ReadSettings();
    BOOL OnApply() override;
    // The three values in force; with the compass the documents' compasses follow.
    void PutInForce(bool compass);

    int m_nDialogPosition = 1;
    int m_nDisplayPrecision = 2;
    int m_nCompassSize = 0;
    int m_bInitialized = 0;

protected:
    BOOL OnInitDialog() override;
    void ShowValues();
    void CheckPrecision();
    void OnPosition(UINT nID);
    void OnCompass(UINT nID);
    void OnPrecisionChange();
    void OnLoad();
    void OnSave();
    DECLARE_MESSAGE_MAP()
};

class CSheetView : public CPropertySheet {
    DECLARE_DYNAMIC(CSheetView)
public:
    explicit CSheetView(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Reads the view into the pages, runs the sheet from that page, and after OK applies the page active last
    // once more.
    INT_PTR DoModalFor(CModelerView* view, int startPage);

    CModelerDoc* m_pDocument = nullptr;
    CModelerView* m_pView = nullptr;
    int m_nStartPage = 0;
    CPageViewMode m_pageViewMode;
    CPageDispMode m_pageDispMode;
    CPageAttribute m_pageAttribute;
    CPageDispOption m_pageDispOption;

protected:
    BOOL OnInitDialog() override;

private:
    UINT m_nCaptionId;
};
