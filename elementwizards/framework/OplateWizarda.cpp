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

namespace
{
struct SPretraga
{
    CId id;
    int kolicina = 0;
    int slobodan = 0;
};

// Walks the formworks in the document's order up to the first named naziv; the smallest ordinal
// of those walked that none has. False without the document.
bool Pretrazi(CBaseManager& mgr, const CId& idDokumenta, const CString& naziv, SPretraga& p)
{
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return false;
    std::unique_ptr<AObjectIdArray> oplate(dokument->ObjectArrayR(0));
    std::vector<int> korisceni;
    for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
    {
        TOtvoreno<const COplata> oplata(mgr, oplate->DajId(i));
        if (!oplata) continue;
        korisceni.push_back(oplata->GetRedniBroj());
        if (oplata->GetNaziv() == naziv)
        {
            p.id = oplate->DajId(i);
            p.kolicina = oplata->GetKolicina();
            break;
        }
    }
    std::sort(korisceni.begin(), korisceni.end());
    for (int broj : korisceni)
        if (broj == p.slobodan)
            ++p.slobodan;
        else if (broj > p.slobodan)
            break;
    return true;
}
} // namespace

int NadjiIliNapraviOplatuWizarda(const CString& naziv, int kolicina, EDrugaKolicina drugaKolicina,
                                 SOplataWizarda& oplata)
{
    CBaseManager mgr;
    CId idDokumenta;
    SPretraga p;
    if (!CDokument::exists(mgr, idDokumenta) || !Pretrazi(mgr, idDokumenta, naziv, p)) return 0;
    if (!p.id.IsNull() && drugaKolicina == EDrugaKolicina::eOdbij && p.kolicina != kolicina) return 0;
    TOtvoreno<CDokument> dokument(mgr, idDokumenta, true);
    if (!dokument) return 0;
    SOplataWizarda nadjena{p.id, 0};
    if (nadjena.id.IsNull())
    {
        std::unique_ptr<AObjectIdArray> oplate(dokument->ObjectArrayW(0));
        if (!oplate) return 0;
        auto* nova = new COplata;
        nova->SetNaziv(naziv);
        nova->SetKolicina(kolicina);
        nova->SetRedniBroj(p.slobodan);
        nadjena = {oplate->DodajNovi(nova, mgr), 1};
        if (nadjena.id.IsNull()) return 0;
    }
    dokument->SetTekucaOplata(nadjena.id);
    oplata = nadjena;
    return 1;
}

int ProveriKolicinuOplate(const CString& naziv, int kolicina)
{
    CBaseManager mgr;
    CId idDokumenta;
    SPretraga p;
    if (!CDokument::exists(mgr, idDokumenta) || !Pretrazi(mgr, idDokumenta, naziv, p)) return 1;
    return !p.id.IsNull() && p.kolicina != kolicina ? 0 : 1;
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
