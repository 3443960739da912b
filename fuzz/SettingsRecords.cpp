// The rows of the settings classes: their stored records (memory filer, DWG and DXF forms) and
// the settings files of the dimension-style lists.
#include "fuzz/Records.h"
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
#include "settings/ReportBojeIFontovi.h"
#include "settings/SkupinePodesavanja.h"
#include "settings/ZajednickiPodaciStilaKote.h"

namespace
{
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

// A header holding the tree (which it takes), read from its record.
CRepZaglavlje Zaglavlje(CRepZaglavljeNode* koren)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    const int32_t verzija = 1;
    filer.write(&verzija, 4, 1);
    CRepZaglavljeNode::NodeToFiler(filer, koren);
    filer.close();
    delete koren;
    filer.open(AFiler::omRead);
    CRepZaglavlje z;
    z.FromFiler(filer);
    filer.close();
    return z;
}

CRepZaglavljeNode* Podela(double pct, bool vertikalna, CRepZaglavljeNode* prvi, CRepZaglavljeNode* drugi)
{
    auto* s = new CRepZaglavljeNodeSplit(pct, vertikalna);
    s->SetSubNode1(prvi);
    s->SetSubNode2(drugi);
    return s;
}

CRepZaglavljeNode* Celija(unsigned maska)
{
    auto* c = new CRepZaglavljeNodeRichText;
    c->SetBorderMask(maska);
    return c;
}

// The deepest tree a record may hold: each split a cell and the next level.
CRepZaglavljeNode* Lanac()
{
    CRepZaglavljeNode* n = Celija(15);
    for (int i = 1; i < CRepZaglavljeNode::kNajvecaDubina; ++i)
        n = Podela(0.5, i % 2 == 0, Celija(i % 16), n);
    return n;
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
    // The page header's layout tree (a small one, and the deepest a record may hold) and the
    // report colours and fonts.
    fuzz::AddRecordCases<CRepZaglavlje>(
        c, "RepZaglavlje",
        [] { return Zaglavlje(Podela(0.25, true, Celija(1), Podela(0.6, false, Celija(15), Celija(6)))); });
    fuzz::AddRecordCases<CRepZaglavlje>(c, "RepZaglavljeDeep", [] { return Zaglavlje(Lanac()); });
    fuzz::AddRecordCases<CReportBojeIFontovi>(c, "ReportBojeIFontovi");
    return c;
}
