// The sections of the 2D settings file: one reader and one writer each.
#include "2D/CDr2dObj.h"

#include "AnnotationSettings.h"
#include "IniFile.h"
#include "KernelTolerance.h"
#include "MessageService.h"
#include "SettingsSection.h"
#include "shell/SystemSettings.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <sstream>

namespace {

// Lower bound for lengths and widths taken from the file. In ReadLineStyles a number must exceed
// it to replace the current one, so 0, negatives and unreadable words leave the pattern as it was.
constexpr double kLength = 1e-6;
constexpr double kDegreesToRadians = 3.141592653589793 / 180.0;

// A value read as its key's default text when the key is missing.
std::optional<long long> WholeOr(const CSettingsSection& read, const char* key, const char* fallback)
{
    // Both returns carry a value, the second because value_or(0) turns an unreadable default text
    // into 0. Callers therefore dereference the result without testing it.
    if (const std::optional<long long> value = read.Whole(key)) return value;
    return ProfileNumber(fallback).value_or(0);
}

double RealOr(const CSettingsSection& read, const char* key, double fallback)
{
    return read.Real(key).value_or(fallback);
}

// A whole number within [lo, hi], else the fallback.
int InRangeOr(long long value, int lo, int hi, int fallback)
{
    // The range is tested before the cast, so a huge number in the file cannot wrap into the valid
    // range: 4294967297 gives the fallback and not 1. The fallback itself is not checked against
    // the range.
    return value >= lo && value <= hi ? int(value) : fallback;
}

// A length that is not a valid one (magnitude within the tolerance, or negative) gives the fallback.
double ValidLengthOr(double value, double fallback)
{
    // A stored 0 and a stored -5 both give the fallback, while an ordinary positive length passes
    // unchanged. There is no upper limit.
    return std::fabs(value) <= dbTolerance || value < -dbEps ? fallback : value;
}

// A snap bit: kept when the key is missing, cleared by 0, set by any other number.
void SnapBit(const CSettingsSection& read, const char* key, int bit, int& word)
{
    // With word 0x6, a stored 0 for bit 0x4 leaves 0x2, and a stored 1 or 7 leaves 0x6. Other bits
    // are untouched, so several keys can share one word.
    if (const std::optional<long long> value = read.Whole(key)) word = *value ? word | bit : word & ~bit;
}

// A flag read with its default text: 0 or 1, anything else kept.
void DefaultFlag(const CSettingsSection& read, const char* key, const char* fallback, int& field)
{
    // A missing key and a bad number behave differently. Without the key the field takes the
    // default text, even if the caller had set it otherwise; a stored 7 leaves the caller's value
    // standing.
    const long long value = *WholeOr(read, key, fallback);
    if (value == 0 || value == 1) field = int(value);
}

void HexColor(const CSettingsSection& read, const char* key, COLORREF& color)
{
    // The file holds bare hex digits, so the prefix is added to have them parsed as hexadecimal. A
    // COLORREF keeps red in its lowest byte, which makes "0000FF" red and "FF0000" blue. Missing
    // or unreadable text leaves the colour unchanged.
    if (const std::optional<std::string> text = read.Text(key))
        if (const std::optional<long long> value = ProfileNumber("0x" + *text)) color = COLORREF(*value);
}

// The warning of the writers that check their write.
void WarnUnwritten(int error)
{
    AfxMessageBox(FormatString("設定値の登録に失敗しました。(%d)", error).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

CString Int(int value) { return FormatString("%d", value); }
// Writes six decimals: 2.5 becomes "2.500000", and anything finer than a millionth is rounded
// away, so 0.1234567 comes back as 0.123457.
CString Real(double value) { return FormatString("%f", value); }
CString Color(COLORREF value) { return FormatString("%06lX", (unsigned long)value); }

}  // namespace

CIniFile CDr2dObj::LoadProfile(int* osError) const
{
    // The path is taken afresh from the system settings on each load, so a changed template file
    // takes effect at the next read or write. Rewrite relies on this too, since it saves to the
    // path set here.
    m_strProfilePath = g_cSystemSettings.m_strTemplateFile;
    CIniFile profile;
    int error = 0;
    // A failed load without a code is reported as EIO. Rewrite recognises failure by a non-zero
    // code, so a 0 here would let it save over a file it had not read. The readers pass no osError
    // and go on with whatever the profile holds.
    if (!profile.Load(m_strProfilePath.c_str(), &error) && osError) *osError = error ? error : EIO;
    return profile;
}

// A file that exists but cannot be read is not replaced.
BOOL CDr2dObj::Rewrite(const std::function<void(CIniFile&)>& edit, int* osError) const
{
    int error = 0;
    // The whole file is loaded, edited and saved, so keys that the edit does not touch keep their
    // text. On a load error the edit is not run and nothing is saved.
    CIniFile profile = LoadProfile(&error);
    if (error) {
        if (osError) *osError = error;
        return FALSE;
    }
    edit(profile);
    const BOOL written = profile.Save(m_strProfilePath.c_str(), &error);
    // The code is handed out after a successful save as well, so callers should judge the outcome
    // by the return value.
    if (osError) *osError = error;
    return written;
}

// ---- "Search"

void CDr2dObj::ReadSearchSettings(SnapSettings& snap) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "Search");
    // These six keys share snap.mode, one bit each. They start from the caller's value, so a key
    // missing from the file keeps the bit it had.
    SnapBit(read, "Cross", 0x100, snap.mode);
    SnapBit(read, "Edge", 0x4, snap.mode);
    SnapBit(read, "OnLine", 0x200, snap.mode);
    SnapBit(read, "Grid", 0x2, snap.mode);
    SnapBit(read, "Center", 0x10, snap.mode);
    SnapBit(read, "DisableFree", 0x1, snap.mode);
    read.AnyWhole("Area", snap.aperture);
    const auto target = [&](const char* key, int bit) {
        // Unlike the mode bits, a missing key here counts as "1" and sets the bit. With targets 0
        // and a file holding nothing but Hojyo=0, the result is 0x400 | 0x1000 = 0x1400.
        snap.targets = *WholeOr(read, key, "1") ? snap.targets | bit : snap.targets & ~bit;
    };
    target("Origin", 0x400);
    target("Hojyo", 0x800);
    target("Waku", 0x1000);
    read.AnyWhole("CurType", snap.cursorType);
    read.AnyWhole("Navi", snap.preview);
    read.AnyWhole("Speed", snap.previewDelay);
    // An aperture or a delay below 0 counts as 0.
    snap.aperture = std::max(snap.aperture, 0);
    snap.previewDelay = std::max(snap.previewDelay, 0);
}

BOOL CDr2dObj::WriteSearchSettings(const SnapSettings& snap, BOOL bAll) const
{
    return Rewrite([&](CIniFile& profile) {
        // Each bit goes out as its own 0 or 1 and not as the mask: mode 0x104 writes 1 for Cross
        // and Edge and 0 for the other four. The masks must match those in ReadSearchSettings.
        const auto bit = [&](const char* key, int mask) { profile.SetString("Search", key, Int(snap.mode & mask ? 1 : 0).c_str()); };
        bit("Cross", 0x100);
        bit("Edge", 0x4);
        bit("Online", 0x200);
        bit("Grid", 0x2);
        bit("Center", 0x10);
        bit("DisableFree", 0x1);
        profile.SetString("Search", "Area", Int(snap.aperture).c_str());
        // This leaves the lambda, not the method: Rewrite still saves the snap bits and the
        // aperture. The keys below then keep the text they already have in the file.
        if (!bAll) return;
        profile.SetString("Search", "Origin", Int(snap.targets & 0x400 ? 1 : 0).c_str());
        profile.SetString("Search", "Hojyo", Int(snap.targets & 0x800 ? 1 : 0).c_str());
        profile.SetString("Search", "Waku", Int(snap.targets & 0x1000 ? 1 : 0).c_str());
        profile.SetString("Search", "CurType", Int(snap.cursorType).c_str());
        profile.SetString("Search", "Navi", Int(snap.preview).c_str());
        profile.SetString("Search", "Speed", Int(snap.previewDelay).c_str());
    });
}

// ---- "LineStyle" and "PrintPenWidth"

namespace {

// Ties a line style's key to the number of leading slots it uses in its row of the pattern array.
// The rows are all kLinePatternEntries long, and slots past entries are neither read nor written.
struct PatternKey {
    const char* key;
    int entries;
};
// The position in this table is the row number in the pattern array, so reordering it would attach
// stored patterns to other line types.
const PatternKey kPatternKeys[kLinePatternCount] = {
    {"DOTLineStyle", 2}, {"SDHLineStyle", 2}, {"LDHLineStyle", 2}, {"S1CLineStyle", 4},
    {"L1CLineStyle", 4}, {"S2CLineStyle", 6}, {"L2CLineStyle", 6},
};
// Indexed like the widths array; the order here decides which width a key fills.
const char* const kPrintWidthKeys[kPrintWidthCount] = {
    "PrintThinWidth", "PrintMidThinWidth", "PrintMiddleWidth", "PrintMidThickWidth", "PrintThickWidth",
};

}  // namespace

void CDr2dObj::ReadLineStyles(double patterns[kLinePatternCount * kLinePatternEntries]) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "LineStyle");
    for (int i = 0; i < kLinePatternCount; ++i) {
        const std::optional<std::string> text = read.Text(kPatternKeys[i].key);
        // A style without a key keeps its whole row, and the remaining styles are still read.
        if (!text) continue;
        std::istringstream numbers(*text);
        std::string word;
        // Row 3, S1CLineStyle, takes at most four numbers. From "5 0 2" it replaces entries 0 and
        // 2; the 0 is too small to be taken and entry 3 has no word, so those two keep their
        // values. Further words are ignored.
        for (int entry = 0; entry < kPatternKeys[i].entries && numbers >> word; ++entry) {
            const double value = std::atof(word.c_str());
            if (value > kLength) patterns[i * kLinePatternEntries + entry] = value;
        }
    }
}

BOOL CDr2dObj::WriteLineStyles(const double patterns[kLinePatternCount * kLinePatternEntries]) const
{
    return Rewrite([&](CIniFile& profile) {
        for (int i = 0; i < kLinePatternCount; ++i) {
            CString text;
            // The numbers are joined by single blanks, which is how ReadLineStyles splits them: a
            // two-entry style of 3 and 1 is stored as "3.000000 1.000000".
            for (int entry = 0; entry < kPatternKeys[i].entries; ++entry)
                text += (entry ? " " : "") + Real(patterns[i * kLinePatternEntries + entry]);
            profile.SetString("LineStyle", kPatternKeys[i].key, text.c_str());
        }
    });
}

void CDr2dObj::ReadPrintWidths(double widths[kPrintWidthCount]) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "PrintPenWidth");
    // Widths go through the same lower bound as the line patterns, but one number to a key.
    for (int i = 0; i < kPrintWidthCount; ++i) read.RealAbove(kPrintWidthKeys[i], kLength, widths[i]);
}

BOOL CDr2dObj::WritePrintWidths(const double widths[kPrintWidthCount]) const
{
    return Rewrite([&](CIniFile& profile) {
        for (int i = 0; i < kPrintWidthCount; ++i)
            profile.SetString("PrintPenWidth", kPrintWidthKeys[i], Real(widths[i]).c_str());
    });
}

// ---- "Dimension" and "PICKUP": records reset to their built-in values first

void CDr2dObj::ReadDimensionSettings(tagDimAttr& dimension) const
{
    // The record is replaced as a whole, so nothing the caller had in it survives. The leading ::
    // selects the free function; without it the name would find this member, which takes different
    // arguments.
    dimension = ::ReadDimensionSettings(LoadProfile());
}

BOOL CDr2dObj::WriteDimensionSettings(const tagDimAttr& d) const
{
    return Rewrite([&](CIniFile& profile) {
        // Takes finished text, so each field has to go through Int or Real according to its type,
        // while the font name is passed as it is.
        const auto set = [&](const char* key, const CString& value) { profile.SetString("Dimension", key, value.c_str()); };
        set("StrHeight", Real(d.StrHeight));
        set("StrWidth", Real(d.StrWidth));
        set("StrPitch", Real(d.StrPitch));
        set("StrOffset", Real(d.StrOffset));
        set("Comma", Int(d.Comma));
        set("Bold", Int(d.Bold));
        set("Italic", Int(d.Italic));
        set("ColPoint", Int(d.ColPoint));
        set("ZeroSuppress", Int(d.ZeroSuppress));
        set("Font", d.Font);
        set("ShiftJis", Int(d.ShiftJis));
        set("StartMarkType", Int(d.StartMarkType));
        set("EndMarkType", Int(d.EndMarkType));
        set("InsideMarkType", Int(d.InsideMarkType));
        set("MarkCircle", Real(d.MarkCircle));
        set("MarkArrow", Real(d.MarkArrow));
        set("MarkLine", Real(d.MarkLine));
        set("MarkSlant", Real(d.MarkSlant));
        set("StartPickLine", Int(d.StartPickLine));
        set("EndPickLine", Int(d.EndPickLine));
        set("InsidePickLine", Int(d.InsidePickLine));
        set("TopDistance", Real(d.TopDistance));
        set("LegDistance", Real(d.LegDistance));
        set("LeftLength", Real(d.LeftLength));
        set("RightLength", Real(d.RightLength));
        set("DimPitch", Real(d.DimPitch));
        set("ParentChild", Int(d.ParentChild));
    });
}

void CDr2dObj::ReadPickupSettings(tagLeaderAttr& pickup) const
{
    // As with the dimensions, the free function builds a new record that overwrites the caller's.
    pickup = ::ReadLeaderSettings(LoadProfile());
}

BOOL CDr2dObj::WritePickupSettings(const tagLeaderAttr& p) const
{
    return Rewrite([&](CIniFile& profile) {
        // These numbers are stored as they stand in the record. The cap on decimals is applied
        // later, by GetPickupDecimals, and does not alter the stored PickUpDecimal.
        const auto set = [&](const char* key, const CString& value) { profile.SetString("PICKUP", key, value.c_str()); };
        set("PickUpStrHight", Real(p.PickUpStrHight));
        set("PickUpStrWidth", Real(p.PickUpStrWidth));
        set("PickUpStrPitch", Real(p.PickUpStrPitch));
        set("PickUpStrOffset", Real(p.PickUpStrOffset));
        set("PickUpItalic", Int(p.PickUpItalic));
        set("PickUpBold", Int(p.PickUpBold));
        set("PickUpDecimal", Int(p.PickUpDecimal));
        set("PickUpFont", p.PickUpFont);
        set("PickUpShiftJis", Int(p.PickUpShiftJis));
        set("PickUpArrow", Real(p.PickUpArrow));
        set("PickUpCircle", Real(p.PickUpCircle));
        set("PickUpType", Int(p.PickUpType));
    });
}

// ---- "DispData" and "Color"

void CDr2dObj::ReadDisplaySettings(DisplaySettings& display) const
{
    // Fields are filled in place, not through a new record, because DisplaySettings also holds the
    // colours, which ReadColorSettings reads from another section.
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "DispData");
    read.WholeNotNegative("DispLineType", display.lineTypeMode);
    read.WholeNotNegative("DialogPos", display.dialogPos);
    read.WholeNotNegative("Decimal", display.decimal);
    read.WholeNotNegative("ScaleDisp", display.scaleDisp);
    read.RealAbove("ScalePitch", kLength, display.scalePitch);
    read.WholeNotNegative("SheetDisp", display.sheetDisp);
    read.WholeNotNegative("GridDisp", display.gridDisp);
    read.RealAbove("GridPitch", kLength, display.gridPitch);
    read.WholeNotNegative("DispText", display.dispText);
}

BOOL CDr2dObj::WriteDisplaySettings(const DisplaySettings& display) const
{
    return Rewrite([&](CIniFile& profile) {
        const auto set = [&](const char* key, const CString& value) { profile.SetString("DispData", key, value.c_str()); };
        set("DispLineType", Int(display.lineTypeMode));
        set("DialogPos", Int(display.dialogPos));
        set("Decimal", Int(display.decimal));
        set("ScaleDisp", Int(display.scaleDisp));
        set("ScalePitch", Real(display.scalePitch));
        set("SheetDisp", Int(display.sheetDisp));
        set("GridDisp", Int(display.gridDisp));
        set("GridPitch", Real(display.gridPitch));
        set("DispText", Int(display.dispText));
    });
}

void CDr2dObj::ReadColorSettings(DisplaySettings& display) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "Color");
    // A bad or missing entry affects its own colour alone; the others are still read.
    HexColor(read, "Grid", display.grid);
    HexColor(read, "Select", display.select);
    HexColor(read, "Scale", display.scale);
    HexColor(read, "Sheet", display.sheet);
    HexColor(read, "Back", display.back);
    HexColor(read, "Rubber1", display.rubber1);
    HexColor(read, "Rubber2", display.rubber2);
}

BOOL CDr2dObj::WriteColorSettings(const DisplaySettings& display) const
{
    return Rewrite([&](CIniFile& profile) {
        // Takes a COLORREF and formats it as six hex digits without a prefix, the form that
        // HexColor expects. Passing the value through Int would write decimal digits that are then
        // misread as hex.
        const auto set = [&](const char* key, COLORREF value) { profile.SetString("Color", key, Color(value).c_str()); };
        set("Grid", display.grid);
        set("Select", display.select);
        set("Scale", display.scale);
        set("Sheet", display.sheet);
        set("Back", display.back);
        set("Rubber1", display.rubber1);
        set("Rubber2", display.rubber2);
    });
}

// ---- "StringFont" and "StringAngleInfo"

void CDr2dObj::ReadTextSettings(TextSettings& text) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection font(profile, "StringFont");
    font.WholeNotNegative("Bold", text.bold);
    font.WholeNotNegative("Italic", text.italic);
    font.WholeNotNegative("Vertical", text.vertical);
    font.RealAbove("StrHeight", kLength, text.height);
    font.RealAbove("StrWidth", kLength, text.width);
    font.RealAbove("StrPitch", kLength, text.pitch);
    font.Name("StrFont", text.font);
    font.Flag("StrShiftJis", text.shiftJis);
    // The angle and its flag live in a section of their own, so they need a second reader on the
    // same loaded profile.
    const CSettingsSection angle(profile, "StringAngleInfo");
    // The file holds degrees and the record radians: a stored 90 becomes about 1.5708.
    if (const std::optional<double> degrees = angle.Real("StringAngle"); degrees && *degrees > kLength)
        text.angle = *degrees * kDegreesToRadians;
    angle.WholeNotNegative("StringAngleFlag", text.angleFlag);
}

BOOL CDr2dObj::WriteTextSettings(const TextSettings& text) const
{
    return Rewrite([&](CIniFile& profile) {
        const auto set = [&](const char* key, const CString& value) { profile.SetString("StringFont", key, value.c_str()); };
        set("Bold", Int(text.bold));
        set("Italic", Int(text.italic));
        set("Vertical", Int(text.vertical));
        set("StrHeight", Real(text.height));
        set("StrWidth", Real(text.width));
        set("StrPitch", Real(text.pitch));
        set("StrFont", text.font);
        set("StrShiftJis", Int(text.shiftJis));
        // Converts back to degrees, the reverse of ReadTextSettings: about 1.5708 is written as
        // "90.000000". Both directions must use the same constant, or the angle would drift with
        // each save and load.
        profile.SetString("StringAngleInfo", "StringAngle", Real(text.angle / kDegreesToRadians).c_str());
        profile.SetString("StringAngleInfo", "StringAngleFlag", Int(text.angleFlag).c_str());
    });
}

// ---- "Balloon", "PoliMark", "Hatch", "Polyline"

void CDr2dObj::ReadBalloonSettings(Dr2dBalloonSettings& balloon) const
{
    const CIniFile profile = LoadProfile();
    const Dr2dBalloonSettings read = ::ReadBalloonSettings(profile);
    // The colour and the circle flag stay as they are when their keys are missing.
    const CSettingsSection section(profile, "Balloon");
    // The two kept fields are worked out before balloon is overwritten, as their old values would
    // be lost afterwards. The remaining fields come from the new record, whether or not their keys
    // exist.
    const COLORREF color = section.Text("Color") ? read.color : balloon.color;
    const int circle = section.Text("Circle") ? read.circle : balloon.circle;
    balloon = read;
    balloon.color = color;
    balloon.circle = circle;
}

BOOL CDr2dObj::WriteBalloonSettings(const Dr2dBalloonSettings& balloon) const
{
    return Rewrite([&](CIniFile& profile) {
        // %g writes up to six significant digits and no trailing zeros, so 2.5 is stored as "2.5"
        // where Real would give "2.500000".
        profile.SetString("Balloon", "Radius", FormatString("%g", balloon.radius).c_str());
        profile.SetString("Balloon", "LineWidth", FormatString(" %d", balloon.lineWidth).c_str());
        profile.SetString("Balloon", "Color", Color(balloon.color).c_str());
        profile.SetString("Balloon", "Circle", FormatString(" %d", balloon.circle).c_str());
    });
}

void CDr2dObj::ReadPolyMarkSettings(PolyMarkSettings& mark) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "PoliMark");
    // The mark is an index from 0 to 7; a stored 8 or -1 selects 0. The caller's previous value
    // plays no part in this reader.
    mark.mark = InRangeOr(*WholeOr(read, "PoliMark", ""), 0, 7, 0);
    // A missing size is first read as 0.0, which ValidLengthOr rejects, so missing, zero and
    // negative sizes all end as 8.0.
    mark.size = ValidLengthOr(RealOr(read, "pMarkSize", 0.0), 8.0);
    mark.leader = InRangeOr(*WholeOr(read, "pMarkLeader", ""), 0, 1, 0);
}

BOOL CDr2dObj::WritePolyMarkSettings(const PolyMarkSettings& mark) const
{
    return Rewrite([&](CIniFile& profile) {
        profile.SetString("PoliMark", "PoliMark", Int(mark.mark).c_str());
        profile.SetString("PoliMark", "pMarkSize", FormatString(" %g", mark.size).c_str());
        profile.SetString("PoliMark", "pMarkLeader", Int(mark.leader).c_str());
    });
}

void CDr2dObj::ReadHatchSettings(HatchSettings& hatch) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "Hatch");
    // The 0.1 appears twice because it covers two cases: the inner one a missing key, the outer
    // one a stored length that is not usable.
    hatch.spacing1 = ValidLengthOr(RealOr(read, "Vspace", 0.1), 0.1);
    hatch.spacing2 = ValidLengthOr(RealOr(read, "Hspace", 0.1), 0.1);
    // The angle has no range check, so a negative one or one beyond a full turn is taken as
    // stored.
    hatch.angle = RealOr(read, "Angle", 0.0);
    // The three choices are forced into their ranges, since they are stored as plain numbers that
    // may have been edited by hand. Anything outside becomes 0, the same as a missing key.
    hatch.anglePreset = InRangeOr(*WholeOr(read, "Type", "0"), 0, 3, 0);
    hatch.lineKind = InRangeOr(*WholeOr(read, "Pattern", "0"), 0, 3, 0);
    hatch.penTypeIndex = InRangeOr(*WholeOr(read, "LineType", "0"), 0, 7, 0);
}

BOOL CDr2dObj::WriteHatchSettings(const HatchSettings& hatch) const
{
    int error = 0;
    const BOOL written = Rewrite(
        [&](CIniFile& profile) {
            profile.SetString("Hatch", "Vspace", FormatString("%g", hatch.spacing1).c_str());
            profile.SetString("Hatch", "Hspace", FormatString("%g", hatch.spacing2).c_str());
            profile.SetString("Hatch", "Angle", FormatString("%g", hatch.angle).c_str());
            profile.SetString("Hatch", "Type", Int(hatch.anglePreset).c_str());
            profile.SetString("Hatch", "Pattern", Int(hatch.lineKind).c_str());
            profile.SetString("Hatch", "LineType", Int(hatch.penTypeIndex).c_str());
        },
        &error);
    // The user is told here, and the caller still gets FALSE, so callers need not show a second
    // message. After a failed load the code comes from LoadProfile, otherwise from the save.
    if (!written) WarnUnwritten(error);
    return written;
}

void CDr2dObj::ReadPatternSettings(HatchSettings& hatch) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "Hatch");
    // Shares the "Hatch" section and the HatchSettings record with ReadHatchSettings, but each
    // fills different fields, so both are needed for a complete record. The index runs from 0 to
    // 14.
    hatch.patternIndex = InRangeOr(*WholeOr(read, "Pattern2", "0"), 0, 14, 0);
    hatch.patternSize = ValidLengthOr(RealOr(read, "Size", 10.0), 10.0);
}

BOOL CDr2dObj::WritePatternSettings(const HatchSettings& hatch) const
{
    // The keys that WriteHatchSettings puts in the same section survive, because Rewrite edits the
    // loaded file and this edit sets two keys.
    return Rewrite([&](CIniFile& profile) {
        profile.SetString("Hatch", "Pattern2", Int(hatch.patternIndex).c_str());
        profile.SetString("Hatch", "Size", FormatString("%g", hatch.patternSize).c_str());
    });
}

void CDr2dObj::ReadPolylineSettings(TessellationSettings& tessellation) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "Polyline");
    read.AnyWhole("Tess method", tessellation.method);
    read.AnyWhole("Divide number", tessellation.divideNumber);
    // GetDisplayStyle passes this tolerance on as curveTolerance, so it reaches drawing code as
    // well as the settings record.
    read.AnyReal("Tolerance", tessellation.tolerance);
}

// ---- "Exchange" and "ZumenInfo"

void CDr2dObj::ReadExchangeSettings(ExchangeSettings& x) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "Exchange");
    DefaultFlag(read, "nExcLayIso", "1", x.layIso);
    // Here the default text and the fallback agree, so a missing key and a bad number both give 2.
    x.layIsoMode = InRangeOr(*WholeOr(read, "nExcLayIsomode", "2"), 0, 3, 2);
    DefaultFlag(read, "nExcLayFront", "1", x.layFront);
    DefaultFlag(read, "nExcLayTop", "1", x.layTop);
    DefaultFlag(read, "nExcLayUnder", "0", x.layUnder);
    DefaultFlag(read, "nExcLayLeft", "0", x.layLeft);
    DefaultFlag(read, "nExcLayRight", "1", x.layRight);
    DefaultFlag(read, "nExcLayBack", "0", x.layBack);
    DefaultFlag(read, "nExcHideMode", "1", x.hideMode);
    // Here they differ: a missing key gives 4, while a number outside 0 to 4 gives 0. Keep the two
    // apart when changing either default.
    x.hideType = InRangeOr(*WholeOr(read, "nExcHideType", "4"), 0, 4, 0);
    const long long division = *WholeOr(read, "nExcHideEdiv", "8");
    // The upper test comes before the cast, so a number too large for an int gives 8 and is not
    // cut down to some other value. Zero and negative divisions give 8 too.
    x.hideEdgeDivision = division > 0 && division <= INT_MAX ? int(division) : 8;
    // Unlike the DefaultFlag fields, a stored number other than 0 or 1 gives 0 here and does not
    // keep the caller's value.
    x.hideEdge = InRangeOr(*WholeOr(read, "bExcHideEdge", "0"), 0, 1, 0);
    DefaultFlag(read, "bExcDrawDim", "0", x.drawDimensions);
    DefaultFlag(read, "bExcGroup", "0", x.group);
    x.size = InRangeOr(*WholeOr(read, "nExcSize", "0"), 0, 3, 0);
    // The two distances fall back to the values passed in and are not range-checked, so negative
    // ones are kept.
    x.layDx = RealOr(read, "dExcLayDx", x.layDx);
    x.layDy = RealOr(read, "dExcLayDy", x.layDy);
}

BOOL CDr2dObj::WriteExchangeSettings(const ExchangeSettings& x) const
{
    return Rewrite([&](CIniFile& profile) {
        const auto set = [&](const char* key, int value) { profile.SetString("Exchange", key, Int(value).c_str()); };
        set("nExcLayIso", x.layIso);
        set("nExcLayIsomode", x.layIsoMode);
        set("nExcLayFront", x.layFront);
        set("nExcLayTop", x.layTop);
        set("nExcLayUnder", x.layUnder);
        set("nExcLayLeft", x.layLeft);
        set("nExcLayRight", x.layRight);
        set("nExcLayBack", x.layBack);
        set("nExcHideMode", x.hideMode);
        set("nExcHideType", x.hideType);
        set("nExcHideEdiv", x.hideEdgeDivision);
        set("bExcHideEdge", x.hideEdge);
        set("bExcDrawDim", x.drawDimensions);
        set("bExcGroup", x.group);
        set("nExcSize", x.size);
        // The distances are reals, so they bypass the set helper, which takes an int and would cut
        // off their decimals.
        profile.SetString("Exchange", "dExcLayDx", Real(x.layDx).c_str());
        profile.SetString("Exchange", "dExcLayDy", Real(x.layDy).c_str());
    });
}

void CDr2dObj::ReadDrawingInfoSettings(Dr2dDrawingDefaults& drawing) const
{
    const CIniFile profile = LoadProfile();
    const CSettingsSection read(profile, "ZumenInfo");
    drawing.scaleNumerator = InRangeOr(*WholeOr(read, "ScaleNumerator", "1"), 1, 100, 1);
    // A file with neither scale key gives 1 to 50. A stored denominator outside 1 to 100000, such
    // as 0, gives 1 instead. Neither word can end as 0, so the scale can be divided either way.
    drawing.scaleDenominator = InRangeOr(*WholeOr(read, "ScaleDenominator", "50"), 1, 100000, 1);
    // A missing paper code gives 4, one outside 0 to 12 gives 0.
    drawing.paperCode = InRangeOr(*WholeOr(read, "PaperForm", "4"), 0, 12, 0);
    drawing.orientation = InRangeOr(*WholeOr(read, "PaperDirection", "0"), 0, 1, 0);
    // Width and height are checked separately, so one bad value is replaced without touching the
    // other: a width of 0 with a height of 420 gives 297 by 420.
    drawing.paperWidth = ValidLengthOr(RealOr(read, "PaperWidth", 297.0), 297.0);
    drawing.paperHeight = ValidLengthOr(RealOr(read, "PaperHeight", 210.0), 210.0);
}

BOOL CDr2dObj::WriteDrawingInfoSettings(const Dr2dDrawingDefaults& drawing) const
{
    int error = 0;
    const BOOL written = Rewrite(
        [&](CIniFile& profile) {
            profile.SetString("ZumenInfo", "ScaleNumerator", Int(drawing.scaleNumerator).c_str());
            profile.SetString("ZumenInfo", "ScaleDenominator", Int(drawing.scaleDenominator).c_str());
            profile.SetString("ZumenInfo", "PaperForm", Int(drawing.paperCode).c_str());
            profile.SetString("ZumenInfo", "PaperDirection", Int(drawing.orientation).c_str());
            // The sizes are written with %g, so 297 is stored as "297"; beyond six significant
            // digits the value is rounded.
            profile.SetString("ZumenInfo", "PaperWidth", FormatString("%g", drawing.paperWidth).c_str());
            profile.SetString("ZumenInfo", "PaperHeight", FormatString("%g", drawing.paperHeight).c_str());
        },
        &error);
    // A failed write is shown to the user and also returned as FALSE.
    if (!written) WarnUnwritten(error);
    return written;
}

double CDr2dObj::ReadProfileDouble(const char* section, const char* key, double value) const
{
    const CIniFile profile = LoadProfile();
    // The value passed in is the result when the key is missing or unreadable. Each call loads the
    // file again, so a group of keys is better read through one CSettingsSection.
    return CSettingsSection(profile, section).Real(key).value_or(value);
}

BOOL CDr2dObj::WriteProfileDouble(const char* section, const char* key, double value) const
{
    // Changes one key and saves the whole file; the number is rounded to six decimals by Real.
    return Rewrite([&](CIniFile& profile) { profile.SetString(section, key, Real(value).c_str()); });
}
