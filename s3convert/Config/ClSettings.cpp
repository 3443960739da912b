/*
 * Keeps one settings record for the module and derives colours, text heights and text styles from
 * it. The methods share the record through Podaci. CreateTextStyles carries its fonts and heights
 * into a drawing, and RefreshHeights brings two heights back from the working drawing. SetFont has
 * to come before CreateTextStyles to have an effect there, as a style the drawing already has is
 * skipped.
 */
#include "s3convert/Config/ClSettings.h"

#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "s3convert/Config/LegacyCheck.h"

#include <cstdint>
#include <string>

// The heights are in two units: TS1 and TS2 hold tenths (2.0 stands for 0.2), TS3 and TS4 hold
// whole points that Tacke converts.
struct ClSettings::SPodaci
{
    int32_t m_nOznaka = 19991027;
    int32_t m_boje[12] = {5, 4, 6, 4, 5, 100, 200, 7, 2, 7, 7, 8};
    int32_t m_nGripVrednost = 0;
    std::wstring m_szFontTS1 = L"Arial";
    double m_dVisinaTS1 = 2.0;
    int32_t m_bBoldTS1 = 0, m_bItalicTS1 = 0;
    std::wstring m_szFontTS2 = L"Arial";
    double m_dVisinaTS2 = 2.0;
    int32_t m_bBoldTS2 = 0, m_bItalicTS2 = 0;
    std::wstring m_szFontTS3 = L"Arial";
    int32_t m_nTackeTS3 = 5;
    int32_t m_bBoldTS3 = 0, m_bItalicTS3 = 0;
    std::wstring m_szFontTS4 = L"Arial";
    int32_t m_nTackeTS4 = 8;
    int32_t m_bBoldTS4 = 0, m_bItalicTS4 = 0;
    DrawingScaleSource m_pRazmera = nullptr;
};

ClSettings::SPodaci& ClSettings::Podaci()
{
    static SPodaci podaci;
    return podaci;
}

void ClSettings::Reset()
{
    // The scale source is set from outside and is no built-in value, so it is carried over the
    // reset; otherwise the scale would fall back to 1.
    const DrawingScaleSource razmera = Podaci().m_pRazmera;
    Podaci() = SPodaci();
    Podaci().m_pRazmera = razmera;
}

int ClSettings::GetValue(int kind, int subKind)
{
    // Must come before the lookup, since m_boje has 12 entries.
    if (kind < 0 || kind > 11) return 8;
    if (subKind == 0) return Podaci().m_boje[kind];
    if (subKind == 1) return kind == 7 ? 255 : 6;
    // Kinds 0 to 4 and 11 drop through to 8: GetValue(5, 3) is 3, GetValue(7, 3) is 255,
    // GetValue(11, 3) is 8.
    if (subKind == 3)
    {
        if (kind == 5 || kind == 6) return 3;
        if (kind >= 7 && kind <= 10) return 255;
    }
    return 8;
}

double ClSettings::ScaleTextHeight(double factor)
{
    return Podaci().m_dVisinaTS2 / 10.0 * factor;
}

namespace
{
double Tacke(int tacke)
{
    // A point is 1/72 inch and an inch 2.54 cm, so 5 points give 5 * 2.54 / 72, about 0.1764.
    return tacke * 2.54 / 72.0;
}
} // namespace

double ClSettings::GetTS3Height()
{
    return Tacke(Podaci().m_nTackeTS3);
}

double ClSettings::GetTS4Height()
{
    return Tacke(Podaci().m_nTackeTS4);
}

int ClSettings::GetGripVrednost()
{
    return Podaci().m_nGripVrednost;
}

void ClSettings::SetGripVrednost(int v)
{
    Podaci().m_nGripVrednost = v;
}

bool ClSettings::SetFont(const wchar_t* style, const wchar_t* font)
{
    const std::wstring ime = style ? style : L"";
    // The order carries the numbering: index 0 answers to "S3TS1", index 3 to "S3TS4". A null
    // style has become an empty name and matches none.
    std::wstring* polja[] = {&Podaci().m_szFontTS1, &Podaci().m_szFontTS2, &Podaci().m_szFontTS3,
                             &Podaci().m_szFontTS4};
    for (int i = 0; i < 4; ++i)
        if (ime == L"S3TS" + std::to_wstring(i + 1))
        {
            *polja[i] = font ? font : L"";
            return true;
        }
    return false;
}

void ClSettings::SetDrawingScaleSource(DrawingScaleSource source)
{
    Podaci().m_pRazmera = source;
}

namespace
{
const wchar_t kIzvor[] = L"Config\\Settings";

// The size of the style of that name into visina (in tenths), when the table has it.
bool UzmiVisinu(const AcDbTextStyleTable& tabela, const wchar_t* ime, double& visina)
{
    AcDbObjectId id;
    // A missing style counts as success and leaves visina alone; false is kept for a record that
    // does not open.
    if (tabela.getAt(ime, id) != Acad::eOk) return true;
    AcDbTextStyleTableRecord* zapis = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(zapis, id, AcDb::kForRead))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return false;
    }
    visina = zapis->textSize() * 10.0;
    zapis->close();
    return true;
}
} // namespace

double ClSettings::RefreshHeights()
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* tabela = nullptr;
    if (!db) return Podaci().m_dVisinaTS2;
    if (Acad::ErrorStatus es = db->getTextStyleTable(tabela, AcDb::kForRead))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return Podaci().m_dVisinaTS2;
    }
    // The heights go straight into the settings record. If "S3TS2" does not open, "S3TS1" is not
    // tried and both keep their old values.
    if (UzmiVisinu(*tabela, L"S3TS2", Podaci().m_dVisinaTS2))
        UzmiVisinu(*tabela, L"S3TS1", Podaci().m_dVisinaTS1);
    tabela->close();
    return Podaci().m_dVisinaTS2;
}

double ClSettings::GetScaledTextHeight()
{
    const DrawingScaleSource razmera = Podaci().m_pRazmera;
    const double visina = RefreshHeights();
    // The 0.1 undoes the tenths: 3.5 at scale 50 gives 3.5 * 50 * 0.1 = 17.5.
    return visina * (razmera ? razmera(nullptr) : 1.0) * 0.1;
}

namespace
{
struct SStil
{
    const wchar_t* ime;
    const std::wstring& font;
    int32_t bold, italic;
    int charset;
    double visina;
};

// A font name that ends in upper-case ".SHX" names a font file without its extension.
bool JeShx(const std::wstring& font)
{
    // The length test comes first because size() - 4 would wrap round on a shorter name.
    return font.size() >= 4 && font.compare(font.size() - 4, 4, L".SHX") == 0;
}
} // namespace

Acad::ErrorStatus ClSettings::CreateTextStyles(AcDbDatabase* db)
{
    if (!db) db = acdbHostApplicationServices()->workingDatabase();
    if (!db) return Acad::eNoDatabase;
    const SPodaci& p = Podaci();
    const SStil stilovi[] = {
        {L"S3TS2", p.m_szFontTS2, p.m_bBoldTS2, p.m_bItalicTS2, 1, p.m_dVisinaTS2 / 10.0},
        {L"S3TS1", p.m_szFontTS1, p.m_bBoldTS1, p.m_bItalicTS1, 1, p.m_dVisinaTS1 / 10.0},
        {L"S3TS3", p.m_szFontTS3, p.m_bBoldTS3, p.m_bItalicTS3, 204, GetTS3Height()},
        {L"S3TS4", p.m_szFontTS4, p.m_bBoldTS4, p.m_bItalicTS4, 204, GetTS4Height()},
    };
    AcDbTextStyleTable* tabela = nullptr;
    if (Acad::ErrorStatus es = db->getTextStyleTable(tabela, AcDb::kForRead))
    {
        LegacyHostCallFailed(kIzvor, __LINE__, es);
        return es;
    }
    Acad::ErrorStatus ishod = Acad::eOk;
    for (const SStil& s : stilovi)
    {
        if (tabela->has(s.ime)) continue;
        auto* zapis = new AcDbTextStyleTableRecord;
        zapis->setName(s.ime);
        // A font file takes just its name, "ROMANS" from "ROMANS.SHX"; bold, italic and charset
        // matter to the typeface branch alone.
        if (JeShx(s.font))
            zapis->setFileName(s.font.substr(0, s.font.size() - 4).c_str());
        else
            zapis->setFont(s.font.c_str(), s.bold != 0, s.italic != 0, s.charset, 0);
        zapis->setTextSize(s.visina);
        // The table is raised to writing just for the add, so a drawing with all four styles is
        // not opened for writing here.
        Acad::ErrorStatus es = tabela->upgradeOpen();
        if (es == Acad::eOk) es = tabela->add(zapis);
        tabela->downgradeOpen();
        if (es != Acad::eOk)
        {
            // The table did not take the record, so it is still owned here; after a successful add
            // it is closed instead.
            delete zapis;
            LegacyHostCallFailed(kIzvor, __LINE__, es);
            ishod = es;
            break;
        }
        zapis->close();
    }
    tabela->close();
    return ishod;
}
