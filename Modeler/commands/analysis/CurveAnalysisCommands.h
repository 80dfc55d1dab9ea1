// The curve analysis displays: the curvature comb of an edge with its positions and radii of curvature listed
// (34001), the continuity along an edge chain (34002, drawn by the kernel), tangents (34003) and Frenet frames
// (34004). They draw into the kit's temporary display, stay for the next curve and erase what they drew from every
// edge of the model on Esc.
#pragma once

#include "framework/CommandFactory.h"
#include "CurveEditCommands.h"

#include <map>
#include <vector>

// A curve display drawn by the kit itself; no kernel text is sent.
class CCurveDisplayCommand : public CCurveEditCommand {
public:
    void OnCancel() override;

    int m_nDivide = 1;
    double m_dFactor = 1.0;
    double m_dLength = 0.0;

protected:
    CCurveDisplayCommand(int id, int kind);
    CString Tail() override { return CString(); }
};

class CCurvatureCommand : public CCurveDisplayCommand {
public:
    explicit CCurvatureCommand(int id = 34001);
    ~CCurvatureCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;

    // The result lines at Divide Number + 1 evenly spaced parameters of the edge's curve.
    std::vector<CString> CurvatureLines(int body, int edge) const;

    int m_nMode = 0;
};

class CContinuityCommand : public CCurveEditCommand {
public:
    explicit CContinuityCommand(int id = 34002);

    int GetContextMenuRow() override { return Record(0).HasPicks() ? 6 : 4; }
    void OnCancel() override;

protected:
    int FirstPrompt() const override { return 20794; }
    CString Tail() override { return "#C{CTS[3,0,0]} #C{CTS[4,0,0]} $cvcnty"; }
};

class CTangentDisplayCommand : public CCurveDisplayCommand {
public:
    explicit CTangentDisplayCommand(int id = 34003);
    ~CTangentDisplayCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;
};

class CFrenetFrameCommand : public CCurveDisplayCommand {
public:
    explicit CFrenetFrameCommand(int id = 34004);
    ~CFrenetFrameCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;
};

// Erases the kit's analysis drawings of the kind (3 per body, 4 per face, 5 per edge) from every live body of the
// current model.
void EraseAnalysisDrawings(int kind);

void RegisterAnalysisCommands(std::map<int, CommandCreator>& classes);
