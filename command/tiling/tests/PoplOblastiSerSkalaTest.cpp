// The area computation and the whole tiling of slabs with three rows of n openings, for several
// n, against the results stored in tests/data/PoplocavanjeSkala.txt: every piece and every
// series stays as it was.
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "command/tiling/ProracunOblasti.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Serija.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/DokumentFixture.h"

#include "testkit/JednakiRedovi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Metres to drawing units at the record's default scale.
const double U = 100.0;

CPoliLinija2d Poligon(std::vector<std::pair<double, double>> const& t)
{
    CPoliLinija2d p;
    for (size_t k = 0; k < t.size(); k++)
    {
        const auto& a = t[k];
        const auto& b = t[(k + 1) % t.size()];
        p.DodajSegment(CDuz2d(CTacka2d(a.first * U, a.second * U), CTacka2d(b.first * U, b.second * U)),
                       CToler::gDefltTol, false);
    }
    return p;
}

// A slab 11 n m long and 33 m wide with three rows of n openings of 2 x 1.5 m, each row shifted a
// little against the one below.
CPovrsina2d Ploca(int n)
{
    int err = 0;
    CPovrsina2d oblast(Poligon({{0, 0}, {11.0 * n, 0}, {11.0 * n, 33}, {0, 33}}), err);
    for (int i = 0; i < n; i++)
        for (int j = 0; j < 3; j++)
        {
            const double x = 5.0 + 11.0 * i + 0.37 * j, y = 6.0 + 11.0 * j;
            oblast.DodajRupu(Poligon({{x, y}, {x + 2.0, y}, {x + 2.0, y + 1.5}, {x, y + 1.5}}));
        }
    return oblast;
}

std::string Broj(double x)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.10g", std::abs(x) < 1e-9 ? 0.0 : x);
    return b;
}

class PoplocavanjeSkalaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        m_tipSidrenja = CPodaciZaPoplSerSipki::m_strTipSidrenja;
        CPodaciZaPoplSerSipki::m_strTipSidrenja = L"C25/30";
    }
    void TearDown() override
    {
        CPodaciZaPoplSerSipki::m_strTipSidrenja = m_tipSidrenja;
        DokumentFixture::TearDown();
    }

    // The record of a tiling of the slab of n into the current formwork: 10 mm bars at 0.15 m
    // both ways.
    static void Pripremi(CPodaciZaPoplSerSipki& p, int n)
    {
        p.m_Povrsina = CPovrsina3d(Ploca(n), CTransform());
        p.m_strCelik = L"B500B";
        p.m_Armatura1.m_strOblArm = p.m_Armatura2.m_strOblArm = L"10";
        p.m_Armatura1.PostaviFi(0.01);
        p.m_Armatura2.PostaviFi(0.01);
        p.m_Armatura1.m_dRazmak = p.m_Armatura2.m_dRazmak = 0.15;
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        p.m_idOplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    // One line per piece of each direction (its nodes, area and extents) and per series made
    // (its direction, bars, metres of bar and first bar's start).
    std::vector<std::string> Rezultati(int n)
    {
        std::vector<std::string> r;
        CPodaciZaPoplSerSipki p;
        Pripremi(p, n);
        bool uspeh = false;
        CProracunOblasti proracun(uspeh, &p);
        r.push_back("area " + std::to_string(n) + " " + std::to_string(uspeh) + " " +
                    std::to_string(p.m_arrKomadi1.GetSize()) + " " +
                    std::to_string(p.m_arrKomadi2.GetSize()));
        for (int pravac : {1, 2})
        {
            OCArray<CGranicnaKontura> const& komadi = pravac == 1 ? p.m_arrKomadi1 : p.m_arrKomadi2;
            for (int i = 0; i < komadi.GetSize(); i++)
            {
                CPoliLinija2d const& k = komadi[i].m_kontura;
                const CGabarit2d g = k.GetGabarit();
                r.push_back("piece " + std::to_string(n) + " " + std::to_string(pravac) + " " +
                            std::to_string(i) + " " + std::to_string(k.BrojCvorova()) + " " +
                            Broj(std::abs(k.Povrsina(CToler::gDefltTol))) + " " +
                            Broj(g.GetMinTeme().GetX()) + " " + Broj(g.GetMinTeme().GetY()) + " " +
                            Broj(g.GetMaxTeme().GetX()) + " " + Broj(g.GetMaxTeme().GetY()));
            }
        }
        CPoplOblastiSer popl(&p, 0);
        r.push_back("tiling " + std::to_string(n) + " " + std::to_string(popl.GetArrId().GetSize()) + " " +
                    std::to_string(popl.GetArrIdPodeona().GetSize()));
        CBaseManager mgr;
        for (int i = 0; i < popl.GetArrId().GetSize(); i++)
        {
            auto* s = dynamic_cast<ASerija*>(mgr.getentR(popl.GetArrId()[i].m_id));
            if (!s)
            {
                r.push_back("series " + std::to_string(n) + " " + std::to_string(i) + " missing");
                continue;
            }
            std::vector<CPoliLinija3d> sipke;
            s->DajSipke(sipke);
            mgr.closeent(s);
            double metara = 0;
            for (CPoliLinija3d const& sipka : sipke)
                metara += sipka.Duzina() / U;
            const CTacka t = sipke.empty() ? CTacka() : sipke.front().GetCvor(0);
            r.push_back("series " + std::to_string(n) + " " + std::to_string(i) + " " +
                        std::to_string(popl.GetArrId()[i].m_nPravac) + " " + std::to_string(sipke.size()) +
                        " " + Broj(metara) + " " + Broj(t.GetX()) + " " + Broj(t.GetY()));
        }
        return r;
    }

    static std::vector<int> Velicine() { return {1, 2, 3, 5}; }

    CString m_tipSidrenja;
};
} // namespace

TEST_F(PoplocavanjeSkalaTest, IstiRezultatiZaViseVelicina)
{
    std::ifstream in(std::filesystem::path(STV_SOURCE_DIR) /
                     "command/tiling/tests/data/PoplocavanjeSkala.txt");
    ASSERT_TRUE(in);
    std::vector<std::string> zapamceno;
    for (std::string linija; std::getline(in, linija);)
        if (!linija.empty() && linija[0] != '#') zapamceno.push_back(linija);
    std::vector<std::string> sada;
    for (int n : Velicine())
        for (std::string const& l : Rezultati(n))
            sada.push_back(l);
    ASSERT_EQ(zapamceno.size(), sada.size());
    int razlicitih = 0;
    for (size_t i = 0; i < sada.size(); i++)
        if (!JednakiRedovi(zapamceno[i], sada[i]) && ++razlicitih <= 20)
            ADD_FAILURE() << "line " << i << "\nstored " << zapamceno[i] << "\nnow    " << sada[i];
    EXPECT_EQ(razlicitih, 0);
}
