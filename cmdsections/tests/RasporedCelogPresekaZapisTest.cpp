// The whole-section engine written out for a table of stirrup layouts: the arrangement built
// from the stirrups and through the outline templates, the bars of every line at three a row
// (two rows where the rows can change), again with the corners swapped, the outline about the stirrups and
// the template outline at a 2 cm cover.
#include "CeoPresekFixture.h"
#include "ZapisPreseka.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/OplataOkoUzengija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace RasporedCelogPresekaZapisTests
{
namespace
{
using namespace zapispreseka;

class RasporedCelogPresekaZapis : public CeoPresekFixture
{
protected:
    // The arrangement of the stirrups written out, each step after the one before.
    std::string Zapis(const OCArray<CPoliLinija3d>& uzengije, const OCArray<CId>& pozicije, bool sablon)
    {
        CRasporedSipkiPreseka r;
        std::string t;
        if (sablon)
        {
            CTopoloskaMapaSipki::NapraviKatalog();
            CTopoloskaMapaSipki mapa;
            t += "template " + std::to_string(mapa.NapraviIPrepoznaj(uzengije, r, false, m_tol)) + "\n";
            r.UcitajPozicijeUzengija(pozicije);
        }
        else
        {
            t += "built " + std::to_string(r.NapraviOdUzengija(uzengije, pozicije, m_tol)) + "\n";
        }
        // The current position, a 12 mm bar, as the dialog sets it.
        r.PostaviPozicijuUglova(m_pozicija, m_tol, false);
        t += zapispreseka::Raspored(r);
        // Filled again by each call, as the preview does.
        OCArray<CTacka> p;
        CArray<int, int> k;
        CArray<double, double> fi;
        const auto tacke = [&](const CRasporedSipkiPreseka& a)
        {
            if (a.m_bKruzna)
                a.RasporediSipkeUKrugu(p, k, fi, m_tol);
            else
                a.DajTackeSipki(p, k, fi, m_tol);
            std::string s = "  bars " + std::to_string(p.GetSize()) + "\n";
            for (int i = 0; i < p.GetSize(); ++i)
                s += "    " + Tacka(p[i]) + " line=" + std::to_string(KljucMesta::Linija(k[i])) +
                     " row=" + std::to_string(KljucMesta::Red(k[i])) + " d=" + Broj(fi[i]) + "\n";
            return s;
        };
        t += "corners only\n" + tacke(r);
        const auto triURedu = [&]
        {
            for (int i = 0; i < r.m_aLinije.GetSize(); ++i)
            {
                CLinijaArm l = r.m_aLinije[i];
                l.SetSipkiURedu(3);
                if (l.RedoviIzmenljivi())
                {
                    l.SetRedova(2);
                    l.SetRazmakRedova(4);
                }
                r.PostaviLiniju(i, l);
            }
        };
        triURedu();
        t += "three a line\n" + tacke(r);
        r.ZameniVlasnistvoUglova();
        triURedu();
        t += "corners swapped, three a line\n" + tacke(r);
        // As the preview assigns: the first corner and the first line's second bar to the current
        // 12 mm position, the line copied to its twin, then a 16 mm position made current (the
        // assigned corner keeps its diameter) and the corner taken back (it takes the new one).
        r.m_Dodela.Postavi(KljucMesta::Ugao(0), m_pozicija, 1.2, 0);
        r.m_Dodela.Postavi(KljucMesta::Napravi(0, 0, 1), m_pozicija, 1.2, 0);
        if (r.m_aLinije.GetSize() > 0) r.PrenesiNaSimetricnu(0);
        r.PostaviPozicijuUglova(Sipka(16), m_tol, true);
        t += "assigned " + std::to_string(r.m_Dodela.GetSize()) + "\n";
        for (int linija = -1; linija < r.m_aLinije.GetSize(); ++linija)
        {
            CArray<int, int> kljucevi;
            r.m_Dodela.KljuceviLinije(linija < 0 ? KljucMesta::kUgao : linija, kljucevi);
            for (int i = 0; i < kljucevi.GetSize(); ++i)
                t += "  line " + std::to_string(KljucMesta::Linija(kljucevi[i])) + " row " +
                     std::to_string(KljucMesta::Red(kljucevi[i])) + " bar " +
                     std::to_string(KljucMesta::Sipka(kljucevi[i])) + "\n";
        }
        // Only the diameters in bar order, runs of equal ones counted.
        const auto precnici = [&]
        {
            tacke(r);
            std::string d = "  d";
            for (int i = 0; i < fi.GetSize();)
            {
                int j = i;
                while (j < fi.GetSize() && fi[j] == fi[i])
                    ++j;
                d += " " + Broj(fi[i]) + "x" + std::to_string(j - i);
                i = j;
            }
            return d + "\n";
        };
        t += precnici();
        r.UkloniDodelu(KljucMesta::Ugao(0), m_tol);
        t += "corner 0 taken back, assigned " + std::to_string(r.m_Dodela.GetSize()) + "\n" + precnici();
        OCArray<CPoliLinija3d> oplata;
        t += "outline " +
             std::to_string(DajOplatuOkoUzengija(uzengije, pozicije, oplata, 2, r.m_nTip, nullptr, m_tol)) +
             "\n";
        for (int i = 0; i < oplata.GetSize(); ++i)
            t += "  " + zapispreseka::Poli(oplata[i]) + "\n";
        oplata.RemoveAll();
        t += "template outline " + std::to_string(r.DajOplatuTipskogOblika(oplata, 2, m_tol)) + "\n";
        for (int i = 0; i < oplata.GetSize(); ++i)
            t += "  " + zapispreseka::Poli(oplata[i]) + "\n";
        return t;
    }
};

TEST_F(RasporedCelogPresekaZapis, ATableOfStirrupLayouts)
{
    const CPoliLinija3d pravougaonik = Pravougaonik();
    const CPoliLinija3d elOblik =
        Poli({CTacka(0, 0, 0), CTacka(60, 0, 0), CTacka(60, 20, 0), CTacka(20, 20, 0), CTacka(20, 50, 0),
              CTacka(0, 50, 0), CTacka(0, 0, 0)});
    const CPoliLinija3d trougao =
        Poli({CTacka(0, 0, 0), CTacka(40, 0, 0), CTacka(20, 30, 0), CTacka(0, 0, 0)});
    const CPoliLinija3d siroki =
        Poli({CTacka(0, 0, 0), CTacka(60, 0, 0), CTacka(60, 40, 0), CTacka(0, 40, 0), CTacka(0, 0, 0)});
    const CPoliLinija3d unutrasnji =
        Poli({CTacka(20, 0, 0), CTacka(40, 0, 0), CTacka(40, 40, 0), CTacka(20, 40, 0), CTacka(20, 0, 0)});
    const CPoliLinija3d otvoreni =
        Poli({CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 50, 0)});
    // The rectangle with its top right corner rounded at radius 10.
    CPoliLinija3d zaobljen;
    {
        int greska = 0;
        const CLuk luk(CTacka(30, 40, 0), CTacka(20 + 10 * std::sqrt(0.5), 40 + 10 * std::sqrt(0.5), 0),
                       CTacka(20, 50, 0), greska);
        ASSERT_EQ(0, greska);
        const CTacka t[] = {CTacka(0, 50, 0), CTacka(0, 0, 0), CTacka(30, 0, 0), CTacka(30, 40, 0)};
        for (int i = 0; i + 1 < 4; ++i)
            ASSERT_TRUE(zaobljen.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, m_tol));
        ASSERT_TRUE(zaobljen.DodajSegment(luk, TPL_KRAJ, 0, m_tol));
        ASSERT_TRUE(zaobljen.DodajSegment(CDuz(CTacka(20, 50, 0), CTacka(0, 50, 0)), TPL_KRAJ, 0, m_tol));
    }
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(15, 0, 0), 5, CVektor(0, 0, 1)));
    CId const krugId = Pozicija(L"B500B", L"8", &krug);
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(krugId));
        ASSERT_TRUE(p);
        p->SetUzengija(1);
        mgr.closeobj(p);
    }
    struct
    {
        const char* ime;
        std::vector<CPoliLinija3d> uzengije;
        std::vector<CId> pozicije;
    } const slucajevi[] = {
        {"rectangle", {pravougaonik}, {Uzengija(pravougaonik)}},
        {"rectangle hooked", {pravougaonik}, {Uzengija(pravougaonik, etkKuka, etkKuka)}},
        {"L shape", {elOblik}, {Uzengija(elOblik)}},
        {"rectangle with a rounded corner", {zaobljen}, {Uzengija(zaobljen)}},
        {"triangle", {trougao}, {Uzengija(trougao)}},
        {"two stirrups", {siroki, unutrasnji}, {Uzengija(siroki), Uzengija(unutrasnji)}},
        {"open U", {otvoreni}, {Uzengija(otvoreni)}},
        {"circle", {krug.GetPoliLinija3d()}, {krugId}},
    };
    std::string zapis;
    for (const auto& s : slucajevi)
    {
        OCArray<CPoliLinija3d> u;
        OCArray<CId> ids;
        for (const CPoliLinija3d& p : s.uzengije)
            u.Add(p);
        for (const CId& id : s.pozicije)
            ids.Add(id);
        for (bool sablon : {false, true})
            zapis += std::string("=== ") + s.ime + (sablon ? " through the templates\n" : "\n") +
                     Zapis(u, ids, sablon);
    }
    uzorak::Proveri("cmdsections/tests/uzorci/RasporedCelogPreseka.txt", zapis);
}
} // namespace
} // namespace RasporedCelogPresekaZapisTests
