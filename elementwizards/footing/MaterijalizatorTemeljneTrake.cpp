/*
 * Turns the data of a strip footing into drawing entities. Lengths held in metres are divided by
 * the metres per drawing unit, laid out in the footing's own plane and mapped into the drawing by
 * m_transform. The formwork outlines and their dimensions go into model space at once, while
 * positions, bars and series are gathered in m_plan and created only by Primeni. Bars and series
 * with the same mark share one position through m_pozicije, so the first call with a mark settles
 * it. The dimensions of the bars wait in m_kote, because they need the ids that the applied plan
 * returns.
 */
#include "elementwizards/footing/MaterijalizatorTemeljneTrake.h"

#include "elementwizards/footing/KontekstTemeljneStope.h"
#include "elementwizards/footing/WizardTemeljnaTraka.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbDimension.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "host/Arx.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"

#include <cmath>
#include <numbers>
#include <utility>

// Read when a mark is looked up, when a position is planned and when the current formwork is set
// at the end, so it must not change between planning and Primeni.
CId gIdOplataTemeljnaTraka;

namespace
{
constexpr const char* kIzvor = "KomandaTemeljnaTrakaWizard";
// The side view starts this far (metres) right of the cross section; the wall stub is this high.
constexpr double kRazmakPogleda = 0.45;
constexpr double kVisinaZida = 0.25;

// An open polyline through the points, pieces of no length left out.
CPoliLinija3d Kroz(const std::vector<std::pair<double, double>>& tacke)
{
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d p;
    for (size_t i = 1; i < tacke.size(); ++i)
    {
        const CTacka a(tacke[i - 1].first, tacke[i - 1].second, 0), b(tacke[i].first, tacke[i].second, 0);
        // Neighbouring points can coincide: with the wall at the edge (x = 0) and no slope (d =
        // 0), the points (x, c + d) and (0, c) are the same one.
        if (a.IsEqual(b, tol)) continue;
        p.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol);
    }
    return p;
}

CTacka Preslikaj(CTacka t, const CTransform& T)
{
    t.Transformisi(T);
    return t;
}

CVektor Preslikaj(CVektor v, const CTransform& T)
{
    v.Transformisi(T);
    return v;
}

// Works on its own copy, so the caller's polyline can be raised again from the same starting
// height.
CPoliLinija3d Pomerena(CPoliLinija3d p, double dy)
{
    CTransform T;
    T.Transliraj(CVektor(0, dy, 0));
    p.Transformisi(T);
    return p;
}

// Model space of the working drawing, open for writing; null when it does not open.
AcDbBlockTableRecord* ModelZaPisanje()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbBlockTable* blokovi = nullptr;
    if (!db || db->getBlockTable(blokovi, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbBlockTableRecord* model = nullptr;
    if (blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite) != Acad::eOk) model = nullptr;
    // The block table is needed only for the lookup and is closed on both outcomes. The returned
    // record stays open, and the caller has to close it.
    blokovi->close();
    return model;
}
} // namespace

// Without a document that opens, metres per unit and scale keep their initial 1.0.
CMaterijalizatorTemeljneTrake::CMaterijalizatorTemeljneTrake(CWizardTemeljnaTraka* podaci)
    : m_pPodaci(podaci), m_transform(CTransform::GetConvert2dTo3d())
{
    CBaseManager mgr;
    CId id;
    if (CDokument::exists(mgr, id))
        if (TOtvoreno<const CDokument> dokument(mgr, id); dokument)
        {
            m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
            m_dRazmera = dokument->GetRazmera();
        }
}

bool CMaterijalizatorTemeljneTrake::PoveziSaWizardom(CBaseManager& mgr)
{
    if (!m_pPodaci) return false;
    m_idWizard = CWizard::NadjiIliDodaj(mgr, *m_pPodaci);
    return !m_idWizard.IsNull();
}

// The gap of the bar dimension style times the scale, turned into drawing units: a gap of 2 at
// scale 50 with 0.5 metres per unit gives 2 × 50 / 0.5 = 200. It is 0 when the metres per unit are
// not positive.
double CMaterijalizatorTemeljneTrake::Razmak() const
{
    const double D = CEntityDrawSettings::GetKotnaLinija(Sipka, tiSipka).m_dZazor;
    return m_dMetaraPoJedinici > 0 ? D * m_dRazmera / m_dMetaraPoJedinici : 0.0;
}

std::vector<CPoliLinija3d> CMaterijalizatorTemeljneTrake::KontureOplate() const
{
    std::vector<CPoliLinija3d> konture;
    // No data or a metres-per-unit value that is not positive gives an empty list, which also
    // keeps the divisions below defined.
    if (!m_pPodaci || !(m_dMetaraPoJedinici > 0)) return konture;
    const CWizardTemeljnaTraka& D = *m_pPodaci;
    const double k = m_dMetaraPoJedinici;
    const double a = D.m_dSirina / k, L = D.m_dDuzina / k, c = D.m_dVisina / k, d = D.m_dVisinaNagiba / k;
    const double x = D.m_dPolozajZida / k, b = D.m_dSirinaZida / k, z = kVisinaZida / k;
    // Runs from the top left of the wall stub down around the base and back up to the top right;
    // the outline stays open across the top of the wall.
    if (D.m_bPrikaziPoprecniPresek)
        konture.push_back(Kroz({{x, c + d + z},
                                {x, c + d},
                                {0, c},
                                {0, 0},
                                {a, 0},
                                {a, c},
                                {x + b, c + d},
                                {x + b, c + d + z}}));
    if (D.m_bPrikaziPoduzniPresek)
    {
        // Left edge of the side view. With a width of 1.2 m and 0.01 metres per unit it lies at
        // (1.2 + 0.45) / 0.01 = 165.
        const double e = (D.m_dSirina + kRazmakPogleda) / k;
        // The side view is three stacked open outlines: base, slope and wall stub. With d = 0 the
        // upright pieces of the second have no length, and Kroz leaves only its horizontal line.
        konture.push_back(Kroz({{e, c}, {e, 0}, {e + L, 0}, {e + L, c}}));
        konture.push_back(Kroz({{e, c + d}, {e, c}, {e + L, c}, {e + L, c + d}}));
        konture.push_back(Kroz({{e, c + d + z}, {e, c + d}, {e + L, c + d}, {e + L, c + d + z}}));
    }
    return konture;
}

bool CMaterijalizatorTemeljneTrake::NacrtajOplatu() const
{
    std::vector<CPoliLinija3d> konture = KontureOplate();
    // The outlines are this call's own list, so mapping them in place changes nothing that is
    // stored.
    for (CPoliLinija3d& p : konture)
        p.Transformisi(m_transform);
    return MaterijalizujPolilinije(konture);
}

bool CMaterijalizatorTemeljneTrake::MaterijalizujPolilinije(const std::vector<CPoliLinija3d>& poli)
{
    return SKontekstTemeljneStope::DodajPoliLinijeUModel(poli);
}

// Collects the dimensions in the footing's plane first and opens model space only afterwards, so
// the record is held open just while they are appended.
void CMaterijalizatorTemeljneTrake::KotirajOplatu() const
{
    if (!m_pPodaci || !(m_dMetaraPoJedinici > 0)) return;
    const CWizardTemeljnaTraka& D = *m_pPodaci;
    const double k = m_dMetaraPoJedinici;
    const double a = D.m_dSirina / k, L = D.m_dDuzina / k, c = D.m_dVisina / k, d = D.m_dVisinaNagiba / k;
    const double x = D.m_dPolozajZida / k, b = D.m_dSirinaZida / k;
    // h is the top of the wall stub, so the horizontal dimensions clear the whole outline. g is
    // 0.3 m in drawing units, or 30 at 0.01 metres per unit.
    const double h = c + d + kVisinaZida / k, g = 0.3 / k;
    struct SKotaOplate
    {
        double ugao;
        CTacka p1, p2, linija;
    };
    std::vector<SKotaOplate> kote;
    const double uspravno = std::numbers::pi / 2;
    if (D.m_bPrikaziPoprecniPresek)
    {
        // The overall width sits two gaps above the outline and the chain of x, b and the
        // remainder one gap above, so the two rows do not overlap.
        kote.push_back({0, CTacka(0, h, 0), CTacka(a, h, 0), CTacka(a / 2, h + 2 * g, 0)});
        kote.push_back({0, CTacka(0, h, 0), CTacka(x, h, 0), CTacka(x / 2, h + g, 0)});
        kote.push_back({0, CTacka(x, h, 0), CTacka(x + b, h, 0), CTacka(x + b / 2, h + g, 0)});
        kote.push_back({0, CTacka(x + b, h, 0), CTacka(a, h, 0), CTacka((x + b + a) / 2, h + g, 0)});
        kote.push_back({uspravno, CTacka(0, 0, 0), CTacka(0, c, 0), CTacka(-g, c / 2, 0)});
        // A footing without a slope has no rise to measure.
        if (CToler::Veci(d, 0.0, CToler::gDefltTol))
            kote.push_back({uspravno, CTacka(0, c, 0), CTacka(0, c + d, 0), CTacka(-g, c + d / 2, 0)});
    }
    if (D.m_bPrikaziPoduzniPresek)
    {
        const double e = (D.m_dSirina + kRazmakPogleda) / k;
        kote.push_back({0, CTacka(e, h, 0), CTacka(e + L, h, 0), CTacka(e + L / 2, h + g, 0)});
    }
    AcDbBlockTableRecord* model = ModelZaPisanje();
    if (!model) return;
    const AcDbObjectId stil = CEntityStoreUtils::GetIdStilDimenz(D.m_strStilKoteOplate);
    const AcGeMatrix3d T = m_transform.GetAcGeMatrix3d();
    for (const SKotaOplate& s : kote)
    {
        auto* kota = new AcDbRotatedDimension(s.ugao, s.p1.GetAcGePoint(), s.p2.GetAcGePoint(),
                                              s.linija.GetAcGePoint(), nullptr, stil);
        // Built along the axes of the footing's plane and only then mapped, so the angles 0 and 90
        // degrees follow any rotation in the map.
        kota->transformBy(T);
        AcDbObjectId id;
        // Until the append succeeds the dimension belongs to this function and has to be deleted
        // here. Afterwards the database owns it and it is only closed. The first refusal ends the
        // loop, and the dimensions already added stay.
        if (model->appendAcDbEntity(id, kota) != Acad::eOk)
        {
            delete kota;
            break;
        }
        kota->close();
    }
    model->close();
}

// Answers from m_pozicije first, so a mark is searched for or planned only once. The shape,
// geometry and way back passed in matter only when a new position is planned; a position that is
// known or found keeps its own.
CMaterijalizatorTemeljneTrake::SPozicija
CMaterijalizatorTemeljneTrake::Pozicija(int redniBroj, const APodaciOblikSipke& oblik, const CString& oblArm,
                                        const CGeometrijaSipke& geometrija, const CTransform& nazad)
{
    if (auto it = m_pozicije.find(redniBroj); it != m_pozicije.end()) return it->second;
    SPozicija p;
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> oplata(mgr, gIdOplataTemeljnaTraka);
        if (!oplata) gfnAssertFailed("pOplata", kIzvor, __LINE__);
        // The unique_ptr frees the array at the end of the block. The loop stops at the first
        // position with the mark.
        std::unique_ptr<AObjectIdArray> lista(oplata->ObjectArrayR(0));
        for (int i = 0; lista && i < lista->BrojElemenata() && p.postojeca.IsNull(); ++i)
            if (TOtvoreno<const CPozicijaSipke> poz(mgr, lista->DajId(i));
                poz && poz->GetRedniBroj() == redniBroj)
                p.postojeca = lista->DajId(i);
    }
    if (p.postojeca.IsNull())
    {
        auto nova = std::make_unique<CPozicijaSipke>();
        nova->SetGeometrijuSipke(geometrija);
        nova->SetUzengija(oblik.m_bKaoUzengija ? 1 : 0);
        nova->SetTipKuke(1, oblik.m_eKukaPocetak);
        nova->SetTipKuke(2, oblik.m_eKukaKraj);
        nova->SetStrCelik(m_pPodaci->m_strCelik);
        nova->SetStrOblArm(oblArm);
        nova->SetStvoriteljskuTr(nazad);
        // The plan takes ownership of the position and returns its index, which stands in for an
        // id until the plan is applied.
        p.planirana = m_plan.DodajPozicijuSaBrojem(gIdOplataTemeljnaTraka, std::move(nova), redniBroj);
    }
    m_pozicije[redniBroj] = p;
    return p;
}

// A planned position is addressed by its index, an existing one by its id. List 0 receives the
// drawn bars and list 1 the series.
int CMaterijalizatorTemeljneTrake::DodajUPoziciju(const SPozicija& p, int lista,
                                                  std::unique_ptr<S4Entity> entitet)
{
    return p.planirana >= 0 ? m_plan.DodajEntitet(p.planirana, lista, std::move(entitet))
                            : m_plan.DodajEntitet(p.postojeca, lista, std::move(entitet));
}

namespace
{
// The bar geometry of a polyline already in the drawing, moved to its canonical place, and the
// way back.
CGeometrijaSipke Kanonska(const CPoliLinija3d& poli, const CVektor& normala, CTransform& nazad)
{
    const CToler& tol = CToler::gDefltTol;
    CGeometrijaSipke geometrija(poli);
    // A straight line does not determine a plane, so its normal has to be given; a bent bar has
    // one from its own shape.
    if (poli.DaLiJeLinija(tol)) geometrija.SetNormala(normala, tol);
    CTransform kanonski;
    geometrija.GetTransformacijuUkanonskiPolozaj(kanonski, tol);
    // The way back is the inverse of the canonical move, so it is taken from a copy; the move
    // itself is still needed for the geometry below.
    nazad = kanonski;
    nazad.InvertujTransformaciju();
    geometrija.Transformisi(kanonski);
    return geometrija;
}
} // namespace

// The returned index is negative when the plan does not take the bar. Such a bar is not kept in
// m_lokalne, and KotirajSipke passes over it.
int CMaterijalizatorTemeljneTrake::NapraviSipku(const APodaciOblikSipke& oblik, const CPoliLinija3d& poli,
                                                int redniBroj, int kolicina, const CString& oblArm,
                                                const CString& stilKote, int vrsta)
{
    CPoliLinija3d uCrtezu = poli;
    uCrtezu.Transformisi(m_transform);
    CTransform nazad;
    // The normal is the footing's Z axis mapped like the polyline, so straight bars keep the right
    // plane when the map turns the footing in space.
    const CGeometrijaSipke geometrija = Kanonska(uCrtezu, Preslikaj(CVektor::zVektor, m_transform), nazad);

    std::unique_ptr<ASipka> sipka;
    // A representative is given its geometry and hooks directly, while a plain bar gets only its
    // transform here and takes its place under the position.
    if (vrsta == 2)
    {
        auto reprezent = std::make_unique<CReprezent>();
        reprezent->SetPodatkeReprezenta(geometrija, oblik.m_eKukaPocetak, oblik.m_eKukaKraj);
        sipka = std::move(reprezent);
    }
    else
        sipka = std::make_unique<CSipka>();
    sipka->SetTipPokazivaca(1, 0);
    sipka->SetTipPokazivaca(2, 0);
    sipka->SetKomentar(L"");
    sipka->SetKolicina(kolicina);
    sipka->SetObostrano(0);
    sipka->SetSpecifikacija(0);
    sipka->SetTransform(nazad);
    sipka->SetPrikazZaobljen(oblik.m_bKaoUzengija ? 1 : 0);
    sipka->SetWizard(m_idWizard);
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, stilKote, (EPodRazredStilaKotiranja)0);

    const SPozicija p = Pozicija(redniBroj, oblik, oblArm, geometrija, nazad);
    const int e = DodajUPoziciju(p, 0, std::move(sipka));
    // Kept unmapped on purpose: extents taken in the footing's plane follow its own axes, even
    // when the map rotates the footing.
    if (e >= 0) m_lokalne[e] = poli;
    return e;
}

// Adds to m_kote only; the dimension entity is made in Primeni. When none of the bars is known,
// nothing is added.
void CMaterijalizatorTemeljneTrake::KotirajSipke(const std::vector<int>& sipke, double udeo, double pomak,
                                                 const CString& stilKote)
{
    SKota k;
    for (int e : sipke)
    {
        const auto it = m_lokalne.find(e);
        if (it == m_lokalne.end()) continue;
        const CGabarit& g = it->second.GetGabarit();
        // With extents from x = 10 to 110, bottom at y = 5 and udeo 0.65, the point is (75, 5).
        // With a label distance of 4 and pomak -8 the text goes to y = 5 - 32 = -27.
        const CTacka P(g.GetMinTeme().GetX() + udeo * g.GetDeltaX(), g.GetMinTeme().GetY(), 0);
        k.entiteti.push_back(e);
        k.tacke.push_back(Preslikaj(P, m_transform));
        // Overwritten for each bar, so the last known one places the text.
        k.tekst = Preslikaj(CTacka(P.GetX(), P.GetY() + Razmak() * pomak, 0), m_transform);
    }
    if (k.entiteti.empty()) return;
    k.pravac = Preslikaj(CVektor(1, 0, 0), m_transform);
    k.stil = stilKote;
    m_kote.push_back(std::move(k));
}

// Makes nothing when the series line has fewer than two vertices or its ends coincide, since no
// direction could be worked out.
void CMaterijalizatorTemeljneTrake::NapraviSeriju(const APodaciOblikSipke& oblik, int redniBroj,
                                                  const CLinijaSerije& linija, const CPoliLinija3d& poli,
                                                  const CString& oblArm, double pomak, double,
                                                  const CString& stilPoprecni, const CString& stilPoduzni)
{
    const CToler& tol = CToler::gDefltTol;
    CLinijaSerije l = linija;
    const CPoliLinija3d& p = l.GetPoli3d();
    if (p.BrojCvorova() < 2) return;
    CTacka prvi = p.GetCvor(0), poslednji = p.GetCvor(p.BrojCvorova() - 1);
    // Ordering the ends from left to right makes the sign of pomak dependable: for a level line,
    // negative is below and positive above, whichever way it was drawn. On an upright line the
    // given order stays.
    if (poslednji.GetX() < prvi.GetX()) std::swap(prvi, poslednji);
    CVektor v(prvi, poslednji);
    if (v.IsNull(tol)) return;
    v.Normalizuj(tol);
    // Across the series: turned by -90 degrees for a negative offset, by +90 otherwise.
    const CVektor preko = pomak < 0 ? CVektor(v.GetY(), -v.GetX(), 0) : CVektor(-v.GetY(), v.GetX(), 0);
    // Set while the line is still in the footing's plane, so that the mapping on the next step
    // carries the reference point along with it.
    l.SetRefTackuKotneLinije(prvi + preko * (Razmak() * std::fabs(pomak)), 1, tol);
    l.Transformisi(m_transform);

    CPoliLinija3d uCrtezu = poli;
    uCrtezu.Transformisi(m_transform);
    CTransform nazad;
    const CGeometrijaSipke geometrija = Kanonska(uCrtezu, Preslikaj(CVektor::zVektor, m_transform), nazad);
    // If a drawn bar has already used this mark, its position is reused and the geometry worked
    // out here goes unused.
    const SPozicija poz = Pozicija(redniBroj, oblik, oblArm, geometrija, nazad);

    // Measured on the line as given, before mapping. No height means the bars are seen end-on and
    // the cross-section series and style apply.
    const bool bezVisine = CToler::Jednaki(linija.GetDuzinaVisine(), 0.0, tol);
    std::unique_ptr<AKonstSerijaPresek> serija;
    if (bezVisine)
        serija = std::make_unique<CKonstSerijaUpoprecnomPreseku>();
    else
        serija = std::make_unique<CKonstSerijaUpoduznomPreseku>();
    serija->SetSpecifikacija(1);
    serija->SetObostrano(0);
    serija->SetStilKotiranja(bezVisine ? stilPoprecni : stilPoduzni);
    serija->SetCrtajKotnuLiniju(1);
    serija->SetLinijaSerije(l);
    serija->SetWizard(m_idWizard);
    DodajUPoziciju(poz, 1, std::move(serija));
}

// Checks first, then formwork, then reinforcement. The marks have to be checked before anything is
// drawn, because the formwork enters model space immediately and is not part of the plan.
bool CMaterijalizatorTemeljneTrake::MaterijalizujTemeljnuTraku(CBaseManager& mgr, const CTacka& tacka)
{
    if (!m_pPodaci || !(m_dMetaraPoJedinici > 0)) return false;
    const CWizardTemeljnaTraka& D = *m_pPodaci;
    // The check tells; it does not stop the creation.
    CProveraVelikihKoordinata::Provera(tacka);
    // A segment of -1 means the transverse bar has no such piece to carry a top series.
    const int s1 = D.m_oblikPoprecne1.m_nSegment1, s2 = D.m_oblikPoprecne1.m_nSegment2;
    const bool pp = D.m_bPrikaziPoprecniPresek, podp = D.m_bPrikaziPoduzniPresek;
    const double k = m_dMetaraPoJedinici;
    const double x = D.m_dPolozajZida / k, a = D.m_dSirina / k, b = D.m_dSirinaZida / k;
    const CToler& tol = CToler::gDefltTol;
    // A top series also needs room beside the wall. With a = 120, x = 80 and b = 40 the remainder
    // is 0, so the second one is left out of the cross section.
    const bool gornja1 = s1 != -1 && !CToler::Jednaki(x, 0.0, tol);
    const bool gornja2 = s2 != -1 && !CToler::Jednaki(a - x - b, 0.0, tol);

    // A series that will be made without its mark is an internal fault: nothing is made.
    if (D.m_bPrikaziArmaturu)
    {
        // The conditions mirror those under which bars and series are made further down; a change
        // to one has to be made in the other.
        std::vector<std::pair<const wchar_t*, int>> potrebni;
        if (pp || podp) potrebni.push_back({L"transverse set 1", D.m_serijaPoprecna1.m_nRedniBroj});
        if ((pp || podp) && D.m_bDrugaPoprecna)
            potrebni.push_back({L"transverse set 2", D.m_serijaPoprecna2.m_nRedniBroj});
        if (pp || podp) potrebni.push_back({L"bottom series", D.m_serijaPoduznaDonja.m_nRedniBroj});
        if ((podp && s1 != -1) || (pp && gornja1))
            potrebni.push_back({L"top series 1", D.m_serijaPoduznaGornja1.m_nRedniBroj});
        if (pp && gornja2) potrebni.push_back({L"top series 2", D.m_serijaPoduznaGornja2.m_nRedniBroj});
        for (const auto& [ime, broj] : potrebni)
            if (broj < 1)
            {
                acutPrintf(L"\nStrip footing: the %s has no bar mark (%d); nothing is created.\n", ime, broj);
                return false;
            }
    }

    // A link made by an earlier call to PoveziSaWizardom is kept.
    if (m_idWizard.IsNull() && !PoveziSaWizardom(mgr)) return false;
    if (D.m_bPrikaziOplatu)
    {
        NacrtajOplatu();
        if (D.m_bKoteOplate) KotirajOplatu();
    }
    if (!D.m_bPrikaziArmaturu) return true;

    const CPodaciSerijeUzn &t1 = D.m_serijaPoprecna1, &t2 = D.m_serijaPoprecna2;
    const CPodaciSerijePoduzne &dd = D.m_serijaPoduznaDonja, &g1 = D.m_serijaPoduznaGornja1,
                               &g2 = D.m_serijaPoduznaGornja2;
    if (pp)
    {
        std::vector<int> sipke{NapraviSipku(D.m_oblikPoprecne1, t1.m_poliLinijaSipke, t1.m_nRedniBroj,
                                            t1.m_nBrojKomada, t1.m_strOblArm, D.m_strStilSipkePP, 2)};
        if (D.m_bDrugaPoprecna)
            sipke.push_back(NapraviSipku(D.m_oblikPoprecne2, t2.m_poliLinijaSipke, t2.m_nRedniBroj,
                                         t2.m_nBrojKomada, t2.m_strOblArm, D.m_strStilSipkePP, 2));
        // The text goes three label distances above when there is no first top segment, otherwise
        // eight below.
        if (D.m_bKotePoprecnogPreseka) KotirajSipke(sipke, 0.65, s1 == -1 ? 3 : -8, D.m_strStilSipkePP);
    }
    if (podp)
    {
        const int donja = NapraviSipku(D.m_oblikPoduzneDonje, dd.m_poliLinijaSipke, dd.m_nRedniBroj,
                                       dd.m_nUkupnoSipki, dd.m_strOblArm, D.m_strStilSipkePodP, 1);
        if (D.m_bKotePoduznogPreseka) KotirajSipke({donja}, 0.77, -4, D.m_strStilSipkePodP);
    }
    // The top longitudinal bars in the side view, drawn once for each different height.
    if (podp && s1 != -1)
    {
        const CPoliLinija3d& l1 = g1.m_linijaSerije.GetPoli3d();
        const double len1 = l1.Duzina(), len2 = g2.m_linijaSerije.GetPoli3d().Duzina();
        // The bar polylines are raised to the level where the first top series starts; p2 uses the
        // same level as p1.
        const double y0 = l1.BrojCvorova() > 0 ? l1.GetCvor(0).GetY() : 0.0;
        const CPoliLinija3d p1 = Pomerena(g1.m_poliLinijaSipke, y0), p2 = Pomerena(g2.m_poliLinijaSipke, y0);
        // Bars from both slopes go under the mark of the first top series in this view; the mark
        // of the second is used only in the cross section.
        const auto sipka = [&](const CPoliLinija3d& p, int kolicina)
        {
            return NapraviSipku(D.m_oblikPoduzneGornje, p, g1.m_nRedniBroj, kolicina, g1.m_strOblArm,
                                D.m_strStilSipkePodP, 1);
        };
        // Each bar of a series line's first segment, raised along its slope.
        const auto poSegmentu = [&](const CPodaciSerijePoduzne& s, const CPoliLinija3d& p, double ugao,
                                    double len, int kolicina, std::vector<int>& sipke)
        {
            // Only the first segment of the line is used. The rise of a bar is the sine of the
            // slope times the line's length times the bar's parameter: 30 degrees, length 2 and
            // parameter 0.5 give 0.5.
            const OCArray<CSegmentLinijeSerije>& segmenti = s.m_linijaSerije.GetSegmenteLS();
            if (segmenti.GetSize() == 0) return;
            const CSegmentLinijeSerije& segment = segmenti[0];
            for (int i = 0; i < segment.GetBrojKomada(); ++i)
                sipke.push_back(sipka(
                    Pomerena(p, std::sin(ugao) * len * segment.GetParametarNaKomJeSipka(i, 1)), kolicina));
        };
        std::vector<int> sipke;
        const int tip = D.m_oblikPoprecne1.GetTipOblika();
        // On a flat top all bars fall on one line, so a single bar carries the whole quantity: 5
        // and 4 give 9, but 5 for a closed shape, where the second series is not added.
        if (CToler::Jednaki(D.m_dVisinaNagiba, 0.0, tol))
            sipke.push_back(
                sipka(p1, g1.m_nUkupnoSipki +
                              (tip == etoZatvoren || tip == etoZatvorenSPreklopom ? 0 : g2.m_nUkupnoSipki)));
        else if (s2 == -1 || CToler::Jednaki(len1, len2, tol))
            poSegmentu(g1, p1, D.m_dUgaoNagiba1, len1, s2 == -1 ? 1 : 2, sipke);
        else
        {
            // Slopes of different lengths put their bars at different heights, so both sets are
            // drawn with quantity 1. With equal lengths the branch above draws one set and counts
            // each bar twice.
            poSegmentu(g1, p1, D.m_dUgaoNagiba1, len1, 1, sipke);
            poSegmentu(g2, p2, D.m_dUgaoNagiba2, len2, 1, sipke);
        }
        if (D.m_bKotePoduznogPreseka) KotirajSipke(sipke, 0.65, 6, D.m_strStilSipkePodP);
    }
    if (pp)
    {
        // Series follow the drawn bars, so marks used by both already have their position. The
        // bottom dimension line goes below the series and the top ones above.
        NapraviSeriju(D.m_oblikPoduzneDonje, dd.m_nRedniBroj, dd.m_linijaSerije, dd.m_poliLinijaSipke,
                      dd.m_strOblArm, -2.2, 0.3, D.m_strStilSerijePP, L"");
        if (gornja1)
            NapraviSeriju(D.m_oblikPoduzneGornje, g1.m_nRedniBroj, g1.m_linijaSerije, g1.m_poliLinijaSipke,
                          g1.m_strOblArm, 2.2, 0.3, D.m_strStilSerijePP, L"");
        if (gornja2)
            NapraviSeriju(D.m_oblikPoduzneGornje, g2.m_nRedniBroj, g2.m_linijaSerije, g2.m_poliLinijaSipke,
                          g2.m_strOblArm, 2.2, 0.7, D.m_strStilSerijePP, L"");
    }
    if (podp)
    {
        NapraviSeriju(D.m_oblikPoprecne1, t1.m_nRedniBroj, t1.m_linijaSerije, t1.m_poliLinijaSipke,
                      t1.m_strOblArm, -2.2, 0.3, D.m_strStilSerijePoprecnePodP, D.m_strStilSerijePoduznePodP);
        // The second set is pushed out to 6 label distances, clear of the first at 2.2.
        if (D.m_bDrugaPoprecna)
            NapraviSeriju(D.m_oblikPoprecne2, t2.m_nRedniBroj, t2.m_linijaSerije, t2.m_poliLinijaSipke,
                          t2.m_strOblArm, -6.0, 0.4, D.m_strStilSerijePoprecnePodP,
                          D.m_strStilSerijePoduznePodP);
    }
    return Primeni(mgr);
}

// Applies the plan, then makes the bar dimensions. A refused plan ends here, before the current
// formwork is changed or any dimension is made.
bool CMaterijalizatorTemeljneTrake::Primeni(CBaseManager& mgr)
{
    const CPlanKreiranja::SRezultat rezultat = m_plan.Primeni(mgr);
    if (!rezultat) return false;
    // The chosen formwork becomes the current one.
    if (!rezultat.entiteti.empty())
    {
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<CDokument> d(mgr, idDokumenta, true); d) d->SetTekucaOplata(gIdOplataTemeljnaTraka);
    }
    for (const SKota& s : m_kote)
    {
        auto* kota = new CKota;
        CId id;
        // A refused dimension is still owned here, so it is deleted and the remaining ones are
        // tried; the result stays true.
        if (!mgr.addent(id, kota, L"*Model_Space"))
        {
            delete kota;
            continue;
        }
        kota->SetStilKotiranja(s.stil);
        kota->SetKlasaStilaKotiranja(Sipka);
        // Planned indices become real ids through the result list; an index outside it is skipped.
        for (size_t i = 0; i < s.entiteti.size(); ++i)
            if (s.entiteti[i] >= 0 && s.entiteti[i] < (int)rezultat.entiteti.size())
                kota->AddEntity(rezultat.entiteti[s.entiteti[i]], s.tacke[i]);
        kota->SetPolozajTeksta(s.tekst.GetAcGePoint());
        kota->SetPravacTeksta(s.pravac.GetAcGeVector());
        // Linked last, once the entities, text position and direction are set.
        kota->ManageLinkToEntity(&mgr, true);
        mgr.closeent(kota);
    }
    return true;
}
