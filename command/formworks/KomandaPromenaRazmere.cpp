#include "command/formworks/KomandaPromenaRazmere.h"

#include "command/core/Ads.h"
#include "command/formworks/DlgPromenaRazmere.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"
#include "host/EdInput.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

void KomandaPromenaRazmere()
{
    for (;;)
    {
        const CString izbor = gPyLang.Do(ZA_PREVOD(L"Selektovanje entiteta za promenu razmere"));
        const CString uklanjanje = gPyLang.Do(ZA_PREVOD(L"Deselektovanje entiteta za promenu razmere"));
        const AcDbObjectIdArray ids = CAds::SelectEntities(izbor, uklanjanje);
        if (ids.isEmpty()) return;

        CResourceScope resursi(AfxGetInstanceHandle());
        CDlgPromenaRazmere dlg(ids, nullptr);
        dlg.AnalizirajSelekciju();
        if (!CToler::Veci(dlg.m_dFaktor, 0, CToler::gDefltTol))
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Selektovani su elementi sa razlicitom razmerom. "
                                                      L"Zajednicka promena razmere ne moze biti izvrsena."),
                                            ZA_PREVOD(L"Greska"), 16);
            continue;
        }
        int opcija = -1;
        CTacka tacka;
        if (CAds::GetPoint3d(ZA_PREVOD(L"Polozaj bazne tacke skaliranja"), L"", opcija, tacka, nullptr) !=
            RTNORM)
            continue;
        dlg.m_ptBazna = tacka;
        dlg.DoModal();
    }
}

void KomandaPromenaUcs()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    AcGePoint3d ishodiste;
    AcGeVector3d x, y, z;
    ucs.getCoordSystem(ishodiste, x, y, z);

    int opcija = 0;
    CTacka tacka;
    const int rc = CAds::GetPoint3d(ZA_PREVOD(L"Polozaj bazne tacke"), L"$$World", opcija, tacka, nullptr);
    if (rc == RTKWORD)
    {
        acedSetCurrentUCS(AcGeMatrix3d());
        return;
    }
    if (rc != RTNORM) return;

    AcGePoint3d bt = tacka.GetAcGePoint();
    bt.transformBy(ucs.inverse());
    acutPrintf(L"\nbt = (%g, %g, %g)", bt.x, bt.y, bt.z);
    const ads_point baza = {bt.x, bt.y, bt.z};
    CString prompt;
    prompt.Format(L"\n%s:", gPyLang.Do(ZA_PREVOD(L"Ugao X ose")));
    double ugao = 0;
    if (acedGetAngle(baza, prompt, &ugao) != RTNORM) return;
    const AcGeVector3d noviX = AcGeVector3d(x).rotateBy(ugao, z);
    const AcGeVector3d noviY = z.crossProduct(noviX);
    acedSetCurrentUCS(AcGeMatrix3d::alignCoordSys(AcGePoint3d(), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                                                  AcGeVector3d(0, 0, 1), ishodiste, noviX, noviY, z));
}
