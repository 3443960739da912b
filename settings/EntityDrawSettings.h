// The current entity drawing settings: the named sets of drawing properties kept in the
// settings file "Stavrix7.$eds" of the local folder, with the working copy that the whole
// system draws with, and the lookups of dimension lines and texts by style class.
#pragma once

#include "settings/ConfigSet.h"
#include "settings/EntityPropertyDataSet.h"
#include "settings/KlasaStilaKotiranja.h"
#include "entitystoretypes/TipInstance.h"

template <>
SETTINGS_API CString TConfigSet<CEntityPropertyDataSet>::DefaultFileName(const CEntityPropertyDataSet*);
template <> SETTINGS_API const CEntityPropertyDataSet& TConfigSet<CEntityPropertyDataSet>::DefaultDataSet();

class SETTINGS_API CEntityDrawSettings : public TConfigSet<CEntityPropertyDataSet>
{
public:
    // With bAutomatski the settings file is loaded now and saved at destruction when modified.
    explicit CEntityDrawSettings(bool bAutomatski = true);
    CEntityDrawSettings(const CEntityDrawSettings& other) = default;
    CEntityDrawSettings& operator=(const CEntityDrawSettings& other) = default;
    ~CEntityDrawSettings() override;

    // The built-in default set.
    static const CEntityPropertyDataSet& DajDefaultKonfiguraciju();

    // The lookups read the working copy of gEntDrawSett; a class or instance kind outside the
    // known ones gives the single-bar settings.
    static epgKotnaLinija GetKotnaLinija(EKlasaStilaKotiranja klasa, ETipInstance tip);
    // For section symbols a text shared by all callers, rebuilt on every call.
    static const epgTekstKote& GetTekstKote(EKlasaStilaKotiranja klasa, ETipInstance tip);
    // The font of every dimension text, the specifier and the section symbols; BAMTEC keeps its own.
    static void PostaviSveFontove(const epgFont& font);
    // With sveSipke the place of the additional mark of every bar kind, else that of meshes.
    static void PostaviSvimaSipkamaIstiNacinPrikazaDodatneOznake(epgFormatPozicije::EDodatnaOznaka nacin,
                                                                 int sveSipke);
};

// The process-wide settings, loaded when the library loads.
extern SETTINGS_API CEntityDrawSettings gEntDrawSett;
