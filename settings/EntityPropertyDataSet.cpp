#include "settings/EntityPropertyDataSet.h"
#include "settings/ZapisPolja.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

namespace
{
using namespace ZapisPolja;

// The subclass marker of a set in DXF.
const wchar_t kPodklasa[] = L"AWizardData";

// Reads a stored version and checks it against the versions the reader knows.
bool CitajVerziju(AFiler& filer, int& verzija, int najstarija, int najnovija, int linija)
{
    if (!Ucitaj(filer, verzija)) return false;
    if (verzija >= najstarija && verzija <= najnovija) return true;
    CZapisPolja::OdbijVerziju(verzija, __FILE__, linija);
    return false;
}
} // namespace

// Single bars.

const epgSimbolNavojaSpojnice& CEntPrDataSet_Sipka::DajSimbolNavojaSpojnice(int tip) const
{
    return m_SimbolNavojaSpojnice[tip >= 0 && tip <= 2 ? tip : 3];
}

epgSimbolNavojaSpojnice& CEntPrDataSet_Sipka::DajSimbolNavojaSpojniceP(int tip)
{
    return m_SimbolNavojaSpojnice[tip >= 0 && tip <= 2 ? tip : 3];
}

int CEntPrDataSet_Sipka::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_SimbolSloja, m_SimbolNavojaSpojnice[0], m_SimbolNavojaSpojnice[1],
                  m_SimbolNavojaSpojnice[2], m_SimbolNavojaSpojnice[3], m_Boja, m_KotnaLinija, m_TekstKote,
                  m_Specifikator);
}

int CEntPrDataSet_Sipka::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, S2005{m_Boja}, S2005{m_KotnaLinija}, S2005{m_TekstKote}, S2005{m_Specifikator});
}

int CEntPrDataSet_Sipka::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 3 && !Ucitaj(filer, m_SimbolSloja)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_SimbolNavojaSpojnice[0], m_SimbolNavojaSpojnice[1],
                                m_SimbolNavojaSpojnice[2], m_SimbolNavojaSpojnice[3]))
        return 0;
    return Ucitaj(filer, m_Boja, m_KotnaLinija, m_TekstKote, m_Specifikator) ? 1 : 0;
}

// Bar series.

int CEntPrDataSet_SerijaBazna::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return CEntPrDataSet_SerijaBazna::ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_BojaSipke, m_LinijaSerije, m_RibljaKost, m_KotnaLinija, m_TekstKote);
}

int CEntPrDataSet_SerijaBazna::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, Verzija, S2005{m_BojaSipke}, S2005{m_LinijaSerije}, S2005{m_RibljaKost},
                  S2005{m_KotnaLinija}, S2005{m_TekstKote});
}

int CEntPrDataSet_SerijaBazna::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_BojaSipke, m_LinijaSerije, m_RibljaKost, m_KotnaLinija,
                         m_TekstKote);
}

int CEntPrDataSet_SerijaUOsnovi::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    if (!CEntPrDataSet_SerijaBazna::ToFiler(filer)) return 0;
    return Zapisi(filer, Verzija, m_BojaOkvira, m_BojaReprezenta, m_VezaSipkeISerije, m_PunPrikaz);
}

int CEntPrDataSet_SerijaUOsnovi::ToFiler2005(AFiler& filer) const
{
    if (!CEntPrDataSet_SerijaBazna::ToFiler2005(filer)) return 0;
    return Zapisi(filer, 3, S2005{m_BojaReprezenta}, S2005{m_VezaSipkeISerije}, S2005{m_PunPrikaz});
}

int CEntPrDataSet_SerijaUOsnovi::FromFiler(AFiler& filer)
{
    if (!CEntPrDataSet_SerijaBazna::FromFiler(filer)) return 0;
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 4 && !Ucitaj(filer, m_BojaOkvira)) return 0;
    if (verzija >= 3 && !Ucitaj(filer, m_BojaReprezenta)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_VezaSipkeISerije)) return 0;
    if (!Ucitaj(filer, m_PunPrikaz)) return 0;
    if (verzija < 3) m_BojaReprezenta.m_nBoja = m_BojaSipke.m_nBoja;
    if (verzija < 4) m_BojaOkvira.m_nBoja = m_BojaSipke.m_nBoja;
    return 1;
}

int CEntPrDataSet_SerijaUPreseku::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return CEntPrDataSet_SerijaBazna::ToFiler(filer) && Zapisi(filer, Verzija) ? 1 : 0;
}

int CEntPrDataSet_SerijaUPreseku::ToFiler2005(AFiler& filer) const
{
    return CEntPrDataSet_SerijaBazna::ToFiler2005(filer) && Zapisi(filer, Verzija) ? 1 : 0;
}

int CEntPrDataSet_SerijaUPreseku::FromFiler(AFiler& filer)
{
    if (!CEntPrDataSet_SerijaBazna::FromFiler(filer)) return 0;
    return CitajVerziju1(filer, __FILE__, __LINE__);
}

// Cross sections, meshes, section symbols.

int CEntPrDataSet_PoprecniPresek::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_BojaSipke, m_KotnaLinija, m_TekstKote);
}

int CEntPrDataSet_PoprecniPresek::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, Verzija, S2005{m_BojaSipke}, S2005{m_KotnaLinija}, S2005{m_TekstKote});
}

int CEntPrDataSet_PoprecniPresek::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_BojaSipke, m_KotnaLinija, m_TekstKote);
}

int CEntPrDataSet_Mreza::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_PravacNosenja, m_Boja, m_KotnaLinija, m_TekstKote);
}

int CEntPrDataSet_Mreza::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, Verzija, S2005{m_PravacNosenja}, S2005{m_Boja}, S2005{m_KotnaLinija},
                  S2005{m_TekstKote});
}

int CEntPrDataSet_Mreza::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_PravacNosenja)) return 0;
    return Ucitaj(filer, m_Boja, m_KotnaLinija, m_TekstKote) ? 1 : 0;
}

int CEntPrDataSet_SimbolPreseka::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_Izvoriste, m_Odrediste);
}

int CEntPrDataSet_SimbolPreseka::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, Verzija, S2005{m_Izvoriste}, S2005{m_Odrediste});
}

int CEntPrDataSet_SimbolPreseka::FromFiler(AFiler& filer)
{
    return CitajVerziju1(filer, __FILE__, __LINE__, m_Izvoriste, m_Odrediste);
}

// Assembly reinforcement.

int CEntPrDataSet_MontArm::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_KotnaLinija, m_BojaPoprecnogPreseka, m_VezaSipkeISerije, m_BojaSipke,
                  m_PunPrikaz, m_BojaOkvira, m_LinijaSerije, m_TekstKote);
}

int CEntPrDataSet_MontArm::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, S2005{m_LinijaSerije}, S2005{m_TekstKote});
}

int CEntPrDataSet_MontArm::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 4 && !Ucitaj(filer, m_KotnaLinija)) return 0;
    if (verzija >= 3 && !Ucitaj(filer, m_BojaPoprecnogPreseka, m_VezaSipkeISerije, m_BojaSipke)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_PunPrikaz, m_BojaOkvira)) return 0;
    return Ucitaj(filer, m_LinijaSerije, m_TekstKote) ? 1 : 0;
}

// Preview colours.

int CEntPrDataSet_Dijalog::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_PomocnaLinija, m_SelektovaniTekst, m_NormalanTekst, m_SelektovanaLinija,
                  m_NormalnaLinija, m_SekundarnaLinija, m_TackastiSimbol);
}

int CEntPrDataSet_Dijalog::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, m_SelektovaniTekst, m_NormalanTekst, m_SelektovanaLinija, m_NormalnaLinija,
                  m_SekundarnaLinija, m_TackastiSimbol);
}

int CEntPrDataSet_Dijalog::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_PomocnaLinija)) return 0;
    return Ucitaj(filer, m_SelektovaniTekst, m_NormalanTekst, m_SelektovanaLinija, m_NormalnaLinija,
                  m_SekundarnaLinija, m_TackastiSimbol)
               ? 1
               : 0;
}

// BAMTEC carpets.

int CEntPrDataSet_BamTec::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_RadionickiCrtez, m_VelicinaSimbola, m_Boja, m_Simbol);
}

int CEntPrDataSet_BamTec::ToFiler2005(AFiler&) const
{
    return 0;
}

int CEntPrDataSet_BamTec::FromFiler(AFiler& filer)
{
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 3 && !Ucitaj(filer, m_RadionickiCrtez)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_VelicinaSimbola)) return 0;
    return Ucitaj(filer, m_Boja, m_Simbol) ? 1 : 0;
}

// The aggregate.

int CEntityPropertyDataSet::ToFiler(AFiler& filer) const
{
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, m_BamTec, m_MontArm, m_SimbolPreseka, m_Dijalog, m_strNaziv, m_Sipka,
                  m_SerijaUOsnovi, m_SerijaUPoprecnomPreseku, m_SerijaUPoduznomPreseku, m_PoprecniPresek,
                  m_Mreza);
}

int CEntityPropertyDataSet::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 4, S2005{m_MontArm}, S2005{m_SimbolPreseka}, S2005{m_Dijalog}, m_strNaziv,
                  S2005{m_Sipka}, S2005{m_SerijaUOsnovi}, S2005{m_SerijaUPoprecnomPreseku},
                  S2005{m_SerijaUPoduznomPreseku}, S2005{m_PoprecniPresek}, S2005{m_Mreza});
}

int CEntityPropertyDataSet::FromFiler(AFiler& filer)
{
    CEntityPropertyDataSet procitan(*this);
    if (!procitan.CitajPolja(filer)) return 0;
    *this = procitan;
    return 1;
}

int CEntityPropertyDataSet::CitajPolja(AFiler& filer)
{
    int verzija = 0;
    if (!CitajVerziju(filer, verzija, 1, Verzija, __LINE__)) return 0;
    if (verzija >= 5 && !Ucitaj(filer, m_BamTec)) return 0;
    if (verzija >= 4 && !Ucitaj(filer, m_MontArm)) return 0;
    if (verzija >= 3 && !Ucitaj(filer, m_SimbolPreseka)) return 0;
    if (verzija >= 2 && !Ucitaj(filer, m_Dijalog)) return 0;
    // Older files hold the name as 8-bit text in the code page of the user-interface language.
    CString naziv;
    if (ClTranslator::FromFiler(naziv, filer, gPyLang.GetCurrentCodePage()) != AFiler::rOk) return 0;
    m_strNaziv = naziv;
    return Ucitaj(filer, m_Sipka, m_SerijaUOsnovi, m_SerijaUPoprecnomPreseku, m_SerijaUPoduznomPreseku,
                  m_PoprecniPresek, m_Mreza)
               ? 1
               : 0;
}

namespace
{
// The set into a filer that goes into the drawing of the host filer, then that filer's record.
template <class Host>
Acad::ErrorStatus ZapisiUCrtez(const CEntityPropertyDataSet& set, Host* filer,
                               Acad::ErrorStatus (CFilerWithAcadPersistence::*zapisi)(Host*) const)
{
    CFilerWithAcadPersistence podaci(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    podaci.initVer(filer);
    if (podaci.open(AFiler::omWrite) != AFiler::rOk) return Acad::eInvalidInput;
    int zapisano = set.ToFiler(podaci);
    podaci.close();
    if (!zapisano) return Acad::eInvalidInput;
    if (Acad::ErrorStatus es = (podaci.*zapisi)(filer); es != Acad::eOk) return es;
    return filer->filerStatus();
}

// The record of the filer from the drawing, then the set from that filer.
template <class Host>
Acad::ErrorStatus CitajIzCrteza(CEntityPropertyDataSet& set, Host* filer,
                                Acad::ErrorStatus (CFilerWithAcadPersistence::*citaj)(Host*))
{
    CFilerWithAcadPersistence podaci(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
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
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    if (stream.Status() != Acad::eOk) return stream.Status();
    return ZapisiUCrtez(*this, filer, &CFilerWithAcadPersistence::WriteToDWG);
}

Acad::ErrorStatus CEntityPropertyDataSet::WriteToDWG2005(AcDbDwgFiler* filer) const
{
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
    if (verzija != kCurrentVersionNumber)
    {
        acutPrintf(L"!%s@%d: %s\n", L"EntityPropertyDataSet", __LINE__, L"Class Version Control Break");
        return Acad::eMakeMeProxy;
    }
    return CitajIzCrteza(*this, filer, &CFilerWithAcadPersistence::ReadFromDWG);
}

Acad::ErrorStatus CEntityPropertyDataSet::WriteToDXF(AcDbDxfFiler* filer) const
{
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
