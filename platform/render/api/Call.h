// One call of the kit's interface as the call log sees it: "Name(arguments) -> result", arguments
// formatted only while the log records, and the failure a test planned for this call.
//
//   Call call("LiViewZoom", view, zoom);
//   if (call.Fails() || !found)
//       return call.Return(1);
#pragma once

#include "core/Kit.h"

#include <string>

namespace lw {

// Three floats printed as a triple.
struct Triple {
    const float* values;
};

// count handles (or floats) printed as a list.
template <class T>
struct ArrayOf {
    const T* values;
    int count;
};

std::string Format(int value);
std::string Format(uint32_t value);
std::string Format(float value);
std::string Format(double value);
std::string Format(const char* text);
std::string Format(const Triple& triple);
std::string Format(const LtValue* value);
std::string Format(LtView handle);
std::string Format(LtPrimitive handle);
std::string Format(LtPrimRef handle);
std::string Format(LtShader handle);
std::string Format(LtShaderList handle);
std::string Format(LtMaterial handle);
std::string Format(LtDriver handle);
std::string Format(LtFile handle);
std::string Format(LtImage image);
std::string Format(LtCallback callback);
std::string Format(HBITMAP bitmap);
std::string Format(const LtColour& colour);
std::string Format(const void* handle);
template <class T>
std::string Format(const ArrayOf<T>& array)
{
    if (!array.values)
        return "0";
    std::string text = "[";
    for (int i = 0; i < array.count; ++i)
        text += (i ? " " : "") + Format(array.values[i]);
    return text + "]";
}

class Call {
public:
    template <class... Args>
    explicit Call(const char* function, const Args&... args)
    {
        Kit& kit = TheKit();
        m_fails = kit.log.PlannedFailure(function);
        if (!kit.log.Recording())
            return;
        m_recording = true;
        m_text = function;
        m_text += '(';
        bool first = true;
        ((m_text += (first ? "" : ","), m_text += Format(args), first = false), ...);
        m_text += ')';
    }

    // True when a test planned this call to fail.
    bool Fails() const { return m_fails; }

    template <class Result>
    Result Return(Result result)
    {
        if (m_recording)
            TheKit().log.Record(m_text + " -> " + Format(result));
        return result;
    }
    void Done()
    {
        if (m_recording)
            TheKit().log.Record(m_text);
    }

private:
    bool m_fails = false;
    bool m_recording = false;
    std::string m_text;
};

}  // namespace lw
