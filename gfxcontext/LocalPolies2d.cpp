#include "gfxcontext/LocalPolies2d.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"

void CLocalPolies2d::AddLocalPoly2d(CPoliLinija2d& poly)
{
    m_Lock.Lock();
    Add(poly);
    m_Lock.Unlock();
}

void CLocalPolies2d::RemoveAllLocalPolies2d()
{
    m_Lock.Lock();
    RemoveAll();
    m_Lock.Unlock();
}

void CLocalPolies2d::DrawLocalPolies2d(CDC* pDC, unsigned long colour, CMappingWorldDevice const& mapping)
{
    m_Lock.Lock();
    if (GetSize() > 0)
    {
        CPen pen(PS_SOLID, 1, colour);
        CPen* oldPen = pDC->SelectObject(&pen);
        int oldRop = pDC->SetROP2(R2_XORPEN);
        for (int i = 0; i < GetSize(); ++i)
        {
            CPoliLinija2d const* chords = nullptr;
            ElementAt(i).GetPoliLinijuBezLukova(chords);
            int count = chords->BrojCvorova();
            if (count == 0) continue;
            pDC->MoveTo(mapping.ToDevice(chords->GetCvor(0)));
            for (int v = 1; v < count; ++v)
                pDC->LineTo(mapping.ToDevice(chords->GetCvor(v)));
        }
        pDC->SetROP2(oldRop);
        pDC->SelectObject(oldPen);
    }
    m_Lock.Unlock();
}
