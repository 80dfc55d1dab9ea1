// What the material command tests share: a command that records each kernel text it runs, and a
// material of one plain colour written into the material catalogue with its picture.
#pragma once

#include "Lib/Color.h"
#include "ImageBitmap.h"
#include "renderdata/ItemFile.h"
#include "renderdata/RenderDataSettings.h"
#include "renderdata/RenderMaterialPropertyColor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

template <class Base>
class TextRecording : public Base {
public:
    explicit TextRecording(std::vector<std::string>& sent) : m_sent(sent) {}
    int RunText(const CString& text) override
    {
        m_sent.push_back(std::string(text));
        return Base::RunText(text);
    }

private:
    std::vector<std::string>& m_sent;
};

// The material "name" in the group "石材" of the catalogue below the data folder: its item naming its
// colour, stored in the colour kind, and a grey picture.
inline void WriteCatalogueMaterial(const std::filesystem::path& data, const char* name, const CColor& plain)
{
    namespace fs = std::filesystem;
    const fs::path group = data / "Catalog" / kCatalogMaterial / "石材";
    fs::create_directories(group);
    const fs::path colours = data / "Catalog" / kCatalogColour / "単一色";
    fs::create_directories(colours);
    CRenderMaterialPropertyColor colour;
    colour.colour = plain;
    ASSERT_TRUE(colour.Save((colours / name).string().c_str()));
    const std::string colourItem = std::string("単一色/") + name;
    ASSERT_TRUE(WriteItemFile((group / (std::string(name) + ".mat")).string().c_str(), [&](CItemFileWriter& file) {
        file.Text("name", name);
        file.Text("material-color", colourItem.c_str());
    }));
    std::vector<BYTE> bits(16 * 16 * 3, 0x80);
    CImageBitmap picture;
    ASSERT_TRUE(picture.SetDib(16, 16, bits));
    ASSERT_TRUE(picture.SaveBmp((group / (std::string(name) + ".bmp")).string().c_str()));
}
