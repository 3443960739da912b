// A block of column groups drawn with one storey layout: the storeys and levels of the layout,
// and the names and quantities of the groups it stands for.
#pragma once

#include "elementwizards/column/EtazniStub.h"
#include "elementwizards/framework/ObjectsAndLevels.h"
#include "coresvc/OCArray.h"
#include "classlib/CString.h"

#include <cstdint>
#include <vector>

class CWizardStub;
class CNizLokacije;

class CBlokEtaznihStubova : public CObjectsAndLevels<CEtazniStub>
{
public:
    CBlokEtaznihStubova() = default;
    CBlokEtaznihStubova(const CBlokEtaznihStubova& other) { *this = other; }
    // The layout, the wall flag and exactly the source's names and quantities.
    CBlokEtaznihStubova& operator=(const CBlokEtaznihStubova& other);

    // A block of the leader group red and of every group pointing to it, which are marked taken.
    void PostaviIzGrupe(int red, const CWizardStub& data, CNizLokacije& lokacije);
    // A block of the group red alone, marked taken.
    void PostaviIzReda(int red, const CWizardStub& data, CNizLokacije& lokacije);
    // The sum of the quantities.
    int UkupnaKolicina() const;
    // The names, then "%d kom" of the total.
    void DajOznake(OCArray<CString>& oznake) const;

    OCArray<CString> m_aNazivi;
    OCArray<int> m_aKolicine;
    uint8_t m_bUZidu = 0;
};

class CWizardStub;

// The storeys of a group: one between each two levels that has its record.
int BrojEtazaGrupe(const CObjectsAndLevels<CEtazniStub>& grupa);

// One entry of the location grid: the leader group and its entry, or a mark (first = second):
// -1 not grouped, -2 leader of equal groups, -3 taken into a block; third 1 when the entry points
// to another group or is taken.
struct CLokacija
{
    int first = -1, second = -1, third = 0;
};

// The location grid: a row per column group with one entry more than its levels.
class CNizLokacije
{
public:
    using CStubLokacije = std::vector<CLokacija>;

    // One row per group of the data, every entry (-1, -1, 0).
    void Napuni(const CWizardStub& data);
    // A row or column outside the grid is an invalid argument.
    CLokacija DajLokaciju(int red, int kolona) const;
    void PostaviLokaciju(int red, int kolona, const CLokacija& lokacija);
    int BrojRedova() const { return static_cast<int>(m_redovi.size()); }

private:
    std::vector<CStubLokacije> m_redovi;
};

// Marks the groups equal storey by storey (storey heights within the default tolerance, equal
// storey records; with porediKolicine also equal quantities): the first of them leads (-2), the
// others point to it.
void GrupisiEtazneStubove(const CWizardStub& data, int porediKolicine, CNizLokacije& lokacije);

// The group blocks (a leader with the groups equal to it, the leader's name first) and the single
// blocks of the data, in its order; a group without storeys makes no block.
void NapraviBlokove(const CWizardStub& data, CNizLokacije& lokacije, std::vector<CBlokEtaznihStubova>& grupni,
                    std::vector<CBlokEtaznihStubova>& pojedinacni);
