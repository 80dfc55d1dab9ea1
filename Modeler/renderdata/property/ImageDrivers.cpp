/*
 * Finds a driver name by comparing the end of the path with a table; only the text counts, so the
 * file need not exist.
 */
#include "ImageDrivers.h"

namespace {

bool EndsWith(const CString& text, const char* ending)
{
    const std::size_t length = std::char_traits<char>::length(ending);
    // The length test comes first because the subtraction would wrap around for a shorter text.
    return text.size() >= length && text.compare(text.size() - length, length, ending) == 0;
}

}  // namespace

const char* ImageDriverFor(const CString& path)
{
    struct Ending {
        const char* ending;
        const char* driver;
    };
    // Comparison is by exact case, so ".Bmp" finds nothing.
    static const Ending kEndings[] = {
        {".bmp", "lidrvbmp"},  {".BMP", "lidrvbmp"},  {".lwi", "lidrvlwi"}, {".LWI", "lidrvlwi"},
        {".tif", "lidrvtif"},  {".TIF", "lidrvtif"},  {".tiff", "lidrvtif"}, {".TIFF", "lidrvtif"},
        {".jpg", "lidrvjpg"},  {".JPG", "lidrvjpg"},  {".jpeg", "lidrvjpg"}, {".JPEG", "lidrvjpg"},
    };
    for (const Ending& ending : kEndings)
        if (EndsWith(path, ending.ending))
            return ending.driver;
    return nullptr;
}
