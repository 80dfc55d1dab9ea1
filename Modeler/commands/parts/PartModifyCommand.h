// CPartModifyCommand (32723): a stone already placed is picked by its shell, copied into a hidden document of its
// own with its stone frame at the origin (a left-handed stone with its frame's x axis turned round) and finished in
// the placement panel (CDlgPartPut3 in its modifying form: sizes, turn, base point, joints, name and attributes).
// Its OK puts the finished stone back on the stone's own frame in place of the picked shell, 4209 puts it at a
// point picked next; either is one history step named after the command, and the command waits for the next
// stone. A cancelled panel goes back to the pick. A shell with named dimensions is a variable part: the whole model
// is copied, the panel lists the stone's named dimensions, and its texts are replayed on the stone's own body,
// which keeps its names.
#pragma once

#include "commands/PartPlaceCommand.h"
#include "stone/StoneFrames.h"

class CPartModifyCommand : public CPartPlaceCommand {
public:
    explicit CPartModifyCommand(int id = 32723);

    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    void NextStep(unsigned code) override;
    // Puts the finished stone back: on the stone's frame, or with its origin at the picked point.
    int Execute() override;
    int OnFinishList() override { return CModelCommand::OnFinishList(); }
    int IsMirrored() const { return m_bMirrored; }

protected:
    void OnPanelCancelled() override;
    void OnPanelDone(int action) override;
    CString PreviewFrameText() const override;

private:
    // The picked stone copied into a new hidden document and the panel filled; false when it gives no stone.
    bool StartModification(const CId& shell);
    // A fixed part: the shell imported into the hidden document as a body of its own on the origin; that body,
    // 0 when refused.
    int CopyShell(const CId& shell);
    // A variable part (a shell with named dimensions): the model read into the hidden document and the stone's
    // body, the only one kept, moved onto the origin; that body, 0 when the model cannot be written or read.
    int CopyBody(const CId& shell);
    void EnterPartStep();
    void EndModification();
    // The finished stone on the target frame in place of the picked shell; false at the first refused text.
    bool PutBack(const CStoneFrame& target);
    // The variable part: the panel's texts replayed on the stone's own body, which then goes onto the target
    // frame; false at the first refused text.
    bool RebuildInPlace(const CStoneFrame& target);

    CPickArgument m_part;
    CId m_partId;
    CStoneFrame m_stone;
    int m_bMirrored = 0;
};
