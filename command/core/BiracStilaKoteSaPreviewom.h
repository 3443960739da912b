// Dimension-style pickers that a dialog embeds: a combo of the style names of one class and,
// optionally, a preview of the chosen style on a sample entity; the receiver hears of every
// choice the user makes, and the last choice becomes the class's default style.
#pragma once

#include "command/CommandApi.h"
#include "command/core/EditRefInfo.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "classlib/CArray.h"
#include "uicontrols/ExtComboBox.h"

class CDataExchange;
class CDvaFormataTekstaKote;
class CKarakteristikeMreze;
class CPodaciStilaKote_Mreza;

class COMMAND_API APrimalacObavestenjaOdBiracaStilaKote
{
public:
    virtual ~APrimalacObavestenjaOdBiracaStilaKote() = default;
    // The style's index in the class's list and its name.
    virtual void Obavestenje_IzabranStil(EKlasaStilaKotiranja klasa, int indeks, CString naziv) = 0;
};

class COMMAND_API CBiracStilaKoteSaPreviewom : public AExtComboBoxNotificationHandler
{
public:
    // idPreview 0: no preview.
    CBiracStilaKoteSaPreviewom(EKlasaStilaKotiranja klasa, ETipInstance tipInstance,
                               ETipGeometrijeSipke tipGeometrije, int idCombo, int idPreview,
                               APrimalacObavestenjaOdBiracaStilaKote* primalac);
    ~CBiracStilaKoteSaPreviewom() override = default;
    CBiracStilaKoteSaPreviewom(CBiracStilaKoteSaPreviewom const&) = delete;
    CBiracStilaKoteSaPreviewom& operator=(CBiracStilaKoteSaPreviewom const&) = delete;

    void DoDataExchange(CDataExchange* dx);
    // Fills the combo from the drawing's styles of the class; selects nothing.
    void OnInitDialog();
    // The named style, the document's default for null, the first row for a name not listed.
    void PostaviStil(wchar_t const* naziv);
    void AzurirajPreview();
    void OnExtComboBoxSelChanged(int idKontrole, int indeks) override;
    // Stores the selected style as the class's default; nothing without a selection.
    void ZapamtiIzabraniStil();
    // Empty when nothing is selected.
    CString UzmiIzabraniStil() const;

    void Enable(int enable);
    void Fokusiraj();
    void SetZoomAllGabarit(double fx, double fy)
    {
        m_dFaktorX = fx;
        m_dFaktorY = fy;
    }
    double GetZoomAllGabaritX() const { return m_dFaktorX; }
    double GetZoomAllGabaritY() const { return m_dFaktorY; }
    void PopuniKorisnickiZadatePodatkeCrtanja(CParametriPrikazaEntiteta const& parametri);

protected:
    // Fills the preview's sample and rows from the style at the list index; false without a
    // preview.
    virtual bool _NapuniPodatkeZaCrtanje(int indeksStila);
    // The pair's templates into the upper and lower row of the drawing.
    static void _Redovi(ATumacJezikaKote& tumac, CDvaFormataTekstaKote const& par, ACrtezKote& crtez);
    // What both mesh interpreters show alike: the mesh, the formwork and the formats; no
    // sub-number.
    void _ZajednickoMreze(CPodaciStilaKote_Mreza const& stil, CKarakteristikeMreze const& mreza,
                          CString const& oplata, int brojOplata);
    // The style's three pairs into the two plan dimensions and the section dimension.
    void _RedoviMreze(CPodaciStilaKote_Mreza const& stil);
    // The first mesh of the base, a default one when the base is empty.
    static CKarakteristikeMreze _PrvaTipskaMreza();

    SEditRefInfo m_refInfo;
    int m_nIdCombo;
    int m_nIdPreview;
    double m_dFaktorX = 1.0;
    double m_dFaktorY = 1.0;
    CGabarit2d m_gabarit;
    APrimalacObavestenjaOdBiracaStilaKote* m_pPrimalac;
    CArray<CString> m_naziviStilova;
    CArray<int> m_indeksiStilova;

public:
    CExtComboBox m_combo;
    CEditWithCmndGCPreviewKota m_preview;
};
