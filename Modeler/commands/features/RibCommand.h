// The rib (32901): a wall grown from a planar profile along a direction up to a surface or solid shell. In face
// selection mode the command is CFaceRibCommand: the area of a closed planar wire shell grows, drafted by one
// angle; in any other mode CRibCommand: an open edge or edge chain offset by the thickness to the side of a
// reference edge grows as a wall, each side drafted by its own angle. With "Tip Mode" 1 the wall's end takes
// the shape of the shell (`$ScRib`). A change of the selection mode starts the command again as the other class.
#pragma once

#include "GrowFeatureCommand.h"

class CRibCommand : public CGrowFeatureCommand {
public:
    explicit CRibCommand(int id = 32901);
    ~CRibCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    void NextStep(unsigned code) override;
    int Execute() override;
    int GetContextMenuRow() override;
    CPickArgument* GetArgument(int index) override;

    // The text of the rib; empty when the chain gives no open ends.
    CString RibText();

    double m_dThin = 5.0;
    double m_dAngle1 = 0.0;
    double m_dAngle2 = 0.0;

private:
    // The start and end points of an open chain; false for a closed one.
    bool ChainEnds(double S[3], double E[3]);
    int RunPanel();

    CPickArgument m_offset;
};

class CFaceRibCommand : public CFaceGrowCommand {
public:
    explicit CFaceRibCommand(int id = 32901);
    ~CFaceRibCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    int OnDocumentChanged(int mode) override;

    double m_dAngle = 0.0;

protected:
    int RunPanel() override;
    CString Compose(const CString& P, const CString& B, const double Q[3], const double C1[3],
                    const double d[3]) override;
};
