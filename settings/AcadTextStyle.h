// The text styles of the system ("S4TS01" to "S4TS25") in the working drawing and the
// settings fonts they are bound to, kept in step both ways.
#pragma once

#include "settings/EntityPropertyGroups.h"
#include "settings/SettingsApi.h"
#include "host/DbObject.h"

#include <set>

class AcDbTextStyleTableRecord;
class AcGiTextStyle;

// A style value, 0 to 24.
enum ES4StilTeksta : int
{
};
constexpr int kBrojStilovaTeksta = 25;

// Takes changes of a style record made in the host back into its settings font.
class SETTINGS_API CTextStyleReactor : public AcDbObjectReactor
{
public:
    explicit CTextStyleReactor(ES4StilTeksta stil = ES4StilTeksta(0)) : m_stil(stil) {}
    CTextStyleReactor(const CTextStyleReactor&) = delete;
    CTextStyleReactor& operator=(const CTextStyleReactor&) = delete;
    // Detaches itself from the records it is still attached to.
    ~CTextStyleReactor() override;

    void modified(const AcDbObject* object) override;
    void goodbye(const AcDbObject* object) override;

    ES4StilTeksta Stil() const { return m_stil; }
    void Prikaci(AcDbObject* zapis);

private:
    ES4StilTeksta m_stil;
    std::set<AcDbObject*> m_zapisi;
};

SETTINGS_API const CString& TextStyleName(ES4StilTeksta stil);
// Letter case is ignored, as the host ignores it in symbol names.
SETTINGS_API bool FindTextStyleByName(const CString& ime, ES4StilTeksta& stil);

// Values outside 1 to 24 are value 0.
SETTINGS_API const epgFont& GetSettingsFont(ES4StilTeksta stil);
SETTINGS_API void SetSettingsFont(ES4StilTeksta stil, const epgFont& font);

SETTINGS_API AcDbObjectId TextStyleId_ExistingOnly(ES4StilTeksta stil);
// Creates the missing styles with the current document's scales.
SETTINGS_API AcDbObjectId TextStyleId(ES4StilTeksta stil);
SETTINGS_API bool TextStyleObject(ES4StilTeksta stil, AcGiTextStyle& style, double dScaleFactor);

// m: metres per drawing unit, r: drawing scale. True when all 25 styles exist afterwards.
SETTINGS_API bool UpdateDatabaseTextStyles(double m, double r);
// With a null record the style is opened in the working drawing.
SETTINGS_API bool UpdateEntityDrawSettingsFont(double m, double r, ES4StilTeksta stil,
                                               const AcDbTextStyleTableRecord* zapis);
SETTINGS_API bool UpdateEntityDrawSettingsFonts(double m, double r);
