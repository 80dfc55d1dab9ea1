/*
 * Builds the text that attaches stone attributes to a shell or a body, for a caller to append to
 * its own kernel text. Each text value is turned into a literal first, and one that cannot be
 * quoted makes the whole result empty, so no half-written tag comes out. StoneAttributeTag puts
 * "$dup" before the shell fields, while the body fields come without it.
 */
#include "StoneAttributeTag.h"

#include "KernelText.h"

#include <string>

std::optional<std::string> UserTextLiteral(const CString& text)
{
    const std::optional<std::string> quoted = KernelTypedName(text.c_str());
    if (!quoted) return std::nullopt;
    return " #U{" + *quoted + "}";
}

std::optional<CString> StoneAttributeTag(const CStoneAttr& attributes, int layer)
{
    const std::optional<CString> fields = ShellAttributeFields(attributes, layer);
    if (!fields) return std::nullopt;
    // No blank is needed after "$dup", because the fields begin with one.
    return CString("$dup") + *fields;
}

std::optional<CString> BodyAttributeFields(const CString& name, const CString& material, const CString& user1,
                                           const CString& user2, int layer)
{
    std::string text;
    for (const CString* value : {&name, &material, &user1, &user2}) {
        const std::optional<std::string> literal = UserTextLiteral(*value);
        if (!literal) return std::nullopt;
        text += *literal;
    }
    text += " #K{" + KernelInt(layer) + "} $SetBStoneAtter";
    return CString(text.c_str());
}

// The number stands between name and material, and the layer comes last, just before the closing
// word.
std::optional<CString> ShellAttributeFields(const CStoneAttr& attributes, int layer)
{
    std::string text;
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
