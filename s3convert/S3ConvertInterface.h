// The module interface of S3Convert: its Setup makes the legacy classes known to the host and
// hands EntityStore the factory of the conversion interface; its Cleanup takes the classes back.
#pragma once

#include "tvdll/TvDllInterface.h"

struct SLegacyAppData;

// The set-up steps in their order, each given the legacy application record and the module
// instance, the clean-up steps in theirs, and the initialisation of a legacy drawing.
struct SKoraciModula
{
    using Postavka = int (*)(SLegacyAppData*, HINSTANCE);
    using Ciscenje = int (*)();
    Postavka postavka[6];
    Ciscenje ciscenje[5];
    Ciscenje inicijalizacija;
};

class CS3ConvertInterface : public TvDllInterface
{
public:
    // The module's own steps unless told.
    CS3ConvertInterface();
    explicit CS3ConvertInterface(const SKoraciModula& koraci) : m_koraci(koraci) {}

    // Always 1.
    int Setup(void*) override;
    // The factory stays registered.
    void Cleanup(void*) override;
    // The legacy initialisation, for a drawing that holds legacy data.
    void InitDocument(void*) override;
    // Both null: no commands, no class registry.
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }

private:
    SKoraciModula m_koraci;
};
