/*
 * Keeps the position, diameter, stirrup number and drawing serial for each bar place key. m_Mapa
 * turns a key into an index into four parallel arrays, and the indices run without gaps from 0 to
 * GetSize() - 1, so every change must keep the map and all four arrays in step. Ukloni closes the
 * gap in place, while UkloniRedove and Proveri gather the surviving keys and let Zadrzi rebuild
 * everything.
 */
#include "cmdsections/kernel/DodelaPozicija.h"

#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/kernel/KljucMesta.h"
#include "cmdsections/kernel/OplataPreseka.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <algorithm>
#include <utility>
#include <vector>

CDodelaPozicija::CDodelaPozicija(CDodelaPozicija const& d)
{
    *this = d;
}

CDodelaPozicija& CDodelaPozicija::operator=(CDodelaPozicija const& d)
{
    if (this == &d) return *this;
    m_Mapa.RemoveAll();
    POSITION p = d.m_Mapa.GetStartPosition();
    while (p)
    {
        int kljuc = 0, unos = 0;
        d.m_Mapa.GetNextAssoc(p, kljuc, unos);
        m_Mapa.SetAt(kljuc, unos);
    }
    m_aPozicije = d.m_aPozicije;
    m_aFi.Copy(d.m_aFi);
    m_aUzengija.Copy(d.m_aUzengija);
    m_aCrtez = d.m_aCrtez;
    return *this;
}

// For an unknown key the three outputs are left as they were.
bool CDodelaPozicija::Daj(int kljuc, CId& pozicija, double& fi, int& uzengija) const
{
    int unos = -1;
    if (!m_Mapa.Lookup(kljuc, unos)) return false;
    pozicija = m_aPozicije[unos];
    fi = m_aFi[unos];
    uzengija = m_aUzengija[unos];
    return true;
}

namespace
{
// 0 stands for an id without a database; Proveri drops entries with that serial.
uint64_t Crtez(CId const& id)
{
    AcDbDatabase const* db = id.database();
    return db ? db->serial() : 0;
}
} // namespace

void CDodelaPozicija::Postavi(int kljuc, CId const& pozicija, double fi, int uzengija)
{
    int unos = -1;
    if (m_Mapa.Lookup(kljuc, unos))
    {
        m_aPozicije[unos] = pozicija;
        m_aFi[unos] = fi;
        m_aUzengija[unos] = uzengija;
        // The serial is stored along with the id so that Proveri can later compare numbers without
        // asking the id for its database.
        m_aCrtez[unos] = Crtez(pozicija);
        return;
    }
    // Add returns the new entry's index, so the other three arrays must grow in the same call to
    // stay aligned.
    m_Mapa.SetAt(kljuc, m_aPozicije.Add(pozicija));
    m_aFi.Add(fi);
    m_aUzengija.Add(uzengija);
    m_aCrtez.push_back(Crtez(pozicija));
}

bool CDodelaPozicija::Ukloni(int kljuc)
{
    int unos = -1;
    if (!m_Mapa.Lookup(kljuc, unos)) return false;
    m_Mapa.RemoveKey(kljuc);
    m_aPozicije.RemoveAt(unos);
    m_aFi.RemoveAt(unos);
    m_aUzengija.RemoveAt(unos);
    m_aCrtez.erase(m_aCrtez.begin() + unos);
    // The shifts are collected first and written after the walk, so the map is not changed while
    // it is iterated. Removing entry 1 of 4 turns indices 2 and 3 into 1 and 2.
    std::vector<std::pair<int, int>> pomereni;
    POSITION p = m_Mapa.GetStartPosition();
    while (p)
    {
        int k = 0, u = 0;
        m_Mapa.GetNextAssoc(p, k, u);
        if (u > unos) pomereni.emplace_back(k, u - 1);
    }
    for (auto const& [k, u] : pomereni)
        m_Mapa.SetAt(k, u);
    return true;
}

// Inverts the map. Each index belongs to exactly one key, so every slot gets filled.
void CDodelaPozicija::KljuceviPoUnosima(CArray<int, int>& kljucevi) const
{
    kljucevi.SetSize(GetSize());
    POSITION p = m_Mapa.GetStartPosition();
    while (p)
    {
        int k = 0, u = 0;
        m_Mapa.GetNextAssoc(p, k, u);
        kljucevi[u] = k;
    }
}

// Keeps the entries of the given keys, listed in the order of their entries; the ids are only
// copied.
void CDodelaPozicija::Zadrzi(CArray<int, int> const& kljucevi)
{
    // Filling a fresh object renumbers the entries from 0 and keeps map and arrays aligned; keys
    // that are not found are skipped.
    CDodelaPozicija nova;
    for (int i = 0; i < kljucevi.GetSize(); ++i)
    {
        int u = -1;
        if (!m_Mapa.Lookup(kljucevi[i], u)) continue;
        nova.m_Mapa.SetAt(kljucevi[i], nova.m_aPozicije.Add(m_aPozicije[u]));
        nova.m_aFi.Add(m_aFi[u]);
        nova.m_aUzengija.Add(m_aUzengija[u]);
        nova.m_aCrtez.push_back(m_aCrtez[u]);
    }
    *this = nova;
}

void CDodelaPozicija::UkloniRedove(int linija, int prviRed)
{
    CArray<int, int> svi, ostaju;
    KljuceviPoUnosima(svi);
    for (int i = 0; i < svi.GetSize(); ++i)
    {
        int const k = svi[i];
        // Linija yields 0 to 255, so the argument is masked the same way and -1 would mean the
        // corner line. Corner keys have row 0, so they go only when prviRed is 0 or less.
        if (KljucMesta::Linija(k) != (linija & 0xFF) || KljucMesta::Red(k) < prviRed) ostaju.Add(k);
    }
    if (ostaju.GetSize() != svi.GetSize()) Zadrzi(ostaju);
}

void CDodelaPozicija::Proveri()
{
    uint64_t const crtez = acdbHostApplicationServices()->workingDatabaseSerial();
    CArray<int, int> svi, ostaju;
    KljuceviPoUnosima(svi);
    for (int i = 0; i < svi.GetSize(); ++i)
    {
        // svi[i] is the key of entry i, so the same i indexes the arrays.
        CId const& id = m_aPozicije[i];
        // The drawing first: an id of another drawing, perhaps closed, is never touched.
        if (crtez == 0 || m_aCrtez[i] != crtez || id.IsNull() || !OtvoriPozicijuSipke(id)) continue;
        ostaju.Add(svi[i]);
    }
    if (ostaju.GetSize() != svi.GetSize()) Zadrzi(ostaju);
    // Runs after Zadrzi because that renumbers the entries, and also when nothing was dropped,
    // since a position's diameter may have changed.
    for (int i = 0; i < m_aPozicije.GetSize(); ++i)
        m_aFi[i] = CPreseciSipkiSaUzengijom::GetFiPozicije(m_aPozicije[i]);
}

// The keys come in the map's order, not in that of the entries.
void CDodelaPozicija::KljuceviLinije(int linija, CArray<int, int>& kljucevi) const
{
    kljucevi.RemoveAll();
    POSITION p = m_Mapa.GetStartPosition();
    while (p)
    {
        int k = 0, u = 0;
        m_Mapa.GetNextAssoc(p, k, u);
        if (KljucMesta::Linija(k) == (linija & 0xFF)) kljucevi.Add(k);
    }
}

void CDodelaPozicija::Obrisi()
{
    m_Mapa.RemoveAll();
    m_aPozicije.RemoveAll();
    m_aFi.RemoveAll();
    m_aUzengija.RemoveAll();
    m_aCrtez.clear();
}
