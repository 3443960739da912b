// The handlers of the command table reach the commands of their floors: each handler of a
// dialog command opens its dialog.
#include "command/handlers/CommandHandlers.h"
#include "command/formworks/DlgVidljivost.h"
#include "command/formworks/GrupisanjeOplataDlg.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/tests/BazaPozicijaFixture.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

namespace CommandHandlersTests
{
namespace
{
class CommandHandlersTest : public BazaPozicijaFixture
{
};
} // namespace

TEST_F(CommandHandlersTest, EachDialogCommandOpensItsDialog)
{
    // The positions database opens only over a position.
    Pozicija(1);
    struct Slucaj
    {
        const char* komanda;
        void (*handler)();
        int dijalog;
    } slucajevi[] = {
        {"Vident", Vident, CDlgVidljivost::IDD},
        {"GOplata", GOplata, CGrupisanjeOplataDlg::IDD},
        {"SKalk", SKalk, CKalkulacijaSipkiDlg::IDD},
        {"PozS", PozS, CDlgBazaPozicija::IDD},
    };
    for (auto const& c : slucajevi)
    {
        SCOPED_TRACE(c.komanda);
        ui::test::Driver vozac;
        int otvoren = 0;
        vozac.ExpectDialog(c.dijalog,
                           [&](CDialog& d)
                           {
                               ++otvoren;
                               d.EndDialog(IDCANCEL);
                           });
        c.handler();
        EXPECT_TRUE(vozac.Failures().empty()) << testing::PrintToString(vozac.Failures());
        EXPECT_EQ(0u, vozac.Pending());
        EXPECT_EQ(1, otvoren);
    }
}
} // namespace CommandHandlersTests
