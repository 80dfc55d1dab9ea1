// What ImageMagick reads in a picture file: width, height, format ("BMP3" for the usual BMP) and (for
// JPEG) the quality; zeros and an empty format when it reads nothing.
#pragma once

#include <cstdio>
#include <string>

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
