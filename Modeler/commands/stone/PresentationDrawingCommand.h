// CPresentationDrawingCommand (37304): the presentation drawing of the numbered stone parts. The numbering is
// checked, the four settings pages run (paper, views, groups, parts table; Back goes one page back, Cancel ends),
// a group is made current, and the drawing is made inside a marked stretch of the kernel history that is taken
// back afterwards. It moves the parts apart for an exploded view and back for the generator.
#pragma once

#include "framework/ModelCommand.h"
#include "drawings/PresentationDrawing.h"

class CPresentationDrawingCommand : public CModelCommand, public IPartsSeparation {
public:
    explicit CPresentationDrawingCommand(int id);
    ~CPresentationDrawingCommand() override;

    int OnCommand() override;
    int LoadSettings() override;
    int SaveSettings() override;

    // Every shell of the output groups moved to twice its offset from the model's centre in x and y and to twice
    // its height; nothing while the parts are apart.
    void SeparateShells();
    // The model back at the node before the first move; the moved flag as it was.
    int RestoreShells();
    void ExplodeParts() override { SeparateShells(); }
    int UndoExplode() override { return RestoreShells(); }

    double m_dXsize = 210.0;
    double m_dYsize = 297.0;
    int m_nType = 0;
    int m_nSize = 1;
    int m_bSeparate = 0;

private:
    // The pages; 0 when they were cancelled.
    int RunPages();
    // A current group, the first active body with a frame made current when there is none; 0 without one.
    int EnsureCurrentGroup();
    void Generate();

    int m_bMoved = 0;
    int m_nBeforeStage = 0, m_nBeforeStep = 0;
    int m_nAfterStage = 0, m_nAfterStep = 0;
};
