// The settings' way to the data of the current document, implemented and registered by the
// module that owns that data.
#pragma once

#include "settings/EntityPropertyGroups.h"

class SETTINGS_API ASettingsDocumentInterface
{
public:
    typedef ASettingsDocumentInterface* (*FactoryFn)();

    virtual ~ASettingsDocumentInterface() = default;
    virtual double GetKolikoJeMetaraACADUnit() const = 0;
    virtual double GetRazmera() const = 0;
    // Document fonts 0 to 3.
    virtual epgFont GetFont(int indeks) = 0;
    virtual void SetFont(int indeks, const epgFont& font) = 0;

    // A later registration replaces an earlier one.
    static void RegisterFactory(FactoryFn factory) { s_fnFactory = factory; }
    // A new object for the caller to delete, or null when no factory is registered.
    static ASettingsDocumentInterface* Factory() { return s_fnFactory ? s_fnFactory() : nullptr; }

private:
    static FactoryFn s_fnFactory;
};
