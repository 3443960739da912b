/*
 * Keeps the layout of the schedule tables: units, column contents, columns and the table itself,
 * with their defaults, comparisons and records in filers, drawings and DXF. What a column can show
 * comes from one table, built on first use and looked up by table type and content index. Units,
 * filter, recapitulation, column and table name their fields once in Polja, which serves both
 * writing and reading, and the record's version decides which fields take part. A table's record
 * nests its columns, and a column's record nests its content as a table type and an index. Groups
 * that do not fit are dropped once a table has been read.
 */
#include "settings/PodaciSpecifikacije.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "hostcadsvc/ZapisPolja.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "coresvc/UnitsConvertor.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

// The index of a unit means nothing without its kind: index 0 is the metre in kind 0 and the
// kilogram in kind 3. Both are therefore compared.
bool CPersistentMeasurementUnit::operator==(const CPersistentMeasurementUnit& other) const
{
    return m_Jedinica.m_kind == other.m_Jedinica.m_kind && m_Jedinica.m_unit == other.m_Jedinica.m_unit;
}

// One body serves both directions: O is const when op writes and not const when op reads. The kind
// has to go first, because the range allowed for the unit depends on it.
template <class O, class Op> bool CPersistentMeasurementUnit::Polja(O& o, Op& op, int)
{
    if (!op(UOpsegu(o.m_Jedinica.m_kind, -1, 7))) return false;
    // Kind -1 has no list of units to count, so its unit passes without a range. For other kinds
    // the last index is the count less one, so three units allow 0 to 2.
    if (o.m_Jedinica.m_kind == -1) return op(o.m_Jedinica.m_unit);
    return op(UOpsegu(o.m_Jedinica.m_unit, 0, CUnitsConvertor::UnitCount(o.m_Jedinica.m_kind) - 1));
}

// Polja has its body in this file, so the record methods that call it are instantiated here. The
// other record classes below do the same after their own Polja.
template class TZapis<CPersistentMeasurementUnit>;

template <class O, class Op> bool CPersistentComplexUnit::Polja(O& o, Op& op, int)
{
    // The two halves of the unit are handled as copies. When writing, the copies are all that is
    // needed; when reading, they receive the values first, so a failure in either half leaves the
    // object as it was.
    CPersistentMeasurementUnit gore(o.m_Jedinica.GetUp()), dole(o.m_Jedinica.GetDown());
    if (!op(gore) || !op(dole)) return false;
    // Compiled only for reading, since a const object cannot be set. Both halves go in together,
    // after both have been read.
    if constexpr (!std::is_const_v<O>) o.m_Jedinica.Set(gore.m_Jedinica, dole.m_Jedinica);
    return true;
}

template class TZapis<CPersistentComplexUnit>;

// ---- Column contents ----

namespace
{
// One content of a table type; the description is a source text of the user's language.
struct SSadrzaj
{
    const wchar_t* opis;
    CComplexUnit jedinica;
    int decimale;
    ETipSadrzaja tip;
};

// The contents of a table type and what holds for all of them.
struct STipTabele
{
    std::vector<SSadrzaj> sadrzaji;
    // The largest index of the 2005 layout; -1: any.
    int max2005 = -1;
    // Holds for the table type as a whole and not for a single content, so MozeDaBudeSlika gives
    // the same answer for each column of the type.
    bool slika = false;
    double sirina = 0.02;
    // The kind of an index outside the contents.
    ETipSadrzaja tipVan = eVrednost;
    // The contents below this index carry a label template.
    int saOpisomDo = 0;
};

// The table types in their order; made on first use.
std::vector<STipTabele> NapraviTipove()
{
    // In these units the first number is the unit within its kind and the second is the kind: (1,
    // 0) is the centimetre, second among the lengths, and (0, 3) is the kilogram. A pair of units
    // is a quotient, such as kilograms per metre.
    const CComplexUnit kBez;
    const CComplexUnit kCm(CMeasurementUnit(1, 0));
    const CComplexUnit kM(CMeasurementUnit(0, 0));
    const CComplexUnit kMm(CMeasurementUnit(2, 0));
    const CComplexUnit kM2(CMeasurementUnit(0, 1));
    const CComplexUnit kM3(CMeasurementUnit(0, 2));
    const CComplexUnit kKg(CMeasurementUnit(0, 3));
    const CComplexUnit kKgPoM(CMeasurementUnit(0, 3), CMeasurementUnit(0, 0));
    const CComplexUnit kKgPoM2(CMeasurementUnit(0, 3), CMeasurementUnit(0, 1));

    // The position in the list is the content index that records store, so a new content belongs
    // at the end. An insertion would shift the meaning of the stored indices: 12 is the weight of
    // the position here, and 13 the empty field. Decimals of -1 go with contents that have no
    // decimals of their own.
    const std::vector<SSadrzaj> kSpecifikacijaSipke = {
        {ZA_PREVOD(L"Redni broj pozicije"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Izgled sipke"), kCm, 0, eSlikaSipke},
        {ZA_PREVOD(L"Precnik sipke"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Precnik sipke jedne vrste armature"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Duzina sipke"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Ukupna duzina pozicije"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Vrsta armature"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Oznaka tipke sipke"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Napomena"), kBez, -1, eTekstSaPrelamanjem},
        {ZA_PREVOD(L"Jedinicna tezina"), kKgPoM, 2, eVrednost},
        {ZA_PREVOD(L"Tezina sipke"), kKg, 2, eVrednost},
        {ZA_PREVOD(L"Tezina pozicije"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Prazno polje"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Duzina sipke bez popravke"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Ukupna duzina pozicije bez popravke"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Tezina sipke bez popravke"), kKg, 2, eVrednost},
        {ZA_PREVOD(L"Tezina pozicije bez popravke"), kKg, 2, eZbir},
        {ZA_PREVOD(L"(BS 8666) Kod oblika sipke"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"(BS 8666) Parametar A"), kM, 2, eVrednost},
        {ZA_PREVOD(L"(BS 8666) Parametar B"), kM, 2, eVrednost},
        {ZA_PREVOD(L"(BS 8666) Parametar C"), kM, 2, eVrednost},
        {ZA_PREVOD(L"(BS 8666) Parametar D"), kM, 2, eVrednost},
        {ZA_PREVOD(L"(BS 8666) Parametar E"), kM, 2, eVrednost},
        {ZA_PREVOD(L"(BS 8666) Parametar F"), kM, 2, eVrednost},
    };

    // The second bar schedule names the British codes otherwise.
    std::vector<SSadrzaj> specifikacijaSipke2 = kSpecifikacijaSipke;
    {
        // These replace the texts of indices 18 to 24, the bar shape code and the parameters A to
        // F. Units, decimals and kinds stay as copied, so both schedules keep the same index for
        // the same content.
        const wchar_t* britanski[] = {
            ZA_PREVOD(L"Britanski kod sipke"),   ZA_PREVOD(L"Britanski parametar A"),
            ZA_PREVOD(L"Britanski parametar B"), ZA_PREVOD(L"Britanski parametar C"),
            ZA_PREVOD(L"Britanski parametar D"), ZA_PREVOD(L"Britanski parametar E"),
            ZA_PREVOD(L"Britanski parametar F")};
        for (int i = 0; i < 7; ++i)
            specifikacijaSipke2[18 + i].opis = britanski[i];
    }

    // Three table types start from this list: eRekapitulacijaSipke and eRekapitulacijaSipke2 use
    // it as it is, and eRekapitulacijaSipkePoOpl uses a changed copy. A content added here reaches
    // all three.
    const std::vector<SSadrzaj> kRekapitulacijaSipke = {
        {ZA_PREVOD(L"Precnik sipke"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Ukupna duzina ugradjenih"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Jedinicna tezina"), kKgPoM, 2, eVrednost},
        {ZA_PREVOD(L"Ukupna tezina ugradjenih"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Prazno polje"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Nabavna duzina"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Potreban broj komada celih"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Ukupna tezina celih"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Ukupna duzina celih"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Tezina otpada pri secenju"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Duzina otpada pri secenju"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Postotak otpada pri secenju"), kBez, 2, eVrednost},
        {ZA_PREVOD(L"Spojnice"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Spojnice s manjom sipkom"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Spojnice s vecom sipkom"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Navoji"), kBez, -1, eVrednost},
    };

    // The recapitulation by formwork sums only the weight of what is built in.
    std::vector<SSadrzaj> rekapitulacijaSipkePoOpl = kRekapitulacijaSipke;
    // Index 7 is the total weight of whole bars and index 9 the weight of the cutting waste. Index
    // 3, the weight built in, keeps eZbir from the copied list.
    rekapitulacijaSipkePoOpl[7].tip = eVrednost;
    rekapitulacijaSipkePoOpl[9].tip = eVrednost;

    // Serves both eSpecifikacijaMreze and eSpecifikacijaMreze2, with the same limit for the 2005
    // layout.
    const std::vector<SSadrzaj> kSpecifikacijaMreze = {
        {ZA_PREVOD(L"Pozicija"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Oznaka mreze"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Sirina B"), kCm, 0, eVrednost},
        {ZA_PREVOD(L"Visina L"), kCm, 0, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Jedinicna tezina"), kKgPoM2, 2, eVrednost},
        {ZA_PREVOD(L"Ukupna tezina [pravoug. parcad]"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Napomena"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Prazno polje"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Neto ugradjena tezina"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Izgled mreze u preseku"), kCm, 0, eSlikaMreze},
    };

    // Serves the recapitulation of meshes and the one by formwork alike.
    const std::vector<SSadrzaj> kRekapitulacijaMreze = {
        {ZA_PREVOD(L"Oznaka mreze"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Sirina B"), kCm, 0, eVrednost},
        {ZA_PREVOD(L"Visina L"), kCm, 0, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Jedinicna tezina"), kKgPoM2, 2, eVrednost},
        {ZA_PREVOD(L"Ukupna tezina celih tabli"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Neto ugradjena tezina"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Tezina otpada pri secenju"), kKg, 2, eZbir},
        {ZA_PREVOD(L"Postotak otpada pri secenju"), kBez, 2, eVrednost},
        {ZA_PREVOD(L"Prazno polje"), kBez, -1, eTekstSaPrelamanjem},
        {ZA_PREVOD(L"Ukupna tezina [pravoug. parcad]"), kKg, 2, eZbir},
    };

    // The first three contents are the ones with a label template. They have to stay in front,
    // because the type marks them by the bound 3 and not by a flag on each content.
    const std::vector<SSadrzaj> kSpecPlanaSecenja = {
        {ZA_PREVOD(L"Opis"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Opis 2"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Opis 3"), kM, 2, eVrednost},
        {ZA_PREVOD(L"r.br.opl."), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Oplata"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Oznaka oplate"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Redni broj pozicije"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Napomena"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Duzina"), kM, 2, eVrednost},
        {ZA_PREVOD(L"Prazno polje"), kBez, -1, eVrednost},
    };

    const std::vector<SSadrzaj> kRekapitulacijaSipkeSNIP = {
        {ZA_PREVOD(L"Oznaka elementa"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Armatura"), kKg, 2, eVrednost},
        {ZA_PREVOD(L"Beton"), kM3, 2, eVrednost},
    };

    const std::vector<SSadrzaj> kTablicaSpecifikatora = {
        {ZA_PREVOD(L"Redni broj pozicije"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Duzina promenljivog segmenta sipke"), kMm, 2, eVrednost},
        {ZA_PREVOD(L"Poluprecnik lucnog segmenta sipke"), kMm, 2, eVrednost},
        {ZA_PREVOD(L"Tetiva lucnog segmenta sipke"), kMm, 2, eVrednost},
        {ZA_PREVOD(L"Duzina sipke"), kMm, 2, eVrednost},
        {ZA_PREVOD(L"Ukupna duzina"), kMm, 2, eVrednost},
    };

    const std::vector<SSadrzaj> kTablicaBamTeca = {
        {ZA_PREVOD(L"Redni broj pozicije"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Precnik sipke"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Vrsta armature"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Oblik sipke"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Duzina sipke"), kMm, 0, eVrednost},
        {ZA_PREVOD(L"Ukupna duzina"), kMm, 0, eVrednost},
        {ZA_PREVOD(L"Tezina sipke"), kKg, 2, eVrednost},
        {ZA_PREVOD(L"Tezina pozicije"), kKg, 2, eVrednost},
    };

    const std::vector<SSadrzaj> kTablicaSpecifMrezeUPopr = {
        {ZA_PREVOD(L"Redni broj pozicije"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Broj komada"), kBez, -1, eVrednost},
        {ZA_PREVOD(L"Duzina mreze u preseku"), kMm, 2, eVrednost},
        {ZA_PREVOD(L"Upravna duzina"), kMm, 2, eVrednost},
        {ZA_PREVOD(L"Povrsina"), kM2, 4, eVrednost},
    };

    // The order must be that of ETipTabele, since Tip uses the enum value directly as the
    // position. Values left out of a row take the defaults of STipTabele: {kTablicaSpecifikatora}
    // alone means no limit for 2005, no picture and a width of 0.02.
    return {
        {kSpecifikacijaSipke, -1, true},
        {kRekapitulacijaSipke, 4},
        {kSpecifikacijaMreze, 7},
        {kRekapitulacijaMreze, 6},
        {{{ZA_PREVOD(L"Izgled"), kCm, 0, eSlikaMreze}}, 0, true, -1, eSlikaMreze},
        {kSpecPlanaSecenja, 10, false, 0.02, eVrednost, 3},
        {kRekapitulacijaSipkeSNIP, 2},
        {kTablicaSpecifikatora},
        {specifikacijaSipke2, 12, true},
        {rekapitulacijaSipkePoOpl, 11},
        {kTablicaBamTeca, 11},
        {kRekapitulacijaMreze, 6},
        {kRekapitulacijaSipke, 4},
        {kTablicaSpecifMrezeUPopr},
        {kSpecifikacijaMreze, 7},
    };
}

// The table is built by the first call and shared by all later ones, so the references handed out
// stay valid. The type is not checked here; a number read from a record has to pass JeTip first.
const STipTabele& Tip(ETipTabele tip)
{
    static const std::vector<STipTabele> tipovi = NapraviTipove();
    return tipovi[tip];
}

// Checked on the plain number before it is cast to ETipTabele, because a record can hold a number
// that is no table type.
bool JeTip(int tip)
{
    return tip >= 0 && tip < kBrojTipovaTabela;
}

// The content of the index, or null outside the type's contents.
const SSadrzaj* Nadji(ETipTabele tip, int indeks)
{
    // The cast keeps the comparison signed. Without it a negative index would be compared as a
    // huge unsigned number.
    const std::vector<SSadrzaj>& sadrzaji = Tip(tip).sadrzaji;
    return indeks >= 0 && indeks < (int)sadrzaji.size() ? &sadrzaji[indeks] : nullptr;
}

// The status of a nested record that could not be written or read while the filer reports no
// error.
const Acad::ErrorStatus kNeuspehUgnezdenog = static_cast<Acad::ErrorStatus>(53);

// The filer's status after a nested record failed.
template <class Filer> Acad::ErrorStatus NeuspehUgnezdenog(Filer* filer)
{
    // An error the filer already reports says more than the general one, so it goes first. The
    // fallback ensures that a failed nested record never comes back as eOk.
    const Acad::ErrorStatus es = filer->filerStatus();
    return es != Acad::eOk ? es : kNeuspehUgnezdenog;
}
} // namespace

// Limits the index to what the 2005 layout has. For eRekapitulacijaSipke the limit is 4, so
// content 9 is written as 4, the empty field, while content 3 stays 3. The object keeps its own
// index; only the written number changes.
int CSadrzajKoloneIzTabele::SadrzajMax2005() const
{
    const int max = Tip(TipTabele()).max2005;
    return max >= 0 ? std::min(Sadrzaj(), max) : Sadrzaj();
}

CString CSadrzajKoloneIzTabele::Opis() const
{
    const SSadrzaj* s = Nadji(TipTabele(), Sadrzaj());
    // The translation is made on each call, not when the table is built, because the table is
    // built once and the language may change afterwards. An index outside the contents gives an
    // empty text.
    return s ? CString(gPyLang.Do(s->opis)) : CString();
}

double CSadrzajKoloneIzTabele::DefaultSirina() const
{
    return Tip(TipTabele()).sirina;
}

CComplexUnit CSadrzajKoloneIzTabele::DefaultJedinicaMere() const
{
    const SSadrzaj* s = Nadji(TipTabele(), Sadrzaj());
    return s ? s->jedinica : CComplexUnit();
}

int CSadrzajKoloneIzTabele::DefaultBrojDecimala() const
{
    const SSadrzaj* s = Nadji(TipTabele(), Sadrzaj());
    return s ? s->decimale : -1;
}

ETipSadrzaja CSadrzajKoloneIzTabele::TipSadrzaja() const
{
    const SSadrzaj* s = Nadji(TipTabele(), Sadrzaj());
    // The fallback depends on the table type: the cutting plan of meshes counts as a picture even
    // for an index outside its contents, and the other types give eVrednost.
    return s ? s->tip : Tip(TipTabele()).tipVan;
}

int CSadrzajKoloneIzTabele::BrojRazlicitihSadrzaja() const
{
    return (int)Tip(TipTabele()).sadrzaji.size();
}

bool CSadrzajKoloneIzTabele::MozeDaBudeSlika() const
{
    return Tip(TipTabele()).slika;
}

int CSadrzajKoloneIzTabele::ImaPoljeSaOpisom() const
{
    // True for indices 0 to 2 of eSpecPlanaSecenja. Elsewhere the bound is 0, which no index can
    // meet.
    return Sadrzaj() >= 0 && Sadrzaj() < Tip(TipTabele()).saOpisomDo;
}

// Makes an empty content of the class that belongs to the type, and the caller owns it. A new
// table type needs a case here and a row at the same place in NapraviTipove; a value without a
// case gives null.
ASadrzajKolone* ASadrzajKolone::Factory(ETipTabele tip)
{
    switch (tip)
    {
    case eSpecifikacijaSipke:
        return new CSadrzajKoloneSpecifikacijeSipke;
    case eRekapitulacijaSipke:
        return new CSadrzajKoloneRekapitulacijeSipke;
    case eSpecifikacijaMreze:
        return new CSadrzajKoloneSpecifikacijeMreze;
    case eRekapitulacijaMreze:
        return new CSadrzajKoloneRekapitulacijeMreze;
    case ePlanSecenjaMreze:
        return new CSadrzajKolonePlanaSecenjaMreze;
    case eSpecPlanaSecenja:
        return new CSadrzajKoloneSpecPlanaSecenja;
    case eRekapitulacijaSipkeSNIP:
        return new CSadrzajKoloneRekapitulacijeSipkeSNIP;
    case eTablicaSpecifikatora:
        return new CSadrzajKoloneTablicaSpecifikatora;
    case eSpecifikacijaSipke2:
        return new CSadrzajKoloneSpecifikacijeSipke2;
    case eRekapitulacijaSipkePoOpl:
        return new CSadrzajKoloneRekapitulacijeSipkePoOpl;
    case eTablicaBamTeca:
        return new CSadrzajKoloneTablicaBamTeca;
    case eRekapitulacijaMrezePoOpl:
        return new CSadrzajKoloneRekapitulacijeMrezePoOpl;
    case eRekapitulacijaSipke2:
        return new CSadrzajKoloneRekapitulacijeSipke2;
    case eTablicaSpecifMrezeUPopr:
        return new CSadrzajKoloneTablicaSpecifMrezeUPopr;
    case eSpecifikacijaMreze2:
        return new CSadrzajKoloneSpecifikacijeMreze2;
    }
    return nullptr;
}

// Fills two lists that run in parallel: the text to offer and the content index behind it. The
// second is needed because, after the removals at the end, the position in the list is no longer
// the index.
void ASadrzajKolone::SpisakOpisa(ETipTabele tip, CStringArray& opisi, CArray<int, int>& indeksi)
{
    opisi.RemoveAll();
    indeksi.RemoveAll();
    std::unique_ptr<ASadrzajKolone> sadrzaj(Factory(tip));
    if (!sadrzaj) return;
    const int n = sadrzaj->BrojRazlicitihSadrzaja();
    opisi.SetSize(n);
    indeksi.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        // One object is moved through all the indices, so each description comes from the same
        // Opis that a real column uses.
        sadrzaj->PostaviGuiIndeks(i);
        opisi[i] = sadrzaj->Opis();
        indeksi[i] = i;
    }
    // "Opis 2" and "Opis 3" are not offered; of the couplers' recapitulation only the diameter
    // and the couplers and threads.
    const int od = tip == eSpecPlanaSecenja ? 2 : tip == eRekapitulacijaSipke2 ? 11 : 0;
    // Removing from the highest index down keeps the lower positions valid. For
    // eRekapitulacijaSipke2, contents 11 to 1 go and the 16 become 5, with indices 0, 12, 13, 14
    // and 15. For eSpecPlanaSecenja 1 and 2 go, leaving 0 and 3 to 10.
    for (int i = od; i >= 1; --i)
    {
        opisi.RemoveAt(i);
        indeksi.RemoveAt(i);
    }
}

// The copy gets its class from Factory, so a caller holding only the base class still receives the
// right one. The caller owns the result.
ASadrzajKolone* ASadrzajKolone::Clone() const
{
    ASadrzajKolone* kopija = Factory(TipTabele());
    // An index outside the contents, which no record holds, is copied as it is.
    if (kopija && !kopija->generic_copy(*this)) kopija->PostaviSadrzaj(Sadrzaj());
    return kopija;
}

bool ASadrzajKolone::IsEqualTo(const ASadrzajKolone& other) const
{
    // The types are compared first, because the same index means different things in different
    // tables: 4 is the bar length in eSpecifikacijaSipke and the empty field in
    // eRekapitulacijaSipke.
    return TipTabele() == other.TipTabele() && generic_is_equal(other);
}

namespace
{
// The index as a read takes it: one of the type's contents.
auto CitanjeIndeksa(const ASadrzajKolone& sadrzaj)
{
    // The count is taken here and copied into the function returned, which therefore does not
    // depend on the content object once it has been made.
    const int broj = sadrzaj.BrojRazlicitihSadrzaja();
    return [broj](int& indeks, int, auto& citac) { return citac(UOpsegu(indeks, 0, broj - 1)); };
}

auto PisanjeIndeksa(int indeks)
{
    return [indeks](auto& pisac) { return pisac(indeks); };
}
} // namespace

int ASadrzajKolone::ToFiler(AFiler& filer) const
{
    // Both branches write the same record version. The difference is the index, which the 2005
    // branch limits to the older layout.
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CZapisPolja::UFiler(filer, Verzija, PisanjeIndeksa(Sadrzaj()));
}

int ASadrzajKolone::ToFiler2005(AFiler& filer) const
{
    return CZapisPolja::UFiler(filer, Verzija, PisanjeIndeksa(SadrzajMax2005()));
}

int ASadrzajKolone::FromFiler(AFiler& filer)
{
    // The read goes into a local number, and the content changes only after the whole record has
    // succeeded. A damaged record leaves the old index in place.
    int indeks = Sadrzaj();
    if (!CZapisPolja::IzFilera(filer, indeks, Verzija, CitanjeIndeksa(*this), __FILE__, __LINE__)) return 0;
    PostaviSadrzaj(indeks);
    return 1;
}

Acad::ErrorStatus ASadrzajKolone::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return CZapisPolja::UDwg(filer, Verzija, PisanjeIndeksa(Sadrzaj()));
}

Acad::ErrorStatus ASadrzajKolone::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // The object has a name so that it lives until the method returns and the write below falls
    // within its lifetime. An unnamed temporary would be gone before the write began.
    CPrebacivacFileraNaFormat2005 format2005;
    return CZapisPolja::UDwg(filer, Verzija, PisanjeIndeksa(SadrzajMax2005()));
}

Acad::ErrorStatus ASadrzajKolone::ReadFromDWG(AcDbDwgFiler* filer)
{
    int indeks = Sadrzaj();
    const Acad::ErrorStatus es =
        CZapisPolja::IzDwg(filer, indeks, Verzija, CitanjeIndeksa(*this), __FILE__, __LINE__);
    if (es == Acad::eOk) PostaviSadrzaj(indeks);
    return es;
}

Acad::ErrorStatus ASadrzajKolone::WriteToDXF(AcDbDxfFiler* filer) const
{
    return CZapisPolja::UDxf(filer, kPodklasa, Verzija, PisanjeIndeksa(Sadrzaj()));
}

Acad::ErrorStatus ASadrzajKolone::ReadFromDXF(AcDbDxfFiler* filer)
{
    int indeks = Sadrzaj();
    const Acad::ErrorStatus es = CZapisPolja::IzDxf(filer, kPodklasa, indeks, Verzija, CitanjeIndeksa(*this));
    if (es == Acad::eOk) PostaviSadrzaj(indeks);
    return es;
}

bool ASadrzajKolone::SaveToTvFiler(AFiler& filer) const
{
    // The type goes in front because LoadFromTvFiler must know which class to make before it can
    // read the content. The content's own record holds only the index.
    return ZapisPolja::Zapisi(filer, TipTabele()) && ToFiler(filer);
}

// Returns a new content that the caller owns, or null when the type cannot be read, is no table
// type, or the content's record fails.
ASadrzajKolone* ASadrzajKolone::LoadFromTvFiler(AFiler& filer)
{
    int tip = 0;
    if (!ZapisPolja::Ucitaj(filer, tip) || !JeTip(tip)) return nullptr;
    // The result is not tested for null because JeTip has already refused numbers that are no
    // table type. The smart pointer frees the object if its record turns out to be unreadable.
    std::unique_ptr<ASadrzajKolone> sadrzaj(Factory((ETipTabele)tip));
    return sadrzaj->FromFiler(filer) ? sadrzaj.release() : nullptr;
}

bool ASadrzajKolone::SaveToDwgFiler(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return SaveToDwgFiler2005(filer);
    const ETipTabele tip = TipTabele();
    // The type is a plain number in front of the content's own record, and the content is written
    // only if the type succeeded. UcitajSaTipom reads the two in the same order.
    return CZapisPolja::UDwg(filer, 0, [tip](auto& pisac) { return pisac(tip); }) == Acad::eOk &&
           WriteToDWG(filer) == Acad::eOk;
}

bool ASadrzajKolone::SaveToDwgFiler2005(AcDbDwgFiler* filer) const
{
    // Covers the type as well as the content, since both are written before the method returns.
    CPrebacivacFileraNaFormat2005 format2005;
    const ETipTabele tip = TipTabele();
    return CZapisPolja::UDwg(filer, 0, [tip](auto& pisac) { return pisac(tip); }) == Acad::eOk &&
           WriteToDWG2005(filer) == Acad::eOk;
}

bool ASadrzajKolone::SaveToDxfFiler(AcDbDxfFiler* filer) const
{
    const ETipTabele tip = TipTabele();
    return CZapisPolja::UDxf(filer, nullptr, 0, [tip](auto& pisac) { return pisac(tip); }) == Acad::eOk &&
           WriteToDXF(filer) == Acad::eOk;
}

namespace
{
// The table type in front of a content in a drawing, then the content.
template <class Citac, class Filer> ASadrzajKolone* UcitajSaTipom(Filer* filer, Citac&& citac)
{
    int tip = 0;
    // The number is checked before the cast and before Factory, so the pointer made below can be
    // used without a test.
    if (!citac(tip) || !JeTip(tip)) return nullptr;
    std::unique_ptr<ASadrzajKolone> sadrzaj(ASadrzajKolone::Factory((ETipTabele)tip));
    Acad::ErrorStatus es;
    if constexpr (std::is_same_v<Filer, AcDbDwgFiler>)
        es = sadrzaj->ReadFromDWG(filer);
    else
        es = sadrzaj->ReadFromDXF(filer);
    // Ownership passes to the caller only on success; otherwise the half-read object is deleted
    // here and the caller gets null.
    return es == Acad::eOk ? sadrzaj.release() : nullptr;
}
} // namespace

ASadrzajKolone* ASadrzajKolone::LoadFromDwgFiler(AcDbDwgFiler* filer)
{
    return UcitajSaTipom(filer, CZapisPolja::CDwgCitac(filer, nullptr));
}

ASadrzajKolone* ASadrzajKolone::LoadFromDxfFiler(AcDbDxfFiler* filer)
{
    return UcitajSaTipom(filer, CZapisPolja::CDxfCitac(filer, nullptr, nullptr));
}

// ---- Reinforcement filter ----

bool CFiltarArmature::operator==(const CFiltarArmature& other) const
{
    // The order of the names counts: A,B and B,A are different filters even though Sadrzi answers
    // the same for both. The sizes are compared first, so the loop stays inside both lists.
    if (m_strSeparator != other.m_strSeparator || m_Imena.GetSize() != other.m_Imena.GetSize()) return false;
    for (int i = 0; i < m_Imena.GetSize(); ++i)
        if (m_Imena[i] != other.m_Imena[i]) return false;
    return true;
}

// Joins the names with the separator between them and none at the ends. PostaviTekst splits such a
// text back into the same names, provided that none is empty or contains the separator.
CString CFiltarArmature::DajTekst() const
{
    CString tekst;
    for (int i = 0; i < m_Imena.GetSize(); ++i)
    {
        if (i > 0) tekst += m_strSeparator;
        tekst += m_Imena[i];
    }
    return tekst;
}

// Splits the text into names and takes them over only if each is among the allowed ones; a null
// list allows any name. On a refusal the filter keeps its old names. Names are compared exactly
// and not trimmed, so with a comma as separator, "A, B" gives "A" and " B".
bool CFiltarArmature::PostaviTekst(const CString& tekst, const OCArray<CString>* dozvoljena)
{
    auto dozvoljeno = [dozvoljena](const CString& ime)
    {
        if (!dozvoljena) return true;
        for (int i = 0; i < dozvoljena->GetSize(); ++i)
            if ((*dozvoljena)[i] == ime) return true;
        return false;
    };
    OCArray<CString> imena;
    if (m_strSeparator.IsEmpty())
    {
        // Without a separator nothing can be split, so the whole text is a single name. An empty
        // text skips the check and is stored as one empty name.
        if (!tekst.IsEmpty() && !dozvoljeno(tekst)) return false;
        imena.Add(tekst);
    }
    else
    {
        // For "A,,B" and a comma, the steps start at 0, 2 and 3: they give A, an empty part that
        // is skipped, and B, and the next start, 5, is past the length 4. The separator cannot be
        // empty here, or the start would stop advancing.
        for (int od = 0; od <= tekst.GetLength();)
        {
            int kraj = tekst.Find(m_strSeparator, od);
            if (kraj < 0) kraj = tekst.GetLength();
            const CString ime = tekst.Mid(od, kraj - od);
            if (!ime.IsEmpty())
            {
                if (!dozvoljeno(ime)) return false;
                imena.Add(ime);
            }
            od = kraj + m_strSeparator.GetLength();
        }
    }
    // Reached only when all the names have passed, which is why they were collected in a local
    // list.
    m_Imena = imena;
    return true;
}

bool CFiltarArmature::Sadrzi(const CString& ime) const
{
    for (int i = 0; i < m_Imena.GetSize(); ++i)
        if (m_Imena[i] == ime) return true;
    return false;
}

template <class O, class Op> bool CFiltarArmature::Polja(O& o, Op& op, int)
{
    if (!op(o.m_strSeparator)) return false;
    // When writing, n is the real count and governs the loop. When reading, it is only a starting
    // value, and op replaces it with the stored count.
    int n = o.m_Imena.GetSize();
    if (!op(n)) return false;
    if constexpr (std::is_const_v<O>)
    {
        for (int i = 0; i < n; ++i)
            if (!op(o.m_Imena[i])) return false;
    }
    else
    {
        // A drawing's negative count is no names; a filer's refuses the record.
        if (n < 0 && !op.Uslov(Op::kMedij != CZapisPolja::emFiler)) return false;
        o.m_Imena.RemoveAll();
        // The names are added as they are read, so the list grows only with names the record
        // really holds. A count of zero or less adds none and leaves the list empty.
        for (int i = 0; i < n; ++i)
        {
            CString ime;
            if (!op(ime)) return false;
            o.m_Imena.Add(ime);
        }
    }
    return true;
}

template class TZapis<CFiltarArmature>;

// ---- Recapitulation rows ----

bool CFormatRekapitulacije::operator==(const CFormatRekapitulacije& other) const
{
    // The limiting diameter counts only while separation by diameter is on. With it off, formats
    // with limits of 12 and 16 are equal if the rest agrees.
    return m_bSviPrecnici == other.m_bSviPrecnici && m_bRazdvojiPoFiltru == other.m_bRazdvojiPoFiltru &&
           m_bRazdvojiPoPrecniku == other.m_bRazdvojiPoPrecniku &&
           (!m_bRazdvojiPoPrecniku || m_dGranicniPrecnik == other.m_dGranicniPrecnik) &&
           m_strTekstZbira == other.m_strTekstZbira;
}

// Writes what affects the content or the vertical layout and returns whether it wrote anything;
// for other groups it touches nothing. The limiting diameter follows only when it is in use, so a
// change to an unused limit leaves the output the same, in line with operator==.
bool CFormatRekapitulacije::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (grupa != egaSadrzaj && grupa != egaVertikalno) return false;
    if (!ZapisPolja::Zapisi(filer, m_bSviPrecnici, m_bRazdvojiPoFiltru, m_bRazdvojiPoPrecniku)) return false;
    return !m_bRazdvojiPoPrecniku || ZapisPolja::Zapisi(filer, m_dGranicniPrecnik);
}

// The limiting diameter is recorded even when separation is off, unlike in PartialToFiler, so the
// user's number survives while the option is switched off.
template <class O, class Op> bool CFormatRekapitulacije::Polja(O& o, Op& op, int verzija)
{
    return CZapisPolja::Polja(CZapisPolja::Prvo(verzija, {1, 0}), op, o.m_strTekstZbira, o.m_bSviPrecnici,
                              o.m_bRazdvojiPoFiltru, o.m_bRazdvojiPoPrecniku, o.m_dGranicniPrecnik);
}

template class TZapis<CFormatRekapitulacije>;

// ---- Column format ----

namespace
{
// A difference equal to the tolerance still counts as close. Closeness does not carry over: a may
// be close to b and b to c while a and c are not, so columns equal in this way should not serve as
// sorted keys.
bool Blizu(double a, double b)
{
    return std::fabs(a - b) <= CPaperSize::s_Tolerancija;
}

// The content of a column in its record: the table type, then the content's own record. A
// read puts a new content in place of the old one.
template <class P> class CSadrzajUZapisu
{
public:
    // Keeps a reference to the column's pointer, not a copy of it, so that Zameni can put a new
    // content into the column itself. For writing P is a const pointer, which works because the
    // methods that replace it are not instantiated then.
    explicit CSadrzajUZapisu(P& sadrzaj) : m_sadrzaj(sadrzaj) {}

    int ToFiler(AFiler& filer) const { return m_sadrzaj->SaveToTvFiler(filer); }
    int ToFiler2005(AFiler& filer) const
    {
        CPrebacivacFileraNaFormat2005 format2005;
        return m_sadrzaj->SaveToTvFiler(filer);
    }
    int FromFiler(AFiler& filer) { return Zameni(ASadrzajKolone::LoadFromTvFiler(filer)); }

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const
    {
        // The content answers only yes or no, while a record in a drawing needs a status, so the
        // status is taken from the filer.
        return m_sadrzaj->SaveToDwgFiler(filer) ? Acad::eOk : NeuspehUgnezdenog(filer);
    }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer)
    {
        return Zameni(ASadrzajKolone::LoadFromDwgFiler(filer)) ? Acad::eOk : NeuspehUgnezdenog(filer);
    }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const
    {
        return m_sadrzaj->SaveToDxfFiler(filer) ? Acad::eOk : NeuspehUgnezdenog(filer);
    }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer)
    {
        return Zameni(ASadrzajKolone::LoadFromDxfFiler(filer)) ? Acad::eOk : NeuspehUgnezdenog(filer);
    }

private:
    int Zameni(ASadrzajKolone* novi)
    {
        // The old content is deleted only once a new one is at hand. After a failed load the
        // column still has its old content and its pointer is never left empty.
        if (!novi) return 0;
        delete m_sadrzaj;
        m_sadrzaj = novi;
        return 1;
    }

    P& m_sadrzaj;
};
} // namespace

// A type outside the list falls back to eSpecifikacijaSipke, so the pointer is never null. The
// other methods of the column use it without a test.
CFormatKolone::CFormatKolone(ETipTabele tip)
    : m_pSadrzaj(ASadrzajKolone::Factory(JeTip(tip) ? tip : eSpecifikacijaSipke))
{
    // The defaults come from the content just made, so the width, unit and decimals fit each
    // other. Changing the content later does not update them.
    m_dSirina = m_dSirinaPodkolone = m_pSadrzaj->DefaultSirina();
    m_JedinicaMere.m_Jedinica = m_pSadrzaj->DefaultJedinicaMere();
    m_nBrojDecimala = m_pSadrzaj->DefaultBrojDecimala();
}

// The content is cloned because each column deletes its own; a shared pointer would be deleted
// twice. A new member has to be added here, in operator=, in operator== and in Polja, or it is
// lost on copying, ignored in comparison or missing from the record.
CFormatKolone::CFormatKolone(const CFormatKolone& other)
    : TZapis<CFormatKolone>(other), APartialCrcCalc(other), m_pSadrzaj(other.m_pSadrzaj->Clone()),
      m_dSirina(other.m_dSirina), m_strNaslov(other.m_strNaslov), m_strNaslov2(other.m_strNaslov2),
      m_nRavnanje(other.m_nRavnanje), m_JedinicaMere(other.m_JedinicaMere),
      m_nBrojDecimala(other.m_nBrojDecimala), m_Filtar(other.m_Filtar),
      m_bFaktorOplate(other.m_bFaktorOplate), m_strSablonOpisa(other.m_strSablonOpisa),
      m_nRavnanjePodkolona(other.m_nRavnanjePodkolona), m_nRavnanjeZbira(other.m_nRavnanjeZbira),
      m_strNaslovPodkolona(other.m_strNaslovPodkolona), m_strNaslovZbira(other.m_strNaslovZbira),
      m_dSirinaPodkolone(other.m_dSirinaPodkolone), m_bLxB(other.m_bLxB)
{
}

CFormatKolone& CFormatKolone::operator=(const CFormatKolone& other)
{
    if (this == &other) return *this;
    // The copy is made before anything here changes. If cloning throws, this column stays as it
    // was.
    CFormatKolone kopija(other);
    // After the swap the local copy holds the old content, and its destructor deletes it when the
    // method returns.
    std::swap(m_pSadrzaj, kopija.m_pSadrzaj);
    m_dSirina = other.m_dSirina;
    m_strNaslov = other.m_strNaslov;
    m_strNaslov2 = other.m_strNaslov2;
    m_nRavnanje = other.m_nRavnanje;
    m_JedinicaMere = other.m_JedinicaMere;
    m_nBrojDecimala = other.m_nBrojDecimala;
    m_Filtar = other.m_Filtar;
    m_bFaktorOplate = other.m_bFaktorOplate;
    m_strSablonOpisa = other.m_strSablonOpisa;
    m_nRavnanjePodkolona = other.m_nRavnanjePodkolona;
    m_nRavnanjeZbira = other.m_nRavnanjeZbira;
    m_strNaslovPodkolona = other.m_strNaslovPodkolona;
    m_strNaslovZbira = other.m_strNaslovZbira;
    m_dSirinaPodkolone = other.m_dSirinaPodkolone;
    m_bLxB = other.m_bLxB;
    return *this;
}

CFormatKolone::~CFormatKolone()
{
    delete m_pSadrzaj;
}

bool CFormatKolone::operator==(const CFormatKolone& other) const
{
    // The contents are compared through the pointers, by type and index, since two columns never
    // share the same object. The column width is compared within a tolerance.
    return m_pSadrzaj->IsEqualTo(*other.m_pSadrzaj) && Blizu(m_dSirina, other.m_dSirina) &&
           m_strNaslov == other.m_strNaslov && m_strNaslov2 == other.m_strNaslov2 &&
           m_strSablonOpisa == other.m_strSablonOpisa && m_strNaslovPodkolona == other.m_strNaslovPodkolona &&
           m_strNaslovZbira == other.m_strNaslovZbira &&
           m_JedinicaMere.m_Jedinica == other.m_JedinicaMere.m_Jedinica && m_Filtar == other.m_Filtar &&
           m_nRavnanje == other.m_nRavnanje && m_nBrojDecimala == other.m_nBrojDecimala &&
           m_bFaktorOplate == other.m_bFaktorOplate && m_nRavnanjePodkolona == other.m_nRavnanjePodkolona &&
           m_nRavnanjeZbira == other.m_nRavnanjeZbira && m_dSirinaPodkolone == other.m_dSirinaPodkolone &&
           m_bLxB == other.m_bLxB;
}

// Writes only what matters for the given group of attributes and returns whether anything was
// written. A column of eSpecPlanaSecenja writes its whole record for any group.
bool CFormatKolone::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    if (m_pSadrzaj->TipTabele() == eSpecPlanaSecenja) return ToFiler(filer) != 0;
    switch (grupa)
    {
    case egaSadrzaj:
        return m_pSadrzaj->ImaPoljeSaOpisom() && ZapisPolja::Zapisi(filer, m_strSablonOpisa, m_dSirina);
    case egaHorizontalno:
    {
        // The question is put to the table type, so in a bar schedule even a column of plain text
        // writes its width.
        if (!m_pSadrzaj->MozeDaBudeSlika() || !ZapisPolja::Zapisi(filer, m_dSirina)) return false;
        const ETipSadrzaja tip = m_pSadrzaj->TipSadrzaja();
        // Only a column that shows a picture adds the unit and decimals. For the others the width
        // alone is enough, and the result is already true.
        return (tip != eSlikaSipke && tip != eSlikaMreze) ||
               ZapisPolja::Zapisi(filer, m_JedinicaMere, m_nBrojDecimala);
    }
    case egaVertikalno:
        return m_pSadrzaj->MozeDaBudeSlika() && ZapisPolja::Zapisi(filer, m_dSirina);
    default:
        return false;
    }
}

template <class O, class Op> bool CFormatKolone::Polja(O& o, Op& op, int verzija)
{
    using P = std::conditional_t<std::is_const_v<O>, ASadrzajKolone* const, ASadrzajKolone*>;
    CSadrzajUZapisu<P> sadrzaj(o.m_pSadrzaj);
    // Newer members stand in front of older ones. A record of version 3 holds the decimals, the
    // filter and the common fields at the end; one of version 1 has only the common fields. A new
    // member goes before this line under a higher version, so that the order in older records
    // stays the same.
    if (verzija >= 9 && !op(o.m_bLxB)) return false;
    if (verzija >= 8 && !CZapisPolja::Polja(0, op, o.m_nRavnanjePodkolona, o.m_nRavnanjeZbira,
                                            o.m_strNaslovPodkolona, o.m_strNaslovZbira, o.m_dSirinaPodkolone))
        return false;
    if (verzija >= 7 && !op(o.m_strSablonOpisa)) return false;
    if (verzija >= 6 && !op(o.m_bFaktorOplate)) return false;
    if (verzija == 4)
    {
        // Written by that version only, and of no use since.
        CFormatRekapitulacije odbacena;
        // Has to be read although the value is thrown away: otherwise the decimals and all that
        // follow would be taken from the wrong place in the record.
        if (!op(odbacena)) return false;
    }
    if (verzija >= 3 && !op(o.m_nBrojDecimala)) return false;
    if (verzija >= 2 && !op(o.m_Filtar)) return false;
    // The part common to all versions. The content is passed through its adapter, so it stands in
    // the column's record as a nested record of its own.
    return CZapisPolja::Polja(0, op, sadrzaj, o.m_dSirina, o.m_strNaslov, o.m_strNaslov2, o.m_nRavnanje,
                              o.m_JedinicaMere);
}

template class TZapis<CFormatKolone>;

// ---- Table format ----

bool CFormatTabele::operator==(const CFormatTabele& other) const
{
    // All the sizes are compared before any element, so the loops below can index both tables by
    // the size of one.
    if (m_strNaslov != other.m_strNaslov || m_nRavnanjeNaslova != other.m_nRavnanjeNaslova ||
        m_Kolone.GetSize() != other.m_Kolone.GetSize() || m_Rekapitulacija != other.m_Rekapitulacija ||
        m_GrupeOd.GetSize() != other.m_GrupeOd.GetSize() ||
        m_GrupeDo.GetSize() != other.m_GrupeDo.GetSize() ||
        m_NasloviGrupa.GetSize() != other.m_NasloviGrupa.GetSize() || m_dParametar != other.m_dParametar ||
        m_nParametar != other.m_nParametar)
        return false;
    for (int i = 0; i < m_Kolone.GetSize(); ++i)
        if (m_Kolone[i] != other.m_Kolone[i]) return false;
    for (int i = 0; i < m_GrupeOd.GetSize(); ++i)
        if (m_GrupeOd[i] != other.m_GrupeOd[i]) return false;
    for (int i = 0; i < m_GrupeDo.GetSize(); ++i)
        if (m_GrupeDo[i] != other.m_GrupeDo[i]) return false;
    for (int i = 0; i < m_NasloviGrupa.GetSize(); ++i)
        if (m_NasloviGrupa[i] != other.m_NasloviGrupa[i]) return false;
    return true;
}

// Puts the columns from first to last under a common title. Groups that touch the new range are
// removed whole, not shortened: with a group 2 to 4, a call for 4 to 6 leaves only 4 to 6. With
// first equal to last nothing is added, so a call for 3 and 3 just dissolves the group 2 to 4.
void CFormatTabele::GrupisiKolone(int first, int last, const CString& title)
{
    if (first > last) std::swap(first, last);
    for (int i = 0; i < m_GrupeOd.GetSize();)
    {
        const int od = m_GrupeOd[i], doKolone = m_GrupeDo[i];
        // The first two conditions find a group that covers an end of the new range, and the third
        // finds one lying wholly inside it.
        const bool dodiruje = (od <= first && first <= doKolone) || (od <= last && last <= doKolone) ||
                              (first <= od && doKolone <= last);
        if (!dodiruje)
        {
            ++i;
            continue;
        }
        // The three lists are parallel and must lose the same position together. The counter stays
        // put, because the next group has moved into this place.
        m_GrupeOd.RemoveAt(i);
        m_GrupeDo.RemoveAt(i);
        m_NasloviGrupa.RemoveAt(i);
    }
    // Column numbers count from 1: the last column's number is the count.
    if (first == last || first < 0 || last > m_Kolone.GetSize()) return;
    m_GrupeOd.Add(first);
    m_GrupeDo.Add(last);
    m_NasloviGrupa.Add(title);
}

bool CFormatTabele::SadrziSlike() const
{
    for (int i = 0; i < m_Kolone.GetSize(); ++i)
    {
        // The kind of each column's content decides, not the table type, so a bar schedule without
        // its picture column gives false.
        const ETipSadrzaja tip = m_Kolone[i].m_pSadrzaj->TipSadrzaja();
        if (tip == eSlikaSipke || tip == eSlikaMreze) return true;
    }
    return false;
}

bool CFormatTabele::SadrziTekstSaPrelamanjem() const
{
    for (int i = 0; i < m_Kolone.GetSize(); ++i)
        if (m_Kolone[i].m_pSadrzaj->TipSadrzaja() == eTekstSaPrelamanjem) return true;
    return false;
}

bool CFormatTabele::PartialToFiler(EGrupaAtributa grupa, AFiler& filer) const
{
    bool upisano = m_Rekapitulacija.PartialToFiler(grupa, filer);
    // The column is called before the earlier result is looked at. With the operands the other way
    // round, the first column to write something would keep the rest from being written.
    for (int i = 0; i < m_Kolone.GetSize(); ++i)
        upisano = m_Kolone[i].PartialToFiler(grupa, filer) || upisano;
    if (grupa != egaTabele) return upisano;
    return ZapisPolja::Zapisi(filer, m_Kolone.GetSize() > 0 ? 1 : 0) != 0;
}

int CFormatTabele::ToFiler(AFiler& filer) const
{
    // An old filer takes precedence over the option for the 2005 format and gets the 2004 version.
    // The version chosen goes both into the record and into Polja, which then writes just the
    // members that version has.
    const bool stara = CFilerWithAcadPersistence::isVersion2004orOlder(filer);
    if (!stara && GetSaveTo2005Format()) return ToFiler2005(filer);
    const int verzija = stara ? kVerzija2004 : Verzija;
    return CZapisPolja::UFiler(filer, verzija, OsnovaZapisa::Pisanje(*this, verzija));
}

int CFormatTabele::ToFiler2005(AFiler& filer) const
{
    // Repeats the test for an old filer because the method can be called directly, without passing
    // through ToFiler.
    const int verzija = CFilerWithAcadPersistence::isVersion2004orOlder(filer) ? kVerzija2004 : kVerzija2005;
    return CZapisPolja::UFiler(filer, verzija, OsnovaZapisa::Pisanje(*this, verzija), true);
}

Acad::ErrorStatus CFormatTabele::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    const int verzija = CFilerWithAcadPersistence::isVersion2004orOlder(filer) ? kVerzija2004 : Verzija;
    return CZapisPolja::UDwg(filer, verzija, OsnovaZapisa::Pisanje(*this, verzija));
}

Acad::ErrorStatus CFormatTabele::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // Stays in force until the method returns, so the nested columns and their contents are
    // written while it exists, not just the table's own fields.
    CPrebacivacFileraNaFormat2005 format2005;
    const int verzija = CFilerWithAcadPersistence::isVersion2004orOlder(filer) ? kVerzija2004 : kVerzija2005;
    return CZapisPolja::UDwg(filer, verzija, OsnovaZapisa::Pisanje(*this, verzija));
}

Acad::ErrorStatus CFormatTabele::WriteToDXF(AcDbDxfFiler* filer) const
{
    // The member list is cut to the same version that goes into the record. If the two differed, a
    // reader would expect other fields than those present.
    const int verzija = CFilerWithAcadPersistence::isVersion2004orOlder(filer) ? kVerzija2004 : Verzija;
    return CZapisPolja::UDxf(filer, kPodklasa, verzija, OsnovaZapisa::Pisanje(*this, verzija));
}

namespace
{
// The columns: their count, then each column's record. A column read from an older record
// keeps what the column at its place had of the newer members.
template <class Op, class N> bool Kolone(Op& op, N& kolone)
{
    int n = kolone.GetSize();
    // The count is checked before it is used, and a negative one refuses the record with its own
    // status.
    if (!op(n) || !op.Uslov(n >= 0, Acad::eNegativeValue)) return false;
    if constexpr (std::is_const_v<N>)
    {
        for (int i = 0; i < n; ++i)
            if (!op(kolone[i])) return false;
    }
    else
    {
        // Added one by one: a damaged count claims no more than the record holds.
        OCArray<CFormatKolone> procitane;
        for (int i = 0; i < n; ++i)
        {
            // With two columns present and three in the record, the first two start as copies of
            // the present ones and the third starts from the defaults. Members that the record's
            // version lacks keep these starting values.
            CFormatKolone kolona = i < kolone.GetSize() ? kolone[i] : CFormatKolone();
            if (!op(kolona)) return false;
            procitane.Add(kolona);
        }
        // Taken over only after all the columns have been read. Until then the old ones are still
        // needed as starting values, and a failed read leaves them unchanged.
        kolone = procitane;
    }
    return true;
}

// The groups: their count, then the first and last column and the title of each.
template <class Op, class O> bool Grupe(Op& op, O& o)
{
    // The lists of first columns, last columns and titles always have the same length, so the
    // count of one stands for all three.
    int n = o.m_GrupeOd.GetSize();
    if (!op(n) || !op.Uslov(n >= 0, Acad::eNegativeValue)) return false;
    if constexpr (std::is_const_v<O>)
    {
        for (int i = 0; i < n; ++i)
            if (!op(o.m_GrupeOd[i]) || !op(o.m_GrupeDo[i]) || !op(o.m_NasloviGrupa[i])) return false;
    }
    else
    {
        o.m_GrupeOd.RemoveAll();
        o.m_GrupeDo.RemoveAll();
        o.m_NasloviGrupa.RemoveAll();
        for (int i = 0; i < n; ++i)
        {
            int od = 0, doKolone = 0;
            CString naslov;
            // Each group is read complete before any of the lists grows, so the three stay the
            // same length even if the record breaks off inside a group.
            if (!op(od) || !op(doKolone) || !op(naslov)) return false;
            o.m_GrupeOd.Add(od);
            o.m_GrupeDo.Add(doKolone);
            o.m_NasloviGrupa.Add(naslov);
        }
    }
    return true;
}

// Drops the groups outside the columns and those that overlap a group before them.
void OcistiGrupe(CFormatTabele& o)
{
    // The groups kept never overlap, so sorted by first column they are also sorted by last. That
    // is why checking only the nearest neighbour on each side is enough.
    std::map<int, int> zauzete; // first column -> last column of the groups kept
    for (int i = 0; i < o.m_GrupeOd.GetSize();)
    {
        const int od = o.m_GrupeOd[i], doKolone = o.m_GrupeDo[i];
        bool dobra = od >= 0 && od <= doKolone && doKolone < o.m_Kolone.GetSize();
        if (dobra)
        {
            // Finds the nearest kept group that starts at od or later; it collides if it starts by
            // doKolone. The one before it collides if it ends at od or later. With 0 to 2 and 5 to
            // 6 kept, 3 to 4 fits, while 2 to 4 falls because 0 to 2 ends on column 2.
            auto sledeca = zauzete.lower_bound(od);
            if (sledeca != zauzete.end() && sledeca->first <= doKolone) dobra = false;
            if (sledeca != zauzete.begin() && std::prev(sledeca)->second >= od) dobra = false;
        }
        if (dobra)
        {
            // Only groups that are kept go into the map, so a dropped group cannot push out a
            // later one. Of two that overlap, the earlier in the list wins.
            zauzete[od] = doKolone;
            ++i;
            continue;
        }
        o.m_GrupeOd.RemoveAt(i);
        o.m_GrupeDo.RemoveAt(i);
        o.m_NasloviGrupa.RemoveAt(i);
    }
}
} // namespace

template <class O, class Op> bool CFormatTabele::Polja(O& o, Op& op, int verzija)
{
    // As in the column, newer members come first. A version 2 record starts with the
    // recapitulation, and an older one with the title. Parameters and groups that a version lacks
    // keep the values the object had before the read.
    if (verzija >= 4 && !(op(o.m_dParametar) && op(o.m_nParametar))) return false;
    if (verzija >= 3 && !Grupe(op, o)) return false;
    if (verzija >= 2 && !op(o.m_Rekapitulacija)) return false;
    return op(o.m_strNaslov) && op(o.m_nRavnanjeNaslova) && Kolone(op, o.m_Kolone);
}

template <class Op> bool CFormatTabele::Citaj(CFormatTabele& o, Op& citac, int verzija)
{
    if (!Polja(o, citac, verzija)) return false;
    // Must wait until the whole record has been read: the groups stand before the columns in it,
    // so the number of columns they are checked against is not known earlier.
    OcistiGrupe(o);
    return true;
}

template class TZapis<CFormatTabele>;
