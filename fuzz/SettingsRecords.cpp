// The rows of the settings classes: their stored records (memory filer, DWG and DXF forms) and
// the settings files of the dimension-style lists.
#include "fuzz/Records.h"
#include "hostcadsvc/ZapisPolja.h"
#include "settings/DvaFormataTekstaKote.h"
#include "settings/EntityDrawSettings.h"
#include "settings/EntityPropertyDataSet.h"
#include "settings/FormatJedinice.h"
#include "settings/FormatPozicijeMrezeSK.h"
#include "settings/FormatTekstaKote.h"
#include "settings/KonfigListaStilaKote_MontArm.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/KonfigListaStilaKote_PoprecniPresek.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "settings/KonfigListaStilaKote_SerijaUPoprecnomPreseku.h"
#include "settings/KonfigListaStilaKote_SimbolPreseka.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "settings/OznaceniTekst.h"
#include "settings/PaperFormat.h"
#include "settings/PodaciSpecifikacije.h"
#include "settings/PodaciStilaKote_MontArm.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/PodaciStilaKote_PoprecniPresek.h"
#include "settings/PodaciStilaKote_SerijaUOsnovi.h"
#include "settings/PodaciStilaKote_SerijaUPreseku.h"
#include "settings/PodaciStilaKote_SimbolPreseka.h"
#include "settings/PodaciStilaKote_Sipka.h"
#include "settings/PodaciStilaKote_Specifikator.h"
#include "settings/PodaciStilaOznSerije_UOsnovi.h"
#include "settings/PodaciStilaOznSerije_UPreseku.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/RepZaglavljeNodeSplit.h"
#include "settings/Funkcionalnost.h"
#include "settings/Podupiraci.h"
#include "settings/ReportBojeIFontovi.h"
#include "settings/ReportSettings.h"
#include "settings/SkupinePodesavanja.h"
#include "settings/ZajednickiPodaciStilaKote.h"
#include "coresvc/RegUtility.h"

#include <memory>
#include <utility>

namespace
{
// Each list class gets the record rows and the settings-file row from the same make, so the stored
// forms and the file are tried on one and the same starting value.
template <class L> void AddList(std::vector<fuzz::SRecordCase>& c, const std::string& name)
{
    // Lists kept nowhere, starting from the built-in style.
    auto make = []
    {
        L list(EConfigListPersistence::None);
        list.Add(-1);
        return list;
    };
    fuzz::AddRecordCases<L>(c, name, make);
    fuzz::AddFileCase<L>(c, name, make);
}

// A support table of three columns, two rows under one header row.
CTabelaPodupiraca TabelaPodupiraca()
{
    CTabelaPodupiraca t;
    t.SetDefault();
    t.m_bUlaziUIzvestaj = 1;
    // The column goes in before the cells are set: index 2 below is the last of the three columns.
    t.DodajKolonu(0);
    t.ObrisiRed(2);
    t.m_aKolone[1].m_aCelije[0].m_strTekst = L"Visina";
    t.m_aKolone[2].m_dSirina = 0.025;
    return t;
}

// The user's named support tables as their settings file, kept apart from the user's own.
class CBazaPodupiraca
{
public:
    // The methods only forward to the held set. They can be const and still work on it, because a
    // const shared_ptr does not make the object it points to const.
    int ToFiler(AFiler& filer) const { return m_skup->ToFiler(filer); }
    int ToFiler2005(AFiler& filer) const { return m_skup->ToFiler2005(filer); }
    bool LoadFile(const wchar_t* path) { return m_skup->Load(path); }
    bool SaveFile(const wchar_t* path) { return m_skup->Save(path); }

    // Copies of this class share one set, so a change made through one copy shows in the others. A
    // default-constructed object gets a set of its own, with no table attached.
    std::shared_ptr<CConfigSetPodupiraca> m_skup = std::make_shared<CConfigSetPodupiraca>(0, nullptr);
};

// A content with its table type in front, as a column stores it: the loaders make the class of
// the type read.
class CSadrzajSaTipom
{
public:
    // The default arguments make the class default-constructible, as bar specification content at
    // index 0. The content made by the factory is used at once, so tip must be a type the factory
    // can make, and indeks must suit that type.
    explicit CSadrzajSaTipom(ETipTabele tip = eSpecifikacijaSipke, int indeks = 0)
        : m_sadrzaj(ASadrzajKolone::Factory(tip))
    {
        m_sadrzaj->PostaviSadrzaj(indeks);
    }
    // Works on a clone, so the column the content comes from keeps its own object and the two have
    // separate lifetimes.
    explicit CSadrzajSaTipom(const ASadrzajKolone& sadrzaj) : m_sadrzaj(sadrzaj.Clone()) {}

    int ToFiler(AFiler& filer) const { return m_sadrzaj->SaveToTvFiler(filer); }
    // The 2005 form of a content is the same as its current form.
    int ToFiler2005(AFiler& filer) const { return ToFiler(filer); }
    // The loader hands over a new object or null. The truth value from Zameni becomes the 1 or 0
    // that a filer method returns.
    int FromFiler(AFiler& filer) { return Zameni(ASadrzajKolone::LoadFromTvFiler(filer)); }
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const
    {
        // Contents report success as a truth value while DWG and DXF methods return an
        // ErrorStatus, so any failure becomes eInvalidInput, whatever its cause. The three methods
        // below do the same.
        return m_sadrzaj->SaveToDwgFiler(filer) ? Acad::eOk : Acad::eInvalidInput;
    }
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer)
    {
        return Zameni(ASadrzajKolone::LoadFromDwgFiler(filer)) ? Acad::eOk : Acad::eInvalidInput;
    }
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const
    {
        return m_sadrzaj->SaveToDxfFiler(filer) ? Acad::eOk : Acad::eInvalidInput;
    }
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer)
    {
        return Zameni(ASadrzajKolone::LoadFromDxfFiler(filer)) ? Acad::eOk : Acad::eInvalidInput;
    }

private:
    // Takes ownership of novi. On null the former content stays and the result is false, so a
    // failed read never leaves the holder empty and it can still be written afterwards.
    bool Zameni(ASadrzajKolone* novi)
    {
        if (novi) m_sadrzaj.reset(novi);
        return novi != nullptr;
    }

    std::unique_ptr<ASadrzajKolone> m_sadrzaj;
};

// The items of a column's record of a version, newest first, as that version laid them out.
template <class Op> bool KolonaVerzije(const CFormatKolone& k, Op& op, int v)
{
    // The holder writes the table type in front of the content, which the bare m_pSadrzaj would
    // not do by itself here. It works on a clone, so k is left untouched.
    const CSadrzajSaTipom sadrzaj(*k.m_pSadrzaj);
    // Each "v < n ||" skips an item that came with version n, and the && chain stops at the first
    // op that fails. Version 1 has just the six items from sadrzaj on. Version 4 alone carries a
    // summary format, written with its defaults: v = 4 gives summary, decimals, filter and then
    // the six, while v = 3 and v = 5 both give decimals, filter and the six. The order of the
    // operands is the order in the record, so it must not be changed.
    return (v < 9 || op(k.m_bLxB)) &&
           (v < 8 || (op(k.m_nRavnanjePodkolona) && op(k.m_nRavnanjeZbira) && op(k.m_strNaslovPodkolona) &&
                      op(k.m_strNaslovZbira) && op(k.m_dSirinaPodkolone))) &&
           (v < 7 || op(k.m_strSablonOpisa)) && (v < 6 || op(k.m_bFaktorOplate)) &&
           (v != 4 || op(CFormatRekapitulacije())) && (v < 3 || op(k.m_nBrojDecimala)) &&
           (v < 2 || op(k.m_Filtar)) && op(sadrzaj) && op(k.m_dSirina) && op(k.m_strNaslov) &&
           op(k.m_strNaslov2) && op(k.m_nRavnanje) && op(k.m_JedinicaMere);
}

// The items of a table's record of a version.
template <class Op> bool TabelaVerzije(const CFormatTabele& t, Op& op, int v)
{
    // As in the column, newer items stand in front: version 4 starts with the two parameters,
    // version 3 with the groups, version 2 with the summary and version 1 with the title.
    if (v >= 4 && !(op(t.m_dParametar) && op(t.m_nParametar))) return false;
    if (v >= 3)
    {
        // The count goes first so that a reader knows how many groups follow. Each group is then
        // its start, end and title; the three arrays are walked with one index and must have equal
        // lengths.
        if (!op(t.m_GrupeOd.GetSize())) return false;
        for (int i = 0; i < t.m_GrupeOd.GetSize(); ++i)
            if (!op(t.m_GrupeOd[i]) || !op(t.m_GrupeDo[i]) || !op(t.m_NasloviGrupa[i])) return false;
    }
    if (v >= 2 && !op(t.m_Rekapitulacija)) return false;
    // The number of columns is written even when it is zero, and the columns follow it in table
    // order.
    if (!op(t.m_strNaslov) || !op(t.m_nRavnanjeNaslova) || !op(t.m_Kolone.GetSize())) return false;
    for (int i = 0; i < t.m_Kolone.GetSize(); ++i)
        if (!op(t.m_Kolone[i])) return false;
    return true;
}

// The rows of a record kind with seeds of each of its versions: polja(value, op, version).
template <class T, class F>
void AddVersionCases(std::vector<fuzz::SRecordCase>& c, const std::string& name, std::function<T()> make,
                     int najnovija, const wchar_t* podklasa, F polja)
{
    // The place is kept as an index and not as a reference, because adding rows can move the
    // vector's elements. The code below counts on AddRecordCases adding the filer, DWG and DXF
    // rows in that order, at prvi, prvi + 1 and prvi + 2; another order there would give rows
    // seeds of the wrong form.
    const size_t prvi = c.size();
    fuzz::AddRecordCases<T>(c, name, make);
    // Builds the seed function of one form: oblik is the ending of the seed names and slika turns
    // a value and a version into bytes.
    auto verzije = [=](const std::string& oblik, auto slika)
    {
        // Everything is captured by copy, since the returned function is kept in the row and runs
        // after AddVersionCases has returned.
        return [=]
        {
            std::vector<fuzz::SSeed> seeds;
            // Versions count from 1 up to and including najnovija, and each seed is made from a
            // fresh value. For the name FormatTabele and the form filer, the first seed is
            // FormatTabele-v1.filer.
            for (int v = 1; v <= najnovija; ++v)
                seeds.push_back({name + "-v" + std::to_string(v) + "." + oblik, slika(make(), v)});
            return seeds;
        };
    };
    // Replaces the seeds that AddRecordCases gave the row; the rest of the row stays as it was
    // added.
    c[prvi].seeds = verzije("filer",
                            [polja](const T& t, int v)
                            {
                                CFiler filer;
                                filer.open(AFiler::omWrite);
                                // The same v goes to UFiler and to polja, so the version of the
                                // record and the choice of its items cannot drift apart.
                                CZapisPolja::UFiler(filer, v, [&](auto& op) { return polja(t, op, v); });
                                filer.close();
                                // The buffer takes its size from what was written. The filer is
                                // then opened a second time, for reading, to copy the whole image
                                // out.
                                std::string bytes(filer.GetEOF(), '\0');
                                filer.open(AFiler::omRead);
                                // An image of no bytes skips the read and gives an empty seed.
                                if (!bytes.empty()) filer.read(bytes.data(), 1, filer.GetEOF());
                                filer.close();
                                return bytes;
                            });
    c[prvi + 1].seeds =
        verzije("dwg",
                [polja](const T& t, int v)
                {
                    AcDbDwgFiler filer;
                    // The DWG and DXF records take the version as an unsigned short, so najnovija
                    // has to fit in one.
                    CZapisPolja::UDwg(&filer, (unsigned short)v, [&](auto& op) { return polja(t, op, v); });
                    return std::string(filer.bytes().begin(), filer.bytes().end());
                });
    // podklasa is captured as a bare pointer, so the text it points to must live as long as the
    // row. The callers pass a constant of the class, which does.
    c[prvi + 2].seeds = verzije("dxf",
                                [polja, podklasa](const T& t, int v)
                                {
                                    AcDbDxfFiler filer;
                                    CZapisPolja::UDxf(&filer, podklasa, (unsigned short)v,
                                                      [&](auto& op) { return polja(t, op, v); });
                                    return filer.toText();
                                });
}

// A column apart from the defaults.
CFormatKolone Kolona()
{
    // The type given here decides which contents the column can hold, so the index 20 on the next
    // line is one of eSpecifikacijaSipke2 and must change along with the type.
    CFormatKolone k(eSpecifikacijaSipke2);
    k.m_pSadrzaj->PostaviSadrzaj(20);
    k.m_strNaslov = L"Tezina";
    k.m_strNaslov2 = L"[kg]";
    k.m_JedinicaMere.m_Jedinica = CComplexUnit(CMeasurementUnit(0, 3));
    k.m_nBrojDecimala = 2;
    // Two names, so that the filter is stored with more than one element in its list.
    k.m_Filtar.m_Imena.Add(L"B500");
    k.m_Filtar.m_Imena.Add(L"RA");
    k.m_bFaktorOplate = 1;
    k.m_strSablonOpisa = L"%l";
    k.m_strNaslovPodkolona = L"d";
    k.m_bLxB = 0;
    return k;
}

// A table with the changed column between two default ones, and with a title, a summary, a
// parameter and a column group, so that the items added by versions 2, 3 and 4 are not all at
// their defaults.
CFormatTabele Tabela()
{
    CFormatTabele t;
    t.m_strNaslov = L"Specifikacija";
    t.m_Kolone.Add(CFormatKolone(eSpecifikacijaSipke2));
    t.m_Kolone.Add(Kolona());
    t.m_Kolone.Add(CFormatKolone(eSpecifikacijaSipke2));
    t.m_Rekapitulacija.m_strTekstZbira = L"Ukupno";
    t.m_Rekapitulacija.m_bRazdvojiPoPrecniku = 1;
    t.m_dParametar = 0.5;
    // The indices 1 and 2 are the last two of the three columns, so the group is made only after
    // the columns are in.
    t.GrupisiKolone(1, 2, L"Tezina");
    return t;
}

// A header holding the tree (which it takes), read from its record.
CRepZaglavlje Zaglavlje(CRepZaglavljeNode* koren)
{
    // The header is not built directly: a record is written by hand and the header reads it, so
    // the tree arrives the same way as a stored one.
    CFiler filer;
    filer.open(AFiler::omWrite);
    // The record starts with a version of four bytes, then the tree. This must stay in step with
    // what CRepZaglavlje::FromFiler reads; if the layout changes, this writer has to change too.
    const int32_t verzija = 1;
    filer.write(&verzija, 4, 1);
    CRepZaglavljeNode::NodeToFiler(filer, koren);
    filer.close();
    // The tree is needed only until its bytes are written. The caller gives it up with the call
    // and must not use or delete it afterwards.
    delete koren;
    filer.open(AFiler::omRead);
    CRepZaglavlje z;
    z.FromFiler(filer);
    filer.close();
    return z;
}

// Both subtrees are handed to the split and nothing here deletes them, as Zaglavlje deletes only
// the root. A node must therefore not be put into two splits.
CRepZaglavljeNode* Podela(double pct, bool vertikalna, CRepZaglavljeNode* prvi, CRepZaglavljeNode* drugi)
{
    auto* s = new CRepZaglavljeNodeSplit(pct, vertikalna);
    s->SetSubNode1(prvi);
    s->SetSubNode2(drugi);
    return s;
}

// A rich text cell with no text set, told apart from the others by its border mask. The masks
// passed in this code stay within 0 to 15.
CRepZaglavljeNode* Celija(unsigned maska)
{
    auto* c = new CRepZaglavljeNodeRichText;
    c->SetBorderMask(maska);
    return c;
}

// The deepest tree a record may hold: each split a cell and the next level.
CRepZaglavljeNode* Lanac()
{
    // The tree grows from the bottom up: the lone cell is one level and each pass puts one split
    // above it, so kNajvecaDubina - 1 passes give exactly kNajvecaDubina levels. With a limit of
    // 3, i runs over 1 and 2 and the result is split, split, cell. One more pass would go past the
    // limit.
    CRepZaglavljeNode* n = Celija(15);
    // Odd passes split one way and even passes the other, and the cell masks change with i, so
    // neighbouring levels differ.
    for (int i = 1; i < CRepZaglavljeNode::kNajvecaDubina; ++i)
        n = Podela(0.5, i % 2 == 0, Celija(i % 16), n);
    return n;
}
// The registry store of the paper table's row and a local folder in it while it lives; the
// rows after it read the harness's own store.
struct SLokalniFolder
{
    // Empties the folder first, so files left by an earlier input cannot reach the next one. It is
    // static because the member initializers call it before the object is complete, and it hands
    // the path back so that they can use it directly. The filesystem calls are the throwing ones:
    // a folder that cannot be made ends in an exception.
    static std::filesystem::path Napravi(const std::filesystem::path& folder)
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return folder;
    }
    SLokalniFolder()
    {
        // The body runs after the members are initialized, so the value lands in the store opened
        // by registry and names a folder that already exists. The path is stored with a slash at
        // its end.
        CRegUtility().WriteText(L"Path", L"LocalPath", (fuzz::Wide(folder) + L"/").c_str(), 2, 1);
    }

    // Declared before folder and so set up first and released last. The order of the two members
    // matters if one ever comes to depend on the other.
    const fuzz::CRegistryStore registry{Napravi(fuzz::Folder() / "hartije-store")};
    const std::filesystem::path folder = Napravi(fuzz::Folder() / "hartije");
};

// The table of two set-ups, one of them changed.
void DveHartije(CTabelaHartija& t)
{
    // One settings object serves both names: it goes in as A with its defaults, then as B after a
    // column width and a caption are changed. Index 0 needs the default mesh table to have at
    // least one column.
    CReportSettings s;
    t.SetHartija(L"A", s);
    s.m_SpecMreze.m_Kolone[0].m_dSirina = 0.03;
    s.m_strUkupno = L"Svega";
    t.SetHartija(L"B", s);
}

// The paper table's file: the input inside a valid file frame. A table that reads, or keeps what
// it read before a damage (the file then set aside), saves and reads back the same set-ups; no
// stored name is the default name.
fuzz::SRecordCase HartijeCase()
{
    auto run = [](const std::string& bytes)
    {
        // Stands first so that the folder and its registry value are in place before ImeFajla is
        // asked for the file's path. It lives to the end of the run, past the last load.
        const SLokalniFolder lokalni;
        const CString put = CTabelaHartija::ImeFajla();
        // The raw input is wrapped in the file frame here. Without that, nearly every input would
        // be turned down at the frame and the table's own reader would hardly be reached.
        CLoadedFiler okvir;
        okvir.Load(bytes);
        // If the framed file cannot be written there is nothing to test, and the input is passed
        // over without a check.
        if (okvir.savefile(put, "fuzz", 0) != AFiler::rOk) return;
        CTabelaHartija t;
        // The table already holds a set-up before the load, so loading into a table in use is what
        // gets tried.
        t.SetHartija(L"Pre", CReportSettings());
        if (!t.LoadFromFile())
            fuzz::Check(!std::filesystem::exists(put.GetString()) &&
                            std::filesystem::exists(std::wstring(put.GetString()) + L".damaged"),
                        "a file that does not load was not set aside");
        // Reached after a good load and after a failed one alike: whatever the table holds now
        // must pass the checks below.
        CStringArray imena;
        t.EnumHartije(imena);
        // Starts at 1 because the default name may stand at index 0, and only there.
        for (int i = 1; i < imena.GetSize(); ++i)
            fuzz::Check(imena[i] != CTabelaHartija::GetDefaultName(), "a stored name is the default name");
        // A set-up that reads but does not write again keeps the table from saving.
        if (!t.SaveToFile()) return;
        // A new table, so that everything it holds comes from the file just saved and nothing from
        // t.
        CTabelaHartija ponovo;
        fuzz::Check(ponovo.LoadFromFile(), "a saved table does not load");
        CStringArray ponovoImena;
        ponovo.EnumHartije(ponovoImena);
        // The counts are compared first. The loop below looks up only the names of t, so a set-up
        // that ponovo had in excess would go unnoticed there.
        fuzz::Check(ponovoImena.GetSize() == imena.GetSize(), "a saved table loads another count");
        for (int i = 0; i < imena.GetSize(); ++i)
        {
            // Fetched from t by name and compared with the set-up of the same name in ponovo, so
            // the order of the names in the two tables plays no part.
            CReportSettings s;
            fuzz::Check(t.GetHartija(imena[i], s) && ponovo.IsEqualToHartijaAtName(imena[i], s),
                        "a saved table loads other set-ups");
        }
    };
    auto seeds = []
    {
        // The seed is the bare image of the table without the file frame, because run puts the
        // frame around every input itself.
        CTabelaHartija t;
        DveHartije(t);
        bool ok = false;
        return std::vector<fuzz::SSeed>{{"TabelaHartija.file", fuzz::FilerImage(t, ok)}};
    };
    return {"TabelaHartija.file", run, seeds};
}

} // namespace

std::vector<fuzz::SRecordCase> fuzz::SettingsRecords()
{
    std::vector<fuzz::SRecordCase> c;
    fuzz::AddRecordCases<CDvaFormataTekstaKote>(c, "DvaFormataTekstaKote");
    // The parts of the entity property set (CEntPrDataSet_...) are read only through the set,
    // which reads into a copy and keeps it only when the whole record was read.
    fuzz::AddRecordCases<CEntityPropertyDataSet>(c, "EntityPropertyDataSet");
    fuzz::AddRecordCases<CEntityDrawSettings>(c, "EntityDrawSettings",
                                              [] { return CEntityDrawSettings(false); });
    fuzz::AddRecordCases<CFormatJedinice>(c, "FormatJedinice");
    fuzz::AddRecordCases<CFormatPozicijeMrezeSK>(c, "FormatPozicijeMrezeSK");
    fuzz::AddRecordCases<CStavkaStilaKote>(c, "StavkaStilaKote");
    fuzz::AddRecordCases<CFormatTekstaKote>(c, "FormatTekstaKote");
    fuzz::AddRecordCases<COznaceniTekst>(c, "OznaceniTekst");
    fuzz::AddRecordCases<CPodaciStilaKote_MontArm>(c, "PodaciStilaKote_MontArm");
    fuzz::AddRecordCases<CPodaciStilaKote_Mreza>(c, "PodaciStilaKote_Mreza");
    fuzz::AddRecordCases<CPodaciStilaKote_PoprecniPresek>(c, "PodaciStilaKote_PoprecniPresek");
    fuzz::AddRecordCases<CPodaciStilaKote_SerijaUOsnovi>(c, "PodaciStilaKote_SerijaUOsnovi");
    fuzz::AddRecordCases<CPodaciStilaKote_SerijaUPoduznomPreseku>(c,
                                                                  "PodaciStilaKote_SerijaUPoduznomPreseku");
    fuzz::AddRecordCases<CPodaciStilaKote_SerijaUPoprecnomPreseku>(c,
                                                                   "PodaciStilaKote_SerijaUPoprecnomPreseku");
    fuzz::AddRecordCases<CPodaciStilaKote_SimbolPreseka>(c, "PodaciStilaKote_SimbolPreseka");
    fuzz::AddRecordCases<CPodaciStilaKote_Sipka>(c, "PodaciStilaKote_Sipka");
    fuzz::AddRecordCases<CPodaciStilaKote_Specifikator>(c, "PodaciStilaKote_Specifikator");
    fuzz::AddRecordCases<CPodaciStilaOznSerije_UOsnovi>(c, "PodaciStilaOznSerije_UOsnovi");
    fuzz::AddRecordCases<CPodaciStilaOznSerije_UPreseku>(c, "PodaciStilaOznSerije_UPreseku");
    fuzz::AddRecordCases<CSkupinePodesavanja>(c, "SkupinePodesavanja",
                                              []
                                              {
                                                  // The default constructor runs once, at the first
                                                  // call. Later calls copy that object, so each value
                                                  // the row asks for starts out the same.
                                                  static const CSkupinePodesavanja procitane;
                                                  return CSkupinePodesavanja(procitane);
                                              });
    fuzz::AddRecordCases<CZajednickiPodaciStilaKote>(c, "ZajednickiPodaciStilaKote");
    AddList<CKonfigListaStilaKote_MontArm>(c, "KonfigListaStilaKote_MontArm");
    AddList<CKonfigListaStilaKote_Mreza>(c, "KonfigListaStilaKote_Mreza");
    AddList<CKonfigListaStilaKote_PoprecniPresek>(c, "KonfigListaStilaKote_PoprecniPresek");
    AddList<CKonfigListaStilaKote_SerijaUOsnovi>(c, "KonfigListaStilaKote_SerijaUOsnovi");
    AddList<CKonfigListaStilaKote_SerijaUPoduznomPreseku>(c, "KonfigListaStilaKote_SerijaUPoduznomPreseku");
    AddList<CKonfigListaStilaKote_SerijaUPoprecnomPreseku>(c, "KonfigListaStilaKote_SerijaUPoprecnomPreseku");
    AddList<CKonfigListaStilaKote_SimbolPreseka>(c, "KonfigListaStilaKote_SimbolPreseka");
    AddList<CKonfigListaStilaKote_Sipka>(c, "KonfigListaStilaKote_Sipka");
    AddList<CKonfigListaStilaKote_Specifikator>(c, "KonfigListaStilaKote_Specifikator");
    // Rows are added at the end: a row's seeds start with its place.
    fuzz::AddRecordCases<CPaperSize>(c, "PaperSize", [] { return CPaperSize(0.3, 0.45); });
    fuzz::AddRecordCases<CPaperFormat>(c, "PaperFormat");
    fuzz::AddRecordCases<CPaperMargins>(c, "PaperMargins");
    fuzz::AddRecordCases<CPersistentMeasurementUnit>(c, "PersistentMeasurementUnit");
    fuzz::AddRecordCases<CPersistentComplexUnit>(
        c, "PersistentComplexUnit",
        [] { return CPersistentComplexUnit(CComplexUnit(CMeasurementUnit(0, 3), CMeasurementUnit(0, 0))); });
    // Column contents and column and table formats: the content with its table type, a seed of
    // each type; the column and the table with seeds of each version.
    {
        // The index of the first of the three rows added next, used to swap their seeds as in
        // AddVersionCases.
        const size_t prvi = c.size();
        fuzz::AddRecordCases<CSadrzajSaTipom>(c, "SadrzajKolone");
        // In the order in which AddRecordCases adds the rows; the loop uses o both as the row's
        // offset and as the choice of the form.
        const char* oblici[] = {"filer", "dwg", "dxf"};
        for (int o = 0; o < 3; ++o)
            c[prvi + o].seeds = [o, oblik = std::string(oblici[o])]
            {
                // Runs later, when the row's seeds are asked for, which is why o and the form's
                // name are captured by copy and not by reference.
                std::vector<fuzz::SSeed> seeds;
                // Walks the table types as the numbers 0 to kBrojTipovaTabela - 1, so the
                // enumeration must stay without gaps. A type added to it gets its seed here with
                // no further change, as long as index 2 suits it.
                for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
                {
                    // ePlanSecenjaMreze takes its content at index 0 and the other types at index
                    // 2.
                    const CSadrzajSaTipom sadrzaj((ETipTabele)tip, tip == ePlanSecenjaMreze ? 0 : 2);
                    bool ok = false;
                    const std::string bytes = o == 0   ? fuzz::FilerImage(sadrzaj, ok)
                                              : o == 1 ? fuzz::DwgImage(sadrzaj, ok)
                                                       : fuzz::DxfImage(sadrzaj, ok);
                    // The name carries the type's number: type 0 in the second row is
                    // SadrzajKolone-0.dwg.
                    seeds.push_back({"SadrzajKolone-" + std::to_string(tip) + "." + oblik, bytes});
                }
                return seeds;
            };
    }
    fuzz::AddRecordCases<CFiltarArmature>(c, "FiltarArmature");
    fuzz::AddRecordCases<CFormatRekapitulacije>(c, "FormatRekapitulacije");
    // KolonaVerzije is a template over op and cannot be passed by its name alone. The generic
    // lambda lets each of the three forms call it with its own kind of op; the table's row below
    // does the same.
    AddVersionCases<CFormatKolone>(
        c, "FormatKolone", Kolona, CFormatKolone::Verzija, CFormatKolone::kPodklasa,
        [](const CFormatKolone& k, auto& op, int v) { return KolonaVerzije(k, op, v); });
    AddVersionCases<CFormatTabele>(
        c, "FormatTabele", Tabela, CFormatTabele::Verzija, CFormatTabele::kPodklasa,
        [](const CFormatTabele& t, auto& op, int v) { return TabelaVerzije(t, op, v); });
    // The page header's layout tree (a small one, and the deepest a record may hold) and the
    // report colours and fonts.
    fuzz::AddRecordCases<CRepZaglavlje>(
        c, "RepZaglavlje",
        [] { return Zaglavlje(Podela(0.25, true, Celija(1), Podela(0.6, false, Celija(15), Celija(6)))); });
    // A row of its own name, so that its seeds do not clash with those of the small tree. The tree
    // is built anew in each call, as Zaglavlje deletes the one it gets.
    fuzz::AddRecordCases<CRepZaglavlje>(c, "RepZaglavljeDeep", [] { return Zaglavlje(Lanac()); });
    fuzz::AddRecordCases<CReportBojeIFontovi>(c, "ReportBojeIFontovi");
    // The support table and the file of named support tables (two of them).
    fuzz::AddRecordCases<CTabelaPodupiraca>(c, "TabelaPodupiraca", TabelaPodupiraca);
    fuzz::AddFileCase<CBazaPodupiraca>(c, "BazaPodupiraca",
                                       []
                                       {
                                           CBazaPodupiraca baza;
                                           int& snimanje = CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje;
                                           // The setting is shared by the whole program, so it is
                                           // held at 0 only while the set is filled and the former
                                           // value is put back below. Without that, the rows run
                                           // later would see the changed value.
                                           const int prethodno = std::exchange(snimanje, 0);
                                           CTabelaPodupiraca tabela = TabelaPodupiraca();
                                           baza.m_skup->AttachData(&tabela);
                                           baza.m_skup->ArrayAdd(L"A");
                                           baza.m_skup->SetCurrent(-1);
                                           baza.m_skup->ArrayAdd(L"B");
                                           // tabela is a local object, while the set lives on in
                                           // the returned baza. Detaching it here keeps the set
                                           // from pointing at a table that is gone.
                                           baza.m_skup->AttachData(nullptr);
                                           snimanje = prethodno;
                                           return baza;
                                       });
    // The report settings, with a table, an option, a flag and a caption changed.
    fuzz::AddRecordCases<CReportSettings>(c, "ReportSettings",
                                          []
                                          {
                                              CReportSettings s;
                                              // Index 1 needs the default bar table to have at
                                              // least two columns.
                                              s.m_SpecSipke.m_Kolone[1].m_dSirina = 0.05;
                                              s.m_bUlaziSpecSipke2 = 1;
                                              s.PostaviSpecSipakaNaOsnovuNavoja(1);
                                              s.m_strUkupno = L"Svega";
                                              return s;
                                          });
    // The file of named report set-ups.
    c.push_back(HartijeCase());
    return c;
}
