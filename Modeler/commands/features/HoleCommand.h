// CHoleCommand (32900): cuts a hole whose outline is a closed planar wire into the body of a picked face.
// The user picks the face, then the wire shell, sets depth and direction in the hole panel (and the vector
// panel for a stored direction, or two points for a picked one); four kernel texts copy the face and the
// profile into a working body, cut the lifted profile out of it and bring the result back, as one history
// node. The first text to fail stops the run and takes the model back to the mark.
#pragma once

#include "ProfileCutCommand.h"

class CHoleCommand : public CProfileCutCommand {
public:
    explicit CHoleCommand(int id = 32900);
    ~CHoleCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnDocumentChanged(int mode) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;

    // The unit hole direction of the settings and the picked points; zero when it has no length.
    void HoleDirection(double unit[3]);

    double m_dUpperDepth = 0.0;

protected:
    // The hole panel and, for a stored direction, the vector panel; 1 when both are confirmed. Cancel of
    // the hole panel ends the pair; Cancel of the vector panel returns to the hole panel.
    int RunPanels();
    // Back to the profile step, the face kept.
    void BackToProfile();
    // The four texts of the hole, read from the picks and the settings; the model changes as they go.
    int SendHoleTexts();
};
