// The data of schedules: the contents of their columns, the formats of columns and tables and
// the units in which a column shows its values, kept in settings files and drawings.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/PaperFormat.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/OCArray.h"
#include "hostcadsvc/Zapis.h"
#include "classlib/CStringArray.h"

// One unit: its quantity, then its index within the quantity. A read refuses a quantity
// outside -1 to 7 and an index outside its quantity's units (any index of no quantity reads).
class SETTINGS_API CPersistentMeasurementUnit : public TZapis<CPersistentMeasurementUnit>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPersistentMeasurementUnit() = default;
    CPersistentMeasurementUnit(const CMeasurementUnit& jedinica) : m_Jedinica(jedinica) {}
    CPersistentMeasurementUnit(const CPersistentMeasurementUnit& other) = default;
    CPersistentMeasurementUnit& operator=(const CPersistentMeasurementUnit& other) = default;

    // The same quantity and index.
    bool operator==(const CPersistentMeasurementUnit& other) const;

    static constexpr const wchar_t* kPodklasa = L"CPersistentMeasurementUnit";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CMeasurementUnit m_Jedinica;
};

// A numerator and a denominator unit, each stored as a whole unit record.
class SETTINGS_API CPersistentComplexUnit : public TZapis<CPersistentComplexUnit>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPersistentComplexUnit() = default;
    CPersistentComplexUnit(const CComplexUnit& jedinica) : m_Jedinica(jedinica) {}
    CPersistentComplexUnit(const CPersistentComplexUnit& other) = default;
    CPersistentComplexUnit& operator=(const CPersistentComplexUnit& other) = default;

    // Equal as complex units are.
    bool operator==(const CPersistentComplexUnit& other) const { return m_Jedinica == other.m_Jedinica; }

    static constexpr const wchar_t* kPodklasa = L"CPersistentComplexUnit";
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    CComplexUnit m_Jedinica;
};

extern template class TZapis<CPersistentMeasurementUnit>;
extern template class TZapis<CPersistentComplexUnit>;

// ---- Column contents ----

// The table types of reports.
enum ETipTabele : int
{
    eSpecifikacijaSipke = 0,
    eRekapitulacijaSipke = 1,
    eSpecifikacijaMreze = 2,
    eRekapitulacijaMreze = 3,
    ePlanSecenjaMreze = 4,
    eSpecPlanaSecenja = 5,
    eRekapitulacijaSipkeSNIP = 6,
    eTablicaSpecifikatora = 7,
    eSpecifikacijaSipke2 = 8,
    eRekapitulacijaSipkePoOpl = 9,
    eTablicaBamTeca = 10,
    eRekapitulacijaMrezePoOpl = 11,
    eRekapitulacijaSipke2 = 12,
    eTablicaSpecifMrezeUPopr = 13,
    eSpecifikacijaMreze2 = 14,
};
constexpr int kBrojTipovaTabela = 15;

// How a report uses the value of a column.
enum ETipSadrzaja : int
{
    eVrednost = 0,
    // Summed into the total row.
    eZbir = 1,
    eSlikaSipke = 2,
    eSlikaMreze = 3,
    // Text wrapped over several lines.
    eTekstSaPrelamanjem = 4,
};

// What a column of a table type shows: the index of one of its type's contents. Stored as the
// version (1) and the index; the 2005 layout holds the index as the legacy range allows it. A
// read refuses an index outside the type's contents and keeps the content it had.
class SETTINGS_API ASadrzajKolone : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 1;
    static constexpr const wchar_t* kPodklasa = L"ASadrzajKolone";

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    virtual int Sadrzaj() const = 0;
    virtual int SadrzajMax2005() const = 0;
    // Any index is taken; one outside the type's contents shows empty and without unit.
    virtual void PostaviSadrzaj(int sadrzaj) = 0;
    // The description of the content in the user's language; empty for an unknown index.
    virtual CString Opis() const = 0;
    // The place of the content in the list of descriptions.
    virtual int GuiIndeks() const = 0;
    virtual void PostaviGuiIndeks(int indeks) = 0;
    // What a new column of this content gets; a width of 0 or less is found automatically.
    virtual double DefaultSirina() const = 0;
    virtual CComplexUnit DefaultJedinicaMere() const = 0;
    // -1: the value is no formatted number.
    virtual int DefaultBrojDecimala() const = 0;
    virtual ETipSadrzaja TipSadrzaja() const = 0;
    virtual ETipTabele TipTabele() const = 0;
    virtual int BrojRazlicitihSadrzaja() const = 0;
    // Whether a column of the table type may hold a picture.
    virtual bool MozeDaBudeSlika() const = 0;
    // Whether a column of this content carries its own label template.
    virtual int ImaPoljeSaOpisom() const { return 0; }

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    // A new content of the table type (index 0), owned by the caller; null for a type outside
    // 0 to 14.
    static ASadrzajKolone* Factory(ETipTabele tip);
    // The descriptions offered for the table type and the content index of each.
    static void SpisakOpisa(ETipTabele tip, CStringArray& opisi, CArray<int, int>& indeksi);

    // A copy through the filer image, owned by the caller.
    ASadrzajKolone* Clone() const;
    // The same table type and equal filer images.
    bool IsEqualTo(const ASadrzajKolone& other) const;

    // The table type, then the content's record. The loaders give a new content owned by the
    // caller, or null for a type outside 0 to 14 and for a record that cannot be read.
    bool SaveToTvFiler(AFiler& filer) const;
    static ASadrzajKolone* LoadFromTvFiler(AFiler& filer);
    // While the 2005 switch is on, SaveToDwgFiler writes what SaveToDwgFiler2005 writes.
    bool SaveToDwgFiler(AcDbDwgFiler* filer) const;
    bool SaveToDwgFiler2005(AcDbDwgFiler* filer) const;
    static ASadrzajKolone* LoadFromDwgFiler(AcDbDwgFiler* filer);
    bool SaveToDxfFiler(AcDbDxfFiler* filer) const;
    static ASadrzajKolone* LoadFromDxfFiler(AcDbDxfFiler* filer);

protected:
    ASadrzajKolone() = default;
    ASadrzajKolone(const ASadrzajKolone&) = default;
    ASadrzajKolone& operator=(const ASadrzajKolone&) = default;

    int m_nSadrzaj = 0;
};

// The contents of a table type as its table lists them: description, unit, decimals and kind
// of each index. A class of a table type names only its type.
class SETTINGS_API CSadrzajKoloneIzTabele : public ASadrzajKolone
{
public:
    int Sadrzaj() const override { return m_nSadrzaj; }
    int SadrzajMax2005() const override;
    void PostaviSadrzaj(int sadrzaj) override { m_nSadrzaj = sadrzaj; }
    CString Opis() const override;
    int GuiIndeks() const override { return Sadrzaj(); }
    void PostaviGuiIndeks(int indeks) override { PostaviSadrzaj(indeks); }
    double DefaultSirina() const override;
    CComplexUnit DefaultJedinicaMere() const override;
    int DefaultBrojDecimala() const override;
    ETipSadrzaja TipSadrzaja() const override;
    int BrojRazlicitihSadrzaja() const override;
    bool MozeDaBudeSlika() const override;
    int ImaPoljeSaOpisom() const override;
};

// The bar schedule.
class SETTINGS_API CSadrzajKoloneSpecifikacijeSipke final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eSpecifikacijaSipke; }
};

// The bar recapitulation.
class SETTINGS_API CSadrzajKoloneRekapitulacijeSipke final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eRekapitulacijaSipke; }
};

// The mesh schedule.
class SETTINGS_API CSadrzajKoloneSpecifikacijeMreze final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eSpecifikacijaMreze; }
};

// The mesh recapitulation.
class SETTINGS_API CSadrzajKoloneRekapitulacijeMreze final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eRekapitulacijaMreze; }
};

// The mesh cutting plan.
class SETTINGS_API CSadrzajKolonePlanaSecenjaMreze final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return ePlanSecenjaMreze; }
};

// The cutting-plan schedule of stock bars.
class SETTINGS_API CSadrzajKoloneSpecPlanaSecenja final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eSpecPlanaSecenja; }
};

// The bar recapitulation by SNIP.
class SETTINGS_API CSadrzajKoloneRekapitulacijeSipkeSNIP final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eRekapitulacijaSipkeSNIP; }
};

// The specifier table.
class SETTINGS_API CSadrzajKoloneTablicaSpecifikatora final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eTablicaSpecifikatora; }
};

// The second bar schedule.
class SETTINGS_API CSadrzajKoloneSpecifikacijeSipke2 final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eSpecifikacijaSipke2; }
};

// The bar recapitulation by formwork.
class SETTINGS_API CSadrzajKoloneRekapitulacijeSipkePoOpl final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eRekapitulacijaSipkePoOpl; }
};

// The BAMTEC table.
class SETTINGS_API CSadrzajKoloneTablicaBamTeca final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eTablicaBamTeca; }
};

// The mesh recapitulation by formwork.
class SETTINGS_API CSadrzajKoloneRekapitulacijeMrezePoOpl final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eRekapitulacijaMrezePoOpl; }
};

// The recapitulation of threads and couplers.
class SETTINGS_API CSadrzajKoloneRekapitulacijeSipke2 final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eRekapitulacijaSipke2; }
};

// The specifier table of meshes in section.
class SETTINGS_API CSadrzajKoloneTablicaSpecifMrezeUPopr final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eTablicaSpecifMrezeUPopr; }
};

// The second mesh schedule.
class SETTINGS_API CSadrzajKoloneSpecifikacijeMreze2 final : public CSadrzajKoloneIzTabele
{
public:
    ETipTabele TipTabele() const override { return eSpecifikacijaMreze2; }
};

// ---- Column and table formats ----

// Which reinforcement a column takes: the names of reinforcement kinds, edited as one text with
// a separator between the names. A filer record with a negative count is refused; in a drawing
// it is read as no names.
class SETTINGS_API CFiltarArmature : public TZapis<CFiltarArmature>
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"CFiltarArmature";

    CFiltarArmature() = default;
    CFiltarArmature(const CFiltarArmature& other) = default;
    CFiltarArmature& operator=(const CFiltarArmature& other) = default;

    // The separators and the names in order, case-sensitive.
    bool operator==(const CFiltarArmature& other) const;
    bool operator!=(const CFiltarArmature& other) const { return !(*this == other); }

    // The names with the separator between neighbours.
    CString DajTekst() const;
    // The non-empty pieces of the text between separators become the names; with an empty
    // separator the whole text is the one name. When allowed is given every name must be one
    // of its entries, else the names stay as they were and the answer is false.
    bool PostaviTekst(const CString& tekst, const OCArray<CString>* dozvoljena);
    bool Sadrzi(const CString& ime) const;

    // The separator, the count and the names.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    OCArray<CString> m_Imena;
    CString m_strSeparator = L"+";
};

// The recapitulation rows of a table.
class SETTINGS_API CFormatRekapitulacije : public TZapis<CFormatRekapitulacije>, public APartialCrcCalc
{
public:
    static const int Verzija = 2;
    static const unsigned short kCurrentVersionNumber = 2;
    static constexpr const wchar_t* kPodklasa = L"CFormatRekapitulacije";

    CFormatRekapitulacije() = default;
    CFormatRekapitulacije(const CFormatRekapitulacije& other) = default;
    CFormatRekapitulacije& operator=(const CFormatRekapitulacije& other) = default;

    // The diameter counts only while the split at it is on.
    bool operator==(const CFormatRekapitulacije& other) const;
    bool operator!=(const CFormatRekapitulacije& other) const { return !(*this == other); }

    // Groups 0 and 3: the flags and, while the split at a diameter is on, the diameter.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // Newest first: the total text (2); the flags and the diameter (1).
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // All diameters, or only those used.
    int m_bSviPrecnici = 0;
    // Split by the filter of the schedule.
    int m_bRazdvojiPoFiltru = 0;
    // Split at m_dGranicniPrecnik ("up to" and "above").
    int m_bRazdvojiPoPrecniku = 0;
    double m_dGranicniPrecnik = 0.012;
    CString m_strTekstZbira;
};

// The format of one column: its content, width, headers, alignment, unit, decimals and filter,
// and what only some tables use. A read of an older record keeps the members that record
// lacks; a content that cannot be read fails the read.
class SETTINGS_API CFormatKolone : public TZapis<CFormatKolone>, public APartialCrcCalc
{
public:
    static const int Verzija = 9;
    static const unsigned short kCurrentVersionNumber = 9;
    static const int kVerzija2005 = 6;
    static constexpr const wchar_t* kPodklasa = L"CFormatKolone";

    // A column of the type's content 0 with that content's defaults; a type outside 0 to 14
    // takes the content of the bar schedule.
    explicit CFormatKolone(ETipTabele tip = eSpecifikacijaSipke);
    CFormatKolone(const CFormatKolone& other);
    CFormatKolone& operator=(const CFormatKolone& other);
    ~CFormatKolone() override;

    // Widths within 0.0001, the sub-column width exactly, everything else equal.
    bool operator==(const CFormatKolone& other) const;
    bool operator!=(const CFormatKolone& other) const { return !(*this == other); }

    // The whole record for a column of the cutting-plan schedule; otherwise group 0: the
    // template and the width of a column with a template; groups 2 and 3: the width of a
    // column that may hold a picture, in group 2 with the unit and decimals of a sketch.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // Newest first: the order of the strip sizes (9); the sub-column and total headers (8);
    // the template (7); the formwork factor (6); a discarded recapitulation record (4 only);
    // the decimals (3); the filter (2); the tagged content, width, headers, alignment and unit
    // (1).
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // Owned, never null.
    ASadrzajKolone* m_pSadrzaj = nullptr;
    // 0 or less: found automatically.
    double m_dSirina = 0;
    CString m_strNaslov;
    CString m_strNaslov2;
    // 0 left, 1 centre, 2 right.
    int m_nRavnanje = 1;
    CPersistentComplexUnit m_JedinicaMere;
    // -1: no formatted number.
    int m_nBrojDecimala = -1;
    CFiltarArmature m_Filtar;
    int m_bFaktorOplate = 0;
    // The label template of a content with a template of its own.
    CString m_strSablonOpisa;
    // The headers of the sub-columns of a divided column and of its total sub-column.
    int m_nRavnanjePodkolona = 1;
    int m_nRavnanjeZbira = 1;
    CString m_strNaslovPodkolona;
    CString m_strNaslovZbira;
    double m_dSirinaPodkolone = 0;
    // Strip titles of the mesh cutting plan: 1 "L x B", 0 "B x L".
    int m_bLxB = 1;
};

// The format of one table: its title, columns, column groups and recapitulation rows. A group
// spans its columns from m_GrupeOd to m_GrupeDo, both included; groups do not overlap. A read
// drops the groups that lie outside the columns or overlap one before them.
class SETTINGS_API CFormatTabele : public TZapis<CFormatTabele>, public APartialCrcCalc
{
public:
    static const int Verzija = 4;
    static const unsigned short kCurrentVersionNumber = 4;
    static const int kVerzija2005 = 3;
    // What a drawing of the 2004 format or older receives.
    static const int kVerzija2004 = 2;
    static constexpr const wchar_t* kPodklasa = L"CFormatTabele";

    CFormatTabele() = default;
    CFormatTabele(const CFormatTabele& other) = default;
    CFormatTabele& operator=(const CFormatTabele& other) = default;

    bool operator==(const CFormatTabele& other) const;
    bool operator!=(const CFormatTabele& other) const { return !(*this == other); }

    // Dissolves the groups that touch first to last, then groups those columns under the title
    // unless first equals last. Reversed ends are taken in order; a span outside the columns
    // only dissolves.
    void GrupisiKolone(int first, int last, const CString& title);
    // Whether some column shows a sketch of a bar or a mesh.
    bool SadrziSlike() const;
    bool SadrziTekstSaPrelamanjem() const;

    // The parts of the recapitulation rows and of every column; group 1 also whether the table
    // has columns.
    bool PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const override;

    // A filer or drawing of the 2004 format or older receives version 2, whatever the 2005
    // switch says.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;

    // Newest first: the two parameters (4); the groups (3); the recapitulation rows (2); the
    // title, its alignment and the columns (1).
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CFormatTabele& o, Op& citac, int verzija);

    CString m_strNaslov;
    int m_nRavnanjeNaslova = 0;
    OCArray<CFormatKolone> m_Kolone;
    CFormatRekapitulacije m_Rekapitulacija;
    double m_dParametar = 0;
    int m_nParametar = 1;
    OCArray<int> m_GrupeOd;
    OCArray<int> m_GrupeDo;
    OCArray<CString> m_NasloviGrupa;
};

extern template class TZapis<CFiltarArmature>;
extern template class TZapis<CFormatRekapitulacije>;
extern template class TZapis<CFormatKolone>;
extern template class TZapis<CFormatTabele>;
