// CEditDimensionCommand: a dimension picked in a view (35065) is placed again with the mouse (a leader note is
// not), its style and text edited on its panel, and the result written back into the model.
#pragma once

#include "DimensionCommand.h"

#include <memory>

class CEditDimensionCommand : public CDimensionCommand {
public:
    explicit CEditDimensionCommand(int id);

    void NextStep(unsigned code) override;
    // Reverses the text direction and normal as the panel's flags ask, then writes the working copy back.
    int Execute() override;
    int OnCommand() override;
    // At the first step a click picks the dimension under it: 1, or 0 beside every dimension.
    int OnLButtonDown(int x, int y) override;
    int OnDocumentChanged(int mode) override;
    // Places the working copy again by its kind, its defining points kept.
    bool Place(const CCoord& cursor, const CCoord& direction) override;

    // The dimension picked, as the commands of the view find it: taken into the working copy.
    void TakeDimension(CDimension3D* picked);

private:
    CDimension3D* m_pPicked = nullptr;
    CDimension3D m_original;
    int m_bReverseDirection = 0;
    int m_bReverseNormal = 0;
};
