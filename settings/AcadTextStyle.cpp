#include "settings/AcadTextStyle.h"
#include "settings/EntityDrawSettings.h"
#include "settings/SettingsDocumentInterface.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "host/AcGiTextStyle.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace
{
// The document fonts and the style values bound to them.
constexpr int kDokumentFontovi[4] = {13, 14, 19, 20};

int IndeksDokumentFonta(int stil)
{
    for (int i = 0; i < 4; ++i)
        if (kDokumentFontovi[i] == stil) return i;
    return -1;
}

epgFont& DokumentFont(int indeks)
{
    static std::array<epgFont, 4> fontovi;
    return fontovi[indeks];
}

std::array<CTextStyleReactor, kBrojStilovaTeksta>& Reaktori()
{
    static std::array<CTextStyleReactor, kBrojStilovaTeksta> reaktori =
        []<size_t... I>(std::index_sequence<I...>)
    {
        return std::array<CTextStyleReactor, kBrojStilovaTeksta>{CTextStyleReactor(ES4StilTeksta(I))...};
    }
    (std::make_index_sequence<kBrojStilovaTeksta>());
    return reaktori;
}

std::wstring Velika(const wchar_t* ime)
{
    std::wstring s = ime ? ime : L"";
    for (wchar_t& c : s)
        c = (wchar_t)towupper(c);
    return s;
}

// The settings font of a value bound to gEntDrawSett; null for the document fonts.
epgFont* FontUPodesavanjima(int stil)
{
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    switch (stil)
    {
    case 1:
        return &s.m_Sipka.m_TekstKote.m_FontKote;
    case 2:
        return &s.m_Sipka.m_Specifikator.m_Font;
    case 3:
        return &s.m_SerijaUOsnovi.m_TekstKote.m_FontPozicije;
    case 4:
        return &s.m_SerijaUOsnovi.m_TekstKote.m_FontKote;
    case 5:
        return &s.m_SerijaUPoduznomPreseku.m_TekstKote.m_FontPozicije;
    case 6:
        return &s.m_SerijaUPoduznomPreseku.m_TekstKote.m_FontKote;
    case 7:
        return &s.m_SerijaUPoprecnomPreseku.m_TekstKote.m_FontPozicije;
    case 8:
        return &s.m_SerijaUPoprecnomPreseku.m_TekstKote.m_FontKote;
    case 9:
        return &s.m_PoprecniPresek.m_TekstKote.m_FontPozicije;
    case 10:
        return &s.m_PoprecniPresek.m_TekstKote.m_FontKote;
    case 11:
        return &s.m_Mreza.m_TekstKote.m_FontPozicije;
    case 12:
        return &s.m_Mreza.m_TekstKote.m_FontKote;
    case 15:
        return &s.m_SimbolPreseka.m_Izvoriste.m_Font;
    case 16:
        return &s.m_SimbolPreseka.m_Odrediste.m_Font;
    case 17:
        return &s.m_MontArm.m_TekstKote.m_FontPozicije;
    case 18:
        return &s.m_MontArm.m_TekstKote.m_FontKote;
    case 21:
        return &s.m_BamTec.m_Simbol.m_Tekst.m_FontPozicije;
    case 22:
        return &s.m_BamTec.m_Simbol.m_Tekst.m_FontKote;
    case 23:
        return &s.m_BamTec.m_RadionickiCrtez.m_Tekst.m_FontPozicije;
    case 24:
        return &s.m_BamTec.m_RadionickiCrtez.m_Tekst.m_FontKote;
    case 13:
    case 14:
    case 19:
    case 20:
        return nullptr;
    default:
        return &s.m_Sipka.m_TekstKote.m_FontPozicije;
    }
}

// Set while UpdateDatabaseTextStyles writes the records: the reactors do not take back what it
// wrote (with the document's numbers they would rescale the heights of the caller's numbers).
int gUpisujuSeStilovi = 0;

struct SUpisStilova
{
    SUpisStilova() { ++gUpisujuSeStilovi; }
    ~SUpisStilova() { --gUpisujuSeStilovi; }
};

// Metres per drawing unit and drawing scale of the current document; 0.01 and 1.0 without one.
void ParametriDokumenta(double& m, double& r)
{
    m = 0.01;
    r = 1.0;
    std::unique_ptr<ASettingsDocumentInterface> dok(ASettingsDocumentInterface::Factory());
    if (!dok) return;
    m = dok->GetKolikoJeMetaraACADUnit();
    r = dok->GetRazmera();
}

// Writes the settings font into the record; false when one of the settings fails.
bool PostaviFont(AcDbTextStyleTableRecord* zapis, const epgFont& font, double m, double r)
{
    Acad::ErrorStatus es;
    if (font.m_nKlasaFonta == 1)
    {
        CString fajl = font.m_strImeFonta;
        fajl += L".shx";
        es = zapis->setFileName(fajl);
    }
    else
        es = zapis->setFont(font.m_strImeFonta, font.m_bPodebljan != 0, font.m_bKurziv != 0,
                            gPyLang.GetCurrentCharacterSet(), 0);
    if (es != Acad::eOk) return false;
    if (zapis->setTextSize(r / m * font.m_dVisina) != Acad::eOk) return false;
    return zapis->setXScale(font.m_dFaktorSirine) == Acad::eOk;
}

// The file name without folder and extension.
CString OsnovnoIme(const wchar_t* putanja)
{
    std::wstring s = putanja ? putanja : L"";
    size_t kosa = s.find_last_of(L"/\\");
    if (kosa != std::wstring::npos) s.erase(0, kosa + 1);
    size_t tacka = s.rfind(L'.');
    if (tacka != std::wstring::npos) s.erase(tacka);
    return CString(s.c_str());
}

// Takes the font of the record into the settings font of the value; false on a failed read.
bool PreuzmiFont(double m, double r, ES4StilTeksta stil, const AcDbTextStyleTableRecord* zapis)
{
    wchar_t* lice = nullptr;
    bool podebljan = false, kurziv = false;
    int skup = 0, familija = 0;
    if (zapis->font(lice, podebljan, kurziv, skup, familija) != Acad::eOk) return false;
    CString ime(lice ? lice : L"");
    acutDelBuffer(lice);
    bool izFajla = ime.IsEmpty();
    if (izFajla)
    {
        const wchar_t* fajl = nullptr;
        if (zapis->fileName(fajl) != Acad::eOk) return false;
        ime = OsnovnoIme(fajl);
    }
    if (ime.IsEmpty()) return true;
    epgFont font = GetSettingsFont(stil);
    font.m_strImeFonta = ime;
    font.m_nKlasaFonta = izFajla ? 1 : 0;
    font.m_dVisina = m / r * zapis->textSize();
    font.m_dFaktorSirine = zapis->xScale();
    font.m_bPodebljan = podebljan ? 1 : 0;
    font.m_bKurziv = kurziv ? 1 : 0;
    SetSettingsFont(stil, font);
    return true;
}
} // namespace

CTextStyleReactor::~CTextStyleReactor()
{
    for (AcDbObject* zapis : m_zapisi)
        zapis->removeReactor(this);
}

void CTextStyleReactor::Prikaci(AcDbObject* zapis)
{
    zapis->addReactor(this);
    m_zapisi.insert(zapis);
}

void CTextStyleReactor::goodbye(const AcDbObject* object)
{
    m_zapisi.erase(const_cast<AcDbObject*>(object));
}

void CTextStyleReactor::modified(const AcDbObject* object)
{
    auto* zapis = dynamic_cast<const AcDbTextStyleTableRecord*>(object);
    if (!zapis || gUpisujuSeStilovi) return;
    double m, r;
    ParametriDokumenta(m, r);
    ES4StilTeksta stil;
    if (FindTextStyleByName(zapis->name(), stil)) UpdateEntityDrawSettingsFont(m, r, stil, zapis);
}

const CString& TextStyleName(ES4StilTeksta stil)
{
    static const std::array<CString, kBrojStilovaTeksta> imena = []
    {
        std::array<CString, kBrojStilovaTeksta> a;
        for (int i = 0; i < kBrojStilovaTeksta; ++i)
            a[i].Format(L"S4TS%02d", i + 1);
        return a;
    }();
    return imena[stil];
}

bool FindTextStyleByName(const CString& ime, ES4StilTeksta& stil)
{
    static const std::map<std::wstring, int> mapa = []
    {
        std::map<std::wstring, int> m;
        for (int i = 0; i < kBrojStilovaTeksta; ++i)
            m[Velika(TextStyleName(ES4StilTeksta(i)))] = i;
        return m;
    }();
    stil = ES4StilTeksta(-1);
    auto it = mapa.find(Velika(ime));
    if (it == mapa.end()) return false;
    stil = ES4StilTeksta(it->second);
    return true;
}

const epgFont& GetSettingsFont(ES4StilTeksta stil)
{
    if (epgFont* font = FontUPodesavanjima(stil)) return *font;
    int indeks = IndeksDokumentFonta(stil);
    std::unique_ptr<ASettingsDocumentInterface> dok(ASettingsDocumentInterface::Factory());
    if (dok) DokumentFont(indeks) = dok->GetFont(indeks);
    return DokumentFont(indeks);
}

void SetSettingsFont(ES4StilTeksta stil, const epgFont& font)
{
    if (epgFont* f = FontUPodesavanjima(stil))
    {
        *f = font;
        return;
    }
    std::unique_ptr<ASettingsDocumentInterface> dok(ASettingsDocumentInterface::Factory());
    if (dok) dok->SetFont(IndeksDokumentFonta(stil), font);
}

AcDbObjectId TextStyleId_ExistingOnly(ES4StilTeksta stil)
{
    AcDbObjectId id;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* pTable = nullptr;
    if (!db || db->getTextStyleTable(pTable, AcDb::kForRead) != Acad::eOk) return id;
    pTable->getAt(TextStyleName(stil), id);
    pTable->close();
    return id;
}

AcDbObjectId TextStyleId(ES4StilTeksta stil)
{
    AcDbObjectId id = TextStyleId_ExistingOnly(stil);
    if (!id.isNull()) return id;
    double m, r;
    ParametriDokumenta(m, r);
    if (!UpdateDatabaseTextStyles(m, r)) return AcDbObjectId();
    return TextStyleId_ExistingOnly(stil);
}

bool TextStyleObject(ES4StilTeksta stil, AcGiTextStyle& style, double dScaleFactor)
{
    S4_ASSERT(dScaleFactor > 0.);
    AcDbObjectId id = TextStyleId(stil);
    AcDbTextStyleTableRecord* zapis = nullptr;
    if (id.isNull() || acdbOpenObject(zapis, id, AcDb::kForRead) != Acad::eOk) return false;
    const wchar_t* fajl = nullptr;
    const wchar_t* veliki = nullptr;
    bool ok = zapis->fileName(fajl) == Acad::eOk && zapis->bigFontFileName(veliki) == Acad::eOk &&
              style.setFileName(fajl) == Acad::eOk && style.setBigFontFileName(veliki) == Acad::eOk;
    if (ok)
    {
        style.setTextSize(zapis->textSize());
        style.setXScale(zapis->xScale());
        style.setObliquingAngle(zapis->obliquingAngle());
    }
    zapis->close();
    if (!ok) return false;
    style.loadStyleRec();
    style.setTextSize(style.textSize() * dScaleFactor);
    return true;
}

bool UpdateDatabaseTextStyles(double m, double r)
{
    SUpisStilova upis;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* pTable = nullptr;
    if (!db || db->getTextStyleTable(pTable, AcDb::kForRead) != Acad::eOk) return false;

    std::array<bool, kBrojStilovaTeksta> postoji{};
    AcDbSymbolTableIterator* it = nullptr;
    pTable->newIterator(it);
    std::unique_ptr<AcDbSymbolTableIterator> vlasnik(it);
    for (it->start(); !it->done(); it->step())
    {
        AcDbSymbolTableRecord* rec = nullptr;
        if (it->getRecord(rec, AcDb::kForRead) != Acad::eOk) continue;
        auto* zapis = dynamic_cast<AcDbTextStyleTableRecord*>(rec);
        ES4StilTeksta stil;
        if (!zapis || !FindTextStyleByName(zapis->name(), stil))
        {
            rec->close();
            continue;
        }
        postoji[stil] = true;
        if (zapis->upgradeOpen() != Acad::eOk)
        {
            zapis->close();
            pTable->close();
            return false;
        }
        if (PostaviFont(zapis, GetSettingsFont(stil), m, r) && zapis->reactors()->empty())
            Reaktori()[stil].Prikaci(zapis);
        zapis->close();
    }

    for (int v = 0; v < kBrojStilovaTeksta; ++v)
    {
        if (postoji[v]) continue;
        ES4StilTeksta stil = ES4StilTeksta(v);
        AcDbTextStyleTableRecord* standard = nullptr;
        if (!pTable->has(L"STANDARD") || pTable->getAt(L"STANDARD", standard, AcDb::kForRead) != Acad::eOk)
        {
            pTable->close();
            return false;
        }
        AcDbTextStyleTableRecord* kopija = standard->clone();
        bool ok = kopija->setName(TextStyleName(stil)) == Acad::eOk &&
                  PostaviFont(kopija, GetSettingsFont(stil), m, r) &&
                  (pTable->isWriteEnabled() || pTable->upgradeOpen() == Acad::eOk) &&
                  pTable->add(kopija) == Acad::eOk;
        standard->close();
        if (!ok)
        {
            delete kopija;
            pTable->close();
            return false;
        }
        Reaktori()[stil].Prikaci(kopija);
        kopija->close();
    }
    pTable->close();
    return true;
}

bool UpdateEntityDrawSettingsFont(double m, double r, ES4StilTeksta stil,
                                  const AcDbTextStyleTableRecord* zapis)
{
    if (zapis) return PreuzmiFont(m, r, stil, zapis);
    AcDbObjectId id = TextStyleId_ExistingOnly(stil);
    AcDbTextStyleTableRecord* otvoren = nullptr;
    if (id.isNull() || acdbOpenObject(otvoren, id, AcDb::kForRead) != Acad::eOk) return false;
    bool ok = PreuzmiFont(m, r, stil, otvoren);
    otvoren->close();
    return ok;
}

bool UpdateEntityDrawSettingsFonts(double m, double r)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbTextStyleTable* pTable = nullptr;
    if (!db || db->getTextStyleTable(pTable, AcDb::kForRead) != Acad::eOk) return false;
    AcDbSymbolTableIterator* it = nullptr;
    pTable->newIterator(it);
    std::unique_ptr<AcDbSymbolTableIterator> vlasnik(it);
    bool ok = true;
    for (it->start(); ok && !it->done(); it->step())
    {
        AcDbSymbolTableRecord* rec = nullptr;
        if (it->getRecord(rec, AcDb::kForRead) != Acad::eOk)
        {
            ok = false;
            break;
        }
        auto* zapis = dynamic_cast<AcDbTextStyleTableRecord*>(rec);
        ES4StilTeksta stil;
        if (zapis && FindTextStyleByName(zapis->name(), stil)) ok = PreuzmiFont(m, r, stil, zapis);
        rec->close();
    }
    pTable->close();
    return ok;
}
