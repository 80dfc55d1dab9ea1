// Undo and redo: one step back or forward in the kernel's design history, sent as one command with the
// command's history label.
#pragma once

#include "framework/ModelCommand.h"

class CHistoryStepCommand : public CModelCommand {
public:
    CHistoryStepCommand(int id, const char* word) : CModelCommand(id), m_word(word) {}
    int OnCommand() override;

private:
    const char* m_word;
};

class CUndoCommand : public CHistoryStepCommand {
public:
    explicit CUndoCommand(int id) : CHistoryStepCommand(id, "$undo") {}
};

class CRedoCommand : public CHistoryStepCommand {
public:
    explicit CRedoCommand(int id) : CHistoryStepCommand(id, "$redo") {}
};
