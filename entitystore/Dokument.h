// The drawing's one document, under key "DOKUMENT" of the dictionary "S4DICT" of the named
// objects: scale, metres per drawing unit, length unit, the current formwork, positions and
// group, the design standard, the dimension styles, the stock bars, the mesh switches, the document
// fonts, the report settings, the entity drawing properties and the display with thickness.
// Object list 0 holds the formworks in ordinal order, list 1 the stored wizard inputs (CWizard
// only).
#pragma once

#include "entitystore/DokumentStilKote.h"
#include "entitystore/PodaciPrikazaSaDebljinom.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/Propis.h"
#include "entitystore/S4Sadrzalac.h"
#include "settings/EntityPropertyDataSet.h"
#include "settings/EntityPropertyGroups.h"
#include "settings/ReportSettings.h"

#include <cmath>
#include <type_traits>

class COplata;

class ENTITYSTORE_API CDokument : public CS4Sadrzalac
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CDokument)
    static constexpr wchar_t kPodklasa[] = L"CDokument";
    static constexpr unsigned short kVerzija = 5;
    static constexpr int kBrojFontova = 4;

    CDokument();

    // The document of the manager's drawing, null when it has none or the open is refused;
    // closed with closeobj.
    static CDokument* getR(CBaseManager& manager);
    static CDokument* getW(CBaseManager& manager);
    static bool exists(const CBaseManager& manager, CId& id);
    // Makes the document of a drawing that has none (one current formwork "Oplata"); renumbers
    // formworks whose ordinals are not 0..n−1 in list order, saying so in one line. False when
    // the drawing cannot take it.
    static bool InitDocument(AcDbDatabase* db);
    // Whether opening a drawing shows the document settings dialog; it never does, so a caller
    // converting a drawing applies the settings itself.
    static bool IsInitDialog() { return false; }

    // The product's visibility in its drawing too: while it is off the host draws none of the
    // product's entities.
    void SetVidljiv(int vidljiv);

    // The scale of a scope of CVestackaRazmera while this is the working drawing's document.
    double GetRazmera() const;
    // The metres per drawing unit of the dialogs' samples: 0.01 outside every scope of
    // CVestackaRazmera, never 0.
    static double s_dDialogContext_KolikoJeMetaraACADUnit;
    // False (nothing changed) for a value not above 0.
    bool SetRazmera(double razmera);
    double GetKolikoJeMetaraACADUnit() const { return m_dKolikoJeMetaraACADUnit; }
    bool SetKolikoJeMetaraACADUnit(double metara);
    int GetJedinicaDuzineZaAcu() const { return m_nJedinicaDuzineZaAcu; }
    void SetJedinicaDuzineZaAcu(int jedinica) { m_nJedinicaDuzineZaAcu = jedinica; }

    CId GetTekucaOplata() const { return m_idTekucaOplata; }
    void SetTekucaOplata(const CId& id) { m_idTekucaOplata = id; }
    CId GetTekucaPozicija() const { return m_idTekucaPozicija; }
    void SetTekucaPozicija(const CId& id) { m_idTekucaPozicija = id; }
    CId GetTekucaPozicijaMreze() const { return m_idTekucaPozicijaMreze; }
    void SetTekucaPozicijaMreze(const CId& id) { m_idTekucaPozicijaMreze = id; }
    const CString& GetImeTekGrupe() const { return m_strImeTekGrupe; }
    void SetImeTekGrupe(const CString& ime) { m_strImeTekGrupe = ime; }
    // Whether a formwork of the document has that group name (the document is open).
    bool PostojiGrupaOplataSaOvimImenom(CBaseManager& manager, const CString& ime) const;

    // Gives every assembly reinforcement of a formwork with number 0 the next number above the
    // highest of the formwork's bar positions that no assembly reinforcement of it uses, in list
    // order. Opens them for writing itself (the document may be open for reading): 0, nothing
    // changed, when one of them refuses or the numbers run out; 1 otherwise.
    int DopunjavanjeRedBrojevaMontArm(CBaseManager& manager) const;
    // Non-zero when an assembly reinforcement and a bar position of one formwork share a number;
    // poruka gets one line "Oplata %s: redni broj %d" per such reinforcement (empty otherwise).
    int ProveraPreklapanjaRedBrojevSipakaMontArm(CBaseManager& manager, CString& poruka) const;
    const CPropis& GetPropis() const { return m_propis; }
    void SetPropis(const CPropis& propis) { m_propis = propis; }

    const CDokumentStilKote& GetStilKoteR() const { return m_stilKote; }
    CDokumentStilKote& GetStilKoteW() { return m_stilKote; }

    const CPodaciSipkiPlanaSecenja& DajPodatkePlanaSecenja() const { return m_planSecenja; }
    void PostaviPodatkePlanaSecenja(const CPodaciSipkiPlanaSecenja& podaci) { m_planSecenja = podaci; }

    int DajSavijanjeMrezUPreseku() const { return m_nSavijanjeMrezUPreseku; }
    void PostaviSavijanjeMrezUPreseku(int savijanje) { m_nSavijanjeMrezUPreseku = savijanje; }
    // The mesh cutting plan: one for the whole drawing, the pieces of one position sharing stock
    // sheets with the other positions of the formwork, the shelf algorithm in place of strips.
    int GetJedinstvenPlanSecenjaMreza() const { return m_nJedinstvenPlanSecenjaMreza; }
    void SetJedinstvenPlanSecenjaMreza(int jedinstven) { m_nJedinstvenPlanSecenjaMreza = jedinstven; }
    int GetIskoristiParcadUDrugojPoziciji() const { return m_nIskoristiParcadUDrugojPoziciji; }
    void SetIskoristiParcadUDrugojPoziciji(int iskoristi) { m_nIskoristiParcadUDrugojPoziciji = iskoristi; }
    int DajBoljiAliSporAlgZaPlanSec() const { return m_nBoljiAliSporAlgZaPlanSec; }
    void PostaviBoljiAliSporAlgZaPlanSec(int bolji) { m_nBoljiAliSporAlgZaPlanSec = bolji; }

    // The drawing-wide defaults of specifiers with a table: drawn without the table's rows, and
    // the band's width then (drawing units, 0 never set). A negative or non-finite width is
    // ignored.
    int DajTablicaBezPratecihRedova() const { return m_nTablicaBezPratecihRedova; }
    void PostaviTablicaBezPratecihRedova(int bez) { m_nTablicaBezPratecihRedova = bez ? 1 : 0; }
    double DajShirinuTabliceACU() const { return m_dShirinaTabliceACU; }
    void PostaviShirinuTabliceACU(double sirina);

    // The drawing's report settings, and whether they were ever initialised (0 until then).
    const CReportSettings& GetReportSettingsR() const { return m_ReportSettings; }
    CReportSettings& GetReportSettingsW() { return m_ReportSettings; }
    int GetInitReport() const { return m_nInitReport; }
    void SetInitReport(int init) { m_nInitReport = init ? 1 : 0; }

    // The entity drawing properties the drawing was last saved with (a new document, and one
    // read from a drawing saved without them, has the current set of gEntDrawSett); every save
    // into a file stores the current set of gEntDrawSett.
    const CEntityPropertyDataSet& GetDrawSettingsR() const { return m_drawSettings; }
    // The drawing's display with thickness (a new document, and one read from a drawing saved
    // without it, has the functionality settings' values), stored with the drawing.
    const CPodaciPrikazaSaDebljinom& DajPodatkePrikazaDeb() const { return m_prikazSaDeb; }
    CPodaciPrikazaSaDebljinom* DajPodatkePrikazaDebP() { return &m_prikazSaDeb; }
    // Every BAMTEC area of the drawing's model space is drawn anew once (after a change of the
    // settings it draws with); the document may be open for reading. The count of areas that
    // did not open for writing (each told on the command line).
    int OsveziSveBamTecePoslePromenePodesavanja() const;

    // Fonts 0 to 3; the default font for another index, which SetFont ignores.
    epgFont GetFont(int indeks) const;
    void SetFont(int indeks, const epgFont& font);

    // Appends the formwork with the next ordinal (the document is open for writing); its id,
    // null when refused (the formwork is then deleted).
    CId DodajOplatu(CBaseManager& manager, COplata* oplata);
    // Erases the formwork with its positions and renumbers those after it; when it was the
    // current one, ordinal 0 becomes current. False when it is not a formwork of the document.
    bool UkloniOplatu(CBaseManager& manager, const CId& id);

    // Version 2 added the three switches of the mesh cutting plan, version 3 the specifier
    // defaults (a switch other than 0 or 1, a negative or non-finite width refuses the record),
    // version 4 the report settings and their init switch (other than 0 or 1 refuses it), last;
    // version 5 the display with thickness and the entity drawing properties before them.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        bool dalje = op(o.m_dRazmera) && op(o.m_dKolikoJeMetaraACADUnit) && op(o.m_nJedinicaDuzineZaAcu) &&
                     op(o.m_idTekucaOplata) && op(o.m_idTekucaPozicija) && op(o.m_idTekucaPozicijaMreze) &&
                     op(o.m_strImeTekGrupe) && CPropis::Polja(o.m_propis, op) &&
                     CDokumentStilKote::Polja(o.m_stilKote, op) &&
                     CPodaciSipkiPlanaSecenja::Polja(o.m_planSecenja, op) && op(o.m_nSavijanjeMrezUPreseku) &&
                     op.Uslov(o.m_dRazmera > 0 && o.m_dKolikoJeMetaraACADUnit > 0);
        for (auto& f : o.m_fontovi)
            dalje = dalje && op(f.m_strImeFonta) && op(f.m_dVisina) && op(f.m_nBoja) && op(f.m_bPodebljan) &&
                    op(f.m_bKurziv) && op(f.m_bPodvucen) && op(f.m_nKlasaFonta) && op(f.m_dFaktorSirine);
        dalje = dalje && (verzija < 2 ||
                          (op(o.m_nJedinstvenPlanSecenjaMreza) && op(o.m_nIskoristiParcadUDrugojPoziciji) &&
                           op(o.m_nBoljiAliSporAlgZaPlanSec)));
        dalje =
            dalje && (verzija < 3 ||
                      (op(o.m_nTablicaBezPratecihRedova) && op(o.m_dShirinaTabliceACU) &&
                       op.Uslov((o.m_nTablicaBezPratecihRedova == 0 || o.m_nTablicaBezPratecihRedova == 1) &&
                                std::isfinite(o.m_dShirinaTabliceACU) && o.m_dShirinaTabliceACU >= 0)));
        // An older document has the built-in report settings, never initialised, and the current
        // drawing properties and display with thickness.
        if constexpr (!std::is_const_v<O>)
        {
            if (verzija < 4)
            {
                o.m_nInitReport = 0;
                o.m_ReportSettings = CReportSettings();
            }
            if (verzija < 5) o.TekucaPodesavanja();
        }
        auto&& crtanje = Crtanje(o);
        dalje =
            dalje && (verzija < 5 || (CPodaciPrikazaSaDebljinom::Polja(o.m_prikazSaDeb, op) && op(crtanje)));
        auto izvestaj = Izvestaj(o);
        dalje = dalje &&
                (verzija < 4 || (op(o.m_nInitReport) &&
                                 op.Uslov(o.m_nInitReport == 0 || o.m_nInitReport == 1) && op(izvestaj)));
    }

protected:
    ZAPIS_NIVOA(CDokument, CS4Sadrzalac)
    // A value that is not finite never costs the drawing its document: the part of the report
    // settings, or the font, that holds it takes its built-in value, told on the command line.
    bool mendNonFinite() override;

private:
    // The report settings as the last item of the record. Settings that cannot be read are told
    // once and left at their defaults with init 0, and the rest of the record is passed over:
    // the drawing still opens.
    struct SIzvestajUpis
    {
        const CDokument& d;
        Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const
        {
            return d.m_ReportSettings.WriteToDWG(filer);
        }
        Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const
        {
            return d.m_ReportSettings.WriteToDXF(filer);
        }
    };
    struct SIzvestajCitanje
    {
        CDokument& d;
        Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
        Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);
    };
    static SIzvestajUpis Izvestaj(const CDokument& d) { return {d}; }
    // The drawing properties written: a save into a file takes the current set first.
    struct SCrtanjeUpis
    {
        const CDokument& d;
        Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
        Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    };
    static SCrtanjeUpis Crtanje(const CDokument& d) { return {d}; }
    static CEntityPropertyDataSet& Crtanje(CDokument& d) { return d.m_drawSettings; }
    // The current drawing properties and display with thickness.
    void TekucaPodesavanja();
    static SIzvestajCitanje Izvestaj(CDokument& d) { return {d}; }
    // Settings that did not read: the defaults, init 0, and the user told when reci is set.
    void IzvestajNijeProcitan(Acad::ErrorStatus es, bool reci);

    static CDokument* Otvori(CBaseManager& manager, bool upis);
    // Sets the ordinals of the formworks to their list order; the count of those changed.
    int PrenumerisiOplate(CBaseManager& manager);

    double m_dRazmera = 50;
    double m_dKolikoJeMetaraACADUnit = 0.01;
    int m_nJedinicaDuzineZaAcu = 1;
    CId m_idTekucaOplata;
    CId m_idTekucaPozicija;
    CId m_idTekucaPozicijaMreze;
    CString m_strImeTekGrupe;
    CPropis m_propis;
    CDokumentStilKote m_stilKote;
    CPodaciSipkiPlanaSecenja m_planSecenja;
    int m_nSavijanjeMrezUPreseku = 0;
    int m_nJedinstvenPlanSecenjaMreza = 0;
    int m_nIskoristiParcadUDrugojPoziciji = 0;
    int m_nBoljiAliSporAlgZaPlanSec = 0;
    int m_nTablicaBezPratecihRedova = 0;
    double m_dShirinaTabliceACU = 0;
    epgFont m_fontovi[kBrojFontova];
    int m_nInitReport = 0;
    CReportSettings m_ReportSettings;
    CPodaciPrikazaSaDebljinom m_prikazSaDeb;
    mutable CEntityPropertyDataSet m_drawSettings;
};

// For its lifetime the working drawing's document answers the scale given, and the dialog
// context the sample's metres per drawing unit given; the destructor restores both, so scopes
// nest. A value not above 0 leaves the one in force.
class ENTITYSTORE_API CVestackaRazmera
{
public:
    CVestackaRazmera(double razmera, double metaraPoJedinici);
    ~CVestackaRazmera();
    CVestackaRazmera(const CVestackaRazmera&) = delete;
    CVestackaRazmera& operator=(const CVestackaRazmera&) = delete;

    // The scale of the innermost scope, 0 outside every scope.
    static double Razmera() { return s_dRazmera; }

private:
    static double s_dRazmera;
    double m_dStaraRazmera;
    double m_dStaroMetaraPoJedinici;
};
