#include "command/core/Misc.h"
#include "testkit/CommandLineFixture.h"
#include "coresvc/RegUtility.h"
#include "geometryzvx/dimensions/PravciTekstova.h"

#include "host/CoordSystems.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace MiscTests
{
namespace
{
using MiscTest = CommandLineFixture;

bool Stored(const wchar_t* name, double& value)
{
    CRegUtility registar;
    registar.ReadDouble(L"ParamPrikaza", name, value, -1.0, 1);
    return value != -1.0;
}

TEST_F(MiscTest, TiltLimitsAreAskedInDegreesStoredAndRegenerated)
{
    CPravciTekstova::sd_TgOtklonaOko90 = 0.0;
    CPravciTekstova::sd_TgOtklonaOko270 = std::tan(10.0 * M_PI / 180.0);
    Answer({L"int 46", L"int -1", L"int 45", L"enter"});
    CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg();

    const std::wstring gore = L"\nOtklon granice obrtanja tekstova kod +Y ose [0 - 45](0) <0>: ";
    const std::wstring greska = L"\nGreska u unosu.\n";
    EXPECT_EQ(gore + greska + gore + greska + gore +
                  L"\nOtklon granice obrtanja tekstova kod -Y ose [0 - 45](10) <10>: ",
              Output());
    EXPECT_DOUBLE_EQ(1.0, CPravciTekstova::sd_TgOtklonaOko90);
    // Enter takes the shown whole degrees.
    EXPECT_DOUBLE_EQ(std::tan(10.0 * M_PI / 180.0), CPravciTekstova::sd_TgOtklonaOko270);
    EXPECT_EQ(std::vector<std::wstring>{L"_regen"}, host::TakeRecordedCommands());
    double t90 = 0, t270 = 0;
    ASSERT_TRUE(Stored(L"CitljTxt_Otklon90", t90));
    ASSERT_TRUE(Stored(L"CitljTxt_Otklon270", t270));
    EXPECT_DOUBLE_EQ(1.0, t90);
    EXPECT_DOUBLE_EQ(CPravciTekstova::sd_TgOtklonaOko270, t270);
}

TEST_F(MiscTest, OneAcceptedLimitIsEnoughToStoreBoth)
{
    CPravciTekstova::sd_TgOtklonaOko90 = 0.5;
    CPravciTekstova::sd_TgOtklonaOko270 = 0.0;
    Answer({L"esc", L"int 30"});
    CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg();
    EXPECT_EQ(0.5, CPravciTekstova::sd_TgOtklonaOko90);
    EXPECT_DOUBLE_EQ(std::tan(M_PI / 6), CPravciTekstova::sd_TgOtklonaOko270);
    EXPECT_EQ(1u, host::TakeRecordedCommands().size());
    double t90 = 0;
    EXPECT_TRUE(Stored(L"CitljTxt_Otklon90", t90));
}

TEST_F(MiscTest, CancellingBothLimitsChangesNothing)
{
    CPravciTekstova::sd_TgOtklonaOko90 = 0.5;
    CPravciTekstova::sd_TgOtklonaOko270 = 0.25;
    Answer({L"esc"}); // the second question finds the script ended
    CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg();
    EXPECT_EQ(0.5, CPravciTekstova::sd_TgOtklonaOko90);
    EXPECT_EQ(0.25, CPravciTekstova::sd_TgOtklonaOko270);
    EXPECT_TRUE(host::TakeRecordedCommands().empty());
    double t = 0;
    EXPECT_FALSE(Stored(L"CitljTxt_Otklon90", t));
    EXPECT_FALSE(Stored(L"CitljTxt_Otklon270", t));
}
// Each limit is read back from the registry when it lies in 0 .. 1 (both ends taken); one out of
// that range leaves the limit held. Saved, a limit out of range is stored as 0.
TEST_F(MiscTest, EachTiltLimitIsReadBackWhenStoredInRange)
{
    const struct
    {
        const char* ime;
        double sacuvan;
        double procitan;
    } slucajevi[] = {
        {"zero", 0.0, 0.0},         {"one", 1.0, 1.0},        {"inside", 0.4, 0.4},
        {"below zero", -0.01, 0.3}, {"above one", 1.01, 0.3},
    };
    for (const auto& s : slucajevi)
        for (const bool gornja : {true, false})
        {
            SCOPED_TRACE(std::string(s.ime) + (gornja ? " at +Y" : " at -Y"));
            CRegUtility registar;
            registar.WriteDouble(L"ParamPrikaza", L"CitljTxt_Otklon90", gornja ? s.sacuvan : 0.7, 3, 1);
            registar.WriteDouble(L"ParamPrikaza", L"CitljTxt_Otklon270", gornja ? 0.7 : s.sacuvan, 3, 1);
            CPravciTekstova::sd_TgOtklonaOko90 = CPravciTekstova::sd_TgOtklonaOko270 = 0.3;
            CMisc::UcitajPodatkeOtklonaCitljivihTekstovaIzReg();
            EXPECT_EQ(gornja ? s.procitan : 0.7, CPravciTekstova::sd_TgOtklonaOko90);
            EXPECT_EQ(gornja ? 0.7 : s.procitan, CPravciTekstova::sd_TgOtklonaOko270);

            (gornja ? CPravciTekstova::sd_TgOtklonaOko90 : CPravciTekstova::sd_TgOtklonaOko270) = s.sacuvan;
            CMisc::SnimiPodatkeOtklonaCitljivihTekstovaUReg();
            double t90 = -1, t270 = -1;
            ASSERT_TRUE(Stored(L"CitljTxt_Otklon90", t90));
            ASSERT_TRUE(Stored(L"CitljTxt_Otklon270", t270));
            const double snimljen = s.procitan == 0.3 ? 0.0 : s.sacuvan;
            EXPECT_EQ(gornja ? snimljen : 0.7, t90);
            EXPECT_EQ(gornja ? 0.7 : snimljen, t270);
        }
}

class CPomak : public CPointModifierBase
{
public:
    double dx() override { return 2.0; }
    double dy() override { return -3.0; }
};

// The shift is turned into the world with the user system when asked; a point is taken only
// when, shifted, it differs from the last one taken.
TEST_F(MiscTest, AShiftedPointFollowsTheUserSystemAndIsTakenOnlyWhenItMoved)
{
    CPomak pomak;
    CMisc::pointModifier = &pomak;
    host::SetUcsMatrix(AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)));
    const AcGePoint3d u = CMisc::GMP(AcGePoint3d(1, 1, 1), 1);
    const AcGePoint3d s = CMisc::GMP(AcGePoint3d(1, 1, 1), 0);
    host::SetUcsMatrix(AcGeMatrix3d());
    EXPECT_TRUE(u.isEqualTo(AcGePoint3d(4, 3, 1))) << u.x << " " << u.y;
    EXPECT_TRUE(s.isEqualTo(AcGePoint3d(3, -2, 1))) << s.x << " " << s.y;

    AcGePoint3d poslednja(3, -2, 0);
    EXPECT_FALSE(CMisc::TakeModifiedPoint(AcGePoint3d(1, 1, 0), 0, poslednja));
    EXPECT_TRUE(CMisc::TakeModifiedPoint(AcGePoint3d(1, 2, 0), 0, poslednja));
    EXPECT_TRUE(poslednja.isEqualTo(AcGePoint3d(3, -1, 0)));
    EXPECT_FALSE(CMisc::TakeModifiedPoint(AcGePoint3d(1, 2, 0), 0, poslednja));
    CMisc::pointModifier = nullptr;
    EXPECT_TRUE(CMisc::TakeModifiedPoint(AcGePoint3d(1, 2, 0), 0, poslednja));
    EXPECT_TRUE(poslednja.isEqualTo(AcGePoint3d(1, 2, 0)));
}
} // namespace

} // namespace MiscTests
