// What the parts of a dimension or a balloon are handed to: drawn one by one (the result says
// whether any drew), or appended to a list as entities. Whole takes a part the annotation holds,
// Made one it has just built.
#pragma once

#include "ListData.h"
#include "Primitive.h"

#include <memory>

class CCADOption;

namespace planora {

class DrawnParts {
public:
    DrawnParts(CDC& dc, CCADOption& options) : m_dc(dc), m_options(options) {}
    void Whole(CPrimitive& part) { m_result |= part.Draw(m_dc, m_options) != 0; }
    void Made(std::unique_ptr<CPrimitive> part) { m_result |= part->Draw(m_dc, m_options) != 0; }
    int Result() const { return m_result; }

private:
    CDC& m_dc;
    CCADOption& m_options;
    int m_result = 0;
};

class ListedParts {
public:
    explicit ListedParts(CListData& list) : m_list(list) {}
    void Whole(CPrimitive& part) { part.Entity(m_list); }
    void Made(std::unique_ptr<CPrimitive> part) { m_list.AddTail(part.release()); }

private:
    CListData& m_list;
};

}  // namespace planora
