// The layouts of the position dialogs as registered: caption, styles, the place and text of
// every control.
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/DlgDodatakDuzinePoz.h"
#include "command/positions/DlgNedoumica.h"
#include "command/positions/DlgOblikovanjeSipki.h"
#include "command/positions/DlgPreklapanjeUzengije.h"
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "command/positions/DlgPromenaOplateIPozicijeMreza.h"
#include "command/positions/DlgPromenaPozicije.h"
#include "command/positions/DlgSortPozicija.h"
#include "command/positions/tests/ZapisSablona.h"
#include "testkit/Uzorak.h"

#include <gtest/gtest.h>

namespace SabloniPozicijaTests
{
// Writes nine templates into one text and compares it with a stored sample. An unregistered id
// does not stop the loop: Zapis returns a line saying that the dialog is missing, so the loss
// shows in the text.
TEST(SabloniPozicijaTest, SablonSvakogDijaloga)
{
    std::string zapis;
    // The casts give the braced list the single type it needs. The order of the ids is the order
    // of the dialogs in the sample.
    for (int id : {(int)CDlgBazaPozicija::IDD, (int)CDlgDodatakDuzinePoz::IDD, (int)CDlgNedoumica::IDD,
                   (int)CDlgOblikovanjeSipki::IDD, (int)CDlgPreklapanjeUzengije::IDD,
                   (int)CDlgPromenaOplateIPozicije::IDD, (int)CDlgPromenaOplateIPozicijeMreza::IDD,
                   (int)CDlgPromenaPozicije::IDD, (int)CDlgSortPozicija::IDD})
        zapis += zapis_sablona::Zapis(id);
    uzorak::Proveri("command/positions/tests/uzorci/Sabloni.txt", zapis);
}
} // namespace SabloniPozicijaTests
