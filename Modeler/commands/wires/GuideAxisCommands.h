// Guide axes limited by the guide lines that cross them: a picked guide axis runs between its nearest crossings
// on both sides of the pick (32119), or between its crossings with two further picked guide axes (32120).
#pragma once

#include "WireCommand.h"

class CGuideAxisCommand : public CWireCommand {
public:
    explicit CGuideAxisCommand(int id);

    int GetKind() override;
    int GetContextMenuRow() override;
    void NextStep(unsigned code) override;
    int Execute() override;

private:
    bool IsChange() const;
    // The seam pick as a work-plane point on its seam.
    CString SeamPointText(int record) const;
};
