// CDraftExtrudeCommand (32304): a flat profile extruded with tapered sides. First each picked edge (or chain) of the
// profile is given a taper angle, sent at once, and the tapered edges are highlighted; after Enter a height is
// picked as a point or typed in CDlgDraftHeight, and the draft extrusion is sent.
#pragma once

#include "TwoArgumentCommand.h"

#include <optional>

class CDraftExtrudeCommand : public CTwoArgumentCommand {
public:
    explicit CDraftExtrudeCommand(int id = 32304);
    ~CDraftExtrudeCommand() override;

    int GetContextMenuRow() override;
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int OnCommand() override;
    int OnLButtonDown(int x, int y) override;
    void OnCancel() override;
    int OnEnter() override;
    int ToggleParamSheet() override;

    // Asks the angle and sends the taper of the picked edges.
    void SetTaperAngle();
    // The draft text for the height; none without a tapered flat edge in the current body.
    std::optional<CString> DraftText(double height);

    double m_dAngle = 0.0;
    double m_dHeight = 0.0;
    int m_nCornerMode = 0;

private:
    void HighlightTaperedEdges();
    void DrawEdgesPlain();
    // The first live flat edge of the current body with a taper; 0 when there is none.
    int FirstTaperedEdge();
    CString m_strPlainName;
};
