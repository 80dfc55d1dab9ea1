#include "Cp932.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

// One conversion direction, opened once per thread (iconv descriptors keep state).
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1)) iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts input; a character that cannot be converted (skipLength tells how many bytes it
    // occupies) becomes '?'.
    template <typename SkipLength>
    std::string Convert(std::string_view input, SkipLength skipLength) const
    {
        // ASCII is the same in both forms.
        if (std::all_of(input.begin(), input.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            return std::string(input);
        std::string output;
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            output.assign(input.size(), '?');
            return output;
        }
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        output.resize(input.size() * 3 + 8);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        std::size_t written = 0;
        while (inLeft > 0) {
            char* out = output.data() + written;
            std::size_t outLeft = output.size() - written;
            const std::size_t result = iconv(m_cd, &in, &inLeft, &out, &outLeft);
            const int error = errno;
            written = output.size() - outLeft;
            if (result != std::size_t(-1)) break;
            if (error == E2BIG) {
                output.resize(output.size() * 2);
                continue;
            }
            if (written == output.size()) output.resize(output.size() * 2);
            output[written++] = '?';
            if (error == EILSEQ) {
                const std::size_t skip = skipLength(std::string_view(in, inLeft));
                in += skip;
                inLeft -= skip;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            } else {
                break;   // EINVAL: a truncated character at the end
            }
        }
        output.resize(written);
        return output;
    }

private:
    iconv_t m_cd;
};

// Bytes of the malformed or unmappable UTF-8 character at the start of text: a valid sequence
// whole, a broken one up to the first byte that cannot continue it (at least 1).
std::size_t Utf8SkipLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    std::size_t valid = 1;
    while (valid < length && valid < text.size() && (static_cast<unsigned char>(text[valid]) & 0xC0) == 0x80)
        ++valid;
    return valid;
}

// The code point of one well-formed UTF-8 character; '?' for a malformed one.
char32_t DecodeUtf8(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    if (lead < 0x80) return lead;
    const std::size_t length = character.size();
    const std::size_t expected = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length != expected) return U'?';
    char32_t code = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    return code;
}

bool IsCp932TrailByte(unsigned char byte) { return byte >= 0x40 && byte <= 0xFC && byte != 0x7F; }

std::size_t Cp932SkipLength(std::string_view text)
{
    if (text.size() >= 2 && IsDBCSLeadByte(static_cast<BYTE>(text[0]))
        && IsCp932TrailByte(static_cast<unsigned char>(text[1])))
        return 2;
    return 1;
}

// Next character unit of a CP932 string (0 at the end); a lead byte with nothing after it ends the
// string, as the system's multibyte comparisons treat it.
unsigned NextUnit(std::string_view text, std::size_t& at)
{
    if (at >= text.size()) return 0;
    unsigned unit = static_cast<unsigned char>(text[at++]);
    if (IsDBCSLeadByte(BYTE(unit))) {
        if (at >= text.size()) return 0;
        unit = (unit << 8) | static_cast<unsigned char>(text[at++]);
    }
    return unit;
}

unsigned FoldUnit(unsigned unit) { return (unit >= 'A' && unit <= 'Z') ? unit - 'A' + 'a' : unit; }

template <typename Fold>
int CompareUnits(std::string_view a, std::string_view b, Fold fold)
{
    const std::string left = Cp932FromUtf8(a);
    const std::string right = Cp932FromUtf8(b);
    std::size_t i = 0;
    std::size_t j = 0;
    for (;;) {
        const unsigned x = fold(NextUnit(left, i));
        const unsigned y = fold(NextUnit(right, j));
        if (x != y) return x < y ? -1 : 1;
        if (x == 0) return 0;
    }
}

}  // namespace

std::string Cp932FromUtf8(std::string_view utf8)
{
    thread_local const Converter converter("CP932", "UTF-8");
    return converter.Convert(utf8, Utf8SkipLength);
}

std::string Utf8FromCp932(std::string_view cp932)
{
    thread_local const Converter converter("UTF-8", "CP932");
    return converter.Convert(cp932, Cp932SkipLength);
}

BOOL IsDBCSLeadByte(BYTE byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

Cp932ByteKind Cp932ByteType(std::string_view cp932, std::size_t index)
{
    if (index >= cp932.size()) return Cp932ByteKind::illegal;
    std::size_t at = 0;
    for (;;) {
        if (!IsDBCSLeadByte(static_cast<BYTE>(cp932[at]))) {
            if (at == index) return Cp932ByteKind::single;
            ++at;
            continue;
        }
        const bool paired = at + 1 < cp932.size() && IsCp932TrailByte(static_cast<unsigned char>(cp932[at + 1]));
        if (!paired) return Cp932ByteKind::illegal;   // walking cannot continue past a broken pair
        if (at == index) return Cp932ByteKind::lead;
        if (at + 1 == index) return Cp932ByteKind::trail;
        at += 2;
    }
}

std::vector<Cp932Character> Cp932Characters(std::string_view utf8)
{
    // Both forms of one text hold the same characters in the same order, so the CP932 form gives
    // each character's byte count and its UTF-8 round trip the character itself.
    const std::string cp932 = Cp932FromUtf8(utf8);
    const std::string back = Utf8FromCp932(cp932);
    std::vector<Cp932Character> characters;
    std::size_t at = 0;
    std::size_t from = 0;
    while (at < cp932.size()) {
        const int bytes = int(Cp932SkipLength(std::string_view(cp932).substr(at)));
        at += std::size_t(bytes);
        Cp932Character character{bytes, U'?', "?"};
        if (from < back.size()) {
            const std::size_t length = Utf8SkipLength(std::string_view(back).substr(from));
            character.utf8 = back.substr(from, length);
            character.code = DecodeUtf8(character.utf8);
            from += length;
        }
        characters.push_back(std::move(character));
    }
    return characters;
}

int Cp932Length(const CString& text) { return int(Cp932FromUtf8(text).size()); }

CString Cp932Truncate(std::string_view utf8, int maxBytes)
{
    std::size_t kept = 0;
    int bytes = 0;
    while (kept < utf8.size()) {
        const std::size_t length = Utf8SkipLength(utf8.substr(kept));
        bytes += int(Cp932FromUtf8(utf8.substr(kept, length)).size());
        if (bytes > maxBytes) break;
        kept += length;
    }
    return CString(utf8.substr(0, kept));
}

int Cp932Compare(std::string_view a, std::string_view b)
{
    return CompareUnits(a, b, [](unsigned unit) { return unit; });
}

int Cp932CompareNoCase(std::string_view a, std::string_view b) { return CompareUnits(a, b, FoldUnit); }
