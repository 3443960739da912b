// The dimensioning service: which jig runs for "ViseSegKota" and force, a forced mesh in section
// of a class without a procedure, the entities it leaves alone without a word, and the style
// choice of one class.
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/KotiranjeInterfaceImp.h"
#include "cmdrefs/ui/tests/KoteFixture.h"
#include "command/core/EditRefInfo.h"
#include "host/ScriptInput.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <vector>

namespace KotiranjeInterfaceImpTests
{
namespace
{
class KotiranjeInterfaceImpTest : public KoteFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KoteFixture::SetUp());
        m_funkcionalnost = CFunkcionalnost::getR();
    }
    void TearDown() override
    {
        CFunkcionalnost::getW() = m_funkcionalnost;
        KoteFixture::TearDown();
    }

    // A mesh in cross section of the mesh position along x from (0, 0) to (100, 0).
    CId NovaMrezaUPreseku()
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
        auto* m = new CMrezaUPreseku;
        m->SetGeometriju(g);
        return U(m_mreze, 1, m);
    }

    CPodaciFunkcionalnosti m_funkcionalnost;
};

struct SPokretanje
{
    bool viseSegmentna;
    CId id;
    int procedura;
    bool operator==(const SPokretanje&) const = default;
};
std::vector<SPokretanje> gPokretanja;

TEST_F(KotiranjeInterfaceImpTest, TheSettingAndForceChooseTheJig)
{
    const CId sipka = NovaSipka(m_pozicija, 0);
    const auto bila = CKotiranjeInterfaceImp::PostaviPokretanje(
        [](bool v, const CId& id, int p) {
            gPokretanja.push_back({v, id, p});
        });
    for (const int viseSeg : {0, 1})
        for (const bool forsirano : {false, true})
        {
            SCOPED_TRACE(viseSeg * 10 + forsirano);
            gPokretanja.clear();
            CFunkcionalnost::getW().m_Generalno.m_bViseSegKota = viseSeg;
            CKotiranjeInterfaceImp().Kotiraj(sipka, forsirano);
            EXPECT_EQ((std::vector<SPokretanje>{{viseSeg != 0, sipka, forsirano ? 3 : -1}}), gPokretanja);
        }
    CKotiranjeInterfaceImp::PostaviPokretanje(bila);
}

// A mesh in cross section whose class has no procedure: forced, the text point alone is asked
// and the dimension is attached at the orthogonal point of the mesh; not forced, nothing at all.
TEST_F(KotiranjeInterfaceImpTest, AForcedMeshInSectionIsDimensionedAtItsOrthogonalPoint)
{
    const CId mreza = NovaMrezaUPreseku();
    CFunkcionalnost::getW().m_MrezaUPoprecnomPreseku.m_eProceduraKotiranja = epkNema;
    struct Slucaj
    {
        int viseSeg;
        std::vector<const wchar_t*> odgovori;
        const wchar_t* izlaz;
    };
    for (const Slucaj& c :
         {Slucaj{0,
                 {L"pt 30,20", L"angle 0"},
                 L"\nPozicija teksta [Set/Izlaz/isKljucivanje] <Izlaz>:\nUgao teksta:"},
          Slucaj{1,
                 {L"pt 30,20", L"enter", L"angle 0"},
                 L"\nTacka kote [Set/Izlaz/isKljucivanje] <Izlaz>:\nTacka kote [Set/Izlaz/Ugao/Nazad] <Ugao>:"
                 L"\nUgao teksta:"}})
    {
        SCOPED_TRACE(c.viseSeg);
        for (const CId& k : Kote())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(k);
        }
        host::Input().Clear();
        Output();
        CFunkcionalnost::getW().m_Generalno.m_bViseSegKota = c.viseSeg;
        CKotiranjeInterfaceImp().Kotiraj(mreza, false);
        EXPECT_EQ(std::wstring(), Output());
        EXPECT_TRUE(Kote().empty());

        for (const wchar_t* l : c.odgovori)
            host::Input().Push(l);
        CKotiranjeInterfaceImp().Kotiraj(mreza, true);
        EXPECT_EQ(std::wstring(c.izlaz), Output());
        EXPECT_TRUE(host::Input().Empty());
        const std::vector<CId> kote = Kote();
        ASSERT_EQ(1u, kote.size());
        const SKota k = Procitaj(m_db, kote[0]);
        EXPECT_EQ(int(Mreza), k.klasa);
        OcekujTacku(CTacka(30, 0, 0), k.tacke.at(0));
        OcekujTacku(CTacka(30, 20, 0), k.tekst);
    }
}

// A spiral without the spiral procedure, not forced, and an id that is no placed entity: no
// prompt, no message, nothing made, whichever jig.
TEST_F(KotiranjeInterfaceImpTest, EntitiesLeftAloneSayNothing)
{
    CFunkcionalnost::getW().m_Sipka.m_bProceduraKotiranjaSpirale = 0;
    const CId spirala = U(m_spirala, 0, new CSipka);
    for (const int viseSeg : {0, 1})
    {
        CFunkcionalnost::getW().m_Generalno.m_bViseSegKota = viseSeg;
        for (const CId& id : {spirala, m_pozicija, CId()})
            CKotiranjeInterfaceImp().Kotiraj(id, false);
        CKotiranjeInterfaceImp().Kotiraj(m_pozicija, true);
    }
    EXPECT_EQ(std::wstring(), Output());
    EXPECT_TRUE(Kote().empty());
}

// Notes the mode of each style dialog and answers it from the input queue.
struct SVozac : host::ScriptDriver
{
    std::vector<int> modovi;
    void OnDialog(CDialog& d) override
    {
        if (d.GetTemplateId() == CDlgIzborStilaKote::IDD)
            modovi.push_back(static_cast<CDlgIzborStilaKote&>(d).m_nMod);
        host::ScriptDriver::OnDialog(d);
    }
};

TEST_F(KotiranjeInterfaceImpTest, TheStyleChoiceWritesTheStyleOnlyOnOk)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(Sipka);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
        mgr.closeobj(d);
    }
    const CString bio = CDefaultStilKoteEntiteta::Objekat().Daj(Sipka, 0);
    SEditRefInfo info;
    {
        CBaseManager mgr;
        info = SEditRefInfo(NovaSipka(m_pozicija, 0), &mgr);
    }
    SVozac vozac;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&vozac);
    const std::wstring izbor =
        L"item " + std::to_wstring(CDlgIzborStilaKote::kGrupe[Sipka].idKombo) + L" \"Drugi\"";
    for (const wchar_t* l : {L"dialog 1004", izbor.c_str(), L"cancel", L"dialog 1004", izbor.c_str(), L"ok"})
        host::Input().Push(l, 1);
    CKotiranjeInterfaceImp kotiranje;
    CString stil = bio;
    EXPECT_FALSE(kotiranje.IzaberiStilKote(&info, &stil));
    EXPECT_EQ(bio, stil);
    EXPECT_TRUE(kotiranje.IzaberiStilKote(&info, &stil));
    EXPECT_EQ(CString(L"Drugi"), stil);
    EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
    ui::SetDriver(pre);
    CDefaultStilKoteEntiteta::Objekat().Postavi(Sipka, bio, 0);
    EXPECT_EQ((std::vector<int>{1, 1}), vozac.modovi);
}
} // namespace
} // namespace KotiranjeInterfaceImpTests
