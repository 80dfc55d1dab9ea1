// The frame that every catalogue item file shares: text lines of a key, a tab and a value, in the system
// code page (CP932). Writers put one line per value: texts as they are, integers as "%d", reals as "%f" and
// triples as three "%f" separated by tabs, always with a decimal point whatever the locale. Readers split
// each line at its first tab: the key is the text before it (the whole line when it has no tab), the value
// the rest with leading white space removed. Line ends may be "\n" or "\r\n"; a line longer than
// kMaxItemLine bytes is skipped as a whole.
#pragma once

#include "AfxString.h"
#include "StdioFile.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class CColor;
class CCoord;
class CFile;
class CRenderProperty;
class CVector3f;

constexpr std::size_t kMaxItemLine = 4096;

class CItemFileWriter {
public:
    // Creates or empties the file; nothing is written when that fails.
    explicit CItemFileWriter(const CString& path);
    CItemFileWriter(const CItemFileWriter&) = delete;
    CItemFileWriter& operator=(const CItemFileWriter&) = delete;

    bool IsOpen() const { return m_open; }
    void Text(const char* key, const CString& value);
    void Integer(const char* key, int value);
    void Real(const char* key, double value);
    void Triple(const char* key, double x, double y, double z);
    // Red, green and blue of a colour; the three of a vector or point.
    void Colour(const char* key, const CColor& colour);
    void Vector(const char* key, const CVector3f& vector);
    void Point(const char* key, const CCoord& point);
    // Closes the file; false when it could not be created or a line could not be written.
    bool Close();
    ~CItemFileWriter();

private:
    void Line(const std::string& text);

    CStdioFile m_file;
    bool m_open = false;
    bool m_failed = false;
};

class CItemFileReader {
public:
    // Opens the file for reading; Cause() tells why it could not be opened.
    explicit CItemFileReader(const CString& path);
    CItemFileReader(const CItemFileReader&) = delete;
    CItemFileReader& operator=(const CItemFileReader&) = delete;
    ~CItemFileReader();

    bool IsOpen() const { return m_file != nullptr; }
    // A CFileException cause; 0 once the file is open.
    int Cause() const { return m_cause; }
    // The next line's key and value (UTF-8); false at the end of the file.
    bool Next(CString& key, CString& value);

private:
    // Reads the next raw line into line; false at the end of the file. Over-long lines are skipped.
    bool ReadLine(std::string& line);
    bool Fill();

    std::unique_ptr<CFile> m_file;
    int m_cause = 0;
    std::string m_buffer;
    std::size_t m_position = 0;
    bool m_end = false;
};

// The path of a composite item's part at the place below the kind folder; the part's type folder is
// made when the kind folder exists and it does not.
CString PartPath(const CString& kindFolder, const CString& place);

// Makes the catalogue's folders of the kinds where a new catalogue lacks them, so that an item's parts can be
// written into them.
void MakeKindFolders(std::initializer_list<const char*> kinds);

// Writes an item file through write; 1, or 0 when it cannot be created or written.
int WriteItemFile(const CString& path, const std::function<void(CItemFileWriter&)>& write);
// Reads an item file into the property: its item path becomes the path and its name the "name" line's (empty
// without one), a "preset" line marks it, and every other line goes to read. 0, with nothing changed, when
// the file cannot be opened; the file error's cause then goes to cause when given.
int ReadItemFile(const CString& path, CRenderProperty& property,
                 const std::function<void(const CString& key, const CString& value)>& read, int* cause = nullptr);

// Numbers of item values. A value that is no number reads as 0; a triple fills only as many of the
// three as its text holds, so the others keep their values.
double ItemReal(const CString& value);
int ItemInteger(const CString& value);
// A real truncated toward zero; 0 also when it lies outside the integers.
int ItemTruncated(const CString& value);
void ItemTriple(const CString& value, float out[3]);
// Red, green and blue of a colour, the three of a vector or point; the alpha stays.
void ItemColour(const CString& value, CColor& colour);
void ItemVector(const CString& value, CVector3f& vector);
void ItemPoint(const CString& value, CCoord& point);
// "%f" and "%d" without the locale.
std::string FormatReal(double value);
