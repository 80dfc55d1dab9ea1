// CString: the framework's string, held as UTF-8. Lengths and positions here are UTF-8 byte counts;
// rules that the system states on the code-page form (double-byte tests, byte limits, sort order)
// go through the CP932 helpers of Cp932.h.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

class CString : public std::string {
public:
    CString() = default;
    CString(const char* text) : std::string(text ? text : "") {}
    CString(const char* text, size_type count) : std::string(text, count) {}
    CString(std::string text) : std::string(std::move(text)) {}
    CString(std::string_view text) : std::string(text) {}
    CString(size_type count, char ch) : std::string(count, ch) {}

    int GetLength() const { return int(size()); }
    bool IsEmpty() const { return empty(); }
    void Empty() { clear(); }
    char GetAt(int index) const { return (*this)[size_type(index)]; }

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& MakeUpper();   // ASCII letters only, as the system's code page does
    CString& MakeLower();
    int Replace(const char* from, const char* to);

    // Compares with ASCII letters folded; other bytes compare as unsigned.
    int CompareNoCase(const char* other) const;

    void Format(const char* format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* format, va_list args);
};

// printf into a new string.
CString FormatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text in a fixed field of size bytes with its terminating zero, the rest of the field zeros. A longer
// text is cut to at most size - 1 bytes, before the UTF-8 character that would not fit whole.
void FillTextField(const char* text, char* field, std::size_t size);
