// The host's colour of an entity: here only its colour index (256 by layer, 0 by block).
#pragma once

#include "host/AcDb.h"

class AcCmColor
{
public:
    Adesk::UInt16 colorIndex() const { return m_index; }
    Acad::ErrorStatus setColorIndex(Adesk::UInt16 index)
    {
        if (index > 256) return Acad::eInvalidInput;
        m_index = index;
        return Acad::eOk;
    }
    bool isByLayer() const { return m_index == 256; }
    bool isByBlock() const { return m_index == 0; }
    bool operator==(const AcCmColor& other) const = default;

private:
    Adesk::UInt16 m_index = 256;
};
