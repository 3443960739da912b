#include "importcmds/exchange/ImportPylomar5.h"

#include "coresvc/Filer.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"

#include <utility>

using namespace CitanjeRazmene;

void CSkupIstihPodatakaMreze::Postavi(CString const& mreza, double precnik1, double precnik2, double razmak1,
                                      double razmak2, double ugao)
{
    m_strMreza = mreza;
    m_dPrecnik1 = precnik1;
    m_dPrecnik2 = precnik2;
    m_dRazmak1 = razmak1;
    m_dRazmak2 = razmak2;
    m_dUgao = ugao;
}

int CSkupIstihPodatakaMreze::Isti(CSkupIstihPodatakaMreze const& o) const
{
    const CToler& tol = CToler::gDefltTol;
    if (m_strMreza != o.m_strMreza) return 0;
    for (auto [a, b] : {std::pair{m_dPrecnik1, o.m_dPrecnik1}, std::pair{m_dPrecnik2, o.m_dPrecnik2},
                        std::pair{m_dRazmak1, o.m_dRazmak1}, std::pair{m_dRazmak2, o.m_dRazmak2},
                        std::pair{m_dUgao, o.m_dUgao}})
        if (CToler::Razliciti(a, b, tol)) return 0;
    return 1;
}

int CPodaciZaImport::UcitajFajl(CString path)
{
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.loadfile((const wchar_t*)path) != AFiler::rOk) return 0;
    if (filer.open(AFiler::omRead) != AFiler::rOk) return 0;
    int rezultat = FromFiler(filer);
    filer.close();
    return rezultat;
}

int CPodaciZaImport::FromFiler(AFiler& filer)
{
    if (Procitaj(filer))
    {
        NapraviSkupoveMreza();
        return 1;
    }
    Isprazni();
    return 0;
}

void CPodaciZaImport::Isprazni()
{
    m_nTip = 0;
    m_nRezervisano = 0;
    m_nizSegmenataOplate.RemoveAll();
    m_nizSipki.RemoveAll();
    m_bPosebanDrugiPrikaz = 0;
    m_bSidrenjeDrugogPrikaza = 0;
    m_nizSerijaUzengija.RemoveAll();
    m_gabaritPloce = CGabarit2d();
    m_nizOblasti.RemoveAll();
    m_bGornjaZona = m_bDonjaZona = m_bGornjaZonaMrezama = m_bDonjaZonaMrezama = 0;
    m_dZastitniSloj = m_dPrecnikPodeone = m_dRazmakPodeone = 0.0;
    m_bKolicineUSpecifikaciji = 0;
    m_nizSkupovaGornje.RemoveAll();
    m_nizSkupovaDonje.RemoveAll();
    m_nizSkupGornje.RemoveAll();
    m_nizSkupDonje.RemoveAll();
}

int CPodaciZaImport::Procitaj(AFiler& filer)
{
    CString komentar;
    if (!Int(filer, m_nRezervisano) || !Int(filer, m_nTip) ||
        ClTranslator::FromFiler(komentar, filer, gPyLang.GetCurrentCodePage()) != AFiler::rOk)
        return 0;
    switch (m_nTip)
    {
    case 0:
        return Niz(filer, m_nizSegmenataOplate, kMinSegment) && Int(filer, m_bPosebanDrugiPrikaz) &&
               Int(filer, m_bSidrenjeDrugogPrikaza) && Niz(filer, m_nizSipki, kMinSipka) &&
               Niz(filer, m_nizSerijaUzengija, kMinSerija);
    case 2:
        return Int(filer, m_bKolicineUSpecifikaciji) && Niz(filer, m_nizSegmenataOplate, kMinSegment) &&
               Niz(filer, m_nizSipki, kMinSipka) && Niz(filer, m_nizSerijaUzengija, kMinSerija);
    case 1:
    {
        // Each area is made exactly closed as soon as it is read.
        double neKoristi = 0.0;
        if (!m_gabaritPloce.FromFiler(filer) || !Niz(filer, m_nizSegmenataOplate, kMinSegment)) return 0;
        int n = 0;
        if (!Broj(filer, n, kMinOblast)) return 0;
        m_nizOblasti.SetSize(n);
        for (int i = 0; i < n; ++i)
        {
            if (!m_nizOblasti[i].FromFiler(filer)) return 0;
            m_nizOblasti[i].m_povrsina.IzjednaciIstaTemenaKontura();
        }
        return Int(filer, m_bGornjaZona) && Int(filer, m_bDonjaZona) && Int(filer, m_bGornjaZonaMrezama) &&
               Int(filer, m_bDonjaZonaMrezama) && Double(filer, m_dZastitniSloj) &&
               Double(filer, m_dPrecnikPodeone) && Double(filer, m_dRazmakPodeone) &&
               Double(filer, neKoristi);
    }
    default:
        return 1;
    }
}

void CPodaciZaImport::NapraviSkupoveMreza()
{
    m_nizSkupovaGornje.RemoveAll();
    m_nizSkupovaDonje.RemoveAll();
    const int n = m_nizOblasti.GetSize();
    m_nizSkupGornje.SetSize(n);
    m_nizSkupDonje.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        const CPodaciOblArm& o = m_nizOblasti[i];
        CSkupIstihPodatakaMreze kandidat;
        kandidat.Postavi(o.m_strMreza, o.m_dPrecnik1, o.m_dPrecnik2, o.m_dRazmak1, o.m_dRazmak2,
                         o.m_dUgao2 - o.m_dUgao1);
        const bool gornja = o.m_nZona == 0;
        CArray<CSkupIstihPodatakaMreze>& skupovi = gornja ? m_nizSkupovaGornje : m_nizSkupovaDonje;
        int j = 0;
        while (j < skupovi.GetSize() && !skupovi[j].Isti(kandidat))
            ++j;
        if (j == skupovi.GetSize())
        {
            kandidat.PostaviMrezu(gornja ? m_bGornjaZonaMrezama : m_bDonjaZonaMrezama);
            skupovi.Add(kandidat);
        }
        (gornja ? m_nizSkupGornje : m_nizSkupDonje)[i] = j;
        (gornja ? m_nizSkupDonje : m_nizSkupGornje)[i] = -1;
    }
}
