// "PPoz" for meshes: the formwork and mesh position number for the selected meshes, and the
// move through the mesh position-change manager.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "command/positions/DlgPromenaOplateIPozicijeOsnova.h"
#include "command/positions/EditWithCmndGCPromenaPozicijeIOplateMreza.h"
#include "command/positions/ManagerZaPromenuPozicijaMreze.h"
#include "entitystore/Id.h"

COMMAND_API void gfnStartDlgPromenaOplateIPozicijeMreza(const CArray<CId>& selekcija);

class COMMAND_API CDlgPromenaOplateIPozicijeMreza : public CDlgPromenaOplateIPozicijeOsnova
{
public:
    enum
    {
        IDD = 10004
    };

    CDlgPromenaOplateIPozicijeMreza(const CArray<CId>& selekcija, CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    int RazvrstajSelekciju();
    void NapuniOplate(int filter, const CId& inicijalnaOplata);
    void OnSelchangeOplata() override;
    void OnSelchangePozicija() override;

    CEditWithCmndGCPromenaPozicijeIOplateMreza m_preview;
    int m_bViseOdJednePozicije = 0;
    CManagerZaPromenuPozicijaMreze m_manager;
    // The distinct mesh positions of the selection.
    int m_nBrojPozicija = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
};
