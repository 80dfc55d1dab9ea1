// Pictures as shaders read them: bilinear lookups at texture coordinates (s across, t down from the top
// edge), repeating or held at the edges; and the cache that keeps each picture file decoded once.
#pragma once

#include "ImageCodecs.h"
#include "core/Math.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace lw {

struct Texture {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    // Nothing shows outside the unit square (a decal layer cut to its rectangle): drawn once, not repeated.
    bool bounded = false;
    std::vector<uint8_t> rgba;   // rows from the top

    static std::shared_ptr<Texture> FromImage(const DecodedImage& image);

    // The picture repeats over every unit square of (s, t) when wrapping, else its edge pixels continue.
    Rgb Sample(float s, float t, bool wrap = true) const;
    float SampleAlpha(float s, float t, bool wrap = true) const;
    // Mean colour of all pixels.
    Rgb Average() const;

    // The four texels a repeating lookup at (s, t) mixes: their colours, weights and centres (continuing
    // past the picture's edge rather than wrapping, so they lie about (s, t)).
    struct Neighbours {
        Rgb colour[4];
        float weight[4];
        float s[4], t[4];
    };
    Neighbours Around(float s, float t) const;

private:
    // Weights and corner offsets of the four texels around (s, t), and the centres of the first and last.
    struct Footprint {
        size_t at[4];
        float weight[4];
        float s0, t0, s1, t1;
    };
    Footprint Locate(float s, float t, bool wrap) const;
};

class TextureCache {
public:
    using TraceSink = std::function<void(const std::string&)>;

    // The decoded picture, read again when the file changed; null, traced once per path, when the file
    // cannot be read.
    std::shared_ptr<const Texture> Load(const std::string& path, const TraceSink& trace);
    void Clear();

private:
    struct Entry {
        int64_t modified = 0;
        int64_t size = 0;
        std::shared_ptr<const Texture> texture;
    };
    std::map<std::string, Entry> m_entries;
    std::set<std::string> m_traced;
};

}  // namespace lw
