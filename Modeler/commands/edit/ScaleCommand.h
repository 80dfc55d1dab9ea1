// The scale of bodies or shells (31026) about a reference point along the axes of the first element's stone frame:
// to new outer sizes, by a ratio per axis or by one ratio, as chosen on the scale panel. The present sizes are
// measured in a frame defined for a moment and taken back out of the history at once.
#pragma once

#include "framework/ModelCommand.h"
#include "framework/PickArgument.h"
#include "stone/StoneFrames.h"

class CScaleCommand : public CModelCommand {
public:
    explicit CScaleCommand(int id = 31026);
    ~CScaleCommand() override;

    int LoadSettings() override;
    int SaveSettings() override;
    CPickArgument* GetArgument(int index) override;
    int OnCommand() override;
    int OnDocumentChanged(int mode) override;
    void ResetArguments() override;
    int GetContextMenuRow() override;
    int OnParamInput(int code) override;
    void NextStep(unsigned code) override;
    int Execute() override;

    double m_dScale[3] = {1.0, 1.0, 1.0};
    int m_nMode = 0;

private:
    bool PicksBodies() const { return m_args[0].GetKind() == 0x10000003; }
    // The picked elements' joined sizes along the stone frame's axes (millimetres); false when the measuring frame
    // could not be made, the model left as it was.
    bool MeasureSizes(double sizes[3]);
    // The panel; false when it was not confirmed.
    bool AskFactors();
    CString PlaneText(const double origin[3]) const;

    CPickArgument m_args[2];
    CStoneFrame m_plane;
};
