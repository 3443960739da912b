// The import formwork, and the regulation's names and lengths for the exchange file's numbers.
#include "importcmds/convert/OplataZaImport.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "host/Arx.h"
#include "importcmds/exchange/ImportPylomar5.h"

#include <memory>
#include <set>
#include <vector>

// Gives an import run its target formwork and turns the file's steel and diameter numbers into
// regulation names and anchorage lengths. Each function opens the document through its own
// CBaseManager and returns early with an empty, null or zero result when there is none. The names
// NadjiCelikIOblikovanje finds are the kind of keys DuzinaSidrenja looks lengths up by.
CId& NapraviOplatuZaImport(CId& id)
{
    id = CId();
    CBaseManager mgr;
    std::set<CString> nazivi;
    std::set<int> redniBrojevi;
    {
        CDokument* dok = CDokument::getR(mgr);
        if (!dok) return id;
        std::vector<CId> oplate;
        if (std::unique_ptr<AObjectIdArray> niz{dok->ObjectArrayR(0)})
            for (int i = 0; i < niz->BrojElemenata(); ++i)
                oplate.push_back(niz->DajId(i));
        // The ids are already copied out, so the read access ends here, before the same document
        // is opened for writing below.
        mgr.closeobj(dok);
        // One pass gives the same names and ordinals as a pass per candidate.
        for (const CId& oid : oplate)
            if (TOtvoreno<const COplata> o{mgr, oid})
            {
                nazivi.insert(o->GetNaziv());
                redniBrojevi.insert(o->GetRedniBroj());
            }
    }
    // With "Export" and "Export(1)" taken, the loop stops at "Export(2)".
    CString naziv = L"Export";
    for (int i = 1; nazivi.count(naziv); ++i)
        naziv.Format(L"Export(%d)", i);
    // Gaps are filled: ordinals 0, 1 and 3 give 2.
    int k = 0;
    while (redniBrojevi.count(k))
        ++k;

    auto oplata = std::make_unique<COplata>();
    oplata->SetNaziv(naziv);
    oplata->SetKolicina(1);
    oplata->SetRedniBroj(k);
    CDokument* dok = CDokument::getW(mgr);
    if (!dok) return id;
    // Ownership passes on only once the array is open; otherwise the unique_ptr still deletes the
    // formwork, id stays null and the current formwork is unchanged.
    if (std::unique_ptr<AObjectIdArray> niz{dok->ObjectArrayW(0)}) id = niz->DodajNovi(oplata.release(), mgr);
    if (!id.IsNull()) dok->SetTekucaOplata(id);
    mgr.closeobj(dok);
    return id;
}

// The grade is chosen first and the diameter is matched only within it, so a closer diameter in
// another grade is not considered. A grade without a matching item leaves its name set, with the
// item name empty and the diameter 0.
void NadjiCelikIOblikovanje(double precnik, double celik, CString& nazivCelika, CString& nazivOblArm,
                            double* precnikStavke)
{
    nazivCelika = CString();
    nazivOblArm = CString();
    if (precnikStavke) *precnikStavke = 0.0;
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return;
    const CPropis& propis = dok->GetPropis();
    CCelikItem probaCelika;
    probaCelika.m_dGranicaRazvlacenja = celik;
    if (const CCelikItem* najblizi = propis.NajslicnijiCelik(probaCelika))
    {
        nazivCelika = najblizi->GetNaziv();
        COblikovanjeArmatureItem probaOblArm;
        probaOblArm.SetPrecnik(precnik);
        if (const CCelikItem* c = propis.GetCelik(nazivCelika))
            if (const COblikovanjeArmatureItem* o = c->NajslicnijiOblArm(probaOblArm, 0))
            {
                nazivOblArm = o->GetNaziv();
                if (precnikStavke) *precnikStavke = o->GetPrecnik();
            }
    }
    mgr.closeobj(dok);
}

// Kind 1 returns l1 and any other value returns l2; both stay 0 when the concrete is not found.
double CPodaciZaImport::DuzinaSidrenja(int vrstaDuzine, CString const& nazivCelika,
                                       CString const& nazivOblArm) const
{
    double l1 = 0.0, l2 = 0.0;
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return 0.0;
    if (const CBeton* beton = dok->GetPropis().GetBeton(m_strTipSidrenja))
        beton->GetDuzineSidrenja(nazivCelika, nazivOblArm, l1, l2, 0, 1);
    else if (!m_bJavljenTipSidrenja)
    {
        // Without the concrete the bars come without anchorage; said once per run.
        acutPrintf(L"\nTip sidrenja \"%s\" nije beton propisa crteza; sipke su bez sidrenja.\n",
                   static_cast<const wchar_t*>(m_strTipSidrenja));
        m_bJavljenTipSidrenja = 1;
    }
    mgr.closeobj(dok);
    return vrstaDuzine == 1 ? l1 : l2;
}
