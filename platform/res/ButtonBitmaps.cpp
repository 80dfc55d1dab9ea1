// The 16 × 15 button bitmaps of the commands and the workspace tabs, drawn when the library loads.
// Each command bitmap shows a coloured figure and the last two digits of its id on the button face,
// which is the images' transparent colour; the four tab bitmaps show small pictures of their panes.
#include "Gdi.h"
#include "ResourceIds.h"
#include "Resources.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;

// Pixels lie row by row from the top, (x, y) at y * 16 + x, and start as button face, so what a
// drawing leaves untouched is transparent.
struct Picture {
    std::array<COLORREF, kWidth * kHeight> pixels;

    Picture() { pixels.fill(GetSysColor(COLOR_BTNFACE)); }
    // Points outside the picture are dropped, which lets the shapes be drawn without clipping of
    // their own.
    void Set(int x, int y, COLORREF colour)
    {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) pixels[std::size_t(y * kWidth + x)] = colour;
    }
    // The right and bottom edges are exclusive; a width or height of zero or less draws nothing.
    void Fill(int left, int top, int width, int height, COLORREF colour)
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x) Set(x, y, colour);
    }
};

// The bytes of a 24-bit BMP file of the picture.
std::vector<unsigned char> EncodeBmp(const Picture& picture)
{
    // BMP rows are padded to a multiple of 4 bytes. At this width no padding is due and the pixel
    // loop writes none; a width of 17 would give 51 bytes and need one more.
    constexpr int rowBytes = kWidth * 3;   // 48, a multiple of 4
    constexpr std::uint32_t dataOffset = 14 + 40;
    // 54 bytes of headers and 48 * 15 = 720 of pixels make 774.
    const std::uint32_t fileSize = dataOffset + std::uint32_t(rowBytes * kHeight);
    std::vector<unsigned char> bytes;
    // Writes the lowest byte first, as BMP stores numbers: put(774, 4) gives 06 03 00 00.
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put(fileSize, 4);
    // Two reserved 16-bit fields written as one.
    put(0, 4);
    put(dataOffset, 4);
    // The info header starts here with its own size, and the order of the calls below is its field
    // order.
    put(40, 4);
    put(kWidth, 4);
    // A positive height means the rows are stored bottom up, which the pixel loop has to match.
    put(kHeight, 4);
    put(1, 2);
    put(24, 2);
    // Zero means uncompressed pixels.
    put(0, 4);
    put(std::uint32_t(rowBytes * kHeight), 4);
    put(2835, 4);
    put(2835, 4);
    // No palette entries are used or marked important, as a 24-bit image holds its colours in the
    // pixels.
    put(0, 4);
    put(0, 4);
    // Starts with the bottom row, while Picture counts from the top; running upwards would turn
    // the image upside down.
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF colour = picture.pixels[std::size_t(y * kWidth + x)];
            // BMP keeps a pixel as blue, green, red.
            bytes.push_back(GetBValue(colour));
            bytes.push_back(GetGValue(colour));
            bytes.push_back(GetRValue(colour));
        }
    return bytes;
}

// Digits three pixels wide and five high, one row a string.
constexpr const char* kDigits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
};

// Picked by id modulo 8, so neighbouring ids differ in colour.
constexpr COLORREF kColours[8] = {RGB(0, 90, 200),  RGB(200, 40, 40),  RGB(0, 140, 60), RGB(200, 120, 0),
                                  RGB(120, 40, 160), RGB(0, 140, 150), RGB(150, 90, 40), RGB(200, 0, 120)};

// The digit indexes the table unchecked and must be 0 to 9; the callers pass remainders of 10.
void DrawDigit(Picture& picture, int digit, int left, int top, COLORREF colour)
{
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 3; ++x)
            if (kDigits[digit][y][x] == '#') picture.Set(left + x, top + y, colour);
}

// A figure in the 10 × 9 top-left corner: the kind chooses its shape.
void DrawFigure(Picture& picture, int kind, COLORREF colour)
{
    // Six shapes take turns. They stay within rows 0 to 8, clear of the digits that start at row
    // 9.
    switch (kind % 6) {
    case 0: picture.Fill(1, 1, 8, 7, colour); break;
    case 1:
        // A disc around (4, 4), shifted one pixel right. The limit 17 admits the offset (4, 1), as
        // 16 + 1 = 17, so each side is three pixels flat.
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                if ((x - 4) * (x - 4) + (y - 4) * (y - 4) <= 17) picture.Set(x + 1, y, colour);
        break;
    case 2:
        // A triangle whose row y is y + 1 pixels wide: one pixel at x = 5 on top, x = 2 to 9 in
        // the last row.
        for (int y = 0; y < 8; ++y) picture.Fill(5 - y / 2, y + 1, y + 1, 1, colour);
        break;
    case 3:
        for (int y = 0; y < 9; ++y) {
            // Half the width of a diamond's row: 0 at y = 0, 4 at y = 4 and 0 again at y = 8.
            const int half = 4 - (y < 4 ? 4 - y : y - 4);
            picture.Fill(5 - half, y, 2 * half + 1, 1, colour);
        }
        break;
    case 4:
        // Two bars three pixels thick that cross in the middle.
        picture.Fill(4, 0, 3, 9, colour);
        picture.Fill(1, 3, 9, 3, colour);
        break;
    default:
        picture.Fill(1, 1, 3, 7, colour);
        picture.Fill(6, 1, 3, 7, colour);
        break;
    }
}

// The hundreds of the id choose the shape and the id itself the colour. For 10010 the kind is 100,
// and 100 % 6 = 4 draws the cross; 10010 % 8 = 2 makes it green, with the digits 1 and 0. A
// leading zero is drawn too.
Picture CommandPicture(unsigned id)
{
    Picture picture;
    DrawFigure(picture, int(id / 100), kColours[id % 8]);
    const COLORREF ink = RGB(40, 40, 40);
    DrawDigit(picture, int(id / 10 % 10), 8, 9, ink);
    DrawDigit(picture, int(id % 10), 12, 9, ink);
    return picture;
}

// A picture of rows: '#' dark, 'o' the picture's colour, anything else the button face.
Picture RowsPicture(const std::array<const char*, kHeight>& rows, COLORREF colour)
{
    Picture picture;
    // A row may be shorter than 16, since its terminating zero ends the loop, but each of the 15
    // entries must be a string: a null one would be dereferenced.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth && rows[std::size_t(y)][x]; ++x) {
            const char c = rows[std::size_t(y)][x];
            if (c == '#') picture.Set(x, y, RGB(40, 40, 40));
            else if (c == 'o') picture.Set(x, y, colour);
        }
    return picture;
}

constexpr std::array<const char*, kHeight> kModelTab = {
    "................", "......####......", "....##oooo##....", "..##oooooooo##..", "..#o##oooo##o#..",
    "..#ooo####ooo#..", "..#oooo#oooooo#.", "..#oooo#oooooo#.", "..#oooo#ooooo#..", "..#oooo#ooooo#..",
    "...##ooo#ooo##..", ".....##o#o##....", ".......###......", "................", "................",
};
constexpr std::array<const char*, kHeight> kHistoryTab = {
    "................", ".....######.....", "...##oooooo##...", "..#oooooo#ooo#..", ".#ooooooo#oooo#.",
    ".#ooooooo#oooo#.", ".#ooooooo#oooo#.", ".#ooooooo####o#.", ".#oooooooooooo#.", ".#oooooooooooo#.",
    "..#oooooooooo#..", "...##oooooo##...", ".....######.....", "................", "................",
};
constexpr std::array<const char*, kHeight> kColourTab = {
    "................", ".....######.....", "...##oooooo##...", "..#o##oooooo#...", ".#o####oo##oo#..",
    ".#oo##oo####o#..", ".#oooooo##ooo#..", ".#o##ooooooo#...", ".#####oooo##....", ".#o##oooo#......",
    "..#oooooo#......", "...##oooo##.....", ".....######.....", "................", "................",
};
constexpr std::array<const char*, kHeight> kViewpointTab = {
    "................", "................", "................", ".....######.....", "...##oooooo##...",
    "..#ooo####ooo#..", ".#ooo######ooo#.", "#oooo######oooo#", ".#ooo######ooo#.", "..#ooo####ooo#..",
    "...##oooooo##...", ".....######.....", "................", "................", "................",
};

// One registered bitmap: its bytes and its record live as long as the library.
struct Registered {
    // Members are destroyed in reverse order, so the registration goes first, then the record,
    // then the bytes.
    std::vector<unsigned char> bytes;
    // On the heap, so its address holds while the vector of entries grows and moves them.
    std::unique_ptr<AfxBitmapResource> record;
    std::unique_ptr<AfxResourceRegistration> registration;
};

// The list is built on the first call, so it exists before the first entry is added, and it is
// destroyed with the library's other statics.
std::vector<Registered>& RegisteredBitmaps()
{
    static std::vector<Registered> s_bitmaps;
    return s_bitmaps;
}

void Register(unsigned id, const Picture& picture)
{
    // The record is made from the entry's own bytes and the registration from the record, so the
    // order is fixed. Moving the entry into the list keeps the byte buffer and both heap objects
    // where they are.
    Registered entry;
    entry.bytes = EncodeBmp(picture);
    entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{id, entry.bytes});
    entry.registration = std::make_unique<AfxResourceRegistration>(kProgramResourceSet, *entry.record);
    RegisteredBitmaps().push_back(std::move(entry));
}

// The command bitmaps are those the command table names: a run of ids and a few of their own.
constexpr unsigned kFirstCommandBitmap = 10010;
// The last id of the run is included.
constexpr unsigned kLastCommandBitmap = 10535;
constexpr unsigned kOtherCommandBitmaps[] = {1534, 10387, 10400, 10470, 10837};

// The lambda runs as the initialiser of this constant, which is what makes the registration happen
// at load. The system's button-face colour is read then too, so the pictures keep the colour of
// that moment.
const bool s_registered = [] {
    // The tab ids left out here lie among the command numbers and get their own pictures below.
    for (unsigned id = kFirstCommandBitmap; id <= kLastCommandBitmap; ++id)
        if (id != IDB_TAB_HISTORY && id != IDB_TAB_COLOUR && id != IDB_TAB_VIEWPOINT) Register(id, CommandPicture(id));
    for (unsigned id : kOtherCommandBitmaps) Register(id, CommandPicture(id));
    Register(IDB_TAB_MODEL, RowsPicture(kModelTab, RGB(150, 150, 160)));
    Register(IDB_TAB_HISTORY, RowsPicture(kHistoryTab, RGB(255, 240, 180)));
    Register(IDB_TAB_COLOUR, RowsPicture(kColourTab, RGB(230, 200, 150)));
    Register(IDB_TAB_VIEWPOINT, RowsPicture(kViewpointTab, RGB(120, 170, 230)));
    return true;
}();

}  // namespace
