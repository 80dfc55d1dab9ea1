// The entity dimension (37656): the length of a picked line, the dimension line parallel to it through a point
// the user gives, made as the distance dimension. With "引出角度参照" (the line pick's popup item or Enter, kept
// for the command's later dimensions) the extension lines' direction is asked first, from a picked line or text,
// or perpendicular with Enter.
#pragma once

#include "Collections.h"
#include "2D/DimensionCommand.h"
#include "2D/Geo2dTypes.h"

class CDR2D_DisplayPrim;

class CReg_DimEnt : public CRegDimCommand {
    DECLARE_DYNCREATE(CReg_DimEnt)
public:
    explicit CReg_DimEnt(CDr2dObj* pObj = nullptr, int nCommandId = 37656) : CRegDimCommand(pObj, nCommandId) {}
    ~CReg_DimEnt() override;

    void Start() override;
    void StepBack() override;
    void OnMouseMove(UINT nFlags, int x, int y) override;
    void OnArgumentDone() override;
    void ShowRubberBand() override;

    CObList m_selection;
    CDR2D_DisplayPrim* m_pLine = nullptr;
    CDR2D_DisplayPoint m_ptFirst;
    CDR2D_DisplayPoint m_ptSecond;
    CDR2D_DisplayPoint m_ptLine;
    CDR2D_DisplayPoint m_ptText;
    double m_dLineAngle = 0.0;
    double m_dExtAngle = 0.0;   // absolute
    int m_bAngleReference = 0;
    LinearDimensionOptions m_options;
    POINT m_ptFirstScreen{0, 0};
    POINT m_ptSecondScreen{0, 0};
    POINT m_ptBandCorner1{0, 0};
    POINT m_ptBandCorner2{0, 0};

protected:
    std::vector<POINT> BandOutline() const override;

private:
    // The steps by name; their numbers follow the option.
    enum Stage { kLine, kDirection, kPosition, kText, kTextPosition };
    Stage StageOf(int step) const;
    int StepOf(Stage stage) const;
    void AskEntityLine();
    void AskExtensionAngle();
    void AskLinePosition();
    void AskDimensionText();
    void AskTextPosition();
    void CreateDimension();
    bool BandFollows() const override { return StageOf(m_nStep) == kPosition || StageOf(m_nStep) == kText; }
};
