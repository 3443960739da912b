// Splicing of a whole constant position: its bars and constant series in plan cut at one place.
#include "command/splicing/NastavljanjeArmature.h"
#include "entitystore/BaseManager.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "coresvc/Translator.h"
#include "uicontrols/StavrixMessageBox.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// One piece of the cut bar: its geometry in canonical placement, the map from there back into
// the frame of the old position's bar, and the piece in that frame.
struct SDeo
{
    CGeometrijaSipke geometrija;
    CTransform nazad;
    CPoliLinija3d poli;
};

// A cut instance: its copy for each piece, not yet in the drawing, the list it goes into and
// its layer.
struct SPresecena
{
    CId id;
    int lista = 0;
    AcDbObjectId sloj;
    std::unique_ptr<AInstanca> kopija[2];
};

// The extent of p along the axis (0 x, 1 y).
void Opseg(CPoliLinija3d p, const CTransform& T, int osa, double& od, double& doo)
{
    p.Transformisi(T);
    const CGabarit& g = p.GetGabarit();
    od = osa == 0 ? g.GetMinTeme().GetX() : g.GetMinTeme().GetY();
    doo = osa == 0 ? g.GetMaxTeme().GetX() : g.GetMaxTeme().GetY();
}

// The copies of a constant series in plan for both pieces: each keeps the band of the three
// representative crossings, centred on its piece, the line moved along the bars to match.
// False when the series cannot be cut so.
bool IseciSeriju(const CKonstSerijaUosnovi& s, const CGeometrijaSipke& G, const SDeo delovi[2],
                 SPresecena& out)
{
    if (s.DajIndeksSegmentaZaRepr() >= 0 || s.ImaPodatkeReprezenta() || s.GetLinijaSerije().GetRadijalno())
        return false;
    const int osa = s.GetReprPoX() ? 0 : 1;
    CTransform K;
    G.GetTransformacijuUkanonskiPolozaj(K, Tol());
    CTransform Kinv = K;
    Kinv.InvertujTransformaciju();
    // The pieces must run the way of the whole bar in their canonical placements.
    CVektor os = osa == 0 ? CVektor(1, 0, 0) : CVektor(0, 1, 0);
    CVektor celog = os;
    celog.Transformisi(Kinv);
    for (int j = 0; j < 2; j++)
    {
        CVektor dela = os;
        dela.Transformisi(delovi[j].nazad);
        if (!dela.Istosmeran(celog, Tol())) return false;
    }
    CTransform uSimbol;
    if (!s.GetTransformKanonToSimvolSipke(uSimbol, 0, nullptr)) return false;
    CVektor d = os;
    d.Transformisi(uSimbol);
    d.Normalizuj(Tol());

    double A0 = 0, A1 = 0;
    Opseg(G.GetPoliLinija3d(), K, osa, A0, A1);
    const double L = A1 - A0;
    const double p[3] = {s.GetParamPresekRepPoc() * L, s.GetParamPresekRepSred() * L,
                         s.GetParamPresekRepKraj() * L};
    const double lo = std::min({p[0], p[1], p[2]});
    const double hi = std::max({p[0], p[1], p[2]});
    for (int j = 0; j < 2; j++)
    {
        double s0 = 0, s1 = 0;
        Opseg(delovi[j].poli, K, osa, s0, s1);
        const double P = s1 - s0;
        if (CToler::Jednaki(P, 0.0, Tol()) || CToler::VeciJednak(hi - lo, P, Tol())) return false;
        const double Y = (P - (hi - lo)) / 2;
        auto* kopija = new CKonstSerijaUosnovi;
        out.kopija[j].reset(kopija);
        kopija->PrekopirajParametre(&s);
        kopija->SetParamPresekRepPoc((p[0] - lo + Y) / P);
        kopija->SetParamPresekRepSred((p[1] - lo + Y) / P);
        kopija->SetParamPresekRepKraj((p[2] - lo + Y) / P);
        CLinijaSerije linija = s.GetLinijaSerije();
        CTransform pomak;
        pomak.Transliraj(d * ((s0 - A0 + Y - lo) * s.GetScaleFactor()));
        linija.Transformisi(pomak);
        kopija->SetLinijaSerije(linija);
    }
    return true;
}
} // namespace

void CNastavljanjeArmature::NastavljanjeCelePozicije(double t, CId idPozicije, double preklop, CId* const par,
                                                     int poruka)
{
    CBaseManager mgr(nullptr, etlLevel1);
    S4Object* o = mgr.getobjR(idPozicije);
    auto* poz = dynamic_cast<CPozicijaSipke*>(o);
    if (!poz)
    {
        mgr.closeobj(o);
        return;
    }
    const CGeometrijaSipke G = poz->GetGeometrijuSipke();
    const CTransform stvoriteljska = poz->GetStvoriteljskuTr();
    const CId idOplate = poz->GetParent();
    const int brojEntiteta = poz->BrojEntiteta();
    CPozicijaSipke sablon;
    sablon.PrekopirajBitneClanove(poz);
    std::vector<CId> ids[2];
    for (int lista = 0; lista < 2; lista++)
    {
        std::unique_ptr<AEntityIdArray> a(poz->EntityArrayR(lista));
        for (int i = 0; a && i < a->BrojElemenata(); i++)
            ids[lista].push_back(a->DajId(i));
    }
    mgr.closeobj(poz);

    // The cut of the bar, lapped across the point at t.
    const CPoliLinija3d& poli = G.GetPoliLinija3d();
    int segment = 0;
    double u = 0;
    const CTacka tacka = poli.GetTackuOdParam(t, poli.Duzina(), segment, u, Tol());
    SDeo delovi[2];
    int razlog = 0;
    if (!poli.PodeliSaPreklopom(tacka, preklop, delovi[0].poli, delovi[1].poli, razlog, Tol(), 0.0)) return;
    for (SDeo& deo : delovi)
    {
        deo.geometrija = G;
        deo.geometrija.SetPoliLinija3d(deo.poli, Tol());
        deo.geometrija.GetTransformacijuUkanonskiPolozaj(deo.nazad, Tol());
        deo.geometrija.Transformisi(deo.nazad);
        deo.nazad.InvertujTransformaciju();
    }

    // Positions passed in take their pieces when the shapes match.
    CTransform uPar[2];
    for (int j = 0; j < 2; j++)
    {
        if (par[j].IsNull()) continue;
        S4Object* p = mgr.getobjR(par[j]);
        auto* cilj = dynamic_cast<CPozicijaSipke*>(p);
        const int podudarne = cilj && CGeometrijaSipke::Podudarne(cilj->GetGeometrijuSipke(),
                                                                  delovi[j].geometrija, uPar[j], Tol(), 1);
        mgr.closeobj(p);
        if (!podudarne) return;
    }

    // The copies of what is cut: the bars moved by their pieces, the series as IseciSeriju makes them.
    std::vector<SPresecena> presecene;
    for (int lista = 0; lista < 2; lista++)
        for (const CId& id : ids[lista])
        {
            S4Entity* e = mgr.getentR(id);
            SPresecena rez;
            rez.id = id;
            rez.lista = lista;
            bool uzeta = false;
            if (auto* sipka = lista == 0 ? dynamic_cast<CSipka*>(e) : nullptr)
            {
                for (int j = 0; j < 2; j++)
                {
                    auto* kopija = new CSipka;
                    rez.kopija[j].reset(kopija);
                    kopija->PrekopirajZapis(*sipka);
                    CTransform T = uPar[j];
                    T.DodajTransform(delovi[j].nazad);
                    T.DodajTransform(sipka->GetTransform());
                    kopija->SetTransform(T);
                }
                uzeta = true;
            }
            else if (auto* serija = lista == 1 ? dynamic_cast<CKonstSerijaUosnovi*>(e) : nullptr)
                uzeta = IseciSeriju(*serija, G, delovi, rez);
            if (uzeta)
            {
                rez.sloj = e->layerId();
                presecene.push_back(std::move(rez));
            }
            mgr.closeent(e);
        }
    if (presecene.empty()) return;

    // Room for the new positions; the old one goes when nothing is left in it.
    const int ostajePrazna = (int)presecene.size() == brojEntiteta ? 1 : 0;
    auto* oplata = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
    if (!oplata) return;
    const int potrebno = (par[0].IsNull() ? 1 : 0) + (par[1].IsNull() ? 1 : 0);
    std::unique_ptr<AObjectIdArray> lista(oplata->ObjectArrayR(0));
    const bool imaMesta = lista && lista->BrojElemenata() + potrebno - ostajePrazna <= lista->Kapacitet();
    lista.reset();
    mgr.closeobj(oplata);
    if (!imaMesta)
    {
        if (poruka)
        {
            CString tekst;
            tekst.Format(L"$$%s", gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
            CStavrixMessageBox::MessageBoxW(tekst, gPyLang.Do(L"Greska"), MB_ICONERROR);
        }
        return;
    }

    for (const SPresecena& p : presecene)
        mgr.removeent(p.id);
    if (ostajePrazna) mgr.removeobj(idPozicije);

    for (int j = 0; j < 2; j++)
    {
        if (par[j].IsNull())
        {
            auto* opl = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
            if (!opl) continue;
            auto* nova = new CPozicijaSipke;
            nova->PrekopirajBitneClanove(&sablon);
            nova->SetRedniBr(opl->GetPrviNekorisceniRedniBrojPozicije());
            nova->SetGeometrijuSipke(delovi[j].geometrija);
            CTransform T = delovi[j].nazad;
            T.DodajTransform(stvoriteljska);
            nova->SetStvoriteljskuTr(T);
            par[j] = std::unique_ptr<AObjectIdArray>(opl->ObjectArrayW(0))->DodajNovi(nova, mgr);
            mgr.closeobj(opl);
        }
        auto* cilj = dynamic_cast<CPozicijaSipke*>(mgr.getobjW(par[j]));
        if (!cilj) continue;
        for (SPresecena& p : presecene)
        {
            const CId id = std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(p.lista))
                               ->DodajNovi(p.kopija[j].release(), mgr);
            if (S4Entity* e = id.IsNull() ? nullptr : mgr.getentW(id))
            {
                e->setLayer(p.sloj);
                mgr.closeent(e);
            }
        }
        mgr.closeobj(cilj);
    }
}
