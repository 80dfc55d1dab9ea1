// The character-image editor: text laid over a picture and saved as a bitmap.
#include "GlyphForgeApp.h"

namespace {

CGlyphForgeApp s_application;

}  // namespace

int main(int argc, char** argv)
{
    return AfxWinMain(argc, argv);
}
