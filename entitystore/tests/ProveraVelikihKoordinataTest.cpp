#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Tacka.h"
#include "settings/Funkcionalnost.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

namespace ProveraVelikihKoordinataTests
{
namespace
{
const std::wstring kUpozorenje = L"\nUpozorenje: koordinate su vece od granice velikih koordinata.\n";

struct SSlucaj
{
    const char* ime;
    int opcija, iskljucena;
    CGabarit gabarit;
    bool odgovor;
    std::wstring ispis;
};

TEST(ProveraVelikihKoordinataTest, WarnsOncePerCallWhileTheOptionIsOn)
{
    CPodaciFunk_Generalno& opcije = CFunkcionalnost::getW().m_Generalno;
    const CPodaciFunk_Generalno bile = opcije;
    opcije.PostaviGranicuVelikihKoordACU(100);
    const CGabarit unutra(CTacka(-100, 0, 5), CTacka(50, 100, 99));
    const CGabarit van(CTacka(-101, -200, 0), CTacka(0, 0, 300));
    const SSlucaj slucajevi[] = {
        {"inside, the limit included", 1, 0, unutra, true, L""},
        {"three coordinates beyond: one warning", 1, 0, van, false, kUpozorenje},
        {"option off", 0, 0, van, true, L""},
        {"check turned off", 1, 1, van, true, L""},
    };
    for (const SSlucaj& s : slucajevi)
    {
        opcije.PostaviProveruVelikihKoord(s.opcija);
        CProveraVelikihKoordinata::m_bIskljuciProveru = s.iskljucena;
        host::ClearCommandLineOutput();
        EXPECT_EQ(s.odgovor, CProveraVelikihKoordinata::Provera(s.gabarit)) << s.ime;
        EXPECT_EQ(s.ispis, host::CommandLineOutput()) << s.ime;
    }
    opcije.PostaviProveruVelikihKoord(1);
    CProveraVelikihKoordinata::m_bIskljuciProveru = 0;
    host::ClearCommandLineOutput();
    EXPECT_TRUE(CProveraVelikihKoordinata::Provera(CTacka(0, 0, -100)));
    EXPECT_FALSE(CProveraVelikihKoordinata::Provera(CTacka(0, 0, 100.5)));
    EXPECT_EQ(kUpozorenje, host::CommandLineOutput());
    opcije = bile;
}
} // namespace

} // namespace ProveraVelikihKoordinataTests
