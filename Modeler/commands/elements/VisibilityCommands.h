// Hiding picked elements of the model mirror (36911, any selection mode), showing every element again (36912, at
// once), and the property sheet of each picked element (36919).
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CCommand36911 : public CModelCommand {
public:
    explicit CCommand36911(int id = 36911) : CModelCommand(id) {}

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    int GetContextMenuRow() override { return 4; }
    void NextStep(unsigned code) override;
    int ShowPickPrompt() override;
    int Execute() override;

protected:
    CPickArgument m_arg;
};

class CCommand36919 : public CCommand36911 {
public:
    explicit CCommand36919(int id = 36919) : CCommand36911(id) {}

    int Execute() override;
};
