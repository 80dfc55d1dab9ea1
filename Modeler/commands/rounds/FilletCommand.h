// The step message the fillet-like commands share: their first argument current, the face prompt shown.
#pragma once

class CModelCommand;

class CFilletCommand {
public:
    static void ShowStepMessage(CModelCommand& command);
};
