#include "elementwizards/framework/OplateWizarda.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "coresvc/Translator.h"

#include <algorithm>
#include <memory>
#include <vector>

bool CImenikOplata::Ucitaj()
{
    Isprazni();
    CBaseManager mgr;
    if (!CDokument::exists(mgr, m_idDokumenta)) return false;
    TOtvoreno<const CDokument> dokument(mgr, m_idDokumenta);
    if (!dokument) return false;
    std::unique_ptr<AObjectIdArray> oplate(dokument->ObjectArrayR(0));
    for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
    {
        TOtvoreno<const COplata> oplata(mgr, oplate->DajId(i));
        if (!oplata) continue;
        m_brojevi.insert(oplata->GetRedniBroj());
        m_poNazivu.try_emplace(oplata->GetNaziv().GetString(),
                               SUnos{oplate->DajId(i), oplata->GetKolicina()});
    }
    while (m_brojevi.count(m_nSlobodan))
        ++m_nSlobodan;
    m_bUcitan = true;
    return true;
}

void CImenikOplata::Isprazni()
{
    m_poNazivu.clear();
    m_brojevi.clear();
    m_nSlobodan = 0;
    m_idDokumenta = CId();
    m_bUcitan = false;
}

int CImenikOplata::NadjiIliNapravi(const CString& naziv, int kolicina, EDrugaKolicina drugaKolicina,
                                   SOplataWizarda& oplata)
{
    if (!m_bUcitan) return 0;
    const auto it = m_poNazivu.find(naziv.GetString());
    if (it != m_poNazivu.end() && drugaKolicina == EDrugaKolicina::eOdbij && it->second.kolicina != kolicina)
        return 0;
    CBaseManager mgr;
    TOtvoreno<CDokument> dokument(mgr, m_idDokumenta, true);
    if (!dokument) return 0;
    SOplataWizarda nadjena{it != m_poNazivu.end() ? it->second.id : CId(), 0};
    if (nadjena.id.IsNull())
    {
        std::unique_ptr<AObjectIdArray> oplate(dokument->ObjectArrayW(0));
        if (!oplate) return 0;
        auto* nova = new COplata;
        nova->SetNaziv(naziv);
        nova->SetKolicina(kolicina);
        nova->SetRedniBroj(m_nSlobodan);
        nadjena = {oplate->DodajNovi(nova, mgr), 1};
        if (nadjena.id.IsNull()) return 0;
        m_poNazivu.try_emplace(naziv.GetString(), SUnos{nadjena.id, kolicina});
        m_brojevi.insert(m_nSlobodan);
        while (m_brojevi.count(m_nSlobodan))
            ++m_nSlobodan;
    }
    dokument->SetTekucaOplata(nadjena.id);
    oplata = nadjena;
    return 1;
}

int CImenikOplata::ProveriKolicinu(const CString& naziv, int kolicina) const
{
    const auto it = m_poNazivu.find(naziv.GetString());
    return it != m_poNazivu.end() && it->second.kolicina != kolicina ? 0 : 1;
}

int NadjiIliNapraviOplatuWizarda(const CString& naziv, int kolicina, EDrugaKolicina drugaKolicina,
                                 SOplataWizarda& oplata)
{
    CImenikOplata imenik;
    return imenik.Ucitaj() && imenik.NadjiIliNapravi(naziv, kolicina, drugaKolicina, oplata) ? 1 : 0;
}

int ProveriKolicinuOplate(const CString& naziv, int kolicina)
{
    CImenikOplata imenik;
    return imenik.Ucitaj() ? imenik.ProveriKolicinu(naziv, kolicina) : 1;
}

CString NazivOplateNivoa(double nivo)
{
    CString broj;
    broj.Format(L"%.2f", nivo);
    if (broj == L"-0.00") nivo = 0.0;
    CString naziv;
    naziv.Format(L"%s (%.2f)", gPyLang.Do(L"Nivo"), nivo);
    return naziv;
}
