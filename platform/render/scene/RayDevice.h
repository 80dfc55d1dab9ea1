// The ray tracer's device, made when the kit starts.
#pragma once

#include <embree3/rtcore.h>

namespace lw {

class RayDevice {
public:
    RayDevice() : m_device(rtcNewDevice(nullptr)) {}
    ~RayDevice()
    {
        if (m_device)
            rtcReleaseDevice(m_device);
    }
    RayDevice(const RayDevice&) = delete;
    RayDevice& operator=(const RayDevice&) = delete;

    bool Valid() const { return m_device != nullptr; }
    RTCDevice Handle() const { return m_device; }

private:
    RTCDevice m_device;
};

}  // namespace lw
