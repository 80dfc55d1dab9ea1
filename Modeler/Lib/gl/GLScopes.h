// Scopes that change one piece of GL state for a block and put it back.
#pragma once

// Switches GL lighting off for a scope and restores it.
class LightingOff {
public:
    LightingOff();
    ~LightingOff();
    LightingOff(const LightingOff&) = delete;
    LightingOff& operator=(const LightingOff&) = delete;

private:
    unsigned char m_wasOn;
};

// Switches GL lighting on for a scope and restores it.
class LightingOn {
public:
    LightingOn();
    ~LightingOn();
    LightingOn(const LightingOn&) = delete;
    LightingOn& operator=(const LightingOn&) = delete;

private:
    unsigned char m_wasOn;
};
