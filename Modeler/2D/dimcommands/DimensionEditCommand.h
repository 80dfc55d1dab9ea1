// Edit dimension (37594): a picked dimension of any kind is placed anew with its band following the cursor
// (a diameter's direction asked first), its text and options corrected in the text dialog of its family, its
// text placed when the dialog asks for it; the view rebuilds it with the same kind in one undo step and the
// next dimension can be picked. A kind the dialogs have no place for ends the command.
#pragma once

#include "2D/AnnotationAttributes.h"
#include "Collections.h"
#include "2D/DimensionCommand.h"
#include "2D/Geo2dTypes.h"
#include "StringArray.h"

class CDR2D_Dimension;
class CDR2D_DisplayPrim;

class CReg_DimEdit : public CRegDimCommand {
    DECLARE_DYNCREATE(CReg_DimEdit)
public:
    // The band's shape by kind.
    enum BandMode { kLegsBand = 1, kRadiusBand = 2, kDiameterBand = 3, kAngleBand = 4, kChamferBand = 5,
                    kRoundingBand = 6 };

    explicit CReg_DimEdit(CDr2dObj* pObj = nullptr, int nCommandId = 37594) : CRegDimCommand(pObj, nCommandId) {}
    ~CReg_DimEdit() override;

    void Start() override;
    void StepBack() override;
    void EndCommand() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void OnActivateView(BOOL bActivate) override;
    void ShowRubberBand() override;

    CObList m_pickedPrims;
    CDR2D_DisplayPrim* m_pPickedPrim = nullptr;
    CDR2D_Dimension* m_pDimension = nullptr;
    tagDimAttr m_attributes;
    // The two reference points and the point of the dimension line.
    CDR2D_DisplayPoint m_basePoints[3];
    CDR2D_DisplayPoint m_ptText;
    int m_nDimKind = 0;
    CStringArray m_texts;
    LinearDimensionOptions m_options;
    double m_dPitch = 0.0;
    int m_nInsideMarkType = 0;
    int m_nInsidePickLine = 0;
    int m_nTextHorizontal = 0;
    int m_nBandMode = 0;
    POINT m_bandPoints[4]{};
    // The construction lines the position step projects onto.
    Geo2dPoint m_lineA[2]{};
    Geo2dPoint m_lineB[2]{};
    Geo2dPoint m_centre{};
    double m_dFirstRayAngle = 0.0;
    double m_dLastRayAngle = 0.0;
    double m_dBandRadius = 0.0;   // the angle band's arc, drawing units

protected:
    std::vector<POINT> BandOutline() const override;
    bool BandFollows() const override { return m_nStep == 2 || m_nStep == 3; }

private:
    bool IsSeries() const;
    void SelectDimension();
    // The reference points and the band of the picked dimension's kind, then its first question.
    void PrepareEdit();
    void AskDiameterAngle();
    void AskLinePosition();
    // The band at the reference points, before the cursor moves it.
    void PlaceBand();
    void MoveBand(const Geo2dPoint& cursor, int x, int y);
    void AskDimensionText();
    // The dialogs of the families; FALSE when cancelled.
    BOOL RunSeriesDialog();
    BOOL RunAngleDialog();
    BOOL RunTextDialog();
    // The text, its place and the marks the text dialog of either family confirmed.
    template <class TextDialog>
    void TakeTextAndMarks(const TextDialog& dialog);
    void AskTextPosition();
    void ApplyEdit();
};

// The size symbol a dimension's text carries: at its end (*pSymbolAfter 1) when it ends with one, else at its
// start; 0 for none.
int EditedTextSymbol(const CString& text, int* pSymbolAfter);
