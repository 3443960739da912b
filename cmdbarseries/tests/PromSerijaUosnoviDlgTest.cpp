// The variable series in plan dialog: the preview kinds, the choice of a position, OK of a new
// series and of one edited series, Cancel after typical bars.
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "cmdbarseries/tests/VozacDijaloga.h"
#include "command/tests/PozicijeOplataFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PromSerijaUosnoviDlgTests
{
using Dlg = CPromSerijaUosnoviDlg;
using namespace vozacdijaloga;

const int kModul = 0;

class PromSerijaUosnoviDlgTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        Dlg::s_bSpecifikacija = 1;
    }
    // A new series over a 1000 x 500 area with its line.
    static void Oblast(Dlg& dlg)
    {
        COblastSerije oblast;
        CLinijaSerije linija;
        ASSERT_TRUE(oblast.Init(Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0), CTacka(1000, 500, 0),
                                      CTacka(0, 500, 0), CTacka(0, 0, 0)}),
                                0, CToler::gDefltTol));
        ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0));
        dlg.PostaviLinijuIOblastSerije(linija, oblast);
    }
    CId Roditelj(const CId& entitet)
    {
        return CitajEntitet<S4Entity, CId>(entitet, [](const S4Entity& e) { return e.GetParent(); });
    }
    bool Promenljiva(const CId& pozicija)
    {
        CBaseManager mgr(&m_db);
        auto* p = mgr.getobjR(pozicija);
        const bool da = dynamic_cast<CVarPozicijaSipke*>(p) != nullptr;
        if (p) mgr.closeobj(p);
        return da;
    }
    // The boxes captioned "Greska" among those shown.
    static long Greske(std::vector<std::pair<std::wstring, std::wstring>> const& poruke)
    {
        return std::ranges::count_if(poruke, [](auto const& p) { return p.second == L"Greska"; });
    }
    // A new series made by OK on the chosen position; null when none was made.
    CId NovaKrozOk(const CId& pozicija, std::vector<std::pair<std::wstring, std::wstring>>* poruke = nullptr)
    {
        vozacdijaloga::TVozac<Dlg> vozac(true);
        Dlg dlg;
        Oblast(dlg);
        dlg.PromenaPozicije(pozicija);
        dlg.PostaviStilIKomentar(L"Stil A", L"ploca");
        dlg.OnOK();
        if (poruke) *poruke = vozac.m_poruke;
        return dlg.m_idNoveSerije;
    }
};

TEST_F(PromSerijaUosnoviDlgTest, TheAreaPreviewDrawsKindZeroAndTheBarPreviewsKindThree)
{
    Dlg nova;
    Oblast(nova);
    Dlg izmena;
    CArray<CId> ids;
    ids.Add(m_serije[0]);
    ids.Add(m_serije[1]);
    izmena.PostaviSerijeZaIzmenu(ids);
    for (Dlg* dlg : {&nova, &izmena})
    {
        EXPECT_EQ(0, dlg->m_prikazOblasti.DajTipPrikaza());
        EXPECT_EQ(3, dlg->m_prikazGore.DajVrstuSerije());
        EXPECT_EQ(3, dlg->m_prikazDole.DajVrstuSerije());
    }
    EXPECT_EQ(1, izmena.ViseSerija());
}

TEST_F(PromSerijaUosnoviDlgTest, AConstantPositionMakesTheSeriesDefiningAVariableOneDoesNot)
{
    struct Slucaj
    {
        CId pozicija;
        int originalna, specifikacija;
    } slucajevi[] = {{m_prazna, 1, 1}, {m_prom, 0, 0}};
    for (const Slucaj& s : slucajevi)
    {
        Dlg dlg;
        Oblast(dlg);
        Dlg::s_bSpecifikacija = 1 - s.specifikacija;
        dlg.PromenaPozicije(s.pozicija);
        EXPECT_EQ(s.originalna, dlg.DajRadnuSeriju()->GetOriginalna());
        EXPECT_EQ(s.specifikacija, Dlg::s_bSpecifikacija);
        EXPECT_EQ(s.pozicija, dlg.DajRadnuSeriju()->GetParent());
        EXPECT_EQ(s.pozicija, dlg.DajIzabranuPoziciju());
    }
    // Without a chosen position there is nothing OK could write to.
    Dlg prazan;
    Oblast(prazan);
    EXPECT_FALSE(prazan.OkOmogucen());
}

TEST_F(PromSerijaUosnoviDlgTest, OpeningShowsWhatTheChosenPositionAllows)
{
    struct Slucaj
    {
        CId pozicija;
        bool definise, ok;
    } slucajevi[] = {{m_prazna, true, true},
                     {m_prom, false, true},
                     // Without a wish the list's first row: the variable position 2.
                     {CId(), false, true}};
    for (const Slucaj& s : slucajevi)
    {
        TVozac<Dlg> vozac(true);
        Dlg dlg;
        Oblast(dlg);
        if (!s.pozicija.IsNull()) dlg.PromenaPozicije(s.pozicija);
        bool otvoren = false;
        vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                otvoren = true;
                EXPECT_EQ(s.definise, Omogucen(d, 1071));
                EXPECT_EQ(s.definise, Omogucen(d, 1126));
                EXPECT_EQ(s.definise ? BST_CHECKED : BST_UNCHECKED,
                          (int)::SendMessageW(Item(d, 1071), BM_GETCHECK, 0, 0));
                EXPECT_EQ(s.ok, Omogucen(d, IDOK));
                EXPECT_TRUE(Omogucen(d, IDCANCEL));
                EXPECT_EQ(s.pozicija.IsNull() ? m_prom : s.pozicija, d.DajIzabranuPoziciju());
                d.EndDialog(IDCANCEL);
            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(otvoren);
    }
}

TEST_F(PromSerijaUosnoviDlgTest, OkOfANewSeriesTurnsTheConstantPositionVariableAndMakesItCurrent)
{
    const CId id = NovaKrozOk(m_prazna);
    ASSERT_FALSE(id.IsNull());
    const CId pozicija = Roditelj(id);
    EXPECT_TRUE(Promenljiva(pozicija));
    const auto lista = Lista(pozicija, 1);
    EXPECT_TRUE(std::ranges::find(lista, id) != lista.end());
    CBaseManager mgr(&m_db);
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(pozicija, d->GetTekucaPozicija());
    mgr.closeobj(d);
    EXPECT_EQ(CString(L"ploca"), (CitajEntitet<CPromSerijaUosnovi, CString>(
                                     id, [](const CPromSerijaUosnovi& s) { return s.GetKomentar(); })));
}

TEST_F(PromSerijaUosnoviDlgTest, OkOfANewSeriesThatCannotBeMadeSaysSoAndMakesNothing)
{
    std::vector<std::pair<std::wstring, std::wstring>> poruke;
    EXPECT_TRUE(NovaKrozOk(m_spirala, &poruke).IsNull());
    EXPECT_EQ(1, Greske(poruke));
    EXPECT_FALSE(Promenljiva(m_spirala));
    EXPECT_TRUE(Lista(m_spirala, 1).empty());
}

TEST_F(PromSerijaUosnoviDlgTest, AnEditedSeriesMovesToAConstantPositionOrStaysWhenItCannot)
{
    const CId serija = U(m_prom, 1, new CPromSerijaUosnovi);
    CArray<CId> ids;
    ids.Add(serija);
    {
        // The spiral cannot become variable: "Greska", the series stays.
        vozacdijaloga::TVozac<Dlg> vozac(true);
        Dlg dlg;
        dlg.PostaviSerijeZaIzmenu(ids);
        EXPECT_EQ(m_prom, dlg.DajIzabranuPoziciju());
        dlg.PromenaPozicije(m_spirala);
        dlg.OnOK();
        EXPECT_EQ(1, Greske(vozac.m_poruke));
        EXPECT_EQ(m_prom, Roditelj(serija));
    }
    vozacdijaloga::TVozac<Dlg> vozac(true);
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    dlg.PromenaPozicije(m_prazna);
    dlg.OnOK();
    EXPECT_EQ(0, Greske(vozac.m_poruke));
    const CId nova = Roditelj(serija);
    EXPECT_NE(m_prom, nova);
    EXPECT_TRUE(Promenljiva(nova));
}

TEST_F(PromSerijaUosnoviDlgTest, TheSegmentListIsReadIntoAScratchCopyAndAppliedOnlyWhenValid)
{
    // A five-segment bar, 100 to 200 long, lying across the 500 wide area.
    TVozac<Dlg> vozac(true);
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(m_prazna);
    dlg.DajPoziciju()->SetGeometrijuSipke(
        CGeometrijaSipke(Poli({CTacka(0, -100, 0), CTacka(0, 0, 0), CTacka(0, 150, 0), CTacka(0, 350, 0),
                               CTacka(0, 500, 0), CTacka(0, 600, 0)})));
    dlg.m_segmenti.Resetuj(5);
    CArray<int> iskljuceni;

    EXPECT_FALSE(dlg.PrimeniSegmente(L"1,3")) << "not one run";
    EXPECT_FALSE(dlg.m_segmenti.Delimicno());
    EXPECT_EQ(0, Greske(vozac.m_poruke)) << "a refused list is no area fault";

    EXPECT_TRUE(dlg.PrimeniSegmente(L"1-5"));
    EXPECT_FALSE(dlg.m_segmenti.Delimicno());
    EXPECT_EQ(0, dlg.DajIskljuceneSegmente(iskljuceni));

    EXPECT_TRUE(dlg.PrimeniSegmente(L"2-4"));
    EXPECT_EQ(0, Greske(vozac.m_poruke));
    EXPECT_EQ(1, dlg.DajIskljuceneSegmente(iskljuceni));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 1}),
              std::vector<int>(iskljuceni.GetData(), iskljuceni.GetData() + iskljuceni.GetSize()));
}

TEST_F(PromSerijaUosnoviDlgTest, CancelErasesTheTypicalPositionsOfTheDialog)
{
    vozacdijaloga::TVozac<Dlg> vozac(true);
    Dlg dlg;
    dlg.DodajTipskuPoziciju(m_prazna, CTransform());
    dlg.OnCancel();
    EXPECT_EQ(1, dlg.m_nZahtevZaUnos);
    const auto pozicije = Pozicije(m_oplataA);
    EXPECT_EQ(pozicije.end(), std::find(pozicije.begin(), pozicije.end(), m_prazna));
}
} // namespace PromSerijaUosnoviDlgTests
