#include "shell/FilePreviews.h"

#include "AfxException.h"
#include "Archive.h"
#include "CompoundFile.h"
#include "Cp932.h"
#include "CsvField.h"
#include "Dialog.h"
#include "shell/DocumentStream.h"
#include "shell/FileKinds.h"
#include "shell/FilePreviewOpenDialog.h"
#include "Gdi.h"
#include "ImageBitmap.h"
#include "ImageCodecs.h"
#include "ImageFiles.h"
#include "shell/PreviewButton.h"
#include "RegularFile.h"
#include "shell/SystemSettings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

namespace {

DWORD ReadDword(const BYTE* at)
{
    return DWORD(at[0]) | DWORD(at[1]) << 8 | DWORD(at[2]) << 16 | DWORD(at[3]) << 24;
}

WORD ReadWord(const BYTE* at) { return WORD(at[0] | at[1] << 8); }

// The preview record's body: the two BMP headers, then the rows.
PackedImage PreviewFromRecord(const BYTE* body, std::size_t length)
{
    if (length < kBmpHeadersSize || body[0] != 'B' || body[1] != 'M') return {};
    const BYTE* info = body + kBmpFileHeaderSize;
    const LONG width = LONG(ReadDword(info + 4));
    const LONG height = LONG(ReadDword(info + 8));
    if (ReadDword(info) != kBmpInfoHeaderSize || width < 1 || height < 1 || width > 4096 || height > 4096 ||
        ReadWord(info + 14) != 24 || ReadDword(info + 16) != 0)
        return {};
    const std::size_t pixels = PackedRowBytes(int(width)) * std::size_t(height);
    if (length - kBmpHeadersSize < pixels) return {};
    PackedImage image = MakePackedImage(int(width), int(height));
    std::memcpy(PackedImagePixels(image), body + kBmpHeadersSize, pixels);
    return image;
}

bool HasExtension(const std::filesystem::path& path, std::initializer_list<const char*> extensions)
{
    const std::string extension = path.extension().string();
    for (const char* wanted : extensions)
        if (extension.size() > 1 && Cp932CompareNoCase(extension.substr(1), wanted) == 0) return true;
    return false;
}

bool Exists(const std::filesystem::path& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// The path itself when it exists, else a file of its folder whose name matches without regard to case.
CString FindNoCase(const std::filesystem::path& path)
{
    if (Exists(path)) return CString(path.string());
    std::error_code error;
    std::filesystem::directory_iterator entries(path.parent_path(), error);
    if (error) return {};
    const std::string wanted = path.filename().string();
    for (const auto& entry : entries)
        if (Cp932CompareNoCase(entry.path().filename().string(), wanted) == 0 && Exists(entry.path()))
            return CString(entry.path().string());
    return {};
}

}  // namespace

BOOL ReadDocumentPreviewRecord(const char* path, std::vector<BYTE>& record)
{
    try {
        std::unique_ptr<CCompoundStorage> storage = CCompoundStorage::Open(path);
        COleStreamFile stream;
        if (!storage || !stream.OpenStream(storage.get(), "Contents", CFile::modeRead)) return FALSE;
        std::vector<BYTE> bytes(std::size_t(stream.GetLength()));
        if (!bytes.empty()) stream.Read(bytes.data(), UINT(bytes.size()));
        return FindDocumentRecord(bytes.data(), bytes.size(), kDocRecPreview, record);
    } catch (CException* e) {
        e->Delete();
        return FALSE;
    }
}

PackedImage ReadDocumentPreview(const char* path)
{
    std::vector<BYTE> record;
    if (!ReadDocumentPreviewRecord(path, record)) return {};
    return PreviewFromRecord(record.data(), record.size());
}

CString FindCompanionFile(const char* path, const char* extension)
{
    std::filesystem::path companion(path);
    companion.replace_extension(extension);
    return FindNoCase(companion);
}

BOOL BitmapFromDibRows(CBitmap& bitmap, int width, int height, const BYTE* rows)
{
    const std::size_t stride = PackedRowBytes(width);
    std::vector<BYTE> top(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        const BYTE* in = rows + stride * std::size_t(height - 1 - y);
        BYTE* out = top.data() + std::size_t(y) * std::size_t(width) * 4;
        for (int x = 0; x < width; ++x, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return bitmap.CreateBitmap(width, height, 1, 32, top.data());
}

BOOL ShowFilePreview(const char* path, CPreviewButton& preview)
{
    const std::filesystem::path file(path);
    std::vector<BYTE> record;
    if (Exists(file) && HasExtension(file, {"wjl", "q3d"}) && ReadDocumentPreviewRecord(path, record))
        return preview.SetPackedBmp(record.data(), record.size());
    if (Exists(file) && HasExtension(file, {"wjp", "q3p", "wjf", "q3f"})) {
        const CString picture = FindCompanionFile(path, ".BMP");
        if (!picture.IsEmpty()) return preview.SetBitmapFile(picture.c_str());
    }
    return preview.SetBitmapHandle(nullptr);
}

BOOL LoadTemplatePicture(const char* path, int side, CBitmap& bitmap)
{
    const CString pictureFile = FindCompanionFile(path, ".BMP");
    CImageBitmap image;
    return !pictureFile.IsEmpty() && image.LoadImageFile(pictureFile.c_str(), side, side) &&
           BitmapFromDibRows(bitmap, image.GetWidth(), image.GetHeight(), image.DibBits().data());
}

BOOL ReadTemplateDescription(const char* path, CString& text)
{
    const CString descriptionFile = FindCompanionFile(path, ".TXT");
    std::string bytes;
    if (descriptionFile.IsEmpty() || AfxReadRegularFile(descriptionFile.c_str(), bytes) != 0) return FALSE;
    std::istringstream in(std::move(bytes));
    std::string lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines += line + "\r\n";
    }
    text = Utf8FromCp932(lines);
    return TRUE;
}

namespace {

constexpr int kPreviewMargin = 10;

}  // namespace

BOOL CreatePreviewAt(CDialog& dialog, CPreviewButton& preview, const char* text, int top, int width, int height)
{
    RECT client{};
    dialog.GetClientRect(&client);
    const int left = client.right - kPreviewMargin - width;
    preview.m_bDrawFrame = FALSE;
    return AfxCreateControl(preview, "BUTTON", text, WS_CHILD | WS_VISIBLE | BS_OWNERDRAW,
                            RECT{left, top, left + width, top + height}, &dialog, IDC_PREVIEW_PICTURE);
}

BOOL PlaceUnderBrowser(CDialog& dialog, int width, int height, int areaHeight,
                       const std::function<BOOL(const RECT& place)>& create)
{
    RECT client{};
    dialog.GetClientRect(&client);
    RECT window{};
    dialog.GetWindowRect(&window);
    const int top = int(client.bottom);
    const int left = int(client.right) - kPreviewMargin - width;
    if (!create(RECT{left, top, left + width, top + height})) return FALSE;
    dialog.SetWindowPos(nullptr, 0, 0, window.right - window.left, window.bottom - window.top + areaHeight,
                        SWP_NOMOVE | SWP_NOZORDER);
    return TRUE;
}

BOOL CreatePreviewUnderBrowser(CDialog& dialog, CPreviewButton& preview, const char* text, int width, int height,
                               int areaHeight)
{
    return PlaceUnderBrowser(dialog, width, height, areaHeight, [&](const RECT& place) {
        return CreatePreviewAt(dialog, preview, text, int(place.top), width, height);
    });
}

BOOL LoadImageFilePreview(const char* path, CBitmap& bitmap)
{
    constexpr std::size_t kMaxImageFileBytes = std::size_t(256) << 20;
    const std::filesystem::path file(path);
    if (!Exists(file)) return FALSE;
    std::vector<BYTE> bytes;
    DecodedImage decoded;
    const auto read = [&] { return ReadWholeFile(path, bytes, kMaxImageFileBytes); };
    BOOL done = FALSE;
    if (HasExtension(file, {"bmp"})) done = read() && DecodeBmpImage(bytes.data(), bytes.size(), decoded);
    else if (HasExtension(file, {"png"})) done = read() && DecodePngImage(bytes.data(), bytes.size(), decoded);
    else if (HasExtension(file, {"jpg"}))
        done = read() && DecodeJpegImageAtLeast(bytes.data(), bytes.size(), kPreviewSide, kPreviewSide, decoded);
    else if (HasExtension(file, {"tif"})) done = read() && DecodeTiffImage(bytes.data(), bytes.size(), decoded);
    if (!done || decoded.width < 1 || decoded.height < 1) return FALSE;
    // Decoded rows run from the top in red, green, blue; the picture's from the bottom in blue, green, red.
    std::vector<BYTE> rows(DibStride(decoded.width) * std::size_t(decoded.height));
    for (int y = 0; y < decoded.height; ++y) {
        const BYTE* in = decoded.pixels.data() + decoded.RowBytes() * std::size_t(y);
        BYTE* out = rows.data() + DibStride(decoded.width) * std::size_t(decoded.height - 1 - y);
        for (int x = 0; x < decoded.width; ++x, in += decoded.channels, out += 3) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
        }
    }
    CImageBitmap picture;
    if (!picture.SetDib(decoded.width, decoded.height, std::move(rows)) || !picture.ResampleTo(kPreviewSide, kPreviewSide))
        return FALSE;
    return BitmapFromDibRows(bitmap, picture.GetWidth(), picture.GetHeight(), picture.DibBits().data());
}

std::array<CString, kProjectRows> ReadProjectRecord(const char* folder, const char* name)
{
    std::array<CString, kProjectRows> rows;
    const std::filesystem::path base(folder);
    CString record;
    if (name && *name) {
        const std::filesystem::path own = base / name / (std::string(name) + ".csv");
        if (Exists(own)) record = own.string();
    }
    if (record.IsEmpty()) {
        const std::filesystem::path last = base.filename().empty() ? base.parent_path().filename() : base.filename();
        record = FindNoCase(base / (last.string() + ".csv"));
    }
    if (record.IsEmpty()) return rows;
    std::string bytes;
    AfxReadRegularFile(record.c_str(), bytes);
    const std::vector<std::string> fields = CsvRecordFields(bytes);
    // The next field, taken only when its comma closes it.
    std::size_t next = 0;
    std::string field;
    const auto nextField = [&] {
        if (next + 1 >= fields.size()) return false;
        field = fields[next++];
        return true;
    };
    if (!nextField()) return rows;
    const auto text = [](const std::string& cp932) { return CString(Utf8FromCp932(cp932)); };
    for (int row = 0; row < 8; ++row) {
        if (!nextField()) continue;
        if (row == 3 || row == 4) {
            double length = std::atof(field.c_str());
            g_cSystemSettings.ToDisplayUnit(length);
            char shown[64];
            std::snprintf(shown, sizeof shown, "%f", length);
            rows[std::size_t(row)] = shown;
        } else {
            rows[std::size_t(row)] = text(field);
        }
    }
    for (int row = 8; row < kProjectRows; ++row) {
        std::string date;
        for (int part = 0; part < 3; ++part) {
            if (part) date += "/";
            date += nextField() ? field : std::string("  ");
        }
        rows[std::size_t(row)] = text(date);
    }
    return rows;
}
