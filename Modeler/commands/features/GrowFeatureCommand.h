// CGrowFeatureCommand: what the rib and the boss share: a surface or solid shell, a planar wire profile and a
// direction (a frame axis, reversed or not, of the current or a picked frame, or two points) along which the
// profile grows up to the shell; the direction, the size of the bodies' box, the direction step's prompts and
// the erasing of the kernel's temporary drawings on Esc.
// CFaceGrowCommand: the steps of the rib in face mode and of the boss: the shell, the closed planar wire shell
// with the panel, the direction and the text, the profile grown from a point inside it.
#pragma once

#include "Lib/Coord.h"
#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"

class CGrowFeatureCommand : public CModelCommand {
public:
    ~CGrowFeatureCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    void ResetArguments() override;
    void OnCancel() override;
    // Typed characters reach the parameter sheet only at the direction step.
    int OnChar(unsigned character, unsigned repeat, unsigned flags) override;

    // The unit direction of the settings and picks, in the current frame.
    void Direction(double d[3]);
    // The distance of the corners of the box round the shell's body and the profile's.
    double BoxSize();

    int m_nDirection = 2;
    int m_bMinus = 0;
    int m_bSelectFrame = 0;
    int m_nTipMode = 0;

protected:
    CGrowFeatureCommand(int id, int directionStep);

    // Whether the picked shell is a surface or a solid; else beeps and tells.
    bool IsSurfaceOrSolid();
    // Whether two direction points were picked at one place; then the second is taken back with a beep.
    bool RefuseSamePoints();
    // The first step: the shell asked for.
    void AskShell();
    // The direction step: its kind from the settings, then the axis taken at once or the question asked.
    void AskDirection();
    bool IsTwoPoints() const { return m_direction.GetSubKind() == kTwoPointSubKind; }
    // Sends the feature's text as one history step under the wait cursor; an empty text beeps and sends nothing.
    int SendFeatureText(const CString& text);
    static constexpr int kTwoPointSubKind = 7;

    CPickArgument m_shell;
    CPickArgument m_profile;
    CPickArgument m_direction;
    int m_nDirectionStep;
};

class CFaceGrowCommand : public CGrowFeatureCommand {
public:
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;

    // The text of the feature, empty when the profile has no edges or no place inside it.
    CString FeatureText();

protected:
    // The selection modes the command allows and the one it falls back to.
    CFaceGrowCommand(int id, int allowedModes, int fallbackMode);

    // The command's panel on its values; 1 when confirmed.
    virtual int RunPanel() = 0;
    // The text from its pieces: P the profile's and B the shell's reference texts, Q the point inside the
    // profile, C1 the point the draft reaches, d the direction.
    virtual CString Compose(const CString& P, const CString& B, const double Q[3], const double C1[3],
                            const double d[3]) = 0;

private:
    int m_nAllowedModes;
    int m_nFallbackMode;
};

// "#<letter>{Coord[x,y,z]}" with six decimals.
CString CoordText(char letter, const double v[3]);
