// CSheet2DDraw: the drawing settings in two pages: the line pattern, width and input unit of new entities
// (CPage2DLineType) and the drawing's layers (CPage2DLayer). In guide mode (command 37552) the same sheet
// edits the construction lines' pattern and width and the guide layers. The layer page edits copies of the
// layers; the drawing takes the changes only on OK, deletions, additions and a new current layer in one
// undo step.
#pragma once

#include "2D/CDR2D_Layer.h"
#include "2D/CLayerListBox.h"
#include "2D/Dr2dSheet.h"

#include <memory>
#include <vector>

class CDR2D_DisplayList;
class CDR2D_Kernel;
class CDocument;

class CPage2DLineType : public CPropertyPage {
public:
    CPage2DLineType();

    int m_nLinePattern = 0;   // 0 ... 7
    int m_nLineWidth = 1;     // 1 ... 5
    int m_nCommandId = 37521;
    int m_nInputUnit = 0;     // 0 ... 5

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnDashTable();
    void OnPenWidths();
    DECLARE_MESSAGE_MAP()
};

// A push button with a picture in the middle of its raised face.
class CBitmapFaceButton : public CButton {
public:
    CBitmap m_bitmap;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

class CPage2DLayer : public CPropertyPage {
public:
    CPage2DLayer();

    // The page list: a copy of each layer of the drawing in its order, then the layers added here; a
    // deleted layer stays, not in use, so that positions keep matching the drawing's list.
    std::vector<std::unique_ptr<CDR2D_Layer>> m_layers;
    CDR2D_Layer* m_pCurrentLayer = nullptr;
    int m_nCommandId = 37521;
    int m_nDrawingNumerator = 1;
    int m_nDrawingDenominator = 1;

    CLayerListBox m_list;

    BOOL IsGuideMode() const { return m_nCommandId == 37552; }
    // The copy the list item stands for when it is one of the page's layers in use, else null.
    CDR2D_Layer* LayerInUse(LPARAM lParam) const;

protected:
    BOOL OnInitDialog() override;
    LRESULT OnListPart(WPARAM wParam, LPARAM lParam);
    LRESULT OnListOpen(WPARAM wParam, LPARAM lParam);
    void OnShowAll();
    void OnShowCurrentOnly();
    void OnListAll();
    void OnListNone();
    void OnProperties();
    void OnNewLayer();
    void OnDelete();
    void OnRecall();
    void OnRegister();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    int EntryOf(const CDR2D_Layer* pLayer) const;
    void RemoveEntry(const CDR2D_Layer* pLayer);
    void AddEntry(CDR2D_Layer* pLayer);
    void EditLayer(CDR2D_Layer* pLayer);
    void ChooseColour(CDR2D_Layer* pLayer);

    CBitmapFaceButton m_buttons[4];
};

class CSheet2DDraw : public CDr2dSheet {
public:
    CSheet2DDraw(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // The drawing, the display list its entities are shown in and the document marked modified by a
    // change; set before EditSettings.
    void SetDrawing(CDR2D_Kernel* pDrawing, CDR2D_DisplayList* pList = nullptr, CDocument* pDocument = nullptr);

    // Fills the pages, runs the sheet and on IDOK applies the changes; the modal result.
    int EditSettings(UINT iStartPage = 0);

    BOOL IsGuideMode() const { return m_nCommandId == 37552; }

    UINT m_nCommandId;
    CDR2D_Kernel* m_pDrawing = nullptr;
    CDR2D_DisplayList* m_pDisplayList = nullptr;
    CDocument* m_pDocument = nullptr;
    CPage2DLineType m_linePage;
    CPage2DLayer m_layerPage;

private:
    // The layers of the mode as they were when the pages were filled.
    std::vector<CDR2D_Layer*> SourceLayers() const;
    void Apply(const std::vector<CDR2D_Layer*>& sources);
};
