// One way of cutting a stock sheet of the mesh cutting plan: the pieces as they lie on the
// stock sheet (x across its width B, y along its length L, drawing units from its corner), each
// with the index of its piece entry in its sheet type, and how many stock sheets are cut alike.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/areas/Povrsina2dSDuzimaSavijanja.h"

#include <utility>
#include <vector>

class ENTITYSTORE_API CTablaIsecenaNaParcad
{
public:
    CTablaIsecenaNaParcad() = default;
    CTablaIsecenaNaParcad(const CTablaIsecenaNaParcad&) = default;
    CTablaIsecenaNaParcad& operator=(const CTablaIsecenaNaParcad&) = default;
    // The pieces change hands without a copy.
    CTablaIsecenaNaParcad(CTablaIsecenaNaParcad&& t) noexcept
        : m_nBrojTabli(t.m_nBrojTabli), m_idovi(std::move(t.m_idovi)), m_bPrevelikoParce(t.m_bPrevelikoParce)
    {
        m_parcad.Swap(t.m_parcad);
    }
    CTablaIsecenaNaParcad& operator=(CTablaIsecenaNaParcad&& t) noexcept
    {
        m_nBrojTabli = t.m_nBrojTabli;
        m_parcad.Swap(t.m_parcad);
        m_idovi.swap(t.m_idovi);
        m_bPrevelikoParce = t.m_bPrevelikoParce;
        return *this;
    }
    int GetBrojTabli() const { return m_nBrojTabli; }
    void SetBrojTabli(int broj) { m_nBrojTabli = broj; }
    const OCArray<CPovrsina2dSDuzimaSavijanja>& DajNizIsecenihParcadi() const { return m_parcad; }
    const std::vector<int>& DajNizIdovaIsecenihParcadi() const { return m_idovi; }
    // The piece as kept, to be moved into its place.
    CPovrsina2dSDuzimaSavijanja& DodajParce(const CPovrsina2dSDuzimaSavijanja& parce, int id)
    {
        m_idovi.push_back(id);
        return m_parcad[m_parcad.Add(parce)];
    }
    // Room for n pieces at once, each then set by PostaviParce and so copied only once.
    void PostaviBrojParcadi(int n)
    {
        m_parcad.SetSize(n);
        m_idovi.assign(n, 0);
    }
    CPovrsina2dSDuzimaSavijanja& PostaviParce(int k, const CPovrsina2dSDuzimaSavijanja& parce, int id)
    {
        m_idovi[k] = id;
        return m_parcad[k] = parce;
    }
    CPovrsina2dSDuzimaSavijanja& PostaviParce(int k, CPovrsina2dSDuzimaSavijanja&& parce, int id)
    {
        m_idovi[k] = id;
        return m_parcad[k] = std::move(parce);
    }
    // A piece larger than the stock sheet, given a stock sheet of its own.
    bool GetPrevelikoParce() const { return m_bPrevelikoParce; }
    void SetPrevelikoParce(bool preveliko) { m_bPrevelikoParce = preveliko; }

private:
    int m_nBrojTabli = 1;
    OCArray<CPovrsina2dSDuzimaSavijanja> m_parcad;
    std::vector<int> m_idovi;
    bool m_bPrevelikoParce = false;
};
