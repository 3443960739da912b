#include "cmdbarseries/KomandeKonstruktivneArmature.h"
#include "cmdbarseries/KomandePoplocavanja.h"
#include "cmdbarseries/MontaznaArmaturaDlg.h"
#include "cmdbarseries/jigs/UnosDuzi.h"
#include "cmdbarseries/jigs/UnosOblastiIPravca.h"
#include "command/Ads.h"
#include "command/DuzinaJig.h"
#include "command/KotiranjeInterface.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/areas/Povrsina3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDb.h"
#include "ui/DialogTemplate.h"

#include <functional>
#include <memory>

namespace
{
// Shows the dialog until it ends with OK (true) or Cancel; korak does the picks of the other
// exit states and sets the exit state to 1 when the pick was cancelled.
bool PrikaziDoKraja(CMontaznaArmaturaDlg& dlg, const std::function<void(CMontaznaArmaturaDlg&)>& korak)
{
    // The module that registered the dialog's template is this one.
    HINSTANCE modul = nullptr;
    ui::FindDialogTemplate(CMontaznaArmaturaDlg::IDD, &modul);
    for (;;)
    {
        ui::PushResourceModule(modul);
        dlg.DoModal();
        ui::PopResourceModule();
        if (dlg.m_nIzlaz == CMontaznaArmaturaDlg::eIzlazOK) return true;
        if (dlg.m_nIzlaz == CMontaznaArmaturaDlg::eIzlazOdustani) return false;
        korak(dlg);
    }
}

void Kotiraj(const CId& id)
{
    if (std::unique_ptr<AKotiranjeInterface> k{AKotiranjeInterface::Factory()}) k->Kotiraj(id, false);
}
} // namespace

int UnosDuziKontar(SUnosDuzi& unos, CDuz& duz)
{
    const CToler& tol = CToler::gDefltTol;
    unos.m_nKorak = 0;
    for (;;)
    {
        int opcija = -1;
        if (unos.m_nKorak == 0)
        {
            switch (CAds::GetPoint3d(L"Prva tacka", L"Konverzija", opcija, unos.m_prvaTacka, nullptr))
            {
            case RTNORM:
                unos.m_nKorak = 1;
                break;
            case RTKWORD:
                KonverzijaKonstSerija();
                return 0;
            case RTCAN:
                return 0;
            }
            continue;
        }
        switch (CAds::GetPoint3d(L"Krajnja tacka", L"", opcija, unos.m_krajnjaTacka, &unos.m_prvaTacka))
        {
        case RTNORM:
            if (unos.m_krajnjaTacka.IsNotEqual(unos.m_prvaTacka, tol))
            {
                duz.SetTemena(unos.m_prvaTacka, unos.m_krajnjaTacka);
                return !duz.IsEmpty(tol);
            }
            break;
        case RTCAN:
            return 0;
        }
    }
}

void KomandaKontar()
{
    const CToler& tol = CToler::gDefltTol;
    SUnosDuzi unos;
    CDuz duz;
    if (!UnosDuziKontar(unos, duz)) return;
    CVektor normala(0, 0, 1);
    normala.Transformisi(CTransform::GetConvert2dTo3d());
    if (!normala.Ortogonalan(duz.GetVektor(), tol)) normala = duz.GetVektor().GetProizvoljnuNormalu(tol);
    CGabarit g;
    duz.GetGabarit(g);
    CProveraVelikihKoordinata::Provera(g);

    CMontaznaArmaturaDlg dlg;
    dlg.InitZaLiniju(duz, normala);
    PrikaziDoKraja(dlg,
                   [](CMontaznaArmaturaDlg& d)
                   {
                       CDuzinaJig jig;
                       if (jig.Unos(0))
                           d.m_dUnetaDuzina = jig.GetDuzina();
                       else
                           d.m_nIzlaz = CMontaznaArmaturaDlg::eIzlazOdustani;
                   });
}

void KomandaKontob()
{
    const CToler& tol = CToler::gDefltTol;
    SUnosOblastiIPravca unos;
    CDuz pravac;
    CPovrsina3d oblast;
    if (!unos.Unesi(pravac, oblast)) return;
    CTacka a = pravac.GetTeme1(), b = pravac.GetTeme2();
    a.Transformisi(oblast.GetInvTransform());
    b.Transformisi(oblast.GetInvTransform());
    const CDuz2d pravac2d(a.To2d(), b.To2d());
    if (pravac2d.IsEmpty(tol)) return;

    CMontaznaArmaturaDlg dlg;
    dlg.InitZaOblast(pravac2d, oblast);
    if (PrikaziDoKraja(dlg, [](CMontaznaArmaturaDlg& d) { d.KorakUCrtezu(); }))
        Kotiraj(dlg.DajIdNapravljene());
}

void KomandaKontpr()
{
    CPoliLinija2d poli2d;
    CTransform uRavan;
    if (!CAds::GetPovrsina3d_ili_Poli3d(poli2d, uRavan)) return;
    CPoliLinija3d presek(poli2d, CToler::gDefltTol);
    presek.Transformisi(uRavan);
    CVektor normala(0, 0, 1);
    normala.Transformisi(uRavan);

    CMontaznaArmaturaDlg dlg;
    dlg.InitZaPresek(presek, normala);
    if (PrikaziDoKraja(dlg, [](CMontaznaArmaturaDlg& d) { d.KorakUCrtezu(); }))
        Kotiraj(dlg.DajIdNapravljene());
}

// Not built yet: the keyword ends Kontar and changes nothing.
void KonverzijaKonstSerija() {}

void Kontar()
{
    KomandaKontar();
}
void Kontob()
{
    KomandaKontob();
}
void Kontpr()
{
    KomandaKontpr();
}
