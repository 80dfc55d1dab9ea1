// CBossCommand (32902): a boss raised on a surface or solid shell: the area of a closed planar wire profile grown
// along a direction up to the shell, drafted or not, optionally capped and drilled through `$ScBoss`.
#pragma once

#include "GrowFeatureCommand.h"

class CBossCommand : public CFaceGrowCommand {
public:
    explicit CBossCommand(int id = 32902);
    ~CBossCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;

    double m_dAngle = 0.0;
    int m_nDraftMode = 0;
    int m_nHoleMode = 0;
    double m_dHoleRadius = 0.0;
    double m_dHoleDepth = 0.0;

protected:
    int RunPanel() override;
    CString Compose(const CString& P, const CString& B, const double Q[3], const double C1[3],
                    const double d[3]) override;
};
