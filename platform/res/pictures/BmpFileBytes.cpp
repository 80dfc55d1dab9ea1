/*
 * Encodes colours as a complete BMP file in memory and registers such files as bitmap resources.
 * RegisterPictureBitmap passes a picture's pixels through BmpFileBytes, builds a record on the
 * bytes and registers that record, so the three steps must keep this order. A static list holds
 * all three for each picture.
 */
#include "BmpFileBytes.h"

#include "Gdi.h"
#include "Resources.h"

#include <cstdint>
#include <deque>
#include <memory>

std::vector<unsigned char> BmpFileBytes(int width, int height, std::span<const COLORREF> pixels)
{
    // Rounds the row up to a multiple of four: 15 pixels take 45 bytes, stored as 48 with three
    // zeros of padding.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    constexpr std::uint32_t dataOffset = 14 + 40;
    const std::uint32_t imageBytes = std::uint32_t(rowBytes * height);
    std::vector<unsigned char> bytes;
    const auto put = [&bytes](std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
    };
    bytes.push_back('B');
    bytes.push_back('M');
    put(dataOffset + imageBytes, 4);
    put(0, 4);
    put(dataOffset, 4);
    put(40, 4);
    put(std::uint32_t(width), 4);
    put(std::uint32_t(height), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(imageBytes, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    // A positive height in the header means the bottom row comes first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF colour = pixels[std::size_t(y * width + x)];
            bytes.push_back(GetBValue(colour));
            bytes.push_back(GetGValue(colour));
            bytes.push_back(GetRValue(colour));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) bytes.push_back(0);
    }
    return bytes;
}

void RegisterPictureBitmap(UINT id, const PixelPicture& picture)
{
    struct Registered {
        std::vector<unsigned char> bytes;
        std::unique_ptr<AfxBitmapResource> record;
        std::unique_ptr<AfxResourceRegistration> registration;
    };
    // Local to the function, so it exists at the first call even while other files' statics are
    // still being initialised.
    static std::deque<Registered> s_registered;   // entries never move
    Registered& entry = s_registered.emplace_back();
    entry.bytes = BmpFileBytes(picture.width, picture.height, picture.pixels);
    entry.record = std::make_unique<AfxBitmapResource>(AfxBitmapResource{id, entry.bytes});
    entry.registration = std::make_unique<AfxResourceRegistration>("KORVEN", *entry.record);
}
