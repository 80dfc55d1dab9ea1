// The caption strings the plug-in menu merges find popups by.
#include "MenuCaptions.h"
#include "Resources.h"

namespace {

const AfxStringTableRegistration s_captions("KORVEN", {
    {23002, KV_CAPTION_FILE},
    {23005, KV_CAPTION_HELP},
    {23006, KV_CAPTION_STONE},
    {23007, KV_CAPTION_RENDER},
    {23008, KV_CAPTION_TOOLS},
    {23009, KV_CAPTION_WINDOW},
    {23010, KV_CAPTION_CONSOLE},
    {23011, KV_CAPTION_RENDER_SIZE},
    {23013, KV_CAPTION_ESTIMATE},
    {23021, KV_CAPTION_IMAGE_OUTPUT},
    {23022, KV_CAPTION_IMAGE_HELP},
});

}  // namespace
