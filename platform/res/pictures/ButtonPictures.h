// The command pictures that render-icons makes at build time from the SVG files of icons/.
#pragma once

#include <cstdint>
#include <span>

struct ButtonPicture {
    unsigned bitmapId;
    std::span<const std::uint32_t> small;    // 16 × 15 ARGB pixels, rows from the top
    std::span<const unsigned char> doubled;  // the picture at 32 × 30: a PNG file with transparency
};

// Every command picture, by bitmap id.
extern const std::span<const ButtonPicture> kButtonPictures;
