#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <memory>

ACRX_DXF_DEFINE_MEMBERS(CVarPozicijaSipke, APozicijaSipke, 0, L"S4VARPOZICIJASIPKE", L"Stavrix7")

namespace
{
// The length of segment i of a polyline.
double DuzinaSegmenta(const CPoliLinija3d& p, int i, const CToler& tol)
{
    CDuz duz;
    CLuk luk;
    return p.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D ? luk.Duzina() : duz.Duzina();
}
} // namespace

void CVarPozicijaSipke::PrekopirajBitneClanove(const APozicijaSipke* other)
{
    if (!other || other == this) return;
    APozicijaSipke::PrekopirajBitneClanove(other);
    auto* var = dynamic_cast<const CVarPozicijaSipke*>(other);
    if (!var)
    {
        KonstantneFunkcije();
        return;
    }
    m_bZakoniNaPoziciji = var->m_bZakoniNaPoziciji;
    m_funkcije = var->m_funkcije;
    m_linija = var->m_linija;
    m_oblast = var->m_oblast;
    m_dUgao = var->m_dUgao;
    m_bRucnoPravljena = var->m_bRucnoPravljena;
    m_nBrojSerijaZaRucnoPravljene = var->m_nBrojSerijaZaRucnoPravljene;
}

void CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(const CGeometrijaSipke& geometrija,
                                                                     CArray<SZakonPromene>& zakoni)
{
    zakoni.RemoveAll();
    switch (geometrija.GetTip())
    {
    case tgsKrug:
        zakoni.Add(SZakonPromene(2 * geometrija.GetPoluprecnikKruga()));
        zakoni.Add(SZakonPromene(geometrija.GetDuzinaPreklopa()));
        break;
    case tgsSpirala:
        zakoni.Add(SZakonPromene(
            CTacka::OdstojanjeTacaka(geometrija.GetPocetakOseSpirale(), geometrija.GetKrajOseSpirale())));
        zakoni.Add(SZakonPromene(2 * geometrija.GetPoluprecnikOsnoveSpirale()));
        zakoni.Add(SZakonPromene(geometrija.GetVisinuFazeSpirale()));
        break;
    default:
    {
        const CPoliLinija3d& poli = geometrija.GetPoliLinija3d();
        for (int i = 0; i < poli.BrojSegmenata(); ++i)
            zakoni.Add(SZakonPromene(DuzinaSegmenta(poli, i, CToler::gDefltTol)));
    }
    }
}

int CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(const CId& pozicija,
                                                             CArray<SZakonPromene>& zakoni)
{
    zakoni.RemoveAll();
    auto* p = dynamic_cast<const APozicijaSipke*>(pozicija.GetObjectId().object());
    if (!p) return 0;
    auto* var = dynamic_cast<const CVarPozicijaSipke*>(p);
    if (!var)
    {
        DefaultInicijalizacijaZakonaPromeneSegmenata(p->GetGeometrijuSipke(), zakoni);
        return 1;
    }
    for (int j = 0; j < var->GetBrojFunSeg(); ++j)
    {
        SZakonPromene z;
        var->DajZakonPromeneSegmenta(j, z);
        zakoni.Add(z);
    }
    // A ring, as a constant one: its diameter (the law runs over the radius) and its lap.
    if (var->GetGeometrijuSipke().GetTip() == tgsKrug && zakoni.GetSize() == 1)
    {
        zakoni[0] *= 2;
        zakoni.Add(SZakonPromene(var->GetGeometrijuSipke().GetDuzinaPreklopa()));
    }
    return 1;
}

int CVarPozicijaSipke::GetBrojFunSeg() const
{
    switch (GetGeometrijuSipke().GetTip())
    {
    case tgsKrug:
        return 1;
    case tgsSpirala:
        return 0;
    default:
        return GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata();
    }
}

const CFunkcijaSegmenta* CVarPozicijaSipke::GetFunSeg(int j) const
{
    if (j < 0 || j >= GetBrojFunSeg() || j >= (int)m_funkcije.size() || !m_funkcije[j]) return nullptr;
    return &*m_funkcije[j];
}

int CVarPozicijaSipke::SetFunSeg(int j, const CFunkcijaSegmenta& f)
{
    if (j < 0 || j >= GetBrojFunSeg()) return 0;
    m_funkcije.resize(GetBrojFunSeg());
    m_funkcije[j] = f;
    return 1;
}

void CVarPozicijaSipke::KonstantneFunkcije()
{
    const CToler& tol = CToler::gDefltTol;
    m_funkcije.assign(GetBrojFunSeg(), std::nullopt);
    const CGeometrijaSipke& g = GetGeometrijuSipke();
    for (int j = 0; j < GetBrojFunSeg(); ++j)
    {
        const double d =
            g.GetTip() == tgsKrug ? g.GetPoluprecnikKruga() : DuzinaSegmenta(g.GetPoliLinija3d(), j, tol);
        CFunkcijaSegmenta f;
        if (f.Init(d, d, 0, 0, std::max(m_linija.GetPoli3d().Duzina(), 1.0), tol)) m_funkcije[j] = f;
    }
}

void CVarPozicijaSipke::InitFunSeg(int j)
{
    if (j < 0 || j >= GetBrojFunSeg()) return;
    const CToler& tol = CToler::gDefltTol;
    m_funkcije.resize(GetBrojFunSeg());
    const CGeometrijaSipke& g = GetGeometrijuSipke();
    const double sopstvena =
        g.GetTip() == tgsKrug ? g.GetPoluprecnikKruga() : DuzinaSegmenta(g.GetPoliLinija3d(), j, tol);
    const double D = m_linija.GetPoli3d().Duzina();
    CFunkcijaSegmenta f;
    std::vector<SStanica> stanice;
    if (ImaOblast() && g.GetTip() != tgsKrug && D > tol.GetTackaToler())
        Stanice(m_linija, &m_oblast, stanice, tol);
    if (!stanice.empty())
    {
        // The segment's lengths as the drawing gives them.
        OCArray<CDuz> duzi;
        CArray<double> q;
        bool sve = true;
        CPoliLinija3d osnovna;
        OsnovnaPolilinija(osnovna, tol);
        for (const SStanica& s : stanice)
        {
            CGeometrijaSipke sipka;
            std::vector<double> duzine;
            if (!KanonskaSipka(s, D, true, sipka, &duzine, tol, j, &osnovna))
            {
                sve = false;
                break;
            }
            duzi.Add(CDuz(CTacka::origin, CTacka(duzine[j], 0, 0)));
            q.Add(s.x / D);
        }
        if (sve && duzi.GetSize() > 0)
        {
            if (f.PokusajPrepoznatiOdDuzij(duzi, q, D, tol) ||
                f.Init(duzi[0].Duzina(), duzi[duzi.GetUpperBound()].Duzina(), 0, 0, D, tol))
            {
                m_funkcije[j] = f;
                return;
            }
        }
    }
    if (f.Init(sopstvena, sopstvena, 0, 0, std::max(D, 1.0), tol)) m_funkcije[j] = f;
}

void CVarPozicijaSipke::InitFunSeg()
{
    m_funkcije.assign(GetBrojFunSeg(), std::nullopt);
    for (int j = 0; j < GetBrojFunSeg(); ++j)
        InitFunSeg(j);
}

int CVarPozicijaSipke::SetFunSegNull(const CArray<int, int>& lista, int& razlog)
{
    razlog = 0;
    const int n = GetBrojFunSeg();
    std::vector<bool> izlistan(n, false);
    for (int i = 0; i < lista.GetSize(); ++i)
    {
        if (lista[i] < 0 || lista[i] >= n) return 0;
        izlistan[lista[i]] = true;
    }
    if (lista.GetSize() > 0 && !ImaOblast())
    {
        razlog = 1;
        return 0;
    }
    if (GetGeometrijuSipke().GetTip() != tgsKrug)
    {
        CPoliLinija3d osnovna;
        OsnovnaPolilinija(osnovna, CToler::gDefltTol);
        for (int j = 0; j < n && j < osnovna.BrojSegmenata(); ++j)
        {
            if (!izlistan[j]) continue;
            const CVektor v(osnovna.GetCvor(j), osnovna.GetCvor(j + 1));
            if (v.Duzina() <= 0 || std::abs(v.GetX()) / v.Duzina() < 0.01)
            {
                razlog = 2;
                return 0;
            }
        }
    }
    for (int j = 0; j < n; ++j)
        if (!izlistan[j] && !GetFunSeg(j))
        {
            razlog = 3;
            return 0;
        }
    m_funkcije.resize(n);
    for (int j = 0; j < n; ++j)
        if (izlistan[j]) m_funkcije[j].reset();
    return 1;
}

int CVarPozicijaSipke::PrebaciFunkcijePromene(const CVarPozicijaSipke& other)
{
    if (&other == this) return 1;
    if (other.GetBrojFunSeg() != GetBrojFunSeg()) return 0;
    m_funkcije.assign(GetBrojFunSeg(), std::nullopt);
    for (int j = 0; j < GetBrojFunSeg(); ++j)
        if (const CFunkcijaSegmenta* f = other.GetFunSeg(j)) m_funkcije[j] = *f;
    return 1;
}

int CVarPozicijaSipke::SveFunkcijeKonstantne() const
{
    for (int j = 0; j < GetBrojFunSeg(); ++j)
    {
        const CFunkcijaSegmenta* f = GetFunSeg(j);
        if (!f || !f->Konstantna()) return 0;
    }
    return 1;
}

void CVarPozicijaSipke::SetLinijaSerije(const CLinijaSerije& linija, int f)
{
    m_linija = linija;
    if (f && !DaLiOdgovaraFunkciji()) InitFunSeg();
}

void CVarPozicijaSipke::SetOblastSerije(const COblastSerije& oblast, int f)
{
    m_oblast = oblast;
    if (f && !DaLiOdgovaraFunkciji()) InitFunSeg();
}

void CVarPozicijaSipke::SetOblastLinijuSerije(const COblastSerije& oblast, const CLinijaSerije& linija, int r,
                                              int)
{
    m_oblast = oblast;
    m_linija = linija;
    if (r) InitFunSeg();
}

void CVarPozicijaSipke::SetBrojSerijaZaRucnoPravljene(int broj)
{
    if (broj >= 0 && broj <= kNajviseSerija) m_nBrojSerijaZaRucnoPravljene = broj;
}

void CVarPozicijaSipke::OsveziPromenljiveSerije()
{
    std::unique_ptr<AEntityIdArray> serije(EntityArrayR(1));
    CBaseManager mgr(database());
    for (int i = 0; serije && i < serije->BrojElemenata(); ++i)
    {
        const CId id = serije->DajId(i);
        S4Entity* e = mgr.getentW(id);
        if (!e) continue;
        if (auto* s = dynamic_cast<APromSerija*>(e); s && s->GetOriginalna())
        {
            s->SetLinijaSerije(m_linija);
            s->SetOblastSerije(m_oblast);
        }
        mgr.closeent(e);
        mgr.deepObjRedraw(id);
    }
}
