/*
 * Holds an image as one block of rows without padding between them, cleared to zero and then
 * filled; contexts point straight into that block.
 */
#include "host/Atil.h"

#include <algorithm>

Atil::Image::Image(const Size& size, const DataModel* model, const ImagePixel& fill)
    : m_size(std::max(0, size.width), std::max(0, size.height)), m_model(model ? model->bitsPerPixel() : 32)
{
    m_data.assign((size_t)m_model.rowBytes(m_size.width) * m_size.height, 0);
    const int bytes = m_model.bitsPerPixel() / 8;
    if (fill.value() == 0 || (bytes != 3 && bytes != 4)) return;
    // The packed value goes in lowest byte first: 0x112233 at 24 bits is stored as 33, 22, 11,
    // which makes the low byte blue.
    for (size_t i = 0; i + bytes <= m_data.size(); i += bytes)
        for (int b = 0; b < bytes; ++b)
            m_data[i + b] = (Data8)(fill.value() >> (8 * b));
}

Atil::ImageContext* Atil::Image::createContext(ImageContext::Access, const Size&, const Offset&)
{
    return new ImageContext(*this);
}

Atil::Data8* Atil::ImageContext::getRow(Int32 row)
{
    if (row < 0 || row >= m_image.m_size.height) return nullptr;
    return m_image.m_data.data() + (size_t)row * m_image.m_model.rowBytes(m_image.m_size.width);
}
