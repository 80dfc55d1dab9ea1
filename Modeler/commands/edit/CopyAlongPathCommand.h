// CCopyAlongPathCommand (32724): one body or shell copied several times between a start and an end point, the
// copies translated only: spaced evenly with both ends taken or fitted between them with equal gaps, the ends
// moved in by offsets and, at both ends, the end copies inside or outside the end points. The base point is the
// middle of the bottom of the element's stone box or a picked point. All copies are one history step; a failing
// text takes back the copies before it. A body whose path lies in another model is carried into that model for
// the copies and its carried body deleted after them; a failure there leaves both models at their marks.
#pragma once

#include "Lib/Coord.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <vector>

class CCopyAlongPathCommand : public CModelCommand {
public:
    explicit CCopyAlongPathCommand(int id = 32724);
    ~CCopyAlongPathCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int GetContextMenuRow() override;
    int GetExecuteCaption() override;
    int GetExecuteCheck() override;
    int OnExecute() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void ResetArguments() override;

    // The moves of the copies from the base point R along the path P0 to P1 (the current frame's coordinates),
    // for an element whose extent along the path from R is min to max; empty for coincident ends.
    std::vector<CCoord> CopyMoves(const CCoord& p0, const CCoord& p1, const CCoord& base, double min,
                                  double max) const;
    // The frame through the base point whose X axis runs along the path: the element's extent along the
    // path is its box's X extent there.
    static CString PathFrameText(const CCoord& base, const CCoord& direction);

    int m_nDivideNum = 2;
    int m_bBothEnds = 0;
    int m_bFitInSide = 0;
    int m_bFitOutSide = 0;
    double m_dOffsetS = 0.0;
    double m_dOffsetE = 0.0;
    int m_bBasePoint = 0;
    int m_bSeparate = 0;

private:
    bool PicksBodies() const { return m_args[0].GetKind() == kBodyKind; }
    bool NeedsExtent() const { return !m_bBothEnds || m_bFitInSide || m_bFitOutSide; }
    void ShowStepPrompt();
    // The panel; false when it was not confirmed.
    bool RunPanel();
    bool PathInOtherModel() const { return m_pPathDoc != m_pElementDoc || m_nPathModel != m_nElementModel; }
    // The middle of the bottom of the element's stone box in the document's current model.
    bool BoxBasePoint(ICommandDocument& document, const CId& element, CCoord& base);
    // The element's extent along the path from the base point, measured in a frame defined for a moment.
    bool MeasureAlongPath(ICommandDocument& document, const CId& element, const CCoord& base, const CCoord& direction,
                          double& min, double& max);
    CString CopyText(const CString& element, const CCoord& move) const;
    // The copies of the element of the document's current model about the base point; false at the first
    // failing text.
    bool SendCopies(ICommandDocument& document, const CId& element, const CString& elementText, const CCoord& base);
    // The element's body carried into the path's model, the element copied there and the carried body deleted.
    bool CopyAcross();

    static constexpr int kBodyKind = 0x10000003;
    static constexpr int kShellKind = 0x10000004;

    CPickArgument m_args[4];
    CModelerDoc* m_pElementDoc = nullptr;
    int m_nElementModel = 0;
    CModelerDoc* m_pPathDoc = nullptr;
    int m_nPathModel = 0;
    int m_nPageWord = 0;
};
