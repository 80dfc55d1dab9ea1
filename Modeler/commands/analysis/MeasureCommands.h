// The measurement commands: the volume (31100) and centre of gravity (31101) of a body or shell with its stone
// joints applied and taken back, the surface area of a body, shell or face (31102), the distance of two points
// (31103) and the angle at the first of three points (31105). Each shows its result as lines in the result-text
// dialog, in the display unit, and waits for the next pick; none changes the model.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"


#include <initializer_list>
#include <map>
#include <vector>

class CMeasureCommand : public CModelCommand {
public:
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;

    // A length converted to the display unit `times` times (an area twice, a volume three times).
    static double ToDisplay(double value, int times);
    // A result line of a point: the label and the three coordinates in the display unit, 14 places each.
    static CString PointLine(const char* label, const CCoord& point, int precision);

protected:
    explicit CMeasureCommand(int id);

    // The lines in the result dialog, captioned by the command.
    void ShowResult(const std::vector<CString>& lines);
    // The step to go on with from the one found: when every record is given the measurement is taken and the
    // records reset (step 0); a step beyond them is counted back by the records.
    int Advance(int step, int records);

    CPickArgument m_record;
};

// The volume and area commands: one element of the kind the selection mode gives.
class CMeasureElementCommand : public CMeasureCommand {
public:
    void NextStep(unsigned code) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;

protected:
    CMeasureElementCommand(int id, int allowedModes);

    // The record's kind for the selection mode.
    virtual int KindFor(int mode) const = 0;
    // The element's kernel failure, told by its message when the code is one of the command's: true when the
    // measurement failed.
    bool Failed(std::initializer_list<int> codes, int message) const;

private:
    int m_nAllowedModes;
};

class CMeasureVolumeCommand : public CMeasureElementCommand {
public:
    explicit CMeasureVolumeCommand(int id);

    int Execute() override;

    // The volume and centre of gravity of the picked body or shell with its joints applied; false on failure.
    bool Measure(double result[4]);

protected:
    int KindFor(int mode) const override;
};

class CMeasureAreaCommand : public CMeasureElementCommand {
public:
    explicit CMeasureAreaCommand(int id);

    int Execute() override;

protected:
    int KindFor(int mode) const override;
};

// The distance (two points) and angle (three points) commands: the points in one record.
class CMeasurePointsCommand : public CMeasureCommand {
public:
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int OnCommand() override;
    int Execute() override;

    // The lines of the result for the points.
    std::vector<CString> ResultLines(const std::vector<CCoord>& points) const;

    explicit CMeasurePointsCommand(int id);

private:
    bool IsAngle() const;
};

void RegisterMeasureCommands(std::map<int, CommandCreator>& classes);
