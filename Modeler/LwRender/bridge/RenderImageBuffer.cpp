/*
 * Owns the single picture buffer that renders are drawn into, with separate rows for colour and
 * alpha. ResizeRenderBuffer gives it a size, the row getters hand out pointers for writing, and
 * the copy functions fill it from a finished picture. Functions here accept a missing buffer,
 * answering with null, zero or no action, except that resizing creates it.
 */
#include "LwRender/RenderImageBuffer.h"

#include "MessageService.h"

#include <memory>
#include <new>

namespace {

// Allocated rows live here, so pointers from the getters end with the next resize or delete.
std::unique_ptr<CRenderImageBuffer> g_pBuffer;

constexpr const char* kMemoryShort = "メモリが不足しています。";

// The buffer row of the image row, or null when the picture does not have the buffer's size.
bool MatchesBuffer(const RenderBufferImage& image)
{
    // The width is compared after rounding, so a picture 7 pixels wide matches a buffer of 8.
    // Testing the buffer first keeps the later calls off a null pointer.
    return g_pBuffer && image.pixels && image.width > 0 && g_pBuffer->GetRowCount() == image.height &&
           g_pBuffer->GetWidth() == RenderBufferWidth(image.width) &&
           (image.bitsPerPixel == 8 || image.bitsPerPixel == 24 || image.bitsPerPixel == 32);
}

}  // namespace

// Frees the old rows before making new ones, so both never need memory at once. On failure the
// buffer stays empty with size 0 by 0.
int CRenderImageBuffer::Allocate(int width, int height)
{
    m_colourRows.clear();
    m_alphaRows.clear();
    m_colourRows.shrink_to_fit();
    m_alphaRows.shrink_to_fit();
    m_nWidth = m_nRowCount = m_nRowSize = 0;
    if (width < 0 || height < 0) return 0;
    // Colour rows are padded to 4 bytes, 5 pixels taking 16; alpha rows have one byte a pixel and
    // no padding.
    const int rowSize = int((std::size_t(width) * 3 + 3) / 4 * 4);
    try {
        // Built in locals, so an exception halfway leaves no partly sized rows in the members.
        std::vector<std::vector<BYTE>> colours(static_cast<std::size_t>(height));
        std::vector<std::vector<BYTE>> alphas(static_cast<std::size_t>(height));
        for (int i = 0; i < height; ++i) {
            colours[std::size_t(i)].resize(std::size_t(rowSize));
            alphas[std::size_t(i)].resize(std::size_t(width));
        }
        m_colourRows = std::move(colours);
        m_alphaRows = std::move(alphas);
    } catch (const std::bad_alloc&) {
        AfxMessageBox(kMemoryShort, MB_OK);
        return 0;
    } catch (const std::length_error&) {
        AfxMessageBox(kMemoryShort, MB_OK);
        return 0;
    }
    // Set last: the row getters trust the row count to match the vectors.
    m_nWidth = width;
    m_nRowCount = height;
    m_nRowSize = rowSize;
    return 1;
}

BYTE* CRenderImageBuffer::GetRow(int i)
{
    return i >= 0 && i < m_nRowCount ? m_colourRows[std::size_t(i)].data() : nullptr;
}

BYTE* CRenderImageBuffer::GetAlphaRow(int i)
{
    return i >= 0 && i < m_nRowCount ? m_alphaRows[std::size_t(i)].data() : nullptr;
}

void CRenderImageBuffer::Fill(BYTE value)
{
    for (auto& row : m_colourRows) std::fill(row.begin(), row.end(), value);
    for (auto& row : m_alphaRows) std::fill(row.begin(), row.end(), value);
}

int RenderBufferWidth(int requestedWidth)
{
    // Rounds the row up to 32 bits and back to whole pixels: 3 becomes 96 / 24 = 4, while 5
    // becomes 128 / 24 = 5. The wide type keeps the product from overflowing.
    return int(((long long)requestedWidth * 24 + 31) / 32 * 32 / 24);
}

void CreateRenderBuffer()
{
    g_pBuffer = std::make_unique<CRenderImageBuffer>();
}

void DeleteRenderBuffer()
{
    g_pBuffer.reset();
}

BOOL HasRenderBuffer()
{
    return g_pBuffer != nullptr;
}

int ResizeRenderBuffer(int width, int height)
{
    if (!g_pBuffer) CreateRenderBuffer();
    return g_pBuffer->Allocate(RenderBufferWidth(width), height);
}

void FillRenderBuffer(BYTE value)
{
    if (g_pBuffer) g_pBuffer->Fill(value);
}

BYTE* GetRenderImageRow(int i)
{
    return g_pBuffer ? g_pBuffer->GetRow(i) : nullptr;
}

BYTE* GetRenderAlphaRow(int i)
{
    return g_pBuffer ? g_pBuffer->GetAlphaRow(i) : nullptr;
}

void GetRenderBufferSize(int& width, int& height)
{
    width = g_pBuffer ? g_pBuffer->GetWidth() : 0;
    height = g_pBuffer ? g_pBuffer->GetRowCount() : 0;
}

void CopyImageToRenderBuffer(const RenderBufferImage& image)
{
    if (!MatchesBuffer(image)) return;
    const int bytes = image.bitsPerPixel / 8;
    for (int i = 0; i < image.height; ++i) {
        const BYTE* source = image.pixels + std::size_t(i) * std::size_t(image.stride);
        // Picture row 0 goes to the last buffer row, so the order is turned over.
        BYTE* target = g_pBuffer->GetRow(image.height - 1 - i);
        for (int j = 0; j < image.width; ++j, source += bytes, target += 3) {
            target[0] = source[0];
            // An 8-bit picture supplies only the first colour byte; the other two become 0.
            target[1] = bytes == 1 ? 0 : source[1];
            target[2] = bytes == 1 ? 0 : source[2];
        }
    }
}

void CopyAlphaToRenderBuffer(const RenderBufferImage& image)
{
    if (!MatchesBuffer(image)) return;
    const int bytes = image.bitsPerPixel / 8;
    for (int i = 0; i < image.height; ++i) {
        const BYTE* source = image.pixels + std::size_t(i) * std::size_t(image.stride);
        BYTE* target = g_pBuffer->GetAlphaRow(image.height - 1 - i);
        // The first byte of each pixel serves as its alpha, whatever the depth.
        for (int j = 0; j < image.width; ++j) target[j] = source[std::size_t(j) * std::size_t(bytes)];
    }
}
