// CFaceCommand: what the two-argument face commands share. Argument 1 takes a shell (all its faces), a face set or
// one face by the selection mode; with a face set the command is active while the set holds picks.
#pragma once

#include "TwoArgumentCommand.h"

class CFaceCommand : public CTwoArgumentCommand {
public:
    explicit CFaceCommand(int id);

    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;

protected:
    bool IsSingleFace() const;
    // The prompt of argument 1 by its kind.
    virtual void ShowFacesPrompt();
    // After the steps of the direction: step 2 executes and starts over; in step 0 faces picked before keep the
    // command active unless it came back from step 1, else the command asks for faces again.
    void ExecuteOrAskFaces(int previous);
};

// Argument 1 of the face commands by the selection mode: a shell in shell mode, else a face set with the
// face-set pick option on, else one face.
void SetFaceArgumentKind(CPickArgument& faces, int pickMode, int faceSet);
// The text of the faces argument, a shell's followed by "$S2fs".
CString FacesText(CPickArgument& faces);
