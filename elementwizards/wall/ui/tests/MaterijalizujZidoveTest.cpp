// The wall table placed with the frame: Escape leaves the saved drawing as it was; a pick draws
// the table, stores the input and its positions, and the saved file reads back.
#include "elementwizards/wall/ui/MaterijalizujZidove.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "testkit/DrawingTestClasses.h"
#include "entitystore/ObjectIdArray.h"
#include "host/EdInput.h"
#include "testkit/VozacDijaloga.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <iterator>
#include <memory>
#include <string>

namespace MaterijalizujZidoveTests
{
namespace
{
// No dialog of the command's own: the driver keeps only the product's boxes.
struct CBezDijaloga : CDialog
{
    static constexpr UINT IDD = 0xFFFFFFFFu;
};

class MaterijalizujZidoveTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 0.01);
        host::Input().Clear();
        m_skupovi = std::make_unique<CConfigSetArmBetZid>(false);
        CWizardArmBetZid& data = m_skupovi->getW();
        data.m_zidovi.RemoveAll();
        CObjectsAndLevels<CEtazniZid> zid;
        zid.m_strNaziv = L"Z1";
        zid.m_Nivoi.m_aKote.RemoveAll();
        zid.m_aObjekti.RemoveAll();
        CEtazniZid e;
        e.PostaviPodrazumevano();
        for (double nivo : {0.0, 3.0, 6.0, 9.0})
            zid.m_Nivoi.m_aKote.Add(nivo);
        for (int i = 0; i < 3; ++i)
            zid.m_aObjekti.Add(e);
        data.m_zidovi.Add(zid);
    }
    void TearDown() override
    {
        host::Input().Clear();
        m_skupovi.reset();
        CCrtezSaLokalnimFolderomTest::TearDown();
    }
    std::string Sacuvan(const char* ime)
    {
        const std::string put = m_dir + "/" + ime;
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(std::wstring(put.begin(), put.end()).c_str(), &zasto));
        std::ifstream f(put, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    int BrojWizarda()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> niz(d->ObjectArrayR(1));
        const int n = niz ? niz->BrojElemenata() : 0;
        mgr.closeobj(d);
        return n;
    }

    std::unique_ptr<CConfigSetArmBetZid> m_skupovi;
};

TEST_F(MaterijalizujZidoveTest, EscapeAtTheFrameLeavesTheDrawingAsItWas)
{
    const std::string pre = Sacuvan("pre.dxf");
    host::Input().Push(L"esc");
    CZidMaterijalizator m(*m_skupovi);
    MaterijalizujZidove(m);
    EXPECT_EQ(pre, Sacuvan("posle.dxf"));
    EXPECT_EQ(0, BrojWizarda());
}

TEST_F(MaterijalizujZidoveTest, APickDrawsTheTableAndTheSavedFileReadsBack)
{
    host::Input().Push(L"pt 0,0");
    CZidMaterijalizator m(*m_skupovi);
    MaterijalizujZidove(m);
    EXPECT_EQ(1, BrojWizarda());
    const std::map<std::wstring, int> vrste = ModelSpaceKinds(m_db);
    // A header and three cells of 7 lines each.
    EXPECT_EQ(28, vrste.count(L"AcDbLine") ? vrste.at(L"AcDbLine") : 0);
    EXPECT_GT(vrste.count(L"AcDbText") ? vrste.at(L"AcDbText") : 0, 20);
    const std::string tekst = Sacuvan("zid.dxf");
    EXPECT_EQ("", ValidateDxf(tekst));
    EXPECT_NE(std::string::npos, tekst.find("Z1 - 1kom"));
    std::string audit;
    if (!AuditWithIndependentReader(m_dir + "/zid.dxf", audit))
        GTEST_SKIP() << "python3-ezdxf is not installed";
    EXPECT_EQ("", audit);
}
TEST_F(MaterijalizujZidoveTest, AWallFormworkOfAnotherQuantityIsToldAfterItsHeaderIsDrawn)
{
    PostaviOplate({{L"Z1", 2, 1}});
    vozacdijaloga::TVozac<CBezDijaloga> vozac(true);
    host::Input().Push(L"pt 0,0");
    CZidMaterijalizator m(*m_skupovi);
    MaterijalizujZidove(m);
    ASSERT_EQ(1u, vozac.m_poruke.size());
    EXPECT_EQ(L"Postoji oplata sa istim imenom i razlicitom kolicinom", vozac.m_poruke[0].first);
    EXPECT_EQ(L"Greska", vozac.m_poruke[0].second);
    // The header stays; no cell was drawn.
    const std::map<std::wstring, int> vrste = ModelSpaceKinds(m_db);
    EXPECT_EQ(7, vrste.count(L"AcDbLine") ? vrste.at(L"AcDbLine") : 0);
}
} // namespace
} // namespace MaterijalizujZidoveTests
