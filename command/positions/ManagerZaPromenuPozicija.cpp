/*
 * Moves bars, cross sections and bar series between numbered bar positions of the current
 * formwork. PromeniOplatu reads a formwork into the state table and fills the combo; the chosen
 * line and the user's decision then pick a case, which moves entities into an existing position or
 * into a fresh copy. Moves update the entity lists of both positions and leave an emptied source
 * in place, while changed positions are collected for a later redraw. The code also merges two
 * congruent positions and supplies the number glyphs of the combo.
 */
#include "command/positions/ManagerZaPromenuPozicija.h"

#include "command/positions/DlgNedoumica.h"
#include "command/positions/BrojeviPozicija.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CComboBoxEx.h"
#include "ui/Pictures.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// Entity lists of a bar position.
constexpr int kNizSipki = 0;
// The three list numbers 0 to 2 also index the array of open lists in the group move, so a further
// list needs a larger array there.
constexpr int kNizSerija = 1;
constexpr int kNizPreseka = 2;

// The series bit of an entity kind; 0 for what is no series.
int BitSerije(int tipEntiteta)
{
    // Kinds three apart share a bit: 4 and 7 give the first, 5 and 8 the second, 6 and 9 the
    // third. A 0 leaves the state word unchanged when it is or-ed in.
    switch (tipEntiteta)
    {
    case 4:
    case 7:
        return CManagerZaPromenuPozicija::kSerijaUOsnovi;
    case 5:
    case 8:
        return CManagerZaPromenuPozicija::kSerijaUPoduznom;
    case 6:
    case 9:
        return CManagerZaPromenuPozicija::kSerijaUPoprecnom;
    default:
        return 0;
    }
}

// Opens for writing when upis is true, otherwise for reading; the caller closes the result through
// the same manager. The cast gives null for a null object as well as for one of another class, and
// the object is handed back before the assertion reports it.
template <class T> T* OtvoriObjekat(CBaseManager& manager, const CId& id, bool upis)
{
    S4Object* o = upis ? manager.getobjW(id) : manager.getobjR(id);
    T* t = dynamic_cast<T*>(o);
    if (!t) manager.closeobj(o);
    S4_ASSERT(t != nullptr && "object opens as the expected class");
    return t;
}

// The entity counterpart of OtvoriObjekat: entities are opened and closed with their own manager
// calls, so the two helpers are not interchangeable.
template <class T> T* OtvoriEntitet(CBaseManager& manager, const CId& id, bool upis)
{
    S4Entity* e = upis ? manager.getentW(id) : manager.getentR(id);
    T* t = dynamic_cast<T*>(e);
    if (!t) manager.closeent(e);
    S4_ASSERT(t != nullptr && "entity opens as the expected class");
    return t;
}

std::vector<CId> Lista(const CArray<CId, CId>& entiteti)
{
    return std::vector<CId>(entiteti.GetData(), entiteti.GetData() + entiteti.GetSize());
}

struct SPodaciPozicije
{
    CId oplata;
    int broj;
    int konstantna;
};

// Takes a snapshot by value and closes the position again, so callers can open the same position
// for writing while they still use the result.
SPodaciPozicije Procitaj(CBaseManager& manager, const CId& pozicija)
{
    auto* p = OtvoriObjekat<APozicijaSipke>(manager, pozicija, false);
    const SPodaciPozicije podaci{p->GetParent(), p->GetRedniBroj(), p->Konstantna()};
    manager.closeobj(p);
    return podaci;
}

// The position takes over the source's data and keeps its number.
void PreuzmiPodatke(CBaseManager& manager, const CId& cilj, const CId& izvor)
{
    // Without this test one position would be opened for writing and for reading at once and
    // copied onto itself.
    if (cilj == izvor) return;
    auto* c = OtvoriObjekat<APozicijaSipke>(manager, cilj, true);
    auto* i = OtvoriObjekat<APozicijaSipke>(manager, izvor, false);
    // Saved before the copy and set after it, so the number holds whatever the copy brings along:
    // a target 12 that takes over the data of 7 is still 12.
    const int broj = c->GetRedniBroj();
    c->PrekopirajBitneClanove(i);
    c->SetRedniBr(broj);
    manager.closeobj(i);
    manager.closeobj(c);
}

// Number to position of the formwork; of two with one number the later one.
std::map<int, CId> MapaBrojeva(CBaseManager& manager, const CId& oplata)
{
    std::map<int, CId> mapa;
    auto* o = OtvoriObjekat<COplata>(manager, oplata, false);
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    for (int i = 0; i < pozicije->BrojElemenata(); ++i)
        mapa[Procitaj(manager, pozicije->DajId(i)).broj] = pozicije->DajId(i);
    // The array came from the open formwork, so it is released before the formwork is closed; the
    // other walks over positions keep the same order.
    pozicije.reset();
    manager.closeobj(o);
    return mapa;
}
} // namespace

// PromenaPozicijeIzKomande calls the check and the conversion through these pointers, not by name,
// so assigning other functions here changes that step for all managers of this class.
CManagerZaPromenuPozicija::SKonverzija CManagerZaPromenuPozicija::s_konverzija = {
    &CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna,
    &CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu};

CManagerZaPromenuPozicija::CManagerZaPromenuPozicija(CComboBoxEx& kombo) : TManagerBrojevaPozicija(kombo) {}

std::pair<CId, int> CManagerZaPromenuPozicija::OplataIBroj(CBaseManager& manager, const CId& pozicija) const
{
    const SPodaciPozicije p = Procitaj(manager, pozicija);
    return {p.oplata, p.broj};
}

void CManagerZaPromenuPozicija::PremestiEntitet(CBaseManager& manager, const CId& pozicija,
                                                const CId& entitet)
{
    PromenaPozicijeEntitetaBezBrisanja(manager, pozicija, entitet);
}

// Replaces the base class loop, which would open and close the source and the target for each
// entity; the group move opens the target once and each source list once.
void CManagerZaPromenuPozicija::PremestiEntitete(CBaseManager& manager, const CId& pozicija,
                                                 const std::vector<CId>& entiteti)
{
    PromenaPozicijeEntitetaBezBrisanja(manager, pozicija, entiteti);
}

void CManagerZaPromenuPozicija::OznaciPremestene(const CId& izvor, const CId& cilj, bool)
{
    // The copy flag is ignored: source and target are both marked, whether or not the target is a
    // copy.
    MarkAsChanged(cilj);
    MarkAsChanged(izvor);
}

// The :: is needed to reach the free function above; the bare name would find this method, which
// takes the same arguments, and call itself without end.
void CManagerZaPromenuPozicija::PreuzmiPodatke(CBaseManager& manager, const CId& cilj, const CId& izvor) const
{
    ::PreuzmiPodatke(manager, cilj, izvor);
}

std::map<int, CId> CManagerZaPromenuPozicija::MapaBrojeva(CBaseManager& manager) const
{
    return ::MapaBrojeva(manager, m_idTekuceOplate);
}

void CManagerZaPromenuPozicija::PromeniOplatu(const CId& oplata)
{
    // The table is cleared first and the combo filled last, because Prikazana decides from the
    // finished state words which numbers are listed.
    Isprazni();
    CBaseManager manager;
    auto* o = OtvoriObjekat<COplata>(manager, oplata, false);
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    for (int i = 0; i < pozicije->BrojElemenata(); ++i)
    {
        const CId idPozicije = pozicije->DajId(i);
        auto* p = OtvoriObjekat<APozicijaSipke>(manager, idPozicije, false);
        const int n = p->GetRedniBroj();
        // The table has no slot for numbers outside 1..N, so such positions are left out of it and
        // do not appear in the combo.
        if (n >= 1 && n <= kBrojPozicija)
        {
            // A constant position that the dialog opened on starts with 0x1 | 0x2 = 3; the shape
            // and series bits are added to that.
            int w = OsnovnoStanje(oplata, idPozicije);
            if (!p->Konstantna()) w |= kPromenljiva;
            const ETipGeometrijeSipke tip = p->GetGeometrijuSipke().GetTip();
            if (tip == tgsKrug) w |= kKrug;
            if (tip == tgsSpirala) w |= kSpirala;
            // The bits of the series are or-ed together, so a position with series of several
            // kinds carries several bits and any one of the matching filters can hide it.
            std::unique_ptr<AEntityIdArray> serije(p->EntityArrayR(kNizSerija));
            for (int j = 0; j < serije->BrojElemenata(); ++j)
            {
                S4Entity* e = manager.getentR(serije->DajId(j));
                if (e) w |= BitSerije(e->TipEntiteta());
                manager.closeent(e);
            }
            // Assigned, not or-ed: when two positions carry one number, the word describes the
            // later one alone, in line with MapaBrojeva.
            m_aStanjePozicija[n - 1] = w;
        }
        manager.closeobj(p);
    }
    pozicije.reset();
    manager.closeobj(o);
    m_idTekuceOplate = oplata;
    _NapuniKombo();
}

void CManagerZaPromenuPozicija::SetZauzeta(int n, int promenljiva)
{
    int& w = m_aStanjePozicija[n - 1];
    // A word that already has bits keeps them, the initial mark included; just a free number gets
    // the plain taken bit. n must lie in 1..N, and the combo is not refilled here.
    if (w == 0) w = kZauzeta;
    if (promenljiva) w |= kPromenljiva;
}

int CManagerZaPromenuPozicija::BrojSlobodnihPozicija() const
{
    // A free number is a word of exactly 0, so with three numbers in use the count is 9999 - 3 =
    // 9996.
    return (int)std::count(std::begin(m_aStanjePozicija), std::end(m_aStanjePozicija), 0);
}

bool CManagerZaPromenuPozicija::Prikazana(int n) const
{
    const int w = m_aStanjePozicija[n - 1];
    if (w == 0) return (m_nFilter & kfSlobodne) != 0;
    // The initial position is a candidate whatever the constant and variable filters say, but the
    // exclusions below still apply to it. For example, a variable circle under kfPromenljive with
    // kfBezKrugova passes here and is then dropped.
    const bool kandidat = (w & kInicijalna) || (!(w & kPromenljiva) && (m_nFilter & kfKonstantne)) ||
                          ((w & kPromenljiva) && (m_nFilter & kfPromenljive));
    if (!kandidat) return false;
    return !((w & kKrug) && (m_nFilter & kfBezKrugova)) && !((w & kSpirala) && (m_nFilter & kfBezSpirala)) &&
           !((w & kSerijaUOsnovi) && (m_nFilter & kfBezSerijaUOsnovi)) &&
           !((w & kSerijaUPoduznom) && (m_nFilter & kfBezSerijaUPoduznom)) &&
           !((w & kSerijaUPoprecnom) && (m_nFilter & kfBezSerijaUPoprecnom));
}

CId CManagerZaPromenuPozicija::GetPozId(int n) const
{
    CId rezultat;
    CBaseManager manager;
    auto* o = OtvoriObjekat<COplata>(manager, m_idTekuceOplate, false);
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    // Stops at the first position with the number; the result stays null when the formwork has
    // none.
    for (int i = 0; i < pozicije->BrojElemenata() && rezultat.IsNull(); ++i)
    {
        auto* p = OtvoriObjekat<APozicijaSipke>(manager, pozicije->DajId(i), false);
        if (p->GetRedniBroj() == n) rezultat = pozicije->DajId(i);
        manager.closeobj(p);
    }
    pozicije.reset();
    manager.closeobj(o);
    return rezultat;
}

// An optional callback, not called while null. A change by the command passes its list and
// decision, even when no formwork is set; RedrawChanged passes a null list and -1, so the callback
// must accept both forms.
void (*CManagerZaPromenuPozicija::s_pratiPoziv)(const CArray<CId, CId>*, int) = nullptr;

void CManagerZaPromenuPozicija::RedrawChanged()
{
    if (s_pratiPoziv) s_pratiPoziv(nullptr, -1);
    TManagerBrojevaPozicija::RedrawChanged();
}

void CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(CBaseManager& manager, const CId& pozicija,
                                                                   const CId& entitet)
{
    auto* instanca = OtvoriEntitet<AInstanca>(manager, entitet, false);
    const CId roditelj = instanca->GetParent();
    // An entity already in the target is left untouched, which also keeps its place in the list
    // and its quantity.
    if (roditelj == pozicija)
    {
        manager.closeent(instanca);
        return;
    }
    // The kinds are read while the entity is open for reading; it is closed before the list
    // changes, which get the entity's id and the manager.
    const int tipEntiteta = instanca->TipEntiteta();
    const int tipInstance = instanca->TipInstance();
    manager.closeent(instanca);
    S4_ASSERT(tipInstance >= tiSipka && tipInstance <= tiPromSerijaUPoprecnomPreseku &&
              "a bar position holds bars, cross sections and series only");
    // The same list number serves source and target, so a bar leaves the bar list of one and
    // enters the bar list of the other. Whatever is neither a bar nor a cross section counts as a
    // series, which the assertion above backs.
    const int niz = tipInstance == tiSipka            ? kNizSipki
                    : tipInstance == tiPoprecniPresek ? kNizPreseka
                                                      : kNizSerija;

    auto* izvor = OtvoriObjekat<APozicijaSipke>(manager, roditelj, true);
    // The temporary owner releases the list at the end of the statement, before the position is
    // closed on the next line.
    std::unique_ptr<AEntityIdArray>(izvor->EntityArrayW(niz))->UkloniId(entitet, manager);
    manager.closeobj(izvor);

    auto* cilj = OtvoriObjekat<APozicijaSipke>(manager, pozicija, true);
    const int konstantna = cilj->Konstantna();
    std::unique_ptr<AEntityIdArray>(cilj->EntityArrayW(niz))->DodajId(entitet, manager);
    manager.closeobj(cilj);

    // An entity of kind 2 loses its quantity and its specification mark in a variable position. A
    // move into a constant position leaves both values as they are, so going there and back does
    // not restore them.
    if (!konstantna && tipEntiteta == 2)
    {
        auto* reprezent = OtvoriEntitet<CReprezent>(manager, entitet, true);
        reprezent->SetKolicina(0);
        reprezent->SetSpecifikacija(0);
        manager.closeent(reprezent);
    }
}

void CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(CBaseManager& manager, const CId& pozicija,
                                                                   const std::vector<CId>& entiteti)
{
    // The entities that leave a position, by the position and its list, in the order of the
    // first of each; an entity listed again has left already.
    struct SIzlaz
    {
        CId roditelj;
        int niz;
        std::vector<CId> entiteti;
    };
    std::vector<SIzlaz> izlazi;
    // Maps a source position and list to its index in izlazi. Bars a and b and series c of P with
    // bar d of Q give three groups: P bars {a, b}, P series {c} and Q bars {d}.
    std::map<std::pair<CId, int>, size_t> izlaz;
    // Kept beside the groups so that the target receives the entities in the order of the incoming
    // list, although they leave their sources group by group.
    std::vector<std::pair<CId, int>> premesteni; // with the entity kind
    std::set<CId> vidjeni;
    for (const CId& entitet : entiteti)
    {
        if (!vidjeni.insert(entitet).second) continue;
        auto* instanca = OtvoriEntitet<AInstanca>(manager, entitet, false);
        const CId roditelj = instanca->GetParent();
        const int tipEntiteta = instanca->TipEntiteta();
        const int tipInstance = instanca->TipInstance();
        manager.closeent(instanca);
        if (roditelj == pozicija) continue;
        S4_ASSERT(tipInstance >= tiSipka && tipInstance <= tiPromSerijaUPoprecnomPreseku &&
                  "a bar position holds bars, cross sections and series only");
        const int niz = tipInstance == tiSipka            ? kNizSipki
                        : tipInstance == tiPoprecniPresek ? kNizPreseka
                                                          : kNizSerija;
        // emplace leaves an existing key alone and returns its entry, so the size passed as the
        // index counts just when the group is new, and the push below then fills that very index.
        const auto [it, nov] = izlaz.emplace(std::pair(roditelj, niz), izlazi.size());
        if (nov) izlazi.push_back({roditelj, niz, {}});
        izlazi[it->second].entiteti.push_back(entitet);
        premesteni.emplace_back(entitet, tipEntiteta);
    }
    // Returns before the target is opened, so a list that is empty or already in place opens
    // nothing for writing.
    if (premesteni.empty()) return;
    for (const SIzlaz& i : izlazi)
    {
        auto* izvor = OtvoriObjekat<APozicijaSipke>(manager, i.roditelj, true);
        std::unique_ptr<AEntityIdArray>(izvor->EntityArrayW(i.niz))->UkloniIdove(i.entiteti, manager);
        manager.closeobj(izvor);
    }
    std::map<CId, int> nizovi;
    for (const SIzlaz& i : izlazi)
        for (const CId& e : i.entiteti)
            nizovi[e] = i.niz;
    auto* cilj = OtvoriObjekat<APozicijaSipke>(manager, pozicija, true);
    const int konstantna = cilj->Konstantna();
    {
        // Each list of the target is opened when its first entity arrives and reused for the rest.
        // The block ends before closeobj, so the lists are released while the target is still
        // open.
        std::unique_ptr<AEntityIdArray> liste[3];
        for (const auto& [entitet, tip] : premesteni)
        {
            const int niz = nizovi[entitet];
            if (!liste[niz]) liste[niz].reset(cilj->EntityArrayW(niz));
            liste[niz]->DodajId(entitet, manager);
        }
    }
    manager.closeobj(cilj);
    if (konstantna) return;
    for (const auto& [entitet, tip] : premesteni)
        if (tip == 2)
        {
            auto* reprezent = OtvoriEntitet<CReprezent>(manager, entitet, true);
            reprezent->SetKolicina(0);
            reprezent->SetSpecifikacija(0);
            manager.closeent(reprezent);
        }
}

void CManagerZaPromenuPozicija::UbaciKopijuPozicije(const CId& oplata, const APozicijaSipke& izvor,
                                                    int redniBroj, CId& nova)
{
    // The copy is of the constant or the variable class like its source; the number is set after
    // the data, so that it wins over whatever the copy brought.
    APozicijaSipke* p = izvor.Konstantna() ? static_cast<APozicijaSipke*>(new CPozicijaSipke)
                                           : static_cast<APozicijaSipke*>(new CVarPozicijaSipke);
    p->PrekopirajBitneClanove(&izvor);
    p->SetRedniBr(redniBroj);
    {
        CBaseManager manager;
        CDokument* dokument = CDokument::getW(manager);
        S4_ASSERT(dokument != nullptr && "the drawing has its document");
        // The formwork that receives the copy also becomes the document's current one.
        dokument->SetTekucaOplata(oplata);
        auto* o = OtvoriObjekat<COplata>(manager, oplata, true);
        // The insertion deletes a position it refuses.
        nova = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, manager);
        manager.closeobj(o);
        manager.closeobj(dokument);
    }
    // Reported after the block, when document and formwork are closed again, so neither stays open
    // while the message box waits. The caller sees the failure as a null nova, and p must not be
    // used any more.
    if (nova.IsNull())
    {
        CString poruka;
        poruka.Format(L"$$%s", gPyLang.Do(L"U tekucoj oplati nema mesta za novu poziciju."));
        CStavrixMessageBox::MessageBoxW(poruka, L"Greska", MB_OK | MB_ICONERROR);
    }
}

int CManagerZaPromenuPozicija::PozicijeIste(CBaseManager& manager, CId prva, CId druga,
                                            CTransform& transformacija, int& obrnuta)
{
    // Set before the comparison, so the caller gets a defined value on each path. The transform
    // and this flag mean something just when the result is 1: the hooks are compared after both
    // are set and can still refuse the pair.
    obrnuta = 0;
    auto* a = OtvoriObjekat<APozicijaSipke>(manager, prva, false);
    auto* b = OtvoriObjekat<APozicijaSipke>(manager, druga, false);
    // A lambda, so that its many early returns still pass through the two closeobj calls below.
    auto iste = [&]
    {
        if (!a->Konstantna() || !b->Konstantna()) return false;
        if (a->GetUzengija() != b->GetUzengija()) return false;
        if (a->GetStrCelik() != b->GetStrCelik()) return false;
        if (a->GetStrOblArm() != b->GetStrOblArm()) return false;
        if (!(a->DajMnoziocePopravkeDuzineSipke() == b->DajMnoziocePopravkeDuzineSipke())) return false;
        const CGeometrijaSipke& ga = a->GetGeometrijuSipke();
        const CGeometrijaSipke& gb = b->GetGeometrijuSipke();
        // The shapes are tried as they stand first. Only two polylines get a second try, with the
        // first one reversed, so a bar drawn from its other end still counts as the same.
        if (!CGeometrijaSipke::Podudarne(ga, gb, transformacija, CToler::gDefltTol, 1))
        {
            if (ga.GetTip() != tgsPoli || gb.GetTip() != tgsPoli) return false;
            CPoliLinija3d obrnutaPrva = ga.GetPoliLinija3d();
            obrnutaPrva.Obrni();
            const CPoliLinija3d drugaKopija = gb.GetPoliLinija3d();
            if (!CPoliLinija3d::Podudarne(obrnutaPrva, drugaKopija, transformacija, CToler::gDefltTol))
                return false;
            obrnuta = 1;
        }
        // Reversing the line swaps its ends, so the hooks are compared crosswise: hook types 1 and
        // 3 on the first position match 3 and 1 on the second.
        if (obrnuta) return a->GetTipKuke(1) == b->GetTipKuke(2) && a->GetTipKuke(2) == b->GetTipKuke(1);
        return a->GetTipKuke(1) == b->GetTipKuke(1) && a->GetTipKuke(2) == b->GetTipKuke(2);
    };
    const bool rezultat = iste();
    manager.closeobj(b);
    manager.closeobj(a);
    return rezultat ? 1 : 0;
}

int CManagerZaPromenuPozicija::ProbajSpajanjePozicija(CBaseManager& manager, CId& zadrzana, CId& apsorbovana,
                                                      CId oplata)
{
    CTransform poklapanje;
    int obrnuta = 0;
    // Up to here nothing is written, so a result of 0 leaves both positions as they were.
    if (!PozicijeIste(manager, zadrzana, apsorbovana, poklapanje, obrnuta)) return 0;

    // The ids are gathered and the position closed before the first move, because each move opens
    // this position for writing and takes an id out of the lists read here.
    std::vector<CId> entiteti;
    auto* p = OtvoriObjekat<APozicijaSipke>(manager, apsorbovana, true);
    for (int niz = 0; niz < p->CountEntityArrays(); ++niz)
    {
        std::unique_ptr<AEntityIdArray> ids(p->EntityArrayW(niz));
        for (int i = 0; i < ids->BrojElemenata(); ++i)
            entiteti.push_back(ids->DajId(i));
    }
    manager.closeobj(p);

    for (const CId& id : entiteti)
    {
        PromenaPozicijeEntitetaBezBrisanja(manager, zadrzana, id);
        S4Entity* e = manager.getentR(id);
        const int tip = e ? e->TipEntiteta() : 0;
        manager.closeent(e);
        if (tip == 1)
        {
            auto* sipka = OtvoriEntitet<CSipka>(manager, id, true);
            // The bar's own transform is added to the matching one, so that it keeps its place
            // when its shape is read from the kept position.
            CTransform t = poklapanje;
            t.DodajTransform(sipka->GetTransform());
            sipka->SetTransform(t);
            if (obrnuta)
            {
                // Both ends are read before either is written; setting one first would lose its
                // value for the swap.
                const int kraj1 = sipka->GetTipPokazivaca(1, 1), kraj2 = sipka->GetTipPokazivaca(2, 1);
                sipka->SetTipPokazivaca(1, kraj2);
                sipka->SetTipPokazivaca(2, kraj1);
            }
            manager.closeent(sipka);
        }
        else if (tip == 4)
        {
            auto* serija = OtvoriEntitet<CKonstSerijaUosnovi>(manager, id, true);
            if (obrnuta)
            {
                CLinijaSerije linija = serija->GetLinijaSerije();
                // Turned by half a circle and brought back under a full one: 1.5 pi becomes 2.5 pi
                // and then 0.5 pi. A sum of exactly 2 pi is left as it is.
                double ugao = linija.GetUgao() + std::numbers::pi;
                if (ugao > 2 * std::numbers::pi) ugao -= 2 * std::numbers::pi;
                linija.SetUgao(ugao, 0, CToler::gDefltTol, 1);
                serija->SetLinijaSerije(linija);
                // The parameters are mirrored along the reversed bar, so 0.25 from one end becomes
                // 0.75 from the other.
                serija->SetParamPresekRepPoc(1 - serija->GetParamPresekRepPoc());
                serija->SetParamPresekRepSred(1 - serija->GetParamPresekRepSred());
                serija->SetParamPresekRepKraj(1 - serija->GetParamPresekRepKraj());
                serija->SetObrnutoKanonskoZ(serija->GetObrnutoKanonskoZ() ? 0 : 1);
            }
            // Runs for a series that was not reversed too, since its position has changed in
            // either case.
            serija->UpdateParametarSipke();
            manager.closeent(serija);
        }
    }

    auto* o = OtvoriObjekat<COplata>(manager, oplata, true);
    // Comes after all the moves, as erasing a position takes the entities still in it along. The
    // id leaves the formwork's list before the object is removed, and the caller's id is then
    // nulled so that it names no erased position.
    std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(apsorbovana, manager);
    manager.closeobj(o);
    manager.removeobj(apsorbovana);
    apsorbovana = CId();
    return 1;
}

CId CManagerZaPromenuPozicija::Nadji(CBaseManager& manager, int n) const
{
    // The first position with the number wins, and null means there is none. Unlike GetPozId, it
    // reads through the caller's manager.
    CId rezultat;
    auto* o = OtvoriObjekat<COplata>(manager, m_idTekuceOplate, false);
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    for (int i = 0; i < pozicije->BrojElemenata() && rezultat.IsNull(); ++i)
        if (Procitaj(manager, pozicije->DajId(i)).broj == n) rezultat = pozicije->DajId(i);
    pozicije.reset();
    manager.closeobj(o);
    return rezultat;
}

CId CManagerZaPromenuPozicija::Kopija(const CId& izvor, int broj)
{
    CId nova;
    int konstantna = 1;
    {
        CBaseManager manager;
        auto* p = OtvoriObjekat<APozicijaSipke>(manager, izvor, false);
        konstantna = p->Konstantna();
        UbaciKopijuPozicije(m_idTekuceOplate, *p, broj, nova);
        manager.closeobj(p);
    }
    // A refused copy leaves the table and the set of copies unchanged.
    if (nova.IsNull()) return nova;
    // Marked at once, so the next search for a free number in the same change skips it. broj has
    // to lie in 1..N, because it indexes the table.
    SetZauzeta(broj, !konstantna);
    // Varijanta_10 looks here to spare positions made during the current change.
    m_kopijeUPozivu.insert(nova);
    return nova;
}

void CManagerZaPromenuPozicija::Varijanta_1(int n, CArray<CId, CId>& entiteti)
{
    CBaseManager manager;
    const CId cilj = Nadji(manager, n);
    if (cilj.IsNull()) return;
    if (entiteti.IsEmpty()) return;
    // The sources are marked before the move; afterwards each entity would name the target as its
    // position and the sources would be lost.
    for (const CId& entitet : entiteti)
        MarkAsChanged(IzvorEntiteta(manager, entitet));
    PromenaPozicijeEntitetaBezBrisanja(manager, cilj, Lista(entiteti));
    MarkAsChanged(cilj);
    entiteti.RemoveAll();
}

void CManagerZaPromenuPozicija::Varijanta_2(int n, CArray<CId, CId>& entiteti)
{
    if (entiteti.IsEmpty()) return;
    CBaseManager manager;
    const CId cilj = Nadji(manager, n);
    if (cilj.IsNull()) return;
    // The first entity alone decides the data: with entities of positions 7, 7 and 9 going into 3,
    // position 3 takes over the data of 7. It has to be read before the move changes the entity's
    // position.
    const CId prvi = IzvorEntiteta(manager, entiteti[0]);
    PreuzmiPodatke(manager, cilj, prvi);
    MarkAsChanged(cilj);
    MarkAsChanged(prvi);
    PromenaPozicijeEntitetaBezBrisanja(manager, cilj, Lista(entiteti));
    entiteti.RemoveAll();
}

void CManagerZaPromenuPozicija::Varijanta_3(int, CArray<CId, CId>& entiteti)
{
    if (entiteti.IsEmpty()) return;
    // The search starts from 1 and not from the number passed in: with 1, 2 and 4 taken it gives
    // 3. A full table leaves the entities where they are.
    int m = 1;
    while (m <= kBrojPozicija && Zauzeta(m))
        ++m;
    if (m > kBrojPozicija) return;
    Varijanta_5(m, entiteti);
}

void CManagerZaPromenuPozicija::Varijanta_4(int n, CArray<CId, CId>& entiteti)
{
    // Tested before anything is erased, so an empty list does not cost the formwork its position
    // n.
    if (entiteti.IsEmpty()) return;
    {
        CBaseManager manager;
        // The old position has to go before Varijanta_5 puts the copy under the same number. The
        // block closes its manager first, as Varijanta_5 works through one of its own.
        const CId stara = Nadji(manager, n);
        if (stara.IsNull()) return;
        auto* o = OtvoriObjekat<COplata>(manager, m_idTekuceOplate, true);
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(stara, manager);
        manager.closeobj(o);
        manager.removeobj(stara);
    }
    Varijanta_5(n, entiteti);
}

void CManagerZaPromenuPozicija::Varijanta_5(int n, CArray<CId, CId>& entiteti)
{
    if (entiteti.IsEmpty()) return;
    CBaseManager manager;
    // All the entities go into one copy of the first entity's position, even when they come from
    // several positions.
    const CId izvor = IzvorEntiteta(manager, entiteti[0]);
    const CId kopija = Kopija(izvor, n);
    if (kopija.IsNull()) return;
    MarkAsChanged(kopija);
    for (const CId& entitet : entiteti)
        MarkAsChanged(IzvorEntiteta(manager, entitet));
    PromenaPozicijeEntitetaBezBrisanja(manager, kopija, Lista(entiteti));
    entiteti.RemoveAll();
}

void CManagerZaPromenuPozicija::Varijanta_7(CArray<CId, CId>& entiteti)
{
    ZaIstiBroj(entiteti,
               [&](CBaseManager& manager, int j, const CId& izvor, const CId& cilj)
               {
                   // Entities are handled one at a time. Removing entry j is what carries the loop
                   // of ZaIstiBroj forward, and it happens too when the entity already stands in
                   // cilj and the move does nothing.
                   PromenaPozicijeEntitetaBezBrisanja(manager, cilj, entiteti[j]);
                   MarkAsChanged(cilj);
                   MarkAsChanged(izvor);
                   entiteti.RemoveAt(j);
               });
}

void CManagerZaPromenuPozicija::Varijanta_10(CArray<CId, CId>& entiteti)
{
    CArray<CId, CId> zadrzani;
    {
        CBaseManager manager;
        std::set<int> brojevi;
        for (const CId& entitet : entiteti)
            brojevi.insert(Procitaj(manager, IzvorEntiteta(manager, entitet)).broj);
        // A copy made earlier in this change stays: erasing it would take the entities just
        // moved into it along.
        std::set<int> zauzetiKopijom;
        // Collected first and removed after the loop, because taking ids out of the list while it
        // is walked by index would skip positions.
        std::vector<CId> zaBrisanje;
        auto* o = OtvoriObjekat<COplata>(manager, m_idTekuceOplate, true);
        {
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
            for (int i = 0; i < pozicije->BrojElemenata(); ++i)
            {
                const CId id = pozicije->DajId(i);
                const int broj = Procitaj(manager, id).broj;
                if (!brojevi.count(broj)) continue;
                if (m_kopijeUPozivu.count(id))
                    zauzetiKopijom.insert(broj);
                else
                    zaBrisanje.push_back(id);
            }
            for (const CId& id : zaBrisanje)
                pozicije->UkloniId(id, manager);
        }
        manager.closeobj(o);
        for (const CId& id : zaBrisanje)
            manager.removeobj(id);

        for (int j = 0; j < entiteti.GetSize();)
        {
            // An entity that stood in an erased position went with it, so its id no longer opens
            // as an entity; such ids are dropped before their position is asked for.
            S4Entity* e = manager.getentR(entiteti[j]);
            const bool postoji = dynamic_cast<AInstanca*>(e) != nullptr;
            manager.closeent(e);
            if (!postoji)
            {
                entiteti.RemoveAt(j);
                continue;
            }
            // The number belongs to a copy made earlier in this change, so the entity is set aside
            // instead of getting a second position under that number.
            if (zauzetiKopijom.count(Procitaj(manager, IzvorEntiteta(manager, entiteti[j])).broj))
            {
                zadrzani.Add(entiteti[j]);
                entiteti.RemoveAt(j);
                continue;
            }
            ++j;
        }
        // Each round copies the position of the first entity and moves its whole group. Entry 0
        // stands in izvor and so leaves the list, which lets the loop end.
        while (entiteti.GetSize() > 0)
        {
            const CId izvor = IzvorEntiteta(manager, entiteti[0]);
            const CId kopija = Kopija(izvor, Procitaj(manager, izvor).broj);
            // With no room in the formwork the rest stays in the list and in its old positions.
            if (kopija.IsNull()) break;
            PremestiGrupu(manager, entiteti, 0, izvor, kopija, true);
        }
    }
    // Entities whose number a copy of this change holds get new numbers.
    if (zadrzani.IsEmpty()) return;
    Varijanta_9(zadrzani, 1);
    // What Varijanta_9 could not handle goes back to the caller's list, which thus still names the
    // entities not moved.
    entiteti.Append(zadrzani);
}

void CManagerZaPromenuPozicija::_PromenaPozicije_Kategorija0(const CArray<CId, CId>& entiteti, eOdluka odluka)
{
    const int n = GetCurPozNo();
    // The initial number counts as no change, the same as no selection.
    if (n <= 0 || Inicijalna(n)) return;
    CArray<CId, CId> lista;
    lista.Copy(entiteti);
    if (!Zauzeta(n))
    {
        Varijanta_5(n, lista);
        return;
    }
    // The dialog puts all the entities into one copy under the first free number, whereas PoOdluci
    // would send this decision to Varijanta_9, which numbers copies from n on.
    if (odluka == eNovaPozicija)
        Varijanta_3(n, lista);
    else
        PoOdluci(n, lista, odluka);
}

void CManagerZaPromenuPozicija::PromenaPozicijeIzEditDijaloga(const CArray<CId, CId>& entiteti,
                                                              eOdluka odluka)
{
    if (m_idTekuceOplate.IsNull()) return;
    // The protection of fresh copies lasts for one change; left in the set, they could not be
    // replaced by the next one.
    m_kopijeUPozivu.clear();
    _PromenaPozicije_Kategorija0(entiteti, odluka);
}

void CManagerZaPromenuPozicija::PromenaPozicijeIzKomande(const CArray<CId, CId>& entiteti, eOdluka odluka)
{
    if (s_pratiPoziv) s_pratiPoziv(&entiteti, odluka);
    if (m_idTekuceOplate.IsNull()) return;
    m_kopijeUPozivu.clear();
    _PromenaPozicije_Kategorija1(entiteti, odluka);
    // A copy is walked, so marks added during the conversions do not extend the loop. The
    // conversions follow the moves, since they concern the positions as the change has left them.
    const std::set<CId> promenjeni = m_mapPromenjeni;
    for (const CId& id : promenjeni)
        if (s_konverzija.mozeDaPostaneKonstantna(id, CId(), 1)) s_konverzija.uKonstantnu(id, CId());
}

int CManagerZaPromenuPozicija::_KategorijaUlaza(const CArray<CId, CId>& entiteti)
{
    S4_ASSERT(entiteti.GetSize() > 0 && "the list of entities is not empty");
    CBaseManager manager;
    const CId prva = IzvorEntiteta(manager, entiteti[0]);
    const CId oplata = Procitaj(manager, prva).oplata;
    for (int j = 1; j < entiteti.GetSize(); ++j)
    {
        // One differing position is enough: 7, 7, 9 gives 1, while 7, 7 or a single entity gives
        // 0. The list must hold at least one entity, as the first is read before the loop.
        const CId izvor = IzvorEntiteta(manager, entiteti[j]);
        if (izvor != prva || Procitaj(manager, izvor).oplata != oplata) return 1;
    }
    return 0;
}

int CManagerZaPromenuPozicija::_RazresiNedoumiceAkoIhIma(const CArray<CId, CId>& entiteti, int komanda,
                                                         eOdluka& odluka)
{
    // Stands when no question is needed. A result of 1 means go on with odluka, 0 means the user
    // cancelled and nothing should be changed.
    odluka = eBezNedoumice;
    bool pitaj = false;
    const int n = GetCurPozNo();
    // From the dialog there is doubt just when the chosen number is taken by another position than
    // the initial one; the command asks for any chosen number.
    if (!komanda)
        pitaj = n > 0 && Zauzeta(n) && !Inicijalna(n);
    else if (!m_idTekuceOplate.IsNull())
    {
        if (n > 0)
            pitaj = true;
        else
        {
            CBaseManager manager;
            std::vector<SPodaciPozicije> izvori;
            for (const CId& entitet : entiteti)
                izvori.push_back(Procitaj(manager, IzvorEntiteta(manager, entitet)));
            // One slot per number, with slot 0 unused, holding the first formwork met with that
            // number.
            std::vector<CId> oplate(kBrojPozicija + 1);
            for (const SPodaciPozicije& p : izvori)
            {
                if (p.broj < 1 || p.broj > kBrojPozicija) continue;
                if (oplate[p.broj].IsNull())
                    oplate[p.broj] = p.oplata;
                else if (oplate[p.broj] != p.oplata)
                {
                    // Sources from two formworks share a number, so they cannot both keep it, and
                    // new numbers are preset. If 5 comes from two formworks and is free here, that
                    // stands without a question; if 5 is taken here, the loop below asks and the
                    // answer replaces it.
                    odluka = eNovaPozicija;
                    break;
                }
            }
            for (const SPodaciPozicije& p : izvori)
                if (p.oplata != m_idTekuceOplate && p.broj >= 1 && p.broj <= kBrojPozicija && Zauzeta(p.broj))
                {
                    pitaj = true;
                    break;
                }
        }
    }
    if (!pitaj) return 1;
    CDlgNedoumica dlg(eUbaciUPostojecu, nullptr);
    if (dlg.DoModal() != IDOK) return 0;
    odluka = (eOdluka)dlg.m_nOdluka;
    return 1;
}

namespace
{
// Takes the entities of variable positions out of the list, in order.
CArray<CId, CId> IzdvojiPromenljive(CArray<CId, CId>& entiteti)
{
    CArray<CId, CId> promenljivi;
    CBaseManager manager;
    // j stays put after a removal, because the next entry slides into its place. Constant c and
    // variable v in the order c, v, c, v leave c, c in the list and return v, v.
    for (int j = 0; j < entiteti.GetSize();)
    {
        if (Procitaj(manager, CManagerZaPromenuPozicija::IzvorEntiteta(manager, entiteti[j])).konstantna)
        {
            ++j;
            continue;
        }
        promenljivi.Add(entiteti[j]);
        entiteti.RemoveAt(j);
    }
    return promenljivi;
}
} // namespace

void CManagerZaPromenuPozicija::VarijantaV_0(CArray<CId, CId>& entiteti)
{
    // Done before the number is checked, so the caller's list loses the entities of variable
    // positions even when no move follows.
    CArray<CId, CId> promenljivi = IzdvojiPromenljive(entiteti);
    const int n = GetCurPozNo();
    if (n <= 0 || Inicijalna(n)) return;
    if (Zauzeta(n))
        Varijanta_3(n, promenljivi);
    else
        Varijanta_5(n, promenljivi);
}

void CManagerZaPromenuPozicija::VarijantaV_1(CArray<CId, CId>& entiteti)
{
    CArray<CId, CId> promenljivi = IzdvojiPromenljive(entiteti);
    const int n = GetCurPozNo();
    if (n <= 0)
    {
        // Those whose own number is free keep it and leave the list; the others then get new
        // numbers from 1 on.
        Varijanta_6(promenljivi);
        Varijanta_9(promenljivi, 1);
        return;
    }
    // Entities already under n are dropped first, so they do not get a copy of their own position.
    IzbaciSaBrojem(promenljivi, n);
    Varijanta_9(promenljivi, n);
}

// Three 14-pixel glyphs on the mask grey: a taken number (a filled square), a free one (an
// empty square) and the initial position (a diamond).
const std::vector<BYTE>& CManagerZaPromenuPozicija::SlikeBrojeva()
{
    // Built once on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const std::vector<BYTE> slike = []
    {
        constexpr int sirina = kSirinaSlika, visina = kVisinaSlika;
        std::vector<BYTE> px(sirina * visina * 3, 192);
        // Does no range check: the loops write columns up to 28 + 13 = 41, so the strip must be at
        // least 42 pixels wide.
        auto tacka = [&](int x, int y, BYTE r, BYTE g, BYTE b)
        {
            BYTE* p = &px[(y * sirina + x) * 3];
            p[0] = r;
            p[1] = g;
            p[2] = b;
        };
        for (int y = 0; y < visina; ++y)
            for (int x = 0; x < 14; ++x)
            {
                const bool unutra = x >= 2 && x <= 11 && y >= 2 && y <= 11;
                // The outermost ring of the 10 by 10 square that spans 2 to 11; the first glyph
                // fills the whole square, the second draws just this ring.
                const bool ivica = unutra && (x == 2 || x == 11 || y == 2 || y == 11);
                if (unutra) tacka(x, y, 128, 0, 0);
                if (ivica) tacka(14 + x, y, 0, 128, 0);
                // Counts steps from the middle, where columns 6 and 7 and rows 6 and 7 all count
                // 0. In row 6, column 1 gives 5 and is drawn, column 0 gives 6 and stays grey.
                const int d = (x < 7 ? 6 - x : x - 7) + (y < 7 ? 6 - y : y - 7);
                if (d <= 5) tacka(28 + x, y, 0, 0, 255);
            }
        return px;
    }();
    return slike;
}

void CManagerZaPromenuPozicija::RegistrujSlikeBrojeva(HINSTANCE module, UINT id)
{
    const std::vector<BYTE>& slike = SlikeBrojeva();
    // The resource points at the static pixels, not at a local copy, so the pointer holds after
    // this returns. The 24 bits match the three bytes written per pixel.
    const ui::SBitmapResource slika{id, kSirinaSlika, kVisinaSlika, 24, slike.data(), slike.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}
