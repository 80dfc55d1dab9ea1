// The folder tree's pictures (bitmap 2001, drawn when the library loads): a strip of eight 16 × 15 pictures on
// magenta, the colour the tree leaves transparent: a closed and an open book, a closed and an open folder, two
// sheets of paper, a waste bin and the same bin outlined in red.
#include "ImageCodecs.h"
#include "Resources.h"
#include "ShelfbookResource.h"

#include <vector>

namespace {

constexpr int kWidth = 16;
constexpr int kHeight = 15;
constexpr int kCount = 8;

struct Rgb {
    BYTE r, g, b;
};
constexpr Rgb kMask{255, 0, 255};
constexpr Rgb kInk{40, 40, 40};
constexpr Rgb kCover{30, 80, 160};
constexpr Rgb kPage{250, 250, 240};
constexpr Rgb kFolderEdge{150, 110, 20};
constexpr Rgb kFolder{240, 200, 80};
constexpr Rgb kFolderFront{250, 225, 130};
constexpr Rgb kBin{120, 120, 130};
constexpr Rgb kRed{220, 0, 0};

class Strip {
public:
    Strip() : m_pixels(size_t(kWidth * kCount * kHeight), kMask) {}
    void Set(int picture, int x, int y, Rgb colour)
    {
        if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) m_pixels[size_t(y * kWidth * kCount + picture * kWidth + x)] = colour;
    }
    void Fill(int picture, int x0, int y0, int x1, int y1, Rgb colour)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Set(picture, x, y, colour);
    }
    void Box(int picture, int x0, int y0, int x1, int y1, Rgb edge, Rgb fill)
    {
        Fill(picture, x0, y0, x1, y1, edge);
        Fill(picture, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
    }
    std::vector<BYTE> Bytes() const
    {
        std::vector<BYTE> rgb;
        rgb.reserve(m_pixels.size() * 3);
        for (const Rgb& p : m_pixels) rgb.insert(rgb.end(), {p.r, p.g, p.b});
        return rgb;
    }

private:
    std::vector<Rgb> m_pixels;
};

void ClosedBook(Strip& s, int i)
{
    s.Box(i, 3, 1, 13, 14, kInk, kCover);
    s.Fill(i, 4, 12, 12, 13, kPage);   // the pages' edge at the foot
    s.Fill(i, 6, 4, 11, 5, kPage);     // the label
}

void OpenBook(Strip& s, int i)
{
    s.Box(i, 0, 3, 8, 13, kInk, kPage);
    s.Box(i, 8, 3, 16, 13, kInk, kPage);
    for (int y = 5; y <= 10; y += 2) {
        s.Fill(i, 2, y, 7, y + 1, kCover);
        s.Fill(i, 10, y, 15, y + 1, kCover);
    }
}

void Folder(Strip& s, int i, bool open)
{
    s.Box(i, 1, 2, 7, 5, kFolderEdge, kFolder);   // the tab
    s.Box(i, 1, 4, 15, 13, kFolderEdge, kFolder);
    if (open) s.Box(i, 3, 7, 16, 13, kFolderEdge, kFolderFront);
}

void Sheet(Strip& s, int i)
{
    s.Box(i, 3, 1, 13, 14, kInk, kPage);
    for (int y = 4; y <= 10; y += 3) s.Fill(i, 5, y, 11, y + 1, kBin);
}

void Bin(Strip& s, int i, bool outlined)
{
    if (outlined) s.Box(i, 0, 0, 16, 15, kRed, kMask);
    s.Fill(i, 3, 2, 13, 4, kInk);   // the lid
    s.Fill(i, 6, 1, 10, 2, kInk);
    s.Box(i, 4, 4, 12, 14, kInk, kBin);
    for (int x = 6; x <= 9; x += 3) s.Fill(i, x, 6, x + 1, 12, kInk);
}

std::vector<BYTE> StripFile()
{
    Strip strip;
    ClosedBook(strip, 0);
    OpenBook(strip, 1);
    Folder(strip, 2, false);
    Folder(strip, 3, true);
    Sheet(strip, 4);
    Sheet(strip, 5);
    Bin(strip, 6, false);
    Bin(strip, 7, true);
    const std::vector<BYTE> rgb = strip.Bytes();
    std::vector<BYTE> file;
    EncodeBmpImage(rgb.data(), kWidth * kCount, kHeight, file);
    return file;
}

const std::vector<BYTE> s_stripFile = StripFile();
const AfxBitmapResource s_strip{IDB_SHELFBOOK_TREE, s_stripFile};
const AfxResourceRegistration s_registration(kShelfbookResourceSet, s_strip);

}  // namespace
