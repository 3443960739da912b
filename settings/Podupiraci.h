// The support (chair) table that the user fills in by hand and the report prints next to the
// schedules: a title, header rows over body rows, and columns of text cells. Widths in metres;
// alignments 0 left, 1 centre, 2 right.
#pragma once

#include "settings/ConfigSetExternal.h"
#include "settings/PaperFormat.h"
#include "hostcadsvc/Zapis.h"

class SETTINGS_API CCelijaPodupiraca : public TZapis<CCelijaPodupiraca>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CCelijaPodupiraca";

    // The CRCs of the filer images.
    bool operator==(const CCelijaPodupiraca& other) const { return generic_is_equal(other); }
    bool operator!=(const CCelijaPodupiraca& other) const { return !(*this == other); }

    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CString m_strTekst;
};

extern template class TZapis<CCelijaPodupiraca>;

class SETTINGS_API CKolonaPodupiraca : public TZapis<CKolonaPodupiraca>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CKolonaPodupiraca";

    // The CRCs of the filer images.
    bool operator==(const CKolonaPodupiraca& other) const { return generic_is_equal(other); }
    bool operator!=(const CKolonaPodupiraca& other) const { return !(*this == other); }

    int BrojRedova() const { return m_aCelije.GetSize(); }
    // Appends a copy of row r (an empty cell when r is not a row); the new row's index.
    int DodajRed(int r);
    // -1 when nothing was removed, else the row to select.
    int ObrisiRed(int r);
    bool ZameniRedove(int a, int b);
    bool MozeDodajRed(int) const { return true; }
    bool MozeObrisiRed(int r) const { return r >= 0 && r < BrojRedova(); }
    bool MozeZameniRedove(int a, int b) const;

    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    double m_dSirina = 0.02; // 0 or less: the report sizes the column
    int m_nRavnanje = 1;
    OCArray<CCelijaPodupiraca> m_aCelije;
};

extern template class TZapis<CKolonaPodupiraca>;

class SETTINGS_API CTabelaPodupiraca : public TZapis<CTabelaPodupiraca>,
                                       public APartialCrcCalc,
                                       public ADataSetNotificationHandler
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CTabelaPodupiraca";

    // The title is compared exactly.
    bool operator==(const CTabelaPodupiraca& other) const;
    bool operator!=(const CTabelaPodupiraca& other) const { return !(*this == other); }

    // Four columns of three empty cells under one header row, titled in the report language.
    void SetDefault();

    int BrojKolona() const { return m_aKolone.GetSize(); }
    // The rows of the first column; 0 without columns.
    int UkupanBrojRedova() const { return m_aKolone.IsEmpty() ? 0 : m_aKolone[0].BrojRedova(); }
    int BrojRedovaZaglavlja() const;
    int BrojRedovaTelaTabele() const;

    // Row operations on every column; the first column's answer (-1 or false without columns).
    int DodajRed(int r);
    int ObrisiRed(int r);
    bool ZameniRedove(int a, int b);
    // The row to select: the moved row's new index, or r when it could not move.
    int RedGore(int r);
    int RedDole(int r);
    bool MozeDodajRed(int) const { return !m_aKolone.IsEmpty(); }
    bool MozeObrisiRed(int r) const;
    bool MozeRedGore(int r) const;
    bool MozeRedDole(int r) const;
    // Cuts the body rows; false and no change when there are none or no columns.
    bool OstaviSamoZaglavlje();

    // Appends a copy of column c, else a new column with as many empty cells as the table has
    // rows; the new column's index.
    int DodajKolonu(int c);
    int ObrisiKolonu(int c);
    bool ZameniKolone(int a, int b);
    int KolonaLevo(int c);
    int KolonaDesno(int c);
    bool MozeDodajKolonu(int) const { return true; }
    bool MozeObrisiKolonu(int c) const { return c >= 0 && c < BrojKolona(); }
    bool MozeKolonaLevo(int c) const { return BrojKolona() >= 2 && c >= 1 && c < BrojKolona(); }
    bool MozeKolonaDesno(int c) const { return BrojKolona() >= 2 && c >= 0 && c < BrojKolona() - 1; }

    // Group 3: the include flag and the header and body row counts.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;
    // With the option to store only the header, cuts the body rows of a stored copy.
    bool ConfigAddReplace() override;

    // The named tables of the user's settings file over tabela; the caller deletes it.
    static AConfigSet* UcitajBazu(CTabelaPodupiraca* tabela);

    // A table whose columns hold unequal numbers of cells is refused.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    int m_bUlaziUIzvestaj = 0;
    CString m_strNaziv;
    int m_nRavnanjeNaziva = 0;
    int m_nBrojRedovaZaglavlja = 0;
    OCArray<CKolonaPodupiraca> m_aKolone;
};

extern template class TZapis<CTabelaPodupiraca>;

template <> SETTINGS_API CString TConfigSetExternal<CTabelaPodupiraca>::DefaultFileName();
template <> SETTINGS_API CTabelaPodupiraca* TConfigSetExternal<CTabelaPodupiraca>::DefaultDataSet();

class SETTINGS_API CConfigSetPodupiraca : public TConfigSetExternal<CTabelaPodupiraca>
{
public:
    CConfigSetPodupiraca(int eksterniFajl, CTabelaPodupiraca* tabela)
        : TConfigSetExternal(eksterniFajl, tabela)
    {
    }
};
