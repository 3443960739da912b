// The output side of the section engine: the section entities made from the arranged rows,
// placed by the user or handed to the caller, and the bar points of a preview.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/PodaciPojedinacnogPreseka.h"
#include "cmdsections/PoprecniPresekJig.h"
#include "cmdsections/engine/ObrisiNapravljene.h"
#include "cmdsections/engine/PodaciTackeZaCrtanje.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

void CPravac::GetTackePoPozicijah(OCArray<CId>& pozicije, CArray<int>& brojevi, OCArray<CTacka>& tacke,
                                  CArray<int>& skupine)
{
    pozicije.RemoveAll();
    brojevi.RemoveAll();
    tacke.RemoveAll();
    skupine.RemoveAll();
    for (int i = m_nizPodatakaTacaka.GetSize() - 1; i >= 0; --i)
        if (m_nizPodatakaTacaka[i].m_nSipka == -1) m_nizPodatakaTacaka.RemoveAt(i);

    // The places of each position in row order, positions in the order they first appear.
    std::map<CId, int> redPozicije;
    std::vector<std::vector<int>> mesta;
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < m_nizPodatakaTacaka.GetSize(); ++i)
    {
        const CId& sipka = m_nizSipki[m_nizPodatakaTacaka[i].m_nSipka];
        const S4Entity* e = sipka.IsNull() ? nullptr : mgr.getentR(sipka);
        const CId pozicija = e ? e->GetParent() : CId();
        if (e) mgr.closeent(e);
        const auto [it, nova] = redPozicije.emplace(pozicija, static_cast<int>(mesta.size()));
        if (nova)
        {
            mesta.emplace_back();
            pozicije.Add(pozicija);
        }
        mesta[it->second].push_back(i);
    }
    for (const std::vector<int>& m : mesta)
    {
        brojevi.Add(static_cast<int>(m.size()));
        for (int i : m)
        {
            tacke.Add(m_nizPodatakaTacaka[i].DajTacku());
            skupine.Add(m_nizPodatakaTacaka[i].DajIndeksSkupine());
        }
    }
}

namespace
{
struct SUlaz
{
    CId pozicija;
    CTacka tacka;
    int skupina;
};

// The bar points of every row, highest row first, each row by position.
std::vector<SUlaz> TackePoPozicijama(OCArray<CPravac>& redovi)
{
    std::vector<SUlaz> ulazi;
    OCArray<CId> pozicije;
    CArray<int> brojevi, skupine;
    OCArray<CTacka> tacke;
    for (int r = redovi.GetSize() - 1; r >= 0; --r)
    {
        redovi[r].GetTackePoPozicijah(pozicije, brojevi, tacke, skupine);
        for (int k = 0, j = 0; k < pozicije.GetSize(); ++k)
            for (int n = 0; n < brojevi[k]; ++n, ++j)
                ulazi.push_back({pozicije[k], tacke[j], skupine[j]});
    }
    return ulazi;
}

} // namespace

int CPreseciSipkiSaUzengijom::NapraviPreseke(const CTransform& t1, const CTransform& t2,
                                             ETipKotiranjaPoprecnogPreseka tip, int specifikacija,
                                             const CString& stil, OCArray<AcDbObjectId>& ids,
                                             const CToler& tol, int rasporedi)
{
    if (m_nizPravaca.IsEmpty()) return 0;
    if (rasporedi) Rasporedi(0, tol);
    CVektor normala = CVektor::zVektor;
    normala.Transformisi(t1);

    // Entries of one position and group make one section, in the order they first appear.
    const std::vector<SUlaz> ulazi = TackePoPozicijama(m_nizPravaca);
    std::map<std::pair<CId, int>, int> redPreseka;
    std::vector<OCArray<CTacka>> tackePreseka;
    std::vector<CId> pozicijePreseka;
    for (const SUlaz& u : ulazi)
    {
        const auto [it, nov] =
            redPreseka.emplace(std::make_pair(u.pozicija, u.skupina), static_cast<int>(tackePreseka.size()));
        if (nov)
        {
            tackePreseka.emplace_back();
            pozicijePreseka.push_back(u.pozicija);
        }
        CTacka t = u.tacka;
        t.Transformisi(t1);
        t.Transformisi(t2);
        tackePreseka[it->second].Add(t);
    }

    std::vector<std::unique_ptr<CPoprecniPresekJig>> jigovi;
    for (size_t i = 0; i < tackePreseka.size(); ++i)
    {
        CPodaciPojedinacnogPreseka podaci;
        podaci.m_strStilKotiranja = stil;
        podaci.m_idPozicije = pozicijePreseka[i];
        podaci.m_nTipKotiranja = tip;
        podaci.m_bSpecifikacija = specifikacija ? 1 : 0;
        podaci.m_dScaleFactor = t2.GetAcGeMatrix3d().scale();
        podaci.m_nStanjeStila = podaci.m_nStanjePozicije = podaci.m_nStanjeTipaKotiranja =
            podaci.m_nStanjeSpecifikacije = CPodaciPojedinacnogPreseka::esPoznat;
        auto jig = std::make_unique<CPoprecniPresekJig>(podaci);
        jig->PomeriPresek(&tackePreseka[i], &normala);
        jig->ImaPreseka();
        jigovi.push_back(std::move(jig));
    }

    ETipKotiranjaPoprecnogPreseka tekuci = tip;
    for (auto& jig : jigovi)
    {
        jig->SetTipKotiranja(tekuci);
        if (const int status = jig->Izvrsi())
        {
            ObrisiNapravljene(ids);
            return status;
        }
        tekuci = jig->Presek().GetTipKotiranja();
        const CId id = jig->GetPresekId();
        if (!id.IsNull()) ids.Add(id.GetObjectId());
    }
    return 0;
}

void CPreseciSipkiSaUzengijom::NapraviPresekeBezJiga(ETipKotiranjaPoprecnogPreseka tip, const CString& stil,
                                                     OCArray<CPoprecniPresek*>& preseci, const CToler& tol)
{
    preseci.RemoveAll();
    if (m_nizPravaca.IsEmpty()) return;
    Rasporedi(0, tol);
    OCArray<CId> pozicije;
    CArray<int> brojevi, skupine;
    OCArray<CTacka> tacke;
    for (int r = m_nizPravaca.GetSize() - 1; r >= 0; --r)
    {
        m_nizPravaca[r].GetTackePoPozicijah(pozicije, brojevi, tacke, skupine);
        for (int k = 0, j = 0; k < pozicije.GetSize(); ++k)
        {
            auto* presek = new CPoprecniPresek;
            presek->SetNormala(CVektor::zVektor);
            presek->SetStilKotiranja(stil);
            presek->SetSpecifikacija(0);
            presek->SetScaleFactor(1);
            presek->SetTipKotiranja(tip);
            presek->SetParent(pozicije[k]);
            for (int n = 0; n < brojevi[k]; ++n, ++j)
                presek->DodajPresek(tacke[j]);
            preseci.Add(presek);
        }
    }
}

void CPreseciSipkiSaUzengijom::NapraviPresekeZaDijalog(OCArray<CPodaciTackeZaCrtanje>& izlaz,
                                                       CArray<int>& pocetciRedova, const CToler& tol,
                                                       int rasporedi, int grupisanje)
{
    izlaz.RemoveAll();
    pocetciRedova.RemoveAll();
    if (m_nizPravaca.IsEmpty()) return;
    if (rasporedi) Rasporedi(grupisanje, tol);
    std::map<CId, double> precnici;
    OCArray<CTacka> tacke;
    OCArray<CId> pozicije;
    CArray<int> indeksi, skupine;
    for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
    {
        m_nizPravaca[r].DajTackeZaCrtanje(tacke, pozicije, indeksi, skupine, tol);
        pocetciRedova.Add(izlaz.GetSize());
        for (int i = 0; i < tacke.GetSize(); ++i)
        {
            auto it = precnici.find(pozicije[i]);
            if (it == precnici.end()) it = precnici.emplace(pozicije[i], GetFiPozicije(pozicije[i])).first;
            CPodaciTackeZaCrtanje t;
            t.m_tacka = tacke[i];
            t.m_idPozicije = pozicije[i];
            t.m_dPrecnik = it->second;
            t.m_nIndeksURedu = indeksi[i];
            t.m_nRed = r;
            t.m_nSkupina = skupine[i];
            izlaz.Add(t);
        }
    }
}
