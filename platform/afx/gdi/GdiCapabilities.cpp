// What a device context reports of its device.
#include "GdiDevice.h"

namespace {

constexpr int kPixelsPerInch = 96;

}  // namespace

int CDC::GetDeviceCaps(int index) const
{
    const HDC__& device = *m_device;
    switch (index) {
    case TECHNOLOGY: return m_bPrinting ? DT_RASPRINTER : DT_RASDISPLAY;
    case TEXTCAPS: return int(m_bPrinting ? device.printerTextCaps : TC_CR_90 | TC_CR_ANY);
    case HORZRES: return device.image.width();
    case VERTRES: return device.image.height();
    case HORZSIZE: return device.image.width() * 254 / (kPixelsPerInch * 10);
    case VERTSIZE: return device.image.height() * 254 / (kPixelsPerInch * 10);
    case LOGPIXELSX:
    case LOGPIXELSY: return kPixelsPerInch;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    default: return 0;
    }
}

void CDC::EmulatePrinter(UINT textCaps)
{
    m_bPrinting = TRUE;
    m_device->printerTextCaps = textCaps;
}
