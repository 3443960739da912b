/*
 * Reads the steels and bar diameters of a legacy standard into steel items, pairs them with steels
 * of the regulation and answers later queries by legacy steel index. Napravi has to run first,
 * since DajCelik and DajOblArm read the names it stores; until then every index is out of range
 * and the first-steel name is still empty. DajOblArm looks the mapped name up in the working
 * document's regulation, not in the one given to Napravi.
 */
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/DbSys/ClStandard.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "coresvc/Assert.h"

namespace
{
// A hook's straight length and bend diameter in metres.
void Kuka(const ClStandard& standard, int celik, double d, int uzengija, double& l, double& r)
{
    // The legacy values are in centimetres and m_R is a radius: m_L 40 gives l 0.4, and m_R 5
    // gives the diameter r 0.1.
    SPodaciKuke kuka;
    standard.GetPodaciKuke(kuka, celik, d, uzengija);
    l = kuka.m_L / 100;
    r = 2 * kuka.m_R / 100;
}

double UgaoKuke(const ClStandard& standard, int celik, double d, int uzengija)
{
    SPodaciKuke kuka;
    return standard.GetPodaciKuke(kuka, celik, d, uzengija).m_Ugao;
}
} // namespace

CCelikItem CKonvertorPropisa::NapraviCelik(const ClStandard& standard, int celik)
{
    CCelikItem item;
    standard.GetSteelName(celik, item.m_strNaziv);
    item.m_dGranicaRazvlacenja = standard.GetGranicaRazvlacenja(celik) * 10000;
    std::vector<double> precnici;
    int glatka = 0;
    standard.GetPrecnici(celik, precnici, nullptr, &glatka);
    item.m_nKuka = glatka;
    for (double d : precnici)
    {
        // The name keeps the diameter in centimetres while the item takes metres: 1.2 is named
        // "K1.2" and stored as 0.012.
        CString naziv;
        naziv.Format(L"K%g", d);
        COblikovanjeArmatureItem oa(naziv, d / 100, standard.GetPoduznaGustinaArmature(celik, d));
        double l = 0, r = 0;
        Kuka(standard, celik, d, 0, l, r);
        oa.SetL1(l);
        oa.SetR1(r);
        oa.SetR2(2 * standard.GetRadijusSavijanja(celik, d, 0) / 100);
        Kuka(standard, celik, d, 1, l, r);
        oa.SetL2(l);
        oa.SetR3(r);
        oa.SetAlfa(UgaoKuke(standard, celik, d, 0));
        oa.SetAlfa_u(UgaoKuke(standard, celik, d, 1));
        item.m_oaiArr.Add(oa);
    }
    return item;
}

void CKonvertorPropisa::Napravi(const ClStandard& standard, const CPropis& propis,
                                const std::vector<int>* izbor, EPraviloOblArm pravilo)
{
    m_naziviStarih.clear();
    m_indeksi.clear();
    m_stavke.clear();
    m_nPravilo = pravilo;
    const int brojCelika = (int)standard.GetCelici().size();
    const int brojNovih = (int)propis.m_celikItemArr.GetSize();
    m_prviCelik = brojNovih > 0 ? propis.m_celikItemArr[0].GetNaziv() : CString();
    for (int i = 0; i < brojCelika; ++i)
    {
        const CCelikItem item = NapraviCelik(standard, i);
        m_indeksi[item.GetNaziv()] = i;
        m_naziviStarih.push_back(item.GetNaziv());
        // A choice outside the regulation's steels (a damaged or short list) keeps the
        // automatic mapping of that steel.
        const int izabran = izbor && i < (int)izbor->size() ? (*izbor)[i] : -1;
        // With three steels in the regulation the choices 0 to 2 are taken, and -1 or 3 goes on to
        // the similarity search. When that finds nothing an empty name is stored, so that m_stavke
        // keeps one entry per legacy steel and the indices stay in step.
        if (izabran >= 0 && izabran < brojNovih)
            m_stavke.push_back(propis.m_celikItemArr[izabran].GetNaziv());
        else if (const CCelikItem* najslicniji = propis.NajslicnijiCelik(item))
            m_stavke.push_back(najslicniji->GetNaziv());
        else
            m_stavke.push_back(CString());
    }
    m_bNapravljen = true;
}

CString CKonvertorPropisa::DajCelik(int celik) const
{
    if (!ImaCelik(celik)) return m_prviCelik;
    const auto it = m_indeksi.find(m_naziviStarih[celik]);
    return it != m_indeksi.end() ? m_stavke[it->second] : m_naziviStarih[celik];
}

CString CKonvertorPropisa::DajOblArm(int celik, double precnik) const
{
    CString naziv = m_prviCelik;
    if (ImaCelik(celik))
    {
        const auto it = m_indeksi.find(m_naziviStarih[celik]);
        naziv = m_stavke[it != m_indeksi.end() ? it->second : 0];
    }
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* pDoc = CDokument::getR(mgr);
    if (!pDoc) gfnAssertFailed("pDoc", "Convert\\KonvertorPropisa", __LINE__);
    CString oblArm;
    if (const CCelikItem* item = pDoc->GetPropis().GetCelik(naziv))
    {
        // The search item carries just the diameter, in metres; the stored rule decides which
        // shaping item counts as nearest to it.
        COblikovanjeArmatureItem trazeni;
        trazeni.SetPrecnik(precnik * 0.01);
        if (const COblikovanjeArmatureItem* oa = item->NajslicnijiOblArm(trazeni, m_nPravilo))
            oblArm = oa->GetNaziv();
    }
    // The name is already copied into oblArm, so no pointer into the document is used after the
    // close.
    mgr.closeobj(pDoc);
    return oblArm;
}
