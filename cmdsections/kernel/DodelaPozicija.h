// The bar positions assigned to the bar places of a whole section, by bar place key.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "cmdsections/CmdSectionsApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

#include <cstdint>
#include <vector>

class CMDSECTIONS_API CDodelaPozicija
{
public:
    CDodelaPozicija() = default;
    CDodelaPozicija(CDodelaPozicija const& d);
    CDodelaPozicija& operator=(CDodelaPozicija const& d);

    int GetSize() const { return m_aPozicije.GetSize(); }
    bool Daj(int kljuc, CId& pozicija, double& fi, int& uzengija) const;
    // Replaces the entry of the key or appends one.
    void Postavi(int kljuc, CId const& pozicija, double fi, int uzengija);
    // The entries after the removed one move down by one.
    bool Ukloni(int kljuc);
    // Drops the entries of the line from row prviRed on; corners only for line 255.
    void UkloniRedove(int linija, int prviRed);
    // Drops the entries whose position is no bar position of the working drawing, then takes
    // every remaining entry's diameter from its position. An entry's drawing is known by the
    // serial of its database, so an id of a drawing closed since is never touched.
    void Proveri();
    void KljuceviLinije(int linija, CArray<int, int>& kljucevi) const;
    void Obrisi();

private:
    // The keys in the order of their entries.
    void KljuceviPoUnosima(CArray<int, int>& kljucevi) const;
    void Zadrzi(CArray<int, int> const& kljucevi);

    CMap<int, int, int, int> m_Mapa{10};
    OCArray<CId> m_aPozicije;
    CArray<double, double> m_aFi;
    CArray<int, int> m_aUzengija;
    std::vector<uint64_t> m_aCrtez;
};
