// The one application object of the test program.
#include "GlyphForgeApp.h"

namespace {

CGlyphForgeApp s_application;

}  // namespace
