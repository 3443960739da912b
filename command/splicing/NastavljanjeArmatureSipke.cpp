// Splicing of a single drawn bar at a point, and its division into lapped parts.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PomocNastavljanja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace PomocNastavljanja;

namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

// What a piece of a cut bar takes over from the bar and its position.
struct SPodaciSipke
{
    int uzengija = 0;
    int t1 = 0, t2 = 0;
    CString celik, oblArm;
    int p1 = 0, p2 = 0;
    CString komentar;
    int kolicina = 1, obostrano = 0, specifikacija = 1;
    // A colour counts as set from 0 upwards; NastavljanjeSipke passes d.boja >= 0 beside the
    // value.
    int saDebljinom = 0, zaobljen = 0, boja = -1;
};

// Copies everything by value while both objects are open. The callers close them before they make
// the pieces, so whatever a piece needs has to be gathered here.
void Procitaj(const CPozicijaSipke& poz, const CSipka& s, SPodaciSipke& d)
{
    d.uzengija = poz.GetUzengija();
    d.t1 = poz.GetTipKuke(1);
    d.t2 = poz.GetTipKuke(2);
    d.celik = poz.GetStrCelik();
    d.oblArm = poz.GetStrOblArm();
    d.p1 = s.GetTipPokazivaca(1, 1);
    d.p2 = s.GetTipPokazivaca(2, 1);
    d.komentar = s.GetKomentar();
    d.kolicina = s.GetKolicina();
    d.obostrano = s.GetObostrano();
    d.specifikacija = s.GetSpecifikacija();
    d.saDebljinom = s.GetPrikazSaDebljinom();
    d.zaobljen = s.GetPrikazZaobljen();
    d.boja = s.GetSopstvenaBoja();
}

// Whether the formwork takes n more positions (a missing one none); its first free number.
bool ImaMesta(CBaseManager& mgr, const CId& idOplate, int n, int* prviBroj = nullptr)
{
    TOtvoreno<COplata> oplata(mgr, idOplate);
    // Without a formwork a request for no new positions still passes, and prviBroj is left as the
    // caller set it.
    if (!oplata) return n <= 0;
    if (prviBroj) *prviBroj = oplata->GetPrviNekorisceniRedniBrojPozicije();
    return oplata->ImaMestaZaPozicije(n);
}

// The net new positions a splice makes: the null ids of the pair, less the emptied position.
int BrojNovihPozicija(const CId* par, int brojInstanci)
{
    // Two null ids for a position that holds just this one bar give 2 - 1 = 1, as the old position
    // is emptied by the splice. With other bars left in it the result is 2.
    const int nove = (par[0].IsNull() ? 1 : 0) + (par[1].IsNull() ? 1 : 0);
    return nove - (brojInstanci == 1 ? 1 : 0);
}

} // namespace

// Whatever can refuse the splice comes before ObrisiInstancu: the kinds of the objects, the room
// for positions and the division. After the deletion the two parts are made one after the other.
// The return value tells success, since greska is 0 for objects of a wrong kind too.
int CNastavljanjeArmature::NastavljanjeSipke(const CTacka& tacka, double preklop, CId idSipke, int& greska,
                                             double& relMesto, CId& idPozicije, CId* const par)
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(idSipke));
    idPozicije = sipka ? sipka->GetParent() : CId();
    auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(idPozicije));
    if (!sipka || !poz)
    {
        mgr.closeobj(poz);
        mgr.closeent(sipka);
        greska = 0;
        relMesto = -1;
        return 0;
    }
    // Counted while the bar still exists. It decides whether the old position will be emptied and
    // is needed again by ObrisiInstancu.
    const int n = poz->BrojEntiteta();
    const CGeometrijaSipke& g = poz->GetGeometrijuSipke();
    CPoliLinija3d poli = g.GetPoliLinija3d();
    CVektor normala = poli.DaLiJeLinija(Tol()) ? g.GetNormala() : CVektor(0, 0, 0);
    double razmera = 1;
    // The scale is split off into razmera and the cut is made without it; the parts get it back
    // when they are made. Polyline and point go through the same T, so the point has to come in
    // the bar's own coordinates.
    const CTransform T = BezRazmere(sipka->GetTransform(), razmera);
    poli.Transformisi(T);
    normala.Transformisi(T);
    CTacka p = tacka;
    p.Transformisi(T);
    const CId idOplate = poz->GetParent();

    // Set before the checks below, so the caller learns the relative place even when the splice is
    // refused.
    relMesto = poli.GetParam(p, -1, Tol());
    if (!ImaMesta(mgr, idOplate, BrojNovihPozicija(par, n)))
    {
        mgr.closeobj(poz);
        mgr.closeent(sipka);
        greska = 10;
        return 0;
    }
    CPoliLinija3d delovi[2];
    // The division fills greska itself, so this branch has just to close and return.
    if (!poli.PodeliSaPreklopom(p, preklop, delovi[0], delovi[1], greska, Tol(), 0.0))
    {
        mgr.closeobj(poz);
        mgr.closeent(sipka);
        return 0;
    }
    SPodaciSipke d;
    Procitaj(*poz, *sipka, d);
    mgr.closeobj(poz);
    mgr.closeent(sipka);
    // Works by ids, as both objects are closed by now. The data for the new pieces are already in
    // d and delovi.
    ObrisiInstancu(mgr, idSipke, 0, idPozicije, n);

    for (int j = 0; j < 2; j++)
    {
        CId nova;
        // par[j] names the position for part j; a null id stands for a new one, as counted by
        // BrojNovihPozicija. The flag j == 0 marks the part at the bar's start.
        MaterijalizujSipkuIpoziciju(delovi[j], j == 0, razmera, nova, idOplate, d.uzengija, (ETipKuke)d.t1,
                                    (ETipKuke)d.t2, d.celik, d.oblArm, (ETipPokazivaca)d.p1,
                                    (ETipPokazivaca)d.p2, d.komentar, d.kolicina, d.obostrano,
                                    d.specifikacija, d.saDebljinom, d.zaobljen, d.boja >= 0, d.boja, par[j]);
    }
    return 1;
}

// Divides the bar into parts of one shape, deo, placed by mesta, so their positions can differ in
// the end kinds alone. The new bars are made first and the old one is deleted last, the other way
// round from NastavljanjeSipke; a refusal therefore costs nothing.
int CNastavljanjeArmature::PodelaSipkeNaDelove(CId idSipke, int brojDelova, double preklop, int& greska,
                                               CId& idPozicije, CId& idNovePozicije)
{
    CBaseManager mgr(nullptr, etlLevel1);
    auto* sipka = dynamic_cast<CSipka*>(mgr.getentR(idSipke));
    idPozicije = sipka ? sipka->GetParent() : CId();
    auto* poz = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(idPozicije));
    greska = 0;
    if (!sipka || !poz)
    {
        mgr.closeobj(poz);
        mgr.closeent(sipka);
        return 0;
    }
    const int n = poz->BrojEntiteta();
    CGeometrijaSipke g = poz->GetGeometrijuSipke();
    double razmera = 1;
    const CTransform T = BezRazmere(sipka->GetTransform(), razmera);
    g.Transformisi(T);
    const CId idOplate = poz->GetParent();
    SPodaciSipke d;
    Procitaj(*poz, *sipka, d);
    mgr.closeobj(poz);
    mgr.closeent(sipka);

    CPoliLinija3d deo;
    CArray<CTransform, CTransform const&> mesta;
    // Too few parts, a failed division or a number of places other than brojDelova ends here with
    // greska still 0.
    if (brojDelova < 2 || !g.GetPoliLinija3d().PodeliNaDelove(brojDelova, preklop, deo, mesta, Tol(), 0.0) ||
        mesta.GetSize() != brojDelova)
        return 0;

    // A part keeps the bar's end kind only at the bar's own end; at a lap it has a plain end.
    // Parts of equal end kinds share a position, the first part's being the one passed in.
    auto Kuke = [&](int i) { return std::make_pair(i == 0 ? d.t1 : 0, i == brojDelova - 1 ? d.t2 : 0); };
    std::map<std::pair<int, int>, CId> pozicije;
    // Must precede the loop: emplace keeps an entry that is already there, so a later part with
    // the same end kinds shares the passed id instead of getting a null one.
    pozicije[Kuke(0)] = idNovePozicije;
    for (int i = 1; i < brojDelova; i++)
        pozicije.emplace(Kuke(i), CId());
    // With end kinds 1 and 2 and five parts the keys are (1, 0), (0, 0) and (0, 2): three new
    // positions, or two when idNovePozicije was given.
    int nove = 0;
    for (auto& [kuke, id] : pozicije)
        nove += id.IsNull() ? 1 : 0;
    int broj = 0;
    if (!ImaMesta(mgr, idOplate, nove, &broj))
    {
        greska = 10;
        return 0;
    }

    CGeometrijaSipke oblik(deo);
    if (deo.DaLiJeLinija(Tol()))
    {
        // A straight part does not define a plane, so the normal comes from the placed bar. The
        // inverse of the first place takes it into the coordinates of deo, the one shape that
        // serves the parts.
        CVektor normala = g.GetNormala();
        CTransform uKanon = mesta[0];
        uKanon.InvertujTransformaciju();
        normala.Transformisi(uKanon);
        normala.Normalizuj(Tol());
        oblik.SetNormala(normala, Tol());
    }
    if (CDokument* dok = CDokument::getW(mgr))
    {
        dok->SetTekucaOplata(idOplate);
        mgr.closeobj(dok);
    }
    // The new positions, numbered from the first free number in the order of their end kinds, and
    // the parts' bars go in through one creation plan.
    CPlanKreiranja plan;
    // The new positions have no ids until the plan is carried out. Until then the index returned
    // by DodajPoziciju stands for them.
    std::map<std::pair<int, int>, int> planirane;
    for (auto& [kuke, id] : pozicije)
    {
        if (!id.IsNull()) continue;
        auto nova = std::make_unique<CPozicijaSipke>();
        nova->SetGeometrijuSipke(oblik);
        nova->SetRedniBr(broj);
        nova->SetUzengija(d.uzengija);
        nova->SetTipKuke(1, kuke.first);
        nova->SetTipKuke(2, kuke.second);
        nova->SetStrCelik(d.celik);
        nova->SetStrOblArm(d.oblArm);
        planirane[kuke] = plan.DodajPoziciju(idOplate, std::move(nova));
    }

    // Opened again just as a source of its own display data, and closed before the plan is carried
    // out.
    auto* stara = dynamic_cast<CSipka*>(mgr.getentR(idSipke));
    for (int i = 0; i < brojDelova; i++)
    {
        const auto kuke = Kuke(i);
        auto* s = new CSipka;
        // A plain end at a lap without a pointer of its own shows one.
        s->SetTipPokazivaca(1, i > 0 && kuke.first == 0 && d.p1 == 0 ? 1 : d.p1);
        // End 2 of the last part is the bar's own and is left alone. With three parts, plain ends
        // and d.p2 = 0, the first two parts get 1 here and the third keeps 0.
        s->SetTipPokazivaca(2, i < brojDelova - 1 && kuke.second == 0 && d.p2 == 0 ? 1 : d.p2);
        s->SetKomentar(d.komentar);
        s->SetKolicina(d.kolicina);
        s->SetObostrano(d.obostrano);
        s->SetSpecifikacija(d.specifikacija);
        CTransform mesto = mesta[i];
        // Puts back the scale that BezRazmere took out, about the same origin.
        if (razmera > 0 && razmera != 1) mesto.Skaliraj(CTacka(0, 0, 0), razmera);
        s->SetTransform(mesto);
        s->SetPrikazSaDebljinom(d.saDebljinom);
        s->SetPrikazZaobljen(d.zaobljen);
        if (stara) s->PrebaciSopstvenePodatkePrikaza(*stara);
        // A planned position is addressed by its index in the plan, an existing one by its id. In
        // both cases the plan takes over the ownership of s.
        const auto planirana = planirane.find(kuke);
        if (planirana != planirane.end())
            plan.DodajEntitet(planirana->second, 0, std::unique_ptr<S4Entity>(s));
        else
            plan.DodajEntitet(pozicije[kuke], 0, std::unique_ptr<S4Entity>(s));
    }
    mgr.closeent(stara);
    const CPlanKreiranja::SRezultat napravljeno = plan.Primeni(mgr);
    // Refused, the bar stays as it was.
    if (!napravljeno)
    {
        // Lack of room found at this point gets the same code 10 as the check above; another
        // refusal gives 0.
        greska = napravljeno.greska == CPlanKreiranja::egNemaMesta ? 10 : 0;
        return 0;
    }
    // The plan's indices are exchanged for real ids. An id that was passed in has no entry in
    // planirane and so comes back to the caller unchanged.
    for (const auto& [kuke, k] : planirane)
        pozicije[kuke] = napravljeno.pozicije[k];
    idNovePozicije = pozicije[Kuke(0)];
    ObrisiInstancu(mgr, idSipke, 0, idPozicije, n);
    return 1;
}

// Answers 0 at the first instance that has a listed type and is also counted in the schedule; the
// same type with a zero specification does not stop the cut. No position means nothing to break,
// hence 1.
int CNastavljanjeArmature::MozeLiSeNastavitiCelaPozicija(const APozicijaSipke* pozicija)
{
    if (!pozicija) return 1;
    // The schedule rows that a cut would break: cross sections, and longitudinal series.
    const std::pair<int, std::vector<int>> provere[] = {{2, {1}}, {1, {3, 4, 6, 7}}};
    for (const auto& [lista, tipovi] : provere)
    {
        CBaseManager mgr(nullptr, etlLevel1);
        std::unique_ptr<AEntityIdArray> a(pozicija->EntityArrayR(lista));
        for (int i = 0; a && i < a->BrojElemenata(); i++)
        {
            auto* pInst = dynamic_cast<AInstanca*>(mgr.getentR(a->DajId(i)));
            S4_ASSERT(pInst);
            // Both values are copied before the instance is closed, because pInst must not be used
            // afterwards.
            const int tip = pInst->TipInstance(), spec = pInst->GetSpecifikacija();
            mgr.closeent(pInst);
            for (int t : tipovi)
                if (t == tip && spec) return 0;
        }
    }
    return 1;
}

namespace
{
// The extents of p moved by K: along the representative direction and across it.
void Opsezi(CPoliLinija3d p, const CTransform& K, int poX, double& duz, double& popreko)
{
    p.Transformisi(K);
    const CGabarit& g = p.GetGabarit();
    const double dx = g.GetMaxTeme().GetX() - g.GetMinTeme().GetX();
    const double dy = g.GetMaxTeme().GetY() - g.GetMinTeme().GetY();
    // poX chooses which extent is the length. A part 800 by 200 gives duz = 800 and popreko = 200
    // with poX set, and the reverse without it.
    duz = poX ? dx : dy;
    popreko = poX ? dy : dx;
}

// The common way out of NastavljanjeSerije on refusal; the returned 0 lets a call stand in the
// return statement. What has not been opened yet is passed as nullptr.
int Odbij(CBaseManager& mgr, S4Object* poz, S4Entity* serija, int& greska, int kod)
{
    mgr.closeobj(poz);
    mgr.closeent(serija);
    greska = kod;
    return 0;
}
} // namespace

// Cuts the representative's symbol and builds a series from each half. The codes are 10 no room,
// 11 radial line, 12 a half without length, 13 wrong kind, 14 a series with representative data,
// 15 a half that does not fit the band, 16 a half with another canonical axis, besides those set
// by the division. They are all settled before ObrisiInstancu.
int CNastavljanjeArmature::NastavljanjeSerije(const CTacka& tacka, double preklop, CId idSerije, int& greska,
                                              double& relMesto, CId& idPozicije, CId* const par,
                                              int triSimbola)
{
    relMesto = -1;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(idSerije));
    if (!serija) return Odbij(mgr, nullptr, nullptr, greska, 13);
    if (serija->ImaPodatkeReprezenta()) return Odbij(mgr, nullptr, serija, greska, 14);
    idPozicije = serija->GetParent();
    S4Object* o = mgr.getobjR(idPozicije);
    auto* poz = dynamic_cast<CPozicijaSipke*>(o);
    if (!poz) return Odbij(mgr, o, serija, greska, 13);
    const int n = poz->BrojEntiteta();

    // Symbols, normal and picked point all pass through this inverse, so the cut happens in the
    // series' own system; leaving one of them out would shift it.
    CTransform uSeriju = serija->GetTransformSkal();
    uSeriju.InvertujTransformaciju();
    std::vector<CPoliLinija3d> simboli;
    for (int k = 0; k < (triSimbola ? 3 : 1); k++)
    {
        CPoliLinija3d s = serija->GetGeometrijuSimbolaSipke(k, nullptr, nullptr, 0, -1, -1, 0, 0);
        s.Transformisi(uSeriju);
        simboli.push_back(s);
    }
    CVektor normala(0, 0, 0);
    {
        CGeometrijaSipke g = poz->GetGeometrijuSipke();
        CTransform K;
        g.GetTransformacijuUkanonskiPolozaj(K, Tol());
        g.Transformisi(K);
        CTransform uSimbol;
        // Only a straight bar needs the normal from its position, as its symbol shows no plane.
        // For a bent one the vector stays zero.
        if (g.GetPoliLinija3d().DaLiJeLinija(Tol()) &&
            serija->GetTransformKanonToSimvolSipke(uSimbol, 0, nullptr))
        {
            normala = g.GetNormala();
            normala.Transformisi(uSimbol);
            normala.Transformisi(uSeriju);
        }
    }
    CTacka p = tacka;
    p.Transformisi(uSeriju);
    const int t1 = poz->GetTipKuke(1), t2 = poz->GetTipKuke(2);
    CVektor kaKuki[2];
    for (int kraj = 0; kraj < 2; kraj++)
    {
        const int t = kraj == 0 ? t1 : t2;
        // The hook's direction is worked out now from the old symbol, because the series is gone
        // when PrilagodiKukuKSO needs it.
        if (t == etkKuka || t == etkKukaObrnuta)
            kaKuki[kraj] = CGeometrijaSipke::GetVektorKaKuki(simboli[0], normala, kraj == 0, t == etkKuka);
    }

    const CId idOplate = poz->GetParent();
    if (!ImaMesta(mgr, idOplate, BrojNovihPozicija(par, n))) return Odbij(mgr, poz, serija, greska, 10);

    size_t k = 0;
    // Stops at the first symbol that has the point between its ends. The last symbol is taken
    // without a test, so with a single one the loop does not run and k stays 0.
    while (k + 1 < simboli.size())
    {
        const double t = simboli[k].GetParam(p, -1, Tol());
        if (CToler::VeciJednak(t, 0.0, Tol()) && CToler::ManjiJednak(t, 1.0, Tol())) break;
        k++;
    }
    const CPoliLinija3d& simbol = simboli[k];
    relMesto = simbol.GetParam(p, -1, Tol());
    CPoliLinija3d delovi[2];
    if (!simbol.PodeliSaPreklopom(p, preklop, delovi[0], delovi[1], greska, Tol(), 0.0))
        return Odbij(mgr, poz, serija, greska, greska);
    const CLinijaSerije linija = serija->GetLinijaSerije();
    if (linija.GetRadijalno()) return Odbij(mgr, poz, serija, greska, 11);
    const CVektor osa = KanonskaOsa(simbol);
    // The lengths of both halves are measured below in the canonical frame of the whole symbol,
    // which requires that their own axes point the same way.
    for (const CPoliLinija3d& d : delovi)
        if (!KanonskaOsa(d).Istosmeran(osa, Tol())) return Odbij(mgr, poz, serija, greska, 16);
    CTransform K;
    simbol.GetTransformacijuUkanonskiPolozaj(K, Tol(), nullptr);
    const int poX = serija->GetReprPoX();
    double duz[2] = {0, 0}, sirina[2] = {0, 0};
    for (int j = 0; j < 2; j++)
    {
        Opsezi(delovi[j], K, poX, duz[j], sirina[j]);
        if (CToler::Jednaki(duz[j], 0.0, Tol())) return Odbij(mgr, poz, serija, greska, 12);
    }

    const int uzengija = poz->GetUzengija();
    const CString celik = poz->GetStrCelik(), oblArm = poz->GetStrOblArm();
    // A copy by value, because the series is closed and deleted before the two new ones are made
    // after its pattern.
    const CKonstSerijaUosnovi sablon = *serija;
    const double L = serija->GetDuzinaReprezenta();
    const SPojasPreseka pojas(L, serija->GetParamPresekRepPoc(), serija->GetParamPresekRepSred(),
                              serija->GetParamPresekRepKraj());
    const CVektor pravac = PravacSipki(linija, L);
    // Both halves are tested before the deletion, so a second half that does not fit cannot leave
    // the first one alone in the drawing.
    for (double d : duz)
        if (!pojas.StajeU(d)) return Odbij(mgr, poz, serija, greska, 15);
    mgr.closeobj(poz);
    mgr.closeent(serija);
    ObrisiInstancu(mgr, idSerije, 1, idPozicije, n);

    int pomeren = 0;
    for (int j = 0; j < 2; j++)
    {
        const double D = duz[j];
        CLinijaSerije nova = linija;
        CTransform pomak;
        // The second half is moved L - D further, so that it ends where the old bar ended: with L
        // = 6000 and D = 3500 it starts at 2500.
        pomak.Transliraj(pravac * (pojas.Pomak(D) + (j == 0 ? 0 : L - D)));
        nova.Transformisi(pomak);
        double r[3];
        pojas.Relativni(D, r);
        const bool prav = delovi[j].BrojSegmenata() == 1 && delovi[j].DaLiJeLinija(Tol());
        CId id;
        NapraviSerijuIpoziciju(&sablon, nova, r[0], r[1], r[2], delovi[j], j == 0, sirina[j], pomeren,
                               idOplate, uzengija, (ETipKuke)t1, (ETipKuke)t2, celik, oblArm, par[j], id, 1);
        // Only the outer end can carry the old hook: end 1 for the first half, end 2 for the
        // second. The hook is turned after the series exists, and a null id leaves nothing to
        // turn.
        if (prav && !id.IsNull() && (j == 0 ? t1 : t2)) PrilagodiKukuKSO(kaKuki[j], id, j == 0);
    }
    return 1;
}
