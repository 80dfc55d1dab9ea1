// The surface analysis displays: cross sections against a plane (34005), the parameter net (34006), contour lines
// (34008), the continuity across the edges of a shell or face set (34009), principal directions (34010), the
// control points of a face or an edge (34011) and the faces whose normals run against a direction (34013). They
// draw into the kit's temporary display, by a kernel word or the kit's functions, stay for the next pick and erase
// what they drew from the whole model on Esc.
#pragma once

#include "framework/CommandFactory.h"
#include "CurveEditCommands.h"

#include <map>

// One face at a time; Esc erases the drawings of every face.
class CFaceDisplayCommand : public CCurveEditCommand {
public:
    void OnCancel() override;

protected:
    CFaceDisplayCommand(int id, int records);
    int FirstPrompt() const override { return 20787; }
    CString Tail() override { return CString(); }
};

class CCrossSectionCommand : public CFaceDisplayCommand {
public:
    explicit CCrossSectionCommand(int id = 34005);
    ~CCrossSectionCommand() override;

    int GetContextMenuRow() override { return m_nStep == 0 ? 4 : 5; }
    int LoadSettings() override;
    int SaveSettings() override;
    void NextStep(unsigned code) override;
    int Execute() override;

    int m_nAxisPosition = 0;
    int m_bAxisReverse = 0;
    int m_bSelectFrame = 0;
    int m_nDivide = 1;
    double m_dFactor = 1.0;
    double m_dLength = 0.0;
    int m_nMode = 1;

protected:
    CString Tail() override;
};

class CSurfaceNetCommand : public CFaceDisplayCommand {
public:
    explicit CSurfaceNetCommand(int id = 34006);
    ~CSurfaceNetCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;

    int m_nDivide = 1;
    int m_nMode = 1;
};

class CContourLineCommand : public CFaceDisplayCommand {
public:
    explicit CContourLineCommand(int id = 34008);
    ~CContourLineCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;

    double m_dDistance = 0.0;

protected:
    CString Tail() override;
};

class CSurfaceContinuityCommand : public CCurveEditCommand {
public:
    explicit CSurfaceContinuityCommand(int id = 34009);

    int GetContextMenuRow() override { return Record(0).HasPicks() ? 6 : 4; }
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnLButtonDown(int x, int y) override;
    // The edges of the model drawn again.
    void OnCancel() override;
    int Execute() override;

protected:
    int FirstPrompt() const override { return 20793; }
    CString Tail() override { return " #C{CTS[2,2,2]} #C{CTS[6,1,2]} $sfcnty"; }
};

class CPrincipalDirectionCommand : public CFaceDisplayCommand {
public:
    explicit CPrincipalDirectionCommand(int id = 34010);
    ~CPrincipalDirectionCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int Execute() override;

    int m_nDivide = 1;
    double m_dLength = 0.0;
    int m_nMode = 1;

protected:
    CString Tail() override;
};

class CControlPointDisplayCommand : public CCurveEditCommand {
public:
    explicit CControlPointDisplayCommand(int id = 34011);

    int GetContextMenuRow() override { return 4; }
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void OnCancel() override;
    int Execute() override;

protected:
    int FirstPrompt() const override;
    CString Tail() override { return CString(); }
};

class CNormalDirectionCheckCommand : public CCurveEditCommand {
public:
    explicit CNormalDirectionCheckCommand(int id = 34013);
    ~CNormalDirectionCheckCommand() override;

    int GetContextMenuRow() override { return Record(0).HasPicks() ? 12 : 10; }
    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnLButtonDown(int x, int y) override;
    int ToggleParamSheet() override;
    void OnCancel() override;
    int Execute() override;

    // Marks the samples of the face's surfaces whose normal runs against the direction; the number marked.
    static int MarkAgainstDirection(int body, int face, int divide, const double direction[3]);

    int m_nDivide = 10;
    double m_dDirection[3] = {0.0, 0.0, 1.0};

protected:
    int FirstPrompt() const override;
    CString Tail() override { return CString(); }
};

void RegisterSurfaceAnalysisCommands(std::map<int, CommandCreator>& classes);
