/*
 * Builds each kernel command as one string: the element reference first, then quoted user texts
 * and bracketed integers in a fixed order, and the command word last. Both builders share the
 * helpers below and give up with no value as soon as one text cannot be quoted, so a caller gets a
 * whole command or none.
 */
#include "StoneAttributeText.h"

#include "KernelText.h"
#include "StoneAttributeTag.h"

#include <initializer_list>
#include <string>

namespace {

// Appends the literals in list order. On false, text may already hold the earlier ones, so the
// caller must drop it.
bool AddTexts(std::string& text, std::initializer_list<const CString*> values)
{
    for (const CString* value : values) {
        const std::optional<std::string> literal = UserTextLiteral(*value);
        if (!literal) return false;
        text += *literal;
    }
    return true;
}

std::string Int(int value)
{
    return " #K{" + KernelInt(value) + "}";
}

}  // namespace

std::optional<CString> ShellAttributeText(int body, int shell, const CStoneAttr& values, int layer, bool spaced)
{
    std::string text = KernelElement('S', {body, shell});
    if (!AddTexts(text, {&values.m_strName})) return std::nullopt;
    text += Int(values.m_nNumber);
    if (!AddTexts(text, {&values.m_strMaterial, &values.m_strFinish, &values.m_strUser1, &values.m_strUser2}))
        return std::nullopt;
    text += Int(layer) + (spaced ? " " : "") + "$SetSStoneAtter";
    return CString(text.c_str());
}

std::optional<CString> BodyAttributeText(int body, const CStoneAttr& values, int layer, bool spaced)
{
    std::string text = KernelElement('B', {body});
    // Unlike a shell's text, this one carries neither number nor finish, so those members of
    // values have no effect on a body.
    if (!AddTexts(text, {&values.m_strName, &values.m_strMaterial, &values.m_strUser1, &values.m_strUser2}))
        return std::nullopt;
    text += Int(layer) + (spaced ? " " : "") + "$SetBStoneAtter";
    return CString(text.c_str());
}
