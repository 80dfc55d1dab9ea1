// The booleans of solids (32600 union, 32601 difference, 32602 intersection) on bodies or, in the shell
// pick mode, on shells. CBooleanCommand runs one of two input variants as its delegate: the several-picks
// variant (each operand a list closed with Enter) and the single-pick variant (one item per operand).
// Operand A holds the items to unite or the targets, operand B the tools.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <map>
#include <memory>
#include <vector>

// What both variants share: the two operands, their pick kinds, steps, check page, settings and the
// route that sends one kernel text for one item in each operand.
class CBooleanOperandsCommand : public CModelCommand {
public:
    ~CBooleanOperandsCommand() override;

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int LoadSettings() override;
    int SaveSettings() override;

    // The complete operation text of the single-text route.
    static CString OperationText(int id, bool shells, int surf);

protected:
    CBooleanOperandsCommand(int id, int multiple);
    bool IsShellKind() const;
    virtual void StartOperandA();
    // Sends one text for the first item of each operand; 0 when it sends nothing.
    int SingleTextRoute(bool checkSame);
    CString ItemText(CPickArgument& operand, int index);
    // Sends without a label, so that the text makes no history entry of its own.
    int SendUnlabelled(const CString& text);

    CPickArgument m_a;
    CPickArgument m_b;
    int m_bMultiple;
    int m_bCopy = 0;
    int m_bSurf = 0;
};

class CBooleanStepCommand : public CBooleanOperandsCommand {
public:
    explicit CBooleanStepCommand(int id);
    int GetPickOption() override { return 1; }
    int GetContextMenuRow() override;
    int Execute() override;

protected:
    void StartOperandA() override;

private:
    int UniteBodies();
    int UniteShells();
    int CombineBodies();
    // The difference or intersection of shells, each target against every tool shell it meets.
    int CombineShells();
    // The tool body T holding the tools and the empty result body E; 0 on failure.
    int ShellWorkBodies(int& tools, int& result);
    static std::vector<int> BodyShells(int body);
    // The first frame of the item's body, given one first when it has none; 0 when that fails.
    int FrameOfBody(int body);
    // A new empty body bound to a new frame on F; its number, 0 on failure.
    int WorkBody(int frame);
    // A new body on a frame of its own holding a copy of body; its number, 0 on failure.
    int CopyOnFrame(int body);
    int AfterProcedure(int ok, int previousFrame);
};

class CBooleanStep2Command : public CBooleanOperandsCommand {
public:
    explicit CBooleanStep2Command(int id);
    int GetPickOption() override { return 0; }
    int GetContextMenuRow() override;
    int Execute() override;
};

class CBooleanCommand : public CModelCommand {
public:
    explicit CBooleanCommand(int id);
    ~CBooleanCommand() override;

    int OnCommand() override;
    int OnOptionCommand(int itemId) override;
    int LoadSettings() override;
    int SaveSettings() override;

    CBooleanStepCommand& Several() { return *m_several; }
    CBooleanStep2Command& Single() { return *m_single; }

private:
    std::unique_ptr<CBooleanStepCommand> m_several;
    std::unique_ptr<CBooleanStep2Command> m_single;
    int m_bCopy = 0;
    int m_bSurf = 0;
    int m_bMulti = 1;
};

void RegisterBooleanCommands(std::map<int, CommandCreator>& classes);
