// PPLuc driven as a host script drives it (prompt answers, dialog 1000, message boxes) on a
// drawing in centimetres: the arc from (500, 0) through (353.553, 353.553) to (0, 500), centre
// at the origin, radius 500.
#include "cmdbarseries/KomandePoplocavanja.h"
#include "cmdbarseries/PoplocLucnimSipkamaDlg.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/ScriptInput.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "ui/CDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace KomandaPoplocavanjaLucnimSipkamaTests
{
namespace
{
// Stands for the module by its address alone; the value is not used.
const int kModul = 0;
const double kPi = std::numbers::pi;

// The script driver that also keeps the caption and text of each product message box.
class Skripta : public host::ScriptDriver
{
public:
    bool TakesDialog(const CDialog& dialog) const override
    {
        // The text has to be fetched here, while the dialog and its control 15002 exist, because
        // OnNumberedMessageBox receives the caption only. The answer is false for every dialog,
        // which leaves the handling to the script lines.
        if (CWnd* poruka = dialog.GetDlgItem(15002)) poruka->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        // Pairs the caption with the text kept by the latest TakesDialog call, so that call has to
        // come first for the same box. The base class still picks the answer from the script.
        m_poruke.push_back({m_tekst.GetString(), caption});
        return host::ScriptDriver::OnNumberedMessageBox(caption);
    }
    // Mutable because TakesDialog is const and yet has to store the text.
    mutable CString m_tekst;
    std::vector<std::pair<std::wstring, std::wstring>> m_poruke;
};

struct SPozicija
{
    // A copy of what the tests compare, filled while the position is open, so they can use it
    // after the entity has been closed.
    CId id;
    bool varijabilna = false;
    int broj = 0;
    double duzina = 0.0;
    std::vector<CId> serije;
};

// 353.553 is 500 / sqrt(2), the point at 45 degrees, so the three points sweep 90 degrees
// counterclockwise and the bar is 500 * pi / 2 = 785.4 long.
const std::vector<const wchar_t*> kLuk = {L"pt 500,0", L"pt 353.553,353.553", L"pt 0,500"};

// Runs PPLuc on scripted input and then reads the drawing back. The message box driver, the option
// for existing positions and the drawing unit are set for each test; the first two are shared
// program state, so their former values are kept and put back.
class KomandaPoplocavanjaLucnimSipkamaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        CPoplocLucnimSipkamaDlg::RegistrujResurse((HINSTANCE)&kModul);
        // Read before the fixture's driver is installed. TearDown puts it back, since ui would
        // otherwise keep a pointer to m_skripta after the fixture is destroyed.
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_skripta);
        m_postojeca = CFunkcionalnost::getR().m_Sipka.m_bPostojecaPozicija;
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // One drawing unit is 0.01 m, so the radius of 500 is 5 m. The tests compare geometry in
        // units and the bar lengths of the variable position in metres.
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = m_postojeca;
        ui::SetDriver(m_pre);
        CrtezFixture::TearDown();
    }

    // The arc, the lines given and then the answers of the dialog; runs the command.
    void Pokreni(std::vector<const wchar_t*> ulaz, std::vector<const wchar_t*> dijalog = {})
    {
        // The numbering runs on through all three groups: after the three arc points and two
        // further lines, the dialog lines start at 6.
        int n = 1;
        for (const wchar_t* l : kLuk)
            host::Input().Push(l, n++);
        for (const wchar_t* l : ulaz)
            host::Input().Push(l, n++);
        for (const wchar_t* l : dijalog)
            host::Input().Push(l, n++);
        // Everything is queued by now, because the command takes its points and its dialog answers
        // from the same queue in this order.
        PPLuc();
    }
    // Constant mode to the end point (x, y) with a spacing of 20 cm and OK.
    void Konstantna(const wchar_t* kraj, std::vector<const wchar_t*> dodatno = {})
    {
        // The focus enters field 1110 before the value is set and moves on to 1001 after it, the
        // way a user leaves a field before pressing OK.
        std::vector<const wchar_t*> dijalog = {L"dialog 1000", L"focus 1110", L"set 1110 \"20\"",
                                               L"focus 1001"};
        // Additional lines go in ahead of "ok", since the dialog is over once that line has been
        // read.
        dijalog.insert(dijalog.end(), dodatno.begin(), dodatno.end());
        dijalog.push_back(L"ok");
        Pokreni({L"kw Konstantna", kraj}, dijalog);
    }

    std::vector<SPozicija> Pozicije(const CId& oplata)
    {
        std::vector<SPozicija> out;
        CBaseManager mgr;
        // An object of another class gives null here, and the result is then an empty list.
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata));
        if (!o) return out;
        // The returned array object belongs to the caller. Index 0 is the array that OplataSa
        // fills with positions.
        std::unique_ptr<AObjectIdArray> niz(o->ObjectArrayR(0));
        for (int i = 0; i < niz->BrojElemenata(); ++i)
        {
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(niz->DajId(i)));
            if (!p) continue;
            SPozicija s;
            s.id = niz->DajId(i);
            // Constant and variable positions share the base APozicijaSipke, so the cast tells
            // which of the two this one is.
            s.varijabilna = dynamic_cast<CVarPozicijaSipke*>(p) != nullptr;
            s.broj = p->GetRedniBroj();
            s.duzina = p->GetGeometrijuSipke().Duzina();
            // Walks through all entity arrays of the position, so a series is found whatever array
            // its kind is kept in.
            for (int k = 0; k < p->CountEntityArrays(); ++k)
            {
                std::unique_ptr<AEntityIdArray> e(p->EntityArrayR(k));
                for (int j = 0; j < e->BrojElemenata(); ++j)
                    s.serije.push_back(e->DajId(j));
            }
            mgr.closeobj(p);
            out.push_back(s);
        }
        mgr.closeobj(o);
        return out;
    }
    std::vector<SPozicija> Pozicije() { return Pozicije(m_oplata); }

    // A formwork with positions numbered 1 .. n.
    CId OplataSa(int n)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        // The new formwork also becomes the current one, for n = 0 as well. m_oplata is not
        // touched, so a test that wants Pozicije() to look here has to assign the returned id.
        d->SetTekucaOplata(id);
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(id));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        for (int i = 1; i <= n; ++i)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(i);
            pozicije->DodajNovi(p, mgr);
        }
        // The array was opened through the formwork, so it is released before the formwork is
        // closed.
        pozicije.reset();
        mgr.closeobj(o);
        return id;
    }

    CId TekucaPozicija()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaPozicija();
        mgr.closeobj(d);
        return id;
    }

    Skripta m_skripta;
    ui::Driver* m_pre = nullptr;
    int m_postojeca = 1;
    CId m_oplata;
};

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, ConstantModeLaysSixteenQuarterArcsAlongTheSide)
{
    // From the end of the arc at (0,500) the move is (212.132, 212.132): 300 long at 45 degrees,
    // which is at right angles to the chord.
    Konstantna(L"pt 212.132,712.132");
    const std::vector<SPozicija> pozicije = Pozicije();
    ASSERT_EQ(1u, pozicije.size());
    const SPozicija& p = pozicije[0];
    EXPECT_FALSE(p.varijabilna);
    EXPECT_NEAR(500.0 * kPi / 2, p.duzina, 0.01);
    ASSERT_EQ(1u, p.serije.size());
    EXPECT_EQ(p.id, TekucaPozicija());

    CBaseManager mgr;
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(p.serije[0]));
    ASSERT_NE(nullptr, s);
    // A copy, so the series can be closed before the checks below use the line.
    const CLinijaSerije linija = s->GetLinijaSerije();
    const int obrnuto = s->GetObrnutoKanonskoZ();
    mgr.closeent(s);
    // The outline runs clockwise against the arc: t = 0.5 stays 0.5 and the flag is set.
    EXPECT_EQ(1, obrnuto);
    EXPECT_DOUBLE_EQ(0.5, linija.GetParamPresekaLS());
    // The parameter 0.5 is the middle of the arc, where the series line starts, and it must be the
    // same for the middle, first and last bar.
    for (double t : {linija.GetParamPresekaSipkeSred(), linija.GetParamPresekaSipkePoc(),
                     linija.GetParamPresekaSipkeKraj()})
        EXPECT_NEAR(0.5, t, 1e-6);
    // The series line runs at 45 degrees, along the radius through the middle of the arc, and the
    // tangent of the arc there is perpendicular to it.
    EXPECT_NEAR(kPi / 2, linija.GetUgao(), 1e-6);
    const CPoliLinija3d& ls = linija.GetPoli3d();
    ASSERT_EQ(1, ls.BrojSegmenata());
    const CTacka a = ls.GetCvor(0), b = ls.GetCvor(1);
    EXPECT_NEAR(353.553, a.GetX(), 0.01);
    EXPECT_NEAR(353.553, a.GetY(), 0.01);
    EXPECT_NEAR(300.0, CVektor(a, b).Duzina(), 0.01);
    // 15 steps of 20 fit 300 exactly.
    EXPECT_EQ(16, linija.GetSegmenteLS()[0].GetBrojKomada());
    // 16 bars of 785.4 cm make 12566 cm; dividing by 100 gives 125.66 m.
    EXPECT_NEAR(125.66, 16 * p.duzina / 100.0, 0.01);
}

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, AfterOkTheStyleFormworkAndPositionBecomeCurrent)
{
    const CId druga = OplataSa(0);
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // OplataSa has made the second formwork current, so the first is put back. Otherwise the
        // second would be current even if OK changed nothing. The list index in the dialog line
        // counts from 0, so 1 is the second entry.
        d->SetTekucaOplata(m_oplata);
        mgr.closeobj(d);
    }
    // The second formwork is listed second.
    Konstantna(L"pt 212.132,712.132", {L"item 1000 1"});
    ASSERT_EQ(1u, Pozicije(druga).size());
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(druga, d->GetTekucaOplata());
    EXPECT_EQ(Pozicije(druga)[0].id, d->GetTekucaPozicija());
    mgr.closeobj(d);
    auto* s = dynamic_cast<ASerija*>(mgr.getentR(Pozicije(druga)[0].serije[0]));
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)1, (EPodRazredStilaKotiranja)0),
              s->GetStilKotiranja());
    // Two empty styles would pass the comparison above as equal, so this makes sure a real style
    // was set.
    EXPECT_FALSE(s->GetStilKotiranja().IsEmpty());
    mgr.closeent(s);
}

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, WhatCannotFormTheAreaEndsSilentlyWithoutCreating)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<const wchar_t*> ulaz;
    };
    // The zero move picks (0,500), the end of the arc itself. The move to (200,290) is (200,
    // -210), which points 46.4 degrees downwards against 45 for the chord, a difference of 1.4
    // degrees.
    const Slucaj slucajevi[] = {
        {"cancel in the arc jig", {}},
        {"cancel at the end point", {L"esc"}},
        {"constant, zero move", {L"kw Konstantna", L"pt 0,500"}},
        // Along the chord, within 5 degrees of it.
        {"constant, move along the chord", {L"kw Konstantna", L"pt 200,290"}},
        {"dialog cancelled", {L"kw Konstantna", L"pt 212.132,712.132", L"dialog 1000", L"cancel"}},
    };
    for (const Slucaj& s : slucajevi)
    {
        host::Input().Clear();
        // This case bypasses Pokreni, which would queue all three arc points and so complete the
        // arc before the escape.
        if (std::string(s.ime) == "cancel in the arc jig")
        {
            host::Input().Push(L"pt 500,0", 1);
            host::Input().Push(L"esc", 2);
            PPLuc();
        }
        else
            Pokreni(s.ulaz);
        EXPECT_TRUE(Pozicije().empty()) << s.ime;
        // The list is not cleared between the cases, since it has to stay empty through all of
        // them.
        EXPECT_TRUE(m_skripta.m_poruke.empty()) << s.ime;
    }
}

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, AFullFormworkIsRefusedWithAMessageOneWithRoomProceeds)
{
    // One position below the limit leaves room for exactly one more, so the command must get as
    // far as asking for points. The "esc" then ends it at the end point.
    OplataSa(COplata::m_cnMaxPozPoOplati - 1);
    Pokreni({L"esc"});
    EXPECT_TRUE(m_skripta.m_poruke.empty());
    EXPECT_NE(std::wstring::npos, Output().find(L"\nPrva tacka:"));

    const CId puna = OplataSa(COplata::m_cnMaxPozPoOplati);
    host::Input().Clear();
    // The arc points are queued here too, but the refusal comes before the first prompt, so they
    // stay unread.
    Pokreni({});
    ASSERT_EQ(1u, m_skripta.m_poruke.size());
    EXPECT_EQ(L"U tekucoj oplati nema mesta za novu poziciju.", m_skripta.m_poruke[0].first);
    EXPECT_EQ(L"Greska", m_skripta.m_poruke[0].second);
    // No input was asked for.
    EXPECT_EQ(std::wstring::npos, Output().find(L"Prva tacka"));
    // The formwork still holds exactly the limit, so the refused run added nothing.
    EXPECT_EQ((size_t)COplata::m_cnMaxPozPoOplati, Pozicije(puna).size());

    // Without a current formwork there is no room either.
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    host::Input().Clear();
    Pokreni({});
    // The list still holds the message of the full formwork, so the new one is its second entry.
    ASSERT_EQ(2u, m_skripta.m_poruke.size());
    EXPECT_EQ(L"Greska", m_skripta.m_poruke[1].second);
    EXPECT_EQ(std::wstring::npos, Output().find(L"Prva tacka"));
}

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, AnEqualPositionIsOfferedOnlyWithTheOptionOn)
{
    struct Slucaj
    {
        const char* ime;
        int opcija;
        const wchar_t* odgovor;
        size_t pozicija;
        size_t pitanja;
    };
    // With the answer yes the second run adds its series to position 3, which leaves one position
    // with two series. With no, or with the option off, a position numbered 7 appears beside it.
    const Slucaj slucajevi[] = {
        {"yes reuses no. 3", 1, L"msgbox yes", 1, 1},
        {"no adds an equal position", 1, L"msgbox no", 2, 1},
        {"option off asks nothing", 0, nullptr, 2, 0},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Every case works on a new, empty formwork. Assigning m_oplata makes Pozicije() read that
        // one.
        m_oplata = OplataSa(0);
        m_skripta.m_poruke.clear();
        // The first run finds nothing equal in the empty formwork, so it asks nothing even with
        // the option on; the option of the case is set after it.
        CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = 1;
        Konstantna(L"pt 212.132,712.132", {L"item 1001 \"    3\""});
        CFunkcionalnost::getW().m_Sipka.m_bPostojecaPozicija = s.opcija;
        std::vector<const wchar_t*> dodatno = {L"item 1001 \"    7\""};
        std::vector<const wchar_t*> dijalog = {L"dialog 1000", L"focus 1110",          L"set 1110 \"20\"",
                                               L"focus 1001",  L"item 1001 \"    7\"", L"ok"};
        // The question comes after OK, so its answer has to follow "ok" in the queue. In the case
        // without a question no line is added.
        if (s.odgovor) dijalog.push_back(s.odgovor);
        Pokreni({L"kw Konstantna", L"pt 212.132,712.132"}, dijalog);
        const std::vector<SPozicija> pozicije = Pozicije();
        ASSERT_EQ(s.pozicija, pozicije.size());
        EXPECT_EQ(3, pozicije[0].broj);
        if (s.pozicija == 1)
            EXPECT_EQ(2u, pozicije[0].serije.size());
        else
            EXPECT_EQ(7, pozicije[1].broj);
        ASSERT_EQ(s.pitanja, m_skripta.m_poruke.size());
        if (s.pitanja)
        {
            EXPECT_EQ(
                L"Zadata pozicija vec postoji, broj 3.\r\nDa li zelite da iskoristite postojecu poziciju ?",
                m_skripta.m_poruke[0].first);
            EXPECT_EQ(L"Upozorenje", m_skripta.m_poruke[0].second);
        }
    }
}

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, VariableModeSpansTheRingSectorWithATrapezoid)
{
    // With no keyword given, the command stays in variable mode. The point (40,300) is 302.65 from
    // the centre, close to but not on the radius of 300 that the checks below expect.
    Pokreni({L"pt 40,300"}, {L"dialog 1000", L"focus 1110", L"set 1110 \"20\"", L"focus 1001", L"ok"});
    const std::vector<SPozicija> pozicije = Pozicije();
    ASSERT_EQ(1u, pozicije.size());
    EXPECT_TRUE(pozicije[0].varijabilna);
    ASSERT_EQ(1u, pozicije[0].serije.size());
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(pozicije[0].serije[0]));
    ASSERT_NE(nullptr, s);
    CPoliLinija3d obris;
    // The outline is copied out while the series is still open; the checks run after it has been
    // closed.
    s->GetOblastSerije().GetKaoPoli3d(obris, CToler::gDefltTol);
    EXPECT_DOUBLE_EQ(0.0, s->GetUgao());
    mgr.closeent(s);
    ASSERT_EQ(4, obris.BrojSegmenata());
    // Inner side 424.3 long at (212.1, 212.1), outer side 707.1 long at (353.6, 353.6).
    std::vector<double> strane;
    // An outline of four segments has the nodes 0 to 4, so i + 1 is valid for the last side too.
    for (int i = 0; i < 4; ++i)
        strane.push_back(CVektor(obris.GetCvor(i), obris.GetCvor(i + 1)).Duzina());
    // Sorted, because the checks do not depend on the side at which the outline starts. The two
    // slanted sides, sqrt(200^2 + 141.42^2) = 244.95, come first, then 424.264 and 707.107, which
    // are 300 and 500 times sqrt(2).
    std::sort(strane.begin(), strane.end());
    // The slanted sides join sides 200 apart.
    EXPECT_NEAR(std::hypot(200.0, (707.107 - 424.264) / 2), strane[0], 0.01);
    EXPECT_NEAR(424.264, strane[2], 0.01);
    EXPECT_NEAR(707.107, strane[3], 0.01);
    bool unutra = false, spolja = false;
    for (int i = 0; i < 4; ++i)
    {
        const CTacka a = obris.GetCvor(i), b = obris.GetCvor(i + 1);
        const double x = (a.GetX() + b.GetX()) / 2, y = (a.GetY() + b.GetY()) / 2;
        // The two flags collect over all four sides, so the side with the wanted midpoint may come
        // at any index.
        unutra |= std::abs(x - 212.132) < 0.01 && std::abs(y - 212.132) < 0.01;
        spolja |= std::abs(x - 353.553) < 0.01 && std::abs(y - 353.553) < 0.01;
    }
    EXPECT_TRUE(unutra && spolja);

    // Each bar spans the area at its station: quarter arcs of radius 3.0, 3.2 ... 5.0 m.
    auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(pozicije[0].id));
    ASSERT_NE(nullptr, p);
    CArray<double, double> duzine;
    p->VratiDuzinePojedinacnihSipakaZaSpecifikaciju(duzine);
    mgr.closeobj(p);
    // The 200 between the radii 300 and 500 hold 10 steps of 20, which makes 11 bars with both
    // ends counted.
    ASSERT_EQ(11, duzine.GetSize());
    double ukupno = 0.0;
    for (int i = 0; i < 11; ++i)
    {
        // The lengths run from 3.0 * pi / 2 = 4.712 to 5.0 * pi / 2 = 7.854 m. The tolerance of 6
        // mm leaves room for lengths rounded to whole centimetres.
        EXPECT_NEAR((3.0 + 0.2 * i) * kPi / 2, duzine[i], 0.006) << i;
        ukupno += duzine[i];
    }
    // The radii add up to 11 * 3.0 + 0.2 * 55 = 44, and 44 * pi / 2 = 69.115.
    EXPECT_NEAR(69.12, ukupno, 0.02);
}

TEST_F(KomandaPoplocavanjaLucnimSipkamaTest, AnArcOverAHalfCircleEndsTheVariableMode)
{
    // 200 degrees from (500, 0) to (-469.846, -171.010).
    int n = 1;
    // The second point lies at 100 degrees, halfway along the arc, and the fourth is the end point
    // of the command. The two dialog lines are queued as a probe: if they are still there at the
    // end, no dialog has read them.
    for (const wchar_t* l : {L"pt 500,0", L"pt -86.824,492.404", L"pt -469.846,-171.010", L"pt -300,-100",
                             L"dialog 1000", L"ok"})
        host::Input().Push(l, n++);
    // Called directly, because Pokreni would put the points of the quarter arc first.
    PPLuc();
    EXPECT_TRUE(Pozicije().empty());
    // The dialog was never shown: its lines are left.
    EXPECT_FALSE(host::Input().Empty());
}
} // namespace
} // namespace KomandaPoplocavanjaLucnimSipkamaTests
