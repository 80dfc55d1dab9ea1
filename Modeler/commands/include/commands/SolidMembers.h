// The members of the primitive stone solids on CSolidCommand: each its record, values, settings, panel and
// kernel words.
#pragma once

#include "commands/SolidCommand.h"
#include "Lib/SolidPreviews.h"

// The command owns the record that the base works on by reference. The base is constructed before
// m_shape and destroyed after it, so the base constructor may only bind references and pointers to
// the record, and the base destructor must not touch it. The same order holds for every member
// below.
class CSphereCommand : public CSolidCommand {
public:
    explicit CSphereCommand(int id = 32503);
    ~CSphereCommand() override;

protected:
    // The list is returned by value, but its entries hold raw pointers, so these must aim at
    // storage that lives as long as the command, never at locals.
    std::vector<Setting> Settings() override;
    // The result carries one edited flag per argument, which lets RunPanel tell typed fields from
    // untouched ones; first is null when no typed character opened the panel.
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    CShape512A m_shape;
};

// PolygonSides and InscribedRadius keep the base's 0 here, so a radius is the plain distance from
// the centre.
class CCylinderCommand : public CSolidCommand {
public:
    explicit CCylinderCommand(int id = 32504);
    ~CCylinderCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    CShape768A m_shape;
};

class CPrismCommand : public CSolidCommand {
public:
    explicit CPrismCommand(int id = 32505);
    ~CPrismCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    // Divides the half turn in the PolygonRadius rule, so it must be at least 3 while the
    // inscribed option is on: 2 sides would give cos 90° = 0 as the divisor.
    int PolygonSides() const override { return m_shape.divideNumber; }
    int InscribedRadius() const override { return m_nTangent; }
    CShape1280 m_shape;
    // Nonzero when the picked distance reaches the middle of a side, not a corner. With 6 sides
    // and a distance of 10 the radius becomes 10 / cos 30° = 11.55; at 0 it stays 10.
    int m_nTangent = 0;
};

// The cone (32506) and the truncated cone (32507).
class CConeCommand : public CSolidCommand {
public:
    // No default id, because the id selects the form.
    explicit CConeCommand(int id);
    ~CConeCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    // Any id other than 32507 counts as the full cone.
    bool Truncated() const { return m_nID == 32507; }
    CShape1024A m_shape;
};

// The pyramid (32508) and the truncated pyramid (32509).
class CPyramidCommand : public CSolidCommand {
public:
    explicit CPyramidCommand(int id);
    ~CPyramidCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    int PolygonSides() const override { return m_shape.divideNumber; }
    int InscribedRadius() const override { return m_nTangent; }
    // Any id other than 32509 counts as the full pyramid.
    bool Truncated() const { return m_nID == 32509; }
    CShape1536 m_shape;
    int m_nTangent = 0;
};

// CheckValue compares two radii, so both must be in the record by then: with an outer radius of
// 30, an inner one of 20 passes and 35 fails.
class CTubeCommand : public CSolidCommand {
public:
    explicit CTubeCommand(int id = 32510);
    ~CTubeCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    // The inner radius must stay inside the outer one.
    bool CheckValue(int argument) override;
    CShape2048 m_shape;
};

// The tube radius is measured from the ring, so the ring radius has to be taken first: with a ring
// of 50, a point 62 from the centre gives a tube of 12.
class CTorusCommand : public CSolidCommand {
public:
    explicit CTorusCommand(int id = 32511);
    ~CTorusCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    // The tube radius must stay inside the ring radius.
    bool CheckValue(int argument) override;
    CShape2304 m_shape;
};

class CPolyhedronCommand : public CSolidCommand {
public:
    explicit CPolyhedronCommand(int id = 32512);
    ~CPolyhedronCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    CShape1792 m_shape;
};

// CheckValue is not overridden, so a picked value meets only the base's zero check.
class CSpringCommand : public CSolidCommand {
public:
    explicit CSpringCommand(int id = 32513);
    ~CSpringCommand() override;

protected:
    std::vector<Setting> Settings() override;
    PanelResult RunSolidPanel(UINT step, const char* first, const CStoneAttr& picked, int pickedLayer, int reopened,
                              int& attributesChanged) override;
    CString SolidText(const CString& placement) override;
    CShape2560 m_shape;
};
