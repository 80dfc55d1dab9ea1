// CShellMapCommand: what the work-plane maps of picked shells share (the moves 31030, 31031 and the mirrors 31032,
// 31033): the shells, or in edge mode the edges as curves for the copying commands; the second argument; the pick
// filter bit the command holds while it runs; the copy part of the copying commands' texts.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CShellMapCommand : public CModelCommand {
public:
    // mask: the selection modes allowed; copies: whether the command maps copies (and takes edges as curves).
    CShellMapCommand(int id, int mask, bool copies);
    ~CShellMapCommand() override;

    int GetKind() override { return 2; }
    CPickArgument* GetArgument(int index) override;
    void ResetArguments() override;
    void OnCancel() override;

protected:
    // Allows the selection modes and holds the pick filter bit; the element argument by the current mode when
    // followMode, else shells.
    void StartPicking(bool followMode);
    // The element argument by selection mode: edges as curves (flags edgeFlags) in edge mode for the copying
    // commands, else shells (flags 0x1100).
    void TakeElementsFor(int mode, int edgeFlags);
    void ShowElementPrompt();
    CString CopyPart() const;
    CString SecondText();
    // A point typed in the keyboard value window, appended to the second argument, which counts as typed once it
    // holds its points.
    void AppendTypedPoint(const CCoord& point);

    CPickArgument m_args[2];
    bool m_bCopies;
    int m_nMask;
};
