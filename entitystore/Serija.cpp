/*
 * Implements what the series kinds share: their style class, schedule count, transforms, marker
 * and drawing, plus the variable series' geometry. Drawing starts in ASerija::Nacrtaj, which asks
 * the derived class through DajSipke for the bars and through DajPrikazaneSipke for the indices to
 * show, so both must number the bars in the same line order. Variable series hold no bars of their
 * own; they have the parent CVarPozicijaSipke compute them over the series line and, where they
 * have one, the area. Without such a parent the bar list is empty and just the line and dimensions
 * remain.
 */
#include "entitystore/Serija.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "gfx/CDC.h"
#include "gfx/CPen.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"

#include <cmath>

// The second argument is the runtime parent and must match the C++ base.
// CPromSerijaUpoprecnomPreseku is registered under AKonstSerijaPresek, not APromSerija, so code
// that handles APromSerija does not reach it.
ACRX_DEFINE_MEMBERS(ASerija)
ACRX_DEFINE_MEMBERS(AKonstSerijaPresek)
ACRX_DEFINE_MEMBERS(APromSerija)
ACRX_DXF_DEFINE_MEMBERS(CKonstSerijaUosnovi, ASerija, 0, L"S4KONSTSERIJAOSNOVA", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CKonstSerijaUpoduznomPreseku, AKonstSerijaPresek, 0, L"S4KONSTSERIJAPODUZNIPRESEK",
                        L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CKonstSerijaUpoprecnomPreseku, AKonstSerijaPresek, 0, L"S4KONSTSERIJAPOPRECNIPRESEK",
                        L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CPromSerijaUosnovi, APromSerija, 0, L"S4PROMSERIJAOSNOVA", L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CPromSerijaUpoduznomPreseku, APromSerija, 0, L"S4PROMSERIJAPODUZNIPRESEK",
                        L"Stavrix7")
ACRX_DXF_DEFINE_MEMBERS(CPromSerijaUpoprecnomPreseku, AKonstSerijaPresek, 0, L"S4PROMSERIJAPOPRECNIPRESEK",
                        L"Stavrix7")

int APromSerija::m_bCrtajKotnuLiniju = 1;

// Relies on the series kinds being numbered in threes, in the order plan, longitudinal, cross
// section: kind 4 has remainder 1 and gets the longitudinal class. A new kind has to keep that
// order.
EKlasaStilaKotiranja ASerija::KlasaStilaVrste(int tipSerije)
{
    switch (tipSerije % 3)
    {
    case 0:
        return EKlasaStilaKotiranja::SerijaUOsnovi;
    case 1:
        return EKlasaStilaKotiranja::SerijaUPoduznomPreseku;
    default:
        return EKlasaStilaKotiranja::SerijaUPoprecnomPreseku;
    }
}

EKlasaStilaKotiranja ASerija::KlasaStila() const
{
    return KlasaStilaVrste(TipSerije());
}

bool ASerija::KlasaStilaKotiranja(EKlasaStilaKotiranja* klasa) const
{
    if (klasa) *klasa = KlasaStila();
    return true;
}

// With 10 stations on the line, a series on both sides counts 20, but 10 in cross section.
// APromSerija multiplies this result further.
int ASerija::KolicinaZaSpecifikaciju() const
{
    if (!GetSpecifikacija()) return 0;
    CArray<double, double> ls;
    m_linija.GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    const bool otvorenaUzengija = KlasaStila() == EKlasaStilaKotiranja::SerijaUPoprecnomPreseku;
    return (int)ls.GetSize() * (GetObostrano() && !otvorenaUzengija ? 2 : 1);
}

// Ends are numbered from 1 while the array starts at 0, hence the shift by one.
int ASerija::DajTipPokazivaca(int kraj) const
{
    return kraj == 1 || kraj == 2 ? m_nTipPokazivaca[kraj - 1] : tpBezSimbola;
}

void ASerija::PostaviTipPokazivaca(int kraj, int tip)
{
    if ((kraj == 1 || kraj == 2) && ASipka::IspravanPokazivac(tip)) m_nTipPokazivaca[kraj - 1] = tip;
}

void ASerija::PostaviSlojSipke(int sloj)
{
    if (ASipka::IspravanSloj(sloj)) m_nSloj = sloj;
}

void ASerija::GetReprezente(double L, double sred, double poc, double kraj, OCArray<CDuz>& out,
                            const CToler& tol) const
{
    m_linija.GetReprezente(L, sred, poc, kraj, out, tol);
}

// Measures the three columns of the linear part, which are the images of the axes. Lengths 2, 2, 2
// at right angles give 2; lengths 2, 2, 1 give false and leave skala untouched. The sign of the
// determinant is not looked at, so a mirror also passes, with a positive factor.
bool ASerija::GetTransformSkal(const AcGeMatrix3d& xform, double& skala)
{
    double duzine[3];
    for (int c = 0; c < 3; ++c)
        duzine[c] =
            std::sqrt(xform(0, c) * xform(0, c) + xform(1, c) * xform(1, c) + xform(2, c) * xform(2, c));
    // The tolerance grows with the scale above 1 and stays at 1e-9 below it, so a first column
    // shorter than that is refused as degenerate.
    const double eps = 1e-9 * std::max(1.0, duzine[0]);
    if (duzine[0] < eps || std::abs(duzine[1] - duzine[0]) > eps || std::abs(duzine[2] - duzine[0]) > eps)
        return false;
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
        {
            const double skalarni =
                xform(0, a) * xform(0, b) + xform(1, a) * xform(1, b) + xform(2, a) * xform(2, b);
            // A dot product grows with the square of the length, so the bound is multiplied by the
            // length once more. At length 1000, eps is 1e-6 and the bound 1e-3, which is still a
            // cosine of 1e-9.
            if (std::abs(skalarni) > eps * duzine[0]) return false;
        }
    skala = duzine[0];
    return true;
}

CTransform ASerija::GetTransformSkal() const
{
    CTransform t;
    t.Skaliraj(CTacka(0, 0, 0), GetScaleFactor());
    return t;
}

// The line takes any transform. One that does not scale uniformly leaves the scale factor as it
// was, and the call still returns eOk.
Acad::ErrorStatus ASerija::transformBy(const AcGeMatrix3d& xform)
{
    m_linija.Transformisi(CTransform(xform));
    double skala = 1.0;
    if (GetTransformSkal(xform, skala)) SetScaleFactor(GetScaleFactor() * skala);
    return Acad::eOk;
}

Acad::ErrorStatus APromSerija::transformBy(const AcGeMatrix3d& xform)
{
    // eOk is zero, so the branch is taken on an error alone, and then the area stays where it was.
    if (Acad::ErrorStatus es = ASerija::transformBy(xform)) return es;
    m_oblast.Transformisi(CTransform(xform));
    return Acad::eOk;
}

// Paper height times the drawing scale, divided by the metres in one drawing unit: f 1, height
// plus gap 0.003, scale 50 and 0.001 m per unit give 150. An unknown kind, no document or a unit
// that is not positive gives 0.
double ASerija::VertGabKote(int tipSerije, double f)
{
    if (!VrstaSerije(tipSerije)) return 0.0;
    const EKlasaStilaKotiranja klasa = KlasaStilaVrste(tipSerije);
    const double visina = CEntityDrawSettings::GetTekstKote(klasa, tiNema).VisinaKote() +
                          CEntityDrawSettings::GetKotnaLinija(klasa, tiNema).m_dZazor;
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    if (!d) return 0.0;
    // Both values are read before closeobj, since d must not be used after it.
    const double razmera = d->GetRazmera();
    const double metara = d->GetKolikoJeMetaraACADUnit();
    mgr.closeobj(d);
    return metara > 0 ? f * visina * razmera / metara : 0.0;
}

void ASerija::KruzniMarker(CDC* dc, POINT p, int r, int stil, COLORREF boja)
{
    if (!dc) return;
    CPen pero(PS_SOLID, 1, boja);
    CPen* staro = dc->SelectObject(&pero);
    CGdiObject* staraCetka = dc->SelectStockObject(NULL_BRUSH);
    // GDI leaves out the right and bottom edge of the box and the last point of a line, so the
    // added 1 keeps the marker symmetric about p.
    dc->Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
    if (stil == 1)
    {
        dc->MoveTo(p.x - r, p.y);
        dc->LineTo(p.x + r + 1, p.y);
        dc->MoveTo(p.x, p.y - r);
        dc->LineTo(p.x, p.y + r + 1);
    }
    // The old pen goes back before pero is destroyed at the end of the scope; GDI does not delete
    // a pen that is still selected.
    dc->SelectObject(staro);
    if (staraCetka) dc->SelectObject((CBrush*)staraCetka);
}

int ASerija::BojaIzPodesavanja() const
{
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    switch (KlasaStila())
    {
    case EKlasaStilaKotiranja::SerijaUOsnovi:
        return s.m_SerijaUOsnovi.m_BojaSipke.m_nBoja;
    case EKlasaStilaKotiranja::SerijaUPoduznomPreseku:
        return s.m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja;
    default:
        return s.m_SerijaUPoprecnomPreseku.m_BojaSipke.m_nBoja;
    }
}

Adesk::Boolean ASerija::Nacrtaj(AcGiWorldDraw* wd)
{
    // A negative own colour means none is set; 0 counts as a colour.
    const int boja = GetSopstvenaBoja() >= 0 ? GetSopstvenaBoja() : BojaIzPodesavanja();
    wd->subEntityTraits().setColor((Adesk::UInt16)boja);
    m_linija.GetPoli3d().worldDraw(wd, 1);
    std::vector<CPoliLinija3d> sipke;
    DajSipke(sipke);
    std::vector<int> prikazane;
    DajPrikazaneSipke(prikazane);
    // Marker 1 belongs to the series line. Bars are numbered as they are drawn, not by index:
    // drawn bars 0 and 4 get markers 2 and 3.
    int marker = 2;
    // The indices come from the line and the bars from the parent position, so an index may have
    // no bar, as when the parent is missing.
    for (int i : prikazane)
        if (i < (int)sipke.size()) sipke[i].worldDraw(wd, marker++);
    return true;
}

void APromSerija::SetBrojSerija(int broj)
{
    if (IspravanBrojSerija(broj)) m_nBrojSerija = broj;
}

void CPromSerijaUpoprecnomPreseku::SetBrojSerija(int broj)
{
    if (APromSerija::IspravanBrojSerija(broj)) m_nBrojSerija = broj;
}

void CPromSerijaUosnovi::PrekopirajBitneClanove(const CPromSerijaUosnovi* izvor)
{
    if (izvor) PrekopirajZapis(*izvor);
}

void CPromSerijaUpoduznomPreseku::PrekopirajBitneClanove(const CPromSerijaUpoduznomPreseku* izvor)
{
    if (izvor) PrekopirajZapis(*izvor);
}

void CPromSerijaUpoduznomPreseku::PrevjuKotneLinije(AcGiWorldDraw* wd, const CTacka& tacka) const
{
    if (!wd) return;
    // Works on a copy, so the preview leaves the series' own area alone. The reference point must
    // be set before the dimension line is taken from it.
    COblastSerije oblast(GetOblastSerije());
    oblast.SetRefTackuKotneLinije(tacka, 0, CToler::gDefltTol);
    CPoliLinija3d linija;
    oblast.GetKotnaLinija(linija, CToler::gDefltTol, nullptr);
    linija.worldDraw(wd, 1);
    IspisivanjeMedjukota(GetLinijaSerije(), GetLinijaSerije(), CTransform(), wd, TipSerije(), &oblast,
                         nullptr);
}

void APromSerija::DajSipke(std::vector<CPoliLinija3d>& sipke) const
{
    sipke.clear();
    auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(GetParent().GetObjectId().object());
    if (!pozicija) return;
    OCArray<CPoliLinija3d> out;
    pozicija->GetIzracunateGeometrijeSipki(out, 1, m_bOkoXose, m_bOkoYose, nullptr, 0.0, m_dParamLS,
                                           CToler::gDefltTol, 0, &GetLinijaSerije(), &m_oblast, false,
                                           nullptr);
    for (int i = 0; i < out.GetSize(); ++i)
        sipke.push_back(out[i]);
}

void APromSerija::DajPrikazaneSipke(std::vector<int>& indeksi) const
{
    indeksi.clear();
    CArray<double, double> ls;
    GetLinijaSerije().GetParametrePresekaZaCrtanje(ls, 0, nullptr, 0);
    // The search below reads the first element, so an empty list must leave here.
    if (ls.IsEmpty()) return;
    if (!m_bReprezent)
    {
        for (int i = 0; i < ls.GetSize(); ++i)
            indeksi.push_back(i);
        return;
    }
    int najbliza = 0;
    // The strict comparison keeps the earlier bar on a tie: with bars at 0.25 and 0.75 and the
    // parameter at 0.5, bar 0 is chosen.
    for (int i = 1; i < ls.GetSize(); ++i)
        if (std::abs(ls[i] - m_dParamLS) < std::abs(ls[najbliza] - m_dParamLS)) najbliza = i;
    indeksi.push_back(najbliza);
}

// A line with 10 bars on both sides and 3 series gives 10 * 2 * 3 = 60.
int APromSerija::KolicinaZaSpecifikaciju() const
{
    return m_bOriginalna ? ASerija::KolicinaZaSpecifikaciju() * m_nBrojSerija : 0;
}

Adesk::Boolean APromSerija::Nacrtaj(AcGiWorldDraw* wd)
{
    ASerija::Nacrtaj(wd);
    // An area with fewer than four sides, such as a default one, gets neither outline nor
    // dimension line.
    if (m_oblast.GetPoli2d().BrojSegmenata() < 4) return true;
    if (TipSerije() == ePromSerijaUOsnovi)
    {
        CPoliLinija3d obris;
        m_oblast.GetKaoPoli3d(obris, CToler::gDefltTol);
        obris.worldDraw(wd, 1);
    }
    // The switch is static, so clearing it silences the dimension lines of all APromSerija objects
    // at once; whoever clears it must set it back.
    if (m_bCrtajKotnuLiniju)
    {
        CPoliLinija3d kotna;
        m_oblast.GetKotnaLinija(kotna, CToler::gDefltTol, nullptr);
        kotna.worldDraw(wd, 1);
        IspisivanjeMedjukota(GetLinijaSerije(), GetLinijaSerije(), CTransform(), wd, TipSerije(), &m_oblast,
                             nullptr);
    }
    return true;
}

void CPromSerijaUpoprecnomPreseku::GetGeometrijeZa3dPrikaz(std::vector<CPoliLinija3d>& out) const
{
    out.clear();
    auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(GetParent().GetObjectId().object());
    if (!pozicija) return;
    // This series has no area of its own, so an empty one is passed to the shared computation.
    const COblastSerije bezOblasti;
    OCArray<CPoliLinija3d> sipke;
    pozicija->GetIzracunateGeometrijeSipki(sipke, 1, 0, GetOkoYose(), nullptr, 0.0, 0.0, CToler::gDefltTol, 0,
                                           &GetLinijaSerije(), &bezOblasti, false, nullptr);
    for (int i = 0; i < sipke.GetSize(); ++i)
        out.push_back(sipke[i]);
}

void CPromSerijaUosnovi::GetReprezentaNaParam(CPoliLinija3d& out, double& osnovniParametar,
                                              const CToler& tol) const
{
    // Both outputs are reset first, so without a variable position as parent the caller gets an
    // empty polyline and 0, not leftovers.
    out.BrisiSve();
    osnovniParametar = 0;
    if (auto* pozicija = dynamic_cast<const CVarPozicijaSipke*>(GetParent().GetObjectId().object()))
        pozicija->GetReprezentaNaParam(GetParamLS(), GetOkoXose(), GetOkoYose(), out, osnovniParametar, tol);
}
