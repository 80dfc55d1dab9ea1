// The estimate hand-overs. CEstimateLaunchCommand (37302) checks the numbering, offers to save the open
// documents, writes the parts list's hand-over file and starts the configured estimate program with it,
// closing this program on request. CQuotewellLaunchCommand (37326) writes the key-line and parts files of
// the estimate output dialog and starts Quotewell on the key-line file. Both run to their end at once.
#pragma once

#include "framework/ModelCommand.h"

#include <vector>

class CDocument;

class CEstimateLaunchCommand : public CModelCommand {
public:
    explicit CEstimateLaunchCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;

    // The program and its arguments for the setting: a program (".exe" or an executable file) gets the
    // hand-over file; a document is opened by its associated program after the hand-over file is copied
    // beside it. Empty, after the message, when nothing can be started.
    static std::vector<CString> CommandLine(const CString& setting, const CString& handOverFile);

private:
    // Asks to save each modified document with a view; those answered No are kept to be cleared on exit.
    void OfferToSave(std::vector<CDocument*>& declined);
};

class CQuotewellLaunchCommand : public CModelCommand {
public:
    explicit CQuotewellLaunchCommand(int id) : CModelCommand(id) {}
    int OnCommand() override;
};
