// CMoveControlPointCommand (33116): the control point of an edge's curve nearest a clicked point (never the first or
// the last) moved by two points or a typed vector, the curve following the mouse meanwhile; the edge's control
// points show from its pick to the move.
#pragma once

#include "PrimitiveCurve.h"
#include "TwoArgumentCommand.h"

#include <optional>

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
