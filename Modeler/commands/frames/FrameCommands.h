// The work-frame commands: a new work frame on a base plane of frame 1, a picked face or edge, or three
// points, optionally through a picked origin and reversed (36108, CFrameDefineCommand); the current work frame
// turned about one of its axes (36104, CFrameRotateCommand); the current work frame put on frame 1 (36107,
// CFramePlaceCommand).
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>

class CFrameDefineCommand : public CModelCommand {
public:
    explicit CFrameDefineCommand(int id = 36108);
    ~CFrameDefineCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;
    int OnStepBack() override;
    void ResetArguments() override;

    // The text that defines, selects and (reversed when asked) leaves the new frame current.
    CString FrameText();

    int m_nPosition = 0;
    int m_bReverse = 0;
    int m_bOrigin = 0;

private:
    void ShowArgumentPrompt();

    CPickArgument m_arg;
    int m_nPickedKind = 0;
    int m_nPickedBody = 0;
};

class CFrameRotateCommand : public CModelCommand {
public:
    explicit CFrameRotateCommand(int id = 36104);
    ~CFrameRotateCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // The rotation panel; on OK the frame turns by its axis and angle.
    int Execute() override;
    void ResetArguments() override;

    int m_nAxis = 2;
    double m_dAngle = 0.0;

private:
    CPickArgument m_arg;
};

class CFramePlaceCommand : public CModelCommand {
public:
    explicit CFramePlaceCommand(int id = 36107) : CModelCommand(id) {}
    int OnCommand() override;
};

void RegisterFrameCommands(std::map<int, CommandCreator>& classes);
