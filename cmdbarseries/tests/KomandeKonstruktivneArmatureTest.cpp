// Kontar, Kontob and Kontpr driven as a host script drives them (prompt answers and dialog
// 23003) on a drawing in centimetres.
#include "cmdbarseries/KomandeKonstruktivneArmature.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "command/KotiranjeInterface.h"
#include "command/tests/CrtezFixture.h"
#include "entitystore/Dokument.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace KomandeKonstruktivneArmatureTests
{
namespace
{
const int kModul = 0;
const double kS = 0.01;

std::vector<std::pair<CId, bool>> gKote;

void Unesi(const std::vector<const wchar_t*>& ulaz)
{
    for (const wchar_t* l : ulaz)
        host::Input().Push(l);
}

// The live entities of model space when Kotiraj was called.
int gZiveKodKote = -1;
AcDbDatabase* gBaza = nullptr;

int Zive();

class TestKotiranje : public AKotiranjeInterface
{
public:
    void Kotiraj(const CId& entitet, bool varijanta) override
    {
        gKote.push_back({entitet, varijanta});
        gZiveKodKote = Zive();
    }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};
AKotiranjeInterface* NovoKotiranje()
{
    return new TestKotiranje;
}
AKotiranjeInterface* BezKotiranja()
{
    return nullptr;
}

class KomandeKonstruktivneArmatureTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_skripta);
        CMontaznaArmaturaDlg::RegistrujResurse((HINSTANCE)&kModul);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(kS));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        gKote.clear();
        gZiveKodKote = -1;
        gBaza = m_db.get();
    }
    void TearDown() override
    {
        AKotiranjeInterface::Register(&BezKotiranja);
        ui::SetDriver(m_pre);
        CrtezFixture::TearDown();
    }
    // The constructive reinforcement in the current formwork's list 0, read by f.
    int Komadi(const std::function<void(CMontaznaArmatura&)>& f = {})
    {
        int n = 0;
        m_ids.clear();
        CBaseManager mgr;
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_oplata));
        std::unique_ptr<AEntityIdArray> niz(o->EntityArrayR(0));
        for (int i = 0; i < niz->BrojElemenata(); ++i)
            if (auto* m = dynamic_cast<CMontaznaArmatura*>(mgr.getentR(niz->DajId(i))))
            {
                ++n;
                m_ids.push_back(niz->DajId(i));
                if (f) f(*m);
                mgr.closeent(m);
            }
        mgr.closeobj(o);
        return n;
    }

public:
    static int ZiveU(AcDbDatabase& db)
    {
        int n = 0;
        for (const AcDbObjectId& id : ModelSpace(db))
            n += !id.isErased();
        return n;
    }

protected:
    CId m_oplata;
    // The ids Komadi found, in list order.
    std::vector<CId> m_ids;
    host::ScriptDriver m_skripta;
    ui::Driver* m_pre = nullptr;
};

const std::vector<const wchar_t*> kSedamPoDvadeset = {L"dialog 23003", L"focus 1124", L"set 1124 \"7\"",
                                                      L"focus 1111",   L"focus 1109", L"set 1109 \"120\"",
                                                      L"focus 1111",   L"ok"};

int Zive()
{
    return KomandeKonstruktivneArmatureTest::ZiveU(*gBaza);
}

TEST_F(KomandeKonstruktivneArmatureTest, KontarLaysSevenBarsAlongTheLine)
{
    std::vector<const wchar_t*> ulaz = {L"pt 0,0", L"enter", L"pt 0,0", L"pt 300,0"};
    ulaz.insert(ulaz.end(), kSedamPoDvadeset.begin(), kSedamPoDvadeset.end());
    AKotiranjeInterface::Register(&NovoKotiranje);
    Unesi(ulaz);
    KomandaKontar();
    EXPECT_TRUE(host::Input().Empty());
    // The same point and Enter asked the end point again.
    const std::wstring izlaz = Output();
    size_t puta = 0;
    for (size_t i = izlaz.find(L"Krajnja tacka"); i != std::wstring::npos;
         i = izlaz.find(L"Krajnja tacka", i + 1))
        ++puta;
    EXPECT_EQ(3u, puta) << izlaz;
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(1, m.DajVrstu());
                         EXPECT_EQ(m_oplata, m.GetParent());
                         EXPECT_NEAR(3.00, m.GetDuzinaSipke() * kS, 1e-9);
                         EXPECT_NEAR(1.20, m.GetSirina() * kS, 1e-9);
                         EXPECT_NEAR(0.20, m.GetStvarniRazmak() * kS, 1e-9);
                         EXPECT_EQ(7, m.DajBrojKomada());
                     }));
    // Kontar places no dimension.
    EXPECT_TRUE(gKote.empty());
}

TEST_F(KomandeKonstruktivneArmatureTest, CancelAtAPromptOrInTheDialogMakesNothing)
{
    const std::vector<std::vector<const wchar_t*>> slucajevi = {
        {L"esc"},
        {L"pt 0,0", L"esc"},
        {L"pt 0,0", L"pt 300,0", L"dialog 23003", L"cancel"},
    };
    for (const auto& ulaz : slucajevi)
    {
        Unesi(ulaz);
        KomandaKontar();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(0, Komadi());
    }
    // The keyword ends the command at once: no end point is asked, no dialog shown.
    Unesi({L"kw Konverzija", L"pt 300,0"});
    KomandaKontar();
    ASSERT_FALSE(host::Input().Empty());
    EXPECT_EQ(L"pt 300,0", host::Input().Front()->text);
    host::Input().Clear();
    EXPECT_EQ(0, Komadi());
}

TEST_F(KomandeKonstruktivneArmatureTest, KontarPicksTheBarLengthAndTheWidthInTheDrawing)
{
    // Width pick cancelled (nothing changes), then picked; then the bar length picked.
    Unesi({L"pt 0,0", L"pt 300,0", L"dialog 23003", L"focus 1124", L"set 1124 \"7\"", L"focus 1111",
           L"click 3", L"esc", L"dialog 23003", L"click 3", L"pt 0,0", L"pt 0,150", L"dialog 23003",
           L"click 4", L"pt 0,0", L"pt 250,0", L"dialog 23003", L"ok"});
    KomandaKontar();
    EXPECT_TRUE(host::Input().Empty());
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_NEAR(2.50, m.GetDuzinaSipke() * kS, 1e-9);
                         EXPECT_NEAR(1.50, m.GetSirina() * kS, 1e-9);
                         EXPECT_EQ(7, m.DajBrojKomada());
                     }));
}

TEST_F(KomandeKonstruktivneArmatureTest, KontobCoversTheAreaAndDimensionsTheNewPiece)
{
    for (bool kotiranje : {true, false})
    {
        SCOPED_TRACE(kotiranje);
        AKotiranjeInterface::Register(kotiranje ? &NovoKotiranje : &BezKotiranja);
        Unesi({L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"pt 0,0", L"pt 100,0", L"dialog 23003",
               L"focus 1110", L"set 1110 \"20\"", L"focus 1111", L"ok"});
        KomandaKontob();
        EXPECT_TRUE(host::Input().Empty());
        // The outline was highlighted while the dimension was placed (its four sides beside the
        // new piece), and is gone now; only the pieces stay.
        EXPECT_EQ(kotiranje ? 1 : 2, Zive());
        ASSERT_EQ(1u, gKote.size());
        EXPECT_FALSE(gKote[0].second);
        EXPECT_EQ(5, gZiveKodKote);
    }
    ASSERT_EQ(2, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(2, m.DajVrstu());
                         EXPECT_EQ(16, m.DajBrojSipaka());
                         std::vector<CDuz2d> sipke;
                         m.DajDuzi2dSipaka(sipke);
                         for (const CDuz2d& s : sipke)
                             EXPECT_NEAR(4.00, s.Duzina() * kS, 1e-9);
                     }));
    ASSERT_EQ(1u, gKote.size());
    EXPECT_EQ(m_ids[0], gKote[0].first);
}

TEST_F(KomandeKonstruktivneArmatureTest, CancelAtAKontobPromptOrInItsDialogMakesNothing)
{
    AKotiranjeInterface::Register(&NovoKotiranje);
    const std::vector<std::vector<const wchar_t*>> slucajevi = {
        {L"esc"},
        {L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"esc"},
        {L"kw Pravougaonik", L"pt 0,0", L"pt 400,300", L"pt 0,0", L"pt 100,0", L"dialog 23003", L"cancel"},
    };
    for (const auto& ulaz : slucajevi)
    {
        Unesi(ulaz);
        KomandaKontob();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(0, Komadi());
        EXPECT_EQ(0, Zive());
    }
    EXPECT_TRUE(gKote.empty());
}

TEST_F(KomandeKonstruktivneArmatureTest, KontprTakesThePickedLengthAsTheBarLength)
{
    AKotiranjeInterface::Register(&NovoKotiranje);
    // A cancelled length pick reopens the dialog unchanged, the second pick gives 2.50 m.
    Unesi({L"pt 0,0", L"pt 400,0", L"enter", L"dialog 23003", L"click 4", L"esc", L"dialog 23003", L"click 4",
           L"pt 0,0", L"pt 0,250", L"dialog 23003", L"ok"});
    KomandaKontpr();
    EXPECT_TRUE(host::Input().Empty());
    ASSERT_EQ(1, Komadi(
                     [&](CMontaznaArmatura& m)
                     {
                         EXPECT_EQ(3, m.DajVrstu());
                         EXPECT_NEAR(2.50, m.GetDuzinaSipke() * kS, 1e-9);
                     }));
    ASSERT_EQ(1u, gKote.size());
    EXPECT_EQ(m_ids[0], gKote[0].first);
    // The piece alone: the section line shown during the pick is gone.
    EXPECT_EQ(1, Zive());
}
} // namespace
} // namespace KomandeKonstruktivneArmatureTests
