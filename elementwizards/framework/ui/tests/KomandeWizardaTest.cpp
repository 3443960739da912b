// The commands of the element wizards: the chooser of NElem driven as a script (its list, picture,
// remembered choice, Enter, every entry it starts, the resource stack on every path), and EElem on
// what the user picks in the positions drawing.
#include "elementwizards/framework/ParametarskiWizard.h"
#include "elementwizards/framework/tests/SlikaKontGrede.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/ui/DlgNoviWizard.h"
#include "elementwizards/framework/ui/KomandeWizarda.h"
#include "testkit/DokumentFixture.h"
#include "testkit/DodajUModel.h"
#include "testkit/VozacDijaloga.h"
#include "entitystore/Instanca.h"
#include "entitystore/Propis.h"
#include "host/EdInput.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/AcDbLine.h"
#include "os/CodePage.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace KomandeWizardaTests
{
namespace
{
std::vector<std::string> Opisi(const std::vector<SPozivUlaza>& pozivi)
{
    std::vector<std::string> opisi;
    for (const SPozivUlaza& p : pozivi)
        opisi.push_back(p.opis);
    return opisi;
}

class KomandeWizardaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CDlgNoviWizard::gm_nZapamcenIndeks = 0;
        CZapisnikUlaza::Uzmi();
        CZapisnikUlaza::s_fnPosle = nullptr;
    }
    void TearDown() override
    {
        CZapisnikUlaza::s_fnPosle = nullptr;
        CZapisnikUlaza::Uzmi();
        DokumentFixture::TearDown();
    }

    // NElem answered by the script lines: the calls of the entries it made. The script is used
    // up without a failure and the resource stack is as deep as before.
    std::vector<std::string> NElem(std::initializer_list<const wchar_t*> linije)
    {
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        Answer(linije);
        const int dubina = ui::ResourceModuleDepth();
        WizardNew();
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        ui::SetDriver(pre);
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(host::Input().Empty());
        return Opisi(CZapisnikUlaza::Uzmi());
    }
};

// The pad footing's entry builds its own context.
const std::vector<std::string> kNovaStopa = {"NoviTemeljSamac(null)", "KomandaTemeljnaStopaWizard(null)"};
} // namespace

TEST_F(KomandeWizardaTest, TheChooserShowsTheElementsWithPictureAndDescription)
{
    vozacdijaloga::TVozac<CDlgNoviWizard> vozac(false);
    vozac.m_koraci.push_back(
        [](CDlgNoviWizard& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(CString(L"Radionica slozenih elemenata (") + CPropis::Ugradjeni().GetNaziv() + L")",
                      naslov);
            HWND lista = vozacdijaloga::Item(d, CDlgNoviWizard::kLista);
            ASSERT_EQ(7, (int)SendMessageW(lista, LB_GETCOUNT, 0, 0));
            const wchar_t* nazivi[] = {
                L"Temelj samac",      L"Temeljna traka",        L"Jednokrako stepeniste", L"Potporni zid",
                L"Kontinualna greda", L"Armirano-betonski zid", L"Armirano-betonski stub"};
            for (int i = 0; i < 7; ++i)
            {
                wchar_t tekst[64] = L"";
                SendMessageW(lista, LB_GETTEXT, i, (LPARAM)tekst);
                EXPECT_EQ(std::wstring(nazivi[i]), tekst) << i;
            }
            EXPECT_EQ(0, (int)SendMessageW(lista, LB_GETCURSEL, 0, 0));
            EXPECT_EQ(ewiTemeljnaStopa, d.DajIzabrani());
            EXPECT_EQ(L"Radionica za pravljenje temelja samca u osnovi i poduznom preseku.",
                      vozacdijaloga::Tekst(d, CDlgNoviWizard::kOpis));
            // The picture at its own size; the hidden default button.
            HWND slika = vozacdijaloga::Item(d, CDlgNoviWizard::kSlika);
            BITMAP b{};
            ASSERT_TRUE(
                GetObjectW((HBITMAP)SendMessageW(slika, STM_GETIMAGE, IMAGE_BITMAP, 0), sizeof b, &b));
            EXPECT_EQ(240, b.bmWidth);
            EXPECT_EQ(165, b.bmHeight);
            RECT r{};
            GetClientRect(slika, &r);
            EXPECT_EQ(240, r.right);
            EXPECT_EQ(165, r.bottom);
            EXPECT_FALSE(vozacdijaloga::Vidljiv(d, CDlgNoviWizard::kPodrazumevano));

            vozacdijaloga::Izaberi(d, CDlgNoviWizard::kLista, 6);
            EXPECT_EQ(ewiStub, d.DajIzabrani());
            EXPECT_EQ(L"Radionica za pravljenje armirano-betonskog stuba.",
                      vozacdijaloga::Tekst(d, CDlgNoviWizard::kOpis));
            vozacdijaloga::Klik(d, IDCANCEL);
        });
    CDlgNoviWizard birac;
    EXPECT_EQ(IDCANCEL, birac.DoModal());
    EXPECT_TRUE(vozac.m_koraci.empty());
    EXPECT_EQ(6, CDlgNoviWizard::gm_nZapamcenIndeks);
}

TEST_F(KomandeWizardaTest, EveryPictureIsTheModulesAtItsSize)
{
    for (const CDlgNoviWizard::SStavka& s : CDlgNoviWizard::kStavke)
    {
        HBITMAP slika = LoadBitmapW(ghElementWizardsInstance, MAKEINTRESOURCEW(s.slika));
        BITMAP b{};
        ASSERT_TRUE(slika && GetObjectW(slika, sizeof b, &b)) << s.slika;
        EXPECT_EQ(240, b.bmWidth);
        EXPECT_EQ(165, b.bmHeight);
        DeleteObject(slika);
    }
    EXPECT_NE(nullptr, ui::FindDialogTemplateIn(ghElementWizardsInstance, CDlgNoviWizard::IDD));
}

// Each entry of the chooser starts its wizard for a new element; the parametric drawing is not
// offered.
TEST_F(KomandeWizardaTest, OkStartsTheChosenElementsEntry)
{
    struct
    {
        const wchar_t* izbor;
        std::vector<std::string> pozivi;
    } const slucajevi[] = {
        {L"item 26119 0", kNovaStopa},
        {L"item 26119 1", {"NovaTemeljnaTraka(null)", "KomandaTemeljnaTrakaWizard(null)"}},
        {L"item 26119 2", {"KomandaJednokrakoStepeniste(null)"}},
        {L"item 26119 3", {"KomandaPotporniZid(null)"}},
        {L"item 26119 \"Kontinualna greda\"", {"KomandaKontGreda(null)"}},
        {L"item 26119 5", {"KomandaArmBetZid(null)"}},
        {L"item 26119 \"Armirano-betonski stub\"", {"KomandaStub(null)"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(os::WideToUtf8(s.izbor));
        EXPECT_EQ(s.pozivi, NElem({L"dialog 26005", s.izbor, L"ok"}));
    }
}

TEST_F(KomandeWizardaTest, TheChoiceOutlivesCancelAndEnterDoesNotEndTheChooser)
{
    // The first run selects the pad footing.
    EXPECT_EQ(kNovaStopa, NElem({L"dialog 26005", L"ok"}));
    // Cancel runs nothing, yet the choice stays for the next run.
    EXPECT_TRUE(NElem({L"dialog 26005", L"item 26119 4", L"cancel"}).empty());
    EXPECT_EQ(4, CDlgNoviWizard::gm_nZapamcenIndeks);
    EXPECT_EQ((std::vector<std::string>{"KomandaKontGreda(null)"}), NElem({L"dialog 26005", L"ok"}));
    // Enter goes to the hidden default button: the chooser stays for the next line.
    EXPECT_TRUE(NElem({L"dialog 26005", L"key enter", L"cancel"}).empty());
    EXPECT_EQ((std::vector<std::string>{"KomandaKontGreda(null)"}),
              NElem({L"dialog 26005", L"key enter", L"key down", L"key up", L"ok"}));
}

TEST_F(KomandeWizardaTest, TheResourceStackIsRestoredWhenTheEntryThrows)
{
    CZapisnikUlaza::s_fnPosle = [](const SPozivUlaza& p)
    {
        if (p.opis.rfind("Komanda", 0) == 0) throw std::runtime_error(p.opis);
    };
    for (const wchar_t* izbor : {L"item 26119 4", L"item 26119 0"})
    {
        SCOPED_TRACE(os::WideToUtf8(izbor));
        host::ScriptDriver skript;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&skript);
        Answer({L"dialog 26005", izbor, L"ok"});
        const int dubina = ui::ResourceModuleDepth();
        EXPECT_THROW(WizardNew(), std::runtime_error);
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        ui::SetDriver(pre);
        // The pad footing's context lives on its entry's stack, which the exception unwinds.
        const std::vector<SPozivUlaza> pozivi = CZapisnikUlaza::Uzmi();
        ASSERT_FALSE(pozivi.empty());
        if (pozivi.front().opis == "NoviTemeljSamac(null)")
        {
            EXPECT_EQ(kNovaStopa, Opisi(pozivi));
        }
    }
}

// EElem in the drawing with bar positions: its bar, a line far off, and the stored inputs the
// bar is linked to in turn.
const wchar_t kNaSipki[] = L"pick @0,5";

class WizardEditTest : public KomandeWizardaTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KomandeWizardaTest::SetUp());
        const std::filesystem::path crtez =
            std::filesystem::path(STV_SOURCE_DIR) / "scripts" / "demo-positions.dxf";
        ASSERT_EQ(Acad::eOk, m_db.dxfIn(CString(crtez.wstring().c_str())));
        // The reinforcement that a pick at the point hits.
        Answer({kNaSipki});
        const wchar_t* prompti[2] = {L"", L""};
        ads_name skup = {0, 0}, ime = {0, 0};
        ASSERT_EQ(RTNORM, acedSSGet(L"_:S:$", prompti, nullptr, nullptr, skup));
        ASSERT_EQ(RTNORM, acedSSName(skup, 0, ime));
        acedSSFree(skup);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, acdbGetObjectId(id, ime));
        m_sipka = id;
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(TOtvoreno<const AInstanca>(mgr, m_sipka));
        m_linija = DodajUModel(m_db, new AcDbLine(AcGePoint3d(500, 500, 0), AcGePoint3d(600, 500, 0)));
        ASSERT_FALSE(m_linija.isNull());
    }

    void Povezi(const CId& wizard)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<AInstanca> sipka(mgr, m_sipka, true);
        ASSERT_TRUE(sipka);
        sipka->SetWizard(wizard);
    }

    CId Sacuvaj(const AWizardData& podaci)
    {
        CBaseManager mgr(&m_db);
        const CId id = CWizard::NadjiIliDodaj(mgr, podaci);
        EXPECT_FALSE(id.IsNull());
        return id;
    }

    // EElem with the answer: what it printed after its prompt, and the calls it made.
    std::pair<std::wstring, std::vector<SPozivUlaza>> EElem(const wchar_t* odgovor)
    {
        Answer({odgovor});
        Output();
        WizardEdit();
        std::wstring ispis = Output();
        const std::wstring prompt = L"Selektovanje objekta: ";
        const size_t na = ispis.find(prompt);
        EXPECT_NE(std::wstring::npos, na) << os::WideToUtf8(ispis);
        if (na != std::wstring::npos) ispis.erase(0, na + prompt.size());
        EXPECT_TRUE(host::Input().Empty());
        // Nothing stays open: the bar and its stored input open for writing.
        CBaseManager mgr(&m_db);
        EXPECT_TRUE(TOtvoreno<AInstanca>(mgr, m_sipka, true));
        TOtvoreno<const AInstanca> sipka(mgr, m_sipka);
        if (sipka && !sipka->GetWizard().IsNull())
        {
            const CId wizard = sipka->GetWizard();
            sipka.Zatvori();
            S4Object* o = mgr.getobjW(wizard);
            mgr.closeobj(o);
        }
        return {ispis, CZapisnikUlaza::Uzmi()};
    }

    CId m_sipka;
    AcDbObjectId m_linija;
};

TEST_F(WizardEditTest, NothingPickedOrALinePickedEndsSilently)
{
    for (const wchar_t* odgovor : {L"esc", L"enter", L"pick @550,500", L"pick @-900,-900"})
    {
        SCOPED_TRACE(os::WideToUtf8(odgovor));
        const auto [ispis, pozivi] = EElem(odgovor);
        EXPECT_EQ(L"", ispis);
        EXPECT_TRUE(pozivi.empty());
    }
}

TEST_F(WizardEditTest, ABarWithoutStoredInputIsToldSo)
{
    const std::wstring poruka = L"Izabrani entitet nije kreiran u radionici slozenih elemenata.\n";
    // No link; a link to an erased input; a link to an object that is no stored input.
    const CId obrisan = Sacuvaj(*KontGredaSaJednimPoljem());
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeobj(obrisan));
    }
    CId oplata;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    for (const CId& veza : {CId(), obrisan, oplata})
    {
        Povezi(veza);
        const auto [ispis, pozivi] = EElem(kNaSipki);
        EXPECT_EQ(poruka, ispis);
        EXPECT_TRUE(pozivi.empty());
    }
}

TEST_F(WizardEditTest, ABarOfAWizardStartsItsEntryOnTheStoredInput)
{
    struct
    {
        const char* ime;
        std::unique_ptr<AWizardData> podaci;
        std::vector<std::string> pozivi;
    } slucajevi[] = {
        {"parametric drawing", std::make_unique<CParametarskiWizard>(), {}},
        {"continuous beam", KontGredaSaJednimPoljem(), {"KomandaKontGreda(4)"}},
        {"pad footing",
         std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiTemeljnaStopa)),
         {"KomandaTemeljnaStopaWizard(0)"}},
        {"strip footing",
         std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiTemeljnaTraka)),
         {"KomandaTemeljnaTrakaWizard(1)"}},
        {"stair",
         std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiJednokrakoStepeniste)),
         {"KomandaJednokrakoStepeniste(2)"}},
        {"retaining wall",
         std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiPotporniZid)),
         {"KomandaPotporniZid(3)"}},
        {"wall",
         std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiArmBetZid)),
         {"KomandaArmBetZid(5)"}},
        {"column",
         std::unique_ptr<AWizardData>(CRegisterWizardFactory::Napravi(ewiStub)),
         {"KomandaStub(7)"}},
    };
    for (auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId wizard = Sacuvaj(*s.podaci);
        Povezi(wizard);
        const auto [ispis, pozivi] = EElem(kNaSipki);
        EXPECT_EQ(L"", ispis);
        EXPECT_EQ(s.pozivi, Opisi(pozivi));
        // The entry had the stored input itself.
        for (const SPozivUlaza& p : pozivi)
            if (p.opis.rfind("Komanda", 0) == 0)
            {
                ASSERT_TRUE(p.podaci);
                EXPECT_TRUE(*dynamic_cast<const AWizardData*>(p.podaci) == *s.podaci);
            }
    }
}
} // namespace KomandeWizardaTests
