// The shape of the transverse bars of a footing: one of a few schematic shapes, its heights and
// hook lengths (metres) and the hook kind at each end. Bars store the shape kind itself, stirrups
// the index of their picture, which maps to a kind. Both store the same record of version 1 (its
// 2005 layout the same).
#pragma once

#include "coresvc/FilerUser.h"

// Shape kinds of the sketch.
enum ETipOblikaSipke : int
{
    etoPrava = 0,              // straight bar
    etoU = 1,                  // U open towards the normal
    etoZatvoren = 2,           // closed rectangle
    etoZatvorenSPreklopom = 3, // closed rectangle, the closing side doubled
    etoUSKukama = 4,           // U with a hook of length l at the top of each leg
    etoUSDveKuke = 5,          // U with hooks of lengths l1 and l2
    etoBroj = 6
};

// Hook kind at a bar end: 0 free end, 1 hook, 2 hook turned the other way.
constexpr int kBrojVrstaKuke = 3;

class APodaciOblikSipke
{
public:
    // Which dimensions the kind uses, in the order h1, l1, h2, l2.
    virtual void GetKoriscenjeMera(bool (&koristi)[4]) const = 0;
    virtual int GetTipOblika() const = 0;
    // Stores the value only; the concrete records also set the flags that follow from it.
    virtual void SetTipOblika(int tip) { m_nTip = tip; }

    // The flags of GetKoriscenjeMera for a shape kind.
    static void KoriscenjeMera(int tip, bool (&koristi)[4]);

    bool m_bKaoUzengija = false;
    // Both true exactly when the kind is the straight bar.
    bool m_bKraj1 = false;
    bool m_bKraj2 = false;
    int m_eKukaPocetak = 1;
    int m_eKukaKraj = 1;
    double m_dH1 = 0.0;
    // Kept and edited; no shape uses it.
    double m_dH2 = 0.0;
    double m_dL1 = 0.0;
    double m_dL2 = 0.0;
    // The marked segments of the last sketch built (-1: none).
    int m_nSegment1 = -1;
    int m_nSegment2 = -1;
    // The shape kind (bars) or the picture index (stirrups).
    int m_nTip = 0;

protected:
    APodaciOblikSipke() = default;
    APodaciOblikSipke(const APodaciOblikSipke&) = default;
    APodaciOblikSipke& operator=(const APodaciOblikSipke&) = default;
    ~APodaciOblikSipke() = default;

    // The stored flags, hooks and dimensions equal exactly; kind and marks do not count.
    bool IstiOblik(const APodaciOblikSipke& o) const;
    void PostaviKrajeve(int tip) { m_bKraj1 = m_bKraj2 = tip == etoPrava; }
};

class CPodaciOblikSipke : public CFilerUser, public APodaciOblikSipke
{
public:
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // Refuses another version, a kind or picture outside 0..5, a hook kind outside 0..2 and a
    // mark that no sketch gives; the record then stays as it was.
    int FromFiler(AFiler& filer) override;

    void GetKoriscenjeMera(bool (&koristi)[4]) const override;
    int GetTipOblika() const override { return m_nTip; }
    // The closed kinds are bent as stirrups.
    void SetTipOblika(int tip) override;

    bool operator==(const CPodaciOblikSipke& o) const { return this == &o || IstiOblik(o); }
};

class CPodaciOblikUzengije : public CFilerUser, public APodaciOblikSipke
{
public:
    CPodaciOblikUzengije() { m_bKaoUzengija = true; }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    void GetKoriscenjeMera(bool (&koristi)[4]) const override;
    int GetTipOblika() const override { return TipOblikaIzIndeksa(m_nTip); }
    void SetTipOblika(int indeks) override;

    // The kind of stirrup picture 0..5; any other index gives the straight bar.
    static int TipOblikaIzIndeksa(int indeks);
    // The legs the shape has, in the order h (h1), l (l1), h2, l2: the U and the closed kinds a
    // height, the hooked U a hook as well, the U with two hooks both; h2 never.
    void GetKrakovi(bool (&krakovi)[4]) const;

    bool operator==(const CPodaciOblikUzengije& o) const { return this == &o || IstiOblik(o); }
};
