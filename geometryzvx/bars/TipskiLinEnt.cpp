// Standard bar shapes: projections, segments, letters and the resolved geometry.
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "classlib/CException.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"

#include <cmath>
#include <cwctype>

void CVrednostProjekcije::Set_Prom(int slovo, double koef)
{
    m_eTip = tvpPromenljiva;
    m_nSlovo = slovo;
    // A coefficient that is 1 but for rounding becomes exactly 1: 1.0000004 is snapped, 1.00001 is
    // kept.
    m_dKoef = std::fabs(koef - 1) <= 1e-6 ? 1 : koef;
}

void CVrednostProjekcije::Set_Const(double v)
{
    m_eTip = tvpKonstanta;
    m_dVrednost = v;
}

void CVrednostProjekcije::Set_ProcL(double f)
{
    // The fraction of L shares m_dVrednost with the constant, so the type must be read before the
    // value.
    m_eTip = tvpProcL;
    m_dVrednost = f;
}

void CVrednostProjekcije::SetIndexSlovaKoef(int slovo, double koef)
{
    // The type stays as it is, and the coefficient is not snapped to 1 as in Set_Prom.
    m_nSlovo = slovo;
    m_dKoef = koef;
}

void CSegmentTLE::SetDuz(CDuz2d const& duz, CToler const& tol)
{
    CTacka2d a = duz.GetTeme1(), b = duz.GetTeme2();
    const double e = tol.GetTackaToler();
    // The horizontal test comes first, so a segment within tolerance both ways counts as
    // horizontal.
    if (std::fabs(a.GetY() - b.GetY()) <= e)
    {
        m_eTip = tstHorizontalan;
        // The second point is moved to make the direction exact: with a tolerance of 0.001, a
        // segment from (0, 0) to (5, 0.0004) ends at (5, 0).
        b.SetY(a.GetY());
    }
    else if (std::fabs(a.GetX() - b.GetX()) <= e)
    {
        m_eTip = tstVertikalan;
        b.SetX(a.GetX());
    }
    else
        m_eTip = tstKos;
    m_Duz.Set(a, b);
}

namespace
{
int ZameniNiz(CArray<int>& stari, CArray<int> const& novi)
{
    // The comparison must come before the copy. The result is 1 when the length, a value or the
    // order differs.
    int razlicit = stari.GetSize() != novi.GetSize() ? 1 : 0;
    for (int i = 0; !razlicit && i < novi.GetSize(); ++i)
        if (stari[i] != novi[i]) razlicit = 1;
    stari.Copy(novi);
    return razlicit;
}
} // namespace

int CSegmentTLE::SetNizNdxXproj(CArray<int> const& niz)
{
    return ZameniNiz(m_NdxX, niz);
}

int CSegmentTLE::SetNizNdxYproj(CArray<int> const& niz)
{
    return ZameniNiz(m_NdxY, niz);
}

void CSegmentTLE::SetDuzina(double d)
{
    // One number serves as length, fraction of L or angle, and m_ePodatak says which. Setting one
    // therefore drops the other.
    m_ePodatak = spsDuzina;
    m_dPodatak = d;
}

void CSegmentTLE::SetProcL(double f)
{
    m_ePodatak = spsProcL;
    m_dPodatak = f;
}

void CSegmentTLE::SetUgao(double a)
{
    m_ePodatak = spsUgao;
    m_dPodatak = a;
}

void CSegmentTLE::SetPrazanPodatak()
{
    m_ePodatak = spsNista;
    m_dPodatak = 0;
}

int CSegmentTLE::NapraviLuk(CTacka2d const& p1, CTacka2d const& p2, int vrsta, double podatak, CLuk2d& luk,
                            CToler const& tol)
{
    // Kind 1 gives the arc by its height over the chord, kind 2 by its radius; other kinds and a
    // chord of no length give no arc.
    if ((vrsta != 1 && vrsta != 2) || p1.IsEqual(p2, tol)) return 0;
    const CVektor2d v = p2 - p1;
    const double d = v.Duzina();
    // The arc is built on a chord from (0, 0) to (d, 0). A positive value puts it below, to the
    // right of the way from p1 to p2: d = 10 and a height of 2 give the middle point (5, -2).
    CTacka2d sredina(d / 2, -podatak);
    if (vrsta == 2)
    {
        const double a = podatak * podatak - d * d / 4;
        // A radius of half the chord or less is refused, the exact half circle included.
        if (a <= tol.GetTackaToler()) return 0;
        // Height of the shorter arc: for radius 13 and chord 10, a = 169 - 25 = 144 and s = 13 -
        // 12 = 1. The sign of the radius only picks the side.
        const double s = std::fabs(podatak) - std::sqrt(a);
        sredina.SetY(podatak > 0 ? -s : s);
    }
    if (!luk.Init(CTacka2d(0, 0), sredina, CTacka2d(d, 0), tol)) return 0;
    CTransform2d t;
    // Turned about the origin first and shifted to p1 after; the other order would swing the
    // shifted arc away from p1.
    t.Rotiraj(CTacka2d(0, 0), std::atan2(v.GetY(), v.GetX()));
    t.Transliraj(p1 - CTacka2d(0, 0));
    luk.Transformisi(t);
    return 1;
}

int CSegmentTLE::PostaviSrednjuTackuLuka(CTacka2d const& t, CDuz2d const& tetiva, CToler const& tol)
{
    const CTacka2d p = tetiva.GetTeme1();
    const CVektor2d v = tetiva.GetVektor();
    CTransform2d tr;
    // The reverse of the placing in NapraviLuk: the chord is brought onto the x axis with its
    // first point at the origin.
    tr.Rotiraj(p, -std::atan2(v.GetY(), v.GetX()));
    tr.Transliraj(CTacka2d(0, 0) - p);
    CDuz2d d(tetiva);
    d.Transformisi(tr);
    CTacka2d m = t;
    m.Transformisi(tr);
    CLuk2d luk;
    if (!luk.Init(d.GetTeme1(), m, d.GetTeme2(), tol)) return 0;
    m_nVrsta = 1;
    // t may lie anywhere on the arc, so the height is read at the arc's own middle. The minus
    // matches NapraviLuk: a middle at (5, -2) is stored as 2. When no arc passes through the
    // points, the segment stays as it was.
    m_dPodatakLuka = -luk.SrednjaTacka().GetY();
    return 1;
}

CTipskiLinEnt::CTipskiLinEnt() = default;

CTipskiLinEnt::CTipskiLinEnt(CTipskiLinEnt const& t) : CFilerUser(t)
{
    Copy(t);
}

CTipskiLinEnt& CTipskiLinEnt::operator=(CTipskiLinEnt const& t)
{
    // Copying onto itself would empty the map of letters before it is read.
    if (this != &t) Copy(t);
    return *this;
}

void CTipskiLinEnt::Copy(CTipskiLinEnt const& t)
{
    m_Pocetci.Copy(t.m_Pocetci);
    m_Segmenti = t.m_Segmenti;
    m_KoriscenaSlova.RemoveAll();
    int k = 0, v = 0;
    // Copied entry by entry, since MFC maps have no assignment.
    for (POSITION pos = t.m_KoriscenaSlova.GetStartPosition(); pos;)
    {
        t.m_KoriscenaSlova.GetNextAssoc(pos, k, v);
        m_KoriscenaSlova[k] = v;
    }
    m_ProjX = t.m_ProjX;
    m_PozX.Copy(t.m_PozX);
    m_ProjY = t.m_ProjY;
    m_PozY.Copy(t.m_PozY);
    m_nOsaL = t.m_nOsaL;
    m_nPocMarkerX = t.m_nPocMarkerX;
    m_nPocMarkerY = t.m_nPocMarkerY;
    m_nKrajMarkerX = t.m_nKrajMarkerX;
    m_nKrajMarkerY = t.m_nKrajMarkerY;
    m_dOfsetLevo = t.m_dOfsetLevo;
    m_dOfsetDesno = t.m_dOfsetDesno;
    m_dOfsetGore = t.m_dOfsetGore;
    m_dOfsetDole = t.m_dOfsetDole;
    m_bAzurirajMarkere = t.m_bAzurirajMarkere;
    m_bUzengija = t.m_bUzengija;
    m_bSpecijalna = t.m_bSpecijalna;
    m_strIme = t.m_strIme;
    m_dPocZ = t.m_dPocZ;
    m_dKrajZ = t.m_dKrajZ;
}

CString CTipskiLinEnt::GetSlovoOdIndexa(int i)
{
    CString s;
    if (i < 0) return s;
    if (i < 25)
    {
        // L is left out because it has a meaning of its own: 10 gives K, 11 gives M and 24 gives
        // Z. From 25 on the names are x0, x1 and so forth.
        const wchar_t slovo[2] = {(wchar_t)(L'A' + i + (i >= 11 ? 1 : 0)), 0};
        return CString(slovo);
    }
    s.Format(L"x%d", i - 25);
    return s;
}

CString CTipskiLinEnt::GetSlovo_L()
{
    return CString(L"L");
}

// The inverse of GetSlovoOdIndexa. L gives -2 and anything unreadable -1, so a caller must tell
// the two negatives apart.
int CTipskiLinEnt::GetIndexOdSlova(CString const& s)
{
    const int n = s.GetLength();
    // At most four digits can follow the x, which keeps the number far from overflow.
    if (n == 0 || n > 5) return -1;
    // A lone x is the letter X with index 22; only with digits after it does it open a numbered
    // name. Single letters may be small or capital, while the x of a numbered name must be small.
    if (n == 1)
    {
        const wchar_t c = (wchar_t)std::towupper(s[0]);
        if (c < L'A' || c > L'Z') return -1;
        if (c == L'L') return -2;
        return c > L'L' ? c - L'A' - 1 : c - L'A';
    }
    if (s[0] != L'x') return -1;
    int broj = 0;
    for (int i = 1; i < n; ++i)
    {
        if (s[i] < L'0' || s[i] > L'9') return -1;
        broj = broj * 10 + (s[i] - L'0');
    }
    return 25 + broj;
}

int CTipskiLinEnt::NadjiPrviNekorisceniIndex() const
{
    int v = 0;
    int i = 0;
    // Only the presence of the key counts, not its value. With 0, 1 and 3 in use the result is 2.
    while (m_KoriscenaSlova.Lookup(i, v))
        ++i;
    return i;
}

void CTipskiLinEnt::ReinitMapuKoriscenihNdxSlova()
{
    m_KoriscenaSlova.RemoveAll();
    for (auto const* niz : {&m_ProjX, &m_ProjY})
        for (CVrednostProjekcije const& p : *niz)
            m_KoriscenaSlova[p.GetIndexSlova()] = 0;
}

int CTipskiLinEnt::DajBrojSegmenataPoliLinije(int i) const
{
    // m_Pocetci holds the index of the first segment of each polyline in the one list m_Segmenti,
    // and the last polyline runs to the end of the list. Starts 0 and 3 with 5 segments give 3 and
    // 2.
    const int pocetak = m_Pocetci.GetAt(i);
    const int kraj = i + 1 < m_Pocetci.GetSize() ? m_Pocetci[i + 1] : m_Segmenti.GetSize();
    return kraj - pocetak;
}

CSegmentTLE const& CTipskiLinEnt::GetSegmentTLE(int i, int j) const
{
    // j is not held against the polyline's own count: one too large reaches into the next
    // polyline.
    return m_Segmenti.GetAt(m_Pocetci.GetAt(i) + j);
}

CSegmentTLE& CTipskiLinEnt::GetSegmentTLE_W(int i, int j)
{
    return m_Segmenti.ElementAt(m_Pocetci.GetAt(i) + j);
}

namespace
{
double Zbir(OCArray<CVrednostProjekcije> const& proj, int i)
{
    // There is one more position than projections, so i may equal the size. Projections 3, 4 and 2
    // put position 0 at 0, position 2 at 7 and position 3 at 9.
    if (i < 0 || i > proj.GetSize()) AfxThrowInvalidArgException();
    double s = 0;
    for (int k = 0; k < i; ++k)
        s += proj[k].GetConst();
    return s;
}

// The nearest position; of equally near ones the lower index.
int NajblizaPozicija(CArray<double> const& poz, double v)
{
    int najbliza = 0;
    for (int i = 1; i < poz.GetSize(); ++i)
        if (std::fabs(poz[i] - v) < std::fabs(poz[najbliza] - v)) najbliza = i;
    return najbliza;
}

void KrajnjePozicije(CArray<int> const& ndx, CArray<double> const& poz, double v1, double v2, int& i1,
                     int& i2)
{
    // No projection means no extent along this axis, so both ends share the drawn position nearest
    // to the first point.
    if (ndx.GetSize() == 0)
        i1 = i2 = NajblizaPozicija(poz, v1);
    else if (v2 > v1)
    {
        // Projection k lies between positions k and k + 1, and the indices are listed in the
        // direction of travel. Rising over 1, 2 goes from position 1 to 3; falling over 2, 1 goes
        // from 3 to 1.
        i1 = ndx[0];
        i2 = ndx[ndx.GetSize() - 1] + 1;
    }
    else
    {
        i1 = ndx[0] + 1;
        i2 = ndx[ndx.GetSize() - 1];
    }
}
} // namespace

double CTipskiLinEnt::GetDobijenuKoordX(int i) const
{
    return Zbir(m_ProjX, i);
}

double CTipskiLinEnt::GetDobijenuKoordY(int i) const
{
    return Zbir(m_ProjY, i);
}

void CTipskiLinEnt::GetIndekseKrajnjihPozicijaSegmenta(CSegmentTLE const& s, int& x1, int& y1, int& x2,
                                                       int& y2) const
{
    CDuz2d const& d = s.GetDuz();
    KrajnjePozicije(s.GetNizNdxXproj(), m_PozX, d.GetTeme1().GetX(), d.GetTeme2().GetX(), x1, x2);
    KrajnjePozicije(s.GetNizNdxYproj(), m_PozY, d.GetTeme1().GetY(), d.GetTeme2().GetY(), y1, y2);
}

void CTipskiLinEnt::GetDobijenePoliLinije(OCArray<CPoliLinija2d>& out, CToler const& tol) const
{
    out.RemoveAll();
    for (int p = 0; p < m_Pocetci.GetSize(); ++p)
    {
        CPoliLinija2d poli;
        for (int j = 0; j < DajBrojSegmenataPoliLinije(p); ++j)
        {
            CSegmentTLE const& s = GetSegmentTLE(p, j);
            int x1, y1, x2, y2;
            GetIndekseKrajnjihPozicijaSegmenta(s, x1, y1, x2, y2);
            // The drawing gives only the order and direction of the segments; the coordinates are
            // sums of projections.
            const CDuz2d duz(CTacka2d(GetDobijenuKoordX(x1), GetDobijenuKoordY(y1)),
                             CTacka2d(GetDobijenuKoordX(x2), GetDobijenuKoordY(y2)));
            // A segment whose projections come to nothing has no direction, so it is skipped.
            if (duz.IsEmpty(tol)) continue;
            CLuk2d luk;
            // An arc that cannot be made, or whose middle point is still to be set, goes in as its
            // chord.
            if (CSegmentTLE::NapraviLuk(duz.GetTeme1(), duz.GetTeme2(), s.DajVrstuSegmenta(),
                                        s.DajPodatakLuka(), luk, tol))
                poli.DodajLukBezProvereSamopresec(luk, tol, false);
            else
                poli.DodajDuzBezProvereSamopresec(duz, tol, false);
        }
        // Added even when empty, so that the index in out remains the index of the polyline.
        out.Add(poli);
    }
}

void CTipskiLinEnt::GetPoliesZaDialog(OCArray<CPoliLinija2d>& out, CToler const& tol) const
{
    out.RemoveAll();
    CToler const& dtol = CToler::gDefltTol;
    // A unit vector toward negative x and y for showing the ends that leave the plane: a length of
    // 10 is drawn as about (-7.07, -7.07).
    const CVektor2d krak = CVektor2d(-1, -1) / std::sqrt(2.0);
    for (int p = 0; p < m_Pocetci.GetSize(); ++p)
    {
        CPoliLinija2d poli;
        for (int j = 0; j < DajBrojSegmenataPoliLinije(p); ++j)
        {
            CSegmentTLE const& s = GetSegmentTLE(p, j);
            // Uses the drawn coordinates, not the projection sums, so a shape with unresolved
            // letters can be shown too.
            CDuz2d const& duz = s.GetDuz();
            if (duz.IsEmpty(tol)) continue;
            const int vrsta = s.DajVrstuSegmenta();
            const double podatak = s.DajPodatakLuka();
            CLuk2d luk;
            if ((vrsta == 1 || vrsta == 2) && std::fabs(podatak) > tol.GetTackaToler() &&
                CSegmentTLE::NapraviLuk(duz.GetTeme1(), duz.GetTeme2(), 1,
                                        (podatak > 0 ? 0.03 : -0.03) * duz.Duzina(), luk, tol))
                poli.DodajLukBezProvereSamopresec(luk, tol, false);
            else
                poli.DodajDuzBezProvereSamopresec(duz, tol, false);
        }
        if (m_bSpecijalna && poli.BrojCvorova() > 0)
        {
            // Both end points are read before a stroke is added, since the strokes make new ends.
            const CTacka2d prvi = poli.GetCvor(0), zadnji = poli.GetZadnjiCvor();
            if (m_dPocZ != 0)
                poli.DodajDuzBezProvereSamopresec(CDuz2d(prvi + krak * m_dPocZ, prvi), dtol, false);
            if (m_dKrajZ != 0)
                poli.DodajDuzBezProvereSamopresec(CDuz2d(zadnji, zadnji + krak * m_dKrajZ), dtol, false);
        }
        out.Add(poli);
    }
}

int CTipskiLinEnt::ImaLiNeodregjenihSrednjihTacakaLukova() const
{
    for (int i = 0; i < m_Segmenti.GetSize(); ++i)
        if (m_Segmenti[i].DajVrstuSegmenta() == 3) return i;
    return -1;
}

int CTipskiLinEnt::PostaviSrednjuTackuLuka(CTacka2d const& t, CToler const& tol)
{
    // Each call settles the first open arc. Success makes it kind 1, so repeated calls move on to
    // the next; after a failure the same arc is tried again.
    const int i = ImaLiNeodregjenihSrednjihTacakaLukova();
    if (i < 0) return 0;
    CSegmentTLE& s = m_Segmenti[i];
    int x1, y1, x2, y2;
    GetIndekseKrajnjihPozicijaSegmenta(s, x1, y1, x2, y2);
    // The chord is built from the projection sums, so t must be given in those coordinates and not
    // in those of the drawing.
    const CDuz2d tetiva(CTacka2d(GetDobijenuKoordX(x1), GetDobijenuKoordY(y1)),
                        CTacka2d(GetDobijenuKoordX(x2), GetDobijenuKoordY(y2)));
    return s.PostaviSrednjuTackuLuka(t, tetiva, tol);
}

namespace
{
bool SveKonstante(OCArray<CVrednostProjekcije> const& proj)
{
    // An empty list counts as constant, as there is nothing left to determine.
    for (CVrednostProjekcije const& p : proj)
        if (p.GetTip() != tvpKonstanta) return false;
    return true;
}

bool ImaSlovo(OCArray<CVrednostProjekcije> const& proj, int slovo)
{
    for (CVrednostProjekcije const& p : proj)
        if (p.GetTip() == tvpPromenljiva && p.GetIndexSlova() == slovo) return true;
    return false;
}

// Every letter of a variable of a is the letter of a variable of b.
bool SlovaSadrzana(OCArray<CVrednostProjekcije> const& a, OCArray<CVrednostProjekcije> const& b)
{
    for (CVrednostProjekcije const& p : a)
        if (p.GetTip() == tvpPromenljiva && !ImaSlovo(b, p.GetIndexSlova())) return false;
    return true;
}
} // namespace

int CTipskiLinEnt::JeliOdredjenaDuzinaPoX() const
{
    return SveKonstante(m_ProjX) ? 1 : 0;
}

int CTipskiLinEnt::JeliOdredjenaDuzinaPoY() const
{
    return SveKonstante(m_ProjY) ? 1 : 0;
}

int CTipskiLinEnt::ImaProcL() const
{
    for (auto const* niz : {&m_ProjX, &m_ProjY})
        for (CVrednostProjekcije const& p : *niz)
            if (p.GetTip() == tvpProcL) return 1;
    return 0;
}

int CTipskiLinEnt::KosaLinija() const
{
    // Only horizontal projections are given, so the one segment has no height described by
    // projections.
    return m_ProjX.GetSize() > 0 && m_ProjY.GetSize() == 0 && m_Segmenti.GetSize() == 1 ? 1 : 0;
}

int CTipskiLinEnt::YosaFunkcijaOdXose() const
{
    // With A on the y axis and A, B on the x axis this gives 1, while XosaFunkcijaOdYose gives 0
    // because B is missing on y. An axis without variables depends on nothing and gives 1.
    return SlovaSadrzana(m_ProjY, m_ProjX) ? 1 : 0;
}

int CTipskiLinEnt::XosaFunkcijaOdYose() const
{
    return SlovaSadrzana(m_ProjX, m_ProjY) ? 1 : 0;
}
