/*
 * Reads the annotation sections of the 2D settings file into attribute structures for dimensions,
 * leaders and balloons. Each reader wraps its section in a CSettingsSection, begins with a
 * default-constructed structure and passes each field to a read call that tests the value. The
 * readers share no state, so they can be called in any order. Lengths come back as written in the
 * file; the drawing scale is applied later by the entities that use them.
 */
#include "AnnotationSettings.h"

#include "IniFile.h"
#include "SettingsSection.h"

#include <optional>
#include <string>

namespace {

// Smallest size that counts as a real length. Its negative serves as the bound where zero has to
// pass.
constexpr double kLength = 1e-6;

}  // namespace

tagDimAttr ReadDimensionSettings(const CIniFile& settings)
{
    const CSettingsSection read(settings, "Dimension");
    tagDimAttr attr;
    read.RealAbove("StrHeight", kLength, attr.StrHeight);
    read.RealAbove("StrWidth", kLength, attr.StrWidth);
    // With the bound at -1e-6 a spacing of 0 is accepted, while a StrHeight of 0 is rejected and
    // leaves the built-in height.
    read.RealAbove("StrPitch", -kLength, attr.StrPitch);
    read.RealAbove("StrOffset", -kLength, attr.StrOffset);
    read.WholeNotNegative("Comma", attr.Comma);
    read.WholeNotNegative("Bold", attr.Bold);
    read.WholeNotNegative("Italic", attr.Italic);
    read.WholeNotNegative("ColPoint", attr.ColPoint);
    read.WholeNotNegative("ZeroSuppress", attr.ZeroSuppress);
    read.Name("Font", attr.Font);
    read.Flag("ShiftJis", attr.ShiftJis);
    read.WholeNotNegative("StartMarkType", attr.StartMarkType);
    read.WholeNotNegative("EndMarkType", attr.EndMarkType);
    read.WholeNotNegative("InsideMarkType", attr.InsideMarkType);
    read.RealAbove("MarkCircle", kLength, attr.MarkCircle);
    read.RealAbove("MarkArrow", kLength, attr.MarkArrow);
    read.RealAbove("MarkLine", kLength, attr.MarkLine);
    read.RealAbove("MarkSlant", kLength, attr.MarkSlant);
    read.WholeNotNegative("StartPickLine", attr.StartPickLine);
    read.WholeNotNegative("EndPickLine", attr.EndPickLine);
    read.WholeNotNegative("InsidePickLine", attr.InsidePickLine);
    read.RealNotNegative("TopDistance", attr.TopDistance);
    read.RealNotNegative("LegDistance", attr.LegDistance);
    read.RealAbove("LeftLength", kLength, attr.LeftLength);
    read.RealAbove("RightLength", kLength, attr.RightLength);
    read.RealAbove("DimPitch", kLength, attr.DimPitch);
    read.WholeNotNegative("ParentChild", attr.ParentChild);
    // Set whatever the section held, so a section without a single key still yields valid
    // attributes.
    attr.AttrValid = 1;
    return attr;
}

tagLeaderAttr ReadLeaderSettings(const CIniFile& settings)
{
    const CSettingsSection read(settings, "PICKUP");
    tagLeaderAttr attr;
    read.RealAbove("PickUpStrHight", kLength, attr.PickUpStrHight);
    read.RealAbove("PickUpStrWidth", kLength, attr.PickUpStrWidth);
    // Unlike StrPitch of a dimension, a spacing of 0 does not pass here; the built-in one stays.
    read.RealAbove("PickUpStrPitch", kLength, attr.PickUpStrPitch);
    read.RealAbove("PickUpStrOffset", kLength, attr.PickUpStrOffset);
    read.WholeNotNegative("PickUpBold", attr.PickUpBold);
    read.WholeNotNegative("PickUpItalic", attr.PickUpItalic);
    read.WholeNotNegative("PickUpDecimal", attr.PickUpDecimal);
    read.Name("PickUpFont", attr.PickUpFont);
    read.Flag("PickUpShiftJis", attr.PickUpShiftJis);
    read.RealAbove("PickUpArrow", kLength, attr.PickUpArrow);
    read.RealAbove("PickUpCircle", kLength, attr.PickUpCircle);
    read.WholeNotNegative("PickUpType", attr.PickUpType);
    return attr;
}

Dr2dBalloonSettings ReadBalloonSettings(const CIniFile& settings)
{
    const CSettingsSection read(settings, "Balloon");
    Dr2dBalloonSettings balloon;
    // A missing key becomes 0, fails the test below and ends as 5, just as a written 0 does.
    const double radius = read.Real("Radius").value_or(0.0);
    balloon.radius = radius > kLength ? radius : 5.0;
    // A missing key becomes 0, which lies in the range and is kept; a written 7 lies outside and
    // becomes 2.
    const long long lineWidth = read.Whole("LineWidth").value_or(0);
    balloon.lineWidth = lineWidth >= 0 && lineWidth <= 4 ? int(lineWidth) : 2;
    // The file holds bare hexadecimal digits, so the prefix is added before parsing: FF is read as
    // 255. Text that gives no number keeps the built-in colour.
    if (const std::optional<std::string> color = read.Text("Color"))
        balloon.color = COLORREF(ProfileNumber("0x" + *color).value_or(balloon.color));
    if (const std::optional<long long> circle = read.Whole("Circle")) balloon.circle = int(*circle);
    return balloon;
}
