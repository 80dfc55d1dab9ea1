// What a device context reports of its device.
#include "GdiDevice.h"

// Size and resolution follow the drawing surface and m_nDotsPerInch, while TECHNOLOGY and TEXTCAPS
// follow m_bPrinting. An unknown index answers 0.
int CDC::GetDeviceCaps(int index) const
{
    const HDC__& device = *m_device;
    constexpr double kMillimetresPerInch = 25.4;
    switch (index) {
    case TECHNOLOGY: return m_bPrinting ? DT_RASPRINTER : DT_RASDISPLAY;
    // The bitwise or binds tighter than the conditional, so both flags belong to the display's
    // answer.
    case TEXTCAPS: return int(m_bPrinting ? device.printerTextCaps : TC_CR_90 | TC_CR_ANY);
    case HORZRES: return device.DeviceRect().width();
    case VERTRES: return device.DeviceRect().height();
    // The fraction is cut off: 800 pixels at 96 dots per inch are 211.67 mm and answer 211.
    case HORZSIZE: return int(device.DeviceRect().width() * kMillimetresPerInch / m_nDotsPerInch);
    case VERTSIZE: return int(device.DeviceRect().height() * kMillimetresPerInch / m_nDotsPerInch);
    case LOGPIXELSX:
    case LOGPIXELSY: return m_nDotsPerInch;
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
