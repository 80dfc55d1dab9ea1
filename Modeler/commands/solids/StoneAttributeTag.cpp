#include "StoneAttributeTag.h"

#include "KernelText.h"

#include <string>

std::optional<std::string> UserTextLiteral(const CString& text)
{
    std::string value(text.c_str());
    std::erase(value, '"');
    const std::optional<std::string> quoted = KernelQuote(value);
    if (!quoted) return std::nullopt;
    return " #U{" + *quoted + "}";
}

std::optional<CString> StoneAttributeTag(const CStoneAttr& attributes, int layer)
{
    std::string text = "$dup";
    const auto addText = [&](const CString& value) {
        const std::optional<std::string> literal = UserTextLiteral(value);
        if (literal) text += *literal;
        return literal.has_value();
    };
    const auto addInt = [&](int value) { text += " #K{" + KernelInt(value) + "}"; };
    if (!addText(attributes.m_strName)) return std::nullopt;
    addInt(attributes.m_nNumber);
    for (const CString* value : {&attributes.m_strMaterial, &attributes.m_strFinish, &attributes.m_strUser1,
                                 &attributes.m_strUser2})
        if (!addText(*value)) return std::nullopt;
    addInt(layer);
    text += " $SetSStoneAtter";
    return CString(text.c_str());
}
