// The driver of slab content: meshes for the areas adopted as meshes, tiled bar series for the
// others, the series finished once every area is done, the zone layers shown as imported.
#include "importcmds/ui/UvozPloce.h"

#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PodesavanjePolozajaSerija.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/tiling/ProracunOblasti.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "host/Aced.h"
#include "host/Arx.h"
#include "host/DbSymbolTable.h"
#include "importcmds/convert/OblastZaMreze.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/SerijeOblasti.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "settings/AcadLayers.h"
#include "settings/KlasaStilaKotiranja.h"

#include <cmath>
#include <numbers>
#include <vector>

void (*gfnUlazPoplocavanja)(CPodaciZaPoplSerSipki const& ulaz) = nullptr;

namespace
{
bool Ima(double precnik, double razmak)
{
    return precnik > 0.0 && razmak > 0.0;
}

// Direction k of the input from the area's diameter, spacing and angle: the grade nearest to the
// area's steel value, its shaping item nearest to the diameter, the stock length of the record
// or of the drawing's cutting plan.
void NapuniPravac(CPodaciZaImport const& podaci, CPodaciOblArm const& oblast, double precnik, double razmak,
                  double ugao, CPodaciZaPoplSerSipki& ulaz, CPodaciArmatureSerZaPopl& pravac)
{
    double fi = 0.0;
    NadjiCelikIOblikovanje(precnik, oblast.m_dCelik, ulaz.m_strCelik, pravac.m_strOblArm, &fi);
    pravac.PostaviFi(fi);
    pravac.m_dRazmak = razmak;
    pravac.m_dUgao = ugao;
    pravac.m_bBezVarPoz = podaci.m_bBezVarPoz != 0 ? 1 : 0;
    pravac.m_dNabavnaDuzina = podaci.m_dNabavnaDuzina;
    pravac.m_nNastavljanje = podaci.m_nNacinNastavljanja;
    pravac.m_dDozvSmanjenje = podaci.m_dDozvSmanjenjeLs;
    pravac.m_dKoefPovecPrekl = podaci.m_dKoefPovecanjaPreklopa;
    if (!podaci.m_bKoristitiPlanSecenja) return;
    CBaseManager mgr;
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        double duzina = 0.0;
        if (dok->DajPodatkePlanaSecenja().NagjiDuzinu(ulaz.m_strCelik, pravac.m_strOblArm, duzina))
            pravac.m_dNabavnaDuzina = duzina;
        mgr.closeobj(dok);
    }
}

void Dodaj(SSerijeZone& zona, OCArray<CPodaciNapravljeneSerije> const& ids, CMapaPocPodataka const& mapa)
{
    for (int i = 0; i < ids.GetSize(); ++i)
        zona.m_ids.Add(ids[i].m_id);
    POSITION pos = mapa.GetStartPosition();
    while (pos)
    {
        CId id;
        CCuvaPocPodSerije p;
        mapa.GetNextAssoc(pos, id, p);
        zona.m_mapa[id] = p;
    }
}
} // namespace

bool NapuniUlazPoplocavanja(CPodaciZaImport const& podaci, CPodaciOblArm& oblast, SMestoPloce const& mesto,
                            CPodaciZaPoplSerSipki& ulaz)
{
    ulaz.m_dMetaraPoJedinici = mesto.m_dMetara;
    CPovrsina2d povrsina = oblast.m_povrsina;
    povrsina.Transformisi(mesto.m_t);
    ulaz.m_Povrsina = CPovrsina3d(povrsina, mesto.m_postavljanje);
    for (int i = 0; i < oblast.m_nizPodaciSegmenata.GetSize(); ++i)
    {
        CPodaciSegmentaOblArmImp const& s = oblast.m_nizPodaciSegmenata[i];
        CPodaciSegmentaOblArm segment;
        s.DajPodatkeSegmenta(segment);
        ulaz.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(s.m_nKontura + 1, s.m_nSegment)] = segment;
    }
    ulaz.m_nPravci = PravciOblasti(oblast);
    podaci.DopuniPodeonuSerije(oblast);

    // A direction without a spacing above 0 carries no steel and is not tiled.
    const bool prvi = Ima(oblast.m_dPrecnik1, oblast.m_dRazmak1);
    const bool drugi = Ima(oblast.m_dPrecnik2, oblast.m_dRazmak2);
    if (!prvi && !drugi) return false;
    if (prvi)
        NapuniPravac(podaci, oblast, oblast.m_dPrecnik1, oblast.m_dRazmak1, oblast.m_dUgao1, ulaz,
                     ulaz.m_Armatura1);
    if (drugi)
        NapuniPravac(podaci, oblast, oblast.m_dPrecnik2, oblast.m_dRazmak2, oblast.m_dUgao2, ulaz,
                     ulaz.m_Armatura2);

    const bool gornja = oblast.m_nZona == 0;
    ulaz.m_idLejer = gornja ? mesto.m_idLejerGornje : mesto.m_idLejerDonje;
    ulaz.m_idOplata = mesto.m_idOplata;
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            ulaz.m_strStilKote = dok->GetStilKoteR().DajDefaultNazivStila(SerijaUOsnovi, 0);
            mgr.closeobj(dok);
        }
    }
    ulaz.m_bTemeljna = oblast.m_bTemeljnaPloca != 0;
    ulaz.m_dDebljinaPloce = oblast.m_dDebljinaPloce;
    ulaz.m_dZastitniSloj = podaci.m_dZastitniSloj;
    ulaz.m_bOgranicenaDuzinaSipki = podaci.m_bOgranicenaDuzinaSipki != 0;
    ulaz.m_dNagib = 0.0;
    ulaz.m_nPravacNagiba = 1;
    ulaz.m_nZona = gornja ? 1 : 0;
    ulaz.m_nVarijantaPovijanja = podaci.m_nPovijanjeDonje;
    ulaz.m_nPovGore = podaci.m_nPovijanjeGornje;
    CPodaciZaPoplSerSipki::m_strTipSidrenja = podaci.m_strTipSidrenja;
    ulaz.EnumToFlags();
    return true;
}

void PoplocajOblast(CPodaciZaImport const& podaci, CPodaciOblArm& oblast, SMestoPloce const& mesto,
                    SSerijeZone& gornje, SSerijeZone& donje)
{
    CPodaciZaPoplSerSipki ulaz;
    if (!NapuniUlazPoplocavanja(podaci, oblast, mesto, ulaz)) return;
    if (gfnUlazPoplocavanja) gfnUlazPoplocavanja(ulaz);
    bool uspeh = false;
    const CProracunOblasti proracun(uspeh, &ulaz);
    const CPoplOblastiSer popl(&ulaz, 0);
    // The engine's texts are translated already ("$$" says so).
    for (CPoplOblastiSer::SPoruka const& p : popl.GetPoruke())
        acutPrintf(L"\n%s\n", gPyLang.Do(p.m_strPoruka));
    Dodaj(oblast.m_nZona == 0 ? gornje : donje, popl.GetArrId(), popl.GetMapPocPodataka());
    Dodaj(gornje, popl.GetArrIdPodeona(), popl.GetMapPocPodatakaPodeona());
}

void ZavrsiSerije(CPodaciZaImport const& podaci, SSerijeZone& gornje, SSerijeZone& donje)
{
    ZadrziSerije(donje.m_ids);
    ZadrziSerije(gornje.m_ids);
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(donje.m_ids, donje.m_mapa, 1);
    CPodesavanjePolozajaSerija::PodesavanjePolozaja(gornje.m_ids, gornje.m_mapa, 1);
    podaci.KotirajSerije(donje.m_ids);
    podaci.KotirajSerije(gornje.m_ids);
}

namespace
{
// The progress meter of the passes over n areas, started anew for each pass; the status bar is
// restored however the passes end.
struct SMerac
{
    explicit SMerac(int n) : m_n(n) { Pocni(); }
    ~SMerac() { acedRestoreStatusBar(); }
    void Pocni() const
    {
        acedRestoreStatusBar();
        acedSetStatusBarProgressMeter(gPyLang.Do(ZA_PREVOD(L"Import armature")), 0, m_n);
    }
    int m_n;
};

// The method and the mesh set of an area's zone: 1 a mesh area, 0 a series area, -1 neither.
int VrstaOblasti(CPodaciZaImport const& p, int i)
{
    const CPodaciOblArm& o = p.m_nizOblasti[i];
    int nacin = 0, skup = -1;
    const CArray<CSkupIstihPodatakaMreze>* skupovi = nullptr;
    if (o.m_nZona == 0 && p.m_bGornjaZona)
    {
        nacin = p.m_nNacinGornje;
        skup = i < p.m_nizSkupGornje.GetSize() ? p.m_nizSkupGornje[i] : -1;
        skupovi = &p.m_nizSkupovaGornje;
    }
    else if (o.m_nZona == 1 && p.m_bDonjaZona)
    {
        nacin = p.m_nNacinDonje;
        skup = i < p.m_nizSkupDonje.GetSize() ? p.m_nizSkupDonje[i] : -1;
        skupovi = &p.m_nizSkupovaDonje;
    }
    else
        return -1;
    if (nacin == 1) return 1;
    if (nacin == 0) return 0;
    if (nacin != 2) return -1;
    const bool mreza = skup >= 0 && skup < skupovi->GetSize() && (*skupovi)[skup].DajMrezu();
    return mreza ? 1 : 0;
}

double Celik(double d, double s)
{
    return s > 0 ? d * d / s : 0.0;
}

// The area's directions aligned with the typical mesh (the stronger on the stronger), then its
// bars replaced by the mesh's.
void PrimeniTipskuMrezu(CPodaciOblArm& o, CKarakteristikeMreze const& K)
{
    const double a = Celik(o.m_dPrecnik1, o.m_dRazmak1), b = Celik(o.m_dPrecnik2, o.m_dRazmak2);
    const double A = Celik(K.GetPrecnik1(), K.GetRazmak1()), B = Celik(K.GetPrecnik2(), K.GetRazmak2());
    if (std::fabs(a - b) > 1e-6 && std::fabs(A - B) > 1e-6 && (a > b) != (A > B)) o.ZarotirajPravce();
    o.PostaviArmaturuPravca1(K.GetPrecnik1(), K.GetRazmak1());
    o.PostaviArmaturuPravca2(K.GetPrecnik2(), K.GetRazmak2());
}

// Switched on or off when it is not so already.
void Ukljuci(AcDbObjectId id, bool ukljucen)
{
    AcDbLayerTableRecord* zapis = nullptr;
    const Acad::ErrorStatus status = acdbOpenObject(zapis, id, AcDb::kForRead);
    S4_ASSERT(status == Acad::eOk);
    if (status != Acad::eOk) return;
    if (zapis->isOff() == ukljucen && zapis->upgradeOpen() == Acad::eOk) zapis->setIsOff(!ukljucen);
    zapis->close();
}

bool Iskljucen(AcDbObjectId id)
{
    AcDbLayerTableRecord* zapis = nullptr;
    if (acdbOpenObject(zapis, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool off = zapis->isOff();
    zapis->close();
    return off;
}

void PostaviLejereZona(bool gornja, bool donja, AcDbObjectId lejerGornje, AcDbObjectId lejerDonje)
{
    if (gornja && donja)
    {
        if (!Iskljucen(lejerGornje) && !Iskljucen(lejerDonje)) Ukljuci(lejerGornje, false);
    }
    else if (gornja || donja)
    {
        Ukljuci(gornja ? lejerGornje : lejerDonje, true);
        Ukljuci(gornja ? lejerDonje : lejerGornje, false);
    }
}
} // namespace

int CPodaciZaImport::MaterijalizujPlocu(CTransform const& J)
{
    double m = 1.0;
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            if (dok->GetKolikoJeMetaraACADUnit() > 0) m = dok->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(dok);
        }
    }
    CTransform T;
    CGabarit g;
    if (!DajTransformPostavljanja(J, m, T) || !DajGabaritPostavljanja(g)) return 0;
    MaterijalizujLinijeOplate(T);
    CId oplata;
    if (NapraviOplatuZaImport(oplata).IsNull()) return 0;

    const CTacka2d ugao = g.GetMinTeme().To2d();
    CTransform2d t;
    t.Transliraj(CVektor2d(ugao, CTacka2d(0, 0)));
    t.Skaliraj(CTacka2d(0, 0), 1.0 / m);

    const int n = m_nizOblasti.GetSize();
    std::vector<int> vrste(n), tipske(n, -1);
    for (int i = 0; i < n; ++i)
        vrste[i] = VrstaOblasti(*this, i);
    const AcDbObjectId lejerGornje = StandardniLejerId(eslGornjaZona);
    const AcDbObjectId lejerDonje = StandardniLejerId(eslDonjaZona);
    const SMestoPloce mesto{m, t, J, oplata, CId(lejerGornje), CId(lejerDonje)};
    SSerijeZone gornje, donje;
    CPlanKreiranja plan;
    {
        SMerac merac(n);
        for (int i = 0; i < n; ++i)
        {
            acedSetStatusBarProgressMeterPos(i);
            if (vrste[i] != 1) continue;
            CPodaciOblArm& o = m_nizOblasti[i];
            DopuniPodeonuMreze(o);
            CKarakteristikeMreze vrsta;
            vrsta.SetNaziv(o.DajNazivMreze());
            vrsta.SetSipke1(o.m_dPrecnik1, o.m_dRazmak1);
            vrsta.SetSipke2(o.m_dPrecnik2, o.m_dRazmak2);
            tipske[i] = gBazaTipskihMreza.NagjiNajslicniju(vrsta);
            // No typical mesh for it: the area keeps its bars and gets no meshes.
            if (tipske[i] >= 0 && tipske[i] < gBazaTipskihMreza.GetSize())
                PrimeniTipskuMrezu(o, gBazaTipskihMreza.Get(tipske[i]));
        }

        CMrezeUvoza mreze(plan, oplata);
        merac.Pocni();
        const CToler& tol = CToler::gDefltTol;
        for (int i = 0; i < n; ++i)
        {
            acedSetStatusBarProgressMeterPos(i);
            if (vrste[i] == 1)
            {
                COblastZaMreze oblast(m_nizOblasti[i], m_dZastitniSloj, tipske[i], m_dNaleganjeDonjeZone);
                oblast.Materijalizuj(mreze, t, J, m_bAuto, m_bCikCak, m_nAutoB, m_nAutoL, m_nCikCakBL,
                                     m_nizOblasti, tol);
            }
            else if (vrste[i] == 0)
                PoplocajOblast(*this, m_nizOblasti[i], mesto, gornje, donje);
        }
    }
    {
        CBaseManager mgr;
        plan.Primeni(mgr);
    }
    ZavrsiSerije(*this, gornje, donje);
    PostaviLejereZona(m_bGornjaZona != 0, m_bDonjaZona != 0, lejerGornje, lejerDonje);
    return 1;
}
