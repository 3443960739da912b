// The layouts of the formwork and display dialogs as registered: caption, styles, the place and
// text of every control.
#include "command/formworks/DlgFormatHartije.h"
#include "command/formworks/DlgIzborPrecnikov.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/formworks/DlgPromenaRazmere.h"
#include "command/formworks/DlgVidljivost.h"
#include "command/formworks/GrupisanjeOplataDlg.h"
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "command/formworks/NemodalDijalogIzboraOplate.h"
#include "command/positions/tests/ZapisSablona.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

namespace SabloniOplataTests
{
TEST(SabloniOplataTest, SablonSvakogDijaloga)
{
    // The records are appended in the order of the list below, so moving or inserting a dialog
    // changes the text that is checked.
    std::string zapis;
    // The casts give all elements the type int, since a range-for over a braced list must deduce
    // one element type.
    for (int id :
         {(int)CDlgFormatHartije::IDD, (int)CDlgIzborPrecnikov::IDD, (int)CDlgPozicijeOplata::IDD,
          (int)CDlgPrikazEntiteta::IDD, (int)CDlgPromenaRazmere::IDD, (int)CDlgVidljivost::IDD,
          (int)CGrupisanjeOplataDlg::IDD, (int)CKalkulacijaSipkiDlg::IDD, (int)CIzborOplateNemodDlg::IDD})
        zapis += zapis_sablona::Zapis(id);
    // The nine layouts are checked as one text, so a difference in any of them shows up in this
    // single call.
    uzorak::Proveri("command/formworks/tests/uzorci/Sabloni.txt", zapis);
}
} // namespace SabloniOplataTests
