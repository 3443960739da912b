// "PPoz" for bars: the selection sorted into the constant, the variable and the dependent
// group, the formwork and number that fit them all, and the move through the bar
// position-change manager.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/positions/DlgPromenaOplateIPozicijeOsnova.h"
#include "command/positions/EditWithCmndGCPromenaPozicijeIOplate.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "entitystore/Id.h"

// Keeps the entities of the first one's family, in selection order; porodica 1 bars, 0 meshes,
// -1 (and an empty selection) when the first is of neither.
COMMAND_API void gfnIzdvojiIstuFamiliju(CArray<CId>& selekcija, int& porodica);
COMMAND_API void gfnStartDlgPromenaOplateIPozicije(const CArray<CId>& selekcija);

class COMMAND_API CDlgPromenaOplateIPozicije : public CDlgPromenaOplateIPozicijeOsnova
{
public:
    enum
    {
        IDD = 10002,
        kBitmapSlika = 1005,
    };

    CDlgPromenaOplateIPozicije(const CArray<CId>& selekcija, CWnd* parent);

    // The dialog and the item images (shared with the mesh dialog).
    static void RegistrujResurse(HINSTANCE module);

    int RazvrstajSelekciju();
    void NapuniOplate(int filter, const CId& inicijalnaOplata);
    void OnSelchangeOplata() override;
    void OnSelchangePozicija() override;
    static int BrojRazlicitihPozicija(const CArray<CId, CId>& grupa);

    CEditWithCmndGCPromenaPozicijeIOplate m_preview;
    CManagerZaPromenuPozicija m_manager;
    CEditWithCmndGCPromenaPozicijeIOplate::CIzuzeti m_mapIzuzeti;
    CArray<CId, CId> m_aKonstantni;
    CArray<CId, CId> m_aPromenljivi;
    CArray<CId, CId> m_aPromenljiviZavisni;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
