// QuickTime VR object movies: one video track of JPEG frames, row by row from the first tilt to the last
// and column by column through the pan range, with the object description ('NAVG') and the object
// controller ('ctyp' "stna") in the movie's user data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

struct ObjectMovie {
    int width = 0, height = 0;
    int columns = 0, rows = 0;
    float panStart = 0, panEnd = 360;   // degrees, the first column's and the end of the range
    float tiltFirst = 0, tiltLast = 0;  // the first and last row's tilt
    float panInitial = 0, tiltInitial = 0;
    std::string name;
    std::string notice;
    std::vector<std::vector<uint8_t>> frames;   // JPEG files, rows x columns of them
    int posterFrame = 0;
};

// Movie time units a second, and units a frame lasts.
constexpr uint32_t kMovieTimeScale = 600;
constexpr uint32_t kFrameDuration = 60;

// The movie file's bytes.
std::vector<uint8_t> WriteObjectMovie(const ObjectMovie& movie);

}  // namespace lw
