// CBlockCommand: a block by its base centre and size (32501). After the centre, a size point on the working
// plane whose offsets from the centre give half the lengths along X and Y, and a height point along the plane's
// normal. The parameter box is the rubber band's template and what the input panel edits.
#pragma once

#include "Lib/BoxPrimitive.h"
#include "commands/SolidCommand.h"

class CBlockCommand : public CSolidCommand {
public:
    explicit CBlockCommand(int id = 32501);
    ~CBlockCommand() override;

    const CBoxPrimitive& GetBox() const { return m_box; }
    int GetTagFlag() const { return m_bTag; }

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    // A typed size or height point holds the size vector.
    CCoord TypedPoint(int argument) const override;

    CBoxPrimitive m_box;
};

// CBlockTwoPointsCommand: a block by two opposite corners of its base and a height point (32502). The corners and
// the height are its own members; the box only shows the rubber band. It is placed at the literal midpoint of
// the corners at the first corner's height, never at a picked element.
class CBlockTwoPointsCommand : public CSolidCommand {
public:
    explicit CBlockTwoPointsCommand(int id = 32502);
    ~CBlockTwoPointsCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    CCoord TypedPoint(int argument) const override;
    void UpdateRecord() override;

    CCoord m_point1;
    CCoord m_point2;
    double m_dHeight = 0.0;
    CBoxPrimitive m_box;
};
