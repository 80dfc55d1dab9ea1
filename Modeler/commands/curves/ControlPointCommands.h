// The control-point edits of an edge's curve. CModifyControlPointsCommand (33115): the edge's control points shown as
// guide points, one of them dragged with the kit's drag display to an end point (clicked, or typed relative to it).
// CMoveControlPointCommand (33116): the control point nearest a clicked point (never the first or the last) moved by
// two points or a typed vector, the curve following the mouse meanwhile; the edge's control points show from its
// pick to the move.
#pragma once

#include "Lib/PrimitiveCurve.h"
#include "TwoArgumentCommand.h"

#include <optional>

class CModifyControlPointsCommand : public CModelCommand {
public:
    explicit CModifyControlPointsCommand(int id = 33115);
    ~CModifyControlPointsCommand() override;

    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void DrawFeedback(CModelerView* view, int show) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;

    CString CommandText() const;

    CString m_strGuide;
    double m_start[3] = {0.0, 0.0, 0.0};
    double m_result[3] = {0.0, 0.0, 0.0};
    int m_bDragging = 0;

private:
    // Ends the kit's drag when one is open.
    void ClearDrag();

    CPickArgument m_args[3];
    CId m_edge;
    int m_nOutput = 0;
};

class CMoveControlPointCommand : public CTwoArgumentCommand {
public:
    explicit CMoveControlPointCommand(int id = 33116);
    ~CMoveControlPointCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    void DrawFeedback(CModelerView* view, int show) override;
    int GetContextMenuRow() override { return m_nStep == 0 ? 4 : 11; }
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    void OnCancel() override;
    int OnParamInput(int code) override;

    // The control point nearest the point becomes the one to move; false when the curve has none inside.
    bool ChooseControlPoint(const CCoord& near);
    std::optional<CString> CommandText();

    int m_nPropertyPage = 0;
    int m_nIndex = 0;
    CCoord m_position;

private:
    void EraseControlPoints();

    CId m_edge;
    CCurvePrimitive m_preview;
};
