// Sections "Attribute", "Color", "Display Switch", "Display Option", the five export sections
// under "Interface", "Print", "3D Dimension" and "CompassInfo".
#include "Helper.h"
#include "Registry.h"
#include "SettingsFileReport.h"
#include "shell/SystemSettings.h"
#include "shell/SystemSettingsInternal.h"

namespace {

constexpr const char* kAttribute = "Attribute";
constexpr const char* kColor = "Color";
constexpr const char* kDisplaySwitch = "Display Switch";
constexpr const char* kDisplayOption = "Display Option";
constexpr const char* kPrint = "Print";
constexpr const char* kDimension = "3D Dimension";
constexpr const char* kCompass = "CompassInfo";

// Colour channels run from 0 to 255; the last three numbers go to the CAttribute constructor in
// this order.
struct AttributeDefault {
    int red, green, blue, alpha;
    int style, width, line;
};

// By attribute index.
constexpr AttributeDefault kAttributeDefaults[kAttributeCount] = {
    {238, 130, 238, 255, 1, 1, 1},   // 0 frame
    {255, 255, 255, 255, 1, 2, 1},   // 1 site
    {255, 255, 255, 255, 1, 1, 1},   // 2 body
    {0, 0, 255, 255, 4, 1, 1},       // 3 seam
    {0, 255, 255, 255, 1, 1, 1},     // 4 role 1
    {255, 0, 0, 255, 1, 1, 1},       // 5 role 2
    {192, 192, 0, 255, 1, 1, 1},     // 6 NG loop
    {70, 130, 179, 255, 3, 1, 1},    // 7 GI loop
    {255, 128, 0, 255, 1, 4, 0},     // 8 stick vertex
    {150, 150, 150, 255, 1, 1, 0},   // 9 point grid
    {150, 150, 150, 255, 1, 1, 1},   // 10 lattice grid
    {238, 130, 238, 128, -1, -1, 1}, // 11 select
    {0, 255, 0, 128, -1, -1, 1},     // 12 candidate
    {255, 0, 0, 128, -1, -1, 1},     // 13 target
    {0, 255, 255, 128, -1, -1, 1},   // 14 reference
    {255, 0, 0, 255, 1, 2, 0},       // 15 never stored
    {0, 255, 255, 255, 1, 1, 1},     // 16 never stored
    {0, 255, 255, 255, 1, 1, 1},     // 17 hidden wire
    {0, 0, 0, 255, -1, -1, 1},       // 18 background
};

// Ties a key to its array index, because the file order differs from the index order: "GILoop" (7)
// comes before "NGLoop" (6). Loops must use the index, never the row number.
struct IndexedKey {
    const char* key;
    int index;
};

// In reading and writing order; indices 15 and 16 have no key.
constexpr IndexedKey kAttributeKeys[] = {
    {"Site", 1}, {"Frame", 0}, {"Body", 2}, {"Seam", 3}, {"Role1", 4}, {"Role2", 5},
    {"GILoop", 7}, {"NGLoop", 6}, {"Stick Vertex", 8}, {"HiddWire", 17}, {"Point Grid", 9},
    {"Lattice Grid", 10}, {"Select", 11}, {"Candidate", 12}, {"Target", 13}, {"Reference", 14},
    {"Background", 18},
};

// The position is the colour index, which also forms the key, so entries must not be reordered.
// Index 10, RGB(165, 42, 42), is saved under "Index10" as "165 42 42".
constexpr COLORREF kIndexColorDefaults[kIndexColorCount] = {
    RGB(0, 0, 0),       RGB(255, 255, 255), RGB(255, 0, 0),     RGB(0, 255, 0),
    RGB(0, 0, 255),     RGB(0, 255, 255),   RGB(255, 0, 255),   RGB(255, 255, 0),
    RGB(0, 0, 0),       RGB(127, 255, 211), RGB(165, 42, 42),   RGB(95, 158, 160),
    RGB(64, 224, 208),  RGB(218, 165, 32),  RGB(150, 150, 150), RGB(240, 230, 140),
    RGB(255, 165, 0),   RGB(221, 160, 221), RGB(46, 139, 87),   RGB(135, 206, 235),
    RGB(70, 130, 179),  RGB(216, 191, 216), RGB(238, 130, 238), RGB(208, 32, 144),
    RGB(154, 205, 50),
};

// As with the attributes, the row order is that of the file and index is the place in
// m_nDisplaySwitch: "GILoop" (15) stands before "NGLoop" (14). Each index must occur once, or a
// switch would be left without a default.
struct SwitchKey {
    const char* key;
    int index;
    int defaultValue;
};

// In reading and writing order.
constexpr SwitchKey kDisplaySwitchKeys[kStoredDisplaySwitchCount] = {
    {"Frame System", 0, 1}, {"Frame Work", 1, 0}, {"Frame Current", 2, 1}, {"Vertex", 3, 1},
    {"Area", 4, 0}, {"Seam", 5, 1}, {"Point", 6, 1}, {"Role", 7, 0}, {"Role OrigLength", 8, 1},
    {"Role OrigRadius", 9, 1}, {"Role OrigAngle", 10, 1}, {"Role No OrigLength", 11, 0},
    {"Role No OrigRadius", 12, 0}, {"Role No OrigAngle", 13, 0}, {"GILoop", 15, 0},
    {"NGLoop", 14, 1}, {"Hidden Line", 16, 1}, {"3D Dimension", 17, 1}, {"Interference", 18, 0},
};

CString IndexColorKey(int index)
{
    // The width of 2 pads single digits with a blank: 3 gives "Index 3" and 12 gives "Index12".
    // The blank is part of the key, so without it colours 0 to 9 would no longer be found in
    // existing files.
    return FormatString("Index%2d", index);
}

// Each doubled backslash is a single one in the section name, which reads Interface\DXF\OUT.
constexpr const char* kDxf = "Interface\\DXF\\OUT";
constexpr const char* kStl = "Interface\\STL\\OUT";
constexpr const char* kScs = "Interface\\SCS\\OUT";
constexpr const char* kQdw = "Interface\\QDW\\OUT";
constexpr const char* kHiddenWire = "Interface\\HiddenWire\\OUT";

// The keys of the export sections, one section after the other, in file order; visit is a
// SettingReader or a SettingWriter.
template <class Visit>
void VisitInterfaceKeys(CSystemSettings& s, const Visit& visit)
{
    // The member's type selects the conversion, so changing a member from int to double also
    // changes how its key is read and written.
    visit(kDxf, "Surface mode", s.m_nDxfSurfaceMode);
    visit(kDxf, "Surface divide number", s.m_nDxfSurfaceDivide);
    visit(kDxf, "Export mode", s.m_nDxfExportMode);
    visit(kDxf, "Curve mode", s.m_nDxfCurveMode);
    visit(kDxf, "Curve divide method", s.m_nDxfCurveDivideMethod);
    visit(kDxf, "Curve divide number", s.m_nDxfCurveDivide);
    visit(kDxf, "Curve Segment length", s.m_dDxfSegmentLength);
    visit(kDxf, "Export 2D DXF", s.m_bDxfExport2D);
    visit(kStl, "Export File Format", s.m_nStlFileFormat);
    visit(kStl, "Segment Number", s.m_nStlSegments);
    visit(kStl, "Divide Mode", s.m_nStlDivideMode);
    visit(kStl, "Tolerance", s.m_dStlTolerance);
    visit(kScs, "Interval", s.m_dScsInterval);
    visit(kScs, "Tolerance", s.m_dScsTolerance);
    visit(kQdw, "Plane Mode", s.m_nQdwPlaneMode);
    visit(kQdw, "Position", s.m_nQdwPosition);
    visit(kQdw, "Reverse", s.m_bQdwReverse);
    visit(kQdw, "Select Frame", s.m_nQdwSelectFrame);
    visit(kQdw, "Hidden Mode", s.m_nQdwHiddenMode);
    visit(kQdw, "Hidden Line", s.m_nQdwHiddenLine);
    visit(kQdw, "Offset Length", s.m_dQdwOffsetLength);
    visit(kQdw, "Surface Divide Number", s.m_nQdwSurfaceDivide);
    visit(kQdw, "Curve Divide Number", s.m_nQdwCurveDivide);
    // The array is spread over numbered keys starting at "Draw Type 0". The formatted string lives
    // until the visit call returns, long enough for its c_str().
    for (int type = 0; type < kQdwDrawTypes; ++type)
        visit(kQdw, FormatString("Draw Type %d", type).c_str(), s.m_anQdwDrawType[type]);
    visit(kHiddenWire, "Sensitivity", s.m_nHwSensitivity);
    visit(kHiddenWire, "Thinning", s.m_bHwThinning);
    visit(kHiddenWire, "Antialias", s.m_bHwAntialias);
    visit(kHiddenWire, "Resolution", s.m_nHwResolution);
}

template <class Visit>
void VisitDimensionKeys(CSystemSettings& s, const Visit& visit)
{
    // Loading these changes only the settings object; new dimensions follow once
    // ApplySettingsToDisplay has copied the values to CDimension3D::newStyle.
    visit(kDimension, "String Height", s.m_dDimStringHeight);
    visit(kDimension, "String Width", s.m_dDimStringWidth);
    visit(kDimension, "Arrow Size", s.m_dDimArrowSize);
    visit(kDimension, "Leg Offset", s.m_dDimLegOffset);
    visit(kDimension, "Head Offset", s.m_dDimHeadOffset);
    visit(kDimension, "Arrow Start", s.m_nDimArrowStart);
    visit(kDimension, "Arrow End", s.m_nDimArrowEnd);
    visit(kDimension, "Display Mode", s.m_nDimDisplayMode);
}

} // namespace

// Runs in the constructor, before any load, because the loaders use the present values as their
// fallback. It fills all attributes, including 15 and 16, which no key ever replaces.
void CSystemSettings::SetDisplayDefaults()
{
    for (int index = 0; index < kAttributeCount; ++index) {
        const AttributeDefault& d = kAttributeDefaults[index];
        m_attribute[index] = CAttribute(CColor(d.red, d.green, d.blue, d.alpha), d.style, d.width, d.line);
    }
    for (int index = 0; index < kIndexColorCount; ++index)
        m_crIndexColor[index] = kIndexColorDefaults[index];
    // Walks the rows but stores by index, since the two orders differ.
    for (const SwitchKey& row : kDisplaySwitchKeys)
        m_nDisplaySwitch[row.index] = row.defaultValue;
}

BOOL CSystemSettings::LoadAttributes()
{
    // A FALSE from ReadAttributeSetting only means that the key held nothing and the default
    // stays, so the result is not needed.
    for (const IndexedKey& row : kAttributeKeys)
        ReadAttributeSetting(kAttribute, row.key, &m_attribute[row.index]);
    return TRUE;
}

BOOL CSystemSettings::SaveAttributes()
{
    // Each of the 17 attributes is written through its own CRegistry; the batch in the report
    // gathers them into one write of the file.
    const SettingsWriteReport report;
    for (const IndexedKey& row : kAttributeKeys)
        WriteAttributeSetting(kAttribute, row.key, &m_attribute[row.index]);
    return TRUE;
}

BOOL CSystemSettings::LoadColors()
{
    // The present colour goes in as the fallback and comes back unchanged when its key is missing.
    for (int index = 0; index < kIndexColorCount; ++index)
        m_crIndexColor[index] = ReadColorSetting(kColor, IndexColorKey(index), m_crIndexColor[index]);
    return TRUE;
}

// Writes the whole table, including colours still at their defaults, so later loads take them from
// the file.
BOOL CSystemSettings::SaveColors()
{
    const SettingsWriteReport report;
    for (int index = 0; index < kIndexColorCount; ++index)
        WriteColorSetting(kColor, IndexColorKey(index), m_crIndexColor[index]);
    return TRUE;
}

BOOL CSystemSettings::LoadDisplaySwitches()
{
    CRegistry registry;
    const SettingReader read(registry);
    // Any number that fits is accepted, not just 0 and 1; a garbled text keeps the switch as it
    // was.
    for (const SwitchKey& row : kDisplaySwitchKeys)
        read(kDisplaySwitch, row.key, m_nDisplaySwitch[row.index]);
    return TRUE;
}

BOOL CSystemSettings::SaveDisplaySwitches()
{
    const SettingsWriteReport report;
    CRegistry registry;
    // Uses the same rows as the loader, so each switch returns to the index it came from.
    for (const SwitchKey& row : kDisplaySwitchKeys)
        registry.WriteInt(kDisplaySwitch, row.key, m_nDisplaySwitch[row.index]);
    return TRUE;
}

BOOL CSystemSettings::LoadDisplayOption()
{
    CRegistry registry;
    const SettingReader read(registry);
    // The placement mode is reached only through its getter and setter, so it is read by way of a
    // local. Starting from the current mode means a missing key sets the same mode again.
    int placement = GetPlacementMode();
    read(kDisplayOption, "Dialog Position", placement);
    read(kDisplayOption, "Display Precision", m_nDisplayPrecision);
    SetPlacementMode(placement);
    return TRUE;
}

BOOL CSystemSettings::SaveDisplayOption()
{
    const SettingsWriteReport report;
    CRegistry registry;
    registry.WriteInt(kDisplayOption, "Dialog Position", GetPlacementMode());
    registry.WriteInt(kDisplayOption, "Display Precision", m_nDisplayPrecision);
    return TRUE;
}

// Covers all five export sections in one pass; each key falls back on its own, so one bad value
// does not affect the rest.
BOOL CSystemSettings::LoadInterface()
{
    CRegistry registry;
    VisitInterfaceKeys(*this, SettingReader(registry));
    return TRUE;
}

// The one saver in this file that SaveAll also calls. There its report is nested, so the file
// write and any message wait for SaveAll's own report; called alone, it does both itself.
BOOL CSystemSettings::SaveInterface()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitInterfaceKeys(*this, SettingWriter(registry));
    return TRUE;
}

BOOL CSystemSettings::LoadPrint()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kPrint, "Background", m_bPrintBackground);
    // The colour is one text of three numbers, which SettingReader has no form for, so it goes
    // through ReadColorSetting with the present colour as fallback.
    m_crPrintBackground = ReadColorSetting(kPrint, "Background Color", m_crPrintBackground);
    read(kPrint, "Grid", m_bPrintGrid);
    return TRUE;
}

// Stores the flags as numbers and the colour as text, mirroring LoadPrint; a key changed in one
// must be changed in the other.
BOOL CSystemSettings::SavePrint()
{
    const SettingsWriteReport report;
    CRegistry registry;
    registry.WriteInt(kPrint, "Background", m_bPrintBackground);
    WriteColorSetting(kPrint, "Background Color", m_crPrintBackground);
    registry.WriteInt(kPrint, "Grid", m_bPrintGrid);
    return TRUE;
}

BOOL CSystemSettings::Load3DDimension()
{
    CRegistry registry;
    VisitDimensionKeys(*this, SettingReader(registry));
    return TRUE;
}

BOOL CSystemSettings::Save3DDimension()
{
    // Must outlive the registry writes below, so that a failure in any of them is seen when it is
    // destroyed.
    const SettingsWriteReport report;
    CRegistry registry;
    VisitDimensionKeys(*this, SettingWriter(registry));
    return TRUE;
}

// The size reaches the screen only when ApplySettingsToDisplay copies it to the axis indicator.
BOOL CSystemSettings::LoadCompassInfo()
{
    CRegistry registry;
    const SettingReader read(registry);
    read(kCompass, "Size", m_nCompassSize);
    return TRUE;
}

BOOL CSystemSettings::SaveCompassInfo()
{
    const SettingsWriteReport report;
    // The temporary registry is gone at the end of this statement, before the report closes its
    // batch.
    CRegistry().WriteInt(kCompass, "Size", m_nCompassSize);
    return TRUE;
}
