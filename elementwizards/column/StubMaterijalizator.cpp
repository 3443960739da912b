/*
 * Turns rows of the column table into drawing content in two stages. MaterijalizujRed draws a
 * row's frame, sketches the section, then makes the vertical bars and the stirrups; the
 * materialisers append what they make to an STabelaStuba and its creation plan. UpisiTabeluStubova
 * later applies that plan and writes the rest, using the ids the plan returns. The sketch comes
 * first because its centre and scale place the bars. Storey and section sizes are in metres, table
 * and sketch sizes in drawing units, with m_dMetaraPoJedinici converting between them.
 */
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/column/StubPP.h"
#include "elementwizards/framework/CrtezModela.h"
#include "elementwizards/framework/OplateWizarda.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "elementwizards/framework/TekstoviModela.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Propis.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_Sipka.h"

#include <algorithm>
#include <memory>
#include <cmath>
#include <vector>

// Keeps just the address of the wizard inside skupovi, so skupovi must not be null and that wizard
// must stay in place for as long as the materialiser is used.
CStubMaterijalizator::CStubMaterijalizator(CConfigSetStub* skupovi) : m_pWizard(&skupovi->getW()) {}

namespace
{
// The values travel as a plain int through MaterijalizujGrupu and are the second index of kOznake,
// so a change of order here must be matched there. egL1 and egL2 split a section's bars into two
// halves; egSve takes both together.
enum EGrupa
{
    egSve,
    egL1,
    egL2,
};

struct SOfset
{
    // In drawing units on the sketch, measured from the section's centre.
    double x, y;
};

// The offsets from the centre of the rectangular and L-shaped types (numbers 0 to 6).
std::vector<SOfset> Ofseti(int tip, EGrupa grupa, double e, double g, double f, double k)
{
    // The inner line of an L leg, seen from the centre. With e = 254 and f = 108, m is -146: one
    // bar line of the leg runs at -254, the other at -146.
    const double m = f - e;
    // For types 0 to 6, the egL1 and egL2 lists together give exactly the egSve list and have
    // equal lengths. BrojSipkiPreseka relies on that when it halves its table, so a bar added to a
    // type must go into egSve, into one of the halves, and into kBroj.
    switch (tip)
    {
    case 0:
        if (grupa == egL1) return {{e, g}, {-e, g}};
        if (grupa == egL2) return {{-e, -g}, {e, -g}};
        return {{-e, -g}, {e, -g}, {e, g}, {-e, g}};
    case 1:
        if (grupa == egL1) return {{0, g}, {e, -g}, {e, g}};
        if (grupa == egL2) return {{-e, -g}, {-e, g}, {0, -g}};
        return {{-e, -g}, {-e, g}, {0, -g}, {0, g}, {e, -g}, {e, g}};
    case 2:
        if (grupa == egL1) return {{-e, -g}, {-e / 3, -g}, {e / 3, -g}, {e, -g}};
        if (grupa == egL2) return {{-e, g}, {-e / 3, g}, {e / 3, g}, {e, g}};
        return {{-e, g}, {-e / 3, g}, {e / 3, g}, {e, g}, {-e, -g}, {-e / 3, -g}, {e / 3, -g}, {e, -g}};
    case 3:
        if (grupa == egL1) return {{-e, -g}, {-e / 3, -g}, {e, 0}, {e / 3, -g}, {e, -g}};
        if (grupa == egL2) return {{-e, g}, {-e / 3, g}, {-e, 0}, {e / 3, g}, {e, g}};
        return {{-e, g},  {-e / 3, g},  {-e, 0}, {e / 3, g},  {e, g},
                {-e, -g}, {-e / 3, -g}, {e, 0},  {e / 3, -g}, {e, -g}};
    case 4:
        if (grupa == egL1) return {{-e, -g}, {e, 0}, {-e / 2, -g}, {0, -g}, {e / 2, -g}, {e, -g}};
        if (grupa == egL2) return {{-e, g}, {-e, 0}, {-e / 2, g}, {0, g}, {e / 2, g}, {e, g}};
        return {{-e, g},  {-e, 0}, {-e / 2, g},  {0, g},  {e / 2, g},  {e, g},
                {-e, -g}, {e, 0},  {-e / 2, -g}, {0, -g}, {e / 2, -g}, {e, -g}};
    case 5:
        if (grupa == egL1) return {{-e, m}, {m, m}, {m, e}, {e, m}};
        if (grupa == egL2) return {{-e, -e}, {-e, e}, {e, -e}, {m, -e}};
        return {{-e, -e}, {-e, e}, {e, -e}, {m, -e}, {-e, m}, {m, m}, {m, e}, {e, m}};
    // Type 6 is type 5 with four more bars, halfway along the free part of the legs. Since e - k
    // equals f / 2 and m + e equals f, e - k is the midpoint of m and e: with e = 254, k = 200 and
    // m = -146 it is 54.
    case 6:
        if (grupa == egL1) return {{m, e}, {e, m}, {-e, e - k}, {m, e - k}, {e - k, -e}, {e - k, m}};
        if (grupa == egL2) return {{-e, -e}, {-e, e}, {e, -e}, {m, -e}, {-e, m}, {m, m}};
        return {{-e, -e}, {-e, e}, {e, -e},     {m, -e},    {-e, m},     {m, m},
                {m, e},   {e, m},  {-e, e - k}, {m, e - k}, {e - k, -e}, {e - k, m}};
    default:
        return {};
    }
}

// Adds the chosen group's bar points to presek around c and returns how many were added, 0 when
// the storey has no section. The scale p is in drawing units per metre of section, u in metres per
// drawing unit, and ds, d are the stirrup's and the bar's diameters in metres.
int DodajPreseke(double u, double ds, double d, const CEtazniStub& etaza, double p, CPoprecniPresek& presek,
                 const CTacka& c, EGrupa grupa)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return 0;
    // From the concrete face to a bar's centre: cover, stirrup and half a bar, at real size and
    // not scaled by p. With cover 0.03, ds 0.008, d 0.016 and u 0.001 it is 46 units.
    const double o = (ds + d / 2 + etaza.m_dZastitniSloj) / u;
    // Half sizes of the rectangle through the bar centres. With p = 1000, o = 46 and a section of
    // 0.5 by 0.3, e is 204 and g is 104. For type 7 the values that use m_dBc mean nothing and
    // just e, the radius to the bar centres, is used.
    const double e = pp->m_dHc * p / 2 - o, g = pp->m_dBc * p / 2 - o, f = pp->m_dBc * p - 2 * o,
                 k = (pp->m_dHc - pp->m_dBc) * p / 2;
    if (pp->m_nTip == 7)
    {
        // For the round type m_dBc holds the number of bars, not a width.
        const int n = static_cast<int>(pp->m_dBc);
        const int h = grupa == egSve ? n : n / 2;
        if (h <= 0) return 0;
        // A group spreads its h bars over a half turn, the whole section over a full one. For n =
        // 8 both give a step of 45 degrees.
        const double korak = grupa == egSve ? 2 * M_PI / n : M_PI / h;
        // The angle is advanced before a bar is placed, so the start angle itself gets no bar and
        // the end angle does. With n = 8, egL1 takes 135, 180, 225 and 270 degrees and egL2 takes
        // -45, 0, 45 and 90, so the halves do not share a bar.
        double ugao = grupa == egL1 ? M_PI / 2 : -M_PI / 2;
        for (int i = 0; i < h; ++i)
        {
            ugao += korak;
            presek.DodajPresek(CTacka(c.GetX() + e * std::cos(ugao), c.GetY() + e * std::sin(ugao), 0));
        }
        return h;
    }
    // An unknown type yields an empty list, so nothing is drawn and 0 is returned.
    const std::vector<SOfset> ofseti = Ofseti(pp->m_nTip, grupa, e, g, f, k);
    for (const SOfset& t : ofseti)
        presek.DodajPresek(CTacka(c.GetX() + t.x, c.GetY() + t.y, 0));
    return static_cast<int>(ofseti.size());
}
} // namespace

// The number of bars one position has in one section: the whole section's, or half of it in a
// wall, where MaterijalizujVertikalnuArmaturu makes two positions. It must agree with what
// DodajPreseke adds, because labels take their number from here.
int CStubMaterijalizator::BrojSipkiPreseka(const CEtazniStub& etaza) const
{
    static constexpr int kBroj[7] = {4, 6, 8, 10, 12, 8, 12};
    const CStubPP* pp = etaza.m_pPresek.get();
    // The range test has to precede the table lookup: kBroj covers types 0 to 6 and type 7 reads
    // its number from m_dBc.
    if (!pp || pp->m_nTip < 0 || pp->m_nTip >= CStubPP::kBrojTipova) return 0;
    const int n = pp->m_nTip == 7 ? std::max(0, static_cast<int>(pp->m_dBc)) : kBroj[pp->m_nTip];
    return etaza.m_bUZidu ? n / 2 : n;
}

// The three public forms differ just in the group they pass on. They convert with the current
// m_dMetaraPoJedinici, so it must already hold the document's unit; Otvori sets it.
int CStubMaterijalizator::DodajPresekeSvihSipki(double ds, double d, const CEtazniStub& etaza, double p,
                                                CPoprecniPresek& presek, const CTacka& c) const
{
    return DodajPreseke(m_dMetaraPoJedinici, ds, d, etaza, p, presek, c, egSve);
}

int CStubMaterijalizator::DodajPresekeGrupeL1(double ds, double d, const CEtazniStub& etaza, double p,
                                              CPoprecniPresek& presek, const CTacka& c) const
{
    return DodajPreseke(m_dMetaraPoJedinici, ds, d, etaza, p, presek, c, egL1);
}

int CStubMaterijalizator::DodajPresekeGrupeL2(double ds, double d, const CEtazniStub& etaza, double p,
                                              CPoprecniPresek& presek, const CTacka& c) const
{
    return DodajPreseke(m_dMetaraPoJedinici, ds, d, etaza, p, presek, c, egL2);
}

namespace
{
// The materialisers' internal checks: the rows are only materialised once the drawing's document
// and the current formwork were found (ProveriDokumentIOplatu).
#define STUB_PROVERA(uslov, izraz)                                                                           \
    ((uslov) ? (void)0 : gfnAssertFailed(izraz, "StubMaterijalizatori", __LINE__))

// What every materialiser takes of the document before it opens the formwork.
struct SOtvaranje
{
    // Held by value, so the regulations remain usable after Otvori has closed the document.
    CPropis propis;
    CFormatJedinice formatDuzine;
    CString stilPreseka;
};

// Common start of the materialisers. Besides returning the regulations, length format and section
// style, it sets the materialiser's m_dMetaraPoJedinici and creates the table's register of
// planned positions if there is none. Call it before converting metres in the same method, and
// after ProveriDokumentIOplatu, since it expects the document to exist.
SOtvaranje Otvori(CBaseManager& mgr, CStubMaterijalizator& k, STabelaStuba& t)
{
    CDokument* dok = CDokument::getR(mgr);
    STUB_PROVERA(dok, "pDoc");
    SOtvaranje o{dok->GetPropis(), {}, {}};
    k.m_dMetaraPoJedinici = dok->GetKolikoJeMetaraACADUnit();
    const CDokumentStilKote& stilovi = dok->GetStilKoteR();
    o.stilPreseka = stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::PoprecniPresek, 0);
    // An empty list or one of another type leaves the default format in place. A negative result
    // of Find is raised to 0, so an unknown style name falls to the first set; Count() > 0
    // guarantees there is one.
    if (const auto* lista = dynamic_cast<const CKonfigListaStilaKote_Sipka*>(
            stilovi.ConfigListR(EKlasaStilaKotiranja::Sipka));
        lista && lista->Count() > 0)
        o.formatDuzine =
            lista
                ->DataSetR(
                    std::max(0, lista->Find(stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::Sipka, 0))))
                .m_formatDuzine;
    mgr.closeobj(dok);
    // Created once per table and then kept, so a later row can find a position that an earlier row
    // planned. The point tolerance is 5 mm expressed in drawing units: 5 at 0.001 m per unit,
    // 0.005 at 1 m per unit.
    if (!t.planirane)
    {
        CToler tol = CToler::gDefltTol;
        tol.SetTackaToler(0.005 / k.m_dMetaraPoJedinici);
        t.planirane.emplace(tol);
    }
    return o;
}

// Joins consecutive points with straight segments, so at least two points are needed to get any.
CGeometrijaSipke GeometrijaIzTacaka(const std::vector<CTacka>& tacke)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d poli;
    for (size_t i = 1; i < tacke.size(); ++i)
        poli.DodajSegment(CDuz(tacke[i - 1], tacke[i]), TPL_BILO_KOJI, 1, tol);
    CGeometrijaSipke g(poli);
    // A straight bar does not determine a plane, so its normal is fixed to z; bent bars keep the
    // one that follows from their shape.
    if (g.GetPoliLinija3d().DaLiJeLinija(tol)) g.SetNormala(CVektor::zVektor, tol);
    return g;
}

// A stirrup-kind position of the storey's stirrup steel and shape, hooks of kind 1 at both ends.
std::unique_ptr<CPozicijaSipke> NovaUzengija(const CGeometrijaSipke& g, const CEtazniStub& etaza)
{
    auto p = std::make_unique<CPozicijaSipke>();
    p->SetGeometrijuSipke(g);
    p->SetUzengija(1);
    p->SetTipKuke(1, 1);
    p->SetTipKuke(2, 1);
    p->SetStrCelik(etaza.m_strCelikUzengije);
    p->SetStrOblArm(etaza.m_strOblArmUzengije);
    return p;
}

// The representative of a stirrup-kind bar: built at bar scale about its middle m, scaled back
// onto the sketch by the inverse; k the first scale.
std::unique_ptr<CReprezent> NoviReprezent(const CGeometrijaSipke& g, const CTacka& m, double k,
                                          const CId& wizard, int komada)
{
    auto r = std::make_unique<CReprezent>();
    r->SetPodatkeReprezenta(g, 1, 1);
    // Undoes the scaling about m with which the caller built g. With k = 2 a point 20 away from m
    // returns to 10; callers that draw at sketch size pass k = 1. It has to follow
    // SetPodatkeReprezenta, which supplies the geometry that is transformed.
    CTransform nazad;
    nazad.Skaliraj(m, 1 / k);
    r->transformBy(nazad.GetAcGeMatrix3d());
    r->SetKomentar(CString());
    r->SetWizard(wizard);
    r->SetKolicina(komada);
    r->SetSpecifikacija(1);
    return r;
}

// Attaches an entity to a position that is either stored in the drawing or still planned, as
// NadjiIliDodajPoziciju found it. Representatives go into list 0 and cross sections into list 2.
// The returned index is the entity's place in the plan, by which UpisiTabeluStubova later finds
// its id.
int DodajEntitetPoziciji(const SMestoPozicije& m, int lista, std::unique_ptr<S4Entity> e, STabelaStuba& t)
{
    return m.postojeca.IsNull() ? t.plan.DodajEntitet(m.planirana, lista, std::move(e))
                                : t.plan.DodajEntitet(m.postojeca, lista, std::move(e));
}

// The label of a stirrup-kind bar: its series fields and the stirrup steel's names.
SOznakaStuba OznakaUzengije(const SMestoPozicije& mesto, const SOtvaranje& o, const CEtazniStub& etaza,
                            const SZakonPromene& zakon)
{
    // Fills what the stirrup kinds have in common. The number of pieces, series length, spacings,
    // templates and both points are left to the caller.
    SOznakaStuba z;
    z.serija = true;
    z.planirana = mesto.planirana;
    z.broj = mesto.broj;
    z.zakon = zakon;
    z.formatDuzine = o.formatDuzine;
    z.formatRazmaka = o.formatDuzine;
    // The steel may be absent from the regulations; the name stored with the storey is then shown
    // instead.
    const CCelikItem* celik = o.propis.GetCelik(etaza.m_strCelikUzengije);
    z.precnik = o.propis.GetOblArm(etaza.m_strCelikUzengije, etaza.m_strOblArmUzengije).GetNaziv();
    z.celik = celik ? celik->GetNaziv() : etaza.m_strCelikUzengije;
    z.oznakaUzengije = o.propis.GetCelikOznakaZaUzengijuUKotiStr();
    return z;
}

// Always three entries, in the order lower zone, middle, upper zone. A zone without stirrups keeps
// its place with 0: for nA = 5 and nB = 0 the result is spacing A, the middle spacing, 0.
std::vector<double> RazmaciZona(const CEtazniStub& etaza, int nA, int nB)
{
    return {nA > 0 ? etaza.m_dRazmakA : 0, etaza.m_dRazmak, nB > 0 ? etaza.m_dRazmakB : 0};
}

// Label offsets in T from the row's reference line: [foundation][group][line].
constexpr double kOznake[2][3][2] = {
    {{1.2, -0.2}, {-0.2, -1.6}, {2.6, 1.2}},
    {{2.0, 0.2}, {-0.2, -1.6}, {2.6, 1.2}},
};
} // namespace

// The formwork is looked up by a name made from the level, so rows that start at the same level
// ask for the same one. MaterijalizujRed takes 0 as failure and then makes no bars.
int CStubMaterijalizator::PostaviOplatuNivoa(double nivo, int kolicina)
{
    return m_pWizard->NadjiIliNapraviOplatu(NazivOplateNivoa(nivo), kolicina, &m_imenik);
}

// The gate in front of the materialisers: they assert what is tested here and have no other way
// out when the document or formwork is absent. A failure is explained in the table's report and
// leaves the row without bars.
bool CStubMaterijalizator::ProveriDokumentIOplatu(STabelaStuba& t) const
{
    CBaseManager mgr;
    CId dokument;
    if (!CDokument::exists(mgr, dokument))
    {
        t.izvestaj.push_back(L"The drawing has no reinforcement document: the column bars are not made.");
        return false;
    }
    if (!TOtvoreno<const COplata>(mgr, m_pWizard->m_idOplata))
    {
        t.izvestaj.push_back(L"The column's formwork is missing: the column bars are not made.");
        return false;
    }
    return true;
}

// Looks for an equal position in three steps: among those stored in the formwork, among those this
// table has already planned, and finally by planning p itself. Takes ownership of p. nadjena is
// set to 1 on a match and otherwise not touched, so the caller must start it at 0.
SMestoPozicije CStubMaterijalizator::NadjiIliDodajPoziciju(const COplata& oplata,
                                                           std::unique_ptr<CPozicijaSipke> p,
                                                           CBaseManager& mgr, STabelaStuba& t, int& nadjena)
{
    SMestoPozicije mesto;
    if (const int i = oplata.NadjiJednakuPozicijuSipke(p.get(), nullptr, nullptr, t.planirane->Toler());
        i >= 0)
    {
        // The array object belongs to the caller and is freed by the unique_ptr. The index found
        // by the comparison is used directly as an index into this array.
        std::unique_ptr<AObjectIdArray> niz(oplata.ObjectArrayR(0));
        if (niz) mesto.postojeca = niz->DajId(i);
        if (TOtvoreno<const APozicijaSipke> postojeca(mgr, mesto.postojeca); postojeca)
        {
            mesto.broj = postojeca->GetRedniBroj();
            nadjena = 1;
            return mesto;
        }
        // The matching position could not be opened, so its id is cleared and the search goes on
        // among the planned ones. A leftover id would make DodajEntitetPoziciji attach to the
        // stored position.
        mesto.postojeca = CId();
    }
    const CId& idOplate = m_pWizard->m_idOplata;
    mesto.planirana = t.planirane->Nadji(idOplate, *p);
    if (mesto.planirana >= 0)
    {
        nadjena = 1;
        return mesto;
    }
    // The reference is taken before the move, because p no longer holds the object afterwards. The
    // plan owns it from then on, and the register enters the same object under its planned index
    // for later rows.
    const APozicijaSipke& nova = *p;
    mesto.planirana = t.plan.DodajPoziciju(idOplate, std::move(p));
    t.planirane->Dodaj(idOplate, nova, mesto.planirana);
    return mesto;
}

// Both diameters come back in metres, the stirrup's in ds and the main bar's in dm. It opens the
// document on its own, so it can be called without Otvori.
void CStubMaterijalizator::DajPrecnikeOblikovanja(const CEtazniStub& etaza, double& ds, double& dm) const
{
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    STUB_PROVERA(dok, "pDoc");
    const CPropis propis = dok->GetPropis();
    mgr.closeobj(dok);
    ds = propis.GetOblArm(etaza.m_strCelikUzengije, etaza.m_strOblArmUzengije).GetPrecnik();
    dm = propis.GetOblArm(etaza.m_strCelik, etaza.m_strOblArm).GetPrecnik();
}

// Outside a wall the section's bars form one position. In a wall the halves are made separately
// because they have different laps, m_dL2 for egL2 and m_dL1 for egL1. Only the difference of the
// two levels enters the bar's length.
void CStubMaterijalizator::MaterijalizujVertikalnuArmaturu(double od, double doNivoa,
                                                           const CEtazniStub& etaza, CTacka2d P,
                                                           const CTacka& c, double p, const CId& wizard,
                                                           int q, STabelaStuba& tabela)
{
    if (!etaza.m_bUZidu)
        return MaterijalizujGrupu(false, egSve, doNivoa - od, etaza, P, c, p, wizard, q, tabela);
    MaterijalizujGrupu(false, egL2, doNivoa - od, etaza, P, c, p, wizard, q, tabela);
    MaterijalizujGrupu(false, egL1, doNivoa - od, etaza, P, c, p, wizard, q, tabela);
}

// Passes a storey height of 0, which is not used for starter bars: their length comes from the
// foundation's depth m_dHt and the lap.
void CStubMaterijalizator::MaterijalizujVertikalnuArmaturuUTemelju(const CEtazniStub& etaza, CTacka2d P,
                                                                   const CTacka& c, double p,
                                                                   const CId& wizard, int q,
                                                                   STabelaStuba& tabela)
{
    if (!etaza.m_bUZidu) return MaterijalizujGrupu(true, egSve, 0, etaza, P, c, p, wizard, q, tabela);
    MaterijalizujGrupu(true, egL2, 0, etaza, P, c, p, wizard, q, tabela);
    MaterijalizujGrupu(true, egL1, 0, etaza, P, c, p, wizard, q, tabela);
}

// Makes one vertical position with its cross section, its label and, in a foundation, its
// specifier. The order is bar shape, section points, search for an equal position, then the
// entities, since these need to know which position they belong to.
void CStubMaterijalizator::MaterijalizujGrupu(bool temelj, int grupa, double h, const CEtazniStub& etaza,
                                              CTacka2d P, const CTacka& c, double p, const CId& wizard, int q,
                                              STabelaStuba& t)
{
    CBaseManager mgr;
    const SOtvaranje otv = Otvori(mgr, *this, t);
    const CPropis& propis = otv.propis;
    const double m = m_dMetaraPoJedinici;

    const CCelikItem* celik = propis.GetCelik(etaza.m_strCelik);
    const COblikovanjeArmatureItem oblik = propis.GetOblArm(etaza.m_strCelik, etaza.m_strOblArm);
    const COblikovanjeArmatureItem uzengija =
        propis.GetOblArm(etaza.m_strCelikUzengije, etaza.m_strOblArmUzengije);
    const double d = oblik.GetPrecnik(), ds = uzengija.GetPrecnik();

    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    // The whole section, egSve, laps by m_dL1.
    const double L = grupa == egL2 ? etaza.m_dL2 : etaza.m_dL1, a = etaza.m_dZastitniSloj;
    std::vector<CTacka> tacke;
    // A starter bar is built along x, with the foot first when m_dL3 is not 0. With m_dL3 0.2,
    // m_dHt 0.5, L 0.6, cover 0.05 and 0.001 m per unit the points are (0, -200), (0, 0) and
    // (1050, 0).
    if (temelj)
    {
        if (CToler::Razliciti(etaza.m_dL3, 0, CToler::gDefltTol))
            tacke.push_back(CTacka(0, -etaza.m_dL3 / m, 0));
        tacke.push_back(CTacka(0, 0, 0));
        tacke.push_back(CTacka((etaza.m_dHt + L - a) / m, 0, 0));
    }
    else if (s.m_dA == 0)
    {
        // Without a crank the bar is straight: storey height plus lap, or the height alone in the
        // top storey, where nothing follows to lap with. For h = 3 and L = 0.6 that is 3600 units
        // at 0.001 m per unit, or 3000 at the top.
        tacke.push_back(CTacka(0, 0, 0));
        tacke.push_back(CTacka((etaza.m_bNaVrhu ? h : h + L) / m, 0, 0));
    }
    else
    {
        // A cranked bar moves sideways by m_dB over the last m_dA below the upper level, then
        // continues straight for the lap. With h = 3, m_dA = 0.3, m_dB = 0.05 and L = 0.6 the
        // points in metres are (0, 0), (0, 2.7), (0.05, 3) and (0.05, 3.6).
        tacke.push_back(CTacka(0, 0, 0));
        tacke.push_back(CTacka(0, (h - s.m_dA) / m, 0));
        tacke.push_back(CTacka(s.m_dB / m, h / m, 0));
        if (!etaza.m_bNaVrhu) tacke.push_back(CTacka(s.m_dB / m, (h + L) / m, 0));
    }

    TOtvoreno<const COplata> oplata(mgr, m_pWizard->m_idOplata);
    STUB_PROVERA(oplata, "pOplata");
    // The same hook kind is set at both ends; it depends on the chosen end shape and on whether
    // the bar stands in the foundation.
    const int kuka = etaza.m_nKraj == CEtazniStub::ekKuka ? (temelj ? 1 : 2) : 0;
    auto pozicija = std::make_unique<CPozicijaSipke>();
    pozicija->SetGeometrijuSipke(GeometrijaIzTacaka(tacke));
    pozicija->SetUzengija(0);
    pozicija->SetTipKuke(1, kuka);
    pozicija->SetTipKuke(2, kuka);
    pozicija->SetStrCelik(etaza.m_strCelik);
    pozicija->SetStrOblArm(etaza.m_strOblArm);
    SOznakaStuba oznaka;
    oznaka.formatDuzine = otv.formatDuzine;
    // Read now, because pozicija is moved away in the search below and is empty afterwards.
    oznaka.zakon = pozicija->DuzinaGeometrijeZaSpecifikaciju(0);

    auto presek = std::make_unique<CPoprecniPresek>();
    presek->SetNormala(CVektor::zVektor);
    presek->SetStilKotiranja(otv.stilPreseka);
    presek->SetSpecifikacija(1);
    presek->SetWizard(wizard);
    presek->SetScaleFactor(1.0);
    presek->SetTipKotiranja(tkppPojedinacno);
    // The section shows the bars of one column; n is what was really drawn and is the base of the
    // correction for further columns.
    const int n = DodajPreseke(m, ds, d, etaza, p, *presek, c, static_cast<EGrupa>(grupa));
    const bool poNivoima = s.m_nGrupisanjeOplata != CWizardStubSettings::egoPoStubovima;
    // By levels each further column of the row adds its bars to the position, found or new.
    const int delta = poNivoima && q > 1 ? (q - 1) * n : 0;
    // A new position carries the correction from the start. With q = 3 columns and n = 4 bars the
    // section accounts for 4 and the correction adds 8, which makes 12.
    pozicija->SetDeltaKomada(delta);

    int nadjena = 0;
    const SMestoPozicije mesto = NadjiIliDodajPoziciju(*oplata, std::move(pozicija), mgr, t, nadjena);
    oplata = {};
    // With a match the bar prepared above is dropped together with its correction, so the
    // correction is added to the position found. A stored one waits in t.delte until the table is
    // written. A planned one is changed at once: from 8 to 16 if a second equal row adds 8. A new
    // position already has it and must not get it twice.
    if (nadjena && delta > 0)
    {
        if (!mesto.postojeca.IsNull())
            t.delte.push_back({mesto.postojeca, delta});
        else if (auto* pp = const_cast<APozicijaSipke*>(t.plan.Pozicija(mesto.planirana)))
            pp->SetDeltaKomada(pp->GetDeltaKomada() + delta);
    }
    const int idxPreseka = DodajEntitetPoziciji(mesto, 2, std::move(presek), t);

    const double W = s.m_dSirinaTabele * m_dFaktor, H = s.m_dVisinaTabele * m_dFaktor;
    if (temelj)
    {
        // The upright part of the starter bar in drawing units. It is the divisor of the scale, so
        // a length of 0 or less is reported and no specifier is made; the bar itself and its label
        // remain.
        const double delilac = (etaza.m_dHt + L - a) / m;
        if (delilac <= 0)
            t.izvestaj.push_back(L"A starter bar not longer than 0: its specifier is not drawn.");
        else
        {
            SSpecifikatorStuba sp;
            sp.entitet = idxPreseka;
            const CTacka o(0, 0, 0);
            // Scales the upright to 0.8 of the row's height: for H = 100 and a length of 1000 the
            // factor is 0.08. The bar lies along x, so a quarter turn stands it up. Both are done
            // about the origin before the shift, otherwise the shift would be scaled and turned as
            // well.
            sp.transform.Skaliraj(o, 0.8 * H / delilac);
            sp.transform.Rotiraj(o, CVektor::zVektor, M_PI / 2);
            const bool l1 = grupa == egL1;
            sp.transform.Transliraj(
                CVektor(P.GetX() + (l1 ? 0.29 : 0.25) * W, P.GetY() - (l1 ? 0.82 : 0.9) * H, 0));
            sp.stil = s.m_strStilKoteSpecifikatora;
            t.specifikatori.push_back(std::move(sp));
        }
    }

    t.font = m_font;
    oznaka.planirana = mesto.planirana;
    oznaka.broj = mesto.broj;
    oznaka.brojKomada = BrojSipkiPreseka(etaza);
    oznaka.precnik = oblik.GetNaziv();
    oznaka.celik = celik ? celik->GetNaziv() : etaza.m_strCelik;
    oznaka.oznakaUzengije = propis.GetCelikOznakaZaUzengijuUKotiStr();
    oznaka.sablon1 = s.m_fmtGlavna1;
    oznaka.sablon2 = s.m_fmtGlavna2;
    const double y0 = P.GetY() - (temelj ? 0.4 : 0.5) * H;
    // The offsets are multiples of the text height. For egL2 in a foundation and m_dT = 2.5 the
    // first line lies 6.5 above y0 and the second 3 above it, which keeps the two groups' labels
    // apart when both are written.
    const double* pomak = kOznake[temelj ? 1 : 0][grupa];
    oznaka.tacka1 = CTacka2d(P.GetX() + 0.42 * W, y0 + pomak[0] * m_dT);
    oznaka.tacka2 = CTacka2d(P.GetX() + 0.42 * W, y0 + pomak[1] * m_dT);
    t.oznake.push_back(std::move(oznaka));
}

// Makes the round type's hoop: a position at real size, a representative on the sketch, a
// specifier and a label. Does nothing for a storey without a section.
void CStubMaterijalizator::MaterijalizujKruznuUzengiju(double od, double doNivoa, const CEtazniStub& etaza,
                                                       CTacka2d P, const CId& wizard, const CTacka& c,
                                                       double p, bool temelj, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return;
    CBaseManager mgr;
    const SOtvaranje otv = Otvori(mgr, *this, t);
    const double m = m_dMetaraPoJedinici, a = etaza.m_dZastitniSloj;
    const double ds = otv.propis.GetOblArm(etaza.m_strCelikUzengije, etaza.m_strOblArmUzengije).GetPrecnik();
    TOtvoreno<const COplata> oplata(mgr, m_pWizard->m_idOplata);
    STUB_PROVERA(oplata, "pOplata");

    // The lap in metres is 100 ds r, so that a drawing of any unit schedules the same hoop.
    const double r = (pp->m_dHc - 2 * a) / 2;
    // The circle is given by its centre, a point on it and the length of the lap. With ds = 0.008
    // and r = 0.22 the lap is 0.176 m, or 176 units at 0.001 m per unit.
    CGeometrijaSipke krug;
    // Leaving here adds neither a position nor a label; the vertical bars made earlier in the row
    // stay.
    if (!krug.SetKrug(CTacka(0, 0, 0), CTacka(r / m, 0, 0), 100 * ds * r / m, CVektor::zVektor))
    {
        t.izvestaj.push_back(L"A hoop with no room inside the cover: it is not made.");
        return;
    }
    auto pozicija = NovaUzengija(krug, etaza);
    const SZakonPromene zakon = pozicija->DuzinaGeometrijeZaSpecifikaciju(0);
    int nadjena = 0;
    const SMestoPozicije mesto = NadjiIliDodajPoziciju(*oplata, std::move(pozicija), mgr, t, nadjena);
    oplata = {};

    // n is already the total including the end zones; nA and nB serve only to decide which
    // spacings the label shows.
    const auto [n, nA, nB] = BrojeviUzengija(od, doNivoa, etaza, temelj);
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const bool poNivoima = s.m_nGrupisanjeOplata != CWizardStubSettings::egoPoStubovima;

    // On the sketch: centred at C with the radius to the cover, built at bar scale about M.
    const double rho = pp->m_dHc * p / 2 - a / m;
    // A percentage that is not positive would make the division useless, so the scale is then 1.
    const double k = s.m_dProcenatSkaliranjaSipki > 0 ? m_dRazmera / s.m_dProcenatSkaliranjaSipki : 1;
    // Centre and lowest point are both scaled about M, halfway between them. With rho = 10 and k =
    // 2 they move from 0 and -10 to 5 and -15, which gives a radius of 20; NoviReprezent then
    // scales by 1 / k about the same M and restores 10 around the old centre.
    CTacka s1 = c, s2(c.GetX(), c.GetY() - rho, 0);
    const CTacka M(c.GetX(), c.GetY() - rho / 2, 0);
    CTransform skala;
    skala.Skaliraj(M, k);
    s1.Transformisi(skala);
    s2.Transformisi(skala);
    CGeometrijaSipke sketch;
    sketch.SetKrug(s1, s2, 0.5 * 100 * ds * rho * k, CVektor::zVektor);
    const int idx =
        DodajEntitetPoziciji(mesto, 0, NoviReprezent(sketch, M, k, wizard, poNivoima ? n * q : n), t);

    const double W = s.m_dSirinaTabele * m_dFaktor, H = s.m_dVisinaTabele * m_dFaktor, T = m_dT;
    // Q is the hoop's diameter and V the height left once a tenth of the row and two label lines
    // are taken off. With H = 100 and T = 2.5, V is 83. The scale is the smaller of fitting V and
    // fitting 0.06 of the row's width.
    const double Q = 2 * r / m, V = H - (0.1 * H + 2 * 1.4 * T);
    DodajSpecifikator(idx, CTransform(), std::min(V / Q, 0.06 * W / Q), P.GetX() + 0.55 * W,
                      P.GetY() - V / 2 - 1.4 * T, t);

    t.font = m_font;
    SOznakaStuba z = OznakaUzengije(mesto, otv, etaza, zakon);
    z.brojKomada = n * q;
    z.duzinaSerije = doNivoa - od;
    // A foundation has a single zone, a storey lists its three.
    z.razmaci = temelj ? std::vector<double>{etaza.m_dRazmak} : RazmaciZona(etaza, nA, nB);
    z.sablon1 = s.m_fmtUzengije1;
    z.sablon2 = s.m_fmtUzengije2;
    z.tacka1 = CTacka2d(P.GetX() + 0.64 * W, P.GetY() - 0.9 * H + 2.4 * T);
    z.tacka2 = CTacka2d(P.GetX() + 0.64 * W, P.GetY() - 0.9 * H + T);
    t.oznake.push_back(std::move(z));
}

// Makes the cross ties of the sections that ask for them. The counts come from the caller, so ties
// and stirrups of a row are equal in number; n includes nA and nB.
void CStubMaterijalizator::MaterijalizujSArmaturu(double duzina, const CId& wizard, const CEtazniStub& etaza,
                                                  CTacka2d P, const CTacka& c, double p, int n, int nA,
                                                  int nB, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp || !pp->m_bSArmatura) return;
    CBaseManager mgr;
    const SOtvaranje otv = Otvori(mgr, *this, t);
    const double m = m_dMetaraPoJedinici, a = etaza.m_dZastitniSloj;
    TOtvoreno<const COplata> oplata(mgr, m_pWizard->m_idOplata);
    STUB_PROVERA(oplata, "pOplata");

    // From cover to cover across the section, kept in its canonical place with the way back.
    const double tt = (pp->m_dBc - 2 * a) / m / 2;
    // tt is half the tie's length. With a width of 0.3, cover 0.03 and 0.001 m per unit it is 120.
    // At 0 or below there is no bar to build.
    if (!CToler::Veci(tt, 0, CToler::gDefltTol))
    {
        t.izvestaj.push_back(L"A cross tie with no room inside the cover: it is not made.");
        return;
    }
    CGeometrijaSipke veza = GeometrijaIzTacaka({CTacka(0, -tt, 0), CTacka(0, tt, 0)});
    // The position stores the tie in its canonical place, which lets equal ties match wherever
    // they were built. The inverse is kept as the creation transform and also turns the
    // specifier's drawing back to the direction across the section.
    CTransform K;
    veza.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol);
    CTransform nazad = K;
    nazad.InvertujTransformaciju();
    veza.Transformisi(K);
    auto pozicija = NovaUzengija(veza, etaza);
    pozicija->SetStvoriteljskuTr(nazad);
    const SZakonPromene zakon = pozicija->DuzinaGeometrijeZaSpecifikaciju(0);
    int nadjena = 0;
    const SMestoPozicije mesto = NadjiIliDodajPoziciju(*oplata, std::move(pozicija), mgr, t, nadjena);
    oplata = {};

    // Here d, the main bar's diameter, is what is needed: it is the tie's distance from the middle
    // bars.
    double ds = 0, d = 0;
    DajPrecnikeOblikovanja(etaza, ds, d);
    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const bool poNivoima = s.m_nGrupisanjeOplata != CWizardStubSettings::egoPoStubovima;

    // Across the section beside the middle bars by one bar diameter; the two scalings about M
    // cancel.
    const double beta = pp->m_dBc * p / 2 - a / m;
    CTacka F(c.GetX() + d / m, c.GetY() - beta, 0), E(c.GetX() + d / m, c.GetY() + beta, 0);
    const CTacka M(F.GetX(), c.GetY(), 0);
    const double k = s.m_dProcenatSkaliranjaSipki > 0 ? m_dRazmera / s.m_dProcenatSkaliranjaSipki : 1;
    // Built at sketch size, so the scale passed is 1 and the bar is unchanged by NoviReprezent.
    auto reprezent = NoviReprezent(GeometrijaIzTacaka({F, E}), M, 1, wizard, poNivoima ? n * q : n);
    CTransform napred;
    napred.Skaliraj(M, k);
    CTransform nazadNaSkicu;
    nazadNaSkicu.Skaliraj(M, 1 / k);
    reprezent->transformBy(napred.GetAcGeMatrix3d());
    reprezent->transformBy(nazadNaSkicu.GetAcGeMatrix3d());
    const int idx = DodajEntitetPoziciji(mesto, 0, std::move(reprezent), t);

    const double W = s.m_dSirinaTabele * m_dFaktor, H = s.m_dVisinaTabele * m_dFaktor, T = m_dT, L = 1.4 * T;
    const double sirina = (pp->m_dHc - 2 * a) / m, visina = 2 * tt;
    const double I = W * (pp->m_nTip == 1 ? 0.1 : 0.07) / sirina, O = (H - (6 * L + 0.1 * H)) / visina;
    // A width that is not positive is turned into a scale of 0, which DodajSpecifikator reports
    // instead of drawing.
    DodajSpecifikator(idx, nazad, sirina > 0 ? std::min(O, I) : 0, P.GetX() + 0.63 * W,
                      P.GetY() - (H - (4.5 * L + 0.1 * H)) / 2, t);

    // The same types that NapraviUzengije tests for saVezom, where the stirrup's label is raised
    // to leave room for these two lines. The two conditions have to be changed together.
    if (pp->m_nTip != 1 && pp->m_nTip != 4) return;
    t.font = m_font;
    SOznakaStuba z = OznakaUzengije(mesto, otv, etaza, zakon);
    z.brojKomada = n * q;
    z.duzinaSerije = duzina;
    z.razmaci = RazmaciZona(etaza, nA, nB);
    z.sablon1 = s.m_fmtS1;
    z.sablon2 = s.m_fmtS2;
    z.tacka1 = CTacka2d(P.GetX() + 0.64 * W, P.GetY() - 0.93 * H + 2.4 * T);
    z.tacka2 = CTacka2d(P.GetX() + 0.64 * W, P.GetY() - 0.93 * H + T);
    t.oznake.push_back(std::move(z));
}

// Returns the total in n, with the end zones also given separately. For a foundation the levels a
// and b are not used.
CStubMaterijalizator::SBrojevi
CStubMaterijalizator::BrojeviUzengija(double a, double b, const CEtazniStub& etaza, bool temelj) const
{
    SBrojevi r;
    if (temelj)
        r.n = BrojUzengijaUTemelju(etaza);
    else
    {
        BrojUzengijaPoZonama(a, b, etaza, r.n, r.nA, r.nB);
        // BrojUzengijaPoZonama gives n for the middle alone; from here on n is the whole storey's
        // number. With 5, 10 and 5 stirrups it becomes 20.
        r.n += r.nA + r.nB;
    }
    return r;
}

// Plans the small drawing of a bar in the stirrup cell. baza is applied first, then the scale
// about the origin and the shift to (x, y) last, so that the shift is not scaled.
void CStubMaterijalizator::DodajSpecifikator(int entitet, const CTransform& baza, double k, double x,
                                             double y, STabelaStuba& t) const
{
    // A negative index means that the bar was not made; the cause was reported there, so nothing
    // is added here.
    if (entitet < 0) return;
    // Written as a negation so that NaN is caught too, besides 0, negative values and infinity.
    if (!(k > 0) || !std::isfinite(k))
    {
        t.izvestaj.push_back(L"A stirrup cell with no room for a bar's drawing: its specifier is not drawn.");
        return;
    }
    SSpecifikatorStuba sp;
    sp.entitet = entitet;
    sp.transform = baza;
    sp.transform.Skaliraj(CTacka(0, 0, 0), k);
    sp.transform.Transliraj(CVektor(x, y, 0));
    sp.stil = m_pWizard->m_podesavanja.m_strStilKoteSpecifikatora;
    t.specifikatori.push_back(std::move(sp));
}

// Adds either all four sides or none. NapraviUzengije depends on this: it recognises a stirrup
// without room by the number of segments. Measuring two adjoining sides is enough for a rectangle,
// as the opposite ones are equal.
void DodajPravougaonik(CPoliLinija3d& poli, const CTacka& p1, const CTacka& p2, const CTacka& p3,
                       const CTacka& p4)
{
    const CToler& tol = CToler::gDefltTol;
    // A side of no length (no room inside the cover) makes no outline.
    if (!CToler::Veci(CTacka::OdstojanjeTacaka(p1, p2), 0, tol) ||
        !CToler::Veci(CTacka::OdstojanjeTacaka(p2, p3), 0, tol))
        return;
    poli.DodajSegment(CDuz(p1, p2), TPL_BILO_KOJI, 1, tol);
    poli.DodajSegment(CDuz(p2, p3), TPL_BILO_KOJI, 1, tol);
    poli.DodajSegment(CDuz(p3, p4), TPL_BILO_KOJI, 1, tol);
    poli.DodajSegment(CDuz(p4, p1), TPL_BILO_KOJI, 1, tol);
}

// Makes one stirrup position from kanonska and one representative for each outline in skice, then
// the label. The indices come back in reprezenti in the order of skice, and tvorac receives the
// way from the stored shape back to the one given. kanonska is consumed.
void CStubMaterijalizator::NapraviUzengije(double duzina, const CId& wizard, const CEtazniStub& etaza,
                                           CTacka2d P, CPoliLinija3d& kanonska,
                                           const std::vector<const CPoliLinija3d*>& skice, int n, int nA,
                                           int nB, int q, std::vector<int>& reprezenti, CTransform& tvorac,
                                           STabelaStuba& t)
{
    // Set before the checks, so that after an early return the caller still has one index per
    // outline. They are -1, which DodajSpecifikator passes over; tvorac stays as the caller had
    // it.
    reprezenti.assign(skice.size(), -1);
    // The outlines have either four segments or none, so one empty outline among them stops the
    // whole stirrup, before a position is planned.
    bool ima = kanonska.BrojSegmenata() == 4;
    for (const CPoliLinija3d* skica : skice)
        ima = ima && skica->BrojSegmenata() == 4;
    if (!ima)
    {
        t.izvestaj.push_back(L"A stirrup with no room inside the cover: it is not made.");
        return;
    }
    CBaseManager mgr;
    const SOtvaranje otv = Otvori(mgr, *this, t);
    SOznakaStuba z;
    {
        CDokument* dok = CDokument::getR(mgr);
        STUB_PROVERA(dok, "pDoc");
        const CDokumentStilKote& stilovi = dok->GetStilKoteR();
        // The label formats come from the style for series in a longitudinal section, not from the
        // bar style read by Otvori. As there, an unknown name falls to the first set and a list
        // that is empty or of another type leaves the defaults.
        if (const auto* lista = dynamic_cast<const CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
                stilovi.ConfigListR(EKlasaStilaKotiranja::SerijaUPoduznomPreseku));
            lista && lista->Count() > 0)
        {
            const CPodaciStilaKote_SerijaUPoduznomPreseku& stil = lista->DataSetR(std::max(
                0,
                lista->Find(stilovi.DajDefaultNazivStila(EKlasaStilaKotiranja::SerijaUPoduznomPreseku, 0))));
            z.formatDuzine = stil.m_formatDuzine;
            z.formatRazmaka = stil.m_formatRazmaka;
        }
        mgr.closeobj(dok);
    }
    TOtvoreno<const COplata> oplata(mgr, m_pWizard->m_idOplata);
    STUB_PROVERA(oplata, "pOplata");

    CGeometrijaSipke g(kanonska);
    if (g.GetPoliLinija3d().DaLiJeLinija(CToler::gDefltTol))
        g.SetNormala(CVektor::zVektor, CToler::gDefltTol);
    // g has its own copy, so the caller's outline is emptied and must not be used after the call.
    kanonska = CPoliLinija3d();
    // Moving the shape to its canonical place makes equal stirrups comparable however their
    // corners were given. tvorac is the inverse, stored with the position and used by the callers
    // to show the stirrup in its original direction.
    CTransform K;
    g.GetTransformacijuUkanonskiPolozaj(K, CToler::gDefltTol);
    tvorac = K;
    tvorac.InvertujTransformaciju();
    g.Transformisi(K);
    auto pozicija = NovaUzengija(g, etaza);
    pozicija->SetStvoriteljskuTr(tvorac);
    const SZakonPromene zakon = pozicija->DuzinaGeometrijeZaSpecifikaciju(0);
    int nadjena = 0;
    const SMestoPozicije mesto = NadjiIliDodajPoziciju(*oplata, std::move(pozicija), mgr, t, nadjena);
    oplata = {};

    // On the sketch as drawn; by levels each representative counts the row's columns too.
    const bool poNivoima =
        m_pWizard->m_podesavanja.m_nGrupisanjeOplata != CWizardStubSettings::egoPoStubovima;
    // The -1 entries are replaced by real indices, one for each outline and in the same order.
    reprezenti.clear();
    for (const CPoliLinija3d* skica : skice)
    {
        CGeometrijaSipke r(*skica);
        if (r.GetPoliLinija3d().DaLiJeLinija(CToler::gDefltTol))
            r.SetNormala(CVektor::zVektor, CToler::gDefltTol);
        reprezenti.push_back(DodajEntitetPoziciji(
            mesto, 0, NoviReprezent(r, CTacka(0, 0, 0), 1, wizard, poNivoima ? n * q : n), t));
    }

    const CWizardStubSettings& s = m_pWizard->m_podesavanja;
    const double W = s.m_dSirinaTabele * m_dFaktor, H = s.m_dVisinaTabele * m_dFaktor, T = m_dT, L = 1.4 * T;
    const CStubPP* pp = etaza.m_pPresek.get();
    // With labelled ties the stirrup's two lines move up by 2 L. For H = 100, T = 2.5 and L = 3.5
    // they lie 77 and 80.5 below the row's top instead of 84 and 87.5; the ties' lines are at 87
    // and 90.5.
    const bool saVezom = pp && pp->m_bSArmatura && (pp->m_nTip == 1 || pp->m_nTip == 4);
    const double y0 = P.GetY() - 0.9 * H + T;
    t.font = m_font;
    SOznakaStuba oznaka = OznakaUzengije(mesto, otv, etaza, zakon);
    // Replaces the bar formats that OznakaUzengije has put in, so it has to come after that call.
    oznaka.formatDuzine = z.formatDuzine;
    oznaka.formatRazmaka = z.formatRazmaka;
    oznaka.brojKomada = n * q;
    oznaka.duzinaSerije = duzina;
    oznaka.razmaci = RazmaciZona(etaza, nA, nB);
    oznaka.sablon1 = s.m_fmtUzengije1;
    oznaka.sablon2 = s.m_fmtUzengije2;
    oznaka.tacka1 = CTacka2d(P.GetX() + 0.64 * W, y0 + (saVezom ? 3 : 1) * L);
    oznaka.tacka2 = CTacka2d(P.GetX() + 0.64 * W, y0 + (saVezom ? 2 * L : 0));
    t.oznake.push_back(std::move(oznaka));
}

int CStubMaterijalizator::NapraviUzengiju(double duzina, const CId& wizard, const CEtazniStub& etaza,
                                          CTacka2d P, CPoliLinija3d& kanonska, const CPoliLinija3d& skica,
                                          int n, int nA, int nB, int q, CTransform& tvorac, STabelaStuba& t)
{
    std::vector<int> r;
    NapraviUzengije(duzina, wizard, etaza, P, kanonska, {&skica}, n, nA, nB, q, r, tvorac, t);
    return r.empty() ? -1 : r[0];
}

// For sections with two equal stirrups: one position with two representatives. Both indices are -1
// if any of the three outlines has no room.
void CStubMaterijalizator::NapraviParUzengija(double duzina, const CId& wizard, const CEtazniStub& etaza,
                                              CTacka2d P, CPoliLinija3d& kanonska,
                                              const CPoliLinija3d& skica1, const CPoliLinija3d& skica2, int n,
                                              int nA, int nB, int q, int& reprezent1, int& reprezent2,
                                              CTransform& tvorac, STabelaStuba& t)
{
    std::vector<int> r;
    NapraviUzengije(duzina, wizard, etaza, P, kanonska, {&skica1, &skica2}, n, nA, nB, q, r, tvorac, t);
    reprezent1 = r.size() > 0 ? r[0] : -1;
    reprezent2 = r.size() > 1 ? r[1] : -1;
}

namespace
{
// The outline of the corners given as offsets from (x0, y0).
CPoliLinija3d Pravougaonik(double x0, double y0, std::initializer_list<std::pair<double, double>> temena)
{
    // Exactly the first four corners are used, so the list must hold at least four. The result is
    // empty when one of the first two sides has no length.
    std::vector<CTacka> t;
    for (const auto& [x, y] : temena)
        t.push_back(CTacka(x0 + x, y0 + y, 0));
    CPoliLinija3d poli;
    DodajPravougaonik(poli, t[0], t[1], t[2], t[3]);
    return poli;
}
} // namespace

namespace
{
// What the stirrup cells share: E, V the sketch outline's half sizes, SX, SY the canonical
// stirrup's full sizes (drawing units), W, H the row's sizes and L the label line spacing.
struct SCelija
{
    // m is metres per drawing unit and cz the cover in metres; Py is the row's top and (cx, cy)
    // the sketch's centre.
    double m, cz, W, H, L, Py, cx, cy, E, V, SX, SY;
    // The specifiers' height in the cell.
    double Y(double f, double g) const { return Py - (H - (f * L + g * H)) / 2; }
    // The specifiers' scale: the height left over delilac, at most w W over SX; 0 without room.
    double K(double f, double g, double delilac, double w) const
    {
        // f counts label lines and g is the share of the row's height kept free. With H = 100, L =
        // 3.5, f = 4, g = 0.1, delilac = 240, w = 0.1, W = 1000 and SX = 440, the height allows 76
        // / 240 = 0.317 and the width 100 / 440 = 0.227, so 0.227 is taken.
        return SX > 0 && SY > 0 ? std::min((H - (f * L + g * H)) / delilac, w * W / SX) : 0.0;
    }
};

SCelija Celija(const CStubMaterijalizator& k, const CStubPP& pp, double cz, CTacka2d P, const CTacka& c,
               double s)
{
    const CWizardStubSettings& st = k.m_pWizard->m_podesavanja;
    const double m = k.m_dMetaraPoJedinici;
    // The cover is taken at real size on the sketch as well, like the bar points in DodajPreseke.
    // For a section of 0.5 by 0.3, cover 0.03, s = 1000 and m = 0.001, E and V are 220 and 120,
    // and SX and SY are 440 and 240.
    return {m,
            cz,
            st.m_dSirinaTabele * k.m_dFaktor,
            st.m_dVisinaTabele * k.m_dFaktor,
            1.4 * k.m_dT,
            P.GetY(),
            c.GetX(),
            c.GetY(),
            pp.m_dHc / 2 * s - cz / m,
            pp.m_dBc / 2 * s - cz / m,
            (pp.m_dHc - 2 * cz) / m,
            (pp.m_dBc - 2 * cz) / m};
}
} // namespace

namespace
{
// The one stirrup of types 1 and 2: at real size and on the sketch, type 2's from the other corner.
void JednaUzengija(const SCelija& z, bool odGornjeg, CPoliLinija3d& kanonska, CPoliLinija3d& skica)
{
    // u = -1 mirrors each corner through the centre. The rectangle is the same, but its outline
    // begins and ends at the upper right corner instead of the lower left one, and the stirrup's
    // two ends lie there. Both outlines use the same u so that sketch and position agree.
    const double gx = z.SX / 2, gy = z.SY / 2, u = odGornjeg ? -1 : 1;
    kanonska =
        Pravougaonik(0, 0, {{-u * gx, -u * gy}, {u * gx, -u * gy}, {u * gx, u * gy}, {-u * gx, u * gy}});
    skica = Pravougaonik(
        z.cx, z.cy, {{-u * z.E, -u * z.V}, {u * z.E, -u * z.V}, {u * z.E, u * z.V}, {-u * z.E, u * z.V}});
}
} // namespace

// Serves m_nTip 0: the numbers in these method names are one higher than m_nTip. The label takes
// its room from the specifier through the 4 lines passed to K.
void CStubMaterijalizator::MaterijalizujUzengijeTip1(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                                     const CId& wizard, const CTacka& c, double s,
                                                     bool temelj, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return;
    const SCelija z = Celija(*this, *pp, etaza.m_dZastitniSloj, P, c, s);
    const auto [n, nA, nB] = BrojeviUzengija(a, b, etaza, temelj);
    CPoliLinija3d kanonska, skica;
    JednaUzengija(z, false, kanonska, skica);
    CTransform tvorac;
    const int r = NapraviUzengiju(b - a, wizard, etaza, P, kanonska, skica, n, nA, nB, q, tvorac, t);
    DodajSpecifikator(r, tvorac, z.K(4, 0.1, z.SY, 0.1), P.GetX() + 0.55 * z.W, z.Y(2.5, 0.1), t);
}

// Serves m_nTip 1, one stirrup with optional cross ties. With ties the specifier leaves height for
// six lines instead of four and moves left, because the tie's specifier is placed to its right.
void CStubMaterijalizator::MaterijalizujUzengijeTip2(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                                     const CId& wizard, const CTacka& c, double s,
                                                     bool temelj, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return;
    const SCelija z = Celija(*this, *pp, etaza.m_dZastitniSloj, P, c, s);
    const auto [n, nA, nB] = BrojeviUzengija(a, b, etaza, temelj);
    CPoliLinija3d kanonska, skica;
    JednaUzengija(z, true, kanonska, skica);
    CTransform tvorac;
    const int r = NapraviUzengiju(b - a, wizard, etaza, P, kanonska, skica, n, nA, nB, q, tvorac, t);
    const bool veze = pp->m_bSArmatura;
    DodajSpecifikator(r, tvorac, veze ? z.K(6, 0.1, z.SY, 0.1) : z.K(4, 0.1, z.SY, 0.1),
                      P.GetX() + (veze ? 0.52 : 0.54) * z.W, z.Y(veze ? 4.5 : 2.5, 0.1), t);
    MaterijalizujSArmaturu(b - a, wizard, etaza, P, c, s, n, nA, nB, q, t);
}

// Makes the two overlapping stirrups of a long section as one position, since they are equal.
// Returns the first representative's index, or -1. udeo is the share of the bar row a stirrup
// embraces, and the inner side passes the bar at 1 / deo of the half row, so the two must fit:
// udeo = (1 + 1 / deo) / 2, that is 2/3 with 3 and 3/4 with 2.
int CStubMaterijalizator::NapraviUzengijeDugogPreseka(double a, double b, const CEtazniStub& etaza,
                                                      CTacka2d P, const CId& wizard, const CTacka& c,
                                                      double s, bool temelj, int q, double udeo, double deo,
                                                      CTransform& tvorac, STabelaStuba& t)
{
    // Not tested for null here; the callers have done so.
    const CStubPP& pp = *etaza.m_pPresek;
    const SCelija z = Celija(*this, pp, etaza.m_dZastitniSloj, P, c, s);
    const auto [n, nA, nB] = BrojeviUzengija(a, b, etaza, temelj);
    double ds = 0, dm = 0;
    DajPrecnikeOblikovanja(etaza, ds, dm);
    const double gx = ((pp.m_dHc - 2 * z.cz - 2 * ds - dm) * udeo + dm) / (2 * z.m), gy = z.SY / 2;
    CPoliLinija3d kanonska = Pravougaonik(0, 0, {{-gx, -gy}, {gx, -gy}, {gx, gy}, {-gx, gy}});
    // l1 is from a bar's centre to the stirrup's outer face, and E - l1 is the outer bar's offset.
    // With E = 370, l1 = 16 and deo = 3 the inner bar lies at 118 and l2 is 134, so the first
    // stirrup runs from -370 to 134 and the second from -134 to 370.
    const double l1 = (dm / 2 + ds) / z.m, l2 = l1 + (z.E - l1) / deo;
    const CPoliLinija3d prvi = Pravougaonik(z.cx, z.cy, {{-z.E, -z.V}, {l2, -z.V}, {l2, z.V}, {-z.E, z.V}});
    const CPoliLinija3d drugi = Pravougaonik(z.cx, z.cy, {{z.E, z.V}, {-l2, z.V}, {-l2, -z.V}, {z.E, -z.V}});
    int r1 = -1, r2 = -1;
    NapraviParUzengija(b - a, wizard, etaza, P, kanonska, prvi, drugi, n, nA, nB, q, r1, r2, tvorac, t);
    return r1;
}

// Serves m_nTip 2 and 3, which have bars at a third of the half row, hence 2/3 and 3. Both
// specifiers are drawn from the first representative, side by side, as the two stirrups are one
// position.
void CStubMaterijalizator::MaterijalizujUzengijeTip34(double a, double b, const CEtazniStub& etaza,
                                                      CTacka2d P, const CId& wizard, const CTacka& c,
                                                      double s, bool temelj, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return;
    const SCelija z = Celija(*this, *pp, etaza.m_dZastitniSloj, P, c, s);
    CTransform tvorac;
    const int r = NapraviUzengijeDugogPreseka(a, b, etaza, P, wizard, c, s, temelj, q, 2.0 / 3, 3, tvorac, t);
    const double k = z.K(4, 0.1, z.SY, 0.07);
    DodajSpecifikator(r, tvorac, k, P.GetX() + 0.5 * z.W, z.Y(2.5, 0.1), t);
    DodajSpecifikator(r, tvorac, k, P.GetX() + 0.61 * z.W, z.Y(2.5, 0.1), t);
}

// Serves m_nTip 4. Its bars lie at half of the half row, so each stirrup embraces three quarters
// of the row; optional ties are added after the stirrups.
void CStubMaterijalizator::MaterijalizujUzengijeTip5(double a, double b, const CEtazniStub& etaza, CTacka2d P,
                                                     const CId& wizard, const CTacka& c, double s,
                                                     bool temelj, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return;
    const SCelija z = Celija(*this, *pp, etaza.m_dZastitniSloj, P, c, s);
    CTransform tvorac;
    const int r = NapraviUzengijeDugogPreseka(a, b, etaza, P, wizard, c, s, temelj, q, 3.0 / 4, 2, tvorac, t);
    // With ties the drawings make room for the ties' labels.
    const bool veze = pp->m_bSArmatura;
    const double k = veze ? z.K(6, 0.1, z.SY, 0.06) : z.K(4, 0.1, z.SY, 0.07), yf = veze ? 4.5 : 2.5;
    DodajSpecifikator(r, tvorac, k, P.GetX() + (veze ? 0.49 : 0.5) * z.W, z.Y(yf, 0.1), t);
    DodajSpecifikator(r, tvorac, k, P.GetX() + (veze ? 0.57 : 0.61) * z.W, z.Y(yf, 0.1), t);
    // The same arguments as for the stirrups, so the ties get the same counts.
    const auto [n, nA, nB] = BrojeviUzengija(a, b, etaza, temelj);
    MaterijalizujSArmaturu(b - a, wizard, etaza, P, c, s, n, nA, nB, q, t);
}

// Serves m_nTip 5 and 6, the L sections: one stirrup around each leg, both of one position because
// the legs have the same length and width.
void CStubMaterijalizator::MaterijalizujUzengijeTip67(double a, double b, const CEtazniStub& etaza,
                                                      CTacka2d P, const CId& wizard, const CTacka& c,
                                                      double s, bool temelj, int q, STabelaStuba& t)
{
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp) return;
    const SCelija z = Celija(*this, *pp, etaza.m_dZastitniSloj, P, c, s);
    const auto [n, nA, nB] = BrojeviUzengija(a, b, etaza, temelj);
    // The sizes are exchanged so that the long side stands upright. That is also why K below
    // divides the height by SX.
    const double gx = z.SY / 2, gy = z.SX / 2, A = z.E;
    CPoliLinija3d kanonska = Pravougaonik(0, 0, {{gx, gy}, {-gx, gy}, {-gx, -gy}, {gx, -gy}});
    // 2 V is the leg's width inside the cover. For a section of 0.6 with legs of 0.2, cover 0.03,
    // s = 1000 and m = 0.001, A is 270 and V is 70: this stirrup covers x from -270 to -130 over
    // the full height, the other the same band in y.
    const CPoliLinija3d prvi =
        Pravougaonik(z.cx, z.cy, {{-A + 2 * z.V, A}, {-A, A}, {-A, -A}, {-A + 2 * z.V, -A}});
    const CPoliLinija3d drugi =
        Pravougaonik(z.cx, z.cy, {{A, -A + 2 * z.V}, {-A, -A + 2 * z.V}, {-A, -A}, {A, -A}});
    CTransform tvorac;
    int r1 = -1, r2 = -1;
    NapraviParUzengija(b - a, wizard, etaza, P, kanonska, prvi, drugi, n, nA, nB, q, r1, r2, tvorac, t);
    const double kk = z.K(4, 0.12, z.SX, 0.06);
    DodajSpecifikator(r1, tvorac, kk, P.GetX() + 0.5 * z.W, z.Y(2.5, 0.12), t);
    // The second shows the position's shape as it is stored.
    DodajSpecifikator(r2, CTransform(), kk, P.GetX() + 0.57 * z.W, z.Y(2.5, 0.12), t);
}

void CStubMaterijalizator::NacrtajCetvorougao(CTacka2d p1, CTacka2d p2, CTacka2d p3, CTacka2d p4,
                                              STabelaStuba& t) const
{
    t.linije.push_back({p1, p2});
    t.linije.push_back({p2, p3});
    t.linije.push_back({p3, p4});
    t.linije.push_back({p4, p1});
}

// Converts metres to the document's length unit and writes two decimals. The dimension texts are
// made this way because the sketch is drawn to scale s and its drawn lengths are not the real
// ones.
CString CStubMaterijalizator::TekstKote(double metara) const
{
    int jedinica = 0;
    {
        CBaseManager mgr;
        CDokument* dok = CDokument::getR(mgr);
        STUB_PROVERA(dok, "pDoc");
        jedinica = dok->GetJedinicaDuzineZaAcu();
        mgr.closeobj(dok);
    }
    CString tekst;
    tekst.Format(L"%.2f", CComplexUnit(CMeasurementUnit(jedinica, 0)).ToLocal(metara));
    return tekst;
}

namespace
{
struct SMereSkice
{
    double W, H, T, off;
};

// The row's width and height and the text height in drawing units; the dimensions' distance
// in metres.
SMereSkice MereSkice(const CStubMaterijalizator& k)
{
    // Reads m_dMetaraPoJedinici for the last value, so that it can be added to the section's sizes
    // in metres when the scale is found.
    const CWizardStubSettings& st = k.m_pWizard->m_podesavanja;
    return {st.m_dSirinaTabele * k.m_dFaktor, st.m_dVisinaTabele * k.m_dFaktor, k.m_dT,
            st.m_dRastojanjeKote * k.m_dMetaraPoJedinici};
}
} // namespace

// Returns the sketch's centre in c and its scale in s, in drawing units per metre, and draws the
// outline. The materialisers of the row place their bars by these two values.
void CStubMaterijalizator::SmestiPravougaoniPresek(CTacka2d P, const CEtazniStub& etaza, CTacka& c, double& s,
                                                   STabelaStuba& t)
{
    const CStubPP& pp = *etaza.m_pPresek;
    const auto [W, H, T, off] = MereSkice(*this);
    const double ah = 0.8 * H - 1.5 * T, aw = 0.18 * W - 1.5 * T;
    c = CTacka(P.GetX() + 0.1 * W + T, P.GetY() - 0.1 * H - ah / 2, 0);
    // The section plus the dimension's distance has to fit both ways. With aw = 176, ah = 76, off
    // = 0.1 and a section of 0.5 by 0.3 the width allows 293 and the height 190, so s is 190.
    s = std::min(aw / (off + pp.m_dHc), ah / (off + pp.m_dBc));
    NacrtajPravougaoniPresek(c, etaza, s, off, t);
}

void CStubMaterijalizator::SmestiLPresek(CTacka2d P, const CEtazniStub& etaza, CTacka& c, double& s,
                                         STabelaStuba& t)
{
    const CStubPP& pp = *etaza.m_pPresek;
    const auto [W, H, T, off] = MereSkice(*this);
    const double ah = 0.7 * H - 1.5 * T, aw = 0.16 * W - 1.5 * T;
    c = CTacka(P.GetX() + 0.18 * W - aw / 2, P.GetY() - 0.2 * H - ah / 2, 0);
    // Both legs are m_dHc long, so the smaller of the two free sizes decides and one divisor is
    // enough.
    s = std::min(aw, ah) / (off + pp.m_dHc);
    NacrtajLPresek(c, etaza, s, off, t);
}

void CStubMaterijalizator::SmestiKruzniPresek(CTacka2d P, const CEtazniStub& etaza, CTacka& c, double& s,
                                              STabelaStuba& t)
{
    const CStubPP& pp = *etaza.m_pPresek;
    const auto [W, H, T, off] = MereSkice(*this);
    const double ah = 0.8 * H - 0.5 * T, aw = 0.18 * W - 1.5 * T;
    c = CTacka(P.GetX() + 0.2 * W - aw / 2, P.GetY() - 0.1 * H - ah / 2, 0);
    // Only the diameter m_dHc counts; m_dBc is a number of bars for this type.
    s = std::min(aw, ah) / (off + pp.m_dHc);
    NacrtajKruzniPresek(c, pp.m_dHc / 2 * s, etaza, s, off, t);
}

void CStubMaterijalizator::NacrtajPravougaoniPresek(const CTacka& c, const CEtazniStub& etaza, double s,
                                                    double, STabelaStuba& t)
{
    const CStubPP& pp = *etaza.m_pPresek;
    // D is taken in drawing units straight from the settings and not multiplied by s, so the
    // dimension lines keep their distance whatever the section's size.
    const double h = pp.m_dHc / 2 * s, v = pp.m_dBc / 2 * s, D = m_pWizard->m_podesavanja.m_dRastojanjeKote;
    const CTacka P0(c.GetX() - h, c.GetY() - v, 0), P1(c.GetX() + h, c.GetY() - v, 0),
        P2(c.GetX() + h, c.GetY() + v, 0), P3(c.GetX() - h, c.GetY() + v, 0);
    NacrtajCetvorougao(CTacka2d(P0.GetX(), P0.GetY()), CTacka2d(P1.GetX(), P1.GetY()),
                       CTacka2d(P2.GetX(), P2.GetY()), CTacka2d(P3.GetX(), P3.GetY()), t);
    SSkicaStuba skica;
    skica.stil = m_pWizard->m_podesavanja.m_strStilKoteSheme;
    skica.kote.push_back({true, P0, P1, CTacka(P0.GetX(), P0.GetY() - D, 0), TekstKote(pp.m_dHc)});
    skica.kote.push_back({false, P0, P3, CTacka(P0.GetX() - D, P0.GetY(), 0), TekstKote(pp.m_dBc)});
    t.skice.push_back(std::move(skica));
}

void CStubMaterijalizator::NacrtajLPresek(const CTacka& c, const CEtazniStub& etaza, double s, double,
                                          STabelaStuba& t)
{
    const CStubPP& pp = *etaza.m_pPresek;
    const double h = pp.m_dHc / 2 * s, d = pp.m_dBc * s, D = m_pWizard->m_podesavanja.m_dRastojanjeKote;
    const double x = c.GetX(), y = c.GetY();
    // Counter-clockwise from the lower left corner, with the legs along the bottom and the left
    // side as in Ofseti. For half size h = 30 and leg width d = 20 around the origin: (-30, -30),
    // (30, -30), (30, -10), (-10, -10), (-10, 30), (-30, 30).
    const CTacka P[6] = {CTacka(x - h, y - h, 0),     CTacka(x + h, y - h, 0),
                         CTacka(x + h, y - h + d, 0), CTacka(x - h + d, y - h + d, 0),
                         CTacka(x - h + d, y + h, 0), CTacka(x - h, y + h, 0)};
    for (int i = 0; i < 6; ++i)
        t.linije.push_back(
            {CTacka2d(P[i].GetX(), P[i].GetY()), CTacka2d(P[(i + 1) % 6].GetX(), P[(i + 1) % 6].GetY())});
    SSkicaStuba skica;
    skica.stil = m_pWizard->m_podesavanja.m_strStilKoteSheme;
    const CString hc = TekstKote(pp.m_dHc), bc = TekstKote(pp.m_dBc),
                  razlika = TekstKote(pp.m_dHc - pp.m_dBc);
    // Shared by the two upper dimensions, so the leg's width and the remainder stand on one line
    // and add up to m_dHc.
    const CTacka iznad(P[4].GetX(), P[4].GetY() + D, 0);
    skica.kote.push_back({true, P[0], P[1], CTacka(P[0].GetX(), P[0].GetY() - D, 0), hc});
    skica.kote.push_back({false, P[0], P[5], CTacka(P[0].GetX() - D, P[0].GetY(), 0), hc});
    skica.kote.push_back({false, P[1], P[2], CTacka(P[1].GetX() + D, P[1].GetY(), 0), bc});
    skica.kote.push_back({false, P[2], P[4], CTacka(P[2].GetX() + D, P[2].GetY(), 0), razlika});
    skica.kote.push_back({true, P[3], P[2], iznad, razlika});
    skica.kote.push_back({true, P[5], P[4], iznad, bc});
    t.skice.push_back(std::move(skica));
}

void CStubMaterijalizator::NacrtajKruzniPresek(const CTacka& c, double r, const CEtazniStub& etaza, double,
                                               double, STabelaStuba& t)
{
    const double D = m_pWizard->m_podesavanja.m_dRastojanjeKote, x = c.GetX(), y = c.GetY();
    SSkicaStuba skica;
    skica.stil = m_pWizard->m_podesavanja.m_strStilKoteSheme;
    skica.krug = true;
    skica.centar = CTacka2d(x, y);
    skica.r = r;
    // The points are the corners of the circle's bounding square on its left side, which makes the
    // dimension span the whole diameter.
    skica.kote.push_back({false, CTacka(x - r, y - r, 0), CTacka(x - r, y + r, 0),
                          CTacka(x - r - D, y - r, 0), TekstKote(etaza.m_pPresek->m_dHc)});
    t.skice.push_back(std::move(skica));
}

void CStubMaterijalizator::MaterijalizujEtazu(double a, double b, const CEtazniStub& etaza, const CTacka& O,
                                              const CId& wizard, int q, STabelaStuba& t)
{
    MaterijalizujRed(false, a, b, etaza, O, wizard, q, t);
}

void CStubMaterijalizator::MaterijalizujEtazuUTemelju(double a, double b, const CEtazniStub& etaza,
                                                      const CTacka& O, const CId& wizard, int q,
                                                      STabelaStuba& t)
{
    MaterijalizujRed(true, a, b, etaza, O, wizard, q, t);
}

// Makes one table row with its upper left corner at O: the frame and level texts first, then the
// section sketch, the vertical bars and the stirrups. When the formwork or document fails, the
// frame and texts are already in the table and remain.
void CStubMaterijalizator::MaterijalizujRed(bool temelj, double a, double b, const CEtazniStub& etaza,
                                            const CTacka& O, const CId& wizard, int q, STabelaStuba& t)
{
    const CWizardStubSettings& st = m_pWizard->m_podesavanja;
    const double W = st.m_dSirinaTabele * m_dFaktor, H = st.m_dVisinaTabele * m_dFaktor, T = m_dT;
    auto o = [&](double x, double y) { return CTacka2d(O.GetX() + x, O.GetY() + y); };
    NacrtajCetvorougao(o(0, 0), o(0.83 * W, 0), o(0.83 * W, -H), o(0, -H), t);
    // The cells end at 0.17, 0.39, 0.61 and 0.83 of W; the texts of the first cell stand at its
    // middle, 0.085 W.
    for (const double x : {0.17 * W, 0.39 * W, 0.61 * W})
        t.linije.push_back({o(x, 0), o(x, -H)});
    const double ym = -0.5 * H, x = 0.085 * W;
    auto nivo = [](const wchar_t* rec, double v)
    {
        CString s;
        s.Format(L" %.2f", v);
        return CString(rec) + s;
    };
    if (temelj)
        t.tekstovi.push_back({gPyLang.Do(L"u temelju"), o(x, ym + 0.5 * T)});
    else
    {
        t.tekstovi.push_back({nivo(gPyLang.Do(L"od"), a), o(x, ym + 2.3 * T)});
        t.tekstovi.push_back({nivo(gPyLang.Do(L"do"), b), o(x, ym + 0.5 * T)});
        t.tekstovi.push_back({nivo(L"h=", b - a), o(x, ym - 1.3 * T)});
        if (etaza.m_bUZidu) t.tekstovi.push_back({gPyLang.Do(L"(u zidu)"), o(x, ym - 3.1 * T)});
    }
    t.font = m_font;
    // Must precede ProveriDokumentIOplatu, which tests the wizard's current formwork. When
    // grouping is by columns, the formwork already set in the wizard is used.
    if (st.m_nGrupisanjeOplata != CWizardStubSettings::egoPoStubovima && !PostaviOplatuNivoa(a, 1))
    {
        t.izvestaj.push_back(L"The formwork of a level could not be made: its row's bars are not made.");
        return;
    }
    const CStubPP* pp = etaza.m_pPresek.get();
    if (!pp || !ProveriDokumentIOplatu(t)) return;

    // The materialisers measure from here, the upper left corner of the second cell, not from O.
    // An offset of 0.55 W in them is therefore 0.72 W in the row.
    const CTacka2d P = o(0.17 * W, 0);
    CTacka c;
    double s = 0;
    const int tip = pp->m_nTip;
    // The sketch has to be placed before the bars, as c and s are set only here. The limits follow
    // the types: 0 to 4 rectangular, 5 and 6 L-shaped, above that round.
    if (tip <= 4)
        SmestiPravougaoniPresek(P, etaza, c, s, t);
    else if (tip <= 6)
        SmestiLPresek(P, etaza, c, s, t);
    else
        SmestiKruzniPresek(P, etaza, c, s, t);
    if (temelj)
        MaterijalizujVertikalnuArmaturuUTemelju(etaza, P, c, s, wizard, q, t);
    else
        MaterijalizujVertikalnuArmaturu(a, b, etaza, P, c, s, wizard, q, t);
    switch (tip)
    {
    case 0:
        return MaterijalizujUzengijeTip1(a, b, etaza, P, wizard, c, s, temelj, q, t);
    case 1:
        return MaterijalizujUzengijeTip2(a, b, etaza, P, wizard, c, s, temelj, q, t);
    case 2:
    case 3:
        return MaterijalizujUzengijeTip34(a, b, etaza, P, wizard, c, s, temelj, q, t);
    case 4:
        return MaterijalizujUzengijeTip5(a, b, etaza, P, wizard, c, s, temelj, q, t);
    case 5:
    case 6:
        return MaterijalizujUzengijeTip67(a, b, etaza, P, wizard, c, s, temelj, q, t);
    default:
        return MaterijalizujKruznuUzengiju(a, b, etaza, P, wizard, c, s, temelj, q, t);
    }
}

// Writes a finished table. The plan goes first: if it fails, nothing else is drawn and false is
// returned. Specifiers and labels need the ids it created, which stand in rezultat at the indices
// noted while the rows were made.
bool UpisiTabeluStubova(CBaseManager& mgr, STabelaStuba& t)
{
    const CPlanKreiranja::SRezultat rezultat = t.plan.Primeni(mgr);
    if (!rezultat) return false;
    for (const auto& [a, b] : t.linije)
        DodajLinijuModela(a, b);
    for (const SSkicaStuba& skica : t.skice)
    {
        if (skica.krug) DodajKrugModela(skica.centar, skica.r, skica.r / 2);
        CKotiranjePreseka kote;
        kote.Otvori(skica.stil);
        for (const SKotaStuba& k : skica.kote)
            kote.DodajKotu(k.horizontalna, k.p1, k.p2, k.linija, k.tekst);
    }
    for (const STekstStuba& tekst : t.tekstovi)
        AddTextToModelSpace(tekst.tekst, tekst.tacka, 1, t.font);
    for (const SNaslovStuba& n : t.naslovi)
        switch (n.vrsta)
        {
        case SNaslovStuba::evTekst:
            AddTextToModelSpace(n.tekst, n.tacka, 1, t.font);
            break;
        case SNaslovStuba::evDveLinije:
        {
            OCArray<CString> linije;
            linije.Add(n.tekst);
            linije.Add(n.tekst2);
            IspisiLinijeCentrirano(linije, n.tacka, t.font);
            break;
        }
        case SNaslovStuba::evPrelomljen:
            IspisiPrelomljenTekst(n.tekst, n.tacka, t.font, 15);
            break;
        }
    // Concerns positions that were in the drawing before this table; planned ones were corrected
    // inside the plan. One that cannot be opened for writing is left out.
    for (const SDeltaStuba& d : t.delte)
        if (TOtvoreno<APozicijaSipke> p(mgr, d.pozicija); p) p->SetDeltaKomada(p->GetDeltaKomada() + d.delta);
    for (const SSpecifikatorStuba& sp : t.specifikatori)
    {
        // An index without a created entity has nothing to show, and the test also guards the
        // access to the list below.
        if (sp.entitet < 0 || sp.entitet >= static_cast<int>(rezultat.entiteti.size())) continue;
        auto* spec = new CSpecifikator();
        spec->SetTransform(sp.transform);
        spec->SetPrikazSaDebljinom(0);
        spec->SetPrikazZaobljen(0);
        spec->SetStilKotiranja(sp.stil);
        spec->SetDefaultKote(nullptr);
        spec->SetEntity(rezultat.entiteti[sp.entitet]);
        CId id;
        // Until addent succeeds the object is ours and has to be deleted on failure. After success
        // it belongs to the drawing and is closed, not deleted; the link to its entity is set in
        // between, while it is still open.
        if (mgr.addent(id, spec, L"*Model_Space"))
        {
            spec->ManageLinkToEntity(&mgr, true);
            mgr.closeent(spec);
        }
        else
            delete spec;
    }
    for (const SOznakaStuba& o : t.oznake)
    {
        // A stored position's number was known when the row was made. A planned one gets its
        // number only when the plan is applied, so it is read from the created object, with 0 if
        // that cannot be opened.
        int broj = o.broj;
        if (o.planirana >= 0 && o.planirana < static_cast<int>(rezultat.pozicije.size()))
        {
            TOtvoreno<const APozicijaSipke> p(mgr, rezultat.pozicije[o.planirana]);
            broj = p ? p->GetRedniBroj() : 0;
        }
        // Works for both interpreters because they have these members under the same names. What
        // only one of them has must be filled in before the call, since the texts are produced
        // right here.
        auto pisi = [&](auto& tumac)
        {
            tumac.m_nPozicija = broj;
            tumac.m_ZakonDuzine = o.zakon;
            tumac.m_bObostrano = false;
            tumac.m_bUzengija = o.serija;
            tumac.m_FormatDuzine = o.formatDuzine;
            tumac.m_sPrecnik = o.precnik;
            tumac.m_sVrstaArmature = o.celik;
            tumac.m_sOznakaUzengije = o.oznakaUzengije;
            for (const auto& [sablon, tacka] :
                 {std::pair{&o.sablon1, o.tacka1}, std::pair{&o.sablon2, o.tacka2}})
            {
                // A new list for each template, so that the second line does not repeat the first
                // one's pieces.
                OCArray<COznaceniTekst> niz;
                tumac.DajNizOznacenihTekstova(*sablon, niz, nullptr);
                CString linija;
                for (int k = 0; k < niz.GetSize(); ++k)
                    linija += niz[k].m_sTekst;
                AddTextToModelSpace(linija, tacka, 2, t.font);
            }
        };
        if (o.serija)
        {
            CTumacJezikaKote_Serija tumac;
            tumac.m_nBrojKomada = o.brojKomada;
            tumac.m_dDuzinaSerije = o.duzinaSerije;
            for (double r : o.razmaci)
                tumac.m_arrRazmaci.Add(r);
            tumac.m_FormatRazmaka = o.formatRazmaka;
            tumac.m_sKomentar = CString();
            tumac.m_nBrojOplata = 1;
            pisi(tumac);
        }
        else
        {
            // A vertical bar has no series, so the interpreter takes just the number of pieces.
            CTumacJezikaKote_Sipka tumac;
            tumac.m_BrojKomadaSipki.PostaviJedan(o.brojKomada);
            pisi(tumac);
        }
    }
    return true;
}

namespace
{
struct SZona
{
    // Length and spacing of one zone, both in drawing units.
    double duzina, razmak;
};

// The counts of a straight series line of the given segments, each its pieces less those it
// leaves out, never below 0.
std::vector<int> BrojeviNaLiniji(const std::vector<SZona>& zone)
{
    // Starts with one segment over the whole length, divides it into as many as there are zones
    // and reads the counts back. Needs at least one zone.
    const CToler& tol = CToler::gDefltTol;
    double ukupno = 0;
    for (const SZona& z : zone)
        ukupno += z.duzina;
    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(ukupno, 0, 0)), CVektor::zVektor, tol);
    linija.SetRazmakNaSegmentu(0, zone[0].razmak);
    for (size_t i = 1; i < zone.size(); ++i)
    {
        int j = 0;
        linija.DodajSegment(static_cast<int>(i) - 1, j, 0, tol);
    }
    const int segmenata = linija.GetSegmenteLS().GetSize();
    for (int i = 0; i < static_cast<int>(zone.size()) && i < segmenata; ++i)
    {
        // The last segment is not given a length: the total is fixed by the line, so what the
        // others leave is its own.
        if (i + 1 < segmenata) linija.SetDuzinaSegmenta(i, zone[i].duzina, 1, 0, tol);
        linija.SetRazmakNaSegmentu(i, zone[i].razmak);
    }
    // Zones for which the line has no segment keep the count 0, so the result always has as many
    // entries as zone.
    std::vector<int> brojevi(zone.size(), 0);
    const OCArray<CSegmentLinijeSerije>& s = linija.GetSegmenteLS();
    for (int i = 0; i < static_cast<int>(zone.size()) && i < s.GetSize(); ++i)
        brojevi[i] = std::max(0, s[i].GetBrojKomada() - s[i].GetBrojIskljucenihSipkiIzBroja());
    return brojevi;
}
} // namespace

// One zone over the foundation's depth less the cover. For a depth of 0.5, cover 0.05 and 0.001 m
// per unit the line is 450 long.
int CStubMaterijalizator::BrojUzengijaUTemelju(const CEtazniStub& etaza) const
{
    const double m = m_dMetaraPoJedinici;
    return BrojeviNaLiniji({{(etaza.m_dHt - etaza.m_dZastitniSloj) / m, etaza.m_dRazmak / m}})[0];
}

// Counts the stirrups between levels a and b by zones. n is the middle zone alone here;
// BrojeviUzengija adds the end zones to it.
void CStubMaterijalizator::BrojUzengijaPoZonama(double a, double b, const CEtazniStub& etaza, int& n, int& nA,
                                                int& nB) const
{
    const CToler& tol = CToler::gDefltTol;
    const double m = m_dMetaraPoJedinici;
    const double ukupno = (b - a) / m, hA = etaza.m_dVisinaA / m, hB = etaza.m_dVisinaB / m;
    const bool imaA = CToler::Veci(hA, 0, tol), imaB = CToler::Veci(hB, 0, tol);
    std::vector<SZona> zone;
    // An end zone with no height is left out of the list, so the middle zone's index depends on
    // it. For 3 m with a lower zone of 0.5 and no upper one, at 0.001 m per unit, the list is 500
    // and 2500: nA comes from entry 0, n from entry 1, and nB is 0.
    if (imaA) zone.push_back({hA, etaza.m_dRazmakA / m});
    zone.push_back({ukupno - (imaA ? hA : 0) - (imaB ? hB : 0), etaza.m_dRazmak / m});
    if (imaB) zone.push_back({hB, etaza.m_dRazmakB / m});
    const std::vector<int> brojevi = BrojeviNaLiniji(zone);
    nA = imaA ? brojevi[0] : 0;
    n = brojevi[imaA ? 1 : 0];
    nB = imaB ? brojevi.back() : 0;
}
