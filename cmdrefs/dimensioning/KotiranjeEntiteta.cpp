/*
 * Picks the placed entities that one dimension may hold, groups their fence crossings, computes
 * how the texts stack, and writes the finished dimension to the drawing. CIzborEntitetaKote
 * filters entities one at a time, and its ids and points can be passed to GrupisiPreseke. Each
 * group becomes a candidate CKota in memory, styled by its first entity, and GrupeSeSpajaju tries
 * whether such candidates merge. NapraviKotu then copies a candidate into a new CKota and hands
 * that to a creation plan. Entities and the document are opened only in short scopes, so that
 * nothing is still open when the plan is applied.
 */
#include "cmdrefs/dimensioning/KotiranjeEntiteta.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Prava.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/PodaciFunkcionalnosti.h"
#include "settings/Funkcionalnost.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
// An entity that is not a bar fails the cast and counts as no spiral.
bool JeSpirala(const AInstanca& e)
{
    auto* sipka = dynamic_cast<const ASipka*>(&e);
    return sipka && sipka->GetGeometrijuSipke().GetTip() == tgsSpirala;
}

// The result of exists is not looked at: without a document the id stays as constructed, and the
// callers test the opened document instead.
CId IdDokumenta(const CBaseManager& mgr)
{
    CId id;
    CDokument::exists(mgr, id);
    return id;
}

// 1 only for a stirrup bar while the setting for separate stirrup styles is on, otherwise 0, the
// plain subclass.
int PodRazred(const AInstanca& e)
{
    auto* sipka = dynamic_cast<const ASipka*>(&e);
    return CFunkcionalnost::getR().m_Generalno.DajOdvojenPoslKoriscenUzengija() && sipka &&
                   sipka->JeUzengija()
               ? 1
               : 0;
}
} // namespace

// The preset entity skips the tests of Prihvatljiv and gets no point. Entiteti() is then one
// longer than Tacke(), and point i belongs to entity i + 1.
CIzborEntitetaKote::CIzborEntitetaKote(CBaseManager& mgr, const CId& zadati) : m_mgr(mgr), m_idZadati(zadati)
{
    if (zadati.IsNull()) return;
    bool spirala = false;
    if (TOtvoreno<const AInstanca> e{mgr, zadati})
    {
        m_bKlasaZadata = e->KlasaStilaKotiranja(&m_eKlasa);
        spirala = JeSpirala(*e);
    }
    m_ids.Add(zadati);
    m_eRezultat = spirala ? erSpirala : erObicno;
    // Set whatever KlasaStilaKotiranja returned. If the preset cannot be opened, the class stays
    // at its initial Sipka and only bars may join.
    m_bKlasaZadata = true;
}

// Changes no state, so a refused offer leaves the selection as it was. Of repeated ids only the
// preset one is refused here; an entity taken by an earlier offer is not recognised. The spiral
// flag is written only once the kind and class tests have passed.
bool CIzborEntitetaKote::Prihvatljiv(const CId& id, bool& spirala) const
{
    if (id.IsNull() || id == m_idZadati) return false;
    TOtvoreno<const AInstanca> e{m_mgr, id};
    EKlasaStilaKotiranja klasa = Sipka;
    if (!e || !e->KlasaStilaKotiranja(&klasa)) return false;
    if (klasa == MontArm)
    {
        auto* m = dynamic_cast<const CMontaznaArmatura*>(e.get());
        if (!m || (m->DajVrstu() != 2 && m->DajVrstu() != 3)) return false;
    }
    if (klasa == PoprecniPresek) return false;
    if (klasa == Mreza && e->TipInstance() == tiMreza) return false;
    // The class binds as soon as a preset or a first taken entity has fixed it; before that any
    // class left by the tests above may start the dimension.
    if ((m_bKlasaZadata || m_ids.GetSize() > 0) && klasa != m_eKlasa) return false;
    spirala = JeSpirala(*e);
    // After a spiral nothing joins; a spiral joins no other bar.
    if (m_ids.GetSize() > 0 && (m_eRezultat == erSpirala || spirala)) return false;
    return true;
}

void CIzborEntitetaKote::Uzmi(const CId& id, const CTacka& tacka, bool spirala)
{
    // With a preset entity m_ids is not empty, so the class and result set by the constructor
    // stand.
    if (m_ids.GetSize() == 0)
    {
        TOtvoreno<const AInstanca> e{m_mgr, id};
        if (e) e->KlasaStilaKotiranja(&m_eKlasa);
        m_eRezultat = spirala ? erSpirala : erObicno;
    }
    m_ids.Add(id);
    m_tacke.Add(tacka);
}

bool CIzborEntitetaKote::PonudiUTacki(const CId& id, const CTacka& tacka)
{
    bool spirala = false;
    if (!Prihvatljiv(id, spirala)) return false;
    // Only bars gather several entities at a point.
    if (m_eKlasa != Sipka && m_ids.GetSize() > 0) return false;
    // The geometry is fetched only after the cheaper tests of kind and class have passed.
    CGeometrijaInstance g;
    if (TOtvoreno<const AInstanca> e{m_mgr, id}) e->DajGeometrijuInstance(g);
    if (!g.PripadaTacka(tacka)) return false;
    Uzmi(id, tacka, spirala);
    return true;
}

bool CIzborEntitetaKote::PonudiNaOgradi(const CId& id, const CDuz& ograda, const OCArray<CId>& iskljuceni)
{
    for (int i = 0; i < iskljuceni.GetSize(); ++i)
        if (iskljuceni[i] == id) return false;
    bool spirala = false;
    if (!Prihvatljiv(id, spirala)) return false;
    // On a fence meshes gather as well as bars; with any other class the first entity taken
    // remains the only one.
    if (m_eKlasa != Sipka && m_eKlasa != Mreza && m_ids.GetSize() > 0) return false;
    CGeometrijaInstance g;
    if (TOtvoreno<const AInstanca> e{m_mgr, id}) e->DajGeometrijuInstance(g);
    OCArray<CTacka> preseci;
    if (!g.PresecaDuz(ograda, &preseci) || preseci.GetSize() == 0) return false;
    // An entity the fence crosses several times, such as a bent bar, is taken once, with the first
    // point reported.
    Uzmi(id, preseci[0], spirala);
    return true;
}

// Pairs ids[i] with tacke[i] and stops at the shorter array. Points A, B, A give two groups: A
// with entities 0 and 2, then B with entity 1. A point is compared with the first point of a
// group, not with later members, so a chain of near points does not stretch the group.
std::vector<SGrupaPreseka> GrupisiPreseke(const OCArray<CId>& ids, const OCArray<CTacka>& tacke)
{
    std::vector<SGrupaPreseka> grupe;
    const CToler& tol = CToler::gDefltTol;
    for (int i = 0; i < ids.GetSize() && i < tacke.GetSize(); ++i)
    {
        auto it = std::find_if(grupe.begin(), grupe.end(),
                               [&](const SGrupaPreseka& g) { return g.tacka.IsEqual(tacke[i], tol); });
        if (it == grupe.end())
        {
            grupe.push_back({});
            // Taken anew because push_back may have moved the vector's storage and invalidated the
            // iterator.
            it = grupe.end() - 1;
            it->tacka = tacke[i];
        }
        it->ids.Add(ids[i]);
    }
    return grupe;
}

void SortirajOdTeksta(std::vector<SGrupaPreseka>& grupe, const CTacka& T)
{
    // The comparison must stay a strict one: with >= equal distances would break the ordering that
    // the sort requires.
    std::stable_sort(grupe.begin(), grupe.end(),
                     [&T](const SGrupaPreseka& a, const SGrupaPreseka& b)
                     { return CTacka::OdstojanjeTacaka(a.tacka, T) > CTacka::OdstojanjeTacaka(b.tacka, T); });
}

double RazmakRedova(CBaseManager& mgr, EKlasaStilaKotiranja klasa)
{
    const double h = CEntityDrawSettings::GetTekstKote(klasa, tiNema).VisinaKote();
    TOtvoreno<const CDokument> d{mgr, IdDokumenta(mgr)};
    if (!d) return h;
    // Two format lines are assumed for classes other than bars, and for bars when the style list
    // is missing or empty.
    int n = 2;
    if (klasa == Sipka)
        if (auto* lista =
                dynamic_cast<const CKonfigListaStilaKote_Sipka*>(d->GetStilKoteR().ConfigListR(Sipka));
            lista && lista->Count() > 0)
        {
            // A default style name not found in the list falls back to the first style, which
            // exists because Count was tested.
            const int i = std::max(0, lista->Find(d->GetStilKoteR().DajDefaultNazivStila(Sipka, 0)));
            const CPodaciStilaKote_Sipka& stil = lista->DataSetR(i);
            // Counts the formats that have items, 0 to 2. With none the spacing is one text
            // height.
            n = (stil.m_kota.m_prviFormat.BrojStavki() > 0) + (stil.m_kota.m_drugiFormat.BrojStavki() > 0);
        }
    const double razmera = d->GetRazmera(), metara = d->GetKolikoJeMetaraACADUnit();
    // Written as a negated comparison so that a NaN is caught too, and no division by zero
    // follows.
    if (!(razmera > 0) || !(metara > 0)) return h;
    // With both formats in use, a height of 0.0025, scale 50 and 0.01 m a unit this gives 3 ·
    // 0.0025 · 50 / 0.01 = 37.5 drawing units.
    return (n + 1) * h * razmera / metara;
}

namespace
{
// The line through P moved by s across d, met along d with the line through P and S: the vector
// from P to the meeting point, turned away from S. False when the lines do not meet.
bool PresekSlaganja(const CTacka& P, const CTacka& S, const CVektor& d, double s, CVektor& korak)
{
    const CToler& tol = CToler::gDefltTol;
    const CVektor dn = d.Normal(tol);
    // The cross product with the z axis turns the direction by 90 degrees in the drawing plane.
    // For P (10, 0), S (0, 0), d (0, 1) and s 2 the moved line is x = 8 and meets the fence at (8,
    // 0).
    const CTacka P1 = P + (CVektor::zVektor * dn) * s;
    int e1 = 0, e2 = 0;
    const CPrava uzTekst(P1, dn, e1), uzOgradu(P, S, e2);
    CTacka X;
    if (e1 || e2 || !uzTekst.PresekSaPravom(uzOgradu, X, tol)) return false;
    korak = X - P;
    // The side to which the line was moved depends on the sense of d, so the step is turned to
    // point away from S. In the example (-2, 0) becomes (2, 0), and d (0, -1) gives the same step.
    if (CVektor::SkalarniProizvod(korak, P - S) < 0) korak = korak * -1.0;
    return true;
}
} // namespace

CVektor KorakSlaganja(const CTacka& P, const CTacka& S, const CVektor& d, double s)
{
    const CToler& tol = CToler::gDefltTol;
    CVektor korak(0, 0, 0);
    // The null tests come first because neither a line nor a unit vector can be made from a zero
    // length. The step has no upper limit: it is s / sin of the angle between text and fence, and
    // grows as the two near parallel.
    if ((P - S).IsNull(tol) || d.IsNull(tol) || !PresekSlaganja(P, S, d, s, korak) || korak.IsNull(tol))
        return CVektor(0, 0, 0);
    return korak;
}

CVektor VektorSlaganja(const CTacka& P0, const CTacka& P, const CVektor& v, double s)
{
    const CToler& tol = CToler::gDefltTol;
    const CVektor segment = P - P0;
    if (v.IsNull(tol) || segment.IsNull(tol)) return CVektor(0, 0, 0);
    // About 1.414 · s, the step reached at 45 degrees. For s 2 an angle of 30 degrees would give
    // 4, which is cut to 2.83.
    const double najvise = s / std::sin(std::numbers::pi / 4);
    CVektor korak(0, 0, 0);
    // P0 takes the place of S, so the step points from P0 onwards. Parallel lines have no meeting
    // point, and the texts are then spread along the segment itself.
    if (!PresekSlaganja(P, P0, v, s, korak)) return segment.Normal(tol) * najvise;
    if (korak.Duzina() > najvise) korak = korak.Normal(tol) * najvise;
    return korak;
}

bool PravacDozvoljenPremaOgradi(const CVektor& d, const CVektor& ograda)
{
    const CToler& tol = CToler::gDefltTol;
    // A null direction is allowed as well as a null fence, since neither gives an angle to judge.
    if (ograda.IsNull(tol) || d.IsNull(tol)) return true;
    const double ugao = CVektor::Ugao(d, ograda);
    // At the limit of 22.5 degrees the step of KorakSlaganja is about 2.6 · s, so this test also
    // bounds how far stacked texts spread.
    return ugao >= std::numbers::pi / 8 && ugao <= 7 * std::numbers::pi / 8;
}

CString DefaultStilPrvogEntiteta(CBaseManager& mgr, const CId& prvi, EKlasaStilaKotiranja* klasaOut,
                                 bool saPodrazredom)
{
    EKlasaStilaKotiranja klasa = Sipka;
    int podRazred = 0;
    {
        TOtvoreno<const AInstanca> e{mgr, prvi};
        if (!e || !e->KlasaStilaKotiranja(&klasa)) return CString();
        podRazred = saPodrazredom ? PodRazred(*e) : 0;
    }
    // Written once the class is known, even if the style name then comes out empty; on the early
    // return above the caller's variable is left untouched.
    if (klasaOut) *klasaOut = klasa;
    TOtvoreno<const CDokument> d{mgr, IdDokumenta(mgr)};
    return d ? d->GetStilKoteR().DajDefaultNazivStila(klasa, podRazred) : CString();
}

void PostaviStilKandidata(CBaseManager& mgr, CKota& kota, bool podRazred)
{
    if (kota.CountEntities() == 0) return;
    EKlasaStilaKotiranja klasa = Sipka;
    const CString stil = DefaultStilPrvogEntiteta(mgr, kota.GetEntity(0), &klasa, podRazred);
    // An empty name may mean an entity without a class or merely a class without a default style.
    // The entity is asked again to tell them apart: without a class the candidate stays unchanged,
    // otherwise it gets its class and the empty style name.
    if (stil.IsEmpty() && kota.CountEntities() > 0)
    {
        TOtvoreno<const AInstanca> e{mgr, kota.GetEntity(0)};
        if (!e || !e->KlasaStilaKotiranja(&klasa)) return;
    }
    kota.SetKlasaStilaKotiranja(klasa);
    kota.SetStilKotiranja(stil);
}

std::unique_ptr<CKota> KandidatGrupe(CBaseManager& mgr, const SGrupaPreseka& g, bool podRazred)
{
    auto kota = std::make_unique<CKota>();
    for (int i = 0; i < g.ids.GetSize(); ++i)
        kota->AddEntity(g.ids[i], g.tacka);
    // Must follow the loop, because the style is chosen by the entity at index 0.
    PostaviStilKandidata(mgr, *kota, podRazred);
    return kota;
}

// Works on temporary candidates that are discarded at the end, so neither the groups nor the
// drawing change. The first candidate collects the others one by one, so each is tested against
// the merger of all before it. No group or a single one gives true.
bool GrupeSeSpajaju(CBaseManager& mgr, const std::vector<SGrupaPreseka>& grupe, bool podRazred)
{
    std::unique_ptr<CKota> zbir;
    for (const SGrupaPreseka& g : grupe)
    {
        std::unique_ptr<CKota> k = KandidatGrupe(mgr, g, podRazred);
        if (!zbir)
            zbir = std::move(k);
        else if (!zbir->MergeWith(*k))
            return false;
    }
    return true;
}

void PrimeniStiloveKandidata(CBaseManager& mgr, const OCArray<CKota*>& kandidati)
{
    TOtvoreno<const CDokument> d{mgr, IdDokumenta(mgr)};
    if (!d) return;
    // The class set earlier in each candidate is used, not its entities. The pointers must not be
    // null and remain the caller's; without a document the old styles stay.
    for (int i = 0; i < kandidati.GetSize(); ++i)
        kandidati[i]->SetStilKotiranja(
            d->GetStilKoteR().DajDefaultNazivStila(kandidati[i]->GetKlasaStilaKotiranja(), 0));
}

CId NapraviKotu(CBaseManager& mgr, const CKota& kandidat, bool viseSegmentna)
{
    const int n = kandidat.CountEntities();
    if (n == 0) return CId();
    EKlasaStilaKotiranja klasa = Sipka;
    int podRazred = 0;
    double koef = 1.0;
    {
        TOtvoreno<const AInstanca> prvi{mgr, kandidat.GetEntity(0)};
        if (!prvi || !prvi->KlasaStilaKotiranja(&klasa)) return CId();
        // A multi-segment dimension uses the plain style even when its first entity is a stirrup.
        podRazred = viseSegmentna ? 0 : PodRazred(*prvi);
        koef = prvi->GetKoefVelKote();
    }
    // Runs before anything is built, so one entity that cannot be opened, or one of a different
    // class, refuses the whole dimension.
    for (int i = 1; i < n; ++i)
    {
        TOtvoreno<const AInstanca> e{mgr, kandidat.GetEntity(i)};
        EKlasaStilaKotiranja k = Sipka;
        if (!e || !e->KlasaStilaKotiranja(&k) || k != klasa) return CId();
    }
    // Without a document the name stays empty and the dimension is still made.
    CString stil;
    if (TOtvoreno<const CDokument> d{mgr, IdDokumenta(mgr)})
        stil = d->GetStilKoteR().DajDefaultNazivStila(klasa, podRazred);
    auto kota = std::make_unique<CKota>();
    kota->SetStilKotiranja(stil);
    kota->SetKlasaStilaKotiranja(klasa);
    bool proveravaj = true;
    for (int i = 0; i < n; ++i)
        if (viseSegmentna)
        {
            const CGeometrijaKotneLinije& linija = kandidat.GetKotnaLinija(i);
            // A failed test only ends further testing; this entity and those after it are still
            // added.
            if (proveravaj) proveravaj = CProveraVelikihKoordinata::Provera(linija.GetGabarit());
            kota->AddEntity(kandidat.GetEntity(i), linija);
        }
        else
            kota->AddEntity(kandidat.GetEntity(i), kandidat.GetEntityPos(i));
    if (!viseSegmentna) kota->SetKoefVelKote(koef);
    kota->SetPolozajTeksta(kandidat.GetPolozajTeksta());
    kota->SetPravacTeksta(kandidat.GetPravacTeksta());
    CPlanKreiranja plan;
    // Ownership moves into the plan here, so kota must not be used below this line.
    plan.DodajEntitet(CId(), 0, std::move(kota));
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    if (!r || r.entiteti.empty()) return CId();
    // The links are made only now, through the object opened from the drawing, because the plan
    // had to create it and give it an id first. The id is returned even if this opening fails.
    if (TOtvoreno<const CKota> nova{mgr, r.entiteti[0]}) nova->ManageLinkToEntity(&mgr, true);
    return r.entiteti[0];
}
