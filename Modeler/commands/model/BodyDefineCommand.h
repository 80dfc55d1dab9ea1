// CBodyDefineCommand (36300): defines a new, empty body with a frame of its own, a name, a layer and,
// where given, stone attributes. The body-creation sheet takes the values and the method: the frame lies
// on a base plane of frame 1 (methods 0-2, optionally moved to a picked origin) or is made from picked
// geometry (3 a face, 4 a pick of sub-kind 5, 5 three points). The command ends once the body is defined.
#pragma once

#include "framework/CommandFactory.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

#include <optional>

class CBodyDefineCommand : public CModelCommand {
public:
    explicit CBodyDefineCommand(int id = 36300);

    CPickArgument* GetArgument(int index) override;
    int GetContextMenuRow() override;
    // Runs the sheet and sets the pick up for its method; without a pick step the body is defined at once.
    int OnCommand() override;
    void NextStep(unsigned code) override;
    int OnStepBack() override;
    // Sends the definition; on success the command ends (1), on failure it waits at its pick step (0).
    int Execute() override;

    // The definition text; no value when a text cannot be quoted.
    std::optional<CString> DefinitionText();

    int m_nMethod = 0;
    int m_bRefine = 0;
    int m_bOriginPick = 0;
    CString m_strName;
    CString m_strMaterial;
    CString m_strUser1;
    CString m_strUser2;
    int m_nLayer = 0;

private:
    CString FrameText();
    int CurrentLayer() const;
    CPickArgument m_arg;
};
