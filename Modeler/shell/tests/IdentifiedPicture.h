// What ImageMagick reads in a picture file: width, height, format ("BMP3" for the usual BMP) and (for
// JPEG) the quality; zeros and an empty format when it reads nothing.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

struct Identified {
    int width = 0;
    int height = 0;
    std::string format;
    int quality = 0;
};

inline Identified Identify(const std::string& path)
{
    Identified found;
    const std::string command = "identify -format '%w %h %m %Q' '" + path + "' 2>/dev/null";
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char format[32] = {};
        if (std::fscanf(pipe, "%d %d %31s %d", &found.width, &found.height, format, &found.quality) >= 3)
            found.format = format;
        pclose(pipe);
    }
    return found;
}

// The pixels ImageMagick reads in a picture file: red, green, blue, rows from the top; empty when it
// reads nothing.
inline std::vector<unsigned char> PixelsByImageMagick(const std::string& path, const Identified& size)
{
    std::vector<unsigned char> pixels(std::size_t(size.width) * size.height * 3);
    const std::string command = "convert '" + path + "' -depth 8 rgb:- 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    const std::size_t read = std::fread(pixels.data(), 1, pixels.size(), pipe);
    pclose(pipe);
    if (pixels.empty() || read != pixels.size()) return {};
    return pixels;
}
