#include "command/handlers/UredjivanjeEntiteta.h"
#include "command/handlers/CommandHandlers.h"
#include "testkit/ArmaturaFixture.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace UredjivanjeEntitetaTests
{
namespace
{
// One call of an editor: its type, the entities and the records of the references.
struct SPoziv
{
    int tip;
    std::vector<CId> entiteti;
    std::vector<SEditRefInfo> reference;
    bool operator==(const SPoziv&) const = default;
};

std::vector<SPoziv>& Pozivi()
{
    static std::vector<SPoziv> pozivi;
    return pozivi;
}

template <int Tip> struct CTestEdit : AKomandaEditInterface
{
    bool Edit(const OCArray<CId>& entiteti, const OCArray<SEditRefInfo>& reference) override
    {
        SPoziv poziv{Tip, {}, {}};
        for (int i = 0; i < entiteti.GetSize(); ++i)
            poziv.entiteti.push_back(entiteti[i]);
        for (int i = 0; i < reference.GetSize(); ++i)
            poziv.reference.push_back(reference[i]);
        Pozivi().push_back(poziv);
        return true;
    }
    static AKomandaEditInterface* Napravi() { return new CTestEdit<Tip>; }
};

constexpr int kTipovi[] = {2, 9, 11};

// Editors registered for the types 2, 9 and 11 while a test runs; the drawing holds two
// series in plan, a mesh, a dimension and a specifier without table on the first series, a
// table check and a section symbol.
class UredjivanjeEntitetaTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ArmaturaFixture::SetUp();
        AKomandaEditInterface::Register(2, CTestEdit<2>::Napravi);
        AKomandaEditInterface::Register(9, CTestEdit<9>::Napravi);
        AKomandaEditInterface::Register(11, CTestEdit<11>::Napravi);
        Pozivi().clear();
    }
    void TearDown() override
    {
        for (int tip : kTipovi)
            AKomandaEditInterface::Register(tip, nullptr);
        ArmaturaFixture::TearDown();
    }

    void Crtez()
    {
        m_s1 = U(m_poli, 1, new CKonstSerijaUosnovi);
        m_s2 = U(m_spirala, 1, new CKonstSerijaUosnovi);
        m_mreza = U(m_mreze, 0, new CMreza);
        m_kota = Kota(SerijaUOsnovi, m_s1);
        m_spec = Spec(m_s2, 0);
        m_provera = Dodaj(new CIspravnostTabele);
        m_simbol = Dodaj(new CSimbolPresekaOdrediste);
    }

    static std::wstring Rucke(std::initializer_list<CId> ids)
    {
        std::wstring linija = L"select";
        for (const CId& id : ids)
            linija += L" " + std::wstring(id.GetObjectId().handle().text());
        return linija;
    }

    // How many times the selection was asked for.
    static size_t Upita(const std::wstring& izlaz)
    {
        size_t n = 0;
        for (size_t i = izlaz.find(L"Selektovanje objekata: "); i != std::wstring::npos;
             i = izlaz.find(L"Selektovanje objekata: ", i + 1))
            ++n;
        return n;
    }

    CId m_s1, m_s2, m_mreza, m_kota, m_spec, m_provera, m_simbol;
};

TEST_F(UredjivanjeEntitetaTest, TheFirstEntityDecidesTheEditorOfEachSelection)
{
    Crtez();
    const struct
    {
        const char* ime;
        std::vector<std::wstring> linije;
        std::vector<SPoziv> pozivi;
        size_t upita;
    } slucajevi[] = {
        {"two series and a mesh", {Rucke({m_s1, m_s2, m_mreza}), L"enter"}, {{2, {m_s1, m_s2}, {}}}, 2},
        {"a mesh first", {Rucke({m_mreza, m_s1, m_s2}), L"enter"}, {{9, {m_mreza}, {}}}, 2},
        {"a dimension and a specifier",
         {Rucke({m_kota, m_s1, m_spec}), L"esc"},
         {{11, {m_kota, m_spec}, {SEditRefInfo(m_kota, nullptr), SEditRefInfo(m_spec, nullptr)}}},
         2},
        {"a table check alone ends", {Rucke({m_provera}), Rucke({m_s1})}, {}, 1},
        {"the table check is passed over", {Rucke({m_provera, m_mreza}), L"enter"}, {{9, {m_mreza}, {}}}, 2},
        {"an empty selection ends", {L"enter", Rucke({m_s1})}, {}, 1},
        {"no editor of the type: asked again",
         {Rucke({m_simbol, m_s1}), Rucke({m_s2}), L"enter"},
         {{2, {m_s2}, {}}},
         3},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        host::Input().Clear();
        Pozivi().clear();
        Output();
        for (const std::wstring& linija : s.linije)
            host::Input().Push(linija.c_str());
        EEdit();
        EXPECT_EQ(s.pozivi, Pozivi());
        const std::wstring izlaz = Output();
        EXPECT_EQ(s.upita, Upita(izlaz)) << izlaz;
        EXPECT_EQ(std::wstring::npos, izlaz.find(L"Invalid")) << izlaz;
        EXPECT_EQ(0, host::OpenSelectionSets());
    }
    // The records of the dimension and the specifier are what they label.
    ASSERT_EQ(SEditRefInfo::etSerijaUOsnovi, SEditRefInfo(m_kota, nullptr).Tip());
    ASSERT_EQ(SEditRefInfo::etSpecifikatorSerije, SEditRefInfo(m_spec, nullptr).Tip());
}

TEST_F(UredjivanjeEntitetaTest, EachEntityHasItsEditingType)
{
    const CId bar = U(m_poli, 0, new CSipka);
    const CId presek = U(m_poli, 2, new CPoprecniPresek);
    const CId montazna = U(m_oplata, 0, new CMontaznaArmatura);
    const CId bamtec = U(m_oplata, 0, new COblastZaPravljenjeBamTecProstiraka);
    const struct
    {
        const char* ime;
        CId id;
        int tip;
    } slucajevi[] = {
        {"bar", bar, 1},
        {"cross section", presek, 8},
        {"variable series in cross section", U(m_poli, 1, new CPromSerijaUpoprecnomPreseku), 7},
        {"mesh", U(m_mreze, 0, new CMreza), 9},
        {"mesh in section", U(m_mreze, 1, new CMrezaUPreseku), 10},
        {"assembly reinforcement", montazna, 13},
        {"BAMTEC area", bamtec, 15},
        {"dimension", Kota(Sipka, bar), 11},
        {"specifier with a table", Spec(bar, 1), 14},
        {"specifier without", Spec(bar, 0), 11},
        {"section symbol", Dodaj(new CSimbolPresekaIzvoriste), 12},
        {"table check", Dodaj(new CIspravnostTabele), -1},
        {"null id", CId(), 0},
    };
    CBaseManager mgr(&m_db);
    for (const auto& s : slucajevi)
    {
        S4Entity* e = s.id.IsNull() ? nullptr : mgr.getentR(s.id);
        SEditRefInfo info;
        EXPECT_EQ(s.tip, TipUredjivanja(e, s.id, mgr, info)) << s.ime;
        mgr.closeent(e);
    }
}

TEST_F(UredjivanjeEntitetaTest, IzgledWithoutReinforcementSaysSoAndEnds)
{
    Dodaj(new CIspravnostTabele);
    ui::test::Driver driver;
    int prikazano = 0;
    driver.ExpectDialog(CStavrixMessageBoxA::IDD,
                        [&](CDialog& d)
                        {
                            ++prikazano;
                            auto& box = static_cast<CStavrixMessageBoxA&>(d);
                            EXPECT_EQ(CString(L"Komanda ne moze da se izvrsi zato sto nije zadata ni jedna "
                                              L"instanca armature."),
                                      box.m_strPoruka);
                            EXPECT_EQ(CString(L"Greska"), box.m_strNaslov);
                            EXPECT_EQ(MB_ICONERROR, box.m_nStilIkone);
                            d.EndDialog(IDOK);
                        });
    Answer({L"select all:S4ISPRAVNOSTTABLICE"});
    Izgled();
    EXPECT_EQ(1, prikazano);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_FALSE(host::Input().Empty()); // no selection asked for
    EXPECT_EQ(0u, driver.Pending());
}

// The appearance dialog opens on the selection, its values merged over the dimension and what it
// dimensions; an empty selection opens nothing.
TEST_F(UredjivanjeEntitetaTest, IzgledOpensTheDisplayOfTheSelectionEvenAnEmptyOne)
{
    Crtez();
    Answer({Rucke({m_mreza, m_kota}).c_str(), L"enter"});
    ui::test::Driver driver;
    int prikazano = 0, debljina = -1;
    CString naslov;
    driver.ExpectDialog(1009,
                        [&](CDialog& d)
                        {
                            ++prikazano;
                            d.GetWindowText(naslov);
                            // The mesh and the dimensioned series in plan disagree: no kind.
                            debljina = d.GetDlgItem(1274)->IsWindowEnabled();
                            d.EndDialog(IDCANCEL);
                        });
    Izgled();
    Izgled();
    EXPECT_EQ(1, prikazano);
    EXPECT_EQ(CString(L"Izgled entiteta"), naslov);
    EXPECT_EQ(1, debljina);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(0u, driver.Pending());
}
} // namespace

} // namespace UredjivanjeEntitetaTests
