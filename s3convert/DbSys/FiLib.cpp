/*
 * Holds bar diameters and masses per standard and grade, filled from file bytes or from
 * ClStandard, and works out masses for diameters it does not list. GetFi is the entry that loads
 * on first use; the other lookups work on whatever is held at the time. A missing diameter goes
 * through GetMass, which sorts and interpolates, and then AddFi, so a later request normally finds
 * the record. Lookups turn standard -1 into a real number through the application record before
 * comparing.
 */
#include "s3convert/DbSys/FiLib.h"

#include "host/Arx.h"
#include "os/CodePage.h"
#include "s3convert/DbSys/AnsiString.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/ClStandard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>

ClFiLib gFiLib;

ClFi::ClFi(const wchar_t* name, double diameter, double mass) : m_dPrecnik(diameter), m_dMasa(mass)
{
    // wcsncpy writes no terminator when the name has 16 characters or more, hence the explicit one
    // in the 17th place. A null name becomes an empty one.
    std::wcsncpy(m_Naziv, name ? name : L"", 16);
    m_Naziv[16] = L'\0';
}

ClFi ClFi::OfDiameter(double diameter, double mass)
{
    wchar_t naziv[64];
    // The name is rounded to whole millimetres, so 1.2 and 1.24 both give "12" and count as the
    // same in IsSame.
    std::swprintf(naziv, 64, L"%.0f", diameter * 10);
    return ClFi(naziv, diameter, mass);
}

bool ClFi::IsSame(const ClFi& other) const
{
    return m_dPrecnik == other.m_dPrecnik || std::wcscmp(m_Naziv, other.m_Naziv) == 0;
}

Acad::ErrorStatus ClFi::dwgOutFields(AcDbDwgFiler* filer) const
{
    WriteAnsiString(filer, m_Naziv, 16);
    filer->writeDouble(m_dPrecnik);
    filer->writeDouble(m_dMasa);
    return filer->filerStatus();
}

Acad::ErrorStatus ClFi::dwgInFields(AcDbDwgFiler* filer)
{
    // Reading goes into a temporary, so a failed read leaves this record unchanged.
    ClFi procitan;
    if (Acad::ErrorStatus es = ReadAnsiString(filer, procitan.m_Naziv, 16)) return es;
    filer->readDouble(&procitan.m_dPrecnik);
    filer->readDouble(&procitan.m_dMasa);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    *this = procitan;
    return Acad::eOk;
}

bool ClFi::Read(const uint8_t*& p, const uint8_t* end)
{
    // The record is 32 bytes of name (16 units of two bytes), then two doubles of 8 bytes each.
    // Checking the whole length first means p never stops inside a record.
    if (end - p < 48) return false;
    std::u16string jedinice;
    for (int i = 0; i < 16; ++i)
    {
        // The low byte comes first: bytes 0x31 0x00 give "1". A zero unit ends the name, and a
        // name that fills all 16 units has none.
        const char16_t u = (char16_t)(p[2 * i] | (p[2 * i + 1] << 8));
        if (u == 0) break;
        jedinice += u;
    }
    const std::wstring naziv = os::Utf16ToWide(jedinice);
    std::wcsncpy(m_Naziv, naziv.c_str(), 16);
    m_Naziv[16] = L'\0';
    std::memcpy(&m_dPrecnik, p + 32, 8);
    std::memcpy(&m_dMasa, p + 40, 8);
    p += 48;
    return true;
}

void ClFiLib::IzTabela()
{
    for (int s = 0; s <= 8; ++s)
    {
        // A standard already held is skipped, so the same loop builds an empty library whole and
        // fills only the gaps of one read from a damaged file.
        if (std::any_of(m_Standardi.begin(), m_Standardi.end(),
                        [s](const ClFiLib_Std& e) { return e.m_nStandard == s; }))
            continue;
        ClStandard standard;
        standard.SetStandard(s);
        ClFiLib_Std unos;
        unos.m_nStandard = s;
        for (int g = 0; g < (int)standard.GetCelici().size(); ++g)
        {
            ClFiLib_VA celik;
            celik.m_nCelik = g;
            std::vector<double> precnici;
            standard.GetPrecnici(g, precnici);
            for (double d : precnici)
                celik.m_Fi.push_back(ClFi::OfDiameter(d, standard.GetPoduznaGustinaArmature(g, d)));
            unos.m_Celici.push_back(celik);
        }
        m_Standardi.push_back(unos);
    }
}

void ClFiLib::LoadFrom(const std::string& bytes, const wchar_t* fileName)
{
    m_Standardi.clear();
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
    const uint8_t* const end = p + bytes.size();
    // Takes four bytes and moves p, or answers false and leaves both p and the target alone.
    auto int32 = [&](int& v)
    {
        if (end - p < 4) return false;
        int32_t x = 0;
        std::memcpy(&x, p, 4);
        p += 4;
        v = x;
        return true;
    };
    bool ostecen = false;
    while (p < end && !ostecen)
    {
        // A standard is a byte with its number of grades and a 4-byte number. Each grade follows
        // as a byte with its number of diameters, a 4-byte number and the 48-byte records. One
        // standard with one grade of two diameters takes 1 + 4 + 1 + 4 + 96 = 106 bytes.
        const int brojCelika = *p++;
        ClFiLib_Std standard;
        if (!int32(standard.m_nStandard))
        {
            ostecen = true;
            break;
        }
        for (int i = 0; i < brojCelika && !ostecen; ++i)
        {
            ClFiLib_VA celik;
            // -1 marks a missing byte, because 0 is a valid number of diameters.
            const int brojFi = p < end ? *p++ : -1;
            if (brojFi < 0 || !int32(celik.m_nCelik))
            {
                ostecen = true;
                break;
            }
            for (int j = 0; j < brojFi; ++j)
            {
                ClFi fi;
                if (!fi.Read(p, end))
                {
                    ostecen = true;
                    break;
                }
                celik.m_Fi.push_back(fi);
            }
            // A grade cut off among its records is kept with those read before the cut. One whose
            // own header is cut off leaves the loop earlier and is not added.
            standard.m_Celici.push_back(celik);
        }
        m_Standardi.push_back(standard);
    }
    if (ostecen)
    {
        acutPrintf(L"\n%s is damaged: what follows the damage comes from the standards' tables.\n", fileName);
        IzTabela();
    }
    // Set after damage as well, so GetFi does not read the file again.
    m_bUcitana = 1;
}

void ClFiLib::Load()
{
    // Loading starts afresh, so records added by AddFi are dropped.
    m_Standardi.clear();
    const char* folder = std::getenv("STV_LEGACY_DATA");
    if (folder && *folder)
    {
        const std::string put = std::string(folder) + "/FiLib.dat";
        std::ifstream fajl(put, std::ios::binary);
        if (fajl)
        {
            const std::string bajtovi((std::istreambuf_iterator<char>(fajl)), {});
            LoadFrom(bajtovi, os::AnsiToWide(put).c_str());
            return;
        }
    }
    IzTabela();
    m_bUcitana = 1;
}

namespace
{
// Resolves -1 to the number in the application record, or 0 when that record cannot be opened.
// Other numbers pass unchanged.
int Standard(int standard)
{
    if (standard != -1) return standard;
    AcDbObject* o = nullptr;
    if (ClS3App::Open(o) != Acad::eOk) return 0;
    const int broj = static_cast<ClS3App*>(o)->m_Standard.GetStandard();
    o->close();
    return broj;
}
} // namespace

// The pointer leads into m_Standardi and holds only until those vectors change. The first entry
// with the standard's number decides, even when it lacks the grade.
ClFiLib_VA* ClFiLib::Celik(int standard, int grade)
{
    standard = Standard(standard);
    for (ClFiLib_Std& s : m_Standardi)
        if (s.m_nStandard == standard)
        {
            for (ClFiLib_VA& g : s.m_Celici)
                if (g.m_nCelik == grade) return &g;
            return nullptr;
        }
    return nullptr;
}

// Orders the records in place. Like Celik, it deals with the first entry of the standard and then
// stops.
void ClFiLib::Sort(int standard, int grade)
{
    standard = Standard(standard);
    for (ClFiLib_Std& s : m_Standardi)
    {
        if (s.m_nStandard != standard) continue;
        for (ClFiLib_VA& g : s.m_Celici)
            if (grade == -1 || g.m_nCelik == grade)
                for (size_t i = 0; i + 1 < g.m_Fi.size(); ++i)
                    for (size_t j = i + 1; j < g.m_Fi.size(); ++j)
                        if (g.m_Fi[i].GetDiameter() > g.m_Fi[j].GetDiameter())
                            std::swap(g.m_Fi[i], g.m_Fi[j]);
        return;
    }
}

double ClFiLib::GetMass(int standard, int grade, double diameter)
{
    // AddFi appends at the end whatever the diameter, so the order must be restored before
    // neighbours are looked for.
    Sort(standard, grade);
    const ClFiLib_VA* celik = Celik(standard, grade);
    if (!celik || celik->m_Fi.empty()) return 0.123;
    const std::vector<ClFi>& fi = celik->m_Fi;
    const size_t n = fi.size();
    if (n == 1) return fi[0].GetMass();
    size_t k = 0;
    while (k < n && fi[k].GetDiameter() < diameter)
        ++k;
    // l is the upper record of the pair used, moved inward at either end so that l - 1 and l both
    // exist. With diameters 0.8, 1.0, 1.2 and masses 0.4, 0.6, 0.9, a diameter of 1.1 gives l = 2
    // and 0.9 + 1.5 * (-0.1) = 0.75. For 1.4, k is 3, l stays 2 and the line is extended to 0.9 +
    // 1.5 * 0.2 = 1.2.
    const size_t l = k == 0 ? 1 : k == n ? n - 1 : k;
    const double d1 = fi[l - 1].GetDiameter(), m1 = fi[l - 1].GetMass();
    const double d2 = fi[l].GetDiameter(), m2 = fi[l].GetMass();
    // Two records of one diameter: the second one's mass.
    if (m1 == m2 || d1 == d2) return m2;
    return m2 + (m1 - m2) / (d1 - d2) * (diameter - d2);
}

int ClFiLib::AddFi(int standard, int grade, const ClFi& fi)
{
    ClFiLib_VA* celik = Celik(standard, grade);
    if (!celik) return 0;
    for (const ClFi& f : celik->m_Fi)
        if (f.IsSame(fi)) return 0;
    celik->m_Fi.push_back(fi);
    return 1;
}

ClFi ClFiLib::GetFi(int standard, int grade, double diameter)
{
    if (!m_bUcitana) Load();
    if (const ClFiLib_VA* celik = Celik(standard, grade))
        for (const ClFi& f : celik->m_Fi)
            if (f.GetDiameter() == diameter) return f;
    // The diameter is compared exactly above, so any difference in the double leads here.
    const ClFi novi = ClFi::OfDiameter(diameter, GetMass(standard, grade, diameter));
    // The answer is not needed: when AddFi refuses, for instance 1.24 beside a record named "12",
    // the new record is still returned but not kept.
    AddFi(standard, grade, novi);
    return novi;
}
