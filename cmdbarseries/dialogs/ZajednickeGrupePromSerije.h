// What the control groups of the variable series dialogs decide, apart from their controls: which
// positions a dialog lists, the edits of a segment's law of change, the segments taken from the
// drawing, the side offsets of the series area, and the view kinds the dialogs share.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "settings/KlasaStilaKotiranja.h"

class APromSerija;
class ASerija;
class CBaseManager;
class CCmndGfxContext;
class CComboBox;
class CEditDoubleWithRange;
class CFunkcijaSegmenta;
class CEditWithCmndGCPrikazSipke;
class CId;
class CLinijaSerije;
class COblastSerije;
class CTransform;
class CVarPozicijaSipke;
template <class T> class OCArray;

class CZajednickeGrupePromSerije
{
public:
    // The view kinds of bar previews 1105 and 1107, the same in every variable dialog for the
    // life of the module.
    static int s_nPrikaz1105;
    static int s_nPrikaz1107;

    // Whether a position is listed by a dialog of series kind vrstaDijaloga (3, 4 or 5) in mode
    // 0 (an edited defining series: constant positions), 1 (an edited series that is not
    // defining: variable positions) or 2 (a new series: both). A constant position needs a
    // polyline bar (a circle too in kind 4) and series that are all constant series in cross
    // section, or none. tipoviSerija are the entity kinds of its series.
    static bool PodobnaPozicija(bool konstantna, int tipGeometrije, CArray<int> const& tipoviSerija,
                                int vrstaDijaloga, int mod);
    // The same for a position of the drawing; the edited series' own position is always listed.
    static bool PodobnaPozicija(CId const& pozicija, int vrstaDijaloga, int mod, CId const& pozicijaSerije);

    // The four values of a law of change.
    enum EVrednost
    {
        kDsp = 0,
        kDsk = 1,
        kFna = 2,
        kFnb = 3,
    };
    // Equal as the edit shows them with that many decimals.
    static bool IstoNaPrikazu(double a, double b, int decimale);
    // The segment's law with the value put in its place (a proportional law takes the value as
    // its factor, at least 0.01); false, the law unchanged, when the law or the position refuses.
    static bool PromeniZakon(CVarPozicijaSipke& pozicija, int segment, EVrednost koja, double vrednost);
    // A proportional law made anew from the geometry, any other one made proportional at 0.2;
    // true when the segment's law is now proportional.
    static bool PrebaciProcenat(CVarPozicijaSipke& pozicija, int segment);

    // Which law controls can be edited: the series defines its position, preview 1105 shows the
    // position's bar (kind 0) and the segment is not excluded.
    struct SOmogucenje
    {
        bool dsp = false;
        bool ostale = false; // Dsk, Fna, Fnb and their picks
        bool procenat = false;
        bool saCrteza = false;
    };
    static SOmogucenje OmogucenjeZakona(CVarPozicijaSipke const& pozicija, int segment, bool definise,
                                        int prikaz1105, bool segmentIskljucen, bool nekiIskljucen);

    // The law edits Dsp, Dsk, Fna, Fnb show law f: a proportional law only its Dsp; all are empty
    // without a law.
    static void PrikaziZakon(CEditDoubleWithRange (&polja)[4], CFunkcijaSegmenta const* f);

    // "Preuzmi sa crteza" ticked or cleared for the segment; lista holds the segments whose
    // length comes from the drawing.
    static void PreuzmiSaCrteza(CVarPozicijaSipke& pozicija, CArray<int, int>& lista, int segment,
                                bool ukljuceno);

    // The side of the area behind each offset edit: left 1, right 3, up 0 or 2 as the first
    // segment of the line lies up or not, down the other one.
    enum EOfset
    {
        kLevo = 0,
        kDesno = 1,
        kGore = 2,
        kDole = 3,
    };
    static int StranaOfseta(int ofset, bool nultiSegmentGore);
    // Moves the sides of the area by their differences in passes over sides 0 to 3 while a pass
    // moves one, so that a side refused at first is tried after the others moved. An accepted
    // side gets difference 0 and its mark; false, the area unchanged, when no side moved.
    static bool OfsetujStrane(COblastSerije& oblast, double razlike[4], bool pomerene[4]);
    // After "Zamena mesta": the offsets (left, right, up, down) follow their sides, side i
    // having become side mapa[i]; up and down read with the assignment before and after.
    static void ZameniOfsete(double ofseti[4], int const mapa[4], bool nultiGorePre, bool nultiGorePosle);

    // The offset of side 0 or 2 of the area: up is side 0 when the first segment lies up.
    static double OfsetStrane(int strana, bool nultiSegmentGore, double gore, double dole)
    {
        return (strana == 0) == nultiSegmentGore ? gore : dole;
    }

    // The line or area handed to the working series, and to its position when the series
    // defines it; then the orbits of the bar previews on the screen.
    static void PostaviLinijuSerije(APromSerija& serija, CVarPozicijaSipke& pozicija,
                                    CLinijaSerije const& linija, CEditWithCmndGCPrikazSipke& gore,
                                    CEditWithCmndGCPrikazSipke& dole);
    static void PostaviOblastSerije(APromSerija& serija, CVarPozicijaSipke& pozicija,
                                    COblastSerije const& oblast, CEditWithCmndGCPrikazSipke& gore,
                                    CEditWithCmndGCPrikazSipke& dole);
    // Only the previews on the screen have an orbit.
    static void AzurirajOrbite(CEditWithCmndGCPrikazSipke& gore, CEditWithCmndGCPrikazSipke& dole);

    // The working series drawn in a preview with its own position; TPodaci is the series kind's
    // draw data.
    template <class TPodaci, class TSerija>
    static void CrtajSeriju(TSerija const& serija, CVarPozicijaSipke* pozicija, int postojeci,
                            CCmndGfxContext* gc)
    {
        TPodaci podaci;
        podaci.m_pPozicija = pozicija;
        podaci.m_pVarRoditelj = pozicija;
        podaci.m_bPostojeciObjekat = postojeci;
        serija.CrtajSeUdijalogu(gc, podaci);
    }

    // The positions "Tipska sipka" made while the dialog is open, with their placements; Cancel
    // erases them from the drawing.
    static void DodajTipskuPoziciju(OCArray<CId>& pozicije, OCArray<CTransform>& transformacije,
                                    CId const& pozicija, CTransform const& t);
    static void ObrisiTipskePozicije(OCArray<CId>& pozicije, OCArray<CTransform>& transformacije);

    // OK of one edited series on another position: a constant position becomes variable from the
    // working position when it may, a variable one takes the series as it is. The series moves
    // there without erasing anything and the position it left becomes constant when it may; the
    // new parent goes into cilj. False, nothing moved, when the chosen position can carry no
    // variable series.
    static bool PremestiSeriju(CId const& serija, CId const& stara, CId const& izabrana,
                               CVarPozicijaSipke const* radna, CId& cilj);
    // The two halves of it: the variable position izabrana gives (null when none), and the move
    // of the series from stara to it.
    static CId CiljPremestanja(CId const& izabrana, CVarPozicijaSipke const* radna);
    static void PremestiNaCilj(CId const& serija, CId const& stara, CId const& cilj);

    // The variable position a new series goes on, opened for writing in mgr and made the document's
    // current position: the chosen one, made variable from a constant one with radna's area and
    // line when the series defines it; null when there is none.
    static CVarPozicijaSipke* PozicijaNoveSerije(CBaseManager& mgr, CId const& izabrana, bool definise,
                                                 CVarPozicijaSipke const* radna);
    // The new series into the position, which is closed; with stil as its style and the class's
    // default. The id of the series, null when the position refused it (and deleted it).
    static CId DodajNovuSeriju(CBaseManager& mgr, CVarPozicijaSipke* pozicija, ASerija* nova,
                               EKlasaStilaKotiranja klasa, CString const& stil);

    // The defining series' position takes the working position's data and renews its series;
    // nothing when it is not a variable position.
    static void OsveziDefinisanuPoziciju(CBaseManager& mgr, CId const& pozicija,
                                         CVarPozicijaSipke const* radna);
    // The document's current position.
    static void PostaviTekucuPoziciju(CBaseManager& mgr, CId const& pozicija);

    // The view combos of previews 1105 and 1107 filled anew, each showing the kind in force.
    static void PopuniVrstePrikaza(CComboBox& kombo1105, CComboBox& kombo1107);

    // The entry of the view combos for a view kind: 0 and 1 the first, 2 and 3 the second, 4 the
    // third.
    static int StavkaPrikaza(int vrsta) { return vrsta <= 1 ? 0 : vrsta <= 3 ? 1 : 2; }

    // "Broj serija" takes 1..1000 and is open only for a defining series with the schedule on.
    static bool OmogucenBrojSerija(bool definise, bool specifikacija) { return definise && specifikacija; }
};
