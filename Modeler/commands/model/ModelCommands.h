// The commands on the kit's models: a new model on the plane through the origin made current (36200,
// CModelDefineCommand), a picked model made current (36201, CModelSelectCommand) or deleted (36202,
// CModelDeleteCommand), and the two-model word run on two picked models (36203, CModelIntCommand). The picking
// ones go on with the next model after each text.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CModelDefineCommand : public CModelCommand {
public:
    explicit CModelDefineCommand(int id = 36200) : CModelCommand(id) {}
    int OnCommand() override;
};

// Picks models one argument after the other and sends the pick texts with its own word at the last.
class CModelPickCommand : public CModelCommand {
public:
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    void ResetArguments() override;

protected:
    CModelPickCommand(int id, int count, const char* word);

private:
    CPickArgument m_args[2];
    const char* m_pWord;
};

class CModelSelectCommand : public CModelPickCommand {
public:
    explicit CModelSelectCommand(int id = 36201) : CModelPickCommand(id, 1, "$selrmdl $pop;") {}
};

class CModelDeleteCommand : public CModelPickCommand {
public:
    explicit CModelDeleteCommand(int id = 36202) : CModelPickCommand(id, 1, "$delrmdl;") {}
};

class CModelIntCommand : public CModelPickCommand {
public:
    explicit CModelIntCommand(int id = 36203) : CModelPickCommand(id, 2, "#C{CTS[2,0,0]} $intmdl;") {}
};
