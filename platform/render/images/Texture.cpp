/*
 * Turns decoded pictures into RGBA textures, samples them with bilinear filtering and caches them
 * by path. Locate finds the four texels around a point and their weights, and Around, Sample and
 * SampleAlpha read the texels through it. TextureCache checks the file on each Load and decodes it
 * again when its time or size has changed.
 */
#include "images/Texture.h"

#include "images/PictureFiles.h"

#include <sys/stat.h>

#include <cmath>

namespace lw {

// Expands to four bytes a texel, with alpha 255 for a picture without one. The picture needs at
// least three channels, as three are read for each pixel.
std::shared_ptr<Texture> Texture::FromImage(const DecodedImage& image)
{
    auto texture = std::make_shared<Texture>();
    texture->width = image.width;
    texture->height = image.height;
    texture->hasAlpha = image.channels == 4;
    texture->rgba.resize(size_t(image.width) * image.height * 4);
    const uint8_t* src = image.pixels.data();
    for (size_t i = 0, n = size_t(image.width) * image.height; i < n; ++i, src += image.channels) {
        texture->rgba[i * 4] = src[0];
        texture->rgba[i * 4 + 1] = src[1];
        texture->rgba[i * 4 + 2] = src[2];
        texture->rgba[i * 4 + 3] = image.channels == 4 ? src[3] : 255;
    }
    return texture;
}

// Needs a width and height of at least 1, which the callers check. With width 4, s = 0.25 gives x
// = 0.5, so texels 0 and 1 weigh half each. The four weights add up to 1.
Texture::Footprint Texture::Locate(float s, float t, bool wrap) const
{
    // Texel centres lie at (i + 0.5) / width, so a lookup there reads that texel alone.
    const float x = s * float(width) - 0.5f, y = t * float(height) - 0.5f;
    const float x0f = std::floor(x), y0f = std::floor(y);
    // An infinite or NaN coordinate gets fraction 0 and index 0, so it reads the first texel
    // instead of spoiling the result.
    const float fx = std::isfinite(x) ? x - x0f : 0, fy = std::isfinite(y) ? y - y0f : 0;
    const auto index = [&](float v, int size) {
        if (!std::isfinite(v))
            return 0;
        if (wrap) {
            // fmod keeps the sign, so a negative remainder is shifted up: -1 with size 4 becomes
            // 3.
            const double m = std::fmod(double(v), double(size));
            return int(m < 0 ? m + size : m) % size;
        }
        // Clamped while still a float, because converting a value beyond the range of int is
        // undefined.
        return int(std::clamp(v, 0.0f, float(size - 1)));
    };
    const int x0 = index(x0f, width), x1 = index(x0f + 1, width);
    const int y0 = index(y0f, height), y1 = index(y0f + 1, height);
    Footprint f;
    f.at[0] = (size_t(y0) * width + x0) * 4;
    f.at[1] = (size_t(y0) * width + x1) * 4;
    f.at[2] = (size_t(y1) * width + x0) * 4;
    f.at[3] = (size_t(y1) * width + x1) * 4;
    f.weight[0] = (1 - fx) * (1 - fy);
    f.weight[1] = fx * (1 - fy);
    f.weight[2] = (1 - fx) * fy;
    f.weight[3] = fx * fy;
    // Texel centres before wrapping, so they stay on both sides of the lookup: s = 0 with width 4
    // gives -0.125 and 0.125, though the left texel is column 3.
    f.s0 = (x0f + 0.5f) / float(width);
    f.s1 = (x0f + 1.5f) / float(width);
    f.t0 = (y0f + 0.5f) / float(height);
    f.t1 = (y0f + 1.5f) / float(height);
    return f;
}

Texture::Neighbours Texture::Around(float s, float t) const
{
    Neighbours n {};
    if (width < 1 || height < 1)
        return n;
    const Footprint f = Locate(s, t, true);
    for (int k = 0; k < 4; ++k) {
        const uint8_t* p = rgba.data() + f.at[k];
        n.colour[k] = Rgb(p[0], p[1], p[2]) * (1 / 255.0f);
        n.weight[k] = f.weight[k];
        // Follows the order of Locate: odd k is the right column, k from 2 the second row.
        n.s[k] = (k % 2 == 0) ? f.s0 : f.s1;
        n.t[k] = (k < 2) ? f.t0 : f.t1;
    }
    return n;
}

Rgb Texture::Sample(float s, float t, bool wrap) const
{
    if (width < 1 || height < 1)
        return Rgb(0.75f);
    const Footprint f = Locate(s, t, wrap);
    Rgb c;
    for (int k = 0; k < 4; ++k) {
        const uint8_t* p = rgba.data() + f.at[k];
        c += Rgb(p[0], p[1], p[2]) * (f.weight[k] / 255.0f);
    }
    return c;
}

// Opaque when the picture had no alpha channel.
float Texture::SampleAlpha(float s, float t, bool wrap) const
{
    if (!hasAlpha || width < 1 || height < 1)
        return 1;
    const Footprint f = Locate(s, t, wrap);
    float a = 0;
    for (int k = 0; k < 4; ++k)
        a += rgba[f.at[k] + 3] * (f.weight[k] / 255.0f);
    return a;
}

// A plain mean that ignores alpha; texels of 0 and 255 give 0.5.
Rgb Texture::Average() const
{
    if (width < 1 || height < 1)
        return Rgb(0.75f);
    double sum[3] = {0, 0, 0};
    for (size_t i = 0; i < rgba.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            sum[k] += rgba[i + k];
    const double n = double(width) * height * 255.0;
    return {float(sum[0] / n), float(sum[1] / n), float(sum[2] / n)};
}

std::shared_ptr<const Texture> TextureCache::Load(const std::string& path, const TraceSink& trace)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) {
        // insert reports whether the path is new, so a path is traced once until a successful read
        // or Clear forgets it.
        if (m_traced.insert(path).second && trace)
            trace("picture file missing: \"" + path + "\"");
        return nullptr;
    }
    const int64_t modified = int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    const auto it = m_entries.find(path);
    if (it != m_entries.end() && it->second.modified == modified && it->second.size == status.st_size)
        return it->second.texture;
    DecodedImage image;
    std::shared_ptr<const Texture> texture;
    if (ReadPictureFile(path, image)) {
        texture = Texture::FromImage(image);
        m_traced.erase(path);
    } else if (m_traced.insert(path).second && trace) {
        trace("picture file unreadable: \"" + path + "\"");
    }
    // A failed read is stored too, as null, so a broken file is not decoded again until it
    // changes.
    m_entries[path] = Entry {modified, int64_t(status.st_size), texture};
    return texture;
}

// Textures already handed out live on through their shared pointers.
void TextureCache::Clear()
{
    m_entries.clear();
    m_traced.clear();
}

}  // namespace lw
