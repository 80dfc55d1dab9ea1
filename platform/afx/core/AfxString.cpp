#include "AfxString.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool IsTrimmable(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

}  // namespace

CString CString::Left(int count) const
{
    return substr(0, size_type(std::clamp(count, 0, GetLength())));
}

CString CString::Mid(int first) const
{
    first = std::clamp(first, 0, GetLength());
    return substr(size_type(first));
}

CString CString::Mid(int first, int count) const
{
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return substr(size_type(first), size_type(count));
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return substr(size() - size_type(count));
}

int CString::Find(char ch, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    size_type at = find(ch, size_type(start));
    return at == npos ? -1 : int(at);
}

int CString::Find(const char* sub, int start) const
{
    if (start < 0 || start > GetLength()) return -1;
    size_type at = find(sub, size_type(start));
    return at == npos ? -1 : int(at);
}

int CString::ReverseFind(char ch) const
{
    size_type at = rfind(ch);
    return at == npos ? -1 : int(at);
}

CString& CString::TrimLeft()
{
    size_type first = 0;
    while (first < size() && IsTrimmable((*this)[first])) ++first;
    erase(0, first);
    return *this;
}

CString& CString::TrimRight()
{
    while (!empty() && IsTrimmable(back())) pop_back();
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::MakeUpper()
{
    for (char& c : *this)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return *this;
}

CString& CString::MakeLower()
{
    for (char& c : *this) c = FoldAscii(c);
    return *this;
}

int CString::Replace(const char* from, const char* to)
{
    const size_type fromLength = std::strlen(from);
    if (fromLength == 0) return 0;
    const size_type toLength = std::strlen(to);
    int count = 0;
    for (size_type at = find(from); at != npos; at = find(from, at + toLength)) {
        replace(at, fromLength, to);
        ++count;
    }
    return count;
}

int CString::CompareNoCase(const char* other) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++a, ++b) {
        const unsigned char ca = static_cast<unsigned char>(FoldAscii(char(*a)));
        const unsigned char cb = static_cast<unsigned char>(FoldAscii(char(*b)));
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

void CString::FormatV(const char* format, va_list args)
{
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) {
        clear();
        return;
    }
    std::string text(size_type(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(size_type(length));
    assign(std::move(text));
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

CString FormatString(const char* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}

void FillTextField(const char* text, char* field, std::size_t size)
{
    std::memset(field, 0, size);
    std::size_t length = text ? std::strlen(text) : 0;
    if (length >= size) {
        length = size - 1;
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    if (length > 0)
        std::memcpy(field, text, length);
}
