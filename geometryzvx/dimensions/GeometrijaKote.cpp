#include "geometryzvx/dimensions/GeometrijaKote.h"
#include "classlib/CString.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/dimensions/Tekst.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/primitives/ZapisBrojeva.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"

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
    if (p.BrojSegmenata() == 0 || p.BrojLukova() > 0) return false;
    m_Tacke.RemoveAll();
    for (int i = 0; i + 1 < p.BrojCvorova(); i++)
        m_Tacke.Add(p.GetCvor(i));
    return true;
}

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
    if (normala.IsNull(CToler::gDefltTol)) return false;
    normala.Normalizuj(CToler::gDefltTol);
    normala = Tekst::VidljivaNormala(normala);
    return true;
}
} // namespace

bool CGeometrijaKotneLinije::NormalaTeksta(CTacka const& kraj, CVektor const& pravacTeksta,
                                           CVektor const* rezervni, CVektor& normala) const
{
    CToler const& tol = CToler::gDefltTol;
    normala.SetNull();
    if (m_Tacke.GetSize() == 0) return false;
    CVektor d = pravacTeksta.IsNull(tol) ? CVektor::xVektor : pravacTeksta;
    d.Normalizuj(tol);
    for (int i = m_Tacke.GetSize() - 1; i >= 0 && normala.IsNull(tol); i--)
        normala = d * Segment(i, kraj).GetVektor();
    if (normala.IsNull(tol) && rezervni) normala = d * *rezervni;
    return VidljivaJedinicna(normala);
}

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

int CGeometrijaKote::IndexZ(int kl, int t) const
{
    if (kl < 0 || kl >= m_Linije.GetSize() || t < 0 || t >= m_Linije[kl].GetSize()) return -1;
    int z = t;
    for (int i = 0; i < kl; i++)
        z += m_Linije[i].GetSize();
    return z;
}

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
    out.BrisiSve();
    return m_Linije.GetSize() == 1 && m_Linije[0].Kriva(kraj, out);
}

bool CGeometrijaKote::PostaviKrivu(CPoliLinija3d const& p)
{
    return m_Linije.GetSize() == 1 && m_Linije[0].PostaviKrivu(p);
}

// Stored forms: a version, a count and the elements in their own records.

// The records of both classes, over the array of their elements.
class CGeometrijaKoteZapis
{
public:
    template <class T> static int UFiler(AFiler& filer, OCArray<T> const& niz)
    {
        const int n = niz.GetSize();
        if (!CZapisBrojeva::VerzijaUFiler(filer, 1) || filer.write(&n, sizeof(int), 1) != AFiler::rOk)
            return 0;
        for (T const& e : niz)
            if (!e.ToFiler(filer)) return 0;
        return 1;
    }

    // The array grows with what was read, so a damaged count claims no more memory than the
    // record holds; niz changes only when the whole record was read.
    template <class T> static int IzFilera(AFiler& filer, OCArray<T>& niz)
    {
        if (!CZapisBrojeva::VerzijaIzFilera(filer, 1, __FILE__, __LINE__)) return 0;
        int n = 0;
        if (filer.read(&n, sizeof(int), 1) != AFiler::rOk || n < 0) return 0;
        OCArray<T> procitano;
        for (int i = 0; i < n; i++)
        {
            T e;
            if (!e.FromFiler(filer)) return 0;
            procitano.Add(e);
        }
        niz = procitano;
        return 1;
    }

    // After the stream's version; stops at the first failure.
    template <class Stream, class T, class Pisac>
    static Acad::ErrorStatus UStream(Stream& s, OCArray<T> const& niz, Pisac pisi)
    {
        if (s.Status() != Acad::eOk || (s << niz.GetSize()).Status() != Acad::eOk) return s.Status();
        for (T const& e : niz)
            if (const Acad::ErrorStatus es = pisi(e); es != Acad::eOk) return es;
        return Acad::eOk;
    }

    // Reads the count and the elements after the stream's version; niz changes only when the
    // whole record was read.
    template <class Stream, class T, class Citac>
    static Acad::ErrorStatus IzStreama(Stream& s, unsigned short verzija, OCArray<T>& niz, Citac citaj)
    {
        if (s.Status() != Acad::eOk) return s.Status();
        if (verzija != 1)
        {
            acutPrintf(L"!%s@%d: %s\n", L"GeometrijaKote", __LINE__, L"Class Version Control Break");
            return Acad::eMakeMeProxy;
        }
        int n = 0;
        if ((s >> n).Status() != Acad::eOk) return s.Status();
        if (n < 0) return Acad::eNegativeValue;
        OCArray<T> procitano;
        for (int i = 0; i < n; i++)
        {
            T e;
            if (const Acad::ErrorStatus es = citaj(e); es != Acad::eOk) return es;
            procitano.Add(e);
        }
        niz = procitano;
        return Acad::eOk;
    }

    template <class T> static Acad::ErrorStatus UDwg(AcDbDwgFiler* filer, OCArray<T> const& niz)
    {
        CDwgWriteStream s(filer, 1);
        const Acad::ErrorStatus es = UStream(s, niz, [&](T const& e) { return e.WriteToDWG(filer); });
        return es != Acad::eOk ? es : filer->filerStatus();
    }

    template <class T> static Acad::ErrorStatus IzDwg(AcDbDwgFiler* filer, OCArray<T>& niz)
    {
        unsigned short verzija = 0;
        CDwgReadStream s(filer, &verzija);
        OCArray<T> procitano;
        const Acad::ErrorStatus es =
            IzStreama(s, verzija, procitano, [&](T& e) { return e.ReadFromDWG(filer); });
        return Preuzmi(niz, procitano, es, filer->filerStatus());
    }

    template <class T> static Acad::ErrorStatus UDxf(AcDbDxfFiler* filer, OCArray<T> const& niz)
    {
        CDxfWriteStream s(filer, nullptr, 1);
        const Acad::ErrorStatus es = UStream(s, niz, [&](T const& e) { return e.WriteToDXF(filer); });
        return es != Acad::eOk ? es : filer->filerStatus();
    }

    template <class T> static Acad::ErrorStatus IzDxf(AcDbDxfFiler* filer, OCArray<T>& niz)
    {
        unsigned short verzija = 0;
        CDxfReadStream s(filer, nullptr, &verzija);
        OCArray<T> procitano;
        const Acad::ErrorStatus es =
            IzStreama(s, verzija, procitano, [&](T& e) { return e.ReadFromDXF(filer); });
        return Preuzmi(niz, procitano, es, filer->filerStatus());
    }

private:
    template <class T>
    static Acad::ErrorStatus Preuzmi(OCArray<T>& niz, OCArray<T> const& procitano, Acad::ErrorStatus es,
                                     Acad::ErrorStatus statusFilera)
    {
        if (es != Acad::eOk) return es;
        if (statusFilera == Acad::eOk) niz = procitano;
        return statusFilera;
    }
};

int CGeometrijaKotneLinije::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return CGeometrijaKoteZapis::UFiler(filer, m_Tacke);
}

int CGeometrijaKotneLinije::ToFiler2005(AFiler& filer) const
{
    return CGeometrijaKoteZapis::UFiler(filer, m_Tacke);
}

int CGeometrijaKotneLinije::FromFiler(AFiler& filer)
{
    return CGeometrijaKoteZapis::IzFilera(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CGeometrijaKoteZapis::UDwg(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CGeometrijaKoteZapis::UDwg(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CGeometrijaKoteZapis::IzDwg(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CGeometrijaKoteZapis::UDxf(filer, m_Tacke);
}

Acad::ErrorStatus CGeometrijaKotneLinije::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CGeometrijaKoteZapis::IzDxf(filer, m_Tacke);
}

CString CGeometrijaKotneLinije::Dump() const
{
    CString s;
    s.Format(L"{%d%s", m_Tacke.GetSize(), m_Tacke.GetSize() ? L":" : L"");
    for (CTacka const& t : m_Tacke)
        s.AppendFormat(L"(%g,%g,%g)", t.GetX(), t.GetY(), t.GetZ());
    s += L"}";
    return s;
}

int CGeometrijaKote::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    return CGeometrijaKoteZapis::UFiler(filer, m_Linije);
}

int CGeometrijaKote::ToFiler2005(AFiler& filer) const
{
    return CGeometrijaKoteZapis::UFiler(filer, m_Linije);
}

int CGeometrijaKote::FromFiler(AFiler& filer)
{
    return CGeometrijaKoteZapis::IzFilera(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CGeometrijaKoteZapis::UDwg(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return CGeometrijaKoteZapis::UDwg(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    return CGeometrijaKoteZapis::IzDwg(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CGeometrijaKoteZapis::UDxf(filer, m_Linije);
}

Acad::ErrorStatus CGeometrijaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    return CGeometrijaKoteZapis::IzDxf(filer, m_Linije);
}

CString CGeometrijaKote::Dump() const
{
    CString s;
    s.Format(L"{%d%s", m_Linije.GetSize(), m_Linije.GetSize() ? L":\t" : L"");
    for (int i = 0; i < m_Linije.GetSize(); i++)
        s += L"\t" + m_Linije[i].Dump() + (i + 1 < m_Linije.GetSize() ? L"\n" : L" ");
    s += L"}\n";
    return s;
}