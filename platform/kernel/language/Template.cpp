// Parsing of word templates.
#include "Template.h"

#include <charconv>
#include <cmath>

#include "Lexer.h"

namespace kit::lang {

bool Range::contains(double v) const
{
    if (std::isnan(v))
        return false;
    if (hasLower && (lowerOpen ? v <= lower : v < lower))
        return false;
    if (hasUpper && (upperOpen ? v >= upper : v > upper))
        return false;
    return true;
}

namespace {

bool parseNumber(std::string_view text, double& out)
{
    if (text.empty())
        return false;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [end, error] = std::from_chars(first, last, out);
    return error == std::errc() && end == last && std::isfinite(out);
}

// One side of a range: the bound with its '^' (before the '_' the mark follows the number, after it precedes it).
bool parseBound(std::string_view side, bool markFirst, bool& has, bool& open, double& value)
{
    has = false;
    open = false;
    if (side.empty())
        return true;
    if (markFirst && side.front() == '^') {
        open = true;
        side.remove_prefix(1);
    } else if (!markFirst && side.back() == '^') {
        open = true;
        side.remove_suffix(1);
    }
    has = true;
    return parseNumber(side, value);
}

bool parseRange(std::string_view text, Range& range)
{
    const std::size_t split = text.find('_');
    if (split == std::string_view::npos || text.find('_', split + 1) != std::string_view::npos)
        return false;
    Range parsed;
    if (!parseBound(text.substr(0, split), false, parsed.hasLower, parsed.lowerOpen, parsed.lower) ||
        !parseBound(text.substr(split + 1), true, parsed.hasUpper, parsed.upperOpen, parsed.upper))
        return false;
    if (parsed.hasLower && parsed.hasUpper && parsed.lower > parsed.upper)
        return false;
    range = parsed;
    return true;
}

// A comma list of names, each mapped to bits; false for an empty item or an unknown name.
template <std::size_t N>
bool parseFlags(std::string_view text, const std::pair<std::string_view, unsigned> (&names)[N], unsigned& bits)
{
    unsigned result = 0;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        bool known = false;
        for (const auto& [name, value] : names)
            if (item == name) {
                result |= value;
                known = true;
            }
        if (!known)
            return false;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    bits = result;
    return true;
}

constexpr std::pair<std::string_view, unsigned> kShellTypes[] = {
    {"wire", 0x3}, {"surface", 0x4}, {"solid", 0x8}};
constexpr std::pair<std::string_view, unsigned> kLoopClasses[] = {
    {"GS", 1u << 4}, {"GI", 1u << 3}, {"NG", 1u << 2}, {"C", 1u << 1}};
constexpr std::pair<std::string_view, unsigned> kFrameStyles[] = {
    {"independent", 1}, {"dependent", 2}, {"system", 4}};
constexpr std::pair<std::string_view, unsigned> kRoleKinds[] = {{"length", 1}, {"radius", 2}, {"angle", 4}};

bool oneOf(std::string_view value, std::initializer_list<std::string_view> allowed)
{
    for (std::string_view a : allowed)
        if (value == a)
            return true;
    return false;
}

bool applyOption(std::string_view name, std::string_view value, Slot& slot)
{
    if (name == "currentstyle") {
        if (value == "cmodel")
            slot.currentStyle = CurrentStyle::CurrentModel;
        else if (value == "samebody")
            slot.currentStyle = CurrentStyle::SameBody;
        else if (value == "intermodel")
            slot.currentStyle = CurrentStyle::InterModel;
        else
            return false;
    } else if (name == "2Dcurrentstyle") {
        if (!oneOf(value, {"space", "cwire", "cframe"}))
            return false;
    } else if (name == "3Dstyle") {
        if (!parseFlags(value, kShellTypes, slot.shellTypes))
            return false;
    } else if (name == "loopstyle") {
        if (!parseFlags(value, kLoopClasses, slot.loopClasses))
            return false;
    } else if (name == "framestyle") {
        if (!parseFlags(value, kFrameStyles, slot.frameStyles))
            return false;
    } else if (name == "rolestyle") {
        if (!parseFlags(value, kRoleKinds, slot.roleKinds))
            return false;
    } else if (name == "modelstyle") {
        if (value != "real")
            return false;
        slot.realModel = true;
    } else if (name == "2Dstyle") {
        if (value != "coord")
            return false;
    } else if (oneOf(name, {"moderange", "lengthrange", "radiusrange", "anglerange"})) {
        if (!parseRange(value, slot.range))
            return false;
        slot.hasRange = true;
    } else if (name == "kanjiin" || name == "evalchk") {
        if (!oneOf(value, {"on", "off"}))
            return false;
        (name == "kanjiin" ? slot.kanji : slot.evalCheck) = value == "on";
    } else {
        return false;
    }
    slot.options.emplace_back(name, value);
    return true;
}

// "[name=value name=value]" at text[pos]; pos moves past the ']'.
bool parseOptions(std::string_view text, std::size_t& pos, Slot& slot)
{
    const std::size_t close = text.find(']', pos);
    if (close == std::string_view::npos)
        return false;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    pos = close + 1;
    std::size_t i = 0;
    while (i < body.size()) {
        if (isBlank(body[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < body.size() && !isBlank(body[end]))
            ++end;
        const std::string_view pair = body.substr(i, end - i);
        const std::size_t eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0 || eq + 1 == pair.size())
            return false;
        if (!applyOption(pair.substr(0, eq), pair.substr(eq + 1), slot))
            return false;
        i = end;
    }
    return true;
}

// "<&kind*+-[options]>[options]" at text[pos]; pos moves past it.
bool parseSlot(std::string_view text, std::size_t& pos, Slot& slot)
{
    ++pos;  // '<'
    if (pos < text.size() && text[pos] == '&') {
        slot.result = true;
        ++pos;
    }
    const std::size_t kindStart = pos;
    while (pos < text.size() && (isAsciiLetter(text[pos]) || isDigit(text[pos])))
        ++pos;
    if (!kindFromName(text.substr(kindStart, pos - kindStart), slot.kind))
        return false;
    // '*' once, then '+' and '-' in either order, each at most once; '+' may also stand before the '*'.
    bool plus = false, minus = false;
    while (pos < text.size() && (text[pos] == '*' || text[pos] == '+' || text[pos] == '-')) {
        bool& seen = text[pos] == '*' ? slot.list : text[pos] == '+' ? plus : minus;
        if (seen || (text[pos] == '*' && minus))
            return false;
        seen = true;
        ++pos;
    }
    // A single '+' slot is an optional result (a word that may give nothing); inputs take '+' on lists only.
    if (plus && !slot.list && !slot.result)
        return false;
    slot.optional = plus;
    slot.unchecked = minus;
    if (pos < text.size() && text[pos] == '[' && !parseOptions(text, pos, slot))
        return false;
    if (pos >= text.size() || text[pos] != '>')
        return false;
    ++pos;
    if (pos < text.size() && text[pos] == '[' && !parseOptions(text, pos, slot))
        return false;
    return true;
}

}  // namespace

bool parseTemplate(std::string_view text, Template& out)
{
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos >= text.size() || text[pos] != '$')
        return false;
    const std::size_t nameStart = ++pos;
    while (pos < text.size() && isNameChar(text[pos]))
        ++pos;
    Template parsed;
    parsed.name = std::string(text.substr(nameStart, pos - nameStart));
    if (parsed.name.empty())
        return false;

    while (true) {
        while (pos < text.size() && isBlank(text[pos]))
            ++pos;
        if (pos >= text.size())
            break;
        if (text[pos] != '<')
            return false;
        Slot slot;
        if (!parseSlot(text, pos, slot))
            return false;
        if (slot.result) {
            parsed.results.push_back(std::move(slot));
        } else {
            if (!parsed.results.empty())
                return false;
            parsed.inputs.push_back(std::move(slot));
        }
    }
    out = std::move(parsed);
    return true;
}

}  // namespace kit::lang
