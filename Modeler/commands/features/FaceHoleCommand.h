// CFaceHoleCommand (32904): cuts a hole of a closed planar wire profile into picked faces (or a face set) of a
// body along a frame axis, two points or a stored vector: the profile is projected onto the faces and the piece
// inside it lifted by the depth, or the hole goes through the body. The command finds a point inside the profile
// whose line along the direction meets a picked face and turns the direction into the material.
#pragma once

#include "Lib/Coord.h"
#include "ProfileCutCommand.h"

class CFaceHoleCommand : public CProfileCutCommand {
public:
    explicit CFaceHoleCommand(int id = 32904);
    ~CFaceHoleCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnDocumentChanged(int mode) override;
    int OnLButtonDown(int x, int y) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;

    // The text of the hole, empty when the profile gives no place inside it on a picked face.
    CString HoleText();

    int m_bDepthSetting = 1;
    int m_bSelectFrame = 0;

private:
    // The face-hole panel and, for a stored direction, the vector panel; 1 when both are confirmed. Cancel of the
    // face-hole panel ends the pair; Cancel of the vector panel returns to it.
    int RunPanels();
    // The unit direction before it is turned into the material, and its length.
    void RawDirection(double unit[3], double& length);
    // A point inside the profile whose line along d meets a picked face, and that face; false when none.
    bool FindPlace(const double d[3], CCoord& inner, int& face);
    bool IsFaceSetKind() const { return m_faces.GetKind() == kFaceChainKind; }
};
