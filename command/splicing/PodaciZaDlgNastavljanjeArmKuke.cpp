#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <cmath>
#include <set>
#include <vector>

namespace
{
// A piece's straight and bent symbol in the frame of the spliced area, with the source segment
// of each bent segment (negative for hooks and end marks).
struct SSimbol
{
    CPoliLinija3d ravan, savijen;
    CArray<int> mapa;
};

CTransform Inverz(const CTransform& t)
{
    CTransform i(t);
    i.InvertujTransformaciju();
    return i;
}

void BezRazmere(CPoliLinija3d& p, double r)
{
    if (r > 0 && r != 1)
    {
        CTransform S;
        S.Skaliraj(CTacka(0, 0, 0), 1 / r);
        p.Transformisi(S);
    }
}

// The symbols of a constant series, a variable series or a single bar; false for anything else.
bool Simbol(CBaseManager& mgr, const CId& id, SSimbol& s, const CToler& tol)
{
    const S4Entity* e = mgr.getentR(id);
    if (!e) return false;
    bool ima = true;
    if (const auto* k = dynamic_cast<const CKonstSerijaUosnovi*>(e))
    {
        s.ravan = k->GetGeometrijuSimbolaSipke(-1, nullptr, nullptr, 0, -1, -1, 0, 0);
        s.savijen = k->GetGeometrijuSimbolaSipke(-1, &s.mapa, nullptr, 0, -1, -1, 1, 0);
        BezRazmere(s.ravan, k->GetScaleFactor());
        BezRazmere(s.savijen, k->GetScaleFactor());
    }
    else if (const auto* v = dynamic_cast<const CPromSerijaUosnovi*>(e))
    {
        const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(v->GetParent()));
        ima = p != nullptr;
        if (p)
        {
            // The bar at the series' bar parameter, bent by its position.
            CTransform polozaj;
            double osnovni = 0;
            p->GetReprezentaNaParam(v->GetParamSipke(), v->GetOkoXose(), v->GetOkoYose(), s.ravan, osnovni,
                                    tol, &polozaj);
            CPoliLinija3d kanonska = s.ravan;
            kanonska.Transformisi(Inverz(polozaj));
            OCArray<int> izvori;
            p->DajSavijenuPoliliniju(CGeometrijaSipke(kanonska), s.savijen, &izvori, false, true, nullptr);
            s.savijen.Transformisi(polozaj);
            s.mapa.RemoveAll();
            for (int i = 0; i < izvori.GetSize(); i++)
                s.mapa.Add(izvori[i]);
            mgr.closeobj(p);
        }
    }
    else if (const auto* b = dynamic_cast<const CSipka*>(e))
    {
        CGeometrijaSipke g = b->GetGeometrijuSipke(), savijena;
        g.PoliLinearizuj();
        s.ravan = g.GetPoliLinija3d();
        b->DajSavijenuGeometriju(savijena, &s.mapa);
        savijena.PoliLinearizuj();
        s.savijen = savijena.GetPoliLinija3d();
        s.ravan.Transformisi(b->GetTransform());
        s.savijen.Transformisi(b->GetTransform());
        const double r = b->GetTransform().GetScale();
        BezRazmere(s.ravan, r);
        BezRazmere(s.savijen, r);
    }
    else
        ima = false;
    mgr.closeent(e);
    return ima && s.ravan.BrojSegmenata() > 0;
}

CPoliLinija2d StranaObrisa(const CPoliLinija2d& obris, int i, const CTransform2d& R, const CToler& tol)
{
    CDuz2d d;
    CLuk2d l;
    CPoliLinija2d strana;
    if (obris.GetSegment(i, d, l, tol) == CSegment2d::SG_LUK2D)
        strana.DodajLukBezProvereSamopresec(l, tol, false);
    else
        strana.DodajDuzBezProvereSamopresec(d, tol, false);
    strana.Transformisi(R);
    return strana;
}

// The hook direction at an end: along the leading (pocetak) or trailing hook segments of the
// bent symbol, the first with a component across the bar.
CVektor2d SmerKuke(const SSimbol& s, bool pocetak, const CToler& tol)
{
    const int n = s.savijen.BrojSegmenata();
    for (int k = 0; k < n && k < s.mapa.GetSize(); k++)
    {
        const int i = pocetak ? k : n - 1 - k;
        if (s.mapa[i] >= 0) break;
        const CTacka a = s.savijen.GetCvor(i), b = s.savijen.GetCvor(i + 1);
        CVektor2d v = pocetak ? CVektor2d(0, a.GetY() - b.GetY()) : CVektor2d(0, b.GetY() - a.GetY());
        if (v.IsNull(tol)) continue;
        v.Normalizuj(tol);
        return v;
    }
    return CVektor2d(0, 0);
}

int ZamenjenaKuka(int tip)
{
    return tip == 1 ? 2 : tip == 2 ? 1 : tip;
}
} // namespace

int CPodaciZaDlgNastavljanjeArm::UrediStraneSimvolaKuka(const OCArray<CId>& komadi, const CToler& tol) const
{
    if (m_tipKukeNastavka == 3 || m_tipKukeNastavka == 4 ||
        (m_tipKukeNastavka == 0 && m_tipPokazivacaNastavka == 0))
        return 1;
    CBaseManager mgr(nullptr, etlLevel1);

    // The outline of the spliced series' area in its own 2D frame C, with its sides and the
    // reference segment along the x axis.
    CPoliLinija2d obris;
    CTransform W;
    int strana1 = 0, strana2 = 0, referenca = 0;
    {
        const S4Entity* e = mgr.getentR(m_idEntiteta);
        if (!e) return 0;
        if (const auto* k = dynamic_cast<const CKonstSerijaUosnovi*>(e))
        {
            CPoliLinija3d o;
            k->GetLinijaSerije().GetOblast(k->GetParamPresekRepPoc(), k->GetParamPresekRepSred(),
                                           k->GetParamPresekRepKraj(), k->GetDuzinaReprezenta(), o, tol);
            o.Ravanska(W, tol);
            o.Transformisi(W);
            o.GetProjektovanuPoli2dSaLukovima(obris, tol);
            strana1 = 1;
            strana2 = 3;
            referenca = 0;
        }
        else if (const auto* v = dynamic_cast<const CPromSerijaUosnovi*>(e))
        {
            const auto* p = dynamic_cast<const CVarPozicijaSipke*>(mgr.getobjR(v->GetParent()));
            if (p)
            {
                obris = p->GetOblastSerije().GetPoli2d();
                W = Inverz(p->GetOblastSerije().GetTransform());
                mgr.closeobj(p);
            }
            strana1 = 0;
            strana2 = 2;
            referenca = 1;
        }
        mgr.closeent(e);
    }
    if (obris.BrojSegmenata() <= std::max(strana2, referenca)) return 0;
    double alfa = 0;
    (obris.GetCvor(referenca + 1) - obris.GetCvor(referenca)).GetAlfa(alfa, tol);
    CTransform2d R;
    R.Rotiraj(CTacka2d(0, 0), -alfa);
    const CPoliLinija2d strane[2] = {StranaObrisa(obris, strana1, R, tol),
                                     StranaObrisa(obris, strana2, R, tol)};
    CTransform C = W;
    {
        CTransform rotacija;
        rotacija.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, -alfa);
        C.DodajTransform(rotacija);
    }

    const double F = 5 * tol.GetTackaToler();
    bool naStrani1 = false, naStrani2 = false;
    struct SKraj
    {
        CVektor2d pocetak, kraj;
    };
    std::vector<SKraj> smerovi(komadi.GetSize());
    CVektor2d D(0, 0);
    bool odViseSegmenata = false;
    for (int i = 0; i < komadi.GetSize(); i++)
    {
        SSimbol s;
        if (!Simbol(mgr, komadi[i], s, tol)) continue;
        s.ravan.Transformisi(C);
        s.savijen.Transformisi(C);
        const CGabarit& g3 = s.ravan.GetGabarit();
        const double x0 = g3.GetMinTeme().GetX(), x1 = g3.GetMaxTeme().GetX();
        const double y0 = g3.GetMinTeme().GetY(), y1 = g3.GetMaxTeme().GetY();
        std::vector<CDuz2d> duzi;
        if (!CToler::Jednaki(x0, x1, tol))
            for (double y : {y0, (y0 + y1) / 2, y1})
                duzi.emplace_back(CTacka2d(x0, y), CTacka2d(x1, y));
        else if (!CToler::Jednaki(y0, y1, tol))
            duzi.emplace_back(CTacka2d(x0, y0), CTacka2d(x0, y1));
        else
            duzi.emplace_back(CTacka2d(x0, y0 - 1), CTacka2d(x0, y0 + 1));
        // From the piece's start to its end.
        const double a = s.ravan.GetCvor(0).GetX(), b = s.ravan.GetCvor(s.ravan.BrojCvorova() - 1).GetX();
        const double da = std::min(std::fabs(a - x0), std::fabs(a - x1)),
                     db = std::min(std::fabs(b - x0), std::fabs(b - x1));
        const bool obrni = CToler::Manji(da, db, tol)
                               ? CToler::Manji(std::fabs(a - x1), std::fabs(a - x0), tol)
                               : CToler::Manji(std::fabs(b - x0), std::fabs(b - x1), tol);
        bool blokiranPocetak = false, blokiranKraj = false;
        for (CDuz2d& d : duzi)
        {
            if (obrni) d.Obrni();
            CPoliLinija2d p;
            p.DodajDuzBezProvereSamopresec(d, tol, false);
            for (int j = 0; j < 2; j++)
            {
                CTacka2d q;
                int n = 0;
                const bool prvaBlizu =
                    CToler::ManjiJednak(strane[j].NajblizaTackaNaPoliliniji(d.GetTeme1(), q, n, tol), F, tol);
                const bool drugaBlizu =
                    CToler::ManjiJednak(strane[j].NajblizaTackaNaPoliliniji(d.GetTeme2(), q, n, tol), F, tol);
                CArray<double, double> pa, pb;
                CPoliLinija2d::Preseci(p, strane[j], pa, pb, tol);
                bool preSredine = false, odSredine = false;
                for (int k = 0; k < pa.GetSize(); k++)
                    (pa[k] < 0.5 ? preSredine : odSredine) = true;
                blokiranPocetak |= prvaBlizu || preSredine;
                blokiranKraj |= drugaBlizu || odSredine;
                if (j == 0) naStrani1 |= prvaBlizu || drugaBlizu;
                naStrani1 |= pa.GetSize() > 0;
                if (j == 1) naStrani2 |= prvaBlizu || drugaBlizu;
            }
        }
        SKraj& k = smerovi[i];
        if (!blokiranPocetak) k.pocetak = SmerKuke(s, true, tol);
        if (!blokiranKraj) k.kraj = SmerKuke(s, false, tol);
        const CVektor2d& smer = !k.pocetak.IsNull(tol) ? k.pocetak : k.kraj;
        if (smer.IsNull(tol) || odViseSegmenata) continue;
        if (s.ravan.BrojSegmenata() > 1)
        {
            D = smer;
            odViseSegmenata = true;
        }
        else if (D.IsNull(tol))
            D = smer;
    }
    if (!naStrani1 || !naStrani2 || D.IsNull(tol)) return 0;

    std::set<CId> promenjene;
    for (int i = 0; i < komadi.GetSize(); i++)
    {
        const SKraj& k = smerovi[i];
        const bool pocetak = !k.pocetak.IsNull(tol) && CVektor2d::SkalarniProizvod(k.pocetak, D) < 0;
        const bool kraj = !k.kraj.IsNull(tol) && CVektor2d::SkalarniProizvod(k.kraj, D) < 0;
        if (!pocetak && !kraj) continue;
        const S4Entity* e = mgr.getentR(komadi[i]);
        if (!e) continue;
        const CId idPozicije = e->GetParent();
        mgr.closeent(e);
        if (promenjene.count(idPozicije)) continue;
        const auto* p = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(idPozicije));
        if (!p) continue;
        const int staro[2] = {p->GetTipKuke(1), p->GetTipKuke(2)};
        mgr.closeobj(p);
        const int novo[2] = {pocetak ? ZamenjenaKuka(staro[0]) : staro[0],
                             kraj ? ZamenjenaKuka(staro[1]) : staro[1]};
        if (novo[0] == staro[0] && novo[1] == staro[1]) continue;
        if (auto* w = dynamic_cast<APozicijaSipke*>(mgr.getobjW(idPozicije)))
        {
            w->SetTipKuke(1, novo[0]);
            w->SetTipKuke(2, novo[1]);
            mgr.closeobj(w);
            promenjene.insert(idPozicije);
        }
    }
    return 1;
}
