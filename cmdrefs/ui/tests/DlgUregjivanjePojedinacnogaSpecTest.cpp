// The one-specifier dialog answered from script lines: a1 brought into one turn, the candidate
// orientations stepped through, the controls of a flat and of a three-dimensional picture, the
// orbit view taken as the orientation and the default one given back, and what OK hands back.
#include "cmdrefs/ui/DlgUregjivanjePojedinacnogaSpec.h"
#include "cmdrefs/ui/tests/SpecifikatoriFixture.h"
#include "coresvc/RegUtility.h"
#include "uicontrols/ResourceScope.h"

#include <cmath>
#include <cwchar>
#include <numbers>

namespace DlgUregjivanjePojedinacnogaSpecTests
{
namespace
{
// Drives the dialog modally from queued answer lines and compares what it leaves behind with
// values worked out separately in the test. Pokreni queues the lines, opens the dialog and returns
// the result of DoModal. Control states exist only while the window does, so they are read in the
// pogled callback as the dialog opens or in SDlg::naKraju before it closes; results held in plain
// members are read after the run. The tests of gfnUrediPojedinacniSpecifikator queue their lines
// themselves, because that function takes no dialog from its caller.
typedef CDlgUregjivanjePojedinacnogaSpec Dlg;
constexpr double kPi = std::numbers::pi;

// The orbit zone of the preview.
struct SOrbita : CEditWithCmndGCGeomSpec
{
    using CEditWithCmndGC::UZoniPopUpOrbita;
};

CString Tekst(CDialog& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t;
}

bool Omogucen(CDialog& d, int id)
{
    return d.GetDlgItem(id)->IsWindowEnabled();
}

// The dialog with a look at it just before OK closes it.
struct SDlg : Dlg
{
    using Dlg::Dlg;
    // Called before Dlg::OnOK, while the controls can still be read; once DoModal has returned
    // their windows are destroyed. It may stay empty.
    std::function<void(SDlg&)> naKraju;
    void OnOK() override
    {
        if (naKraju) naKraju(*this);
        Dlg::OnOK();
    }
};

class DlgUregjivanjePojedinacnogaSpecTest : public SpecifikatoriFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function, so the macro is needed
        // to stop here as well.
        ASSERT_NO_FATAL_FAILURE(SpecifikatoriFixture::SetUp());
        ASSERT_NE(nullptr, Dlg::Modul());
        // All three points lie at z = 0, which makes this the flat picture; the bar of m_prostorna
        // adds a last leg rising 80 along Z and so counts as three-dimensional.
        m_ravna = NoviSpecifikator(NovaSipka({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)}),
                                   CTacka(500, 300, 0));
        m_prostorna = NoviSpecifikator(
            NovaSipka({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0), CTacka(200, 100, 80)}),
            CTacka(-300, 200, 0));
        // The only class marked present here. The style picker 1066 depends on this flag, as the
        // end of the OK test shows by clearing it.
        m_klase.bPrisutna[Specifikator] = true;
        m_klase.refInfo[Specifikator] = SEditRefInfo(SEditRefInfo::etSpecifikatorSipke);
    }

    // Runs the dialog of the specifier on the answer lines; pogled looks at it as it opens.
    int Pokreni(Dlg& d, const std::vector<std::wstring>& linije, std::function<void(Dlg&)> pogled = nullptr)
    {
        // Every run starts by answering the dialog itself, so callers list just what happens
        // inside it.
        std::vector<std::wstring> sve = {L"dialog 1007"};
        sve.insert(sve.end(), linije.begin(), linije.end());
        Odgovori(sve);
        // The lambda stays in m_vozac after Pokreni returns, so it keeps its own copy of pogled; a
        // reference to the parameter would dangle.
        m_vozac.pogled = [pogled](CDialog& g)
        {
            if (pogled) pogled(static_cast<Dlg&>(g));
        };
        // Has to be in place before DoModal, which loads the dialog's template, and lasts until
        // the function returns.
        CResourceScope resursi(Dlg::Modul());
        const int rez = (int)d.DoModal();
        OcekujOdgovoreno();
        return rez;
    }

    CId m_ravna, m_prostorna;
    SKlaseStilaKotiranja m_klase;
    CString m_stilovi[kBrojKlasaStilaKotiranja];
};

TEST_F(DlgUregjivanjePojedinacnogaSpecTest, A1IsBroughtIntoOneTurnBeforeItsRange)
{
    // Whole turns are added or taken away until the angle fits: 370 - 360 = 10, -90 + 360 = 270,
    // and -0.01 gives 359.99. Whole turns of either sign end at 0, while 359.99 must stay as it
    // is.
    struct SRed
    {
        double stepeni, ocekivano;
    } redovi[] = {{370, 10}, {-90, 270},       {720, 0},  {0, 0},
                  {360, 0},  {359.99, 359.99}, {-360, 0}, {-0.01, 359.99}};
    for (const SRed& r : redovi)
    {
        // Starts outside the valid range, so a call that returned true without writing the angle
        // would be noticed.
        double u = -1;
        ASSERT_TRUE(Dlg::UgaoIzStepeni(r.stepeni, u)) << r.stepeni;
        EXPECT_NEAR(r.ocekivano * kPi / 180, u, 1e-9) << r.stepeni;
        // The range is half-open. A result a hair below 0 would pass the tolerance above but fails
        // here.
        EXPECT_TRUE(u >= 0 && u < 2 * kPi) << r.stepeni;
    }
    // A marker value: after three refused inputs it must still be 5, so a refusal leaves the
    // output alone.
    double u = 5;
    for (double nije : {std::nan(""), (double)INFINITY, -(double)INFINITY})
        EXPECT_FALSE(Dlg::UgaoIzStepeni(nije, u));
    EXPECT_EQ(5, u);

    // Typed into the edit: the new angle and what the edit then shows; what is no number leaves
    // the angle as it was.
    struct SUnos
    {
        const wchar_t* unos;
        double stepeni;
        const wchar_t* prikazano;
    } unosi[] = {{L"370", 10, L"10.00"},    {L"-90", 270, L"270.00"}, {L"720", 0, L"0.00"},
                 {L"45.5", 45.5, L"45.50"}, {L"x", 0, L"0.00"},       {L"nan", 0, L"0.00"}};
    for (const SUnos& r : unosi)
    {
        // A new dialog for each row starts at angle 0. That is why the rows "x" and "nan" expect
        // 0; a shared dialog would still hold the angle of the row before.
        SDlg d(m_ravna, m_klase, m_stilovi);
        CString prikazano;
        d.naKraju = [&](SDlg& g) { prikazano = Tekst(g, 1112); };
        EXPECT_EQ(IDOK, Pokreni(d, {std::wstring(L"set 1112 \"") + r.unos + L"\"", L"click 21018", L"ok"}));
        EXPECT_NEAR(r.stepeni * kPi / 180, d.m_dNoviUgao, 1e-9) << r.unos;
        EXPECT_EQ(CString(r.prikazano), prikazano) << r.unos;
        // Holds for the refused texts too: a bad number does not keep the click on 21018 from
        // turning the specifier over.
        EXPECT_EQ(1, d.m_bNoviObrt) << r.unos;
    }
}

TEST_F(DlgUregjivanjePojedinacnogaSpecTest, UgaoStepsThroughTheCandidatesFromNoneAndWraps)
{
    // The first candidate is negative and must come out as 270 degrees, the second is the only one
    // turned over, and 1.5 radians is about 85.94 degrees, a value the two decimals of the edit
    // cannot show exactly.
    const CUgaoSimY kandidati[] = {CUgaoSimY(-kPi / 2, 0), CUgaoSimY(0, 1), CUgaoSimY(1.5, 0)};
    const double stepeni[] = {270, 0, 1.5 * 180 / kPi};
    for (int klikova = 1; klikova <= 4; ++klikova)
    {
        SDlg d(m_ravna, m_klase, m_stilovi);
        CString prikazano;
        int kutija = -1;
        d.naKraju = [&](SDlg& g)
        {
            prikazano = Tekst(g, 1112);
            kutija = g.m_chkObrt.GetCheck();
        };
        // Emptied first, so that the list holds exactly the three candidates when the dialog
        // opens.
        d.m_uglovi.SetSize(0, -1);
        for (const CUgaoSimY& u : kandidati)
            d.m_uglovi.Add(u);
        // No candidate is chosen yet, so the first click must land on index 0 and not skip it.
        d.m_nUgao = -1;
        std::vector<std::wstring> linije(klikova, L"click 10006");
        linije.push_back(L"ok");
        EXPECT_EQ(IDOK, Pokreni(d, linije));
        // Clicks 1, 2, 3 and 4 give the indices 0, 1, 2 and 0; the fourth one proves the wrap.
        const int i = (klikova - 1) % 3;
        EXPECT_EQ(i, d.m_nUgao) << klikova;
        EXPECT_NEAR(stepeni[i] * kPi / 180, d.m_dNoviUgao, 1e-9) << klikova;
        EXPECT_EQ(kandidati[i].m_bOkrenut ? 1 : 0, d.m_bNoviObrt) << klikova;
        // The text is rounded to two decimals and may be off by up to 0.005: 85.9437 reads 85.94.
        // The member compared above keeps the full precision.
        EXPECT_NEAR(stepeni[i], std::wcstod(prikazano.GetString(), nullptr), 0.006) << klikova;
        EXPECT_EQ(kandidati[i].m_bOkrenut ? BST_CHECKED : BST_UNCHECKED, kutija) << klikova;
    }
    // Without candidates nothing changes.
    Dlg d(m_ravna, m_klase, m_stilovi);
    // An empty list is the edge case of the wrap, since a step taken modulo the number of
    // candidates would divide by zero.
    d.m_uglovi.SetSize(0, -1);
    d.m_nUgao = -1;
    EXPECT_EQ(IDOK, Pokreni(d, {L"click 10006", L"ok"}));
    EXPECT_EQ(-1, d.m_nUgao);
    EXPECT_EQ(0, d.m_dNoviUgao);
}

TEST_F(DlgUregjivanjePojedinacnogaSpecTest, AFlatPictureTakesAnAngleAThreeDimensionalOneAnOrbit)
{
    // Written before either dialog is built; the pixel distances tested below are expected with
    // this value.
    CRegUtility().WriteInt(L"Funkcionalnost\\Generalno", L"VelikiOrbit", 0, 3, 1);
    struct SRed
    {
        bool prostorna;
    } redovi[] = {{false}, {true}};
    for (const SRed& r : redovi)
    {
        SCOPED_TRACE(r.prostorna);
        Dlg d(r.prostorna ? m_prostorna : m_ravna, m_klase, m_stilovi);
        // Read straight after construction: the kind of picture is settled before any window
        // exists.
        EXPECT_EQ(r.prostorna ? 1 : 0, d.m_b3D);
        // dugme6 and decimala start at values the checks refuse, so a callback that never ran
        // could not pass for a good result.
        bool ravna[5] = {}, transformacije[2] = {}, dugme6 = true;
        CString oznaka;
        int decimala = -1;
        std::vector<bool> zona;
        EXPECT_EQ(IDCANCEL,
                  Pokreni(d, {L"cancel"},
                          [&](Dlg& g)
                          {
                              // These five are enabled for the flat picture only, the buttons
                              // 10007 and 10008 for the three-dimensional one only.
                              const int ids[] = {1112, 21018, 1127, 1123, 10006};
                              for (int i = 0; i < 5; ++i)
                                  ravna[i] = Omogucen(g, ids[i]);
                              transformacije[0] = Omogucen(g, 10007);
                              transformacije[1] = Omogucen(g, 10008);
                              dugme6 = g.GetDlgItem(6)->IsWindowVisible();
                              oznaka = Tekst(g, 1127);
                              decimala = g.m_edUgao.GetDecimals();
                              CRect k;
                              g.m_prikaz.GetClientRect(&k);
                              // The box is 53 pixels square, 7 from the corner.
                              auto u = &SOrbita::UZoniPopUpOrbita;
                              // Distances are counted back from the lower right corner. The box
                              // reaches from 60 to 8, which is 53 pixels, so 61 and 7 are the
                              // first ones outside. The member pointer formed through SOrbita
                              // belongs to the base class and can therefore be called on m_prikaz,
                              // which is no SOrbita.
                              for (int od : {61, 60, 8, 7})
                                  zona.push_back((g.m_prikaz.*u)(POINT{k.right - od, k.bottom - od}) != 0);
                          }));
        for (bool b : ravna)
            EXPECT_EQ(!r.prostorna, b);
        EXPECT_EQ(r.prostorna, transformacije[0]);
        EXPECT_EQ(r.prostorna, transformacije[1]);
        EXPECT_FALSE(dugme6);
        if (r.prostorna)
        {
            EXPECT_EQ((std::vector<bool>{false, true, true, false}), zona);
        }
        else
        {
            EXPECT_EQ(CString(L"Ugao ="), oznaka);
            EXPECT_EQ(2, decimala);
            // The same four points, two of them inside the box of the other picture, hit nothing
            // here.
            EXPECT_EQ((std::vector<bool>(4, false)), zona);
        }
    }
}

TEST_F(DlgUregjivanjePojedinacnogaSpecTest, OkHandsBackTheStyleAndTheChangesOnly)
{
    CString stilovi[kBrojKlasaStilaKotiranja];
    stilovi[Specifikator] = m_prvi[Specifikator];
    stilovi[Sipka] = L"Sipke";
    // Every output starts at a value that differs from the expected one, the transform included,
    // so the zeros and the identity below must have been written by the call.
    double stari = 7, novi = 7;
    int stariObrt = 7, noviObrt = 7, triD = 7;
    CTransform t;
    t.Transliraj(CVektor(1, 2, 3));
    // OK without changes: no turn, the style kept, the other classes' names as they came.
    Odgovori({L"dialog 1007", L"ok"});
    EXPECT_TRUE(gfnUrediPojedinacniSpecifikator(m_ravna, m_klase, stilovi, stari, novi, stariObrt, noviObrt,
                                                triD, t));
    OcekujOdgovoreno();
    EXPECT_EQ(0, stari);
    EXPECT_EQ(0, novi);
    EXPECT_EQ(0, stariObrt);
    EXPECT_EQ(0, noviObrt);
    EXPECT_EQ(0, triD);
    OcekujTransform(CTransform(), t);
    EXPECT_EQ(m_prvi[Specifikator], stilovi[Specifikator]);
    EXPECT_EQ(CString(L"Sipke"), stilovi[Sipka]);

    // Another style, an angle and a turn-over; the style is remembered for the class.
    Odgovori({L"dialog 1007", L"item 1066 \"Drugi\"", L"set 1112 \"90\"", L"click 21018", L"ok"});
    EXPECT_TRUE(gfnUrediPojedinacniSpecifikator(m_ravna, m_klase, stilovi, stari, novi, stariObrt, noviObrt,
                                                triD, t));
    OcekujOdgovoreno();
    EXPECT_NEAR(kPi / 2, novi, 1e-9);
    EXPECT_EQ(1, noviObrt);
    EXPECT_EQ(CString(L"Drugi"), stilovi[Specifikator]);
    // The choice outlives the call: it is now the default that the shared object gives for this
    // class.
    EXPECT_EQ(CString(L"Drugi"), CDefaultStilKoteEntiteta::Objekat().Daj(Specifikator, 0));

    // Cancel hands back nothing.
    Odgovori({L"dialog 1007", L"item 1066 0", L"set 1112 \"30\"", L"cancel"});
    EXPECT_FALSE(gfnUrediPojedinacniSpecifikator(m_ravna, m_klase, stilovi, stari, novi, stariObrt, noviObrt,
                                                 triD, t));
    OcekujOdgovoreno();
    // Still the 90 degrees of the run before, not the 30 typed into the cancelled dialog.
    EXPECT_NEAR(kPi / 2, novi, 1e-9);
    EXPECT_EQ(CString(L"Drugi"), stilovi[Specifikator]);
    // Whatever resource handles the calls pushed have been popped again, after the cancelled run
    // as well.
    EXPECT_EQ(0, acDocManager->resourceHandleDepth());

    // A class not among the edited entities leaves the picker empty and disabled.
    m_klase.bPrisutna[Specifikator] = false;
    Odgovori({L"dialog 1007", L"ok"});
    // Starts true, so the check fails if the callback never runs.
    bool omogucen = true;
    m_vozac.pogled = [&](CDialog& g) { omogucen = Omogucen(g, 1066); };
    EXPECT_TRUE(gfnUrediPojedinacniSpecifikator(m_ravna, m_klase, stilovi, stari, novi, stariObrt, noviObrt,
                                                triD, t));
    OcekujOdgovoreno();
    EXPECT_FALSE(omogucen);
}

TEST_F(DlgUregjivanjePojedinacnogaSpecTest, TheOrbitViewBecomesTheOrientationAndTheDefaultComesBack)
{
    const CTransform C = Transform(m_prostorna);
    // Unturned, the view takes back the specifier's own orientation.
    {
        Dlg d(m_prostorna, m_klase, m_stilovi);
        CTransform pogled;
        // The view is the inverse of the orientation, so taking an untouched view back must
        // reproduce C.
        EXPECT_EQ(IDOK, Pokreni(d, {L"click 10008", L"ok"}, [&](Dlg& g) { pogled = g.m_prikaz.DajTr(); }));
        CTransform inverz = C;
        ASSERT_TRUE(inverz.InvertujTransformaciju());
        OcekujTransform(inverz, pogled);
        OcekujTransform(C, d.m_trTekuca);
    }
    // A view turned a quarter about Z: the orientation turns back by as much, its extents
    // starting where they did.
    Dlg d(m_prostorna, m_klase, m_stilovi);
    EXPECT_EQ(IDOK, Pokreni(d, {L"click 10008", L"ok"},
                            [&](Dlg& g)
                            {
                                // Works on a copy, so the turn reaches the preview only through
                                // OrbitPostaviTr.
                                CTransform v = g.m_prikaz.DajTr();
                                v.Rotiraj(g.m_centar, CVektor::zVektor, kPi / 2);
                                g.m_prikaz.OrbitPostaviTr(v);
                            }));
    // The view is C inverted and then turned by +90 degrees; its inverse is therefore the turn by
    // -90 degrees first and C after it. Swapping the two steps would give another orientation.
    CTransform ocekivana;
    ocekivana.Rotiraj(d.m_centar, CVektor::zVektor, -kPi / 2);
    ocekivana.DodajTransform(C);
    CGeometrijaSipke g = d.m_geometrija;
    g.PoliLinearizuj();
    CGeometrijaSipke podC = g, podT = g, podO = g;
    podC.Transformisi(C);
    podT.Transformisi(d.m_trTekuca);
    podO.Transformisi(ocekivana);
    // Turning about m_centar also moves the extents, so the result is shifted until its lowest
    // corner meets the one under C. With corners at (10, 0, 0) and (-40, 0, 0) the shift would be
    // (50, 0, 0).
    ocekivana.Transliraj(podC.GetPoliLinija3d().GetGabarit().GetMinTeme() -
                         podO.GetPoliLinija3d().GetGabarit().GetMinTeme());
    OcekujTransform(ocekivana, d.m_trTekuca);

    // The default placement of the bar, at the same lowest corner; the view follows it.
    Dlg p(m_prostorna, m_klase, m_stilovi);
    EXPECT_EQ(IDOK, Pokreni(p, {L"click 10007", L"ok"}, nullptr));
    CTransform D;
    int a = 0, b = 0, c = 0, e = 0;
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, m_prostorna};
        // Only the orientation in D matters: the point passed in has no effect on the check
        // because D is shifted to the lowest corner below, and the four integers are ignored.
        CSpecifikator::DajPodatkeZaSpecifikatora(s->GetEntity(), CTacka(), D, a, b, c, e, 0);
    }
    CGeometrijaSipke podD = g;
    podD.Transformisi(D);
    D.Transliraj(podC.GetPoliLinija3d().GetGabarit().GetMinTeme() -
                 podD.GetPoliLinija3d().GetGabarit().GetMinTeme());
    OcekujTransform(D, p.m_trTekuca);
    CTransform inverz = D;
    ASSERT_TRUE(inverz.InvertujTransformaciju());
    // The preview object is a member of the dialog and keeps its transform after the window has
    // closed.
    OcekujTransform(inverz, p.m_prikaz.DajTr());
}

TEST_F(DlgUregjivanjePojedinacnogaSpecTest, APositionTransformOfNoSizeLeavesTheViewAtScaleOne)
{
    // The creation transform of the bar's position shrinks everything to a point.
    CId pozicija;
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<const CSpecifikator> s{mgr, m_prostorna};
        TOtvoreno<const AInstanca> i{mgr, s->GetEntity()};
        pozicija = i->GetParent();
    }
    {
        // The position is opened for change under a manager of its own, after the block above has
        // let go of the specifier and the bar.
        CBaseManager mgr(&m_db);
        TOtvoreno<APozicijaSipke> p{mgr, pozicija, true};
        ASSERT_TRUE(p);
        CTransform nula;
        // A factor of 0 gives a matrix with no inverse and no length to divide by.
        nula.Skaliraj(CTacka(), 0);
        p->SetStvoriteljskuTr(nula);
    }
    Dlg d(m_prostorna, m_klase, m_stilovi);
    CTransform pogled;
    EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}, [&](Dlg& g) { pogled = g.m_prikaz.DajTr(); }));
    EXPECT_EQ(1, d.m_dRazmera);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(std::isfinite(pogled.GetKoef(r, c))) << r << "," << c;
}
} // namespace
} // namespace DlgUregjivanjePojedinacnogaSpecTests
