// The pad footing's bar marks reserved from a page: the user told when the current formwork has
// too few free numbers.
#include "elementwizards/footing/ui/PozicijeStope.h"
#include "elementwizards/footing/WizardTemeljnaStopa.h"
#include "elementwizards/footing/tests/ZauzetiBrojevi.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"

#include <gtest/gtest.h>

#include <memory>

namespace PozicijeStopeTests
{
class PozicijeStopeTest : public DokumentFixture
{
};

// No page opens: the driver only keeps the boxes.
class CNijedanDijalog : public CDialog
{
public:
    enum
    {
        IDD = 1u
    };
};

TEST_F(PozicijeStopeTest, TooFewFreeNumbersAreToldAndTheMarksStay)
{
    CWizardTemeljnaStopa w;
    for (int k = 1; k <= 3; ++k)
    {
        w.m_serija1.PostaviSegment(k, 0.5, L"a", 0.012, 0.1, 5, 0, false);
        w.m_serija2.PostaviSegment(k, 0.5, L"b", 0.012, 0.1, 5, 0, false);
    }
    {
        vozacdijaloga::TVozac<CNijedanDijalog> vozac(false);
        ASSERT_TRUE(DodeliPozicijeStope(w));
        EXPECT_TRUE(vozac.m_poruke.empty());
    }
    EXPECT_EQ(1, w.m_serija2.m_segmenti[2].m_nPozicija);
    EXPECT_EQ(2, w.m_serija1.m_segmenti[0].m_nPozicija);

    // Every number but one taken.
    std::vector<int> zauzeti;
    for (int broj = 2; broj <= 9999; ++broj)
        zauzeti.push_back(broj);
    ZauzmiBrojeve(m_db, zauzeti);
    // The product's box, the translator's own notes aside.
    vozacdijaloga::TVozac<CNijedanDijalog> vozac(false);
    EXPECT_FALSE(DodeliPozicijeStope(w));
    ASSERT_EQ(1u, vozac.m_poruke.size());
    EXPECT_EQ(L"Ne postoji dovoljan broj slobodnih pozicija u tekucoj oplati.", vozac.m_poruke[0].first);
    EXPECT_EQ(L"Greska", vozac.m_poruke[0].second);
    EXPECT_EQ(1, w.m_serija2.m_segmenti[2].m_nPozicija);
    EXPECT_EQ(2, w.m_serija1.m_segmenti[0].m_nPozicija);
}
} // namespace PozicijeStopeTests
