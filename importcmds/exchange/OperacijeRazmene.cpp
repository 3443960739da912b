// Geometry of what the exchange file holds: extents, bar axes, anchorage paths cut to a length,
// segment extensions and the quarter turn of an area's directions.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "importcmds/exchange/ImportPylomar5.h"

#include <numbers>

namespace
{
bool Degenerisan(CSegment const& s, CToler const& tol)
{
    ASegment3d const& seg = s.DajSegment();
    return seg.GetTeme1().IsEqual(seg.GetTeme2(), tol);
}

void Dodaj(CPoliLinija3d& p, CSegment const& s, CToler const& tol)
{
    p.DodajSegment(s.DajSegment(), TPL_KRAJ, 0, tol);
}

void ProsiriSegmentom(CGabarit& g, CSegment const& s)
{
    CGabarit gs;
    s.DajSegment().GetGabarit(gs);
    g.Prosiri(gs);
}
} // namespace

int CSegment::Produzi(int naPocetku, double duzina, CToler const& tol)
{
    if (!m_bDuz)
    {
        CLuk luk(m_luk);
        if (!luk.ProduziSegment(duzina, naPocetku, tol)) return 0;
        m_luk = luk;
        return 1;
    }
    const double L = m_duz.Duzina();
    if (L <= 0.0) return 0;
    CDuz nova(m_duz);
    if (naPocetku)
    {
        const double t = -duzina / L;
        if (t >= 1.0) return 0;
        nova.SetTemena(m_duz.Linear(t), m_duz.GetTeme2());
    }
    else
    {
        const double t = 1.0 + duzina / L;
        if (t <= 0.0) return 0;
        nova.SetTemena(m_duz.GetTeme1(), m_duz.Linear(t));
    }
    if (nova.IsEmpty(tol)) return 0;
    m_duz = nova;
    return 1;
}

int CPutanjaSidrenja::DajPutanjuDuzine(double duzina, CPoliLinija3d& putanja, int& brojSegmenata,
                                       CToler const& tol) const
{
    putanja.BrisiSve();
    if (CToler::Jednaki(duzina, 0.0, tol)) return 1;
    const int n = m_nizSegmenata.GetSize();
    // Arrays of another length than the segments' (a path built by hand): refused.
    if (m_nizCeoSegment.GetSize() != n || m_nizProduzenje.GetSize() != n) return 0;
    const bool alternativni = m_nGranicaAlternativnogKraja > 0;
    CPoliLinija3d A;
    double s = 0.0;
    for (int k = 1; k <= n; ++k)
    {
        CSegment seg(m_nizSegmenata[k - 1]);
        const double e = m_nizProduzenje[k - 1];
        const int w = m_nizCeoSegment[k - 1];
        if (Degenerisan(seg, tol))
        {
            if (alternativni && m_nSegmentAlternativnogKraja == k) A = putanja;
            continue;
        }
        s += seg.DajSegment().Duzina();
        if (CToler::VeciJednak(s + e, duzina, tol))
        {
            if (e > 0) seg.Produzi(0, e, tol);
            if (w)
                Dodaj(putanja, seg, tol);
            else if (seg.Produzi(0, duzina - (s + e), tol))
                Dodaj(putanja, seg, tol);
            if (alternativni && k >= m_nGranicaAlternativnogKraja) putanja = A;
            brojSegmenata = k;
            return 1;
        }
        if (alternativni && m_nSegmentAlternativnogKraja == k)
        {
            if (e > 0)
            {
                A = putanja;
                Dodaj(putanja, seg, tol);
                seg.Produzi(0, e, tol);
                Dodaj(A, seg, tol);
            }
            else
            {
                Dodaj(putanja, seg, tol);
                A = putanja;
            }
        }
        else
        {
            if (k == n && e > 0) seg.Produzi(0, e, tol);
            Dodaj(putanja, seg, tol);
        }
    }
    if (alternativni) putanja = A;
    brojSegmenata = n;
    return 0;
}

void CExportovanaSipka::DajOsu(CPoliLinija3d& osa, CToler const& tol, int drugiPrikaz) const
{
    osa.BrisiSve();
    const OCArray<CSegment>& niz = drugiPrikaz ? m_nizOsa2 : m_nizOsa;
    for (int i = 0; i < niz.GetSize(); ++i)
        if (!Degenerisan(niz[i], tol)) Dodaj(osa, niz[i], tol);
}

void CPodaciOblArm::ZarotirajPravce()
{
    for (double* u : {&m_dUgao1, &m_dUgao2})
    {
        *u += std::numbers::pi / 2;
        if (*u > std::numbers::pi) *u -= 2 * std::numbers::pi;
    }
}

void CPodaciZaImport::DajGabarit(CGabarit& gabarit) const
{
    gabarit.SetEmpty();
    const CToler& tol = CToler::gDefltTol;
    auto ravan = [&](CGabarit2d const& g)
    {
        if (g.IsEmpty(tol)) return;
        gabarit.ProsiriZaTacku(CTacka(g.GetMinTeme().GetX(), g.GetMinTeme().GetY(), 0));
        gabarit.ProsiriZaTacku(CTacka(g.GetMaxTeme().GetX(), g.GetMaxTeme().GetY(), 0));
    };
    if (m_nTip == 1) ravan(m_gabaritPloce);
    for (int i = 0; i < m_nizSegmenataOplate.GetSize(); ++i)
        ProsiriSegmentom(gabarit, m_nizSegmenataOplate[i]);
    for (int i = 0; i < m_nizSipki.GetSize(); ++i)
    {
        const CExportovanaSipka& s = m_nizSipki[i];
        const OCArray<CSegment>& osa = s.m_nizOsa2.GetSize() > 0 ? s.m_nizOsa2 : s.m_nizOsa;
        for (int j = 0; j < osa.GetSize(); ++j)
            ProsiriSegmentom(gabarit, osa[j]);
    }
    for (int i = 0; i < m_nizOblasti.GetSize(); ++i)
        ravan(m_nizOblasti[i].m_povrsina.GetGabarit());
}

bool CPodaciZaImport::DajGabaritPostavljanja(CGabarit& g) const
{
    const CToler& tol = CToler::gDefltTol;
    DajGabarit(g);
    if (g.IsEmpty(tol)) return false;
    constexpr double kTraka = 0.01;
    if (g.GetDeltaX() <= tol.GetTackaToler())
    {
        CTacka m = g.GetMinTeme();
        g.ProsiriZaTacku(CTacka(m.GetX() - kTraka, m.GetY(), m.GetZ()));
        m = g.GetMinTeme();
        g.ProsiriZaTacku(CTacka(m.GetX() + kTraka, m.GetY(), m.GetZ()));
    }
    if (g.GetDeltaY() <= tol.GetTackaToler())
    {
        CTacka m = g.GetMinTeme();
        g.ProsiriZaTacku(CTacka(m.GetX(), m.GetY() - kTraka, m.GetZ()));
        m = g.GetMinTeme();
        g.ProsiriZaTacku(CTacka(m.GetX(), m.GetY() + kTraka, m.GetZ()));
    }
    return true;
}

void CPodaciZaImport::DajKonturuZaJig(OCArray<CPoliLinija3d>& kontura) const
{
    kontura.RemoveAll();
    // Metres per drawing unit; a drawing without a document, or with no scale, takes metres.
    double m = 1.0;
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<CDokument> d{mgr, id}; d && d->GetKolikoJeMetaraACADUnit() > 0)
                m = d->GetKolikoJeMetaraACADUnit();
    }
    CGabarit g;
    if (!DajGabaritPostavljanja(g)) return;
    const CToler& tol = CToler::gDefltTol;
    const CTacka min = g.GetMinTeme(), max = g.GetMaxTeme();
    CPoliLinija3d p(
        CPoliLinija2d(CGabarit2d(CTacka2d(min.GetX(), min.GetY()), CTacka2d(max.GetX(), max.GetY()))), tol);
    CTransform N;
    DajTransformPostavljanja(CTransform(), m, N);
    p.Transformisi(N);
    kontura.Add(p);
}

bool CPodaciZaImport::DajTransformPostavljanja(CTransform const& J, double metaraPoJedinici,
                                               CTransform& T) const
{
    T.SetJed();
    CGabarit g;
    if (!DajGabaritPostavljanja(g)) return false;
    const CTacka min = g.GetMinTeme();
    T.Transliraj(CVektor(CTacka(min.GetX(), min.GetY(), 0), CTacka::origin));
    T.Skaliraj(CTacka::origin, 1.0 / (metaraPoJedinici > 0 ? metaraPoJedinici : 1.0));
    T.DodajTransform(J);
    return true;
}
