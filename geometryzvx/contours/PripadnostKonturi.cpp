/*
 * Tells where points lie against one contour by casting a ray to the right and testing only the
 * segments whose boxes meet it. Construction prepares the monotone runs and the contour's extents
 * once, and later queries read them. Polozaj also hands itself to PolozajTacke, while Luk builds
 * arcs on demand and keeps them. The const methods write to mutable vectors, so calls on one
 * object must not overlap between threads.
 */
#include "geometryzvx/contours/PripadnostKonturi.h"

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija2dInterno.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <limits>

std::vector<CStabloGabarita::Okvir> CPripadnostKonturi::Okviri(CPoliLinija2d const& p, double d)
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<CStabloGabarita::Okvir> okviri(p.BrojSegmenata());
    for (int s = 0; s < p.BrojSegmenata(); s++)
    {
        // The nodes read in place, the box built inline.
        double o[4];
        // An arc's index is stored with the node that ends it, so segment s reads entry s + 1; -1
        // marks a line.
        const int luk = p.m_IndeksiLukova[s + 1];
        okviri[s] =
            OkvirIzTacaka(p.m_Cvorovi[s], luk == -1 ? nullptr : &p.m_saLuka[luk], p.m_Cvorovi[s + 1], o)
                ? CStabloGabarita::Okvir{o[0], o[1], o[2], o[3]}.Prosiren(d)
                : CStabloGabarita::Okvir{-inf, -inf, inf, inf};
    }
    return okviri;
}

CMonotoniLanci CPripadnostKonturi::LanciOd(CPoliLinija2d const& p, double d, bool stablo)
{
    return CMonotoniLanci(p.m_Cvorovi.GetData(), p.m_IndeksiLukova.GetData(), p.m_saLuka.GetData(),
                          p.BrojLukova(), p.BrojSegmenata(), d, stablo);
}

CPripadnostKonturi::CPripadnostKonturi(CPoliLinija2d const& kontura, CToler const& tol)
    : CPripadnostKonturi(kontura, tol, kontura.IspravnaKontura(tol))
{
}

CPripadnostKonturi::CPripadnostKonturi(CPoliLinija2d const& kontura, CToler const& tol, bool ispravna)
    : m_Kontura(kontura), m_Tol(tol), m_bIspravna(ispravna), m_Lanci(LanciOd(kontura, tol.GetTackaToler()))
{
    // The contour's extents, from the runs' ends when it has lines only: only points are
    // tested against them, so the signs of zero do not matter.
    double o[4];
    if (m_Lanci.OkvirCvorova(o))
        m_Gabarit.SetTemena(CTacka2d(o[0], o[1]), CTacka2d(o[2], o[3]));
    else
        m_Gabarit = kontura.GetGabarit();
}

int CPripadnostKonturi::Polozaj(CTacka2d const& p) const
{
    // Points beyond the extents are answered here, before any search of the runs.
    if (!m_bIspravna || !m_Gabarit.PripadaTacka(p, m_Tol)) return 0;
    // The ray from p to the right.
    m_Lanci.Pretrazi({p.GetX(), p.GetY(), std::numeric_limits<double>::infinity(), p.GetY()}, m_Kandidati);
    return m_Kontura.PolozajTacke(p, m_Tol, &m_Kandidati, this);
}

// The pointer leads into m_Lukovi, so a later call that builds another arc may move the storage
// and leave it dangling.
CLuk2d const* CPripadnostKonturi::Luk(int s) const
{
    if (m_Kontura.SegmentDuz(s)) return nullptr;
    if (m_MestoLuka.empty()) m_MestoLuka.assign(m_Kontura.BrojSegmenata(), -2);
    int& mesto = m_MestoLuka[s];
    if (mesto == -2)
    {
        CDuz2d duz;
        CLuk2d luk;
        // Set before the attempt, so a segment that yields no arc is remembered and not tried
        // again.
        mesto = -1;
        if (m_Kontura.GetSegment(s, duz, luk, CToler::gDefltTol) == CSegment2d::SG_LUK2D)
        {
            mesto = static_cast<int>(m_Lukovi.size());
            m_Lukovi.push_back(luk);
        }
    }
    return mesto < 0 ? nullptr : &m_Lukovi[mesto];
}
