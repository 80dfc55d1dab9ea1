// Sections "CompanyInfo", "CompanyText", "Letterpane" and "RenderCommand".
#include "Registry.h"
#include "SystemSettings.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr const char* kCompanyInfo = "CompanyInfo";
constexpr const char* kCompanyText = "CompanyText";
constexpr const char* kTextFrame = "Letterpane";
constexpr const char* kRenderCommand = "RenderCommand";

// Copies a face name into the record, cut to the array without splitting a UTF-8 character.
void StoreFaceName(LOGFONT& font, const CString& name)
{
    size_t length = std::min(name.size(), size_t(LF_FACESIZE - 1));
    if (length < name.size())
        while (length > 0 && (BYTE(name[length]) & 0xC0) == 0x80)
            --length;
    std::memcpy(font.lfFaceName, name.data(), length);
    font.lfFaceName[length] = '\0';
}

CString FaceName(const LOGFONT& font)
{
    return CString(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
}

CString Key(const char* prefix, const char* suffix)
{
    return CString(prefix) + suffix;
}

// The stored fields of a font setup, each key the prefix followed by the suffix.
void ReadFontSetup(CRegistry& registry, const char* section, const char* suffix, tagFontSetup& setup)
{
    registry.ReadInt(section, Key("Color", suffix).c_str(), &setup.Color);
    registry.ReadInt(section, Key("EdgeColor", suffix).c_str(), &setup.EdgeColor);
    registry.ReadInt(section, Key("ShadowColor", suffix).c_str(), &setup.ShadowColor);
    registry.ReadInt(section, Key("Edge", suffix).c_str(), &setup.Edge);
    registry.ReadInt(section, Key("Shadow", suffix).c_str(), &setup.Shadow);
    LOGFONT& font = setup.lf;
    int height = font.lfHeight;
    int width = font.lfWidth;
    registry.ReadInt(section, Key("Height", suffix).c_str(), &height);
    registry.ReadInt(section, Key("Width", suffix).c_str(), &width);
    font.lfHeight = height;
    font.lfWidth = width;
    registry.ReadInt(section, Key("HorzHeight", suffix).c_str(), &setup.HorzHeight);
    registry.ReadInt(section, Key("HorzWidth", suffix).c_str(), &setup.HorzWidth);
    int escapement = font.lfEscapement;
    int orientation = font.lfOrientation;
    int weight = font.lfWeight;
    int italic = font.lfItalic;
    int charSet = font.lfCharSet;
    registry.ReadInt(section, Key("Escapement", suffix).c_str(), &escapement);
    registry.ReadInt(section, Key("Orientation", suffix).c_str(), &orientation);
    registry.ReadInt(section, Key("Weight", suffix).c_str(), &weight);
    registry.ReadInt(section, Key("Italic", suffix).c_str(), &italic);
    registry.ReadInt(section, Key("CharSet", suffix).c_str(), &charSet);
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = BYTE(italic);
    font.lfCharSet = BYTE(charSet);
    CString faceName = FaceName(font);
    registry.ReadString(section, Key("FaceName", suffix).c_str(), &faceName);
    if (!faceName.IsEmpty())
        StoreFaceName(font, faceName);
}

void WriteFontSetup(CRegistry& registry, const char* section, const char* suffix, const tagFontSetup& setup)
{
    const LOGFONT& font = setup.lf;
    registry.WriteInt(section, Key("Color", suffix).c_str(), setup.Color);
    registry.WriteInt(section, Key("EdgeColor", suffix).c_str(), setup.EdgeColor);
    registry.WriteInt(section, Key("ShadowColor", suffix).c_str(), setup.ShadowColor);
    registry.WriteInt(section, Key("Edge", suffix).c_str(), setup.Edge);
    registry.WriteInt(section, Key("Shadow", suffix).c_str(), setup.Shadow);
    registry.WriteInt(section, Key("Height", suffix).c_str(), int(font.lfHeight));
    registry.WriteInt(section, Key("Width", suffix).c_str(), int(font.lfWidth));
    registry.WriteInt(section, Key("HorzHeight", suffix).c_str(), setup.HorzHeight);
    registry.WriteInt(section, Key("HorzWidth", suffix).c_str(), setup.HorzWidth);
    registry.WriteInt(section, Key("Escapement", suffix).c_str(), int(font.lfEscapement));
    registry.WriteInt(section, Key("Orientation", suffix).c_str(), int(font.lfOrientation));
    registry.WriteInt(section, Key("Weight", suffix).c_str(), int(font.lfWeight));
    registry.WriteInt(section, Key("Italic", suffix).c_str(), int(font.lfItalic));
    registry.WriteInt(section, Key("CharSet", suffix).c_str(), int(font.lfCharSet));
    registry.WriteString(section, Key("FaceName", suffix).c_str(), FaceName(font).c_str());
}

void ReadTextSetup(CRegistry& registry, const char* section, tagTextSetup& setup)
{
    registry.ReadInt(section, "HorzPosition", &setup.HorzPosition);
    registry.ReadInt(section, "VertPosition", &setup.VertPosition);
    registry.ReadInt(section, "Writing", &setup.Writing);
}

void WriteTextSetup(CRegistry& registry, const char* section, const tagTextSetup& setup)
{
    registry.WriteInt(section, "HorzPosition", setup.HorzPosition);
    registry.WriteInt(section, "VertPosition", setup.VertPosition);
    registry.WriteInt(section, "Writing", setup.Writing);
}

} // namespace

BOOL CSystemSettings::LoadCompanyInfo()
{
    CRegistry registry;
    registry.ReadString(kCompanyInfo, "Name", &m_strCompanyName);
    registry.ReadString(kCompanyInfo, "Address", &m_strCompanyAddress);
    registry.ReadString(kCompanyInfo, "Tel", &m_strCompanyTel);
    registry.ReadString(kCompanyInfo, "Fax", &m_strCompanyFax);
    registry.ReadString(kCompanyInfo, "Note1", &m_strCompanyNote1);
    registry.ReadString(kCompanyInfo, "Note2", &m_strCompanyNote2);
    return TRUE;
}

BOOL CSystemSettings::SaveCompanyInfo()
{
    CRegistry registry;
    registry.WriteString(kCompanyInfo, "Name", m_strCompanyName.c_str());
    registry.WriteString(kCompanyInfo, "Address", m_strCompanyAddress.c_str());
    registry.WriteString(kCompanyInfo, "Tel", m_strCompanyTel.c_str());
    registry.WriteString(kCompanyInfo, "Fax", m_strCompanyFax.c_str());
    registry.WriteString(kCompanyInfo, "Note1", m_strCompanyNote1.c_str());
    registry.WriteString(kCompanyInfo, "Note2", m_strCompanyNote2.c_str());
    return TRUE;
}

BOOL CSystemSettings::LoadCompanyText()
{
    CRegistry registry;
    ReadTextSetup(registry, kCompanyText, m_companyTextSetup);
    for (int line = 0; line < kCompanyTextLines; ++line) {
        const CString suffix = FormatString("%d", line);
        registry.ReadString(kCompanyText, Key("Text", suffix.c_str()).c_str(), &m_strCompanyText[line]);
        registry.ReadInt(kCompanyText, Key("Side", suffix.c_str()).c_str(), &m_nCompanySide[line]);
        ReadFontSetup(registry, kCompanyText, suffix.c_str(), m_companyFont[line]);
    }
    return TRUE;
}

BOOL CSystemSettings::SaveCompanyText()
{
    CRegistry registry;
    WriteTextSetup(registry, kCompanyText, m_companyTextSetup);
    for (int line = 0; line < kCompanyTextLines; ++line) {
        const CString suffix = FormatString("%d", line);
        registry.WriteString(kCompanyText, Key("Text", suffix.c_str()).c_str(), m_strCompanyText[line].c_str());
        registry.WriteInt(kCompanyText, Key("Side", suffix.c_str()).c_str(), m_nCompanySide[line]);
        WriteFontSetup(registry, kCompanyText, suffix.c_str(), m_companyFont[line]);
    }
    return TRUE;
}

BOOL CSystemSettings::LoadTextFrame()
{
    CRegistry registry;
    registry.ReadInt(kTextFrame, "Unit", &m_nTextFrameUnit);
    ReadTextSetup(registry, kTextFrame, m_textFrameSetup);
    ReadFontSetup(registry, kTextFrame, "", m_textFrameFont);
    return TRUE;
}

BOOL CSystemSettings::SaveTextFrame()
{
    CRegistry registry;
    registry.WriteInt(kTextFrame, "Unit", m_nTextFrameUnit);
    WriteTextSetup(registry, kTextFrame, m_textFrameSetup);
    WriteFontSetup(registry, kTextFrame, "", m_textFrameFont);
    return TRUE;
}

BOOL CSystemSettings::LoadRenderCommand()
{
    CRegistry registry;
    registry.ReadString(kRenderCommand, "HaikeiExt", &m_strHaikeiExt);
    registry.ReadString(kRenderCommand, "TenkeiExt", &m_strTenkeiExt);
    return TRUE;
}

BOOL CSystemSettings::SaveRenderCommand()
{
    CRegistry registry;
    registry.WriteString(kRenderCommand, "HaikeiExt", m_strHaikeiExt.c_str());
    registry.WriteString(kRenderCommand, "TenkeiExt", m_strTenkeiExt.c_str());
    return TRUE;
}
