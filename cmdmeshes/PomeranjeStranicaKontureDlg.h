// Shapes a planar outline side by side: every side moves parallel to itself by an offset and
// bends into an arc by a rise (the distance from the middle of its chord to the middle of the
// arc). An area with holes or an open polyline; the shaped outline is always computed from the
// given one, never cumulatively. Offsets and rises in drawing units, one per side of the given
// outline: the outer contour's first, then each hole's.
#pragma once

#include "classlib/CArray.h"
#include "cmdmeshes/PomeranjeStranicaKontureGC.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include <memory>

class CToler;

class CPomeranjeStranicaKontureDlg : public CDialog, public CEditDWRNotificationHandler
{
public:
    enum
    {
        IDD = 2007,
        kPregled = 23059,
        kOfsetSvih = 23060,
        kOfsetIzabrane = 23061,
        kUzdizanje = 23065,
    };

    explicit CPomeranjeStranicaKontureDlg(CWnd* parent = nullptr);

    static void RegistrujResurse(HINSTANCE module);

    void PostaviPovrsinu(const CPovrsina2d& povrsina);
    void PostaviPoliliniju(const CPoliLinija2d& polilinija);
    void PostaviTransformaciju(const CTransform2d& t, const OCArray<CPoliLinija2d>& pozadina);
    const CPovrsina2d& DajPovrsinu() const { return m_pomerena; }
    const CPoliLinija2d& DajPoliliniju() const { return m_pomerenaLinija; }

    // The polyline offset side by side, then each side bent by its rise; false when any step
    // cannot be built.
    static bool OblikujPoliliniju(const CPoliLinija2d& data, const CArray<double, double>& ofseti,
                                  CPoliLinija2d& rezultat, const CArray<double, double>& uzdizanja,
                                  const CToler& tol);

    // The sides of contour c of the given outline (-1 outer or polyline); 0 outside.
    int BrojStranica(int kontura) const;
    // The number of contours of the given outline (1 for a polyline).
    int BrojKontura() const;
    // Entry of side s of contour c in the offset and rise arrays; -1 outside.
    int GlobalniIndeks(int stranica, int kontura) const;
    // The sides of contour c of the shaped outline (-1 outer or polyline); 0 outside.
    int BrojPomerenihStranica(int kontura) const;
    // A side of the shaped outline; null outside.
    std::unique_ptr<CSegment2d> PomerenaStranica(int stranica, int kontura) const;

    void IzaberiStranicu(int stranica, int kontura, bool fokus);
    void IzracunajUzdizanja();

    void OnEditNKillFocus(int id) override;

    bool m_bPovrsina = true;
    CPovrsina2d m_data, m_pomerena;
    CPoliLinija2d m_dataLinija, m_pomerenaLinija;
    CArray<double, double> m_ofseti, m_uzdizanja;
    OCArray<CPoliLinija2d> m_pozadina;
    CTransform2d m_t, m_tInv;
    double m_dJedinicaPoMetru = 1;

    CPomeranjeStranicaKontureGC m_pregled;
    CEditDoubleWithRange m_edOfsetSvih, m_edOfsetIzabrane, m_edUzdizanje;
    CButtonST m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* msg) override;

private:
    // The shaped outline from the given one with these arrays; false when it cannot be built.
    bool Preracunaj(const CArray<double, double>& ofseti, const CArray<double, double>& uzdizanja);
    void PrikaziOfsetSvih();
    void OmoguciIzabranu();
    void Greska();
    void OfsetSvih();
    void OfsetIzabrane();
    void Uzdizanje();
    // The first entry of contour c and the one after its last.
    void Opseg(int kontura, int& od, int& doKraja) const;
};
