// One bar line of a whole beam section: the rows of bars along one stirrup leg, how its row ends
// depend on neighbouring lines, which corners it owns, its twin and side group, and the leg.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"

class CDodelaPozicija;
class CDuz2d;
class CSegment2d;
class CTacka;
class CTacka2d;
class CToler;

class CMDSECTIONS_API CLinijaArm
{
public:
    enum EFlag
    {
        F_POCETAK_OD_POCETKA = 0x1,
        F_POCETAK_ZAVISAN = 0x2,
        F_KRAJ_OD_POCETKA = 0x4,
        F_KRAJ_ZAVISAN = 0x8,
        F_UNUTRA_PLUS = 0x10,
        F_REDOVI_IZMENLJIVI = 0x20,
        F_VLASNIK_POCETKA = 0x40,
        F_VLASNIK_KRAJA = 0x80,
        F_SMER_SABLONA = 0x100,
    };

    CLinijaArm() = default;
    CLinijaArm(CLinijaArm const& l);
    CLinijaArm& operator=(CLinijaArm const& l);
    ~CLinijaArm();

    // Rows, spacing, bars per row, the segment and the legs' geometry are not compared.
    bool operator==(CLinijaArm const& l) const;
    bool operator!=(CLinijaArm const& l) const { return !(*this == l); }

    int GetRedova() const { return m_nRedova; }
    double GetRazmakRedova() const { return m_dRazmakRedova; }
    int GetSipkiURedu() const { return m_nSipkiURedu; }
    int GetZavisnaPocetak() const { return m_nZavisnaPocetak; }
    int GetZavisnaKraj() const { return m_nZavisnaKraj; }
    int GetKrsticPocetka() const { return m_nKrsticPocetka; }
    int GetKrsticKraja() const { return m_nKrsticKraja; }
    int GetSimetricna() const { return m_nSimetricna; }
    int GetGrupa() const { return m_nGrupa; }
    int GetFlags() const { return m_nFlags; }
    bool PocetakOdPocetka() const { return Flag(F_POCETAK_OD_POCETKA); }
    bool PocetakZavisan() const { return Flag(F_POCETAK_ZAVISAN); }
    bool KrajOdPocetka() const { return Flag(F_KRAJ_OD_POCETKA); }
    bool KrajZavisan() const { return Flag(F_KRAJ_ZAVISAN); }
    bool UnutraPlus() const { return Flag(F_UNUTRA_PLUS); }
    bool RedoviIzmenljivi() const { return Flag(F_REDOVI_IZMENLJIVI); }
    bool VlasnikPocetka() const { return Flag(F_VLASNIK_POCETKA); }
    bool VlasnikKraja() const { return Flag(F_VLASNIK_KRAJA); }
    bool SmerSablona() const { return Flag(F_SMER_SABLONA); }
    CSegment2d const* GetSegment() const { return m_pSegment; }
    CDuz2d const* GetKrakPre() const { return m_pKrakPre; }
    CDuz2d const* GetKrakPosle() const { return m_pKrakPosle; }

    // One row also clears the spacing.
    void SetRedova(int n);
    void SetRazmakRedova(double d) { m_dRazmakRedova = d; }
    void SetSipkiURedu(int n) { m_nSipkiURedu = n; }
    // The take-start flag is set only for an index of 0 or more.
    void SetZavisnaPocetak(int linija, bool odPocetka);
    void SetZavisnaKraj(int linija, bool odPocetka);
    void SetKrsticPocetka(int i) { m_nKrsticPocetka = i; }
    void SetKrsticKraja(int i) { m_nKrsticKraja = i; }
    void SetSimetricna(int i) { m_nSimetricna = i; }
    void SetGrupa(int g) { m_nGrupa = g; }
    void SetPocetakZavisan(bool b) { SetFlag(F_POCETAK_ZAVISAN, b); }
    void SetKrajZavisan(bool b) { SetFlag(F_KRAJ_ZAVISAN, b); }
    void SetUnutraPlus(bool b) { SetFlag(F_UNUTRA_PLUS, b); }
    void SetRedoviIzmenljivi(bool b) { SetFlag(F_REDOVI_IZMENLJIVI, b); }
    void SetVlasnikPocetka(bool b) { SetFlag(F_VLASNIK_POCETKA, b); }
    void SetVlasnikKraja(bool b) { SetFlag(F_VLASNIK_KRAJA, b); }
    void SetSmerSablona(bool b) { SetFlag(F_SMER_SABLONA, b); }
    // Appends the bars of this line (index linija): rows of bars spaced evenly between the
    // projections of s and e (the centres of its start and end bars), each row moved inwards;
    // the end bars of inner rows on the corners it owns or against the neighbouring legs. A
    // straight line returns in s and e the end bars of its last row. Unassigned places take
    // d0; ds is the stirrup diameter.
    void RasporediSipke(int linija, double ds, double d0, CTacka2d& s, CTacka2d& e, OCArray<CTacka>& tacke,
                        CArray<int, int>& kljucevi, CArray<double, double>& fi, CDodelaPozicija const& dodela,
                        CToler const& tol) const;

    // Each stores its own copy and deletes the one it replaces.
    void SetSegment(CSegment2d const& s);
    void SetKrakPre(CDuz2d const& d);
    void SetKrakPosle(CDuz2d const& d);

private:
    bool Flag(int f) const { return (m_nFlags & f) != 0; }
    void SetFlag(int f, bool b) { m_nFlags = b ? (m_nFlags | f) : (m_nFlags & ~f); }
    void Obrisi();

    int m_nRedova = 1;
    double m_dRazmakRedova = 0;
    int m_nSipkiURedu = 0;
    int m_nZavisnaPocetak = -1;
    int m_nZavisnaKraj = -1;
    int m_nFlags = F_UNUTRA_PLUS | F_REDOVI_IZMENLJIVI | F_SMER_SABLONA;
    int m_nKrsticPocetka = -1;
    int m_nKrsticKraja = -1;
    int m_nSimetricna = -1;
    int m_nGrupa = 0;
    CSegment2d* m_pSegment = nullptr;
    CDuz2d* m_pKrakPre = nullptr;
    CDuz2d* m_pKrakPosle = nullptr;
};
