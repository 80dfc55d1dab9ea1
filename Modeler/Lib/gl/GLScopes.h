// Scopes that change one piece of GL state for a block and put it back.
#pragma once

// Switches GL lighting on or off for a scope and restores it.
class LightingScope {
public:
    explicit LightingScope(bool on);
    ~LightingScope();
    LightingScope(const LightingScope&) = delete;
    LightingScope& operator=(const LightingScope&) = delete;

private:
    bool m_on;
    bool m_wasOn;
};

struct LightingOff : LightingScope {
    LightingOff() : LightingScope(false) {}
};

struct LightingOn : LightingScope {
    LightingOn() : LightingScope(true) {}
};
