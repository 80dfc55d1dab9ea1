// CHollowCommand: grooves cut along picked edges of one body, or along an edge chain when the edge-chain pick option
// is on, their section from the command's panel. 32707 an angled groove (roundings on the left and right side and
// side angles; with the vertex stop asked for, picked vertices end it short of them), 32727 a groove of two arcs
// (the roundings), 32908 a stepped curve of three fullnesses, 32910 a curve ending in a flat on either side.
#pragma once

#include "HollowEdgesCommand.h"

class CHollowCommand : public CHollowEdgesCommand {
public:
    explicit CHollowCommand(int id);
    ~CHollowCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;

    // The roundings and the flat's height and width in millimetres, the side angles in degrees.
    double m_dRoundL = 0.0;
    double m_dRoundR = 0.0;
    double m_dAngleL = 0.0;
    double m_dAngleR = 0.0;
    double m_dFlatH = 0.0;
    double m_dFlatW = 0.0;
    // 32908: the curve's fullness 0-2; 32910: the fullness, plus 3 for the flat on the second side.
    int m_nType = 0;

protected:
    int RunPanel() override;
    EdgeValues CurrentValues() const override;
    int SentKind(const EdgeValues& values) const override;
    bool AsksStopVertices() const override;
    bool PicksChains() const override { return m_bEdgeSeq != 0; }

private:
    int RunAngledPanel();
    int RunSidesPanel();
};
