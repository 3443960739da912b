// The mesh-type choices and the position table behind the dialogs that define mesh positions:
// a master list of the mesh types, the 500 ordinals of one formwork with the positions stored
// in them, and the lists M1, M2 and M3 of the choices for the three meshes of a position, each
// with its selected entry. It never touches the drawing: its dialog fills it and reads it back.
#pragma once

#include "coresvc/OCArray.h"
#include "classlib/CString.h"

class CKarakteristikeMreze;
class CPozicijaMreze;

constexpr int MAX_BROJ_POZICIJA_MREZA_U_OPLATI = 500;

// One entry of a mesh list; the empty name stands for no mesh.
struct CPodaciMreze
{
    CString m_strNaziv;
    double m_dB = 0, m_dL = 0;
    double m_dDB = 0, m_dDL = 0;
};

// One row of the position table.
struct CPodaciPozicije
{
    int m_nRedniBroj = 0;
    // 1 when a position with this ordinal is stored in the row.
    int m_nSnimljena = 0;
    CString m_strMreza1, m_strMreza2, m_strMreza3;
    int m_nIndeks1 = 0, m_nIndeks2 = -1, m_nIndeks3 = -1;
    int m_nKolicina1 = 1, m_nKolicina2 = 0, m_nKolicina3 = 0;
    double m_dB = 0, m_dL = 0, m_dDB = 0, m_dDL = 0;
};

class CMenadzerPozicijaMreza
{
public:
    CMenadzerPozicijaMreza();

    void ClearMeshTypes();
    // Appends the type to the master list; the lists are built anew before they are read.
    void AddEntry(const CKarakteristikeMreze& tip);
    // Makes every row free; ordinals, lists and selections stay.
    void ClearAll();
    // Into the row of its ordinal. A position whose ordinal lies outside 1 to 500 (a damaged
    // drawing) is skipped with a line on the command line.
    void StorePosition(const CPozicijaMreze& pozicija);
    const OCArray<CPodaciPozicije>& GetPozicije() const { return m_pozicije; }
    // -1 when no row holds the ordinal.
    int FindPositionIndex(int redniBroj) const;
    bool SelectPositionByOrdinal(int redniBroj, bool osvezi);
    // A negative row is ignored; with osvezi the lists are built anew at once.
    void SetSelPozicija(int red, bool osvezi);
    // Throws the invalid-argument error when no row is selected.
    const CPodaciPozicije& GetSelPozicija() const;
    // M1 to M3 from the selected stored position, else from the master list.
    void Refresh();

    const OCArray<CPodaciMreze>& GetM1Data();
    const OCArray<CPodaciMreze>& GetM2Data();
    const OCArray<CPodaciMreze>& GetM3Data();
    // The selected entries; a selection outside its list throws the invalid-argument error.
    const CPodaciMreze& GetSelM1();
    const CPodaciMreze& GetSelM2();
    const CPodaciMreze& GetSelM3();
    // A negative index (a combo box without a selection) leaves the selection as it is.
    void SetSelM1(int indeks);
    void SetSelM2(int indeks);
    // A third mesh needs a second: while one is chosen M2 offers no empty entry.
    void SetSelM3(int indeks);
    void SelectM1ByName(const CString& naziv);
    void SelectM3ByName(const CString& naziv);
    // The first entry of that name in M1 (lista 1), M2 (2) or M3 (any other), as the lists
    // stand; -1 when there is none.
    int FindData(int lista, const CString& naziv) const;

private:
    void OsveziAkoTreba();
    static int Nadji(const OCArray<CPodaciMreze>& lista, const CString& naziv);

    CPodaciMreze m_prazna;
    OCArray<CPodaciMreze> m_tipovi;
    OCArray<CPodaciMreze> m_m1, m_m2, m_m3;
    OCArray<CPodaciPozicije> m_pozicije;
    int m_nSelM1 = 0, m_nSelM2 = -1, m_nSelM3 = -1;
    int m_nSelPozicija = -1;
    bool m_bZastarelo = true;
};
