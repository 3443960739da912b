// Editing one specifier without a table (dialog 1007): its dimension style and the orientation of
// its bar picture. A flat picture takes an extra turn a1 about its centre and a turn-over about
// X, or steps through the bar's candidate orientations; a three-dimensional one is turned in an
// orbit view and takes the view's orientation or the default one. The drawing is not changed:
// the caller applies what OK hands back.
#pragma once

#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/EditWithCmndGCGeomSpec.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "entitystore/UgaoSimY.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"

class CDlgUregjivanjePojedinacnogaSpec : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 1007,
    };

    // Reads the specifier, its bar and the bar's candidate orientations.
    CDlgUregjivanjePojedinacnogaSpec(const CId& specifikator, const SKlaseStilaKotiranja& klase,
                                     const CString (&stilovi)[kBrojKlasaStilaKotiranja],
                                     CWnd* parent = nullptr);

    // The template registered in the module, whose handle the opening pushes.
    static void RegistrujResurse(HINSTANCE module);
    static HINSTANCE Modul() { return s_hModul; }

    // Degrees as the a1 edit takes them, brought into one turn: radians in [0, 2 pi); false for a
    // value that is no number.
    static bool UgaoIzStepeni(double stepeni, double& radijani);

    void OnEditNKillFocus(int id) override;

    const SKlaseStilaKotiranja m_klase;
    CString m_stilovi[kBrojKlasaStilaKotiranja];
    const CId m_idSpecifikatora;
    // The old values stay 0: the new ones are changes of the present orientation.
    double m_dStariUgao = 0, m_dNoviUgao = 0;
    int m_bStariObrt = 0, m_bNoviObrt = 0;
    int m_b3D = 0;
    // The orientation being edited (three-dimensional picture).
    CTransform m_trTekuca;
    // The centre of the canonical geometry's extents (three-dimensional picture).
    CTacka m_centar;
    CGeometrijaSipke m_geometrija;
    CId m_idInstance;
    // The scale of the orbit view's transform.
    double m_dRazmera = 1;
    // Identity, or the position's creation transform at scale 1 for a bar out of any plane.
    CTransform m_trPozicije;
    OCArray<CUgaoSimY> m_uglovi;
    int m_nUgao = -1;

    CEditWithCmndGCGeomSpec m_prikaz;
    CBiracStilaKoteSaPreviewom m_birac;
    CEditDoubleWithRange m_edUgao;
    CButton m_chkObrt;
    CButtonST m_btnUgao, m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

private:
    void Procitaj();
    void OsveziPrikaz();
    // The canonical polyline under the transform, its extents.
    CGabarit Gabarit(const CTransform& t) const;
    // The current orientation moved so that its extents start where those under staro did.
    void ZadrziPolozaj(const CTransform& staro);
    // The view of the orbit: t inverted, scaled about the centre by the inverse of the scale.
    CTransform Pogled(CTransform t) const;
    void PostaviPodrazumevano();
    void PostaviTekucu();
    void SledeciUgao();

    static HINSTANCE s_hModul;
};

// Opens the dialog with the module's resources pushed; on OK hands back the nine names, the five
// values and the current transform, and the answer is true.
bool gfnUrediPojedinacniSpecifikator(const CId& specifikator, const SKlaseStilaKotiranja& klase,
                                     CString (&stilovi)[kBrojKlasaStilaKotiranja], double& stariUgao,
                                     double& noviUgao, int& stariObrt, int& noviObrt, int& triD,
                                     CTransform& transform);
