// The operators of the entity classes. PLANORA_ENTITY_OPERATORS() declares, inside a class, the
// in-place ones it overrides: moving by an offset and turning by an angle, each way, and scaling by
// a ratio or a factor, each way. The value ones below give a copy of the entity changed through its
// in-place operator; classes that build their results otherwise declare their own, which take
// precedence.
#pragma once

#include "Primitive.h"

#include <concepts>

#define PLANORA_ENTITY_OPERATORS()                                  \
    CPrimitive& operator+=(const CDOffset& offset) override;       \
    CPrimitive& operator+=(const CDAngle& angle) override;         \
    CPrimitive& operator-=(const CDOffset& offset) override;       \
    CPrimitive& operator-=(const CDAngle& angle) override;         \
    CPrimitive& operator*=(const CRatio& ratio) override;          \
    CPrimitive& operator*=(double k) override;                     \
    CPrimitive& operator/=(const CRatio& ratio) override;          \
    CPrimitive& operator/=(double k) override;

template <std::derived_from<CPrimitive> E> E operator+(const E& e, const CDOffset& o) { E r(e); r += o; return r; }
template <std::derived_from<CPrimitive> E> E operator-(const E& e, const CDOffset& o) { E r(e); r -= o; return r; }
template <std::derived_from<CPrimitive> E> E operator+(const E& e, const CDAngle& a) { E r(e); r += a; return r; }
template <std::derived_from<CPrimitive> E> E operator-(const E& e, const CDAngle& a) { E r(e); r -= a; return r; }
template <std::derived_from<CPrimitive> E> E operator*(const E& e, double k) { E r(e); r *= k; return r; }
template <std::derived_from<CPrimitive> E> E operator/(const E& e, double k) { E r(e); r /= k; return r; }
template <std::derived_from<CPrimitive> E> E operator*(const E& e, const CRatio& q) { E r(e); r *= q; return r; }
template <std::derived_from<CPrimitive> E> E operator/(const E& e, const CRatio& q) { E r(e); r /= q; return r; }
