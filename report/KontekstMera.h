// The few calls of a graphic context that the headless floors measure with: they see the
// context only through these.
#pragma once

#include <memory>

class CDC;
class CGfxContext;
class CString;
class CTacka2d;
struct pgLinija;
struct pgTekstSaImenomFonta;

namespace kontekst
{
// Borrowed until Vrati; may be null.
CDC* Pozajmi(CGfxContext& gc);
void Vrati(CGfxContext& gc);
void IzaberiFont(CGfxContext& gc, const pgTekstSaImenomFonta& font);
long UUredjaj(const CGfxContext& gc, double duzina, int xOsa);
double USvet(const CGfxContext& gc, long piksela, int xOsa);
// The point on the device, as x and y.
void UUredjaj(const CGfxContext& gc, const CTacka2d& tacka, long& x, long& y);
// Millimetres on paper in world units.
double Milimetara(const CGfxContext& gc, double mm);
// A single-line text in the selected font, with the platform's alignment flags.
void Tekst(const CGfxContext& gc, const CString& tekst, const CTacka2d& tacka, unsigned poravnanje);
void IzaberiOlovku(CGfxContext& gc, const pgLinija& linija);
void Linija(CGfxContext& gc, const CTacka2d& a, const CTacka2d& b);
// Widens the zoom-all extents by the point.
void ProsiriGabarit(CGfxContext& gc, const CTacka2d& tacka);
// A memory device context compatible with the screen: the reference for font lookups and the
// screen's resolution.
std::unique_ptr<CDC> ReferentniDC();

// The context's device context borrowed for a scope and released on every way out; none
// without a context.
class CPozajmljenDC
{
public:
    explicit CPozajmljenDC(CGfxContext* gc) : m_gc(gc), m_pDC(gc ? Pozajmi(*gc) : nullptr) {}
    ~CPozajmljenDC()
    {
        if (m_gc) Vrati(*m_gc);
    }
    CPozajmljenDC(const CPozajmljenDC&) = delete;
    CPozajmljenDC& operator=(const CPozajmljenDC&) = delete;
    CDC* DC() const { return m_pDC; }

private:
    CGfxContext* m_gc;
    CDC* m_pDC;
};
} // namespace kontekst
