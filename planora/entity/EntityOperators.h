// The value operators of the entity classes: a copy of the entity, changed through its in-place
// operator. Classes that build their results otherwise declare their own, which take precedence.
#pragma once

#include "Primitive.h"

#include <concepts>

template <std::derived_from<CPrimitive> E> E operator+(const E& e, const CDOffset& o) { E r(e); r += o; return r; }
template <std::derived_from<CPrimitive> E> E operator-(const E& e, const CDOffset& o) { E r(e); r -= o; return r; }
template <std::derived_from<CPrimitive> E> E operator+(const E& e, const CDAngle& a) { E r(e); r += a; return r; }
template <std::derived_from<CPrimitive> E> E operator-(const E& e, const CDAngle& a) { E r(e); r -= a; return r; }
template <std::derived_from<CPrimitive> E> E operator*(const E& e, double k) { E r(e); r *= k; return r; }
template <std::derived_from<CPrimitive> E> E operator/(const E& e, double k) { E r(e); r /= k; return r; }
template <std::derived_from<CPrimitive> E> E operator*(const E& e, const CRatio& q) { E r(e); r *= q; return r; }
template <std::derived_from<CPrimitive> E> E operator/(const E& e, const CRatio& q) { E r(e); r /= q; return r; }
