/*
 * Describes how the property sets are laid out in a filer and carries the complete set to and from
 * drawings. Each Lista names the fields once, and the position passed as prvo lets an older
 * version enter the list further down, at the fields it already had. A drawing does not receive
 * the fields directly: the set is written to a CFilerWithAcadPersistence, which then puts its own
 * record into the host filer, and reading takes the same path backwards. The class version handled
 * by the DWG and DXF streams is separate from Verzija, which numbers the field layout.
 */
#include "settings/EntityPropertyDataSet.h"
#include "settings/PoljaGrupe.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "hostcadsvc/PrekidVerzije.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

namespace
{
// The subclass marker of a set in DXF.
const wchar_t kPodklasa[] = L"AWizardData";
} // namespace

using namespace ListaPolja;

// Each set lists its groups once, newest first (see ListaPolja); its forwarders come from the
// list (GrupaPolja.h).

static bool Lista(Tip<CEntPrDataSet_Sipka>, auto& s, int prvo, auto& op)
{
    // The four end symbols are named one by one because PrvoPolje counts positions in this list:
    // m_SimbolSloja is 0, the end symbols are 1 to 4 and m_Boja is 5.
    return CZapisPolja::Polja(prvo, op, s.m_SimbolSloja, s.m_SimbolNavojaSpojnice[0],
                              s.m_SimbolNavojaSpojnice[1], s.m_SimbolNavojaSpojnice[2],
                              s.m_SimbolNavojaSpojnice[3], s.m_Boja, s.m_KotnaLinija, s.m_TekstKote,
                              s.m_Specifikator);
}

static int PrvoPolje(Tip<CEntPrDataSet_Sipka>, int verzija)
{
    // One entry per version, starting with version 1: its records begin at position 5 with m_Boja,
    // those of version 2 at the first end symbol, those of version 3 at the top. A field added in
    // front shifts all positions, so the existing entries must grow with it.
    return CZapisPolja::Prvo(verzija, {5, 1, 0});
}
template class TGrupaPolja<CEntPrDataSet_Sipka>;

static bool Lista(Tip<CEntPrDataSet_SerijaBazna>, auto& s, int prvo, auto& op)
{
    // Values are told apart by their order alone; swapping two fields would make existing records
    // read into the wrong ones.
    return CZapisPolja::Polja(prvo, op, s.m_BojaSipke, s.m_LinijaSerije, s.m_RibljaKost, s.m_KotnaLinija,
                              s.m_TekstKote);
}
template class TGrupaPolja<CEntPrDataSet_SerijaBazna>;

// The part that a series in plan adds, after its own version.
static bool Lista(Tip<CEntPrDataSet_SerijaUOsnovi>, auto& s, int prvo, auto& op)
{
    // Each of the first three fields came with a version of its own: version 1 has only
    // m_PunPrikaz, version 2 adds m_VezaSipkeISerije, version 3 m_BojaReprezenta, version 4
    // m_BojaOkvira. The version tests in FromFiler rely on this.
    return CZapisPolja::Polja(prvo, op, s.m_BojaOkvira, s.m_BojaReprezenta, s.m_VezaSipkeISerije,
                              s.m_PunPrikaz);
}
template class TGrupaPolja<CEntPrDataSet_SerijaUOsnovi, CEntPrDataSet_SerijaBazna>;

// A series in section adds its own version only.
static bool Lista(Tip<CEntPrDataSet_SerijaUPreseku>, auto&, int, auto&)
{
    // Having no fields still counts as success; false would make the whole record fail.
    return true;
}
template class TGrupaPolja<CEntPrDataSet_SerijaUPreseku, CEntPrDataSet_SerijaBazna>;

static bool Lista(Tip<CEntPrDataSet_PoprecniPresek>, auto& s, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, s.m_BojaSipke, s.m_KotnaLinija, s.m_TekstKote);
}
template class TGrupaPolja<CEntPrDataSet_PoprecniPresek>;

static bool Lista(Tip<CEntPrDataSet_Mreza>, auto& s, int prvo, auto& op)
{
    // m_PravacNosenja came with version 2, so a version 1 record begins at m_Boja.
    return CZapisPolja::Polja(prvo, op, s.m_PravacNosenja, s.m_Boja, s.m_KotnaLinija, s.m_TekstKote);
}
template class TGrupaPolja<CEntPrDataSet_Mreza>;

static bool Lista(Tip<CEntPrDataSet_SimbolPreseka>, auto& s, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, s.m_Izvoriste, s.m_Odrediste);
}
template class TGrupaPolja<CEntPrDataSet_SimbolPreseka>;

static bool Lista(Tip<CEntPrDataSet_MontArm>, auto& s, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, s.m_KotnaLinija, s.m_BojaPoprecnogPreseka, s.m_VezaSipkeISerije,
                              s.m_BojaSipke, s.m_PunPrikaz, s.m_BojaOkvira, s.m_LinijaSerije, s.m_TekstKote);
}

static int PrvoPolje(Tip<CEntPrDataSet_MontArm>, int verzija)
{
    // Version 1 begins at m_LinijaSerije (6), version 2 at m_PunPrikaz (4), version 3 at
    // m_BojaPoprecnogPreseka (1) and version 4 at m_KotnaLinija (0). Versions 2 and 3 added
    // several fields at once, so the start cannot be found by stepping one field per version.
    return CZapisPolja::Prvo(verzija, {6, 4, 1, 0});
}
template class TGrupaPolja<CEntPrDataSet_MontArm>;

static bool Lista(Tip<CEntPrDataSet_Dijalog>, auto& s, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, s.m_PomocnaLinija, s.m_SelektovaniTekst, s.m_NormalanTekst,
                              s.m_SelektovanaLinija, s.m_NormalnaLinija, s.m_SekundarnaLinija,
                              s.m_TackastiSimbol);
}
template class TGrupaPolja<CEntPrDataSet_Dijalog>;

static bool Lista(Tip<CEntPrDataSet_BamTec>, auto& s, int prvo, auto& op)
{
    return CZapisPolja::Polja(prvo, op, s.m_RadionickiCrtez, s.m_VelicinaSimbola, s.m_Boja, s.m_Simbol);
}
template class TGrupaPolja<CEntPrDataSet_BamTec>;

static bool Lista(Tip<CEntityPropertyDataSet>, auto& s, int prvo, auto& op)
{
    // Versions 2 to 5 each put one set in front: m_Dijalog, m_SimbolPreseka, m_MontArm and
    // m_BamTec. A version 1 record therefore begins with the name.
    return CZapisPolja::Polja(prvo, op, s.m_BamTec, s.m_MontArm, s.m_SimbolPreseka, s.m_Dijalog, s.m_strNaziv,
                              s.m_Sipka, s.m_SerijaUOsnovi, s.m_SerijaUPoprecnomPreseku,
                              s.m_SerijaUPoduznomPreseku, s.m_PoprecniPresek, s.m_Mreza);
}
template class TGrupaPolja<CEntityPropertyDataSet>;

// Single bars.

const epgSimbolNavojaSpojnice& CEntPrDataSet_Sipka::DajSimbolNavojaSpojnice(int tip) const
{
    // Keeps the index inside the array of four for any input: 1 gives 1, while -1, 3 and 7 all
    // give 3.
    return m_SimbolNavojaSpojnice[tip >= 0 && tip <= 2 ? tip : 3];
}

epgSimbolNavojaSpojnice& CEntPrDataSet_Sipka::DajSimbolNavojaSpojniceP(int tip)
{
    // Must use the same mapping as the const variant, so that a symbol changed here is the one
    // found there for the same number.
    return m_SimbolNavojaSpojnice[tip >= 0 && tip <= 2 ? tip : 3];
}

// Bar series.

int CEntPrDataSet_SerijaUOsnovi::FromFiler(AFiler& filer)
{
    // The common part stands first in the record, with its own version. It also has to be read
    // first because the colours filled in below are copied from m_BojaSipke, which belongs to it.
    if (!CEntPrDataSet_SerijaBazna::FromFiler(filer)) return 0;
    return Procitaj(*this, filer, __FILE__, __LINE__,
                    [](CEntPrDataSet_SerijaUOsnovi& s, int verzija, auto& citac)
                    {
                        if (!CitajTekucu(s, verzija, citac)) return false;
                        // Older records take the representative and frame colours from the bars.
                        if (verzija < 3) s.m_BojaReprezenta.m_nBoja = s.m_BojaSipke.m_nBoja;
                        // A version 2 record passes both tests and gets both colours from the
                        // bars; a version 3 record brought its representative colour along and
                        // gets only the frame colour.
                        if (verzija < 4) s.m_BojaOkvira.m_nBoja = s.m_BojaSipke.m_nBoja;
                        return true;
                    });
}

// The aggregate.

// Older files hold the name as 8-bit text in the code page of the user-interface language.
int CEntityPropertyDataSet::FromFiler(AFiler& filer)
{
    return CZapisPolja::IzFilera(
        filer, *this, Verzija,
        [](CEntityPropertyDataSet& s, int verzija, auto& citac) { return CitajTekucu(s, verzija, citac); },
        __FILE__, __LINE__, gPyLang.GetCurrentCodePage());
}

namespace
{
// The set into a filer that goes into the drawing of the host filer, then that filer's record.
template <class Host>
Acad::ErrorStatus ZapisiUCrtez(const CEntityPropertyDataSet& set, Host* filer,
                               Acad::ErrorStatus (CFilerWithAcadPersistence::*zapisi)(Host*) const)
{
    CFilerWithAcadPersistence podaci(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    // Has to come before the set is written: epgKotnaLinija::ToFiler asks this filer whether the
    // drawing is of the 2004 format or older and chooses its layout by the answer.
    podaci.initVer(filer);
    if (podaci.open(AFiler::omWrite) != AFiler::rOk) return Acad::eInvalidInput;
    int zapisano = set.ToFiler(podaci);
    podaci.close();
    if (!zapisano) return Acad::eInvalidInput;
    // The record goes to the host only after the set was written completely, so a set that fails
    // halfway puts no partial data block into the drawing.
    if (Acad::ErrorStatus es = (podaci.*zapisi)(filer); es != Acad::eOk) return es;
    return filer->filerStatus();
}

// The record of the filer from the drawing, then the set from that filer.
template <class Host>
Acad::ErrorStatus CitajIzCrteza(CEntityPropertyDataSet& set, Host* filer,
                                Acad::ErrorStatus (CFilerWithAcadPersistence::*citaj)(Host*))
{
    CFilerWithAcadPersistence podaci(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    // The data must come out of the host filer before this one can be opened for reading. By then
    // the host has passed the record, whether or not the set can be read from it.
    if (Acad::ErrorStatus es = (podaci.*citaj)(filer); es != Acad::eOk) return es;
    if (podaci.open(AFiler::omRead) != AFiler::rOk) return Acad::eInvalidInput;
    int procitano = set.FromFiler(podaci);
    podaci.close();
    if (!procitano) return Acad::eInvalidInput;
    return filer->filerStatus();
}
} // namespace

Acad::ErrorStatus CEntityPropertyDataSet::WriteToDWG(AcDbDwgFiler* filer) const
{
    // Branches off before a stream is made, because WriteToDWG2005 makes its own; otherwise the
    // class version would be written twice.
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    if (stream.Status() != Acad::eOk) return stream.Status();
    return ZapisiUCrtez(*this, filer, &CFilerWithAcadPersistence::WriteToDWG);
}

Acad::ErrorStatus CEntityPropertyDataSet::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    // Has to stay a named local declared before the stream: it is destroyed on return, after the
    // stream, so it lasts through all the writing below.
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    if (stream.Status() != Acad::eOk) return stream.Status();
    return ZapisiUCrtez(*this, filer, &CFilerWithAcadPersistence::WriteToDWG);
}

Acad::ErrorStatus CEntityPropertyDataSet::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream stream(filer, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    // Tested before the data record is touched, so a foreign class version changes nothing in the
    // set.
    if (verzija != kCurrentVersionNumber) return PrijaviPrekidVerzije(L"EntityPropertyDataSet", __LINE__);
    return CitajIzCrteza(*this, filer, &CFilerWithAcadPersistence::ReadFromDWG);
}

Acad::ErrorStatus CEntityPropertyDataSet::WriteToDXF(AcDbDxfFiler* filer) const
{
    // ReadFromDXF looks for the same marker; both sides take it from kPodklasa and have to stay in
    // step.
    CDxfWriteStream stream(filer, kPodklasa, kCurrentVersionNumber);
    if (stream.Status() != Acad::eOk) return stream.Status();
    return ZapisiUCrtez(*this, filer, &CFilerWithAcadPersistence::WriteToDXF);
}

Acad::ErrorStatus CEntityPropertyDataSet::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream stream(filer, kPodklasa, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return Acad::eMakeMeProxy;
    return CitajIzCrteza(*this, filer, &CFilerWithAcadPersistence::ReadFromDXF);
}
