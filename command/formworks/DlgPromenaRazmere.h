// The scale change of a selection: the common scale factor of the selected product entities
// (host entities have none), the product dimensions that go with them, and the new scale 1 : N
// the user picks, applied about a base point. Host rotated and aligned dimensions keep showing
// the true size.
#pragma once

#include "command/CommandApi.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcArray.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"

#include <map>

class COMMAND_API CDlgPromenaRazmere : public CDialog
{
public:
    enum
    {
        IDD = 1014,
        kIdRazmera = 1000,
        kIdGlobalna = 1181,
    };

    // Keeps a copy of the selection.
    CDlgPromenaRazmere(const AcDbObjectIdArray& ids, CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    // Sorts the selection: product entities go into the factor map (dimensions and kind 12 do
    // not), host entities stay in the list; adds the product dimensions of the entities to scale
    // and their other entities, and sets the common factor (-1 when the factors differ).
    void AnalizirajSelekciju();
    // The dimensions of the drawing that refer to entities of the factor map, and the entities
    // they refer to, until nothing is added. Model space is read once.
    void ZatvoriKotama();

    // The denominator of the scale typed: a finite number greater than 0, the whole text.
    static bool ProcitajRazmeru(const CString& tekst, double& razmera);
    // The scale of the global scale n0 and the factor, as the dialog shows it ("50", "37.5").
    static CString FormatRazmere(double razmera);

    double m_dGlobalnaRazmera = 1.0;
    double m_dFaktor = -1.0;
    CTacka m_ptBazna;
    AcDbObjectIdArray m_idsEntiteti;
    std::map<AcDbObjectId, double> m_mapFaktori;
    std::map<AcDbObjectId, int> m_mapKote;

    CComboBox m_cmbRazmera;
    CStatic m_txtGlobalna;
    CButtonST m_btnOk, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Scales the selection by d / the common factor about the base point.
    void Primeni(double d);
};
