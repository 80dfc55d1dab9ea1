// Sections "CompanyInfo", "CompanyText", "Letterpane" and "RenderCommand".
#include "Registry.h"
#include "SettingsFileReport.h"
#include "shell/SystemSettings.h"
#include "shell/SystemSettingsInternal.h"

namespace {

// These are the names used in the settings file, such as "Letterpane" for the text frame. Changing
// one would leave the values already saved under the old name unread.
constexpr const char* kCompanyInfo = "CompanyInfo";
constexpr const char* kCompanyText = "CompanyText";
constexpr const char* kTextFrame = "Letterpane";
constexpr const char* kRenderCommand = "RenderCommand";

// The keys of each section in file order; visit is a SettingReader or a SettingWriter.

template <class Visit>
void VisitCompanyInfoKeys(CSystemSettings& s, const Visit& visit)
{
    // One list serves both directions: the reader overwrites the member and the writer stores it,
    // so loading and saving cannot drift apart. A new field needs one line here.
    visit(kCompanyInfo, "Name", s.m_strCompanyName);
    visit(kCompanyInfo, "Address", s.m_strCompanyAddress);
    visit(kCompanyInfo, "Tel", s.m_strCompanyTel);
    visit(kCompanyInfo, "Fax", s.m_strCompanyFax);
    visit(kCompanyInfo, "Note1", s.m_strCompanyNote1);
    visit(kCompanyInfo, "Note2", s.m_strCompanyNote2);
}

template <class Visit>
void VisitTextSetupKeys(const char* section, tagTextSetup& setup, const Visit& visit)
{
    // The section is a parameter because the company text and the text frame both store such a
    // setup.
    visit(section, "HorzPosition", setup.HorzPosition);
    visit(section, "VertPosition", setup.VertPosition);
    visit(section, "Writing", setup.Writing);
}

// The stored fields of a font setup; each key is the field's name followed by the suffix. The
// other bytes of the record keep what they hold.
template <class Visit>
void VisitFontSetupKeys(const char* section, const CString& suffix, tagFontSetup& setup, const Visit& visit)
{
    // With suffix "2", "Color" becomes "Color2"; an empty suffix leaves the name unchanged. The
    // returned string is a temporary, so its c_str() is valid only during the visit call it is
    // passed to.
    const auto key = [&suffix](const char* name) { return name + suffix; };
    LOGFONT& font = setup.lf;
    visit(section, key("Color").c_str(), setup.Color);
    visit(section, key("EdgeColor").c_str(), setup.EdgeColor);
    visit(section, key("ShadowColor").c_str(), setup.ShadowColor);
    visit(section, key("Edge").c_str(), setup.Edge);
    visit(section, key("Shadow").c_str(), setup.Shadow);
    visit(section, key("Height").c_str(), font.lfHeight);
    visit(section, key("Width").c_str(), font.lfWidth);
    visit(section, key("HorzHeight").c_str(), setup.HorzHeight);
    visit(section, key("HorzWidth").c_str(), setup.HorzWidth);
    visit(section, key("Escapement").c_str(), font.lfEscapement);
    visit(section, key("Orientation").c_str(), font.lfOrientation);
    visit(section, key("Weight").c_str(), font.lfWeight);
    visit(section, key("Italic").c_str(), font.lfItalic);
    visit(section, key("CharSet").c_str(), font.lfCharSet);
    visit(section, key("FaceName").c_str(), font.lfFaceName);
}

// The text setup, then per line its text, its side value and its font, each key ending in the
// line number.
template <class Visit>
void VisitCompanyTextKeys(CSystemSettings& s, const Visit& visit)
{
    // These keys carry no line number, as one setup is shared by all the lines.
    VisitTextSetupKeys(kCompanyText, s.m_companyTextSetup, visit);
    for (int line = 0; line < kCompanyTextLines; ++line) {
        // Lines count from 0, so the second line is stored under "Text1", "Side1", "Color1" and so
        // on.
        const CString suffix = FormatString("%d", line);
        visit(kCompanyText, ("Text" + suffix).c_str(), s.m_strCompanyText[line]);
        visit(kCompanyText, ("Side" + suffix).c_str(), s.m_nCompanySide[line]);
        VisitFontSetupKeys(kCompanyText, suffix, s.m_companyFont[line], visit);
    }
}

template <class Visit>
void VisitTextFrameKeys(CSystemSettings& s, const Visit& visit)
{
    visit(kTextFrame, "Unit", s.m_nTextFrameUnit);
    VisitTextSetupKeys(kTextFrame, s.m_textFrameSetup, visit);
    // There is a single font here, so its keys need no suffix.
    VisitFontSetupKeys(kTextFrame, CString(), s.m_textFrameFont, visit);
}

template <class Visit>
void VisitRenderCommandKeys(CSystemSettings& s, const Visit& visit)
{
    visit(kRenderCommand, "HaikeiExt", s.m_strHaikeiExt);
    visit(kRenderCommand, "TenkeiExt", s.m_strTenkeiExt);
}

} // namespace

// Keys that are absent or empty leave the members as they were, so defaults survive a file without
// this section.
BOOL CSystemSettings::LoadCompanyInfo()
{
    CRegistry registry;
    VisitCompanyInfoKeys(*this, SettingReader(registry));
    return TRUE;
}

// Returns TRUE even if the file could not be written; the report's message is the only sign of
// that.
BOOL CSystemSettings::SaveCompanyInfo()
{
    // Declared first so that it is destroyed last, after all the writes have been made; its
    // destructor then ends the batch and looks at the error.
    const SettingsWriteReport report;
    CRegistry registry;
    VisitCompanyInfoKeys(*this, SettingWriter(registry));
    return TRUE;
}

// Reads over the fonts that the constructor took from CDlgFontSetup, so the parts of a font
// without a key keep those defaults.
BOOL CSystemSettings::LoadCompanyText()
{
    CRegistry registry;
    VisitCompanyTextKeys(*this, SettingReader(registry));
    return TRUE;
}

// Writes the keys of every line, including lines whose text is empty. SaveAll does not cover this
// section, so edits last only if this is called.
BOOL CSystemSettings::SaveCompanyText()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitCompanyTextKeys(*this, SettingWriter(registry));
    return TRUE;
}

// The constructor's dialog defaults stay for each key that gives no usable value.
BOOL CSystemSettings::LoadTextFrame()
{
    CRegistry registry;
    VisitTextFrameKeys(*this, SettingReader(registry));
    return TRUE;
}

BOOL CSystemSettings::SaveTextFrame()
{
    // Holds back the file write until the whole section has been handed over.
    const SettingsWriteReport report;
    CRegistry registry;
    VisitTextFrameKeys(*this, SettingWriter(registry));
    return TRUE;
}

BOOL CSystemSettings::LoadRenderCommand()
{
    CRegistry registry;
    VisitRenderCommandKeys(*this, SettingReader(registry));
    return TRUE;
}

// Not part of SaveAll either; changed values have to be saved through this call.
BOOL CSystemSettings::SaveRenderCommand()
{
    const SettingsWriteReport report;
    CRegistry registry;
    VisitRenderCommandKeys(*this, SettingWriter(registry));
    return TRUE;
}
