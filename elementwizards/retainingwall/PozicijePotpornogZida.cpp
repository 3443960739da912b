/*
 * Turns the bars of a retaining wall into positions and drawing entities of a creation plan. Main
 * bars come from a table of path functions, and each usable path gets its own position with one
 * bar. Longitudinal bars are grouped by steel, item and end kinds, so several sides can hang their
 * series lines and single cross-sections on one position. Both parts draw numbers from the same
 * list in order, and running out ends the function with 0. The caller's plan is replaced only
 * after everything has been built.
 */
#include "elementwizards/retainingwall/WizardPotporniZid.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/SegmentLinijeSerije.h"
#include "settings/EntityDrawSettings.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace
{
using W = CWizardPotporniZid;

// A main bar: its path (unbent) with its end kinds, its steel and item, spacing and the cover
// its count keeps from the wall's ends.
struct SGlavna
{
    // Returns false when the bar is switched off or has no path. The four ints are the pointer
    // kinds of ends 1 and 2, then their hook kinds.
    std::function<bool(const W&, CPoliLinija3d&, int&, int&, int&, int&)> putanja;
    CString celik, oblArm;
    double razmak, zastitniSloj;
};
} // namespace

int MaterijalizujArmaturuPotpornogZida(const CWizardPotporniZid& zid, CPlanKreiranja& plan)
{
    double m = 0, razmera = 1;
    CId idOplate;
    CString stilPreseka;
    CArray<int, int> brojevi;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return 0;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument || !(dokument->GetKolikoJeMetaraACADUnit() > 0)) return 0;
        m = dokument->GetKolikoJeMetaraACADUnit();
        razmera = dokument->GetRazmera();
        stilPreseka = dokument->GetStilKoteR().DajDefaultNazivStila(4, 0);
        idOplate = dokument->GetTekucaOplata();
        TOtvoreno<const COplata> oplata(mgr, idOplate);
        if (!oplata) return 0;
        // The first free numbers, up to 50.
        for (int n = 50; n > 0 && !oplata->GetPrvihNSlobodnihRednihBrojevaPozicije(n, brojevi); --n)
        {
        }
    }
    // The wall's sizes are in metres and m is metres per drawing unit, so s converts to drawing
    // units: with m = 0.001, s = 1000 and a cover of 0.05 becomes 50.
    const double s = 1 / m;
    CTransform T;
    T.Skaliraj(CTacka::origin, s);
    const double L = zid.DajDuzinuZida();

    double precnik = 0, a = 0, b = 0;
    // Kinds 0 and 2 give bars here, while MaterijalizujMrezeUPreseku takes 1 and 2, so a zone of
    // kind 2 gets both bars and a mesh.
    const auto donja = [&](const W& w, CPoliLinija3d& l, int& p1, int& p2, int& k1, int& k2)
    {
        return (w.DajVrstaArmDonjeZone() == 0 || w.DajVrstaArmDonjeZone() == 2) &&
               w.DajLinijuDonjeZone(0, 1, l, precnik, p1, p2, k1, k2, nullptr);
    };
    const auto gornja = [&](const W& w, CPoliLinija3d& l, int& p1, int& p2, int& k1, int& k2)
    {
        return (w.DajVrstaArmGornjeZone() == 0 || w.DajVrstaArmGornjeZone() == 2) &&
               w.DajLinijuGornjeZone(0, 1, l, precnik, p1, p2, k1, k2, nullptr);
    };
    // The order of this table is the order in which the main bars take their numbers. The lambdas
    // hold references to precnik, a and b above, so the table must not outlive this call.
    const SGlavna glavne[] = {
        {donja, zid.DajCelikDonjeZone(), zid.DajOblArmDonjeZone(), zid.DajRazmakDonjeZone(),
         zid.DajZastitniSlojStope()},
        {gornja, zid.DajCelikGornjeZone(), zid.DajOblArmGornjeZone(), zid.DajRazmakGornjeZone(),
         zid.DajZastitniSlojStope()},
        {[&](const W& w, CPoliLinija3d& l, int& p1, int& p2, int& k1, int& k2)
         {
             if (!w.DajPrednjaSipkaUkljestenja()) return false;
             // This call gives no success flag here; a bar that could not be formed is caught by
             // the segment test in the loop.
             w.NapraviPrednjuSipkuUkljestenja(0, l, precnik, a, b, p1, p2, k1, k2, nullptr);
             return true;
         },
         zid.DajCelikPrednjeSipkeUkljestenja(), zid.DajOblArmPrednjeSipkeUkljestenja(),
         zid.DajRazmakPrednjeSipkeUkljestenja(), zid.DajZastitniSlojZida()},
        {[&](const W& w, CPoliLinija3d& l, int& p1, int& p2, int& k1, int& k2)
         {
             if (!w.DajZadnjaSipkaUkljestenja()) return false;
             w.NapraviZadnjuSipkuUkljestenja(0, l, precnik, a, b, p1, p2, k1, k2, nullptr);
             return true;
         },
         zid.DajCelikZadnjeSipkeUkljestenja(), zid.DajOblArmZadnjeSipkeUkljestenja(),
         zid.DajRazmakZadnjeSipkeUkljestenja(), zid.DajZastitniSlojZida()},
        {[&](const W& w, CPoliLinija3d& l, int& p1, int& p2, int& k1, int& k2)
         {
             if (!w.DajSipkaGornjegKraja()) return false;
             w.NapraviSipkuGornjegKraja(0, l, precnik, a, b, p1, p2, k1, k2, nullptr);
             return true;
         },
         zid.DajCelikSipkeGornjegKraja(), zid.DajOblArmSipkeGornjegKraja(), zid.DajRazmakSipkeGornjegKraja(),
         zid.DajZastitniSlojZida()},
        {[&](const W& w, CPoliLinija3d& l, int& p1, int& p2, int& k1, int& k2)
         {
             if (!w.DajSipkaDonjegKraja()) return false;
             w.NapraviSipkuDonjegKraja(0, l, precnik, a, b, p1, p2, k1, k2, nullptr);
             return true;
         },
         zid.DajCelikSipkeDonjegKraja(), zid.DajOblArmSipkeDonjegKraja(), zid.DajRazmakSipkeDonjegKraja(),
         zid.DajZastitniSlojZida()},
    };

    CPlanKreiranja novi;
    int k = 0;
    // Hands out the free numbers in order; 0 means none is left, and the callers then give up the
    // whole plan.
    const auto sledeciBroj = [&]() { return k < brojevi.GetSize() ? brojevi[k++] : 0; };
    for (const SGlavna& g : glavne)
    {
        CPoliLinija3d linija;
        int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
        // A path with no segment (an anchorage bar's too) makes no position.
        if (!g.putanja(zid, linija, p1, p2, k1, k2) || !linija.BrojSegmenata()) continue;
        // Taken only once the path is known to exist, so a bar that is switched off leaves no gap
        // in the numbering.
        const int broj = sledeciBroj();
        if (!broj) return 0;
        linija.Transformisi(T);
        CTransform Tc;
        // The position stores the shape in its canonical place. Tc leads there from the section,
        // and its inverse, nazad, puts the bar back where the wall needs it.
        linija.GetTransformacijuUkanonskiPolozaj(Tc, CToler::gDefltTol, nullptr);
        CPoliLinija3d kanonska = linija;
        kanonska.Transformisi(Tc);
        CGeometrijaSipke geometrija;
        geometrija.SetPoliLinija3d(kanonska, CToler::gDefltTol);
        // A straight path does not define a plane, so the normal has to be given.
        if (kanonska.DaLiJeLinija(CToler::gDefltTol))
            geometrija.SetNormala(CVektor::zVektor, CToler::gDefltTol);
        CTransform nazad = Tc;
        nazad.InvertujTransformaciju();
        auto pozicija = std::make_unique<CPozicijaSipke>();
        pozicija->SetGeometrijuSipke(geometrija);
        pozicija->SetRedniBr(broj);
        pozicija->SetUzengija(0);
        pozicija->SetTipKuke(1, k1);
        pozicija->SetTipKuke(2, k2);
        pozicija->SetStrCelik(g.celik);
        pozicija->SetStrOblArm(g.oblArm);
        pozicija->SetStvoriteljskuTr(nazad);
        pozicija->SetStrTipskiNaziv(CString());
        auto sipka = std::make_unique<CSipka>();
        sipka->SetTransform(nazad);
        sipka->SetSpecifikacija(1);
        // A wall too short for its covers counts over the floor of the longitudinal bars.
        double duzina = L - 2 * g.zastitniSloj;
        if (!(duzina > 0)) duzina = 0.05;
        CSegmentLinijeSerije segment;
        // The segment serves only to turn spacing and length into a number of pieces. Both are
        // scaled by s so that they share a unit; a wall of 5 with cover 0.05 is counted over 4.9.
        segment.SetRazmak(g.razmak * s, duzina * s, 2);
        sipka->SetKolicina(segment.GetBrojKomada());
        sipka->SetTipPokazivaca(1, p1);
        sipka->SetTipPokazivaca(2, p2);
        // The number is passed separately because the position itself is moved into the plan. The
        // returned index ties the bar to it.
        const int indeks = novi.DodajPozicijuSaBrojem(idOplate, std::move(pozicija), broj);
        novi.DodajEntitet(indeks, 0, std::move(sipka));
    }

    // Longitudinal bars: one straight position per kind.
    struct SVrsta
    {
        CString celik, oblArm;
        // The steel, the item and the two ends form the key of a kind; indeks is the place of its
        // position in the plan.
        int kraj1, kraj2, indeks;
    };
    std::vector<SVrsta> vrste;
    const double q = gEntDrawSett.getR().m_SerijaUPoprecnomPreseku.m_RibljaKost.m_dVelicinaCrtica;
    // One bar length for all sides. Any length under 0.05 is raised to it: a wall of 0.12 with
    // covers of 0.05 gives 0.05, not 0.02.
    const double ell = std::max(0.05, L - 2 * zid.DajZastitniSlojStope()) * s;
    for (int g = 0; g < CWizardPotporniZid::kBrojStranaPoduzne; ++g)
    {
        // A spacing of 0 means that the side has no longitudinal bars.
        if (zid.DajRazmakPoduzne(g) == 0) continue;
        OCArray<CLinijaSerije> linije;
        OCArray<CTacka> tacke;
        double d = 0;
        zid.DajSerijePoduzneArmature(g, linije, tacke, d);
        // Kinds 5 and 6 use the settings of group 4, so their lines and points join those of kind
        // 4. They need arrays of their own because DajSerijePoduzneArmature empties its outputs
        // first and would wipe what kind 4 gave.
        if (g == 4)
            for (int t : {5, 6})
            {
                OCArray<CLinijaSerije> l;
                OCArray<CTacka> p;
                zid.DajSerijePoduzneArmature(t, l, p, d);
                for (int i = 0; i < l.GetSize(); ++i)
                    linije.Add(l[i]);
                for (int i = 0; i < p.GetSize(); ++i)
                    tacke.Add(p[i]);
            }
        // Checked before a number is taken, so a side without room for bars uses none.
        if (!linije.GetSize() && !tacke.GetSize()) continue;
        const CString celik = zid.DajCelikPoduzne(g), oblArm = zid.DajOblArmPoduzne(g);
        const int kraj1 = zid.DajKraj1Poduzne(g), kraj2 = zid.DajKraj2Poduzne(g);
        // Sides that agree in all four values share a position and its number; a difference in one
        // end kind is enough to start another.
        auto v = std::find_if(vrste.begin(), vrste.end(),
                              [&](const SVrsta& x) {
                                  return x.celik == celik && x.oblArm == oblArm && x.kraj1 == kraj1 &&
                                         x.kraj2 == kraj2;
                              });
        if (v == vrste.end())
        {
            const int broj = sledeciBroj();
            if (!broj) return 0;
            CPoliLinija3d put;
            // The bar lies along X from the origin, since its place in the section comes from the
            // series and cross-sections, not from the position.
            put.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(ell, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
            CGeometrijaSipke geometrija;
            geometrija.SetPoliLinija3d(put, CToler::gDefltTol);
            geometrija.SetNormala(CVektor::zVektor, CToler::gDefltTol);
            auto pozicija = std::make_unique<CPozicijaSipke>();
            pozicija->SetGeometrijuSipke(geometrija);
            pozicija->SetRedniBr(broj);
            pozicija->SetUzengija(0);
            // End kind 0 becomes hook type 1, and other end kinds become hook type 0.
            pozicija->SetTipKuke(1, kraj1 == 0 ? 1 : 0);
            pozicija->SetTipKuke(2, kraj2 == 0 ? 1 : 0);
            pozicija->SetStrCelik(celik);
            pozicija->SetStrOblArm(oblArm);
            pozicija->SetStrTipskiNaziv(CString());
            vrste.push_back({celik, oblArm, kraj1, kraj2,
                             novi.DodajPozicijuSaBrojem(idOplate, std::move(pozicija), broj)});
            // The insertion may have moved the vector's storage, so v is taken anew.
            v = vrste.end() - 1;
        }
        for (int i = 0; i < linije.GetSize(); ++i)
        {
            CLinijaSerije linija = linije[i];
            // Three covers plus the tick size at the drawing's scale, in drawing units. With a
            // cover of 0.05, s = 1000, razmera = 50 and q = 0.002 this is 150 + 100 = 250.
            linija.SetParamKL2(3 * zid.DajZastitniSlojStope() * s + razmera * q * s);
            auto serija = std::make_unique<CKonstSerijaUpoprecnomPreseku>();
            serija->SetLinijaSerije(linija);
            serija->SetObostrano(0);
            serija->SetSpecifikacija(1);
            serija->SetStilKotiranja(zid.DajStilKoteSerijeUPreseku());
            serija->SetCrtajKotnuLiniju(1);
            novi.DodajEntitet(v->indeks, 1, std::move(serija));
        }
        // A point stands for a single bar where no series line fits. Each gets its own
        // cross-section, with the dimension point 0.2 m above it, which is 200 units when s =
        // 1000.
        for (int i = 0; i < tacke.GetSize(); ++i)
        {
            auto presek = std::make_unique<CPoprecniPresek>();
            presek->SetNormala(CVektor::zVektor);
            presek->SetStilKotiranja(stilPreseka);
            presek->SetSpecifikacija(1);
            presek->SetScaleFactor(1.0);
            presek->SetTipKotiranja(tkppPojedinacno);
            presek->DodajPresek(tacke[i]);
            presek->DodajKotu(CTacka(tacke[i].GetX(), tacke[i].GetY() + 0.2 * s, tacke[i].GetZ()));
            novi.DodajEntitet(v->indeks, 2, std::move(presek));
        }
    }
    // The earlier returns come before this move, so a failed run drops novi and keeps the caller's
    // plan.
    plan = std::move(novi);
    return 1;
}
