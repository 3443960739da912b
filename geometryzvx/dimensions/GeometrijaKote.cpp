/*
 * Holds the points of dimension lines and derives segments, curves, normals and stored records
 * from them. The closing point kraj is not kept here: each call that needs it receives it, so the
 * same points give other segments when the caller's text point moves. CGeometrijaKotneLinije does
 * the work for one chain, and CGeometrijaKote loops over its chains or finds the right one through
 * IndexKLT, which turns a global vertex number into a line and a point. Both classes describe
 * their stored elements once, in Polja, and hand the reading and writing to ZapisVrednosti.
 */
#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/Arx.h"
#include "hostcadsvc/ZapisPolja.h"

CGeometrijaKotneLinije::CGeometrijaKotneLinije(CTacka const& t)
{
    m_Tacke.Add(t);
}

CGeometrijaKotneLinije::CGeometrijaKotneLinije(OCArray<CTacka> const& tacke) : m_Tacke(tacke) {}

CGeometrijaKotneLinije::CGeometrijaKotneLinije(CGeometrijaKotneLinije const& l)
    : CFilerUser(l), m_Tacke(l.m_Tacke)
{
}

CGeometrijaKotneLinije& CGeometrijaKotneLinije::operator=(CGeometrijaKotneLinije const& l)
{
    // Only the points are assigned; the CFilerUser base is not.
    if (this != &l) m_Tacke = l.m_Tacke;
    return *this;
}

int CGeometrijaKotneLinije::Add(CTacka const& t)
{
    return m_Tacke.Add(t);
}

void CGeometrijaKotneLinije::InsertAt(int i, CTacka const& t)
{
    const CTacka kopija(t); // t may be one of the points that growing moves
    m_Tacke.InsertAt(i, kopija);
}

void CGeometrijaKotneLinije::RemoveAt(int i, int broj)
{
    m_Tacke.RemoveAt(i, broj);
}

int CGeometrijaKotneLinije::Find(CTacka const& t) const
{
    for (int i = 0; i < m_Tacke.GetSize(); i++)
        if (m_Tacke[i] == t) return i;
    return -1;
}

int CGeometrijaKotneLinije::ReverseFind(CTacka const& t) const
{
    for (int i = m_Tacke.GetSize() - 1; i >= 0; i--)
        if (m_Tacke[i] == t) return i;
    return -1;
}

CDuz CGeometrijaKotneLinije::Segment(int i, CTacka const& kraj) const
{
    // With points A, B and closing point K, segment 0 is A-B and segment 1 is B-K. The index is
    // not checked here, so callers loop within GetSize().
    return CDuz(m_Tacke[i], i < m_Tacke.GetSize() - 1 ? m_Tacke[i + 1] : kraj);
}

CGabarit CGeometrijaKotneLinije::GetGabarit() const
{
    CGabarit g;
    for (CTacka const& t : m_Tacke)
        g.ProsiriZaTacku(t);
    return g;
}

void CGeometrijaKotneLinije::Transformisi(CTransform const& t)
{
    for (CTacka& p : m_Tacke)
        p.Transformisi(t);
}

// The common body of Kriva and PribliznaKriva, which differ only in preskociPrazne. When empty
// segments are skipped, a line whose points all coincide with kraj adds nothing, yet the result is
// true: callers of PribliznaKriva must be ready for a polyline without segments.
bool CGeometrijaKotneLinije::DodajSegmente(CTacka const& kraj, bool preskociPrazne, CPoliLinija3d& out) const
{
    out.BrisiSve();
    if (m_Tacke.GetSize() == 0) return false;
    for (int i = 0; i < m_Tacke.GetSize(); i++)
    {
        const CDuz duz = Segment(i, kraj);
        if (preskociPrazne && duz.IsEmpty(CToler::gDefltTol)) continue;
        if (!out.DodajSegment(duz, TPL_BILO_KOJI, 0, CToler::gDefltTol))
        {
            // Segments joined before the refused one are dropped, so a caller never sees part of a
            // curve.
            out.BrisiSve();
            return false;
        }
    }
    return true;
}

bool CGeometrijaKotneLinije::Kriva(CTacka const& kraj, CPoliLinija3d& out) const
{
    return DodajSegmente(kraj, false, out);
}

bool CGeometrijaKotneLinije::PribliznaKriva(CTacka const& kraj, CPoliLinija3d& out) const
{
    return DodajSegmente(kraj, true, out);
}

bool CGeometrijaKotneLinije::PostaviKrivu(CPoliLinija3d const& p)
{
    // Tested before the old points are removed, which is what leaves the line unchanged on
    // refusal. Arcs are refused because a chain of points can hold straight segments only.
    if (p.BrojSegmenata() == 0 || p.BrojLukova() > 0) return false;
    m_Tacke.RemoveAll();
    // Nodes A, B, C store A and B; C is left out because the owner passes it back as kraj, and
    // storing it would add an empty segment at the end.
    for (int i = 0; i + 1 < p.BrojCvorova(); i++)
        m_Tacke.Add(p.GetCvor(i));
    return true;
}

// Walks from the end so that a removal does not shift the points still to be visited. sledeca is
// the nearest kept point after n, at first kraj. For A, K, K with kraj K, both K are removed and A
// stays. For A, A, B the loop removes nothing at n = 1, since A differs from B or is kept as the
// later one, and the check after the loop then drops the second A. Index 0 is not removed, so a
// line with points keeps at least one.
void CGeometrijaKotneLinije::IzbaciPreklopljeneSusede(CTacka const& kraj)
{
    CTacka sledeca = kraj;
    for (int n = m_Tacke.GetSize() - 1; n >= 1; n--)
    {
        if (m_Tacke[n] == sledeca)
            m_Tacke.RemoveAt(n);
        else
            sledeca = m_Tacke[n];
    }
    // The first point is compared too, so that no empty segment is left at the start.
    if (m_Tacke.GetSize() >= 2 && m_Tacke[1] == m_Tacke[0]) m_Tacke.RemoveAt(1);
}

namespace
{
// The unit normal turned toward the viewer; false for a null one.
bool VidljivaJedinicna(CVektor& normala)
{
    // A null vector has no direction to scale, so it is refused before Normalizuj and left null
    // for the caller.
    if (normala.IsNull(CToler::gDefltTol)) return false;
    normala.Normalizuj(CToler::gDefltTol);
    normala = Tekst::VidljivaNormala(normala);
    return true;
}
} // namespace

// The product of the text direction and a parallel segment is null, so the loop moves on to the
// segment before it. For direction (1,0,0), points (0,0,0) and (0,5,0) and kraj (10,5,0), the last
// segment (10,0,0) gives null and the first, (0,5,0), gives (0,0,5), which is then scaled to
// length one and turned toward the viewer.
bool CGeometrijaKotneLinije::NormalaTeksta(CTacka const& kraj, CVektor const& pravacTeksta,
                                           CVektor const* rezervni, CVektor& normala) const
{
    CToler const& tol = CToler::gDefltTol;
    // Cleared before the first return: a failure must leave it null, and the loop runs only while
    // it is null.
    normala.SetNull();
    if (m_Tacke.GetSize() == 0) return false;
    CVektor d = pravacTeksta.IsNull(tol) ? CVektor::xVektor : pravacTeksta;
    d.Normalizuj(tol);
    for (int i = m_Tacke.GetSize() - 1; i >= 0 && normala.IsNull(tol); i--)
        normala = d * Segment(i, kraj).GetVektor();
    // rezervni is a second direction in the plane, not a normal: it is multiplied by d as a
    // segment would be, so one parallel to the text still ends in false.
    if (normala.IsNull(tol) && rezervni) normala = d * *rezervni;
    return VidljivaJedinicna(normala);
}

// Searches from the first segment, where NormalaTeksta searches from the last, and refuses a null
// direction instead of taking the x axis. The factors are in the opposite order too, but
// VidljivaJedinicna settles the side afterwards.
bool CGeometrijaKotneLinije::NormalaObjekta(CTacka const& kraj, CVektor const& pravac, CVektor& normala) const
{
    CToler const& tol = CToler::gDefltTol;
    normala.SetNull();
    if (m_Tacke.GetSize() == 0 || pravac.IsNull(tol)) return false;
    const CVektor d = pravac.Normal(tol);
    for (int i = 0; i < m_Tacke.GetSize() && normala.IsNull(tol); i++)
        normala = Segment(i, kraj).GetVektor() * d;
    return VidljivaJedinicna(normala);
}

CGeometrijaKote::CGeometrijaKote(CTacka const& t)
{
    m_Linije.Add(CGeometrijaKotneLinije(t));
}

CGeometrijaKote::CGeometrijaKote(CGeometrijaKotneLinije const& l)
{
    m_Linije.Add(l);
}

CGeometrijaKote::CGeometrijaKote(OCArray<CTacka> const& tacke)
{
    for (CTacka const& t : tacke)
        m_Linije.Add(CGeometrijaKotneLinije(t));
}

CGeometrijaKote::CGeometrijaKote(CGeometrijaKote const& k) : CFilerUser(k), m_Linije(k.m_Linije) {}

CGeometrijaKote& CGeometrijaKote::operator=(CGeometrijaKote const& k)
{
    if (this != &k) m_Linije = k.m_Linije;
    return *this;
}

int CGeometrijaKote::Add(CGeometrijaKotneLinije const& l)
{
    return m_Linije.Add(l);
}

void CGeometrijaKote::InsertAt(int kl, CGeometrijaKotneLinije const& l)
{
    const CGeometrijaKotneLinije kopija(l); // l may be one of the lines that growing moves
    m_Linije.InsertAt(kl, kopija);
}

void CGeometrijaKote::RemoveAt(int kl, int broj)
{
    m_Linije.RemoveAt(kl, broj);
}

int CGeometrijaKote::VertexCount() const
{
    int n = 0;
    for (CGeometrijaKotneLinije const& l : m_Linije)
        n += l.GetSize();
    return n;
}

// The point index is checked against its own line, so a point past the end of one line does not
// run on into the next. With lines of 2, 0 and 3 points, IndexZ(2, 1) is 1 + 2 + 0 = 3.
int CGeometrijaKote::IndexZ(int kl, int t) const
{
    if (kl < 0 || kl >= m_Linije.GetSize() || t < 0 || t >= m_Linije[kl].GetSize()) return -1;
    int z = t;
    for (int i = 0; i < kl; i++)
        z += m_Linije[i].GetSize();
    return z;
}

// The inverse of IndexZ. For lines of 2, 0 and 3 points, z = 3 becomes 1 after the first line,
// passes the empty one unchanged and stops in the third with kl = 2, t = 1. The outputs are
// written only on a hit.
bool CGeometrijaKote::IndexKLT(int z, int& kl, int& t) const
{
    if (z < 0) return false;
    for (int i = 0; i < m_Linije.GetSize(); i++)
    {
        if (z < m_Linije[i].GetSize())
        {
            kl = i;
            t = z;
            return true;
        }
        z -= m_Linije[i].GetSize();
    }
    return false;
}

int CGeometrijaKote::IndexKL(int z) const
{
    int kl = -1, t = -1;
    return IndexKLT(z, kl, t) ? kl : -1;
}

int CGeometrijaKote::IndexT(int z) const
{
    int kl = -1, t = -1;
    return IndexKLT(z, kl, t) ? t : -1;
}

// The lookup result is not tested, so z has to be in range already. The reference points into the
// line's array and must not be kept across adding or removing points or lines.
CTacka& CGeometrijaKote::Vertex(int z)
{
    int kl = -1, t = -1;
    IndexKLT(z, kl, t);
    return m_Linije[kl][t];
}

CTacka const& CGeometrijaKote::Vertex(int z) const
{
    int kl = -1, t = -1;
    IndexKLT(z, kl, t);
    return m_Linije[kl][t];
}

// The last point of every line joins kraj, not the first point of the next line: with lines A, B
// and C, segment 1 is B-kraj.
CDuz CGeometrijaKote::Segment(int z, CTacka const& kraj) const
{
    int kl = -1, t = -1;
    IndexKLT(z, kl, t);
    return m_Linije[kl].Segment(t, kraj);
}

bool CGeometrijaKote::Find(CTacka const& p, int& kl, int& t) const
{
    for (int i = 0; i < m_Linije.GetSize(); i++)
        if (const int j = m_Linije[i].Find(p); j >= 0)
        {
            kl = i;
            t = j;
            return true;
        }
    return false;
}

// Lines and their points are both searched backwards, so the hit has the highest global vertex
// number among equal points.
bool CGeometrijaKote::ReverseFind(CTacka const& p, int& kl, int& t) const
{
    for (int i = m_Linije.GetSize() - 1; i >= 0; i--)
        if (const int j = m_Linije[i].ReverseFind(p); j >= 0)
        {
            kl = i;
            t = j;
            return true;
        }
    return false;
}

CGabarit CGeometrijaKote::GetGabarit() const
{
    CGabarit g;
    for (CGeometrijaKotneLinije const& l : m_Linije)
        // A line without points has nothing to add.
        if (const CGabarit gl = l.GetGabarit(); !gl.IsEmpty(CToler::gDefltTol)) g.Prosiri(gl);
    return g;
}

void CGeometrijaKote::Transformisi(CTransform const& t)
{
    for (CGeometrijaKotneLinije& l : m_Linije)
        l.Transformisi(t);
}

bool CGeometrijaKote::Kriva(CTacka const& kraj, CPoliLinija3d& out) const
{
    // Cleared here as well, because with no line or several the inner Kriva is not called and out
    // would keep its old contents.
    out.BrisiSve();
    return m_Linije.GetSize() == 1 && m_Linije[0].Kriva(kraj, out);
}

bool CGeometrijaKote::PostaviKrivu(CPoliLinija3d const& p)
{
    return m_Linije.GetSize() == 1 && m_Linije[0].PostaviKrivu(p);
}

// Stored forms: a version, a count and the elements in their own records.

namespace
{
// linija is the source line of the calling NepoznataVerzija. The printed name is the same for both
// classes, so this number tells which one met the unknown version.
void PrijaviNepoznatuVerziju(int linija)
{
    acutPrintf(L"!%s@%d: %s\n", L"GeometrijaKote", linija, L"Class Version Control Break");
}
} // namespace

// The count and the elements; a negative count is refused.
template <class O, class Op> bool CGeometrijaKotneLinije::Polja(O& o, Op& op, int)
{
    // One element list serves both directions: O is const when writing and changeable when
    // reading. A change here changes the stored form for both.
    return CZapisPolja::Niz(op, o.m_Tacke, [&](auto& e) { return op(e); });
}

void CGeometrijaKotneLinije::NepoznataVerzija(int)
{
    PrijaviNepoznatuVerziju(__LINE__);
}

// This and the storage methods below only forward, so a new stored member belongs in Polja and not
// in them.
int CGeometrijaKotneLinije::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CGeometrijaKotneLinije::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CGeometrijaKotneLinije::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CGeometrijaKotneLinije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CGeometrijaKotneLinije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

CString CGeometrijaKotneLinije::Dump() const
{
    CString s;
    // %g prints six significant digits, so 1234567 appears as 1.23457e+06; the text suits reading,
    // not exact comparison.
    s.Format(L"{%d%s", m_Tacke.GetSize(), m_Tacke.GetSize() ? L":" : L"");
    for (CTacka const& t : m_Tacke)
        s.AppendFormat(L"(%g,%g,%g)", t.GetX(), t.GetY(), t.GetZ());
    s += L"}";
    return s;
}

// The count and the elements; a negative count is refused.
template <class O, class Op> bool CGeometrijaKote::Polja(O& o, Op& op, int)
{
    // Each line is passed to op as a whole and keeps its own version and count inside the
    // dimension's record.
    return CZapisPolja::Niz(op, o.m_Linije, [&](auto& e) { return op(e); });
}

void CGeometrijaKote::NepoznataVerzija(int)
{
    PrijaviNepoznatuVerziju(__LINE__);
}

int CGeometrijaKote::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CGeometrijaKote::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CGeometrijaKote::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CGeometrijaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CGeometrijaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}

CString CGeometrijaKote::Dump() const
{
    CString s;
    // The tab after the colon and the one before each line together give the two tabs ahead of the
    // first line.
    s.Format(L"{%d%s", m_Linije.GetSize(), m_Linije.GetSize() ? L":\t" : L"");
    for (int i = 0; i < m_Linije.GetSize(); i++)
        s += L"\t" + m_Linije[i].Dump() + (i + 1 < m_Linije.GetSize() ? L"\n" : L" ");
    s += L"}\n";
    return s;
}
