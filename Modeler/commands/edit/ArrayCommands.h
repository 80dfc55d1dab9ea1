// The arrays of picked shells: the rectangular array (31016) and the copy array (31034) along the X and Y axes and
// the rotational array (31025) about an axis through a point, along an edge or through two points, each laid out by one kernel text
// from the numbers, intervals and angle of its panel. With "separate" the copies are made in a frame of the
// shell's body, so that they keep its group.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CRectArrayCommand : public CModelCommand {
public:
    explicit CRectArrayCommand(int id = 31016);
    ~CRectArrayCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;

    int m_nXNumber = 1;
    int m_nYNumber = 1;
    double m_dXInterval = 0.0;
    double m_dYInterval = 0.0;
    int m_bSeparate = 0;

protected:
    virtual int ShellPrompt() const { return 20786; }

    CPickArgument m_arg;
};

// The copy array (31034): copies of the picked shells along X and Y by the kit's array word, from the copy array
// panel.
class CCopyArrayCommand : public CRectArrayCommand {
public:
    explicit CCopyArrayCommand(int id = 31034);

    int OnCommand() override;
    int Execute() override;

protected:
    int ShellPrompt() const override { return 20728; }
};

class CRotArrayCommand : public CModelCommand {
public:
    explicit CRotArrayCommand(int id = 31025);
    ~CRotArrayCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;

    int m_nNumber = 1;
    double m_dAngle = 0.0;
    int m_nAxis = 2;
    int m_bSeparate = 0;

private:
    void SetUpAxis();
    void ShowAxisPrompt();
    // The axis line by the axis position; none for a position without one or an edge that is not straight.
    std::optional<std::pair<CCoord, CCoord>> AxisLine();

    CPickArgument m_args[2];
};

// The text that opens a frame of the shell's body for copies kept in its group, and the one that closes it.
CString SeparateFrameText(const CId& shell);
